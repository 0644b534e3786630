#!/usr/bin/env bash
# Retakes every screenshot at the top of docs/ with the real app, headless.
#   scripts/docs-screenshots.sh [OUT_DIR]    (default: docs/)
# It builds nothing: build/release/terco must be there (./run or ./test makes it).
# Each picture is one run of the app with its own documents folder, holding
# the settings the screen needs, and a short script of taps and keys in
# content units (1080 x 1920). The clock starts on a Thursday in Advent, so
# the mysteries of the day are the luminous ones and the liturgy's day is
# the one the reply fixtures describe; the liturgy comes from a loopback
# server answering with those fixtures.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
APP="$ROOT/build/release/terco"
OUT="$(mkdir -p "${1:-$ROOT/docs}" && cd "${1:-$ROOT/docs}" && pwd)"
NOW="2026-12-24 16:00"
FIXTURES="$ROOT/tests/liturgy/fixtures"

if [ ! -x "$APP" ]; then
  echo "docs-screenshots: $APP is missing; build it first (./run or ./test)" >&2
  exit 1
fi
command -v python3 >/dev/null || { echo "docs-screenshots: python3 is needed for the liturgy server" >&2; exit 1; }

WORK="$(mktemp -d)"
SERVER_PID=""
cleanup() {
  if [ -n "$SERVER_PID" ]; then kill "$SERVER_PID" 2>/dev/null || true; wait "$SERVER_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy

# The settings record of a user who has closed the help overlay, with more keys.
settings() { printf '{"VERSION": 135%s}\n' "${1:+, $1}"; }

# shot NAME SETTINGS [FLAGS...] < SCRIPT: one run of the app, the script read
# from stdin, then the picture docs/NAME.png. An empty SETTINGS is a first run.
# The run is --fast: its virtual clock waits for each reply from the server.
shot() {
  local name="$1" record="$2"; shift 2
  local docs="$WORK/$name" png="$OUT/$name.png"
  mkdir -p "$docs"
  [ -n "$record" ] && printf '%s' "$record" > "$docs/TercoSettings.json"
  { cat; printf 'shot %s\nquit\n' "$png"; } > "$docs/script.txt"
  rm -f "$png"
  if ! "$APP" --headless --fast --now "$NOW" --locale pt_BR --platform linux \
         --docs "$docs" --script "$docs/script.txt" "$@" > "$docs/log.txt" 2>&1 || [ ! -s "$png" ]; then
    echo "docs-screenshots: $name failed:" >&2
    cat "$docs/log.txt" >&2
    exit 1
  fi
  local size
  size="$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')"
  [ "$size" = 540x960 ] || { echo "docs-screenshots: $name is $size, not 540x960" >&2; exit 1; }
  echo "$png"
}

# The liturgy service on the loopback: every request for /v2/?dia=D&mes=M&ano=Y
# is answered with the reply fixture last put in place by `reply`.
start_liturgy_server() {
  mkdir -p "$WORK/liturgy/v2"
  (cd "$WORK/liturgy" && exec python3 -u -m http.server 0 --bind 127.0.0.1) > "$WORK/server.log" 2>&1 &
  SERVER_PID=$!
  local port="" tries=0
  while [ -z "$port" ] && [ $tries -lt 50 ]; do
    sleep 0.1
    port="$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$WORK/server.log")"
    tries=$((tries + 1))
  done
  [ -n "$port" ] || { echo "docs-screenshots: the liturgy server did not start" >&2; cat "$WORK/server.log" >&2; exit 1; }
  LITURGY=(--liturgy-url "http://127.0.0.1:$port")
}
reply() { cp "$FIXTURES/$1" "$WORK/liturgy/v2/index.html"; }

PT='"IDIOMA": 1'
QUIET='"IDIOMA": 1, "NARRADOR": false, "JACULATORIA": false, "LADAINHA": false, "TIPO_ROSARIO": 1'

# --- the home screen ---------------------------------------------------------

shot home-first-run "" <<'EOF'
wait 2500
EOF

shot home-continue "$(settings "$PT, \"INDEX\": 5")" <<'EOF'
wait 2500
EOF

# The chaplet chooser, the Little Crown chosen.
shot home-chooser "$(settings "$PT, \"TIPO_TERCO\": 3")" <<'EOF'
wait 2500
tap 112 79
wait 2000
EOF

# The language strip, open.
shot choosers-open "$(settings "$PT")" <<'EOF'
wait 2500
tap 1055 923
wait 700
EOF

# The mystery strip, open.
shot mystery-chooser-open "$(settings "$PT")" <<'EOF'
wait 2500
tap 1055 1100
wait 700
EOF

# Spanish picked on the language strip, which stays open.
shot home-after-language-change "$(settings "$PT")" <<'EOF'
wait 2500
tap 1055 923
wait 700
tap 1010 996
wait 1500
EOF

# The settings scroll, the narrator on (Portuguese only).
shot settings-pt "$(settings "$PT, \"NARRADOR\": true, \"MUSICA\": true, \"VIBRAR\": true, \"IDMUSICA\": 1")" <<'EOF'
wait 2500
tap 1041 796
wait 1800
EOF

shot settings-en "$(settings '"IDIOMA": 3')" <<'EOF'
wait 2500
tap 1041 796
wait 1800
EOF

# The desktop store simulator's sheet (mac), then its purchase confirmed.
shot donation-sheet "$(settings "$PT")" --platform mac <<'EOF'
wait 2500
tap 1005 1580
wait 2500
EOF

shot donation-thanked "$(settings "$PT")" --platform mac <<'EOF'
wait 2500
tap 1005 1580
wait 2500
tap 540 1600
wait 1500
EOF

# --- the daily liturgy -------------------------------------------------------

start_liturgy_server

reply dia-comum.json
shot liturgy-panel "$(settings "$PT")" "${LITURGY[@]}" <<'EOF'
wait 2500
tap 499 1377
wait 1200
EOF

# The first reading.
shot liturgy-reading "$(settings "$PT")" "${LITURGY[@]}" <<'EOF'
wait 2500
tap 499 1377
wait 1200
tap 259 1583
wait 2300
EOF

# A day whose readings come in more than one form.
reply varias-formas.json
shot liturgy-psalm "$(settings "$PT")" "${LITURGY[@]}" <<'EOF'
wait 2500
tap 499 1377
wait 1200
tap 446 1583
wait 2300
EOF

# The first reading's second form, picked by its tab.
shot liturgy-two-forms "$(settings "$PT")" "${LITURGY[@]}" <<'EOF'
wait 2500
tap 499 1377
wait 1200
tap 259 1583
wait 2300
tap 190 60
wait 300
EOF

# --- the rosary --------------------------------------------------------------
# INDEX counts the steps already prayed: 11 is the first mystery's
# announcement, 83 the last step of a single set without ejaculations.

shot prayer-fresh "$(settings "$QUIET")" <<'EOF'
wait 2500
tap 540 360
wait 12000
EOF

shot prayer-mystery "$(settings "$QUIET, \"INDEX\": 11")" <<'EOF'
wait 2500
tap 540 600
wait 12000
EOF

# The scripture scroll of the mystery's reading, opened from its tab.
shot prayer-parchment "$(settings "$QUIET, \"INDEX\": 11")" <<'EOF'
wait 2500
tap 540 600
wait 12000
tap 240 760
wait 3000
EOF

# The last step prayed: the chain falls and the paper comes back with the Amen.
shot prayer-end "$(settings "$QUIET, \"INDEX\": 83")" <<'EOF'
wait 2500
tap 540 600
wait 5000
key Right
wait 15000
EOF

# --- the other chaplets: fresh, and part way --------------------------------
# Mercy's step 11 is the first decade's sixth bead, the Crown's 24 the first
# praise of the second crown, the Liberation's 2 its first bead.

for chaplet in mercy:2:11 crown:3:24 liberation:4:2; do
  IFS=: read -r name kind index <<<"$chaplet"
  shot "chaplet-$name-fresh" "$(settings "$QUIET, \"TIPO_TERCO\": $kind")" <<'EOF'
wait 2500
tap 540 360
wait 12000
EOF
  shot "chaplet-$name-mid" "$(settings "$QUIET, \"TIPO_TERCO\": $kind, \"INDEX\": $index")" <<'EOF'
wait 2500
tap 540 600
wait 12000
EOF
done
