#!/usr/bin/env bash
# The whole catalogue as binary STL and as plain 3MF, on one thread and on every core, against
# the floor of copying the same files with cp -r, all timed by hyperfine in one run.
# Usage: bench/catalogue_bench.sh [path/to/torvex-cli]   (default: build/bench/bin/torvex-cli)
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

for format in stl 3mf; do
  "$cli" --catalogue "$work/made-$format" --format "$format" >/dev/null
  hyperfine --warmup 2 --runs 10 --style basic --export-markdown "$work/$format.md" \
    --prepare "rm -rf '$work/copy'" \
    -n "cp -r ($format files)" "cp -r '$work/made-$format' '$work/copy'" \
    -n "catalogue $format, 1 thread" "'$cli' --catalogue '$work/out-1' --format $format --jobs 1" \
    -n "catalogue $format, $cores threads" "'$cli' --catalogue '$work/out-n' --format $format" \
    >/dev/null
  cat "$work/$format.md"
  echo
done
