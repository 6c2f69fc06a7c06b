#!/bin/sh
# F11 makes the window fill the screen and gives it back, also on a display without a window manager, where nobody
# carries out the request to fill the screen and the picture used to be cropped to the old window.
# Usage: fullscreen.sh TARNHOLD
set -eu
folder=$(mktemp -d)
server='' game=''
trap 'kill $game $server 2>/dev/null || true; rm -rf "$folder"' EXIT

Xvfb -displayfd 3 -screen 0 1600x900x24 3>"$folder/display" 2>/dev/null &
server=$!
for _ in $(seq 50); do [ -s "$folder/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$folder/display")"

"$1" --user-dir "$folder/user" --size 800x450 --mute >"$folder/log" 2>&1 &
game=$!
window=$(timeout 30 xdotool search --sync --name '^Tarnhold$' | head -n 1)

geometry() {
    sleep 2
    xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'
}
press_f11() {
    xdotool mousemove 800 450 windowfocus --sync "$window" key F11
}

[ "$(geometry)" = 800x450 ] || { echo "The window did not open at 800x450"; exit 1; }
press_f11
[ "$(geometry)" = 1600x900 ] || { echo "F11 left the window at $(geometry)"; cat "$folder/log"; exit 1; }
press_f11
[ "$(geometry)" = 800x450 ] || { echo "The second F11 left the window at $(geometry)"; exit 1; }
kill -0 "$game" || { echo "The game did not survive"; cat "$folder/log"; exit 1; }
echo "F11 filled the screen and gave the window back"
