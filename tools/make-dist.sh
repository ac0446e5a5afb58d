#!/bin/sh
# Builds the release under OUT_DIR: the portable zip and the installer. The
# files' times are the commit's (or SOURCE_DATE_EPOCH), so that two builds of
# one commit give the same bytes.
#   tools/make-dist.sh BUILD_DIR OUT_DIR
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
build=$(cd "$1" && pwd)
out=$2
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$top" log -1 --format=%ct 2>/dev/null || echo 315532800)}

# The release preset, in BUILD_DIR: two trees of one commit give the same bytes.
(cd "$top" && cmake --preset release -B "$build" >/dev/null)
cmake --build "$build" --target Velmaroc
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
help=$(sed -n 's/^VELMAROC_HELP_FOLDER:INTERNAL=//p' "$build/CMakeCache.txt")

mkdir -p "$out"
out=$(cd "$out" && pwd)
staging="$build/staging"
rm -rf "$staging"
mkdir -p "$staging"
cp "$build/bin/Velmaroc.exe" "$staging/"
cp "$top/data/comuni.txt" "$top/data/comuni-periodi.txt" "$top/data/comuni-nomi.txt" "$top/data/comuni-codici.txt" \
    "$staging/"
# The help page that "Aiuto" opens when the build names no web site.
"$top/tools/make-help.sh" "$staging/LEGGIMI.txt" "$staging/$help"
sed 's/$/\r/' "$top/LICENSE" >"$staging/LICENSE.txt"
cp "$top/ui/icons/velmaroc.ico" "$staging/Velmaroc.ico"
find "$staging" -exec touch -h -d "@$epoch" {} +

zip="$out/Velmaroc-$version-win64.zip"
rm -f "$zip"
(cd "$staging" && TZ=UTC zip -q -X -D "$zip" Velmaroc.exe comuni.txt comuni-periodi.txt comuni-nomi.txt \
    comuni-codici.txt LEGGIMI.txt LICENSE.txt "$help/index.html" "$help/velmaroc.png" "$help/velmaroc-144dpi.png" \
    "$help/velmaroc-suggerimenti.png" "$help/velmaroc-verifica.png")
TZ=UTC touch -d "@$epoch" "$zip"

setup="$out/Velmaroc-$version-setup.exe"
makensis -V2 -DSTAGING="$staging" -DOUTFILE="$setup" -DVERSION="$version" -DHELP_FOLDER="$help" "$top/packaging/velmaroc.nsi"
touch -d "@$epoch" "$setup"
echo "dist: $zip"
echo "dist: $setup"
