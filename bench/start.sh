#!/usr/bin/env bash
# Times launches of the program up to its first painted window under Xvfb: from just before the
# launch to the first paint, as the program reads the same clock then. Prints the median of the
# runs, the median of whole runs (with the exit that follows the paint), and the last run's figures.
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

do_malowania=()
calosc=()
for ((k = 0; k < n; k++)); do
  t0=$(date +%s%N)
  wynik=$(ROZ_START_NS=$(date +%s%N) "$program" 2>/dev/null)
  t1=$(date +%s%N)
  do_malowania+=("$(sed -n 's/^launch to first paint \([0-9.]*\) ms.*/\1/p' <<<"$wynik")")
  calosc+=($(((t1 - t0) / 1000)))
done
mediana() { sort -n | sed -n "$(((n + 1) / 2))p"; }
echo "launch to first paint: median $(printf '%s\n' "${do_malowania[@]}" | mediana) ms over $n runs"
m=$(printf '%s\n' "${calosc[@]}" | mediana)
echo "whole run, exit included: median $((m / 1000)).$(((m % 1000) / 100)) ms"
echo "last run: $wynik"
