#!/usr/bin/env bash
# Runs inside xvfb-run (see window_test.sh). The same level played with the keyboard of a real X
# server: a run that presses nothing, one that speeds up, pans and zooms out, one that pauses,
# resumes and zooms in, and a developer's that wins with F1; their summaries at exit tell.
set -euo pipefail
exe=$1
out=$2

GAME_ARGS=()
# shellcheck source=window_session.sh
source "$(dirname "$0")/window_session.sh"

rest() {
    sleep 4
}

speed_pan_zoom_out() {
    xdotool key --window "$wid" space
    xdotool keydown --window "$wid" Right
    sleep 1
    xdotool keyup --window "$wid" Right
    xdotool keydown --window "$wid" z
    sleep 0.7
    xdotool keyup --window "$wid" z
    sleep 2.3
}

pause_resume_zoom_in() {
    xdotool key --window "$wid" Escape
    sleep 2
    xdotool key --window "$wid" Escape
    xdotool keydown --window "$wid" x
    sleep 0.7
    xdotool keyup --window "$wid" x
    sleep 1.3
}

win() {
    xdotool key --window "$wid" F1
    sleep 1
}

play keys-rest rest
play keys-moved speed_pan_zoom_out
play keys-paused pause_resume_zoom_in
GAME_ARGS=(--developer)
play keys-developer win

read -r t0 x0 size0 < <(summary keys-rest '"%s %s %s" % (j["gameTime"], j["camera"]["position"][0], j["camera"]["size"])')
read -r t1 x1 size1 < <(summary keys-moved '"%s %s %s" % (j["gameTime"], j["camera"]["position"][0], j["camera"]["size"])')
read -r t2 size2 paused < <(summary keys-paused '"%s %s %s" % (j["gameTime"], j["camera"]["size"], "PausePanel" in j["ui"])')
outcome=$(summary keys-developer 'j["outcome"]')
echo "game time $t0, $t1 sped up, $t2 paused a while; camera x $x0 -> $x1; size $size0 -> $size1 (out), $size2 (in); developer's F1: $outcome"
awk -v a="$t0" -v b="$t1" 'BEGIN { exit !(b > a + 2) }' || fail "Space should double the game's speed ($t0 -> $t1)"
awk -v a="$x0" -v b="$x1" 'BEGIN { exit !(b > a + 0.5) }' || fail "the right arrow should move the view right ($x0 -> $x1)"
awk -v a="$size0" -v b="$size1" 'BEGIN { exit !(b > a + 0.5) }' || fail "Z should zoom out ($size0 -> $size1)"
awk -v a="$size0" -v b="$size2" 'BEGIN { exit !(b < a - 0.5) }' || fail "X should zoom in ($size0 -> $size2)"
awk -v a="$t0" -v b="$t2" 'BEGIN { exit !(b < a - 1) }' || fail "Escape should stop the game's clock ($t0 -> $t2)"
[ "$paused" = "False" ] || fail "the second Escape should resume and take the pause panel away"
[ "$outcome" = "victory" ] || fail "F1 should win for a developer, not end in $outcome"
echo "the keys reached the level"
