#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a release build with
# warnings as errors, once more under AddressSanitizer and UndefinedBehaviorSanitizer.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

configure_main_build
cmake --build "$KWADRIX_ROOT/build" -j "$jobs"
ctest --test-dir "$KWADRIX_ROOT/build" --output-on-failure -j "$jobs"

configure_build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKWADRIX_WERROR=ON \
  -DKWADRIX_SANITIZE=ON -DKWADRIX_BENCH=OFF
cmake --build "$KWADRIX_ROOT/build-asan" -j "$jobs"
ctest --test-dir "$KWADRIX_ROOT/build-asan" --output-on-failure -j "$jobs"
