#!/bin/sh
# Runs every fuzz target of build/fuzz at the same time for SECONDS seconds
# each (default 20), on a scratch corpus seeded from fuzz/corpus. Fails when a
# target finds a crash, a leak or a sanitizer report.
set -eu
seconds=${1:-20}
build=build/fuzz/fuzz
work=build/fuzz/run
mkdir -p "$work"

pids=""
for seeds in fuzz/corpus/*/; do
    target=$(basename "$seeds")
    mkdir -p "$work/$target/corpus"
    (
        cd "$work/$target"
        if "../../../../$build/$target" -max_total_time="$seconds" -print_final_stats=1 \
            corpus "../../../../$seeds" >log.txt 2>&1; then
            runs=$(grep -m1 -o 'Done [0-9]* runs' log.txt | cut -d' ' -f2)
            echo "fuzz: $target: ${runs:-?} runs in ${seconds}s, clean"
        else
            echo "fuzz: $target FAILED; see $work/$target/log.txt" >&2
            tail -n 40 log.txt >&2
            exit 1
        fi
    ) &
    pids="$pids $!"
done

status=0
for pid in $pids; do
    wait "$pid" || status=1
done
exit $status
