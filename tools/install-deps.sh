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
#   tools/install-deps.sh wine-next  the second runtime: Wine from Debian's next
#                                   release (trixie), in a chroot made with
#                                   debootstrap from Debian's archive inside the
#                                   build tree (build/wine-next/root); the host's
#                                   packages stay as they are. Made once (about
#                                   two minutes, 1.8 GB), then quick.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)

packages_run="cmake ninja-build make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64"
packages_core="cmake ninja-build make g++ clang libclang-rt-dev googletest libgtest-dev libbenchmark-dev"
packages_windows="g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 clang lld wine wine64 xvfb xauth xdotool"
packages_screenshot="imagemagick procps"
packages_data="nodejs npm"
packages_dist="nsis zip unzip osslsigncode openssl coreutils"
packages_help="chromium"
packages_wine_next_host="debootstrap"
# Inside the chroot: Wine with the fonts and X extensions that it recommends
# (without the fonts, the form's texts come out wider than under the host's
# Wine, which has them), a display, real input, and ctest to run the suites.
# No other recommended package: sound, video and OpenGL serve no test.
wine_next_release="trixie"
packages_wine_next="wine wine64 fonts-wine fonts-liberation libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3 libxxf86vm1 xvfb xauth xdotool cmake"

wanted=""
for group in "$@"; do
    case "$group" in
        run) wanted="$wanted $packages_run" ;;
        core) wanted="$wanted $packages_core" ;;
        windows) wanted="$wanted $packages_windows" ;;
        screenshot) wanted="$wanted $packages_screenshot" ;;
        dist) wanted="$wanted $packages_dist" ;;
        wine-next) wanted="$wanted $packages_wine_next_host"; wine_next=yes ;;
        data | help)
            # Node.js may come from elsewhere than Debian; any node and npm serve.
            if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
                wanted="$wanted $packages_data"
            fi
            if [ "$group" = help ]; then
                wanted="$wanted $packages_help"
                npm_folders="${npm_folders:-} tests/help"
            fi ;;
        *) echo "install-deps: unknown group '$group' (run, core, windows, dist, screenshot, data, help, wine-next)" >&2
           exit 2 ;;
    esac
done

# The npm packages of each folder, as its lockfile pins them, once the
# Debian packages are there; again only when the lockfile has changed.
install_npm() {
    for folder in ${npm_folders:-}; do
        stamp="$top/$folder/node_modules/.installed-lock.json"
        cmp -s "$top/$folder/package-lock.json" "$stamp" && continue
        echo "install-deps: npm ci in $folder"
        # puppeteer-core downloads no browser; the tests use the system's Chromium.
        (cd "$top/$folder" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error </dev/null)
        cp "$top/$folder/package-lock.json" "$stamp"
    done
}

# The chroot of Debian's next release with its Wine, made again only when
# its release or its packages change. It is made beside its final place and
# moved there once complete, so that a run stopped half way leaves no chroot
# that looks ready. Its mounts (/proc, /dev) live in a mount namespace of
# their own that ends with the step, so nothing stays mounted in the tree.
install_wine_next() {
    [ "${wine_next:-}" = yes ] || return 0
    root="$top/build/wine-next/root"
    stamp="$wine_next_release: $packages_wine_next"
    [ -x "$root/usr/bin/wine" ] && [ "$(cat "$root.ready" 2>/dev/null)" = "$stamp" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "install-deps: the chroot of Debian $wine_next_release with its Wine needs root (debootstrap, chroot)" >&2
        exit 1
    fi
    if grep -qF " $top/build/wine-next/" /proc/mounts; then
        echo "install-deps: something is mounted under $top/build/wine-next; unmount it first" >&2
        exit 1
    fi
    echo "install-deps: making the chroot of Debian $wine_next_release with $packages_wine_next"
    rm -rf "$root" "$root.new" "$root.ready"
    mkdir -p "$(dirname "$root")"
    debootstrap --variant=minbase "$wine_next_release" "$root.new" >"$root.log" 2>&1 ||
        { tail -n 20 "$root.log" >&2; echo "install-deps: debootstrap $wine_next_release failed (log: $root.log)" >&2; exit 1; }
    cp /etc/resolv.conf "$root.new/etc/resolv.conf"
    # shellcheck disable=SC2016
    unshare --mount --propagation private sh -c '
        set -e
        mount --rbind /proc "$1/proc"
        mount --rbind /dev "$1/dev"
        chroot "$1" apt-get update -q
        DEBIAN_FRONTEND=noninteractive chroot "$1" apt-get install -y -q --no-install-recommends $2
        chroot "$1" apt-get clean' sh "$root.new" "$packages_wine_next" </dev/null >>"$root.log" 2>&1 ||
        { tail -n 20 "$root.log" >&2; echo "install-deps: the packages of the chroot failed (log: $root.log)" >&2; exit 1; }
    mv "$root.new" "$root"
    printf '%s\n' "$stamp" >"$root.ready"
    echo "install-deps: the chroot is ready: $(chroot "$root" dpkg-query -W -f='${Version}' wine)"
}

if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "install-deps: not a Debian system; make sure these are installed:$wanted" >&2
    install_npm
    install_wine_next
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
    install_wine_next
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
install_wine_next
