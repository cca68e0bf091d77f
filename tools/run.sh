#!/usr/bin/env bash
# Installs what is missing, builds Torvex and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTORVEX_BUILD_TESTS=OFF -DTORVEX_BUILD_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
exec build/release/bin/torvex "$@"
