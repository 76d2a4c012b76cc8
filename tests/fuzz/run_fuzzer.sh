#!/usr/bin/env bash
# run_fuzzer.sh FUZZER BUILD SEEDS [SECONDS]: the fuzzer for a bounded time, as a test. The time
# is KWADRIX_FUZZ_SECONDS when the test runs, else SECONDS from the configure step, else a
# minute in CI and 15 s by hand. The corpus grows in BUILD/corpus from run to run; an input
# that fails is written to BUILD, and its name is the last line of a failing run.
set -euo pipefail
fuzzer=$1 build=$2 seeds=$3 configured=${4:-}
if [ -n "${KWADRIX_FUZZ_SECONDS:-}" ]; then
  seconds=$KWADRIX_FUZZ_SECONDS
elif [ -n "$configured" ]; then
  seconds=$configured
elif [ -n "${CI:-}" ]; then
  seconds=60
else
  seconds=15
fi
mkdir -p "$build/corpus"
log=$build/fuzz.log
echo "Fuzzing for $seconds s; the whole log is $log"
# An input that hangs is a fault too, written as one (-timeout); should libFuzzer itself not stop,
# the run is stopped a while after its time.
if timeout --kill-after=10 $((seconds + 300)) "$fuzzer" -max_total_time="$seconds" -timeout=60 \
  -print_final_stats=1 -artifact_prefix="$build/" "$build/corpus" "$seeds" >"$log" 2>&1; then
  grep -E '^(Done|stat::number_of_executed_units)' "$log"
  exit 0
fi
tail -n 60 "$log"
# libFuzzer names the file it wrote: "Test unit written to PATH".
written=$(sed -n 's/.*Test unit written to //p' "$log" | tail -n 1)
echo "The fuzzer found a fault; the input that shows it: ${written:-none written, see $log}"
exit 1
