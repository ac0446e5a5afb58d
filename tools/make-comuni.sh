#!/bin/sh
# Regenerates the data files of data/ from the open data committed in
# data/sources, offline: comuni.txt, comuni-typed.txt, comuni-nomi.txt,
# comuni-periodi.txt, comuni-periodi-typed.txt, comuni-cessati-typed.txt,
# comuni-codici.txt, comuni-province.txt and README.md.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
cmake --preset native >/dev/null
cmake --build --preset native --target comuni_writer
node tools/comuni/generate.js "$top/data/sources" build/native/comuni_writer data
