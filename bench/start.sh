#!/usr/bin/env bash
# Times launches of the program up to its first painted window under Xvfb, side by side with a
# bare Qt Widgets window of the same size (pomiar_golego_okna), alternating the two on one
# display: from just before the launch to the first paint, as each program reads the same clock
# then. The program is launched as users launch it: `rozuvoduz`, which starts the window's
# program beside it, here pomiar_startu (the window's start-up and the timing) in its place.
# Prints both medians and their ratio (absolute times move by tens of percent between runs on a
# shared machine; the ratio is the figure), the program's median whole run (with the exit that
# follows the paint), and the last run's figures.
# Usage: bench/start.sh [build dir] [runs]
set -euo pipefail
kat=${1:-build}
n=${2:-21}
okno="$kat/bench/pomiar_startu"
gole="$kat/bench/pomiar_golego_okna"
for p in "$kat/bin/rozuvoduz" "$okno" "$gole"; do
  [ -x "$p" ] || { echo "build $p first" >&2; exit 1; }
done
# Copies, not links: `rozuvoduz` finds the window's program beside the file it runs from.
para=$(mktemp -d)
cp "$kat/bin/rozuvoduz" "$para/rozuvoduz"
cp "$okno" "$para/rozuvoduz-okno"
program="$para/rozuvoduz"

export DISPLAY=:$((200 + $$ % 500))
# -noreset, as a desktop's server, which its window manager keeps from resetting: a bare one resets
# when each program's last connection closes and keeps the next launch waiting for it.
Xvfb "$DISPLAY" -screen 0 1280x800x24 -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$para"' EXIT
sleep 1

# One launch of $1; sets wynik (its line) and ms (launch to first paint).
uruchom() {
  wynik=$(ROZ_START_NS=$(date +%s%N) "$1" 2>/dev/null)
  ms=$(sed -n 's/^launch to first paint \([0-9.]*\) ms.*/\1/p' <<<"$wynik")
  [ -n "$ms" ] || { echo "no timing from $1: $wynik" >&2; exit 1; }
}

do_malowania=()
gole_okno=()
calosc=()
for ((k = 0; k < n; k++)); do
  uruchom "$gole"
  gole_okno+=("$ms")
  t0=$(date +%s%N)
  uruchom "$program"
  t1=$(date +%s%N)
  do_malowania+=("$ms")
  calosc+=($(((t1 - t0) / 1000)))
done
mediana() { sort -n | sed -n "$(((n + 1) / 2))p"; }
mp=$(printf '%s\n' "${do_malowania[@]}" | mediana)
mg=$(printf '%s\n' "${gole_okno[@]}" | mediana)
echo "launch to first paint: program median $mp ms, bare Qt window median $mg ms over $n runs each"
echo "ratio program / bare window: $(awk -v a="$mp" -v b="$mg" 'BEGIN { printf "%.2f", a / b }')"
m=$(printf '%s\n' "${calosc[@]}" | mediana)
echo "program's whole run, exit included: median $((m / 1000)).$(((m % 1000) / 100)) ms"
echo "last run: $wynik"
