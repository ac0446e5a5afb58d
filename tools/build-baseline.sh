#!/bin/sh
# Builds TARGET of an earlier commit of this repository with its own CMake
# preset, for a benchmark side by side with the current build:
#   tools/build-baseline.sh COMMIT PRESET TARGET
# The commit is checked out once in a detached worktree under
# build/baseline/<commit> (reused when there: the build tree is never
# committed) and built in that worktree's own build folder.
set -eu
commit=$(git rev-parse --short "$1^{commit}")
preset=$2
target=$3
tree=build/baseline/$commit
if [ ! -d "$tree" ]; then
    mkdir -p build/baseline
    # --force: a build tree removed by hand leaves its worktree registered.
    git worktree add --force --detach "$tree" "$commit"
fi
# Its own warnings are not ours to fix: today's compiler may find new ones.
cd "$tree"
cmake --preset "$preset" -DVELMAROC_WERROR=OFF
cmake --build --preset "$preset" --target "$target"
