#!/bin/sh
# Regenerates data/comuni.txt, data/comuni-typed.txt and data/README.md from
# the open data committed in data/sources; needs no network.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
cmake --preset native >/dev/null
cmake --build --preset native --target comuni_writer
node tools/comuni/generate.js "$top/data/sources" build/native/comuni_writer data
