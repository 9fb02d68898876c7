#!/usr/bin/env bash
# The Windows build under Wine, side by side with the Linux release build of the same sources
# (run by `bash scripts/windows --test` after it has made the installer):
#  1. the command line's table of cases: every standard output, standard error, exit status and
#     file written must be the Linux build's bytes (a PDF: its text, page by page);
#  2. the window under Xvfb: it starts, computes the default section on F9, draws, and saves the
#     curve (Ctrl+E), which must equal the Linux build's file; the diagram's pixels on the screen
#     are compared with the Linux build's, and the count that differ is printed;
#  3. the installer installs silently (/S), the installed rozuvoduz.exe answers --version, and the
#     uninstaller leaves Program Files and the registry's .rnm type as they were;
#  4. the times, side by side, printed (not judged): the window's start to its visible window, and
#     --sprawdz of 100,000 combinations (goal: Wine within 2× of Linux).
# Prints one line a check and ends with "N passed, N failed".
# Usage: windows/test_wine.sh BUILD_DIR INSTALLER
set -euo pipefail
cd "$(dirname "$0")/.."
kat=$(cd "$1" && pwd)
instalator=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
etap=$kat/etap
linux=build-release
krok() { echo "== $(date +%T) $*"; }
zdane=0
oblane=0
dobrze() { zdane=$((zdane + 1)); echo "ok   $*"; }
zle() { oblane=$((oblane + 1)); echo "FAIL $*"; }

krok "the Linux release build of the same sources ($linux)"
bash scripts/deps.sh
cmake -S . -B "$linux" -DCMAKE_BUILD_TYPE=Release -DROZ_BENCH=OFF -DROZ_TESTY=OFF >/dev/null
nice -n 10 cmake --build "$linux" -j2 >/dev/null
L=$(pwd)/$linux/bin/rozuvoduz
W=$etap/rozuvoduz.exe

export WINEPREFIX=$kat/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
tmp=$(mktemp -d)
xvfb=
sprzatnij() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wineserver -k 2>/dev/null || true
  rm -rf "$tmp"
}
trap sprzatnij EXIT
[ -d "$WINEPREFIX" ] || wineboot -i >/dev/null 2>&1 || true

# --- The files the cases read --------------------------------------------------------------------
dane=$tmp/dane
mkdir -p "$dane/katalog"
source bench/przekroj_domyslny.sh >"$dane/przekroj.rnm"
{ cat "$dane/przekroj.rnm"; printf '[slup]\nl0 = 6\n'; } >"$dane/slup.rnm"
cp "$dane/przekroj.rnm" "$dane/przekrój żółwia.rnm"
sed 's/^a5 = .*/a5 = 3,5/' "$dane/przekroj.rnm" >"$dane/zly.rnm"
awk 'BEGIN { print "Nazwa; NEd [kN]; MEd [kNm]"
  for (i = 0; i < 40; i++) printf "K%d; %d,%d; %d\n", i + 1, i % 97 * 80 - 800, i % 10, i % 89 * 10 - 440 }' \
  >"$dane/kombinacje.csv"
printf 'K1; 1500; 150\nK2; 900; -220\n' >"$dane/lekkie.csv"
printf 'K1; 12000; 150\nK2; 900; -220\n' >"$dane/ciezkie.csv"  # beyond As,max
sed 's/$/\r/' "$dane/kombinacje.csv" >"$dane/crlf.csv"
printf 'Słup północny; 1500; 150\nŻuraw; 900; -220\n' | iconv -f UTF-8 -t CP1250 >"$dane/cp1250.csv"
# A building: two section files, each naming its element, and a forces file of both elements with
# the end moments of each combination.
{ cat "$dane/przekroj.rnm"; printf '[slup]\nl0 = 4\nelementy = S1\n'; } >"$dane/slup_s1.rnm"
{ cat "$dane/przekroj.rnm"; printf '[slup]\nl0 = 4,5\nelementy = S2\n'; } >"$dane/slup_s2.rnm"
printf 'element; nazwa; NEd [kN]; M_gora [kNm]; M_dol [kNm]\n%s\n' 'S1; K1; 1500; 120; -60' \
  'S1; K2; 900; -80; 150' 'S2; K1; 1200; 40; 40' 'S2; K2; 4200; -200; 90' >"$dane/sily.csv"
printf 'K1; 1000; 100\n# z arkusza\rK2; 5000; 500\n' >"$dane/cr.csv"  # a lone CR in a comment
printf 'K1; 1500; 150\nK2; 900; -220' >"$dane/bez_konca.csv"           # the last line has no end
# Every file was written long ago, as a user's files are; a case's copies keep their times, and
# the case that needs a file still being written touches it just before it runs (swiezy=NAME).
find "$dane" -type f -exec touch -d '1 hour ago' {} +

# --- 1. The command line -------------------------------------------------------------------------
# One case: its name, the file on standard input ("" for none; a relative name is the case's own
# copy, which the case may write over), "pl" for Polish messages ("" for English), then the
# arguments. Both builds run in copies of the files; everything they print or write is compared.
przypadek() {
  local nazwa=$1 wejscie=$2 jezyk=$3 strona d
  shift 3
  for strona in linux windows; do
    d=$tmp/$strona/$nazwa
    mkdir -p "$tmp/$strona"
    cp -rp "$dane" "$d"
    [ -z "${swiezy:-}" ] || touch "$d/$swiezy"
    local program=("$L")
    [ $strona = windows ] && program=(wine "$W")
    local srodowisko=(LANG=C.UTF-8)
    [ "$jezyk" = pl ] && srodowisko+=(LC_MESSAGES=pl_PL.UTF-8)
    set +e
    (cd "$d" && env -u LC_ALL -u LC_MESSAGES "${srodowisko[@]}" "${program[@]}" "$@" \
      <"${wejscie:-/dev/null}" >"$d.out" 2>"$d.err")
    echo $? >"$d.status"
    set -e
  done
  local a=$tmp/linux/$nazwa b=$tmp/windows/$nazwa roznice=()
  for k in out err status; do cmp -s "$a.$k" "$b.$k" || roznice+=("$k"); done
  local f
  while read -r f; do
    if [[ $f == *.pdf ]]; then
      cmp -s <(pdftotext -layout "$a/$f" - 2>&1) <(pdftotext -layout "$b/$f" - 2>&1) || roznice+=("$f (text)")
    else
      cmp -s "$a/$f" "$b/$f" 2>/dev/null || roznice+=("$f")
    fi
  done < <( (cd "$a" && find . -type f; cd "$b" && find . -type f) | sort -u | sed 's|^\./||')
  if ((${#roznice[@]} == 0)); then
    dobrze "$nazwa: exit $(cat "$a.status"), the same bytes ($(wc -c <"$a.out") out, $(wc -c <"$a.err") err)"
  else
    zle "$nazwa: differs in ${roznice[*]}"
    for k in out err status; do
      cmp -s "$a.$k" "$b.$k" || diff <(head -c 2000 "$a.$k") <(head -c 2000 "$b.$k") | head -10 | sed 's/^/     /' || true
    done
  fi
}

krok "1. the command line under Wine against Linux"
przypadek pomoc "" "" --help
przypadek pomoc_pl "" pl --help
przypadek wersja "" "" --version
przypadek pomoc_raportu "" "" --raport --help
przypadek eksport "" "" --eksport wynik.txt przekroj.rnm
przypadek eksport_polskie_nazwy "" "" --eksport "wynik żółwia.txt" "przekrój żółwia.rnm"
przypadek sprawdz "" "" --sprawdz przekroj.rnm kombinacje.csv
przypadek sprawdz_przeniesione "" "" --sprawdz przekroj.rnm lekkie.csv
przypadek sprawdz_pl "" pl --sprawdz slup.rnm kombinacje.csv
przypadek sprawdz_kilka_plikow "" "" --sprawdz przekroj.rnm slup.rnm "przekrój żółwia.rnm" --kombinacje kombinacje.csv
przypadek sprawdz_wejscie "$dane/kombinacje.csv" "" --sprawdz slup.rnm -
przypadek sprawdz_crlf "" "" --sprawdz przekroj.rnm crlf.csv
przypadek sprawdz_cp1250 "" "" --sprawdz przekroj.rnm cp1250.csv
przypadek raport "" "" --raport raport.pdf slup.rnm kombinacje.csv
przypadek raport_pl "" pl --raport raport.pdf przekroj.rnm lekkie.csv
przypadek dobierz "" "" --dobierz przekroj.rnm lekkie.csv
przypadek dobierz_zapisz "" "" --dobierz --warstwy 1,5 --zapisz nowy.rnm slup.rnm kombinacje.csv
przypadek dobierz_za_maly "" "" --dobierz przekroj.rnm ciezkie.csv
przypadek sprawdz_sily "" "" --sprawdz slup_s1.rnm slup_s2.rnm --sily sily.csv
przypadek sprawdz_sily_pl "" pl --sprawdz przekroj.rnm slup_s2.rnm slup_s1.rnm --sily sily.csv
przypadek sprawdz_bez_konca_dawno "" "" --sprawdz przekroj.rnm bez_konca.csv
# Errors, each with its exit status.
przypadek blad_bez_przekroju "" "" --sprawdz
przypadek blad_nieznana_opcja "" pl --nieznana
przypadek blad_brak_pliku "" "" --sprawdz brak.rnm
przypadek blad_katalog "" "" --sprawdz katalog
przypadek blad_zly_przekroj "" "" --eksport wynik.txt zly.rnm
przypadek blad_zly_przekroj_pl "" pl --sprawdz zly.rnm
przypadek blad_eksport_na_przekroj "" "" --eksport przekroj.rnm przekroj.rnm
przypadek blad_dwa_tryby "" "" --sprawdz --eksport x.txt przekroj.rnm
przypadek blad_raport_bez_nazwy "" "" --raport
przypadek blad_dwa_wejscia "$dane/kombinacje.csv" "" --sprawdz - -
przypadek blad_cr_w_komentarzu "" "" --sprawdz przekroj.rnm cr.csv
przypadek blad_raport_opcje_qt "" "" --raport wynik.pdf -- -platform xcb
# A file still being written: changed a moment ago, its last line without an end.
swiezy=bez_konca.csv przypadek blad_bez_konca_swiezy "" pl --sprawdz przekroj.rnm bez_konca.csv
swiezy=bez_konca.csv przypadek blad_bez_konca_swiezy_wejscie bez_konca.csv "" --sprawdz przekroj.rnm -
# An output onto an input, by its name and through standard input.
przypadek blad_raport_na_kombinacje "" "" --raport kombinacje.csv slup.rnm kombinacje.csv
przypadek blad_eksport_na_wejscie przekroj.rnm "" --eksport przekroj.rnm -
przypadek blad_raport_na_wejscie kombinacje.csv pl --raport kombinacje.csv slup.rnm -
przypadek blad_zapis_na_wejscie lekkie.csv "" --dobierz przekroj.rnm - --zapisz lekkie.csv

# --- 2. The window -------------------------------------------------------------------------------
krok "2. the window under Xvfb: Linux, then Wine"
export DISPLAY=:$((300 + $$ % 400))
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
# The main window by its title; the About box shown at its first activation is "Rozuvoduz N-M".
okno_widoczne() { xdotool search --onlyvisible --name '^Krzywa interakcji' 2>/dev/null | head -1; }
czekaj_na() {  # $1: seconds; $2...: a command that prints something when the wait is over
  local t=$(($(date +%s) + $1)) w
  while (($(date +%s) < t)); do
    w=$("${@:2}") && [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}
# The diagram's box in the window's client area (ui/frm_rozuvoduz.cpp: the panel at 340,2, the
# picture 1 px inside it, 546 × 518 at the window's first size).
# Under Wine the window runs as on a Windows machine without the fonts: in a Wine prefix of its
# own that sees none of this machine's fonts (an empty font configuration), so that DejaVu Sans
# and Liberation Sans can come only from the program's folder.
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$tmp/bez_czcionek.conf"
okno() {  # $1: linux | windows; leaves the screenshot and the saved curve in $tmp/okno_$1
  local strona=$1 d=$tmp/okno_$1 id pid
  mkdir -p "$d"
  local krzywa=$d/krzywa.txt program=("$L") srodowisko=(LANG=C.UTF-8)
  if [ "$strona" = windows ]; then
    program=(wine "$W")
    srodowisko+=(WINEPREFIX="$tmp/wine-bez-czcionek" FONTCONFIG_FILE="$tmp/bez_czcionek.conf")
    env "${srodowisko[@]}" wineboot -i >/dev/null 2>&1 || true
    krzywa=$(env "${srodowisko[@]}" winepath -w "$d/krzywa.txt")
  fi
  (cd "$d" && exec env "${srodowisko[@]}" "${program[@]}" >"$d/out" 2>"$d/err") &
  pid=$!
  if ! id=$(czekaj_na 60 okno_widoczne); then
    zle "window ($strona): no window within 60 s"
    kill "$pid" 2>/dev/null
    return 0
  fi
  dobrze "window ($strona): started"
  sleep 3
  # The About box shown at the first activation, which has the focus.
  xdotool key Escape 2>/dev/null || true
  sleep 1
  id=$(okno_widoczne)
  xdotool windowfocus "$id" 2>/dev/null || true
  xdotool mousemove --window "$id" 200 200 2>/dev/null || true
  xdotool key F9
  sleep 3
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -window root "$d/ekran.png"
  convert-im6.q16 "$d/ekran.png" -crop "546x518+$((X + 341))+$((Y + 3))" +repage "$d/wykres.png"
  # Before F9 the box is white; the grid, the labels and the curve are thousands of dark pixels.
  local ciemne
  ciemne=$(convert-im6.q16 "$d/wykres.png" -colorspace gray -threshold 50% -format '%[fx:round((1-mean)*w*h)]' info:)
  if ((ciemne > 2000)); then
    dobrze "window ($strona): F9 drew the diagram ($ciemne dark pixels)"
  else
    zle "window ($strona): no diagram after F9 ($ciemne dark pixels)"
  fi
  xdotool key ctrl+e
  sleep 3
  xdotool type --delay 20 "$krzywa"
  xdotool key Return
  if czekaj_na 20 bash -c "[ -s '$d/krzywa.txt' ] && echo yes" >/dev/null; then
    dobrze "window ($strona): saved the curve ($(wc -l <"$d/krzywa.txt") lines)"
  else
    zle "window ($strona): the curve was not saved"
  fi
  sleep 1
  id=$(okno_widoczne)
  xdotool windowfocus "$id" 2>/dev/null || true
  xdotool key ctrl+q
  if czekaj_na 20 bash -c "kill -0 $pid 2>/dev/null || echo gone" >/dev/null; then
    dobrze "window ($strona): Ctrl+Q ended it"
  else
    zle "window ($strona): still running after Ctrl+Q"
    kill "$pid" 2>/dev/null || true
  fi
}
okno linux
okno windows
WINEPREFIX="$tmp/wine-bez-czcionek" wineserver -k 2>/dev/null || true
if [ -s "$tmp/okno_linux/krzywa.txt" ] && cmp -s "$tmp/okno_linux/krzywa.txt" "$tmp/okno_windows/krzywa.txt"; then
  dobrze "window: the saved curve is the Linux build's, byte for byte"
else
  zle "window: the saved curves differ"
fi
if [ -f "$tmp/okno_linux/wykres.png" ] && [ -f "$tmp/okno_windows/wykres.png" ]; then
  rozne=$(compare -metric AE "$tmp/okno_linux/wykres.png" "$tmp/okno_windows/wykres.png" "$kat/wykres-roznice.png" 2>&1 >/dev/null || true)
  cp "$tmp/okno_linux/wykres.png" "$kat/wykres-linux.png"
  cp "$tmp/okno_windows/wykres.png" "$kat/wykres-windows.png"
  cp "$tmp/okno_windows/ekran.png" "$kat/ekran-windows.png"
  echo "     the diagram on the screen: $rozne of $((546 * 518)) pixels differ from Linux's" \
    "($(awk -v a="${rozne%%.*}" 'BEGIN { printf "%.2f", 100 * a / (546 * 518) }') %);" \
    "pictures in $kat/wykres-{linux,windows,roznice}.png"
fi

# --- 3. The installer ----------------------------------------------------------------------------
krok "3. the installer under Wine"
pf="$WINEPREFIX/drive_c/Program Files"
stan() {  # what the installer may touch: Program Files, the .rnm type, the Start menu
  (cd "$pf" && find . | sort)
  local k
  for k in 'HKLM\Software\Classes\.rnm' 'HKCU\Software\Classes\.rnm' 'HKLM\Software\Classes\RozuvoduzNM.Przekroj'; do
    echo "[$k]"
    wine reg query "$k" /s 2>/dev/null | tr -d '\r' || true
  done
  find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu" 2>/dev/null | sort
}
wineserver -w
stan >"$tmp/przed"
wine "$instalator" /S
wineserver -w
zainstalowany="$pf/Rozuvoduz N-M"
if [ -x "$zainstalowany/rozuvoduz.exe" ]; then dobrze "installer: /S installed into Program Files"; else zle "installer: nothing in $zainstalowany"; fi
if [ "$(LANG=C.UTF-8 wine "$zainstalowany/rozuvoduz.exe" --version 2>&1)" = "$(LANG=C.UTF-8 "$L" --version)" ]; then
  dobrze "installer: the installed rozuvoduz.exe --version says what Linux's does"
else
  zle "installer: the installed rozuvoduz.exe --version differs"
fi
if wine reg query 'HKLM\Software\Classes\.rnm' 2>/dev/null | grep -q RozuvoduzNM.Przekroj &&
  wine reg query 'HKLM\Software\Classes\RozuvoduzNM.Przekroj\shell\open\command' 2>/dev/null | grep -q rozuvoduz-okno.exe; then
  dobrze "installer: .rnm opens in the window"
else
  zle "installer: the .rnm type is not registered"
fi
if [ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Rozuvoduz N-M.lnk" ]; then
  dobrze "installer: the Start-menu entry \"Rozuvoduz N-M\""
else
  zle "installer: no Start-menu entry"
fi
wine "$zainstalowany/odinstaluj.exe" /S
wineserver -w
sleep 2
wineserver -w
stan >"$tmp/po"
if cmp -s "$tmp/przed" "$tmp/po"; then
  dobrze "uninstaller: Program Files, the .rnm type and the Start menu are as they were"
else
  zle "uninstaller: left something behind"
  diff "$tmp/przed" "$tmp/po" | head -20 | sed 's/^/     /'
fi

# --- 4. The times --------------------------------------------------------------------------------
# Measured and printed, not judged: a shared machine's times are no test. Wine's Direct3D is set to
# its renderer without OpenGL: Qt probes the graphics adapter at the first window (which GPU drives
# which screen), and Wine answers that through Xvfb's software OpenGL in about 0.6 s, where Windows
# answers in milliseconds.
krok "4. the times, Linux and Wine side by side"
wineserver -w
wine reg add 'HKCU\Software\Wine\Direct3D' /v renderer /d no3d /f >/dev/null 2>&1
wineserver -w
wineserver -p  # kept running, as it is on a desktop: each run does not pay for its start
awk 'BEGIN { print "Nazwa; NEd [kN]; MEd [kNm]"
  for (i = 0; i < 100000; i++) printf "K%d; %d,%d; %d\n", i + 1, i % 97 * 80 - 800, i % 10, i % 89 * 10 - 440 }' \
  >"$dane/k100000.csv"
(cd "$dane" && hyperfine -N --ignore-failure --warmup 2 --runs 11 --export-json "$tmp/sprawdz.json" \
  "$L --sprawdz slup.rnm k100000.csv" "wine $W --sprawdz slup.rnm k100000.csv" \
  "$L --version" "wine $W --version" >/dev/null 2>&1)
mediany=($(grep -o '"median": *[0-9.e+-]*' "$tmp/sprawdz.json" | sed 's/.*: *//'))
awk -v l="${mediany[0]}" -v w="${mediany[1]}" -v lv="${mediany[2]}" -v wv="${mediany[3]}" 'BEGIN {
  printf "     --sprawdz of 100 000 combinations (l0 = 6 m): Linux median %.3f s, Wine median %.3f s, ratio %.2f (goal 2)\n", l, w, w / l
  printf "     --version, the start of a process: Linux median %.0f ms, Wine median %.0f ms\n", lv * 1000, wv * 1000 }'
# The window: from the launch to its visible main window, each as users start it (`rozuvoduz` on
# Linux, rozuvoduz-okno.exe, the Start menu's entry, on Windows), and a bare Win32 window under
# Wine, alternately; each closed before the next.
x86_64-w64-mingw32-gcc-posix -O2 -mwindows windows/gole_okno.c -o "$tmp/gole_okno.exe"
start_okna() {  # $1: linux | windows | gole; prints the milliseconds
  local t0 t1 pid program=("$L")
  [ "$1" = windows ] && program=(wine "$etap/rozuvoduz-okno.exe")
  [ "$1" = gole ] && program=(wine "$tmp/gole_okno.exe")
  t0=$(date +%s%N)
  (cd "$dane" && LANG=C.UTF-8 exec "${program[@]}" >/dev/null 2>&1) &
  pid=$!
  czekaj_na 60 okno_widoczne >/dev/null || true
  t1=$(date +%s%N)
  xdotool search --name '^Krzywa interakcji' windowkill >/dev/null 2>&1 || true
  wait "$pid" 2>/dev/null || true
  sleep 1
  echo $(((t1 - t0) / 1000000))
}
start_okna windows >/dev/null
czasy_l=() czasy_w=() czasy_g=()
for ((k = 0; k < 9; k++)); do
  czasy_l+=("$(start_okna linux)")
  czasy_w+=("$(start_okna windows)")
  czasy_g+=("$(start_okna gole)")
done
mediana() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
ml=$(mediana "${czasy_l[@]}")
mw=$(mediana "${czasy_w[@]}")
mg=$(mediana "${czasy_g[@]}")
echo "     the window's start to its visible window: Linux median $ml ms, Wine median $mw ms, ratio" \
  "$(awk -v l="$ml" -v w="$mw" 'BEGIN { printf "%.2f", w / l }') (goal 2); a bare Win32 window under Wine" \
  "median $mg ms (Linux ${czasy_l[*]}; Wine ${czasy_w[*]}; bare ${czasy_g[*]})"

echo "$zdane passed, $oblane failed"
((oblane == 0))
