#!/usr/bin/env bash
# Times `rozuvoduz --raport` on the default section with 100,000 load combinations, the whole
# process, with hyperfine. Goals: a median of at most 1 s and a report of at most 3 MB. The
# combinations are those of a column that is checked and mostly passes: points spread over the
# inside of the curve, with one in a thousand beyond it (100 not carried, each a row of the table,
# as are the 50 with the largest η). Prints hyperfine's summary, the median, the pages and the size.
# With every combination not carried the table lists them all (bench/sprawdz.sh's points, a third
# of them outside the curve, make some 700 pages); that is the rule of the table, not this goal.
# Usage: bench/raport_kombinacje.sh [build dir] [runs]
set -euo pipefail
powtorzenia=11
source "$(dirname "$0")/hyperfine.sh"
source "$(dirname "$0")/przekroj_domyslny.sh" >"$dane/przekroj.rnm"
awk 'BEGIN {
  print "Nazwa; NEd [kN]; MEd [kNm]"
  for (i = 0; i < 100000; i++)
    if (i % 1000 == 999) printf "K%d; %d; %d\n", i + 1, 6000 + i % 7 * 100, 300
    else printf "K%d; %d,%d; %d\n", i + 1, i % 97 * 50, i % 10, i % 89 * 2 - 88
}' >"$dane/kombinacje.csv"

# The combinations beyond the curve are not carried, so the program ends with status 1.
hyperfine -N --ignore-failure --warmup 2 --runs "$n" --export-json "$dane/wynik.json" \
  "$program --raport $dane/raport.pdf $dane/przekroj.rnm $dane/kombinacje.csv"
mediana_i_cel "1 s"
rozmiar=$(stat -c %s "$dane/raport.pdf")
echo "report: $(pdfinfo "$dane/raport.pdf" | grep -E '^Pages' | tr -s ' '), $rozmiar bytes (goal at most 3 MB: $((rozmiar <= 3 * 1024 * 1024 ? 1 : 0)))"
