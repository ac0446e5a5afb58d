#!/bin/sh
# Takes the README's screenshot: Velmaroc.exe with a form filled in and its
# code computed, typed and clicked through with xdotool. Runs inside
# tools/with-wine.sh, which provides the display and the Wine prefix.
#   tools/screenshot.sh BUILD_DIR OUTPUT.png
set -eu
build=$(cd "$1" && pwd)
output=$2
top=$(cd "$(dirname "$0")/.." && pwd)

folder="$build/screenshot"
rm -rf "$folder"
"$top/tools/stage-program.sh" "$build" "$folder"

(cd "$folder" && exec wine Velmaroc.exe) &
program=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Velmaroc$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "screenshot: the window did not appear" >&2; exit 1; }
sleep 0.5

# Clicks a point of the client area (see the form's layout), which Wine's
# frame and caption put 5 pixels right of and 25 below the window's corner.
eval "$(xdotool getwindowgeometry --shell "$window")"
click() { xdotool mousemove $((X + 5 + $1)) $((Y + 25 + $2)) click 1; sleep 0.2; }
click 220 40
xdotool type --delay 40 "Bianchi"
xdotool key Tab type --delay 40 "Giulia"
xdotool key Tab key Down Down Down Down Down Down Down Down Down Down Down Down
xdotool key Tab key Down Down Down Down Down Down
xdotool key Tab type --delay 40 "1985"
xdotool key Tab type --delay 40 "Citt"
xdotool key --delay 40 agrave
xdotool type --delay 40 " di Castello"
click 265 135
click 220 225
sleep 0.5

import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output"
echo "screenshot: $output"
# The Wine session's end closes the program.
