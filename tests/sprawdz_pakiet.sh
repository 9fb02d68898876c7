#!/usr/bin/env bash
# Builds the Debian package and checks it: its control fields, that every file lies where the
# desktop conventions put it, that the desktop entry and the metainfo validate, and that the
# installed program runs and finds the window's program.
set -euo pipefail
zrodla=$1
kat=$2
deb=$("$zrodla/scripts/pakiet" "$kat" | tail -1)
echo "package: $deb"

pole() { dpkg-deb -f "$deb" "$1"; }
[ "$(pole Package)" = rozuvoduz ] || { echo "wrong package name"; exit 1; }
[ "$(pole Version)" = 2.1 ] || { echo "wrong version: $(pole Version)"; exit 1; }
[ "$(pole Section)" = science ] || { echo "wrong section"; exit 1; }
[ -n "$(pole Maintainer)" ] || { echo "no maintainer"; exit 1; }
# Qt's widgets, the C library and the SVG module computed from the binary; Qt's translations for
# its dialogs by hand.
for paczka in libqt6widgets6 libc6 libqt6svg6 qt6-translations-l10n; do
  case "$(pole Depends)" in
    *"$paczka"*) ;;
    *) echo "$paczka missing from the dependencies: $(pole Depends)"; exit 1 ;;
  esac
done

echo "contents:"
dpkg-deb -c "$deb" | awk '{print $6}' | tee /tmp/rozuvoduz-pakiet-$$.txt
id=pl.rozuvoduz.RozuvoduzNM
zle=0
while read -r sciezka; do
  case "$sciezka" in
    ./ | ./usr/ | ./usr/bin/ | ./usr/share/ | ./usr/share/applications/ | ./usr/share/metainfo/ | \
    ./usr/share/icons/ | ./usr/share/icons/hicolor/ | ./usr/share/icons/hicolor/*/ | \
    ./usr/share/icons/hicolor/*/apps/ | ./usr/share/man/ | ./usr/share/man/man1/ | \
    ./usr/share/doc/ | ./usr/share/doc/rozuvoduz/ | ./usr/share/mime/ | ./usr/share/mime/packages/ | \
    ./usr/lib/ | ./usr/lib/rozuvoduz/) ;;
    ./usr/bin/rozuvoduz | ./usr/lib/rozuvoduz/rozuvoduz-okno | ./usr/lib/rozuvoduz/rozuvoduz-wiersz | ./usr/lib/rozuvoduz/rozuvoduz-raport | ./usr/share/applications/$id.desktop | ./usr/share/metainfo/$id.metainfo.xml | \
    ./usr/share/man/man1/rozuvoduz.1.gz | ./usr/share/doc/rozuvoduz/copyright | ./usr/share/mime/packages/$id.xml) ;;
    ./usr/share/icons/hicolor/[0-9]*x[0-9]*/apps/$id.png) ;;
    *) echo "unexpected path: $sciezka"; zle=1 ;;
  esac
done < /tmp/rozuvoduz-pakiet-$$.txt
for rozmiar in 16 32 48 64 128 256; do
  grep -qx "./usr/share/icons/hicolor/${rozmiar}x${rozmiar}/apps/$id.png" /tmp/rozuvoduz-pakiet-$$.txt ||
    { echo "no ${rozmiar}x${rozmiar} icon"; zle=1; }
done
for f in ./usr/bin/rozuvoduz ./usr/lib/rozuvoduz/rozuvoduz-okno ./usr/lib/rozuvoduz/rozuvoduz-wiersz ./usr/lib/rozuvoduz/rozuvoduz-raport ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
         ./usr/share/man/man1/rozuvoduz.1.gz ./usr/share/mime/packages/$id.xml; do
  grep -qx "$f" /tmp/rozuvoduz-pakiet-$$.txt || { echo "missing: $f"; zle=1; }
done
rm -f /tmp/rozuvoduz-pakiet-$$.txt
[ $zle = 0 ] || exit 1

rozpakowany=$(mktemp -d)
trap 'rm -rf "$rozpakowany"' EXIT
dpkg-deb -x "$deb" "$rozpakowany"
desktop-file-validate "$rozpakowany/usr/share/applications/$id.desktop"
grep -qx 'Exec=rozuvoduz %f' "$rozpakowany/usr/share/applications/$id.desktop" || { echo "the desktop entry takes no file"; exit 1; }
# The section file's type: shared-mime-info builds its database from the package's file, and a
# .rnm file (by name) and a file that starts like one (by content) get the type.
mime=$(grep -o 'type="application/[^"]*"' "$rozpakowany/usr/share/mime/packages/$id.xml" | head -1 | cut -d'"' -f2)
grep -qx "MimeType=$mime;" "$rozpakowany/usr/share/applications/$id.desktop" || { echo "the desktop entry lacks $mime"; exit 1; }
mkdir -p "$rozpakowany/baza/packages"
cp "$rozpakowany/usr/share/mime/packages/$id.xml" "$rozpakowany/baza/packages/"
update-mime-database "$rozpakowany/baza"
grep -q "^$mime:\*\.rnm$" "$rozpakowany/baza/globs" || { echo "*.rnm is not $mime"; exit 1; }
grep -q "^$mime\$" "$rozpakowany/baza/types" || { echo "$mime is not in the database"; exit 1; }
appstreamcli validate --no-net "$rozpakowany/usr/share/metainfo/$id.metainfo.xml"
for program in usr/bin/rozuvoduz usr/lib/rozuvoduz/rozuvoduz-okno usr/lib/rozuvoduz/rozuvoduz-wiersz usr/lib/rozuvoduz/rozuvoduz-raport; do
  file "$rozpakowany/$program" | grep -q "not stripped" && { echo "$program is not stripped"; exit 1; }
done
# The program as installed: --version with no display, and for the window it starts the window's
# program from the package's private folder (which, given a platform that does not exist, ends in
# the toolkit's own complaint, not in a missing program).
[ "$("$rozpakowany/usr/bin/rozuvoduz" --version)" = "Rozuvoduz N-M 2.1" ] || { echo "rozuvoduz --version fails"; exit 1; }
okno=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=nie-ma-takiej "$rozpakowany/usr/bin/rozuvoduz" 2>&1 || true)
grep -q 'platform plugin' <<<"$okno" || { echo "the window's program did not start: $okno"; exit 1; }
# The report from the installed program, with no display: rozuvoduz finds the report's program in
# the private folder, and the page is A4.
printf '[przekroj]\nmodel = 1\nfck = 50\nfyd = 435\nEs = 200\ngamma_C = 1,4\nb = 0,35\nh = 0,50\na1 = 0,045\na2 = 0,185\na3 = 0,250\na4 = 0,315\na5 = 0,455\nA1 = 3,015\nA2 = 4,02\nA3 = 0\nA4 = 4,02\nA5 = 6,04\nNEd = 0\nMEd = 0\nskok_N = 1000\nskok_M = 200\n' >"$rozpakowany/p.rnm"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$rozpakowany/usr/bin/rozuvoduz" --raport "$rozpakowany/r.pdf" "$rozpakowany/p.rnm" ||
  { echo "rozuvoduz --raport fails"; exit 1; }
head -c 5 "$rozpakowany/r.pdf" | grep -q '%PDF-' || { echo "the report is not a PDF"; exit 1; }
zcat "$rozpakowany/usr/share/man/man1/rozuvoduz.1.gz" | grep -q '^\.SH OPTIONS' || { echo "man page has no OPTIONS"; exit 1; }
echo "package OK"
