#!/usr/bin/env bash
# A real window under Xvfb, driven by xdotool's keyboard: Space speeds up, the arrows pan, Z and
# X zoom, Escape pauses and resumes, and with --developer F1 wins.
set -euo pipefail
exe=$1
out=$2
mkdir -p "$out"
# A data folder of its own, as the click test keeps.
export XDG_DATA_HOME="$out/data-$(basename "$0" .sh)"
for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done
exec xvfb-run -a -s "-screen 0 1280x720x24" bash "$(dirname "$0")/keys_session.sh" "$exe" "$out"
