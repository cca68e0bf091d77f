#!/usr/bin/env bash
# Times `torvex-cli --raw M10I 35` against its floor: a static C program that writes the same
# bytes the same way (a temporary file beside the target, one write, rename, the "Created:"
# line), on ext4 and on tmpfs, and prints the ratio of the median times. The two run by turns,
# ROUNDS times in a new random order each round (bench/interleaved_runs.py), so that a busy
# spell of the machine weighs on both alike.
# Usage: bench/cli_floor.sh [build folder, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
build=${1:-build/release}
rounds=${ROUNDS:-1000}

if [ ! -x "$build/bin/torvex-cli" ]; then
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target torvex-cli >/dev/null
fi
cli=$(cd "$build/bin" && pwd)/torvex-cli

scratch=$(mktemp -d "${TMPDIR:-/tmp}/torvex-floor.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config
export LC_ALL=C

# The bytes to write: the program's own file, made once.
(cd "$scratch" && "$cli" --raw M10I 35 >/dev/null)
bytes=$(stat -c %s "$scratch/M10I.RAW")

{
  echo '/* The floor: the bytes of M10I.RAW replaced as torvex-cli replaces them. */'
  echo '#include <fcntl.h>'
  echo '#include <stdio.h>'
  echo '#include <unistd.h>'
  echo 'static const unsigned char bytes[] = {'
  od -An -v -tu1 "$scratch/M10I.RAW" | sed 's/  */,/g; s/^,//; s/$/,/'
  echo '};'
  cat <<'C'
int main(void)
{
    const char* temporary = ".M10I.RAW.floor.tmp";
    int fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 || write(fd, bytes, sizeof bytes) != (ssize_t)sizeof bytes || close(fd) != 0 ||
        rename(temporary, "M10I.RAW") != 0) {
        unlink(temporary);
        return 1;
    }
    static const char created[] = "Created: M10I.RAW\n";
    return write(1, created, sizeof created - 1) == (ssize_t)(sizeof created - 1) ? 0 : 1;
}
C
} >"$scratch/floor.c"
cc -O2 -static -o "$scratch/floor" "$scratch/floor.c"
# The start-up floor: a static C program that does nothing, against `torvex-cli --version`.
echo 'int main(void) { return 0; }' >"$scratch/empty.c"
cc -O2 -static -o "$scratch/empty" "$scratch/empty.c"

file_system() {
  findmnt -n -o FSTYPE -T "$1" 2>/dev/null | head -n 1 | grep . || stat -f -c %T "$1"
}

measure() { # folder label [command floor]
  local work command=${3:-$cli --raw M10I 35} floor=${4:-$scratch/floor}
  work=$(mktemp -d "$1/torvex-floor-run.XXXXXX")
  # The settings file already holds "Not Installed": a run writes nothing to it.
  (cd "$work" && "$cli" --raw M10I 35 >/dev/null)
  row=$(cd "$work" && python3 "$top/bench/interleaved_runs.py" --rounds "$rounds" \
    --warmup 10 "$command" "$floor")
  rm -rf "$work"
  python3 - "$2" "$(file_system "$1")" "$1" "$rounds" "$row" <<'PY'
import sys
label, fs, folder, rounds, row = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5]
cli, floor = (line.split("\t") for line in row.splitlines())
print(f"{label:6} ({fs}, {folder}): torvex-cli {cli[1]} ms, floor {floor[1]} ms, "
      f"ratio {cli[2]} (medians of {rounds} runs each)")
PY
}

echo "torvex-cli --raw M10I 35 ($bytes bytes) against a static C program:"
measure "${EXT4_DIR:-$top/build}" ext4
measure /dev/shm tmpfs
echo "start-up alone, torvex-cli --version against a static C program that returns at once:"
measure /dev/shm start "$cli --version" "$scratch/empty"
