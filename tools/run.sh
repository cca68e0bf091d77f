#!/usr/bin/env bash
# Installs what building and running need (Debian 12), builds Torvex and starts the desktop
# program in out/, a git-ignored folder of its own: the files it writes go there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh run
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
mkdir -p out
cd out
echo "torvex: the files you make go to $(pwd)"
exec ../build/release/bin/torvex "$@"
