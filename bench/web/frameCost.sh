#!/usr/bin/env bash
# The browser's awake prayer frame against the native frame of the same
# scene at the same size (bench/web/frameCost.js), where a browser can be
# had; says so and passes where none can.
#   bench/web/frameCost.sh TERCO_BENCH
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$ROOT/scripts/webTest.sh"
web_bench "frame cost" frameCost --bench "$1"
