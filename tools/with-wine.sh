#!/bin/bash
# Runs a command in a Wine session of its own: a fresh WINEPREFIX in the build
# tree, one Xvfb display, and a persistent wineserver, all ended afterwards.
#   tools/with-wine.sh BUILD_DIR COMMAND [ARG...]
# In the session WINEPREFIX, DISPLAY and WINEDEBUG are set for COMMAND.
set -euo pipefail
build=$(cd "$1" && pwd)
shift

export WINEPREFIX="$build/wineprefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
session="$build/wine-session"
rm -rf "$WINEPREFIX" "$session"
mkdir -p "$WINEPREFIX" "$session"

xvfb_pid=""
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT

# One virtual display for the whole session; Xvfb names it when it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$session/display" </dev/null >"$session/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$session/display" ] && break
    sleep 0.1
done
[ -s "$session/display" ] || { echo "with-wine: Xvfb did not start" >&2; cat "$session/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$session/display")"

wineboot -i </dev/null >"$session/wineboot.log" 2>&1
wineserver -w
wineserver -p
# Without a window manager, Wine waits for each hidden top-level window unless
# its windows are unmanaged.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1

"$@"
