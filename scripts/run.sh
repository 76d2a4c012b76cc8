#!/usr/bin/env bash
# Installs what is missing, builds Kwadrix (the release preset) and starts it. With --web, builds
# the browser edition's site instead (the web preset) and serves it on http://127.0.0.1:8000/.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing_packages
if [ "${1:-}" = "--web" ]; then
  configure web
  (cd "$KWADRIX_ROOT" && cmake --build --preset web)
  echo "Kwadrix in the browser: http://127.0.0.1:8000/ (Ctrl+C stops the server)"
  exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$KWADRIX_ROOT/build-web/site"
fi
configure release
(cd "$KWADRIX_ROOT" && cmake --build --preset release)

# Started from the caller's folder, where the file dialogs open.
program="$KWADRIX_ROOT/build/app/kwadrix"
if [ -x "$program" ]; then
  exec "$program" "$@"
fi
echo "The Kwadrix window is not built yet: the engine and its tests are."
