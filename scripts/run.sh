#!/usr/bin/env bash
# Installs what is missing, builds Kwadrix and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
configure_main_build
cmake --build "$KWADRIX_ROOT/build"

program="$KWADRIX_ROOT/build/app/kwadrix"
if [ -x "$program" ]; then
  exec "$program" "$@"
fi
echo "The Kwadrix window is not built yet: the engine and its tests are."
