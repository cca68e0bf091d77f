#!/usr/bin/env bash
# Installs what is missing, builds Torvex and runs every test: a warnings-as-errors build,
# then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
jobs=$(nproc)

bash tools/setup.sh

run_suite() { # name, extra cmake arguments...
  local name=$1; shift
  echo "== $name build"
  cmake -S "$top" -B "build/$name" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTORVEX_WERROR=ON "$@" >/dev/null
  cmake --build "build/$name" -j "$jobs"
  echo "== $name tests"
  ctest --test-dir "build/$name" -j "$jobs" --output-on-failure --timeout 600
}

run_suite test
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite asan -DTORVEX_SANITIZE=ON -DTORVEX_BUILD_BENCH=OFF

if [ -x tools/fuzz.sh ]; then
  echo "== fuzzers"
  tools/fuzz.sh
fi
echo "== all tests passed"
