#!/usr/bin/env bash
# The browser build's first load (bench/web/firstLoad.js): bytes and time
# before the app's first frame beside their goals, where a browser can be
# had; says so and passes where none can.
#   bench/web/firstLoad.sh
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$ROOT/scripts/webTest.sh"
web_bench "first load" firstLoad
