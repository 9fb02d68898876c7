#!/usr/bin/env bash
# Times `rozuvoduz --sprawdz` over a building from one frame analysis's export: 200 section files,
# each for 50 elements (`elementy = E17-*`), and a forces file of 10,000 elements × 100 combinations
# with the end moments of each, judged at the three sections of a braced column of l0 = 4 m; and
# one section with 100,000 such combinations. The whole process, with hyperfine. Goals: medians of
# at most 2 s and 0.5 s. Prints hyperfine's summary and the medians.
# Usage: bench/sily.sh [build dir] [runs]
set -euo pipefail
powtorzenia=11
source "$(dirname "$0")/hyperfine.sh"
source "$(dirname "$0")/przekroj_domyslny.sh" >"$dane/przekroj.rnm"
for i in $(seq 0 199); do
  { cat "$dane/przekroj.rnm"; printf '[slup]\nl0 = 4\nelementy = E%d-*\n' "$i"; } >"$dane/s$i.rnm"
done
{ cat "$dane/przekroj.rnm"; printf '[slup]\nl0 = 4\n'; } >"$dane/slup.rnm"
awk 'BEGIN {
  print "element; nazwa; NEd [kN]; M_gora [kNm]; M_dol [kNm]"
  for (e = 0; e < 10000; e++)
    for (k = 0; k < 100; k++)
      printf "E%d-%d; K%d; %d; %d; %d\n", e % 200, e, k, 200 + (k * 37 + e) % 3000, (k * 13) % 180 - 90, (k * 29 + e) % 160 - 80
}' >"$dane/sily.csv"
awk 'BEGIN {
  print "nazwa; NEd [kN]; M_gora [kNm]; M_dol [kNm]"
  for (k = 0; k < 100000; k++)
    printf "K%d; %d; %d; %d\n", k, 200 + (k * 37) % 3000, (k * 13) % 180 - 90, (k * 29) % 160 - 80
}' >"$dane/konce.csv"

hyperfine -N --ignore-failure --warmup 1 --runs "$n" --export-json "$dane/wynik.json" \
  "$program --sprawdz $(echo "$dane"/s*.rnm) --sily $dane/sily.csv" \
  "$program --sprawdz $dane/slup.rnm $dane/konce.csv"
mediana_i_cel "2 s" 0
mediana_i_cel "0.5 s" 1
