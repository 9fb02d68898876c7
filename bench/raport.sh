#!/usr/bin/env bash
# Times `rozuvoduz --raport` on the default section, the whole process from its launch to its exit
# (the fonts read, the pages laid out, the PDF written), with hyperfine. Goal: a median
# of at most 0.3 s. Prints hyperfine's summary, the median and the report's pages and size.
# Usage: bench/raport.sh [build dir] [runs]
set -euo pipefail
powtorzenia=21
source "$(dirname "$0")/hyperfine.sh"
source "$(dirname "$0")/przekroj_domyslny.sh" >"$dane/przekroj.rnm"

hyperfine -N --warmup 3 --runs "$n" --export-json "$dane/wynik.json" \
  "$program --raport $dane/raport.pdf $dane/przekroj.rnm"
mediana_i_cel "0.3 s"
echo "report: $(pdfinfo "$dane/raport.pdf" | grep -E '^Pages' | tr -s ' '), $(stat -c %s "$dane/raport.pdf") bytes"
