#!/usr/bin/env bash
# Started where there is no display, the game says so and stops, instead of running with a
# window nobody can see; a screenshot that cannot be written is a failure too.
set -euo pipefail
exe=$1
out=$2
mkdir -p "$out"
export XDG_DATA_HOME="$out/data-$(basename "$0" .sh)"
export SDL_AUDIODRIVER=dummy
status=0
log="$out/no-display.log"
if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$exe" --frames 30 >"$log" 2>&1; then
    echo "FAIL: the game ran without a display"; cat "$log"; status=1
elif [ $? -eq 124 ]; then
    echo "FAIL: the game kept running without a display"; status=1
fi
grep -q "no display to open it on" "$log" || { echo "FAIL: no message about the display"; cat "$log"; status=1; }
if SDL_VIDEODRIVER=offscreen "$exe" --screenshot "$out/no-such-folder/shot.png" --frames 2 >"$log" 2>&1; then
    echo "FAIL: an unwritable screenshot was reported as success"; status=1
fi
[ $status -eq 0 ] && echo "no display: refused with a message; unwritable screenshot: status 1"
exit $status
