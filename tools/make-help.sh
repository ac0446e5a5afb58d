#!/bin/sh
# Makes the two forms of the help text: LEGGIMI.txt (Windows-1252, CR LF) for
# the release, and the help page that "Aiuto" opens, with the screenshot.
#   tools/make-help.sh LEGGIMI_TXT PAGE_FOLDER
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
leggimi=$1
page=$2
mkdir -p "$(dirname "$leggimi")" "$page"
awk -v format=txt -f "$top/tools/make-help.awk" "$top/packaging/leggimi.txt" |
    iconv -f UTF-8 -t WINDOWS-1252 | sed 's/$/\r/' >"$leggimi"
awk -v format=html -f "$top/tools/make-help.awk" "$top/packaging/leggimi.txt" >"$page/index.html"
cp "$top/docs/velmaroc.png" "$top/docs/velmaroc-suggerimenti.png" "$page/"
