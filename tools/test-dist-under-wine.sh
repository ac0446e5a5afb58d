#!/bin/sh
# The release's suite under Wine (dist_test.exe): the signed program started
# from the unzipped folder, and the installer run silently for the current
# user and for all users, each install read back and uninstalled; the
# uninstallers that it leaves in WORK/uninstallers are checked by the caller.
#   tools/test-dist-under-wine.sh WINDOWS_BUILD_DIR WORK
# WORK is the folder in which tools/test-dist.sh built and unzipped the
# release; the Wine is the first on the PATH (tools/wine-next.sh gives the
# newer one).
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
windows_build=$(cd "$1" && pwd)
work=$(cd "$2" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$work/a/build/CMakeCache.txt")
setup="$work/a/Velmaroc-$version-setup.exe"
[ -s "$windows_build/bin/dist_test.exe" ] || { echo "dist: no dist_test.exe in $windows_build/bin" >&2; exit 1; }
[ -s "$setup" ] && [ -d "$work/unzipped" ] || { echo "dist: no release in $work (tools/test-dist.sh builds it)" >&2; exit 1; }
rm -rf "$work/uninstallers"
mkdir -p "$work/uninstallers"
# Wine's drive Z: is the root of the file system.
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
# With the loader's errors, so that a program or DLL that Wine cannot load
# says so rather than ending the suite silently.
"$top/tools/with-wine.sh" "$windows_build" env WINEDEBUG=-all,err+module \
    VELMAROC_UNZIPPED="$(windows_path "$work/unzipped")" \
    VELMAROC_SETUP="$(windows_path "$setup")" \
    VELMAROC_UNINSTALLERS="$(windows_path "$work/uninstallers")" \
    wine "$windows_build/bin/dist_test.exe"
