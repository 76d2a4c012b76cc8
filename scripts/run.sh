#!/usr/bin/env bash
# Installs what is missing, builds Kwadrix (the release preset) and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
configure release
(cd "$KWADRIX_ROOT" && cmake --build --preset release)

# Started from the caller's folder, where the file dialogs open.
program="$KWADRIX_ROOT/build/app/kwadrix"
if [ -x "$program" ]; then
  exec "$program" "$@"
fi
echo "The Kwadrix window is not built yet: the engine and its tests are."
