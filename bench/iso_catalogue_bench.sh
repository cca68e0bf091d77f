#!/usr/bin/env bash
# The whole ISO catalogue (every standard, size and standard length) as plain STL and as 3MF
# with ISO threads, into a new folder on every core, each against cp -r of the same files; the
# threaded 3MF also against the deflate of its model texts alone (bench/deflate_floor.c, on as
# many threads). The commands run by turns, in a new random order every round
# (bench/interleaved_runs.py); the folders they made are removed, untimed, before every run.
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

made() {
  "$cli" --catalogue "$work/made" --parts iso "$@" >/dev/null
  printf '%s\t%s\n' "files" "$(du -sh "$work/made" | cut -f1)"
}

echo "run	milliseconds	ratio to cp -r"
made --format stl --thread plain
python3 "$top/bench/interleaved_runs.py" --rounds "$rounds" --warmup 1 \
  --prepare "rm -rf '$work/out' '$work/copy'" \
  --label "catalogue, plain STL" --label "cp -r" \
  "$cli --catalogue $work/out --parts iso --format stl --thread plain" \
  "cp -r $work/made $work/copy"
rm -rf "$work/made"

made --format 3mf --thread iso
cc -O2 -pthread "$top/bench/deflate_floor.c" -o "$work/deflate_floor" \
  /usr/lib/x86_64-linux-gnu/libdeflate.a
python3 - "$work/made" "$work/texts" <<'PY'
import os, sys, zipfile
made, texts = sys.argv[1:]
os.mkdir(texts)
for name in os.listdir(made):
    if name.endswith(".3mf"):
        with zipfile.ZipFile(os.path.join(made, name)) as package:
            with open(os.path.join(texts, name + ".model"), "wb") as text:
                text.write(package.read("3D/3dmodel.model"))
PY
python3 "$top/bench/interleaved_runs.py" --rounds "$rounds" --warmup 1 \
  --prepare "rm -rf '$work/out' '$work/copy' '$work/deflated'" \
  --label "catalogue, 3MF with ISO threads" --label "deflate of the model texts alone" \
  --label "cp -r" \
  "$cli --catalogue $work/out --parts iso --format 3mf --thread iso" \
  "$work/deflate_floor $work/texts $work/deflated $(nproc)" "cp -r $work/made $work/copy"
