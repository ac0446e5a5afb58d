#!/bin/sh
# Tests the release: builds it twice from separate build trees and compares
# the bytes, checks what the zip holds, then, under Wine, starts the program
# from the unzipped folder and installs and uninstalls it silently.
#   tools/test-dist.sh WINDOWS_BUILD_DIR   (where dist_test.exe was built)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
windows_build=$(cd "$1" && pwd)
work="$top/build/dist-check"
rm -rf "$work"

"$top/tools/make-dist.sh" "$work/a/build" "$work/a" >/dev/null
"$top/tools/make-dist.sh" "$work/b/build" "$work/b" >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$work/a/build/CMakeCache.txt")
for file in "Velmaroc-$version-win64.zip" "Velmaroc-$version-setup.exe"; do
    if ! cmp -s "$work/a/$file" "$work/b/$file"; then
        echo "dist: two builds of $file differ" >&2
        exit 1
    fi
    echo "dist: two builds of $file give the same bytes"
done

zip="$work/a/Velmaroc-$version-win64.zip"
held=$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')
expected="LEGGIMI.txt LICENSE.txt Velmaroc.exe aiuto/index.html aiuto/velmaroc-144dpi.png aiuto/velmaroc-suggerimenti.png aiuto/velmaroc-verifica.png aiuto/velmaroc.png comuni-codici.txt comuni-nomi.txt comuni-periodi.txt comuni.txt "
if [ "$held" != "$expected" ]; then
    echo "dist: the zip holds $held instead of $expected" >&2
    exit 1
fi
echo "dist: the zip holds $held"

mkdir -p "$work/unzipped"
unzip -q "$zip" -d "$work/unzipped"
# Wine's drive Z: is the root of the file system.
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
"$top/tools/with-wine.sh" "$windows_build" env \
    VELMAROC_UNZIPPED="$(windows_path "$work/unzipped")" \
    VELMAROC_SETUP="$(windows_path "$work/a/Velmaroc-$version-setup.exe")" \
    wine "$windows_build/bin/dist_test.exe"
