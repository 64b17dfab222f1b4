#!/usr/bin/env bash
# Closing the window keeps what the player did since the last autosave: a level played for a few
# seconds with roots grown after the save at its start, then closed, continues with those roots.
set -euo pipefail
exe=$1
sim=$2
out=$3
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
dir="$out/close-save"
log="$out/close-save.log"
script="$out/close-save-script.txt"
rm -rf "$dir" "$log"
mkdir -p "$dir"
printf 'at 1 build ROOTS 13 12\n' >"$script"
"$exe" --mode CLASSIC_NORMAL --seed 7 --play --script "$script" --save-dir "$dir" >/dev/null 2>"$log" &
pid=$!
for _ in $(seq 300); do
    grep -q "Run: the level started" "$log" 2>/dev/null && break
    sleep 0.1
done
# Past the script's build, well before the next autosave at 30 s.
sleep 4
kill -TERM "$pid"
wait "$pid" || { echo "FAIL: the game did not end cleanly"; cat "$log"; exit 1; }
roots=$("$sim" --save-dir "$dir" --resume --seconds 0.1 --json 2>/dev/null |
    python3 -c 'import json, sys; print(json.load(sys.stdin)["constructed"]["roots"])')
echo "the continued level has $roots roots"
[ "$roots" -ge 1 ] || { echo "FAIL: the roots grown before the window closed were lost"; cat "$log"; exit 1; }
