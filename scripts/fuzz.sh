#!/usr/bin/env bash
# Fuzzes every target in fuzz/ for SECONDS each, all at once: builds them
# with clang and libFuzzer (build/fuzz, installing clang-14 when missing),
# grows a working corpus per target under build/fuzz/corpus from the seeds
# in fuzz/corpus, and keeps any input that breaks a target in a folder of
# this run's own under build/fuzz/artifacts. Prints executions and this
# run's findings per target; exits non-zero when a target broke in this run
# (what earlier runs found stays for replaying, and is not counted again).
#   scripts/fuzz.sh SECONDS
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_EACH="${1:?usage: scripts/fuzz.sh SECONDS}"
FUZZ_DIR="$ROOT/build/fuzz"

# The project's own packages and helpers first, then clang and its fuzzer.
source "$ROOT/scripts/setup.sh"
install_packages
install_missing clang-14 libclang-rt-14-dev
build_preset fuzz

ARTIFACTS="$FUZZ_DIR/artifacts/run-$(date +%Y%m%d-%H%M%S)-$$"
mkdir -p "$ARTIFACTS"
targets=()
for binary in "$FUZZ_DIR"/fuzz/fuzz_*; do
  [ -x "$binary" ] && targets+=("$(basename "$binary")")
done

for target in "${targets[@]}"; do
  name="${target#fuzz_}"
  corpus="$FUZZ_DIR/corpus/$name"
  mkdir -p "$corpus"
  "$FUZZ_DIR/fuzz/$target" -max_total_time="$SECONDS_EACH" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$ARTIFACTS/$name-" "$corpus" "$ROOT/fuzz/corpus/$name" \
    > "$FUZZ_DIR/$name.log" 2>&1 &
done
failed=0
wait || true

printf '%-20s %14s %10s %10s %s\n' target executions "exec/s" "new units" findings
for target in "${targets[@]}"; do
  name="${target#fuzz_}"
  log="$FUZZ_DIR/$name.log"
  fuzz_stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -1; }
  findings=$(find "$ARTIFACTS" -name "$name-*" | wc -l)
  printf '%-20s %14s %10s %10s %s\n' "$name" "$(fuzz_stat number_of_executed_units)" "$(fuzz_stat average_exec_per_sec)" \
    "$(fuzz_stat new_units_added)" "$findings"
  if [ "$findings" -gt 0 ] || ! grep -q "^Done" "$log"; then
    failed=1
    echo "  see $log and $ARTIFACTS/$name-*"
  fi
done
exit $failed
