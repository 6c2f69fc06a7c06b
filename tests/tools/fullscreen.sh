#!/bin/sh
# F11 makes the window fill the screen and gives it back, also on a display without a window manager, where nobody
# carries out the request to fill the screen and the picture used to be cropped to the old window. A game started
# with --fullscreen fills it as well, and F11 gives it the size it was asked for.
# Usage: fullscreen.sh TARNHOLD
set -eu
folder=$(mktemp -d)
server='' game=''
trap 'kill $game $server 2>/dev/null || true; rm -rf "$folder"' EXIT

Xvfb -displayfd 3 -screen 0 1600x900x24 3>"$folder/display" 2>/dev/null &
server=$!
for _ in $(seq 50); do [ -s "$folder/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$folder/display")"

# Starts the game with these options, and waits for its window.
start() {
    "$game_program" --user-dir "$folder/user" --size 800x450 --mute "$@" >"$folder/log" 2>&1 &
    game=$!
    window=$(timeout 30 xdotool search --sync --name '^Tarnhold$' | head -n 1)
}
stop() {
    kill "$game"
    wait "$game" 2>/dev/null || true
    game=''
}
game_program=$1

geometry() {
    xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'
}
# The game may be busy loading when a key comes, so it is given a while to answer.
expect_geometry() {
    for _ in $(seq 100); do
        [ "$(geometry)" = "$1" ] && return 0
        sleep 0.2
    done
    echo "$2: the window is $(geometry), not $1"
    cat "$folder/log"
    exit 1
}
press_f11() {
    xdotool mousemove 800 450 windowfocus --sync "$window" key F11
}

start
expect_geometry 800x450 "At the start"
press_f11
expect_geometry 1600x900 "After F11"
# Still so a moment later: nothing puts the old size back behind the player's back.
sleep 1
expect_geometry 1600x900 "A second after F11"
press_f11
expect_geometry 800x450 "After the second F11"
kill -0 "$game" || { echo "The game did not survive"; cat "$folder/log"; exit 1; }
stop

start --fullscreen
expect_geometry 1600x900 "At a start in full screen"
press_f11
expect_geometry 800x450 "After F11 from a start in full screen"
kill -0 "$game" || { echo "The game did not survive"; cat "$folder/log"; exit 1; }
echo "F11 filled the screen and gave the window back, and so did a start in full screen"
