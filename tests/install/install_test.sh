#!/usr/bin/env bash
# install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$work/install.log"

[ -x "$prefix/bin/terco" ] || fail "no program in bin/"
[ -f "$prefix/share/terco/assets/Loading.png" ] || fail "no asset tree in share/terco/"
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $id.desktop"
appstreamcli validate --no-net "$metainfo" > "$work/appstream.txt" 2>&1 || { cat "$work/appstream.txt"; fail "appstreamcli refuses $id.metainfo.xml"; }
if grep -E '^[EWI]:' "$work/appstream.txt"; then fail "appstreamcli has notes on $id.metainfo.xml"; fi

# The menu entry starts what was installed, with an icon in every size.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  drawn=$(python3 -c 'import struct, sys; print("%dx%d" % struct.unpack(">II", open(sys.argv[1], "rb").read(24)[16:24]))' "$icon")
  [ "$drawn" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $drawn"
done

# The installed program runs from anywhere and finds its assets by itself.
cd "$work"
printf 'wait 1500\nshot %s\nquit\n' "$work/home.png" > "$work/script.txt"
"$prefix/bin/terco" --headless --fast --docs "$work/docs" --locale pt_BR --script "$work/script.txt" \
  --log "$work/run.log" > /dev/null
grep -q "^scene mainScene" "$work/run.log" || fail "the installed program did not reach the home screen"
if grep "assets:" "$work/run.log"; then fail "the installed program misses assets"; fi
[ -s "$work/home.png" ] || fail "no screenshot"

# Uninstalled again, nothing is left: no file, and no folder it made.
cmake --build "$build" --target uninstall > "$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log"; fail "uninstall failed"; }
left=$(find "$prefix" -mindepth 1)
[ -z "$left" ] || fail "uninstall left: $(echo "$left" | head -5) ($(echo "$left" | wc -l) in all)"
echo "install test: ok"
