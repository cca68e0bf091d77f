#!/usr/bin/env bash
# The whole catalogue as binary STL, as 3MF and as STEP, on one thread and on every core, against
# the floor of copying the same files with cp -r, all timed by hyperfine in one run. Into a new
# directory (each run's is removed before it, as the copy's is) and over the files of the run
# before (against cp over the copy before): ext4 writes a file out when it is truncated and
# written again, which both then pay.
# Usage: [FORMATS="stl 3mf step"] bench/catalogue_bench.sh [path/to/torvex-cli]
#        (default: build/bench/bin/torvex-cli, every one of the three formats)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/bench/bin/torvex-cli}
if [ ! -x "$cli" ]; then
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j "$(nproc)" --target torvex-cli
fi
cli=$(realpath "$cli")
work=$(mktemp -d "${TMPDIR:-/tmp}/torvex-catalogue-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cores=$(nproc)

for format in ${FORMATS:-stl 3mf step}; do
  made="$work/made-$format"
  "$cli" --catalogue "$made" --format "$format" >/dev/null
  cp -r "$made" "$work/copy-over"
  "$cli" --catalogue "$work/out-over" --format "$format" >/dev/null
  hyperfine --warmup 2 --runs 10 --style basic --export-markdown "$work/$format.md" \
    --prepare "rm -rf '$work/copy'" -n "cp -r ($format files)" "cp -r '$made' '$work/copy'" \
    --prepare "rm -rf '$work/out-1'" -n "catalogue $format, 1 thread" \
    "'$cli' --catalogue '$work/out-1' --format $format --jobs 1" \
    --prepare "rm -rf '$work/out-n'" -n "catalogue $format, $cores threads" \
    "'$cli' --catalogue '$work/out-n' --format $format" \
    --prepare "true" -n "cp -r over the last copy ($format files)" \
    "cp -rT '$made' '$work/copy-over'" \
    --prepare "true" -n "catalogue $format, $cores threads, over the last run" \
    "'$cli' --catalogue '$work/out-over' --format $format" \
    >/dev/null
  cat "$work/$format.md"
  echo
done
