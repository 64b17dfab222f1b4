#!/usr/bin/env bash
# Only the device side (src/platform/sdl/) and the executables (app/) may include SDL; the game
# and the engine's device-independent part must not.
set -euo pipefail
root=$1
cd "$root"
found=$(grep -rlE '#\s*include\s*[<"](SDL2/)?SDL' src app | grep -vE '^(src/platform/sdl/|app/)' || true)
if [ -n "$found" ]; then
    echo "FAIL: SDL is included outside src/platform/sdl/ and app/:"
    echo "$found"
    exit 1
fi
echo "SDL stays inside src/platform/sdl/ and app/"
