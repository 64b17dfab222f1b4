#!/usr/bin/env bash
# Runs inside xvfb-run (see window_test.sh). The same level played with the keyboard of a real X
# server: one run speeds up, pans and zooms out, one pauses, resumes and zooms in, and a
# developer's wins with F1. Each waits for what the game tells of its view and speed (--log-view)
# rather than for a time, so a loaded machine only makes it slower.
set -euo pipefail
exe=$1
out=$2

GAME_ARGS=(--log-view)
# shellcheck source=window_session.sh
source "$(dirname "$0")/window_session.sh"

# hold KEY CONDITION WHAT: holds the key until the game's view meets the awk CONDITION over x, y
# and size (against x0 and size0, the view when play began).
hold() {
    xdotool keydown --window "$wid" "$1"
    await_view "$2" "$3"
    xdotool keyup --window "$wid" "$1"
}

speed_pan_zoom_out() {
    xdotool key --window "$wid" space
    await "$name" "$pid" "$log" "Run: speed 2" "Space's double speed"
    hold Right 'x > x0 + 0.5' "the right arrow's move to the right"
    hold z 'size > size0 + 0.5' "Z's zoom out"
}

pause_resume_zoom_in() {
    xdotool key --window "$wid" Escape
    await "$name" "$pid" "$log" "Run: speed 0" "Escape's pause"
    xdotool key --window "$wid" Escape
    await_count "Run: speed 1" 2 "the second Escape's resume"
    hold x 'size < size0 - 0.5' "X's zoom in"
}

win() {
    xdotool key --window "$wid" F1
    await "$name" "$pid" "$log" "Run: the level ended" "F1's end of the level"
}

play keys-moved speed_pan_zoom_out
play keys-paused pause_resume_zoom_in
GAME_ARGS=(--log-view --developer)
play keys-developer win

paused=$(summary keys-paused '"PausePanel" in j["ui"]')
outcome=$(summary keys-developer 'j["outcome"]')
[ "$paused" = "False" ] || fail "the second Escape should resume and take the pause panel away"
[ "$outcome" = "victory" ] || fail "F1 should win for a developer, not end in $outcome"
echo "the keys reached the level"
