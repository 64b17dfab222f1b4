#!/usr/bin/env bash
# Runs inside xvfb-run (see click_test.sh).
set -euo pipefail
exe=$1
out=$2
log="$out/click-run.log"
clicks="$out/clicks.txt"
rm -f "$log" "$clicks"
SDL_AUDIODRIVER=dummy "$exe" --windowed 1280x720 --seed 3 --click-log "$clicks" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

fail() {
    echo "FAIL: $*"
    echo "--- game output"; cat "$log"
    exit 1
}
wait_for() { # pattern file tenths
    for _ in $(seq "$3"); do
        grep -q "$1" "$2" 2>/dev/null && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

wait_for "demo: button at" "$log" 150 || fail "the game never reported its button"
wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Sagewood$' | head -1) || fail "no window"
read -r bx by < <(grep "demo: button at" "$log" | head -1 | awk '{print $4, $5}')
read -r sx sy ss < <(grep "demo: camera start" "$log" | head -1 | awk '{print $4, $5, $7}')
echo "window $wid, button at $bx,$by, camera starts at $sx,$sy size $ss"

# Hover first, as a person does, then click.
xdotool mousemove --window "$wid" "$bx" "$by"
sleep 0.3
xdotool click 1
wait_for "clicked 1" "$clicks" 50 || fail "the click did not reach the button"
grep -q "demo: button clicked 1" "$log" || fail "the game did not report the click"

# A click on the map is not a button click.
xdotool mousemove --window "$wid" 1000 600 click 1
sleep 0.3
[ "$(wc -l <"$clicks")" -eq 1 ] || fail "a click beside the button counted"

# Drag the map with the left button.
drags=$(grep -c "demo: dragged to" "$log" || true)
xdotool mousemove --window "$wid" 900 420 mousedown 1
for x in 880 850 820 790 760 740; do
    sleep 0.05
    xdotool mousemove --window "$wid" "$x" 380
done
sleep 0.1
xdotool mouseup 1
for _ in $(seq 50); do
    [ "$(grep -c "demo: dragged to" "$log" || true)" -gt "$drags" ] && break
    sleep 0.1
done
[ "$(grep -c "demo: dragged to" "$log" || true)" -gt "$drags" ] || fail "the drag did not end"
read -r dx dy < <(grep "demo: dragged to" "$log" | tail -1 | awk '{print $4, $5}')
awk -v a="$sx" -v b="$dx" 'BEGIN { d = b - a; exit !(d > 0.5) }' || fail "dragging left should move the camera right ($sx -> $dx)"

# Wheel up over the map zooms in.
xdotool mousemove --window "$wid" 900 400
xdotool click 4
sleep 0.1
xdotool click 4
wait_for "demo: zoomed to" "$log" 50 || fail "the wheel did not zoom"
zs=$(grep "demo: zoomed to" "$log" | tail -1 | awk '{print $4}')
awk -v a="$ss" -v b="$zs" 'BEGIN { exit !(b < a * 0.9) }' || fail "wheel up should zoom in ($ss -> $zs)"

# SDL turns the signal into a quit: the game ends cleanly and says what it saw.
kill -TERM "$pid"
wait "$pid" || fail "the game did not end cleanly"
trap - EXIT
grep -q "demo: clicks 1" "$log" || fail "the game counted another number of clicks"
echo "click, drag and wheel reached the game"
