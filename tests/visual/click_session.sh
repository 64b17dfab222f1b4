#!/usr/bin/env bash
# Runs inside xvfb-run (see click_test.sh). Two runs of the same level: one only clicks the tree,
# the other clicks it, drags the map and turns the wheel; their summaries at exit tell the camera.
set -euo pipefail
exe=$1
out=$2

fail() {
    echo "FAIL: $*"
    for f in "$out"/click-*.log; do echo "--- $f"; cat "$f"; done
    exit 1
}

# await NAME PID LOG LINE WHAT: waits (a minute at most, for a loaded machine) until the game
# writes LINE to its log; fails saying WHAT did not happen if it ends or the minute runs out first.
await() {
    local name=$1 pid=$2 log=$3 line=$4 what=$5
    for _ in $(seq 600); do
        grep -q "$line" "$log" 2>/dev/null && return 0
        kill -0 "$pid" 2>/dev/null || fail "$name: the game ended before $what"
        sleep 0.1
    done
    kill "$pid"
    fail "$name: $what never happened"
}

# play NAME ACTIONS...: starts the level, waits until play has begun, runs the actions against the
# window, then closes it; the summary lands in $out/click-NAME.json.
play() {
    local name=$1
    shift
    local log="$out/click-$name.log" json="$out/click-$name.json"
    rm -f "$log" "$json"
    SDL_AUDIODRIVER=dummy "$exe" --windowed 1280x720 --mode CLASSIC_NORMAL --seed 3 --play --json \
        >"$json" 2>"$log" &
    local pid=$!
    await "$name" "$pid" "$log" "Run: the level started" "the level's start"
    wid=$(timeout 10 xdotool search --sync --onlyvisible --name '^Sagewood$' | head -1) || fail "no window"
    # Hover first, as a person does; then Return closes the level's introduction. The map takes
    # no press while the introduction is on screen, also while it shrinks away (longer on a
    # loaded machine): the game says when the map is open to the pointer.
    xdotool mousemove --window "$wid" 640 360
    sleep 0.3
    xdotool key --window "$wid" Return
    await "$name" "$pid" "$log" "Run: the map takes the pointer" "the introduction's close"
    "$@"
    sleep 0.5
    # SDL turns the signal into a quit: the game ends cleanly and prints its summary.
    kill -TERM "$pid"
    wait "$pid" || fail "$name: the game did not end cleanly"
}

click_tree() {
    xdotool click 1
    sleep 0.3
}

click_drag_wheel() {
    click_tree
    xdotool mousedown 1
    for x in 620 590 560 530 500 470 440; do
        sleep 0.05
        xdotool mousemove --window "$wid" "$x" 360
    done
    sleep 0.1
    xdotool mouseup 1
    sleep 0.3
    xdotool click 5
    sleep 0.3
    xdotool click 5
    sleep 0.3
}

play still click_tree
play moved click_drag_wheel

# "x,y" of the tree, "x,y" of the pressed tile, the camera's x and size.
facts() {
    python3 -c '
import json, sys
j = json.load(open(sys.argv[1]))
c = j["camera"]
tile = lambda t: ",".join(str(v) for v in t) if t else "none"
print(tile(j["map"]["sageTile"]), tile(c["lastPressedTile"]), c["position"][0], c["size"])' "$1"
}
read -r sage pressed x0 size0 < <(facts "$out/click-still.json")
read -r _ pressed1 x1 size1 < <(facts "$out/click-moved.json")
echo "tree at $sage; clicked $pressed and $pressed1; camera x $x0 -> $x1, size $size0 -> $size1"
[ "$pressed" = "$sage" ] || fail "the click reached tile $pressed, not the tree at $sage"
[ "$pressed1" = "$sage" ] || fail "the second run's click reached tile $pressed1"
awk -v a="$x0" -v b="$x1" 'BEGIN { exit !(b - a > 0.3) }' || fail "dragging left should move the camera right ($x0 -> $x1)"
awk -v a="$size0" -v b="$size1" 'BEGIN { exit !(b > a + 0.1) }' || fail "the wheel down should zoom out ($size0 -> $size1)"
echo "click, drag and wheel reached the level's camera"
