#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the browser edition's site and
# the Windows programs, then a release build with warnings as errors (which also tests the site in
# headless Chromium and the Windows programs under Wine),
# then the file reader under libFuzzer for a bounded time, then the whole suite once more under
# AddressSanitizer and UndefinedBehaviorSanitizer, and last everything but the window in a build
# without Qt, with GCC and with clang. Each build is a preset of
# CMakePresets.json, which also says how many tests run at once.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages "${KWADRIX_DESKTOP_PACKAGES[@]}" "${KWADRIX_SITE_PACKAGES[@]}" \
  "${KWADRIX_TEST_PACKAGES[@]}"
install_node
install_web_test_modules
cd "$KWADRIX_ROOT"
jobs=$(nproc)

# build_and_test PRESET: its configure, build and test presets, one after the other.
build_and_test() {
  configure "$1"
  cmake --build --preset "$1" -j "$jobs"
  ctest --preset "$1"
}

# The browser edition's site and the Windows programs first: the release build's tests play
# scripts on the site in Chromium and run the programs under Wine.
configure web
cmake --build --preset web -j "$jobs"
configure windows
cmake --build --preset windows -j "$jobs"
build_and_test release
# The fuzzer, a test of its own build: a minute in CI, 15 s by hand; KWADRIX_FUZZ_SECONDS sets it.
build_and_test fuzz
build_and_test asan
# Without Qt: the engine, files, window logic, solver and kwadrix-cli must not come to need it,
# and must build with clang as they do with GCC.
build_and_test nogui
build_and_test nogui-clang
