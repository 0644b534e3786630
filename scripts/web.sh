#!/usr/bin/env bash
# The browser build, from nothing to a served page:
#   ./run --web [--port N] [--build-only]
# Installs what is missing, fetches Debian's sources of the libraries, builds
# them once into a prefix under build/ (again only when a version changes),
# builds the app with em++, assembles build/web/ and serves it on loopback.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/setup.sh"
source "$ROOT/scripts/webSources.sh"
source "$ROOT/scripts/webLibraries.sh"

WEB_PACKAGES=(emscripten dpkg-dev nodejs zopfli fonttools)
WEB_OUT="$ROOT/build/web"
WEB_APP_BUILD="$ROOT/build/web-app"
export NODE_PATH=/usr/share/nodejs  # Debian's acorn, which emcc's tools need

# The app compiled to wasm against the libraries of `prefix`.
build_web_app() {
  local prefix=$1
  # Optimized for size: the module is most of a first visit's bytes.
  emcmake cmake -S "$ROOT" -B "$WEB_APP_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-Os -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-Os -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-O3" -DTERCO_WEB_PREFIX="$prefix" -DTERCO_WERROR="${TERCO_WERROR:-OFF}" >"$ROOT/build/web-app.configure.log" 2>&1 ||
    { tail -20 "$ROOT/build/web-app.configure.log" >&2; return 1; }
  cmake --build "$WEB_APP_BUILD" --target terco_web -j "$(build_jobs)"
}

# build/web/: the page, the app, the home screen's files in one package
# that loads with the page, the other scenes' files in one piece fetched once
# the home screen is up, the recordings as files of their own (fetched when
# first needed, the rest in the background), the manifest and the service
# worker with the list of files it keeps from the start.
assemble_web() {
  local assets="$BUILD_DIR/assets" out="$WEB_OUT" first="$ROOT/build/web-first"
  rm -rf "$out"
  mkdir -p "$out/assets"
  cp "$ROOT"/web/index.html "$ROOT"/web/terco-page.js "$ROOT"/web/manifest.webmanifest "$out/"
  cp "$WEB_APP_BUILD/page/terco.js" "$WEB_APP_BUILD/page/terco.wasm" "$out/"
  python3 "$ROOT/scripts/webAssets.py" "$assets" "$first" "$out/scenes" "$ROOT/web/sceneFiles.txt" \
    "${TERCO_WEB_ASSET_CACHE:-$HOME/.cache/terco/web-assets}"
  # The loading picture and the icon are the page's own as well: the page
  # fetches the loading picture once, shows it and hands it to the app.
  mv "$first/assets/Loading.png" "$out/assets/"
  # The window icon means nothing in a page: the page has its own.
  mv "$first/assets/icon.png" "$out/assets/"
  python3 /usr/share/emscripten/tools/file_packager.py "$out/assets.data" \
    --preload "$first/assets@/assets" --js-output="$out/assets.js" >"$ROOT/build/web-package.log" 2>&1 ||
    { cat "$ROOT/build/web-package.log" >&2; return 1; }
  (cd "$BUILD_DIR" && find assets -name '*.mp3' ! -name '*.checking.mp3' -exec cp --parents -t "$out" {} +)
  local core='["./", "index.html", "terco-page.js", "manifest.webmanifest", "assets.js", "assets.data", "terco.js", "terco.wasm", "assets/Loading.png", "assets/icon.png"]'
  local stamp
  stamp=$(cd "$out" && find . -type f ! -name sw.js -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-12)
  sed -e "s|@BUILD@|$stamp|" -e "s|@CORE@|$core|" "$ROOT/web/sw.js" >"$out/sw.js"
  echo "web: build/web assembled ($(du -sh "$out" | cut -f1), stamp $stamp)"
}

web_build() {
  install_missing "${WEB_PACKAGES[@]}"
  configure_and_build --target assets
  fetch_web_sources "$ROOT/build/web-sources"
  local prefix
  prefix=$(web_libraries "$ROOT/build/web-sources/src" "$ROOT/build/web-libs" "$(build_jobs)" | tail -1)
  build_web_app "$prefix"
  assemble_web
}

web_main() {
  local port=8080 serve=1
  while [ $# -gt 0 ]; do
    case "$1" in
      --port) port="${2:?--port needs N}"; shift ;;
      --build-only) serve=0 ;;
      *) echo "web: unknown option $1" >&2; return 2 ;;
    esac
    shift
  done
  web_build
  [ "$serve" = 1 ] || return 0
  exec python3 "$ROOT/scripts/webServe.py" "$WEB_OUT" --port "$port"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  web_main "$@"
fi
