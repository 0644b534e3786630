#!/usr/bin/env bash
# Fetches Debian's source packages of the libraries the browser build links,
# through a private list of deb-src entries made from this machine's own apt
# sources. The system's apt configuration and lists stay untouched: apt reads
# only the private list and keeps its indexes in a folder of ours.
#   webSources.sh DIR     source files land in DIR/src; DIR/apt holds the private list
set -euo pipefail

WEB_SOURCE_PACKAGES=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer box2d freetype)

# One deb822 stanza of deb-src per configured entry, from both of apt's
# formats ("deb [opts] URI SUITE COMPONENTS..." lines and .sources stanzas).
private_source_list() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1 == "deb" {
      i = 2; opts = ""
      if ($2 ~ /^\[/) {
        while (i <= NF) { opt = $i; gsub(/[][]/, "", opt); if (opt != "") opts = opts " " opt; if ($i ~ /\]$/) { i++; break }; i++ }
      }
      print "Types: deb-src"; print "URIs: " $i; print "Suites: " $(i + 1)
      comps = ""; for (j = i + 2; j <= NF; j++) comps = comps " " $j
      if (comps != "") print "Components:" comps
      n = split(opts, kv, " ")
      for (k = 1; k <= n; k++) {
        split(kv[k], p, "=")
        if (p[1] == "signed-by") print "Signed-By: " p[2]
        else if (p[1] == "arch") print "Architectures: " p[2]
        else if (p[1] == "trusted") print "Trusted: " p[2]
      }
      print ""
    }' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # Stanzas that name deb become deb-src; blank lines keep them apart.
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
      /(^|\n)Types:[^\n]*[[:space:]]deb([[:space:]]|\n|$)/ || /(^|\n)Types: deb$/ {
        sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f"
  done
}

fetch_web_sources() {
  local dir
  dir=$(mkdir -p "$1" && cd "$1" && pwd)
  local apt_dir="$dir/apt"
  mkdir -p "$apt_dir/lists/partial" "$dir/src"
  private_source_list >"$apt_dir/private.sources"
  # apt fetches as root into our own folder, which its _apt user may not enter.
  local opts=(-o Dir::Etc::SourceList="$apt_dir/private.sources"
    -o Dir::Etc::SourceParts=/nonexistent
    -o Dir::State::Lists="$apt_dir/lists"
    -o APT::Sandbox::User=root)
  apt-get "${opts[@]}" -qq update
  # Files of older versions go, so that the folder holds one version of each.
  local wanted
  wanted=$(cd "$dir/src" && apt-get "${opts[@]}" -qq source --print-uris "${WEB_SOURCE_PACKAGES[@]}" | awk '{print $2}')
  local f
  for f in "$dir/src"/*; do
    [ -e "$f" ] || continue
    grep -qxF "$(basename "$f")" <<<"$wanted" || rm -rf "$f"
  done
  (cd "$dir/src" && apt-get "${opts[@]}" -qq source --download-only "${WEB_SOURCE_PACKAGES[@]}")
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  fetch_web_sources "${1:?usage: webSources.sh DIR}"
fi
