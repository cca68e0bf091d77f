#!/usr/bin/env bash
# Installs what is missing, builds Torvex and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh run
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/bin/torvex "$@"
