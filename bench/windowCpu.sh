#!/usr/bin/env bash
# How much of a core the app takes in a real window, screen by screen.
#
# Starts Xvfb, runs the app in a 540 x 960 window (--scale 0.5) and in a
# 1080 x 1920 one (--scale 1) on each screen below, and reads the process's CPU time (user + system, all its
# threads) from /proc over a fixed window of wall time once the screen has
# settled. With --check it fails when a screen misses its goal.
#
#   bench/windowCpu.sh [--check] PROGRAM [APP FLAGS...]
#
# PROGRAM is the built app (its assets next to it, or name --assets DIR
# among the flags). The flags go to every run, e.g. --renderer software.
set -euo pipefail

check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
program="${1:?usage: windowCpu.sh [--check] PROGRAM [APP FLAGS...]}"
shift
flags=("$@")

measureSeconds="${MEASURE_SECONDS:-10}"
command -v Xvfb >/dev/null || { echo "windowCpu: Xvfb is missing (./test --bench installs it)"; exit 2; }

work="$(mktemp -d)"
xvfb=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and names it (-displayfd), so two runs
# side by side never share one.
Xvfb -displayfd 3 -screen 0 1200x2000x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display="$(head -n1 "$work/display" 2>/dev/null)"
[ -n "$display" ] || { echo "windowCpu: Xvfb did not start"; cat "$work/xvfb.log"; exit 2; }

ticks=$(getconf CLK_TCK)
cpuTicks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

settings() {  # settings NAME JSON-FIELDS
  mkdir -p "$work/$1"
  echo "{\"VERSION\":135,\"MISTERIO\":1,\"TIPO_ROSARIO\":1,\"IDIOMA\":1,\"TIPO_TERCO\":1,$2}" >"$work/$1/TercoSettings.json"
}

failed=0
scale=0.5
# measure LABEL GOAL(% or -) WARMUP-S DOCS-NAME [APP ARGS...]
measure() {
  local label="$1" goal="$2" warmup="$3" docs="$4"
  shift 4
  rm -rf "$work/run" && cp -r "$work/$docs" "$work/run"
  DISPLAY=":$display" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
    "$program" --scale "$scale" --docs "$work/run" --log "$work/$docs.log" "${flags[@]}" "$@" >/dev/null 2>&1 &
  app=$!
  sleep "$warmup"
  if ! kill -0 "$app" 2>/dev/null; then
    echo "windowCpu: the app stopped on \"$label\"; its log:"; cat "$work/$docs.log"; exit 2
  fi
  local before after
  before=$(cpuTicks "$app")
  sleep "$measureSeconds"
  after=$(cpuTicks "$app")
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true
  app=""
  local percent
  percent=$(awk -v t=$((after - before)) -v hz="$ticks" -v s="$measureSeconds" 'BEGIN { printf "%.1f", 100 * t / hz / s }')
  local verdict=""
  if [ "$goal" != "-" ]; then
    if awk -v p="$percent" -v g="$goal" 'BEGIN { exit !(p < g) }'; then verdict="(goal under $goal %: met)"
    else verdict="(goal under $goal %: MISSED)"; failed=1; fi
  fi
  printf '%-44s %6s %% of a core %s\n' "$label" "$percent" "$verdict"
}

# The step button, tapped every 2 s: each bead step kicks the crucifix.
taps="$work/taps.txt"
: >"$taps"
for _ in $(seq 30); do printf 'wait 2000\ntap 540 870\n' >>"$taps"; done

settings homeMusic '"INDEX":0,"MUSICA":true'
settings homeQuiet '"INDEX":0,"MUSICA":false'
settings asleep '"INDEX":5,"NARRADOR":false,"MUSICA":false'
settings swinging '"INDEX":5,"NARRADOR":false,"MUSICA":false'
# As a user hears it: the narrator and the music on, the prayers moving on
# by themselves.
settings narrating '"INDEX":4,"NARRADOR":true,"MUSICA":true'

# goals, in % of a core: 540 x 960 first, then 1080 x 1920; - for none
declare -A goals=(
  [angels]="10 8" [idle]="2 2" [asleep]="2 2" [swinging]="10 15" [narrating]="8 10"
)
goal() { local pair=(${goals[$1]}); [ "$scale" = 0.5 ] && echo "${pair[0]}" || echo "${pair[1]}"; }

for scale in 0.5 1; do
  size=$([ "$scale" = 0.5 ] && echo "540 x 960" || echo "1080 x 1920")
  echo "window $size under Xvfb, CPU over ${measureSeconds} s; flags: ${flags[*]:-(none)}"
  measure "home, angels moving (music on)" "$(goal angels)" 4 homeMusic
  measure "home, idle (music off)" "$(goal idle)" 4 homeQuiet
  # The chain settles and the rest rule puts it to sleep within about 20 s.
  measure "prayer, chain asleep, narrator off" "$(goal asleep)" 30 asleep --scene mainTerco
  measure "prayer, chain swinging (a step every 2 s)" "$(goal swinging)" 6 swinging --scene mainTerco --script "$taps"
  # The Creed: a long narration, the text creeping, the chain asleep by then.
  measure "prayer, narrating with music, as heard" "$(goal narrating)" 24 narrating --scene mainTerco
done
renderer="$(grep -h -m1 '^renderer' "$work"/homeMusic.log 2>/dev/null || true)"
[ -n "$renderer" ] && echo "$renderer"
[ "$check" = 1 ] && [ "$failed" = 1 ] && exit 1
exit 0
