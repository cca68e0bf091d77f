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
  # A test skips only where nothing here can make it meaningful (permissions, as root); a
  # missing tool fails under TORVEX_REQUIRE_ALL instead. Skips are counted, never hidden.
  skipped=$((skipped + $(grep -c '\*\*\*Skipped' "build/$name/ctest.log" || true)))
}
skipped=0

run_suite test
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite asan

if [ -x tools/fuzz.sh ]; then
  echo "== fuzzers"
  tools/fuzz.sh
fi
if [ "$skipped" -eq 0 ]; then
  echo "== all tests passed"
else
  echo "== tests passed; $skipped skipped (see the (Skipped) lists above)"
fi
