#!/usr/bin/env bash
# Runs inside xvfb-run (see window_test.sh). Two runs of the same level: one only clicks the tree,
# the other clicks it, drags the map and turns the wheel; their summaries at exit tell the camera.
set -euo pipefail
exe=$1
out=$2

GAME_ARGS=()
# shellcheck source=window_session.sh
source "$(dirname "$0")/window_session.sh"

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
read -r sage pressed x0 size0 < <(facts "$out/window-still.json")
read -r _ pressed1 x1 size1 < <(facts "$out/window-moved.json")
echo "tree at $sage; clicked $pressed and $pressed1; camera x $x0 -> $x1, size $size0 -> $size1"
[ "$pressed" = "$sage" ] || fail "the click reached tile $pressed, not the tree at $sage"
[ "$pressed1" = "$sage" ] || fail "the second run's click reached tile $pressed1"
awk -v a="$x0" -v b="$x1" 'BEGIN { exit !(b - a > 0.3) }' || fail "dragging left should move the camera right ($x0 -> $x1)"
awk -v a="$size0" -v b="$size1" 'BEGIN { exit !(b > a + 0.1) }' || fail "the wheel down should zoom out ($size0 -> $size1)"
echo "click, drag and wheel reached the level's camera"
