#!/usr/bin/env bash
# Builds the browser build's libraries (SDL2, FreeType, SDL2_ttf, SDL2_image,
# SDL2_mixer, Box2D) as static wasm libraries from Debian's source packages,
# patched as Debian ships them, into a prefix named after their versions: a
# prefix that exists is used as it is, a new version builds a new one.
#   webLibraries.sh SOURCES BUILD JOBS    prints the prefix on its last line
# SOURCES holds the .dsc files and tarballs that webSources.sh fetched.
# A finished prefix is also kept in the user's cache (TERCO_WEB_LIBS_CACHE,
# by default ~/.cache/terco/web-libs), from where another checkout of the
# same versions copies it instead of building it again.
set -euo pipefail
export NODE_PATH=/usr/share/nodejs  # Debian's acorn for emcc's JavaScript tools

web_library_key() {
  (cd "$1" && ls ./*.dsc | sort | sha256sum | cut -c1-16)
}

web_libraries() {
  local sources build jobs
  sources=$(cd "$1" && pwd)
  build=$(mkdir -p "$2" && cd "$2" && pwd)
  jobs=${3:-2}
  local key
  key=libs-$(web_library_key "$sources")
  local prefix="$build/$key"
  local cache="${TERCO_WEB_LIBS_CACHE:-$HOME/.cache/terco/web-libs}"
  if [ ! -f "$prefix/complete" ] && [ -f "$cache/$key/complete" ]; then
    rm -rf "$prefix"
    cp -a "$cache/$key" "$prefix"
  fi
  if [ -f "$prefix/complete" ]; then
    echo "$prefix"
    return 0
  fi
  local work="$build/libs-work"
  rm -rf "$work" "$prefix"
  mkdir -p "$work/src" "$prefix"
  local dsc
  for dsc in "$sources"/*.dsc; do
    dpkg-source --no-check -x "$dsc" "$work/src/$(basename "$dsc" .dsc)" >"$work/unpack.log" 2>&1 ||
      { tail -20 "$work/unpack.log" >&2; return 1; }
  done
  # dpkg-source leaves the tarballs beside the trees: the trailing slashes below pick the trees.
  local src="$work/src"
  library() {
    local name=$1 dir=$2
    shift 2
    local started=$SECONDS
    if ! (mkdir -p "$work/$name" && cd "$work/$name" &&
      emcmake cmake -G Ninja "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" &&
      cmake --build . -j "$jobs" && cmake --install .) >"$work/$name.log" 2>&1; then
      echo "web libraries: $name failed, see $work/$name.log" >&2
      tail -20 "$work/$name.log" >&2
      return 1
    fi
    echo "web libraries: $name $((SECONDS - started)) s" >&2
  }
  # Without CMAKE_FIND_ROOT_PATH CMake finds the SDL2 that emscripten's
  # sysroot describes (its port) instead of ours.
  local ours=(-DCMAKE_FIND_ROOT_PATH="$prefix" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DBUILD_SHARED_LIBS=OFF)
  library SDL2 "$src"/libsdl2_*/ -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF
  library freetype "$src"/freetype_*/ -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  library SDL2_ttf "$src"/libsdl2-ttf_*/ "${ours[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  library SDL2_image "$src"/libsdl2-image_*/ "${ours[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF
  library SDL2_mixer "$src"/libsdl2-mixer_*/ "${ours[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC_LIBFLAC=OFF -DSDL2MIXER_FLAC_DRFLAC=ON \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
  library box2d "$src"/box2d_*/ -DBUILD_SHARED_LIBS=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF
  (cd "$sources" && ls ./*.dsc) >"$prefix/complete"
  rm -rf "$work"
  if mkdir -p "$cache" 2>/dev/null; then
    rm -rf "$cache/$key.part" && cp -a "$prefix" "$cache/$key.part" && rm -rf "$cache/$key" && mv "$cache/$key.part" "$cache/$key" || true
  fi
  echo "$prefix"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  web_libraries "${1:?usage: webLibraries.sh SOURCES BUILD JOBS}" "${2:?}" "${3:-2}"
fi
