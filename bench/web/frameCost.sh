#!/usr/bin/env bash
# The browser's awake prayer frame against the native frame of the same
# scene at the same size (bench/web/frameCost.js), where a browser can be
# had; says so and passes where none can.
#   bench/web/frameCost.sh TERCO_BENCH
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$ROOT/scripts/webTest.sh"
if ! web_browser_available; then
  echo "frame cost: no chromium for this machine, nothing measured"
  exit 0
fi
web_test_tools
web_build >/dev/null
NODE_PATH="$WEB_TEST_DIR/node_modules" node "$ROOT/bench/web/frameCost.js" --bench "$1" \
  --page "$WEB_OUT" --serve "$ROOT/scripts/webServe.py" --chromium /usr/bin/chromium
