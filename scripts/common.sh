# Shared by run.sh and test.sh: installs what is missing and configures the build folders. The
# builds themselves are the presets of CMakePresets.json; these scripts only choose among them.
set -euo pipefail

KWADRIX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export KWADRIX_ROOT

# Debian 12 packages the project builds, tests and runs with.
KWADRIX_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libbenchmark-dev
  libcairo2-dev poppler-utils bash-completion
  clang libclang-rt-14-dev
  qt6-base-dev fonts-liberation2 xvfb xauth
  gettext qt6-translations-l10n
  dpkg-dev appstream desktop-file-utils libxml2-utils shared-mime-info groff-base lintian
  emscripten fonttools python3-brotli chromium nlohmann-json3-dev python3
  g++-mingw-w64-x86-64-posix wine64 icoutils nsis
)

install_missing_packages() {
  local missing=()
  for pkg in "${KWADRIX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  # Node.js for emscripten and the page's tests: Debian's, unless a node is there already (one of
  # another source would clash with Debian's npm).
  command -v node > /dev/null || missing+=(nodejs npm)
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
