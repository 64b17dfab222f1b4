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
# Until the plan's roots stand (the game says so), well before the next autosave at 30 s; a
# minute at most on a loaded machine.
built=
for _ in $(seq 600); do
    if grep -q "Run: the plan is played and built" "$log" 2>/dev/null; then
        built=1
        break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$built" ]; then
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" || true
    echo "FAIL: the plan's roots were never built"
    cat "$log"
    exit 1
fi
kill -TERM "$pid"
wait "$pid" || { echo "FAIL: the game did not end cleanly"; cat "$log"; exit 1; }
roots=$("$sim" --save-dir "$dir" --resume --seconds 0.1 --json 2>/dev/null |
    python3 -c 'import json, sys; print(json.load(sys.stdin)["constructed"]["roots"])')
echo "the continued level has $roots roots"
[ "$roots" -ge 1 ] || { echo "FAIL: the roots grown before the window closed were lost"; cat "$log"; exit 1; }
