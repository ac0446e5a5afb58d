#!/bin/sh
# Lays out a folder from which Velmaroc.exe runs as a user runs it: the
# program and the shipped comuni.txt and comuni-periodi.txt beside it.
#   tools/stage-program.sh BUILD_DIR FOLDER
set -eu
build=$1
folder=$2
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$folder"
cp "$build/bin/Velmaroc.exe" "$folder/"
cp "$top/data/comuni.txt" "$folder/comuni.txt"
cp "$top/data/comuni-periodi.txt" "$folder/comuni-periodi.txt"
