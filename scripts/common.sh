# Shared by run.sh and test.sh: installs what is missing and configures the build folders.
set -euo pipefail

KWADRIX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export KWADRIX_ROOT

# Debian 12 packages the project builds, tests and runs with.
KWADRIX_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  qt6-base-dev fonts-liberation2
)

install_missing_packages() {
  local missing=()
  for pkg in "${KWADRIX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_build DIR [CMAKE ARGS...]: configures once; later calls only rebuild.
configure_build() {
  local dir=$1
  shift
  if [ ! -f "$KWADRIX_ROOT/$dir/build.ninja" ]; then
    cmake -S "$KWADRIX_ROOT" -B "$KWADRIX_ROOT/$dir" -G Ninja "$@"
  fi
}

configure_main_build() {
  configure_build build -DCMAKE_BUILD_TYPE=Release -DKWADRIX_WERROR=ON
}
