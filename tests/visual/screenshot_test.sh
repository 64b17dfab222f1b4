#!/usr/bin/env bash
# The game's screenshot of a level off screen, landscape, dense and portrait: the right size, and
# a picture with the map in it (not one flat colour).
set -euo pipefail
exe=$1
out=$2
mkdir -p "$out"
# A data folder of its own: the player's stays untouched, and the other window tests, which may
# run at the same time, hold theirs (one folder, one game).
export XDG_DATA_HOME="$out/data-$(basename "$0" .sh)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
status=0
for size in 1280x720 2560x1440 390x844; do
    png="$out/sagewood-$size.png"
    log="$out/screenshot-$size.log"
    rm -f "$png"
    if ! "$exe" --windowed "$size" --mode DEFEND_NORMAL --seed 1 --play --virtual-clock --seconds 5 \
        --screenshot "$png" >"$log" 2>&1; then
        echo "FAIL $size: the game exited with an error"; cat "$log"; status=1; continue
    fi
    if [ ! -s "$png" ]; then
        echo "FAIL $size: no screenshot written"; status=1; continue
    fi
    dims=$(/usr/bin/identify -format "%wx%h" "$png")
    colours=$(/usr/bin/convert "$png" -format "%k" info:)
    spread=$(/usr/bin/convert "$png" -colorspace Gray -format "%[fx:int(standard_deviation*1000)]" info:)
    echo "$size: $dims, $colours colours, grey spread $spread/1000"
    if [ "$dims" != "$size" ]; then echo "FAIL $size: picture is $dims"; status=1; fi
    if [ "$colours" -lt 100 ]; then echo "FAIL $size: only $colours colours"; status=1; fi
    if [ "$spread" -lt 15 ]; then echo "FAIL $size: the picture is nearly flat"; status=1; fi
    grep -q "^screenshot: $png" "$log" || { echo "FAIL $size: no confirmation line"; status=1; }
done
# Wrong arguments are refused with the usage text.
if "$exe" --windowed 12x >/dev/null 2>&1; then echo "FAIL: a bad size was accepted"; status=1; fi
exit $status
