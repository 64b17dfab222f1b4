# Sourced by the sessions that drive the real window under Xvfb with xdotool. Needs $exe (the
# game) and $out (where the logs and summaries go).

fail() {
    echo "FAIL: $*"
    for f in "$out"/window-*.log; do echo "--- $f"; cat "$f"; done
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

# The game's view (with --log-view) as "x y size": the first told after play began, and the last.
view_first() { grep "Run: view x" "$log" | head -1 | awk '{ print $4, $6, $8 }'; }
view_last() { grep "Run: view x" "$log" | tail -1 | awk '{ print $4, $6, $8 }'; }

# await_view CONDITION WHAT: inside an action of `play`, waits (a minute at most) until the view
# meets the awk CONDITION over x, y and size, and x0, y0 and size0 of the view when play began.
await_view() {
    local condition=$1 what=$2 first last
    for _ in $(seq 600); do
        first=$(view_first)
        last=$(view_last)
        if [ -n "$first" ] && awk -v f="$first" -v l="$last" "BEGIN {
                split(f, a, \" \"); split(l, b, \" \");
                x0 = a[1]; y0 = a[2]; size0 = a[3]; x = b[1]; y = b[2]; size = b[3];
                exit !($condition) }"; then
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || fail "$name: the game ended before $what"
        sleep 0.1
    done
    kill "$pid"
    fail "$name: $what never happened (view from $first to $last)"
}

# await_count LINE N WHAT: inside an action of `play`, waits (a minute at most) until the game has
# written LINE N times.
await_count() {
    local line=$1 count=$2 what=$3
    for _ in $(seq 600); do
        [ "$(grep -c "$line" "$log" 2>/dev/null || true)" -ge "$count" ] && return 0
        kill -0 "$pid" 2>/dev/null || fail "$name: the game ended before $what"
        sleep 0.1
    done
    kill "$pid"
    fail "$name: $what never happened"
}

# play NAME ACTIONS...: starts the level (with the game's options in the array GAME_ARGS, if
# any), waits until play has begun, runs the actions against the window, then closes it; the
# summary lands in $out/window-NAME.json.
play() {
    local name=$1
    shift
    local log="$out/window-$name.log" json="$out/window-$name.json"
    rm -f "$log" "$json"
    SDL_AUDIODRIVER=dummy "$exe" --windowed 1280x720 --mode CLASSIC_NORMAL --seed 3 --play --json \
        "${GAME_ARGS[@]}" >"$json" 2>"$log" &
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

# summary NAME EXPRESSION: a Python expression over the run's summary `j`, printed.
summary() {
    python3 -c 'import json, sys; j = json.load(open(sys.argv[1])); print(eval(sys.argv[2]))' \
        "$out/window-$1.json" "$2"
}
