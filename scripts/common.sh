# Shared by run.sh and test.sh: installs what is missing and configures the build folders. The
# builds themselves are the presets of CMakePresets.json; these scripts only choose among them.
set -euo pipefail

KWADRIX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export KWADRIX_ROOT

# Debian 12 packages the project builds, tests and runs with, in three sets: what the desktop
# window needs to be built and to start (run.sh), what the browser edition's site needs to be
# built (run.sh --web; emscripten brings its Node.js), and everything else the tests need
# (test.sh, which installs all three).
# fonts-dejavu-core: the system's sans-serif face, which the desktop's menus and dialogs use; on a
# bare system the Liberation fonts alone make that their monospaced face.
KWADRIX_DESKTOP_PACKAGES=(
  cmake ninja-build g++ pkg-config gettext
  qt6-base-dev qt6-translations-l10n fonts-liberation2 fonts-dejavu-core
)
KWADRIX_SITE_PACKAGES=(
  cmake ninja-build gettext fonts-liberation2
  emscripten fonttools python3-brotli python3
)
KWADRIX_TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev
  libcairo2-dev poppler-utils bash-completion
  clang libclang-rt-14-dev
  xvfb xauth
  dpkg-dev appstream desktop-file-utils libxml2-utils shared-mime-info groff-base lintian
  chromium nlohmann-json3-dev
  g++-mingw-w64-x86-64-posix wine64 icoutils nsis
)

# install_missing_packages PACKAGE...: those of them that are not installed yet.
install_missing_packages() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET: configures every time, so that a changed option reaches a build folder that
# exists already; when nothing changed, CMake only checks that. Like every cmake and ctest call
# with a preset, it runs in the source folder, where the presets are read from.
configure() {
  (cd "$KWADRIX_ROOT" && cmake --preset "$1")
}

# Node.js for the page's tests and their npm: Debian's, unless a node is there already (one of
# another source would clash with Debian's npm).
install_node() {
  command -v node > /dev/null && return 0
  install_missing_packages nodejs npm
}

# The page driver's node modules (puppeteer-core), as package-lock.json pins them; installed again
# only when the lock file changed.
install_web_test_modules() {
  local folder="$KWADRIX_ROOT/tests/web"
  if [ ! -f "$folder/node_modules/.package-lock.json" ] ||
     [ "$folder/package-lock.json" -nt "$folder/node_modules/.package-lock.json" ]; then
    (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

# Debian's emcc finds Debian's own acorn module through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
