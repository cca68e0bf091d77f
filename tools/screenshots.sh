#!/usr/bin/env bash
# Photographs the desktop program's windows on a virtual X display (Xvfb) into a folder
# (default build/screenshots/shots): every window by torvex-screenshots, then the real torvex
# as it starts, with its splash and its main window. The openbox window manager frames the
# windows, so that their title bars show as a user sees them.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
out=$(realpath -m "${1:-build/screenshots/shots}")
mkdir -p "$out"

cmake -S "$top" -B "$top/build/screenshots" -DTORVEX_BUILD_SCREENSHOTS=ON \
  -DTORVEX_BUILD_TESTS=OFF -DTORVEX_BUILD_BENCH=OFF >/dev/null
cmake --build "$top/build/screenshots" --target torvex torvex-screenshots -j "$(nproc)" >/dev/null
bin=$top/build/screenshots/bin

work=$(mktemp -d)
display=:93
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
wm=
trap 'kill $wm "$server" 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$work/config
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X${display#:} ] && break; sleep 0.1; done
openbox --startup "touch $work/wm-ready" >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do [ -e "$work/wm-ready" ] && break; sleep 0.1; done

"$bin/torvex-screenshots" "$out"

# The real program: the splash while its timer runs, then the main window.
(cd "$work" && exec "$bin/torvex") &
program=$!
sleep 0.5
"$bin/torvex-screenshots" --root "$out/program_splash.png"
sleep 1.5
"$bin/torvex-screenshots" --root "$out/program_main.png"
kill "$program"
wait "$program" 2>/dev/null || true
ls "$out"
