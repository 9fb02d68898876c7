# What the scripts that time the command line's whole process with hyperfine share; sourced after
# `set -euo pipefail`, with the default number of runs in `powtorzenia`. Takes the build folder
# ($1, build unless given) and the runs ($2), and sets `program` (that build's rozuvoduz), `n` and
# `dane` (a temporary folder, removed at the end, where hyperfine writes wynik.json).
kat=${1:-build}
n=${2:-$powtorzenia}
program="$kat/bin/rozuvoduz"
[ -x "$program" ] || { echo "build $program first" >&2; exit 1; }
command -v hyperfine >/dev/null || { echo "hyperfine is needed (scripts/deps.sh installs it)" >&2; exit 1; }
dane=$(mktemp -d)
trap 'rm -rf "$dane"' EXIT

# Prints the median of a command in $dane/wynik.json (the first, or the one numbered $2 from 0)
# beside the goal ($1, e.g. "1 s").
mediana_i_cel() {
  local m
  m=$(grep -o '"median": *[0-9.e+-]*' "$dane/wynik.json" | sed -n "$((${2:-0} + 1))p" | sed 's/.*: *//')
  awk -v m="$m" -v cel="$1" 'BEGIN { printf "median %.3f s (goal %s)\n", m, cel }'
}
