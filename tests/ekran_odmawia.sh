#!/usr/bin/env bash
# The window's program on an X display that answers but refuses the connection, as another user's
# display does, one reached under sudo or with an expired ssh -X cookie (the server knows a cookie,
# this user has none): one line on standard error and status 2, as with no display, not the
# toolkit's abort.
# Usage: ekran_odmawia.sh PROGRAM
set -euo pipefail
program=$1
katalog=$(mktemp -d)
serwer=
sprzatnij() {
  [ -z "$serwer" ] || { kill "$serwer" 2>/dev/null; wait "$serwer" 2>/dev/null || true; }
  rm -rf "$katalog"
}
trap sprzatnij EXIT

xauth -q -f "$katalog/ciasteczko" add :0 . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" 2>/dev/null
# The server picks a free display and writes its number when it is ready.
Xvfb -displayfd 3 -auth "$katalog/ciasteczko" -nolisten tcp 3>"$katalog/numer" 2>/dev/null &
serwer=$!
for _ in $(seq 200); do
  [ -s "$katalog/numer" ] && break
  sleep 0.1
done
numer=$(tr -d '\n' <"$katalog/numer")
[ -n "$numer" ] || { echo "Xvfb did not start"; exit 1; }

status=0
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY LC_ALL=C DISPLAY=":$numer" XAUTHORITY="$katalog/brak" \
  timeout 60 "$program" >"$katalog/wyjscie" 2>"$katalog/bledy" || status=$?
echo "status $status; standard error:"
cat "$katalog/bledy"
zle=0
[ "$status" -eq 2 ] || { echo "expected status 2"; zle=1; }
[ "$(wc -l <"$katalog/bledy")" -eq 1 ] || { echo "expected one line on standard error"; zle=1; }
grep -q '^Rozuvoduz N-M: no graphical display' "$katalog/bledy" || { echo "expected the no-display line"; zle=1; }
[ ! -s "$katalog/wyjscie" ] || { echo "expected nothing on standard output"; zle=1; }
exit $zle
