#!/bin/sh
# Lays out a folder from which Velmaroc.exe runs as a user runs it: the
# program, the shipped data files beside it (comuni.txt, comuni-periodi.txt,
# comuni-nomi.txt, comuni-codici.txt and comuni-province.txt) and the help page that "Aiuto" opens,
# in its folder.
#   tools/stage-program.sh BUILD_DIR FOLDER
set -eu
build=$1
folder=$2
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$folder"
cp "$build/bin/Velmaroc.exe" "$folder/"
cp "$top/data/comuni.txt" "$folder/comuni.txt"
cp "$top/data/comuni-periodi.txt" "$folder/comuni-periodi.txt"
cp "$top/data/comuni-nomi.txt" "$folder/comuni-nomi.txt"
cp "$top/data/comuni-codici.txt" "$folder/comuni-codici.txt"
cp "$top/data/comuni-province.txt" "$folder/comuni-province.txt"
help=$(sed -n 's/^VELMAROC_HELP_FOLDER:INTERNAL=//p' "$build/CMakeCache.txt")
rm -rf "${folder:?}/$help"
cp -R "$build/bin/$help" "$folder/$help"
