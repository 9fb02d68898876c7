#!/usr/bin/env bash
# Times `rozuvoduz --sprawdz` on the default section with 100,000 load combinations, with member
# data (l0 = 6 m: every compressed combination judged with its imperfection, slenderness and
# second-order moment) and without: the whole process, from its launch to its exit, with
# hyperfine, both in one run. Goal: a median of at most 0.5 s with member data. Prints hyperfine's
# summary and that median.
# Usage: bench/sprawdz.sh [build dir] [runs]
set -euo pipefail
powtorzenia=31
source "$(dirname "$0")/hyperfine.sh"
source "$(dirname "$0")/przekroj_domyslny.sh" >"$dane/przekroj.rnm"
{ cat "$dane/przekroj.rnm"; printf '[slup]\nl0 = 6\n'; } >"$dane/slup.rnm"
# Points all round the curve, inside and outside it, as in bench_werdykt.
awk 'BEGIN {
  print "Nazwa; NEd [kN]; MEd [kNm]"
  for (i = 0; i < 100000; i++)
    printf "K%d; %d,%d; %d\n", i + 1, i % 97 * 80 - 800, i % 10, i % 89 * 10 - 440
}' >"$dane/kombinacje.csv"

# Some combinations are not carried, so the program ends with status 1.
hyperfine -N --ignore-failure --warmup 3 --runs "$n" --export-json "$dane/wynik.json" \
  "$program --sprawdz $dane/slup.rnm $dane/kombinacje.csv" \
  "$program --sprawdz $dane/przekroj.rnm $dane/kombinacje.csv"
mediana_i_cel "0.5 s"
