#!/usr/bin/env bash
# The browser build's tests: builds build/web/ as ./run --web does, then runs
# the cases of tests/web/cases (tests/web/run.js) in Debian's chromium,
# headless, driven by puppeteer-core from npm (never a browser of its own:
# it is pointed at /usr/bin/chromium).
#   scripts/webTest.sh [OUT]     screenshots land in OUT (default build/web-test)
# TERCO_WEB_CASES=prayer,storage runs only those case files.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$ROOT/scripts/web.sh"

WEB_TEST_DIR="$ROOT/build/web-test"
PUPPETEER_VERSION=22.15.0

# Whether this machine can have Debian's chromium (installed or installable).
web_browser_available() {
  dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed" && return 0
  apt-cache policy chromium 2>/dev/null | grep -q "Candidate: [0-9]"
}

# Puppeteer-core in build/web-test, once.
web_test_tools() {
  install_missing chromium
  # Node.js from elsewhere brings its own npm, which Debian's would conflict with.
  command -v npm >/dev/null || install_missing npm
  mkdir -p "$WEB_TEST_DIR"
  if [ ! -f "$WEB_TEST_DIR/node_modules/puppeteer-core/package.json" ]; then
    (cd "$WEB_TEST_DIR" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --silent \
      "puppeteer-core@$PUPPETEER_VERSION" >/dev/null)
  fi
}

web_test() {
  local out=${1:-$WEB_TEST_DIR}
  web_test_tools
  mkdir -p "$out"
  web_build
  local cases=()
  [ -n "${TERCO_WEB_CASES:-}" ] && cases=(--cases "$TERCO_WEB_CASES")
  NODE_PATH="$WEB_TEST_DIR/node_modules" node "$ROOT/tests/web/run.js" \
    --page "$WEB_OUT" --serve "$ROOT/scripts/webServe.py" \
    --liturgy "$ROOT/tests/liturgy/fixtures/dia-comum.json" --out "$out" --chromium /usr/bin/chromium "${cases[@]}"
}

# A browser benchmark: bench/web/SCRIPT.js against build/web/, with ARGS
# before the page's; where no browser can be had it says so (as WHAT) and
# passes, measuring nothing.
#   web_bench WHAT SCRIPT [ARGS...]
web_bench() {
  local what=$1 script=$2
  shift 2
  if ! web_browser_available; then
    echo "$what: no chromium for this machine, nothing measured"
    return 0
  fi
  web_test_tools
  web_build >/dev/null
  NODE_PATH="$WEB_TEST_DIR/node_modules" node "$ROOT/bench/web/$script.js" "$@" \
    --page "$WEB_OUT" --serve "$ROOT/scripts/webServe.py" --chromium /usr/bin/chromium
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  web_test "$@"
fi
