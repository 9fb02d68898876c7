#!/usr/bin/env bash
# Times `rozuvoduz --sprawdz` with 100,000 load combinations about both axes (My and Mz) on a
# section 0,35 × 0,50 with its bars in plan, a slender member (l0 = 6 m about both axes: each
# direction with its imperfection in turn, its slenderness and second-order moment), the whole
# process, with hyperfine: the verdict by the simplified rules of 5.8.9 (5.39, the default; the
# exact check of the governing pair of each load beside it, as the results' η′ column gives it), and
# by the exact check alone (`ukosne = dokladnie`, 5.39's value beside it). Goals: medians of at most
# 1 s (5.39) and 2 s (exact). Prints hyperfine's summary and both medians.
# Usage: bench/sprawdz_ukosne.sh [build dir] [runs]
set -euo pipefail
powtorzenia=21
source "$(dirname "$0")/hyperfine.sh"
cat >"$dane/przekroj.rnm" <<'KONIEC'
[przekroj]
model = 1
fck = 30
fyd = 435
Es = 200
gamma_C = 1,4
b = 0,35
h = 0,50
a1 = 0,05
a2 = 0,15
a3 = 0,25
a4 = 0,35
a5 = 0,45
A1 = 9,42
A2 = 0
A3 = 4,02
A4 = 0
A5 = 9,42
NEd = 0
MEd = 0
skok_N = 1000
skok_M = 200
a_b = 0,05
n1 = 3
fi1 = 20
n3 = 2
fi3 = 16
n5 = 3
fi5 = 20
[slup]
l0 = 6
KONIEC
{ cat "$dane/przekroj.rnm"; printf 'ukosne = dokladnie\n'; } >"$dane/dokladnie.rnm"
# Loads all round, inside and outside the section's capacity.
awk 'BEGIN {
  print "nazwa; NEd; My; Mz"
  for (i = 0; i < 100000; i++)
    printf "K%d; %d,%d; %d; %d\n", i + 1, i % 97 * 40 - 400, i % 10, i % 89 * 6 - 264, i % 83 * 4 - 164
}' >"$dane/kombinacje.csv"

# Some combinations are not carried, so the program ends with status 1.
hyperfine -N --ignore-failure --warmup 2 --runs "$n" --export-json "$dane/wynik.json" \
  "$program --sprawdz $dane/przekroj.rnm $dane/kombinacje.csv" \
  "$program --sprawdz $dane/dokladnie.rnm $dane/kombinacje.csv"
printf '5.39: '
mediana_i_cel "1 s" 0
printf 'exact: '
mediana_i_cel "2 s" 1
