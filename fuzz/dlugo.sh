#!/usr/bin/env bash
# A longer fuzzing run than the test command's: each target for the given number of minutes
# (default 30), the jobs side by side, findings in build-fuzz/fuzz/.
# Usage: fuzz/dlugo.sh [minutes]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
minuty=${1:-30}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROZ_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)"
cd build-fuzz/fuzz
for cel in liczby obliczenia pliki; do
  ./fuzz_$cel -max_total_time=$((minuty * 60)) -max_len=512 -timeout=10 -print_final_stats=1 \
    korpus_$cel ../../fuzz/korpus_$cel > dlugo_$cel.log 2>&1 &
done
wait
grep -h -E 'Done|exec_per_sec|ERROR' dlugo_*.log
