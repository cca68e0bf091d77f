#!/usr/bin/env bash
# One part as a whole process: `torvex-cli --format stl --thread iso M16B 150` (and the plain
# bolt beside it) against its floor, a bare static C program that writes the very same bytes
# the same way (a temporary file beside the target, one write, rename, the "Created:" line).
# hyperfine times the two in ROUNDS alternating rounds of RUNS runs, so that a busy spell of a
# shared machine weighs on both alike; the table holds the medians of all runs.
# Usage: bench/part_bench.sh [path/to/torvex-cli]   (default: build/bench/bin/torvex-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/bench/bin/torvex-cli}
rounds=${ROUNDS:-10}
runs=${RUNS:-20}
if [ ! -x "$cli" ]; then
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target torvex-cli
fi
cli=$(realpath "$cli")
work=$(mktemp -d "${TMPDIR:-/tmp}/torvex-part-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

echo "| part | STL bytes | torvex-cli | bare static C program | torvex-cli / floor |"
echo "|---|---|---|---|---|"
for thread in iso plain; do
  run="$work/$thread"
  mkdir -p "$run"
  (cd "$run" && "$cli" --format stl --thread "$thread" M16B 150 >/dev/null)
  cp "$run/M16B.stl" "$work/$thread.bytes"
  bytes=$(stat -c %s "$work/$thread.bytes")
  cat >"$work/floor-$thread.c" <<C
/* The floor: the bytes of M16B.stl replaced as torvex-cli replaces them. */
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
__asm__(".section .rodata\n.globl bytes\nbytes:\n.incbin \"$work/$thread.bytes\"\n.previous");
extern const unsigned char bytes[];
int main(void)
{
    const char* temporary = ".M16B.stl.floor.tmp";
    int fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 || write(fd, bytes, $bytes) != $bytes || close(fd) != 0 ||
        rename(temporary, "M16B.stl") != 0) {
        unlink(temporary);
        return 1;
    }
    static const char created[] = "Created: M16B.stl\n";
    return write(1, created, sizeof created - 1) == (ssize_t)(sizeof created - 1) ? 0 : 1;
}
C
  cc -O2 -static -o "$work/floor-$thread" "$work/floor-$thread.c"
  for round in $(seq "$rounds"); do
    (cd "$run" && hyperfine -N --style none --warmup 5 --runs "$runs" \
      --export-json "$work/$thread-$round.json" \
      "$cli --format stl --thread $thread M16B 150" "$work/floor-$thread" >/dev/null 2>&1)
  done
  python3 - "$thread" "$bytes" "$work/$thread"-*.json <<'PY'
import json, statistics, sys
thread, size, files = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
times = [[], []]
for name in files:
    for i, result in enumerate(json.load(open(name))["results"]):
        times[i] += result["times"]
cli, floor = (statistics.median(t) * 1000 for t in times)
print(f"| `torvex-cli --format stl --thread {thread} M16B 150` | {size:,} | {cli:.2f} ms "
      f"| {floor:.2f} ms | {cli / floor:.2f} |")
PY
done
