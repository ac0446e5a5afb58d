#!/bin/sh
# Runs a command with the second runtime: inside the chroot of Debian's next
# release (build/wine-next/root, made by tools/install-deps.sh wine-next),
# whose Wine, Xvfb, xdotool and ctest it finds first, with the project's tree
# at the same path as outside and the current folder the same.
#   tools/wine-next.sh COMMAND [ARG...]
# The chroot sees the host's /proc and /dev and the project's tree, and has
# a /tmp of its own (Wine's and Xvfb's sockets). The mounts live in a mount
# namespace of their own, which ends with COMMAND: nothing stays mounted.
# Needs root, as chroot does.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
root="$top/build/wine-next/root"
if [ ! -x "$root/usr/bin/wine" ] || [ ! -e "$root.ready" ]; then
    echo "wine-next: no chroot with Wine in $root; make it with tools/install-deps.sh wine-next" >&2
    exit 1
fi
[ $# -gt 0 ] || { echo "wine-next: no command given" >&2; exit 2; }
here=$(pwd)
# shellcheck disable=SC2016
exec unshare --mount --propagation private sh -c '
    set -e
    root=$1 top=$2 here=$3
    shift 3
    mount --rbind /proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mkdir -p "$root$top"
    mount --bind "$top" "$root$top"
    exec chroot "$root" /usr/bin/env PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin HOME=/root LANG=C.UTF-8 \
        sh -c "cd \"\$0\" && exec \"\$@\"" "$here" "$@"' sh "$root" "$top" "$here" "$@"
