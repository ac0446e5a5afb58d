#!/bin/sh
# Tests the release: builds it twice from separate build trees, signed with a
# throwaway certificate made here, and compares the bytes; checks the
# signatures of the program and the installer, that a changed byte breaks a
# signature, SHA256SUMS and what the zip holds; builds it once unsigned; then,
# under Wine, starts the signed program from the unzipped folder and installs
# and uninstalls it silently for the current user and for all users, and
# checks the signature of each installed uninstaller.
#   tools/test-dist.sh WINDOWS_BUILD_DIR   (where dist_test.exe was built)
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
windows_build=$(cd "$1" && pwd)
work="$top/build/dist-check"
rm -rf "$work"
mkdir -p "$work/certificate"

# A self-signed code-signing certificate that lives as long as this test.
certificate="$work/certificate"
printf 'throwaway\n' >"$certificate/password"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Velmaroc test signer" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$certificate/key.pem" -out "$certificate/certificate.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$certificate/key.pem" -in "$certificate/certificate.pem" \
    -passout "file:$certificate/password" -out "$certificate/signer.p12"
url="http://velmaroc.example/pubs/Velmaroc"

signed_dist() {
    SIGN_PKCS12="$certificate/signer.p12" SIGN_PASSWORD_FILE="$certificate/password" SIGN_URL=$url SIGN_TIMESTAMP= \
        "$top/tools/make-dist.sh" "$1" "$2" >"$2.log" 2>&1 || { cat "$2.log" >&2; echo "dist: make-dist.sh failed" >&2; exit 1; }
}
signed_dist "$work/a/build" "$work/a"
signed_dist "$work/b/build" "$work/b"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$work/a/build/CMakeCache.txt")
zip_name="Velmaroc-$version-win64.zip"
setup_name="Velmaroc-$version-setup.exe"
for file in "$zip_name" "$setup_name" SHA256SUMS; do
    if ! cmp -s "$work/a/$file" "$work/b/$file"; then
        echo "dist: two builds of $file differ" >&2
        exit 1
    fi
    echo "dist: two builds of $file give the same bytes"
done

(cd "$work/a" && sha256sum -c --strict SHA256SUMS) || { echo "dist: SHA256SUMS does not match the release" >&2; exit 1; }
[ "$(wc -l <"$work/a/SHA256SUMS")" -eq 2 ] || { echo "dist: SHA256SUMS does not list the zip and the installer" >&2; exit 1; }
echo "dist: sha256sum -c SHA256SUMS passes"

zip="$work/a/$zip_name"
held=$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')
expected="LEGGIMI.txt LICENSE.txt Velmaroc.exe aiuto/index.html aiuto/velmaroc-144dpi.png aiuto/velmaroc-suggerimenti.png aiuto/velmaroc-verifica.png aiuto/velmaroc.png comuni-codici.txt comuni-nomi.txt comuni-periodi.txt comuni-province.txt comuni.txt "
if [ "$held" != "$expected" ]; then
    echo "dist: the zip holds $held instead of $expected" >&2
    exit 1
fi
echo "dist: the zip holds $held"
mkdir -p "$work/unzipped"
unzip -q "$zip" -d "$work/unzipped"

# Checks FILE's signature against the throwaway certificate, with the
# program's name and the project's address in it.
verify() {
    if ! osslsigncode verify -CAfile "$certificate/certificate.pem" -in "$1" >"$1.verify" 2>&1; then
        cat "$1.verify" >&2
        echo "dist: the signature of $1 does not verify" >&2
        exit 1
    fi
    for field in "Message digest algorithm  : SHA256" "Text description: Velmaroc" "URL description: $url"; do
        grep -qF "$field" "$1.verify" || { cat "$1.verify" >&2; echo "dist: the signature of $1 lacks '$field'" >&2; exit 1; }
    done
    echo "dist: the signature of $(basename "$1") verifies"
}
verify "$work/unzipped/Velmaroc.exe"
verify "$work/a/$setup_name"

# One byte changed in the middle of the signed program.
changed="$work/changed.exe"
cp "$work/unzipped/Velmaroc.exe" "$changed"
offset=$(($(wc -c <"$changed") / 2))
byte=$(od -An -tu1 -j "$offset" -N1 "$changed" | tr -d ' ')
printf "\\$(printf %03o $(((byte + 1) % 256)))" | dd of="$changed" bs=1 seek="$offset" conv=notrunc 2>/dev/null
if cmp -s "$changed" "$work/unzipped/Velmaroc.exe"; then
    echo "dist: the byte at $offset did not change" >&2
    exit 1
fi
if osslsigncode verify -CAfile "$certificate/certificate.pem" -in "$changed" >"$changed.verify" 2>&1; then
    echo "dist: the signature still verifies with the byte at $offset changed" >&2
    exit 1
fi
echo "dist: a changed byte breaks the signature"

# Without a certificate: built unsigned, and said so.
SIGN_PKCS12= SIGN_PASSWORD_FILE= "$top/tools/make-dist.sh" "$work/a/build" "$work/unsigned" >"$work/unsigned.log" 2>&1 ||
    { cat "$work/unsigned.log" >&2; echo "dist: the unsigned release does not build" >&2; exit 1; }
grep -qx "dist: no certificate named (SIGN_PKCS12 and SIGN_PASSWORD_FILE): the release is not signed" "$work/unsigned.log" ||
    { cat "$work/unsigned.log" >&2; echo "dist: the unsigned build does not say that it is unsigned" >&2; exit 1; }
(cd "$work/unsigned" && sha256sum -c --quiet SHA256SUMS)
unzip -q "$work/unsigned/$zip_name" Velmaroc.exe -d "$work/unsigned/unzipped"
if ! cmp -s "$work/unsigned/unzipped/Velmaroc.exe" "$work/a/build/bin/Velmaroc.exe"; then
    echo "dist: the unsigned zip's Velmaroc.exe is not the program built" >&2
    exit 1
fi
echo "dist: without a certificate the release builds unsigned"

# The message for an all-users install that the account cannot make or
# remove: MultiUser.nsh shows one text in the installer and the uninstaller,
# so the uninstaller must carry its own, which speaks of uninstalling.
help_folder=$(sed -n 's/^VELMAROC_HELP_FOLDER:INTERNAL=//p' "$work/a/build/CMakeCache.txt")
boxes=$(makensis -PPO -DSTAGING="$work/a/build/staging" -DOUTFILE="$work/preprocessed.exe" -DVERSION="$version" \
    -DHELP_FOLDER="$help_folder" "$top/packaging/velmaroc.nsi" |
    awk '/^Function /{function_name=$2} /MessageBox MB_OK\|MB_ICONSTOP/{print function_name ": " $0}')
for expected in '^\.onInit: .*"Per installare Velmaroc per tutti gli utenti' '^un\.onInit: .*per disinstallarlo servono'; do
    printf '%s\n' "$boxes" | grep -q "$expected" ||
        { printf '%s\n' "$boxes" >&2; echo "dist: no message box matches $expected" >&2; exit 1; }
done
echo "dist: the installer and the uninstaller each say why an all-users install needs an administrator"

"$top/tools/test-dist-under-wine.sh" "$windows_build" "$work"
for mode in current_user all_users; do
    verify "$work/uninstallers/Disinstalla-$mode.exe"
done
