#!/usr/bin/env bash
# Runs a test on a virtual X display of its own (xvfb-run -a picks a free one), with Mesa's
# software OpenGL; with --wm the openbox window manager runs on it first, so that windows get
# real frames.   on_display.sh [--wm] PROGRAM [ARGUMENTS...]
set -euo pipefail
with_wm=0
if [ "${1:-}" = --wm ]; then
  with_wm=1
  shift
fi
export TORVEX_WITH_WM=$with_wm
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  set -euo pipefail
  if [ "$TORVEX_WITH_WM" = 1 ]; then
    ready=$(mktemp -u)
    openbox --startup "touch $ready" >/dev/null 2>&1 &
    wm=$!
    trap "kill $wm 2>/dev/null; rm -f $ready" EXIT
    for _ in $(seq 100); do [ -e "$ready" ] && break; sleep 0.05; done
    [ -e "$ready" ] || { echo "on_display: openbox did not start" >&2; exit 1; }
  fi
  QT_QPA_PLATFORM=xcb "$@"
' on_display "$@"
