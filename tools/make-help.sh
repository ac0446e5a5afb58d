#!/bin/sh
# Makes the two forms of the help text: LEGGIMI.txt (Windows-1252, CR LF) for
# the release, and the help page that "Aiuto" opens, with the screenshot.
#   tools/make-help.sh LEGGIMI_TXT PAGE_FOLDER
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
leggimi=$1
page=$2
mkdir -p "$(dirname "$leggimi")" "$page"
# The version, as project(VERSION) in CMakeLists.txt writes it.
version=$(sed -n 's/^project(Velmaroc VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
[ -n "$version" ] || { echo "make-help: no version in CMakeLists.txt" >&2; exit 1; }
# The day the municipality list is current to, as the generator writes it
# into data/README.md.
data_day=$(sed -n 's/^The data are current to \([0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\):.*/\1/p' "$top/data/README.md")
[ -n "$data_day" ] || { echo "make-help: no day the data are current to in data/README.md" >&2; exit 1; }
awk -v format=txt -v version="$version" -v data_day="$data_day" -f "$top/tools/make-help.awk" "$top/packaging/leggimi.txt" |
    iconv -f UTF-8 -t WINDOWS-1252 | sed 's/$/\r/' >"$leggimi"
awk -v format=html -v version="$version" -v data_day="$data_day" -f "$top/tools/make-help.awk" "$top/packaging/leggimi.txt" >"$page/index.html"
cp "$top/docs/velmaroc.png" "$top/docs/velmaroc-144dpi.png" "$top/docs/velmaroc-suggerimenti.png" "$top/docs/velmaroc-verifica.png" "$page/"
