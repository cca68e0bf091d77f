#!/usr/bin/env bash
# One part as a whole process: `torvex-cli --format stl --thread iso M16B 150` (and the plain
# bolt beside it, the threaded bolt as a 3MF and the bolt's exact STEP) against its floor, a bare
# static C program that writes the very same bytes the same way (a temporary file beside the
# target, one write, rename, the "Created:" line).
# bench/interleaved_runs.py runs the two by turns, ROUNDS times in a new random order each
# round, so that a busy spell of a shared machine weighs on both alike; the table holds the
# medians. Usage: bench/part_bench.sh [path/to/torvex-cli] (default: build/bench/bin/torvex-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/bench/bin/torvex-cli}
rounds=${ROUNDS:-300}
if [ ! -x "$cli" ]; then
  cmake --preset bench >/dev/null
  cmake --build --preset bench -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target torvex-cli
fi
cli=$(realpath "$cli")
work=$(mktemp -d "${TMPDIR:-/tmp}/torvex-part-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

echo "| part | bytes | torvex-cli | bare static C program | torvex-cli / floor |"
echo "|---|---|---|---|---|"
for run_case in "stl iso" "stl plain" "3mf iso" "step plain"; do
  read -r format thread <<<"$run_case"
  name="$format-$thread"
  file="M16B-150.$format"
  run="$work/$name"
  mkdir -p "$run"
  (cd "$run" && "$cli" --format "$format" --thread "$thread" M16B 150 >/dev/null)
  cp "$run/$file" "$work/$name.bytes"
  bytes=$(stat -c %s "$work/$name.bytes")
  cat >"$work/floor-$name.c" <<C
/* The floor: the bytes of $file replaced as torvex-cli replaces them. */
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
__asm__(".section .rodata\n.globl bytes\nbytes:\n.incbin \"$work/$name.bytes\"\n.previous");
extern const unsigned char bytes[];
int main(void)
{
    const char* temporary = ".$file.floor.tmp";
    int fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 || write(fd, bytes, $bytes) != $bytes || close(fd) != 0 ||
        rename(temporary, "$file") != 0) {
        unlink(temporary);
        return 1;
    }
    static const char created[] = "Created: $file\n";
    return write(1, created, sizeof created - 1) == (ssize_t)(sizeof created - 1) ? 0 : 1;
}
C
  cc -O2 -static -o "$work/floor-$name" "$work/floor-$name.c"
  row=$(cd "$run" && python3 "$OLDPWD/bench/interleaved_runs.py" --rounds "$rounds" \
    "$cli --format $format --thread $thread M16B 150" "$work/floor-$name")
  python3 - "$format" "$thread" "$bytes" "$row" <<'PY'
import sys
form, thread, size, row = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4].splitlines()
cli, floor = (line.split("\t") for line in row)
print(f"| `torvex-cli --format {form} --thread {thread} M16B 150` | {size:,} | {cli[1]} ms "
      f"| {floor[1]} ms | {cli[2]} |")
PY
done
