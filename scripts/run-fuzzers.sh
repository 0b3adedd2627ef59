#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, starting from its corpus in
# tests/data/fuzz/NAME. New inputs go to BUILD/fuzz-corpus/NAME, so the source tree is not
# touched; a crash leaves its input in BUILD/fuzz-crashes/ and fails the run.
#   scripts/run-fuzzers.sh BUILD SECONDS
set -euo pipefail
build=${1:?build directory}
seconds=${2:-30}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
export ASAN_OPTIONS=detect_leaks=0
status=0
for seeds in "$source_dir"/tests/data/fuzz/*/; do
    name=$(basename "$seeds")
    fuzzer="$build/tests/fuzz/$name"
    [[ -x "$fuzzer" ]] || { echo "no fuzz target $name in $build" >&2; exit 1; }
    work="$build/fuzz-corpus/$name"
    crashes="$build/fuzz-crashes/$name/"
    mkdir -p "$work" "$crashes"
    echo "fuzzing $name for ${seconds}s"
    if ! "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$crashes" -print_final_stats=1 "$work" "$seeds" \
        >"$build/fuzz-$name.log" 2>&1; then
        echo "fuzz target $name failed; its input is in $crashes" >&2
        tail -40 "$build/fuzz-$name.log" >&2
        status=1
    else
        grep -E '^stat::(number_of_executed_units|new_units_added)' "$build/fuzz-$name.log" |
            sed "s/^/  $name /"
    fi
done
exit $status
