#!/usr/bin/env bash
# The installed tree: the program directory, the links in bin, the desktop file and icon, and
# an installed torvex-cli started through its link finding TEX_.INC beside itself.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /opt/torvex >/dev/null
prefix=$root/opt/torvex
for file in lib/torvex/torvex lib/torvex/torvex-cli lib/torvex/TEX_.INC \
            share/applications/torvex.desktop share/icons/hicolor/128x128/apps/torvex.png; do
  [ -f "$prefix/$file" ] || fail "$file is missing"
done
for program in torvex torvex-cli; do
  [ -L "$prefix/bin/$program" ] || fail "bin/$program is no link"
  [ "$(readlink "$prefix/bin/$program")" = "../lib/torvex/$program" ] || fail "bin/$program points elsewhere"
done
grep -qx 'Exec=torvex' "$prefix/share/applications/torvex.desktop" || fail "the desktop file starts something else"
grep -qx 'Icon=torvex' "$prefix/share/applications/torvex.desktop" || fail "the desktop file names another icon"

# A mark in the installed template shows which template the include file was made from.
sed -i '1s|.*|// the installed template\r|' "$prefix/lib/torvex/TEX_.INC"
mkdir "$root/work"
cd "$root/work"
XDG_CONFIG_HOME=$root/config "$prefix/bin/torvex-cli" --pov M8B 30 >/dev/null
[ "$(sed -n 2p M8B.INC)" = $'// the installed template\r' ] || fail "M8B.INC is not made from the installed TEX_.INC"
echo "install test: passed"
