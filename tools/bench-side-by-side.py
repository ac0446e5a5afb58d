#!/usr/bin/env python3
"""Runs two builds of bench_core in turn and compares them:
    tools/bench-side-by-side.py CURRENT BASELINE [ROUNDS]
Only the benchmarks that both programs have are run (Google Benchmark's
--benchmark_filter), the current and the baseline program alternately for
ROUNDS rounds (5 unless given), so that a change in the machine's load
reaches both alike. Prints the median real time of each benchmark in each
program and the ratio current/baseline."""
import json
import re
import statistics
import subprocess
import sys

NS_PER_UNIT = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def benchmark_names(program):
    listed = subprocess.run([program, "--benchmark_list_tests"], check=True, capture_output=True, text=True)
    return [line.strip() for line in listed.stdout.splitlines() if line.strip()]


def run(program, pattern, times):
    """One run of `program` on the benchmarks of `pattern`; each one's real
    time in nanoseconds is added to times[name]."""
    output = subprocess.run([program, "--benchmark_filter=" + pattern, "--benchmark_format=json"],
                            check=True, capture_output=True, text=True).stdout
    for result in json.loads(output)["benchmarks"]:
        if result.get("error_occurred"):
            continue
        times.setdefault(result["name"], []).append(result["real_time"] * NS_PER_UNIT[result["time_unit"]])


def cell(nanoseconds):
    for unit, size in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if nanoseconds >= size:
            return "%9.3f %-2s" % (nanoseconds / size, unit)
    return "%9.1f ns" % nanoseconds


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    current, baseline = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) == 4 else 5
    baseline_names = set(benchmark_names(baseline))
    shared = [name for name in benchmark_names(current) if name in baseline_names]
    if not shared:
        sys.exit("bench-side-by-side: the two programs have no benchmark in common")
    pattern = "^(" + "|".join(re.escape(name) for name in shared) + ")$"
    current_times, baseline_times = {}, {}
    for round_number in range(rounds):
        print("round %d of %d" % (round_number + 1, rounds), file=sys.stderr, flush=True)
        run(current, pattern, current_times)
        run(baseline, pattern, baseline_times)
    print("bench_core side by side: medians of %d alternate runs, real time; ratio current/earlier" % rounds)
    print("%-40s %12s %12s %9s" % ("", "current", "earlier", "ratio"))
    for name in shared:
        if name in current_times and name in baseline_times:
            now, then = statistics.median(current_times[name]), statistics.median(baseline_times[name])
            print("%-40s %12s %12s %8.2fx" % (name, cell(now), cell(then), now / then))
    left = [name for name in benchmark_names(current) if name not in baseline_names]
    if left:
        print("only in the current build: " + ", ".join(left))


if __name__ == "__main__":
    main()
