#!/bin/sh
# Takes the README's screenshots, by keyboard alone with xdotool: Velmaroc.exe
# with a form filled in and its code computed (OUTPUT.png), with the place's
# suggestions dropped down under a typed "Cast" (OUTPUT-suggerimenti.png),
# the first form again with the screen at 144 DPI (OUTPUT-144dpi.png), and
# its check window with an omocode checked against the computed code
# (OUTPUT-verifica.png). Runs inside tools/with-wine.sh, which provides the
# display and the Wine prefix.
#   tools/screenshot.sh BUILD_DIR OUTPUT.png
set -eu
build=$(cd "$1" && pwd)
output=$2
top=$(cd "$(dirname "$0")/.." && pwd)

folder="$build/screenshot"
rm -rf "$folder"
"$top/tools/stage-program.sh" "$build" "$folder"

# Starts the program and waits for its window, whose X id goes to $window;
# the caret starts in the surname.
start() {
    (cd "$folder" && exec wine Velmaroc.exe) &
    program=$!
    window=""
    for _ in $(seq 100); do
        window=$(xdotool search --name '^Velmaroc$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { echo "screenshot: the window did not appear" >&2; exit 1; }
    sleep 0.5
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}

# Fills the form from the surname to the sex, and leaves the caret in the place.
fill() {
    xdotool type --delay 40 "$1"
    xdotool key Tab type --delay 40 "$2"
    xdotool key Tab key --delay 20 $3
    xdotool key Tab key --delay 20 $4
    xdotool key Tab type --delay 40 "$5"
    xdotool key --delay 40 Tab $6 Tab
}

# Saves to $1 the program's visible windows, the main window and the
# drop-down of suggestions when open, on white where neither lies.
shoot() {
    # The process that shows $window: another Velmaroc.exe may run on the machine.
    ids=$(xdotool search --onlyvisible --pid "$(xdotool getwindowpid "$window")")
    left=100000 top=100000 right=0 bottom=0
    for id in $ids; do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        [ "$X" -lt "$left" ] && left=$X
        [ "$Y" -lt "$top" ] && top=$Y
        [ $((X + WIDTH)) -gt "$right" ] && right=$((X + WIDTH))
        [ $((Y + HEIGHT)) -gt "$bottom" ] && bottom=$((Y + HEIGHT))
    done
    import -window root "$folder/screen.png"
    set -- "$1" -size "$((right - left))x$((bottom - top))" xc:white
    for id in $ids; do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        set -- "$@" "(" "$folder/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage ")" \
            -geometry "+$((X - left))+$((Y - top))" -composite
    done
    output_file=$1
    shift
    convert "$@" "$output_file"
    echo "screenshot: $output_file"
}

# Ends the program that start started.
stop() {
    kill "$program" 2>/dev/null || true
    wine taskkill /f /im Velmaroc.exe >/dev/null 2>&1 || true
    sleep 1
}

# Sets the screen DPI that the programs started from now on take.
set_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}

# Giulia Bianchi, born in Città di Castello on 12 June 1985: a new start,
# the form filled in and its code computed.
giulia_computed() {
    start
    fill Bianchi Giulia "Down Down Down Down Down Down Down Down Down Down Down Down" "Down Down Down Down Down Down" 1985 Right
    xdotool type --delay 40 "Citt"
    xdotool key --delay 40 agrave
    xdotool type --delay 40 " di Castello"
    xdotool key --delay 100 Escape Return
}

# Giulia Bianchi's form, saved to $1.
giulia() {
    giulia_computed
    sleep 0.5
    shoot "$1"
    stop
}

giulia "$output"

# The suggestions under "Cast", which drop down below the window.
start
fill Rossi Mario "Down" "Down" 1980 space
xdotool type --delay 80 "Cast"
sleep 0.8
shoot "${output%.png}-suggerimenti.png"
xdotool key Escape
stop

# The first form on a screen scaled to 150 %.
set_dpi 144
giulia "${output%.png}-144dpi.png"
set_dpi 96

# The check window, opened with Ctrl+K over Giulia Bianchi's computed code,
# with an omocode of it checked: the window alone.
giulia_computed
xdotool key --delay 100 ctrl+k
sleep 0.8
xdotool type --delay 40 "BNCGLI85H52C74RO"
xdotool key Return
sleep 0.5
dialog=$(xdotool search --onlyvisible --name '^Verifica codice fiscale$' | head -n 1)
[ -n "$dialog" ] || { echo "screenshot: the check window did not appear" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$dialog")"
import -window root "$folder/screen.png"
convert "$folder/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "${output%.png}-verifica.png"
echo "screenshot: ${output%.png}-verifica.png"
stop
