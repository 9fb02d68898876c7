#!/usr/bin/env bash
# What each program loads, read from its ELF NEEDED entries and from what the loader brings in
# with them (ldd): `rozuvoduz`, which users start, needs the C library alone; the command line's
# program (and so the command line's library it is made of) and the report's program Qt Core at
# most (no Gui, so neither the widgets nor D-Bus, which Qt Gui brings in); the window's program
# must need the widgets, or the reading itself would be wrong and pass anything.
# Usage: bez_gui.sh LAUNCHER COMMAND_LINE_PROGRAM WINDOW_PROGRAM REPORT_PROGRAM
set -euo pipefail
start=$1
wiersz=$2
okno=$3
raport=$4

potrzebne() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
ladowane() { ldd "$1" | awk '{print $1}'; }

zle=0
echo "NEEDED of $start:"
potrzebne "$start" | sed 's/^/  /'
# The sanitizer build adds its runtimes; nothing else but the C library and the loader.
nadmiar=$(potrzebne "$start" | grep -v -E '^(libc\.so|libasan\.so|libubsan\.so)' || true)
[ -z "$nadmiar" ] || { echo "$start needs more than the C library: $nadmiar"; zle=1; }

for program in "$wiersz" "$raport"; do
  echo "NEEDED of $program:"
  potrzebne "$program" | sed 's/^/  /'
  for lista in "$(potrzebne "$program")" "$(ladowane "$program")"; do
    nadmiar=$(grep -E '^(libQt6|libdbus)' <<<"$lista" | grep -v -E '^libQt6Core\.so' || true)
    [ -z "$nadmiar" ] || { echo "$program needs more of Qt than Core: $nadmiar"; zle=1; }
  done
  potrzebne "$program" | grep -q '^libQt6Core\.so' || { echo "$program does not name Qt Core: is this reading right?"; zle=1; }
done
potrzebne "$okno" | grep -q '^libQt6Widgets\.so' || { echo "$okno does not need Qt Widgets: is this reading right?"; zle=1; }
exit $zle
