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

# The fuzzer, a test of its own build: a minute in CI, 15 s by hand; KWADRIX_FUZZ_SECONDS sets it.
configure fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"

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
