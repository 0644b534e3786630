#!/usr/bin/env bash
# The set-up's helpers: installing the Debian packages the build needs (only
# those missing), configuring and building the release tree with its
# generated assets. Sourced by ./run, ./test and scripts/fuzz.sh, it only
# defines them; each caller calls what it needs. BUILD_DIR names the build
# folder.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build/release}"

PACKAGES=(
  build-essential cmake ninja-build pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libcurl4-openssl-dev ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  espeak-ng lame sox fluidsynth fluid-soundfont-gm librsvg2-bin
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
  desktop-file-utils appstream dpkg-dev lintian
  xvfb xauth openbox x11-utils xdotool
)

# Only for ./test --bench: the window measurements run on a virtual X server.
BENCH_PACKAGES=(xvfb)

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

install_missing() {
  local missing
  missing=$(missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "setup: installing $(echo $missing | tr '\n' ' ')"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

build_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 2)
  echo "$n"
}

# TERCO_WERROR=ON (CI) makes every compiler warning an error.
configure_and_build() {
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTERCO_WERROR="${TERCO_WERROR:-OFF}" >/dev/null
  cmake --build "$BUILD_DIR" -j "$(build_jobs)" "$@"
}

# Another build of CMakePresets.json (asan, debug), in build/NAME. Never
# with -Werror: the sanitizers make GCC 12 warn falsely (-Wmaybe-uninitialized
# inside <regex> and <functional>), and GCC advises against combining the
# two; the release build holds the warnings at zero.
build_preset() {
  (cd "$ROOT" && cmake --preset "$1" -DTERCO_WERROR=OFF >/dev/null &&
    cmake --build --preset "$1" -j "$(build_jobs)")
}

install_packages() { install_missing "${PACKAGES[@]}"; }
install_bench_packages() { install_missing "${BENCH_PACKAGES[@]}"; }
