# The default section of the window as a section file, on standard output: sourced by the
# benchmarks that time the command line on it.
cat <<'KONIEC'
[przekroj]
model = 1
fck = 50
fyd = 435
Es = 200
gamma_C = 1,4
b = 0,35
h = 0,50
a1 = 0,045
a2 = 0,185
a3 = 0,250
a4 = 0,315
a5 = 0,455
A1 = 3,015
A2 = 4,02
A3 = 0,00
A4 = 4,02
A5 = 6,04
NEd = 0
MEd = 0
skok_N = 1000
skok_M = 200
KONIEC
