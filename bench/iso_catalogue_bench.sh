#!/usr/bin/env bash
# The whole ISO catalogue (every standard, size and standard length) as plain STL and as 3MF
# with ISO threads, into a new folder on every core, each against cp -r of the same files. The
# catalogue and its copy run by turns, in a new random order every round
# (bench/interleaved_runs.py); the folder each made is removed, untimed, before every run.
# Usage: bench/iso_catalogue_bench.sh [path/to/torvex-cli] [ROUNDS]
#        (default: build/bench/bin/torvex-cli, 10 rounds)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$top/build/bench/bin/torvex-cli}
rounds=${2:-10}
if [ ! -x "$cli" ]; then
  (cd "$top" && cmake --preset bench >/dev/null &&
    cmake --build --preset bench -j "$(nproc)" --target torvex-cli)
fi
cli=$(realpath "$cli")
work=$(mktemp -d "${TMPDIR:-/tmp}/torvex-iso-catalogue-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

run() {
  local label=$1
  shift
  "$cli" --catalogue "$work/made" --parts iso "$@" >/dev/null
  printf '%s\t%s\n' "$label" "$(du -sh "$work/made" | cut -f1)"
  python3 "$top/bench/interleaved_runs.py" --rounds "$rounds" --warmup 1 \
    --prepare "rm -rf '$work/out' '$work/copy'" \
    --label "catalogue, $label" --label "cp -r" \
    "$cli --catalogue $work/out --parts iso $*" "cp -r $work/made $work/copy"
  rm -rf "$work/made"
}

echo "run	milliseconds	ratio to cp -r"
run "plain STL" --format stl --thread plain
run "3MF with ISO threads" --format 3mf --thread iso
