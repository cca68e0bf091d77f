#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan in build/fuzz and runs
# each for FUZZ_SECONDS (default 60) from the seed corpus in fuzz/corpus. A crash, a leak or a
# broken check fails the script and leaves the input in build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
seconds=${FUZZ_SECONDS:-60}
build=build/fuzz

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTORVEX_BUILD_FUZZ=ON -DTORVEX_SANITIZE=ON -DTORVEX_BUILD_GUI=OFF \
  -DTORVEX_BUILD_TESTS=OFF -DTORVEX_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" -j "$(nproc)" --target settings_file_fuzz number_parse_fuzz

mkdir -p "$build/artifacts"
status=0
for target in settings_file_fuzz number_parse_fuzz; do
  name=${target%_fuzz}
  # New inputs go to the working corpus; the committed seeds stay as they are.
  mkdir -p "$build/corpus/$name"
  log="$build/$target.log"
  echo "fuzz: $target for ${seconds}s"
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/bin/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
    "$build/corpus/$name" "fuzz/corpus/$name" >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$log" | sed "s/^/fuzz: $target /" || true
  else
    echo "fuzz: $target FAILED; the end of $log:"
    tail -n 60 "$log"
    status=1
  fi
done
exit $status
