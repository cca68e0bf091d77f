#!/usr/bin/env bash
# Installs what is missing, builds Torvex and runs every test: a warnings-as-errors build,
# then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
jobs=$(nproc)

bash tools/setup.sh

# A test that finds POV-Ray, the de_DE locale or a display missing fails instead of skipping.
export TORVEX_REQUIRE_ALL=1

echo "== format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

run_suite() { # the preset: the same build folder and settings as cmake --preset uses
  local name=$1
  echo "== $name build"
  cmake --preset "$name" >/dev/null
  cmake --build --preset "$name" -j "$jobs"
  echo "== $name tests"
  ctest --preset "$name" -j "$jobs" --timeout 600 | tee "build/$name/ctest.log"
  if grep -q 'Skipped' "build/$name/ctest.log"; then
    echo "test.sh: tests were skipped (see above)" >&2
    exit 1
  fi
}

run_suite test
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite asan

if [ -x tools/fuzz.sh ]; then
  echo "== fuzzers"
  tools/fuzz.sh
fi
echo "== all tests passed"
