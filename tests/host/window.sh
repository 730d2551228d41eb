#!/usr/bin/env bash
# Plays the real game in a real window with the mouse: solves the first case, closes the window, starts the game
# again and opens the second case. Needs a display; CTest gives it one with xvfb-run.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# The graphics driver keeps memory to the very end; the headless tests are the ones that look for leaks.
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
# The window manager and the graphics driver keep logs and caches in the home folder: give them this one.
export HOME=$work XDG_DATA_HOME=$work XDG_CACHE_HOME=$work/.cache XDG_CONFIG_HOME=$work/.config XDG_STATE_HOME=$work/.state
cd "$work"
touch log

fail() {
    echo "FAILED: $1" >&2
    tail -n 30 log >&2
    exit 1
}

# retry WHAT COMMAND...
retry() {
    for _ in $(seq 200); do
        "${@:2}" && return
        sleep 0.2
    done
    fail "$1"
}

logged() { grep -qF "$1" log; }

# The window is 1024 x 768, and design points count y upwards.
click() { xdotool mousemove --window "$window" "$1" $((768 - $2)) click 1; }

# Buttons slide in and fades ignore the mouse, so the click is repeated until it takes.
click_until() { logged "$3" || { click "$1" "$2"; false; }; }

find_window() { window=$(xdotool search --onlyvisible --name '^Vandor Quellin$'); }

start_and_reach_map() {
    "$game" --verbose 2>log &
    pid=$!
    retry "no window" find_window
    retry "no story page" click_until 592 280 "scene: Story_Level"
    retry "no map" click_until 950 55 "scene: Main_Level_1"
}

close_window() {
    xdotool windowactivate --sync "$window" key alt+F4
    wait "$pid" || fail "the game ended with status $?"
}

openbox --startup "touch $work/ready" 2>/dev/null &
retry "no window manager" test -e ready

start_and_reach_map
retry "the map takes no clicks" click_until 400 150 "Toched Ended"
click 170 358
retry "the first case does not open" click_until 755 170 "scene: Phase_2"
logged "scene: Phase_3" && fail "the second case was open from the start"
retry "the search takes no clicks" click_until 970 50 "Get_isHint_Click"
for spot in 780,423 965,450 115,535 585,385 947,352 903,171 497,161 764,137 680,389 76,245 486,305 330,150; do
    click "${spot%,*}" "${spot#*,}"
done
retry "the case is not solved" logged "GET_LEVEL_NO===2"
close_window
grep -qx "GET_LEVEL_NO=2" vandor-quellin/save.txt || fail "the save does not hold the solved case"

start_and_reach_map
retry "the second case does not open" click_until 170 358 "scene: Phase_3"
close_window
