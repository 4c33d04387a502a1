#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package on the machine as the README's quick start sets it up, then installs
# the packaging checks' own tools, installs the build into a temporary prefix and checks it as a
# desktop sees it, lints the package, and runs the program extracted from it with no display.
#   scripts/check-package.sh [build folder]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "check-package: $*" >&2; exit 1; }
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
# Width and height of a PNG, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }

version=$(cache CMAKE_PROJECT_VERSION)
id=$(cache ABACO_ID)
[ -n "$version" ] && [ -n "$id" ] || fail "$build is not a configured build folder"
cmake --build "$build"

# First, before any tool of the checks is installed: the package must build on what the quick
# start's set-up installs, not on what lintian or the validators happen to bring along.
echo "== Debian package"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$build/abaco_${version}_amd64.deb
[ -f "$deb" ] || fail "cpack made no $deb"
scripts/setup-debian.sh --ci

echo "== install into a temporary prefix"
prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$prefix" && find . -type f | sort)
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

# The program and the icon the desktop entry names, the icon at every size it is drawn at.
exec=$(sed -n 's/^Exec=//p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -x "$prefix/bin/$exec" ] || fail "Exec=$exec is not in $prefix/bin"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for n in 16 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${n}x${n}/apps/$icon.png
  [ -f "$png" ] || fail "no $png"
  [ "$(png_size "$png")" = "${n}x${n}" ] || fail "$png is $(png_size "$png"), not ${n}x${n}"
done
# The clips where the installed program looks for them: ../share/abaco/suoni from its folder.
for clip in si1 si2 si3 si4 no si; do
  [ -s "$prefix/bin/../share/abaco/suoni/$clip.wav" ] || fail "no clip $clip.wav"
done
[ "$(no_display "$prefix/bin/abaco" --version | head -1)" = "Abaco $version" ] || fail "installed --version"
[ -s "$prefix/share/doc/abaco/abaco.conf.esempio" ] || fail "no example settings file"
echo "prefix install: entry, metainfo, icons, clips and example settings in place; abaco --version answers"

echo "== the Debian package"
dpkg-deb --field "$deb"
echo "size: $(stat -c %s "$deb") bytes"
lintian --fail-on error --display-info "$deb" 2> >(grep -v 'running with root privileges' >&2) ||
  fail "lintian reports errors"
dpkg-deb -x "$deb" "$tmp/deb"
no_display "$tmp/deb/usr/bin/abaco" --version
no_display "$tmp/deb/usr/bin/abaco" --help >/dev/null || fail "extracted --help"
# The example, put where a lab puts it with every setting it shows taken in: read without a
# complaint, each setting coming from it.
esempio=$tmp/deb/usr/share/doc/abaco/abaco.conf.esempio
[ -s "$esempio" ] || fail "no $esempio in the package"
mkdir -p "$tmp/xdg/abaco"
sed 's/^;\([a-z_.-]* = \)/\1/' "$esempio" >"$tmp/xdg/abaco/abaco.conf"
rapporto=$(no_display env XDG_CONFIG_DIRS="$tmp/xdg" XDG_CONFIG_HOME="$tmp/vuota" \
  "$tmp/deb/usr/bin/abaco" --impostazioni 2>"$tmp/errori") || fail "--impostazioni with the example"
[ ! -s "$tmp/errori" ] || { cat "$tmp/errori" >&2; fail "the example settings are not read cleanly"; }
echo "$rapporto"
for chiave in esercizi esercizio prosegui massimo.cifre-dau alunno chiedi_alunno voce; do
  grep -q "^$chiave = .*; $tmp/xdg/abaco/abaco.conf, riga" <<<"$rapporto" || fail "the example does not set $chiave"
done
echo "check-package: all good"
