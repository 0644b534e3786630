#!/usr/bin/env bash
# window_test.sh BUILD_DIR: the desktop window under a real X server and
# window manager (Xvfb and openbox): it reopens exactly where it was closed,
# however often, and names itself in the user's language, in the legacy
# WM_NAME too. Skipped (77) where the X tools are not installed.
set -euo pipefail
build=$1
for tool in Xvfb openbox xprop xdotool; do
  command -v "$tool" > /dev/null || { echo "window test: skipped, no $tool"; exit 77; }
done
work=$(mktemp -d)
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "window test: $*" >&2; exit 1; }

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n 1 "$work/display")
openbox > /dev/null 2>&1 &
pids+=($!)
sleep 0.5
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11

place() { python3 -c 'import json, sys; d = json.load(open(sys.argv[1])); print(d["x"], d["y"])' "$work/docs/TercoWindow.json"; }
places=()
for run in 1 2 3; do
  timeout 30 "$build/terco" --docs "$work/docs" --quit-after 1200 > /dev/null 2>&1 || fail "run $run did not end well"
  places+=("$(place)")
done
[ "${places[0]}" = "${places[1]}" ] && [ "${places[1]}" = "${places[2]}" ] ||
  fail "the window moved between starts: ${places[*]}"

# The names once the app has read its settings (the window opens before
# the language is known).
title_of() {
  timeout 30 "$build/terco" --docs "$work/docs-$1" --locale "$1" --quit-after 4000 > /dev/null 2>&1 &
  local app=$! id="" said=""
  for _ in $(seq 60); do
    id=$(xdotool search --class terco 2> /dev/null | tail -n 1 || true)
    [ -n "$id" ] && said=$(xprop -id "$id" WM_NAME _NET_WM_NAME 2> /dev/null || true)
    echo "$said" | grep -q "\"$2\"" && break
    sleep 0.05
  done
  echo "$said"
  wait "$app" || true
}
for expected in "pt_BR Terço" "en_US Rosary" "es_ES Rosario"; do
  locale=${expected%% *} name=${expected#* }
  said=$(title_of "$locale" "$name")
  echo "$said" | grep -q "^WM_NAME([^)]*) = \"$name\"$" || fail "WM_NAME for $locale: $said"
  echo "$said" | grep -q "^_NET_WM_NAME(UTF8_STRING) = \"$name\"$" || fail "_NET_WM_NAME for $locale: $said"
done
echo "window test: ok (placed at ${places[0]} three times)"
