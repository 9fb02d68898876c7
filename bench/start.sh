#!/usr/bin/env bash
# Times whole launches of the program up to its first painted window under Xvfb; prints the
# median of the runs and the in-process figures of the last run.
# Usage: bench/start.sh [build dir] [runs]
set -euo pipefail
kat=${1:-build}
n=${2:-21}
program="$kat/bench/pomiar_startu"
[ -x "$program" ] || { echo "build $program first" >&2; exit 1; }

export DISPLAY=:$((200 + $$ % 500))
Xvfb "$DISPLAY" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1

czasy=()
for ((k = 0; k < n; k++)); do
  t0=$(date +%s%N)
  wynik=$("$program" 2>/dev/null)
  t1=$(date +%s%N)
  czasy+=($(((t1 - t0) / 1000)))
done
mediana=$(printf '%s\n' "${czasy[@]}" | sort -n | sed -n "$(((n + 1) / 2))p")
echo "launch to first paint: median $((mediana / 1000)).$(((mediana % 1000) / 100)) ms over $n runs"
echo "last run: $wynik"
