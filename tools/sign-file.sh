#!/bin/sh
# Signs a Windows program in place with Authenticode (SHA-256), with the
# program's name and the project's address in the signature, from the
# environment that tools/make-dist.sh sets:
#   SIGN_PKCS12          the certificate and its key (PKCS#12)
#   SIGN_PASSWORD_FILE   the file that holds its password
#   SIGN_URL             the project's address
#   SIGN_TIMESTAMP       an RFC 3161 time-stamp server, or empty for none
#   SIGN_TIME            without a time-stamp server, the signing time (Unix
#                        seconds), so that the same file signs to the same bytes
#   tools/sign-file.sh FILE
set -eu
file=$1
signed="$file.signed"
rm -f "$signed"
if [ -n "${SIGN_TIMESTAMP:-}" ]; then
    when="-ts $SIGN_TIMESTAMP"
else
    when="-time $SIGN_TIME"
fi
# shellcheck disable=SC2086 # $when is an option and its value
if ! osslsigncode sign -pkcs12 "$SIGN_PKCS12" -readpass "$SIGN_PASSWORD_FILE" -h sha256 -n Velmaroc -i "$SIGN_URL" \
    $when -in "$file" -out "$signed" >"$signed.log" 2>&1; then
    cat "$signed.log" >&2
    rm -f "$signed" "$signed.log"
    echo "sign-file: could not sign $file" >&2
    exit 1
fi
rm -f "$signed.log"
mv "$signed" "$file"
