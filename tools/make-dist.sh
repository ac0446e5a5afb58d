#!/bin/sh
# Builds the release under OUT_DIR: the portable zip, the installer and
# SHA256SUMS, their checksums. The files' times are the commit's (or
# SOURCE_DATE_EPOCH), so that two builds of one commit give the same bytes.
#   tools/make-dist.sh BUILD_DIR OUT_DIR
# With a certificate in the environment, the program, the installer and the
# installer's uninstaller are signed (tools/sign-file.sh), and the zip and the
# installer hold the same signed program:
#   SIGN_PKCS12          the certificate and its key (PKCS#12)
#   SIGN_PASSWORD_FILE   the file that holds its password
#   SIGN_URL             the project's address in the signature; by default
#                        the help page's, when the build names its host
#   SIGN_TIMESTAMP       an RFC 3161 time-stamp server; none by default, and
#                        then the signing time is the files' time
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
build=$(cd "$1" && pwd)
out=$2
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$top" log -1 --format=%ct 2>/dev/null || echo 315532800)}

sign=""
if [ -n "${SIGN_PKCS12:-}${SIGN_PASSWORD_FILE:-}" ]; then
    for file in "${SIGN_PKCS12:-}" "${SIGN_PASSWORD_FILE:-}"; do
        [ -r "$file" ] || {
            echo "dist: signing needs both SIGN_PKCS12 and SIGN_PASSWORD_FILE, readable files; '$file' is not one" >&2
            exit 1
        }
    done
    command -v osslsigncode >/dev/null || { echo "dist: signing needs osslsigncode" >&2; exit 1; }
    # Absolute, since makensis signs from a folder of its own.
    SIGN_PKCS12="$(cd "$(dirname "$SIGN_PKCS12")" && pwd)/$(basename "$SIGN_PKCS12")"
    SIGN_PASSWORD_FILE="$(cd "$(dirname "$SIGN_PASSWORD_FILE")" && pwd)/$(basename "$SIGN_PASSWORD_FILE")"
    sign="$top/tools/sign-file.sh"
fi

# The release preset, in BUILD_DIR: two trees of one commit give the same bytes.
(cd "$top" && cmake --preset release -B "$build" >/dev/null)
cmake --build "$build" --target Velmaroc
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
help=$(sed -n 's/^VELMAROC_HELP_FOLDER:INTERNAL=//p' "$build/CMakeCache.txt")
if [ -n "$sign" ]; then
    host=$(sed -n 's/^VELMAROC_HELP_HOST:STRING=//p' "$build/CMakeCache.txt")
    SIGN_URL=${SIGN_URL:-${host:+http://$host/pubs/Velmaroc}}
    [ -n "$SIGN_URL" ] || {
        echo "dist: name the project's address for the signature: SIGN_URL, or the help page's host VELMAROC_HELP_HOST" >&2
        exit 1
    }
    SIGN_TIME=$epoch
    export SIGN_PKCS12 SIGN_PASSWORD_FILE SIGN_URL SIGN_TIME SIGN_TIMESTAMP="${SIGN_TIMESTAMP:-}"
else
    echo "dist: no certificate named (SIGN_PKCS12 and SIGN_PASSWORD_FILE): the release is not signed"
fi

mkdir -p "$out"
out=$(cd "$out" && pwd)
staging="$build/staging"
rm -rf "$staging"
mkdir -p "$staging"
cp "$build/bin/Velmaroc.exe" "$staging/"
# Signed once here: the zip and the installer take this file.
[ -z "$sign" ] || "$sign" "$staging/Velmaroc.exe"
cp "$top/data/comuni.txt" "$top/data/comuni-periodi.txt" "$top/data/comuni-nomi.txt" "$top/data/comuni-codici.txt" \
    "$top/data/comuni-province.txt" "$staging/"
# The help page that "Aiuto" opens when the build names no web site.
"$top/tools/make-help.sh" "$staging/LEGGIMI.txt" "$staging/$help"
sed 's/$/\r/' "$top/LICENSE" >"$staging/LICENSE.txt"
cp "$top/ui/icons/velmaroc.ico" "$staging/Velmaroc.ico"
find "$staging" -exec touch -h -d "@$epoch" {} +

zip="$out/Velmaroc-$version-win64.zip"
rm -f "$zip"
(cd "$staging" && TZ=UTC zip -q -X -D "$zip" Velmaroc.exe comuni.txt comuni-periodi.txt comuni-nomi.txt \
    comuni-codici.txt comuni-province.txt LEGGIMI.txt LICENSE.txt "$help/index.html" "$help/velmaroc.png" "$help/velmaroc-144dpi.png" \
    "$help/velmaroc-suggerimenti.png" "$help/velmaroc-verifica.png")
TZ=UTC touch -d "@$epoch" "$zip"

setup="$out/Velmaroc-$version-setup.exe"
makensis -V2 -DSTAGING="$staging" -DOUTFILE="$setup" -DVERSION="$version" -DHELP_FOLDER="$help" \
    ${sign:+"-DSIGN=\"$sign\""} "$top/packaging/velmaroc.nsi"
touch -d "@$epoch" "$setup"

sums="$out/SHA256SUMS"
(cd "$out" && sha256sum "$(basename "$zip")" "$(basename "$setup")") >"$sums"
touch -d "@$epoch" "$sums"
echo "dist: $zip"
echo "dist: $setup"
echo "dist: $sums"
