#!/usr/bin/env bash
# The whole catalogue of the table as STEP against cp -r of the same files, run by turns
# (bench/interleaved_runs.py: every round in a new random order, so that a busy spell of the
# shared machine weighs on all alike), where bench/catalogue_bench.sh times each in a block of
# its own: into a new folder (each command removes the last run's first, the copy as the
# catalogue) on every core and on one thread, and over the files of the last run (against cp
# over the last copy). With a second torvex-cli the same runs of it go beside, to hold a build
# against another. Prints the medians and their ratios to the floor, the copy.
# Usage: bench/step_catalogue_bench.sh [path/to/torvex-cli [other torvex-cli]]
#        (default: build/bench/bin/torvex-cli; ROUNDS=30)
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
cli=${1:-build/bench/bin/torvex-cli}
other=${2:-}
rounds=${ROUNDS:-30}
if [ ! -x "$cli" ]; then
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target torvex-cli
fi
cli=$(realpath "$cli")
work=$(mktemp -d "${TMPDIR:-/tmp}/torvex-step-catalogue.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

made="$work/made"
"$cli" --catalogue "$made" --format step >/dev/null
echo "$(find "$made" -type f | wc -l) files, $(du -sb "$made" | cut -f1) bytes"
cp -r "$made" "$work/copy-over"
"$cli" --catalogue "$work/out-over" --format step >/dev/null

labels=() commands=()
add() { labels+=(--label "$1"); commands+=("$2"); }
for build in "$cli" $other; do
  name=$(basename "$(dirname "$(dirname "$build")")")/$(basename "$build")
  build=$(realpath "$build")
  add "$name, new folder, all cores" "sh -c 'rm -rf $work/out && $build --catalogue $work/out --format step'"
  add "$name, new folder, 1 thread" \
    "sh -c 'rm -rf $work/out1 && $build --catalogue $work/out1 --format step --jobs 1'"
done
add "cp -r, new folder" "sh -c 'rm -rf $work/copy && cp -r $made $work/copy'"
python3 "$top/bench/interleaved_runs.py" --rounds "$rounds" --warmup 2 "${labels[@]}" "${commands[@]}"

labels=() commands=()
for build in "$cli" $other; do
  name=$(basename "$(dirname "$(dirname "$build")")")/$(basename "$build")
  add "$name, over the last run" "$(realpath "$build") --catalogue $work/out-over --format step"
done
add "cp -rT over the last copy" "cp -rT $made $work/copy-over"
python3 "$top/bench/interleaved_runs.py" --rounds "$rounds" --warmup 2 "${labels[@]}" "${commands[@]}"
