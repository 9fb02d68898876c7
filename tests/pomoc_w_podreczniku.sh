#!/usr/bin/env bash
# Every option the help names, in either language and of the report's program too, is in the
# manual page: a new option cannot reach --help and be missing from `man rozuvoduz`.
# Usage: pomoc_w_podreczniku.sh PROGRAM MANUAL_PAGE
set -euo pipefail
program=$1
podrecznik=$2

# The options of a help text: "-h" and "--name" words, standing after a blank, "[" or "|".
opcje() { grep -oE '(^|[][ |(])--?[a-z][a-z]*' | sed -E 's/^[][ |(]//' | sort -u; }
pomoc=$(
  for jezyk in C pl_PL.UTF-8; do
    env -u LANG -u LC_MESSAGES LC_ALL=$jezyk "$program" --help
    env -u LANG -u LC_MESSAGES LC_ALL=$jezyk "$program" --help --raport
  done
)
# troff writes a minus as "\-".
strona=$(sed 's/\\-/-/g' "$podrecznik")

zle=0
liczba=0
while read -r opcja; do
  liczba=$((liczba + 1))
  grep -qE -- "(^|[^a-z-])${opcja}([^a-z-]|\$)" <<<"$strona" || { echo "$opcja is in --help but not in the manual page"; zle=1; }
done < <(opcje <<<"$pomoc")
echo "$liczba options of the help checked"
# The reading itself must find the options, or it would pass anything.
[ "$liczba" -ge 10 ] || { echo "fewer options than the help has: is this reading right?"; zle=1; }
exit $zle
