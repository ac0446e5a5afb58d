#!/bin/bash
# Runs a command in a Wine session of its own: a fresh WINEPREFIX in the build
# tree, one Xvfb display, and a persistent wineserver, all ended afterwards.
#   tools/with-wine.sh [--dpi N] BUILD_DIR COMMAND [ARG...]
# In the session WINEPREFIX, DISPLAY and WINEDEBUG are set for COMMAND.
# --dpi sets the screen's DPI (96 unless given) before the session's server
# starts: a newer Wine reads it once per session, so a test at another DPI
# needs a session of its own. Each Wine (by its version) and each DPI has its
# own prefix, BUILD_DIR/wine/wine-VERSION-NNNdpi/prefix, so that sessions of
# two runtimes or two DPIs never share one; it is removed when the session
# ends (it takes some 700 MB), and the session's logs stay beside it.
# Each step of the session's start-up keeps its output in the session's
# folder; when one fails, the step, its exit status and that output are printed.
set -euo pipefail
dpi=96
if [ "${1:-}" = --dpi ]; then
    dpi=$2
    shift 2
fi
case "$dpi" in
    '' | *[!0-9]*) echo "with-wine: --dpi takes a number of dots per inch, not '$dpi'" >&2; exit 2 ;;
esac
build=$(cd "$1" && pwd)
shift

runtime=$(wine --version 2>/dev/null | sed -n '1s/[^A-Za-z0-9._-].*//p')
[ -n "$runtime" ] || { echo "with-wine: no wine on the PATH" >&2; exit 1; }
sessions="$build/wine/$runtime-${dpi}dpi"
export WINEPREFIX="$sessions/prefix"
export WINEARCH=win64
export WINEDLLOVERRIDES="mscoree,mshtml="
session="$sessions/session"
# The loader's errors only: a program that Wine cannot start, or a DLL that it
# cannot load, says why instead of ending silently with status 53.
startup_debug="-all,err+module"
export WINEDEBUG=-all

# A server still running for this prefix, from a session that was itself
# stopped before its end, would serve the new prefix's first programs while
# it goes: end it before the prefix goes.
if [ -e "$WINEPREFIX" ]; then
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
fi
rm -rf "$WINEPREFIX" "$session"
mkdir -p "$WINEPREFIX" "$session"

# Says that COMMAND... ended with STATUS, and what Wine's 53 means.
report_status() {
    local what=$1 status=$2
    echo "with-wine: $what ended with status $status" >&2
    [ "$status" -eq 53 ] && echo "with-wine: (53: Wine could not find or load a program or one of its DLLs)" >&2
    return 0
}

# Runs one step of the start-up with its output in the session's NAME.log.
step() {
    local name=$1
    shift
    local status=0
    WINEDEBUG=$startup_debug "$@" </dev/null >"$session/$name.log" 2>&1 || status=$?
    [ "$status" -eq 0 ] && return 0
    report_status "the session's start-up failed: '$*'" "$status"
    for log in "$session"/*.log; do
        [ -s "$log" ] && { echo "with-wine: $(basename "$log"):" >&2; sed 's/^/    /' "$log" >&2; }
    done
    exit "$status"
}

xvfb_pid=""
cleanup() {
    # The server and every Wine program of the session end here, not later,
    # so that nothing of this session runs on into the next one.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$WINEPREFIX"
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

# A new prefix is a copy of the one that wineboot made for this Wine in an
# earlier session, as it was before any session used it; the first session
# of a Wine makes it (about 15 seconds, a copy takes one). The copy is of the
# same Wine installed the same time: its version and when its data folder
# (fonts included) was installed, which a new install changes.
fresh="$build/wine/$runtime-fresh-prefix"
wine_data=$(dirname "$(dirname "$(readlink -f "$(command -v wine)")")")/share/wine
installed="$(wine --version 2>/dev/null) $(stat -c '%i %Y' "$wine_data" 2>/dev/null || true)"
if [ -e "$fresh/.update-timestamp" ] && [ "$(cat "$fresh.installed" 2>/dev/null)" = "$installed" ]; then
    rmdir "$WINEPREFIX"
    cp -a "$fresh" "$WINEPREFIX"
else
    step wineboot wineboot -i
    step wineboot-wait wineserver -w
    # The prefix as wineboot leaves it when it has run through.
    for file in .update-timestamp system.reg user.reg dosdevices/c: dosdevices/z: \
        drive_c/windows/system32/kernel32.dll drive_c/windows/system32/reg.exe; do
        [ -e "$WINEPREFIX/$file" ] || step prefix sh -c "echo 'the new prefix has no $file'; exit 1"
    done
    rm -rf "$fresh" "$fresh.new"
    cp -a "$WINEPREFIX" "$fresh.new"
    mv "$fresh.new" "$fresh"
    printf '%s\n' "$installed" >"$fresh.installed"
fi
# Without a window manager, Wine waits for each hidden top-level window unless
# its windows are unmanaged.
step registry wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f
step dpi wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f
# The settings are saved when the server that wrote them ends; the session's
# own server then starts with them.
step registry-wait wineserver -w
step wineserver wineserver -p
# The session's own services start with its first program; started here,
# they hold no output of COMMAND open (ctest would wait for them), and the
# answer shows the DPI that the session has.
step session wine reg query 'HKCU\Control Panel\Desktop' /v LogPixels

status=0
"$@" || status=$?
[ "$status" -eq 0 ] || report_status "'$*'" "$status"
exit "$status"
