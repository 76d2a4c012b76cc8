#!/usr/bin/env bash
# Installs what is missing for the desktop window alone, builds it (the desktop preset) and starts
# it. With --web, installs what the browser edition's site needs, builds it instead (the web
# preset) and serves it on http://127.0.0.1:8000/. Neither installs what only the tests need.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ "${1:-}" = "--web" ]; then
  install_missing_packages "${KWADRIX_SITE_PACKAGES[@]}"
  configure web
  (cd "$KWADRIX_ROOT" && cmake --build --preset web)
  echo "Kwadrix in the browser: http://127.0.0.1:8000/ (Ctrl+C stops the server)"
  exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$KWADRIX_ROOT/build-web/site"
fi
install_missing_packages "${KWADRIX_DESKTOP_PACKAGES[@]}"
configure desktop
(cd "$KWADRIX_ROOT" && cmake --build --preset desktop)

# Started from the caller's folder, where the file dialogs open.
exec "$KWADRIX_ROOT/build-desktop/app/kwadrix" "$@"
