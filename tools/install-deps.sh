#!/bin/sh
# Installs the Debian packages that the build and the tests need, when any is
# missing. Quick when everything is there. As root it installs them; otherwise
# it prints the apt-get line to run and fails.
#   tools/install-deps.sh run       building and running the program, nothing more
#   tools/install-deps.sh core      the native build, tests, fuzzers and benchmarks
#   tools/install-deps.sh windows   the cross builds (GCC and clang) and the tests under Wine
#   tools/install-deps.sh dist      the release: zip, installer, their signatures and checksums
#   tools/install-deps.sh screenshot   the README's screenshot
#   tools/install-deps.sh help      the help page's test in a browser: Chromium, Node.js
#                                   and the npm packages pinned in tests/help (npm ci)
#   tools/install-deps.sh data      the generator of the shipped municipality list
set -eu

packages_run="cmake ninja-build make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64"
packages_core="cmake ninja-build make g++ clang libclang-rt-dev googletest libgtest-dev libbenchmark-dev"
packages_windows="g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 clang lld wine wine64 xvfb xauth xdotool"
packages_screenshot="imagemagick procps"
packages_data="nodejs npm"
packages_dist="nsis zip unzip osslsigncode openssl coreutils"
packages_help="chromium"

wanted=""
for group in "$@"; do
    case "$group" in
        run) wanted="$wanted $packages_run" ;;
        core) wanted="$wanted $packages_core" ;;
        windows) wanted="$wanted $packages_windows" ;;
        screenshot) wanted="$wanted $packages_screenshot" ;;
        dist) wanted="$wanted $packages_dist" ;;
        data | help)
            # Node.js may come from elsewhere than Debian; any node and npm serve.
            if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
                wanted="$wanted $packages_data"
            fi
            if [ "$group" = help ]; then
                wanted="$wanted $packages_help"
                npm_folders="${npm_folders:-} tests/help"
            fi ;;
        *) echo "install-deps: unknown group '$group' (run, core, windows, dist, screenshot, data, help)" >&2; exit 2 ;;
    esac
done

# The npm packages of each folder, as its lockfile pins them, once the
# Debian packages are there; again only when the lockfile has changed.
install_npm() {
    top=$(cd "$(dirname "$0")/.." && pwd)
    for folder in ${npm_folders:-}; do
        stamp="$top/$folder/node_modules/.installed-lock.json"
        cmp -s "$top/$folder/package-lock.json" "$stamp" && continue
        echo "install-deps: npm ci in $folder"
        # puppeteer-core downloads no browser; the tests use the system's Chromium.
        (cd "$top/$folder" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error </dev/null)
        cp "$top/$folder/package-lock.json" "$stamp"
    done
}

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "install-deps: not a Debian system; make sure these are installed:$wanted" >&2
    install_npm
    exit 0
fi

missing=""
for package in $wanted; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in
        *" installed") ;;
        *) missing="$missing $package" ;;
    esac
done
if [ -z "$missing" ]; then
    install_npm
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: missing packages; run:" >&2
    echo "  sudo apt-get install -y$missing" >&2
    exit 1
fi
echo "install-deps: installing$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q </dev/null
apt-get install -y -q $missing </dev/null
install_npm
