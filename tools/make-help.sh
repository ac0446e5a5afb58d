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
# The day is written by the program's own function (tools/day_words.cpp),
# built natively unless DAY_WORDS names the built program.
day_words=${DAY_WORDS:-}
if [ -z "$day_words" ]; then
    (cd "$top" && cmake --preset native >/dev/null && cmake --build --preset native --target day_words >/dev/null)
    day_words="$top/build/native/day_words"
fi
for format in txt html; do
    awk -v format=$format -v version="$version" -v data_day="$data_day" -v day_words="$day_words" \
        -f "$top/tools/make-help.awk" "$top/packaging/leggimi.txt" >"$page/.help.$format"
done
# A character that Windows-1252 has not got stops the build (iconv fails).
iconv -f UTF-8 -t WINDOWS-1252 "$page/.help.txt" >"$page/.help.1252"
sed 's/$/\r/' "$page/.help.1252" >"$leggimi"
mv "$page/.help.html" "$page/index.html"
rm -f "$page/.help.txt" "$page/.help.1252"
cp "$top/docs/velmaroc.png" "$top/docs/velmaroc-144dpi.png" "$top/docs/velmaroc-suggerimenti.png" "$top/docs/velmaroc-verifica.png" "$page/"
