#!/usr/bin/env bash
# One part as a whole process: torvex-cli writing the threaded M16 x 150 hexagon bolt as binary
# STL (and the plain one beside it), each against the floor of a bare static C program that
# writes a file of the same size, all timed by hyperfine in one run. Each run replaces the file
# the one before it wrote, as a user's second run does.
# Usage: bench/part_bench.sh [path/to/torvex-cli]   (default: build/bench/bin/torvex-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/bench/bin/torvex-cli}
if [ ! -x "$cli" ]; then
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j "$(nproc)" --target torvex-cli
fi
cli=$(realpath "$cli")
work=$(mktemp -d "${TMPDIR:-/tmp}/torvex-part-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cc -O2 -static -o "$work/bare-writer" bench/bare_writer.c

for thread in iso plain; do
  mkdir -p "$work/$thread" "$work/$thread-floor"
  made=( "$cli" --format stl --thread "$thread" --output-dir "$work/$thread" M16B 150 )
  "${made[@]}" >/dev/null
  size=$(stat -c %s "$work/$thread/M16B.stl")
  hyperfine -N --warmup 10 --runs 100 --style basic --export-markdown "$work/$thread.md" \
    -n "bare static C program writing $size bytes" \
    "'$work/bare-writer' '$work/$thread-floor/M16B.stl' $size" \
    -n "torvex-cli --format stl --thread $thread M16B 150" \
    "'$cli' --format stl --thread $thread --output-dir '$work/$thread' M16B 150" \
    >/dev/null
  cat "$work/$thread.md"
  echo
done
