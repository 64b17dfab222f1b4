#!/usr/bin/env bash
# A real window under Xvfb, driven by xdotool: runs the session SESSION (click_session.sh: a click
# reaches the tile under it, a drag moves the level's camera and the wheel zooms it;
# keys_session.sh: the keyboard plays the level).
set -euo pipefail
session=$1
exe=$2
out=$3
mkdir -p "$out"
# A data folder of its own: the player's stays untouched, and the other window tests, which may
# run at the same time, hold theirs (one folder, one game).
export XDG_DATA_HOME="$out/data-$(basename "$session" .sh)"
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
exec xvfb-run -a -s "-screen 0 1280x720x24" bash "$(dirname "$0")/$session" "$exe" "$out"
