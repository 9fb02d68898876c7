#!/usr/bin/env bash
# Times `rozuvoduz --raport` on the default section with 100,000 load combinations, the whole
# process, with hyperfine: the points of bench/sprawdz.sh, all round the curve, a third of them
# outside it and so not carried, once with short names and once with names of 200 characters; and
# the short names on the section with fck outside its model's range, where no load has a verdict.
# Goals: a median of at most 1 s and a report of at most 3 MB for each (beyond 200 combinations not
# carried the table lists the 50 with the largest η and counts the rest, names cut to 40 characters).
# Prints hyperfine's summary, the medians, and each report's pages and size.
# Usage: bench/raport_kombinacje.sh [build dir] [runs]
set -euo pipefail
powtorzenia=11
source "$(dirname "$0")/hyperfine.sh"
source "$(dirname "$0")/przekroj_domyslny.sh" >"$dane/przekroj.rnm"
sed 's/^model = 1$/model = 2/; s/^fck = 50$/fck = 30/' "$dane/przekroj.rnm" >"$dane/bez_werdyktu.rnm"
awk 'BEGIN {
  print "Nazwa; NEd [kN]; MEd [kNm]"
  for (i = 0; i < 100000; i++)
    printf "K%d; %d,%d; %d\n", i + 1, i % 97 * 80 - 800, i % 10, i % 89 * 10 - 440
}' >"$dane/kombinacje.csv"
awk 'BEGIN {
  x = sprintf("%200s", ""); gsub(/ /, "x", x)
  print "Nazwa; NEd [kN]; MEd [kNm]"
  for (i = 0; i < 100000; i++) {
    n = "K" (i + 1) x
    printf "%s; %d,%d; %d\n", substr(n, 1, 200), i % 97 * 80 - 800, i % 10, i % 89 * 10 - 440
  }
}' >"$dane/dlugie.csv"
echo "not carried: $("$program" --sprawdz "$dane/przekroj.rnm" "$dane/kombinacje.csv" | grep -c 'capacity exceeded') of 100000"

# The combinations beyond the curve are not carried, so the program ends with status 1 (2 without
# a verdict).
hyperfine -N --ignore-failure --warmup 2 --runs "$n" --export-json "$dane/wynik.json" \
  "$program --raport $dane/raport.pdf $dane/przekroj.rnm $dane/kombinacje.csv" \
  "$program --raport $dane/dlugie.pdf $dane/przekroj.rnm $dane/dlugie.csv" \
  "$program --raport $dane/bez_werdyktu.pdf $dane/bez_werdyktu.rnm $dane/kombinacje.csv"
grep -o '"median": *[0-9.e+-]*' "$dane/wynik.json" | sed 's/.*: *//' |
  awk 'NR == 1 { printf "median %.3f s, short names (goal 1 s)\n", $1 } NR == 2 { printf "median %.3f s, names of 200 characters (goal 1 s)\n", $1 }
       NR == 3 { printf "median %.3f s, no verdict (goal 1 s)\n", $1 }'
for r in raport dlugie bez_werdyktu; do
  rozmiar=$(stat -c %s "$dane/$r.pdf")
  echo "$r.pdf: $(pdfinfo "$dane/$r.pdf" | grep -E '^Pages' | tr -s ' '), $rozmiar bytes (goal at most 3 MB: $((rozmiar <= 3 * 1024 * 1024 ? 1 : 0)))"
done
# The largest resident memory of one run of each, where GNU time is installed.
if [ -x /usr/bin/time ]; then
  for r in "raport przekroj kombinacje" "dlugie przekroj dlugie" "bez_werdyktu bez_werdyktu kombinacje"; do
    set -- $r
    echo "$1: peak resident memory $(/usr/bin/time -f %M "$program" --raport "$dane/$1.pdf" "$dane/$2.rnm" \
      "$dane/$3.csv" 2>&1 >/dev/null | tail -1) KB"
  done
fi
