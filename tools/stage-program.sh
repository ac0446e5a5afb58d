#!/bin/sh
# Lays out a folder from which Velmaroc.exe runs as a user runs it: the
# program and comuni.txt beside it (the shipped list, or a small sample until
# the project ships one).
#   tools/stage-program.sh BUILD_DIR FOLDER
set -eu
build=$1
folder=$2
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$folder"
cp "$build/bin/Velmaroc.exe" "$folder/"
if [ -f "$top/data/comuni.txt" ]; then
    cp "$top/data/comuni.txt" "$folder/comuni.txt"
else
    cp "$top/tests/fixtures/sample-comuni.txt" "$folder/comuni.txt"
fi
