#!/usr/bin/env bash
# The browser build's first load (bench/web/firstLoad.js): bytes and time
# before the app's first frame beside their goals, where a browser can be
# had; says so and passes where none can.
#   bench/web/firstLoad.sh
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$ROOT/scripts/webTest.sh"
if ! web_browser_available; then
  echo "first load: no chromium for this machine, nothing measured"
  exit 0
fi
web_test_tools
web_build >/dev/null
NODE_PATH="$WEB_TEST_DIR/node_modules" node "$ROOT/bench/web/firstLoad.js" \
  --page "$WEB_OUT" --serve "$ROOT/scripts/webServe.py" --chromium /usr/bin/chromium
