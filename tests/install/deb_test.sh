#!/usr/bin/env bash
# deb_test.sh BUILD_DIR APP_ID: builds the Debian package, checks what it
# declares and holds, installs it into a scratch root with dpkg, runs the
# program from there, removes it again, and asks lintian for errors.
set -euo pipefail
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "deb test: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/terco_*_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no terco_<version>_<arch>.deb in $(ls "$work/out")"
arch=$(dpkg --print-architecture)
case "$(basename "$deb")" in terco_*_"$arch".deb) ;; *) fail "$(basename "$deb") is not named for $arch" ;; esac

# What it declares: its name, and the Debian libraries the program links.
[ "$(dpkg-deb -f "$deb" Package)" = terco ] || fail "the package is not called terco"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libbox2d2 libcurl4 libc6 libstdc++6; do
  echo "$depends" | grep -q "\b$lib\b" || fail "Depends lacks $lib: $depends"
done

# What it holds.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#' > "$work/contents.txt"
for path in /usr/bin/terco /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/icons/hicolor/48x48/apps/terco.png /usr/share/icons/hicolor/512x512/apps/terco.png \
    /usr/share/terco/assets/Loading.png /usr/share/doc/terco/copyright /usr/share/doc/terco/changelog.gz \
    /usr/share/man/man1/terco.1.gz; do
  grep -qx "$path" "$work/contents.txt" || fail "the package lacks $path"
done

# Installed into a root of its own, it runs from there and finds its assets.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --force-not-root --log=/dev/null -i "$deb" > "$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log"; fail "dpkg could not install it"; }
[ "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' terco)" = "install ok installed" ] ||
  fail "dpkg does not list terco as installed"
printf 'wait 1500\nquit\n' > "$work/script.txt"
"$root/usr/bin/terco" --headless --fast --docs "$work/docs" --script "$work/script.txt" --log "$work/run.log" > /dev/null
grep -q "^scene mainScene" "$work/run.log" || fail "the packaged program did not reach the home screen"
if grep "assets:" "$work/run.log"; then fail "the packaged program misses assets"; fi

# Removed, it leaves nothing behind but dpkg's own records.
dpkg --root="$root" --force-not-root --log=/dev/null --purge terco > "$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log"; fail "dpkg could not remove it"; }
left=$(cd "$root" && find . -mindepth 1 \( -path ./var -prune \) -o -print)
[ -z "$left" ] || fail "removing it left: $left"

if command -v lintian > /dev/null; then
  lintian --fail-on error --tag-display-limit 0 "$deb" > "$work/lintian.txt" 2>&1 || { cat "$work/lintian.txt"; fail "lintian reports errors"; }
  grep '^E:' "$work/lintian.txt" && fail "lintian reports errors"
fi
echo "deb test: ok ($(basename "$deb"), $(du -k "$deb" | cut -f1) KiB)"
