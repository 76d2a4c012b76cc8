#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a release build with
# warnings as errors, then the file reader under libFuzzer for a bounded time, then the whole
# suite once more under AddressSanitizer and UndefinedBehaviorSanitizer, and last everything but
# the window in a build without Qt, with GCC and with clang. Each build is a preset of
# CMakePresets.json.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
cd "$KWADRIX_ROOT"
jobs=$(nproc)

configure release
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

# The fuzzer: a minute in CI, less by hand; KWADRIX_FUZZ_SECONDS sets it.
if [ -n "${CI:-}" ]; then fuzz_seconds=${KWADRIX_FUZZ_SECONDS:-60}; else fuzz_seconds=${KWADRIX_FUZZ_SECONDS:-15}; fi
configure fuzz
cmake --build --preset fuzz -j "$jobs"
fuzz_corpus="$KWADRIX_ROOT/build-fuzz/corpus"
fuzz_log="$KWADRIX_ROOT/build-fuzz/fuzz.log"
mkdir -p "$fuzz_corpus"
echo "Fuzzing the puzzle file reader for ${fuzz_seconds} s"
if "$KWADRIX_ROOT/build-fuzz/tests/fuzz/io_fuzz" -max_total_time="$fuzz_seconds" \
  -print_final_stats=1 -artifact_prefix="$KWADRIX_ROOT/build-fuzz/" \
  "$fuzz_corpus" "$KWADRIX_ROOT/tests/fuzz/seeds" >"$fuzz_log" 2>&1; then
  grep -E '^(Done|stat::number_of_executed_units)' "$fuzz_log"
else
  tail -n 60 "$fuzz_log"
  echo "The fuzzer found a fault: the input that shows it is in build-fuzz/."
  exit 1
fi

configure asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# Without Qt: the engine, files, window logic, solver and kwadrix-cli must not come to need it.
configure nogui
cmake --build --preset nogui -j "$jobs"
ctest --preset nogui -j "$jobs"

# The same with clang, as the web and Windows builds will compile it.
configure nogui-clang
cmake --build --preset nogui-clang -j "$jobs"
ctest --preset nogui-clang -j "$jobs"
