#!/bin/sh
# Starts the built Velmaroc.exe under Wine on the user's display, from a
# folder that holds the shipped comuni.txt. The Wine prefix lives in the
# build tree.
#   tools/run-velmaroc.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
top=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}" ]; then
    echo "run: no X display; to run without one: xvfb-run -a make run" >&2
    exit 1
fi

folder="$build/run"
"$top/tools/stage-program.sh" "$build" "$folder"

export WINEPREFIX="$build/run-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
cd "$folder"
exec wine Velmaroc.exe
