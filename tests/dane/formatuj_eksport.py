#!/usr/bin/env python3
# Writes the reference M-N export file from the curve's exact doubles, formatted by Python's own
# printf-style formatting rather than by the program's formatter.
# Run from the repository root:
#   python3 tests/dane/formatuj_eksport.py < tests/dane/krzywa_domyslna.txt > tests/dane/wyniki_M-N_domyslne.txt
# krzywa_domyslna.txt holds, per neutral-axis position, M1 N1 M2 N2 of the default section (model 1)
# as hexadecimal floats; test_eksport checks that the calculation still gives exactly these doubles.
import sys

for linia in sys.stdin:
    liczby = [float.fromhex(t) for t in linia.split()]
    pola = ['%8.3f' % v for v in liczby]
    sys.stdout.buffer.write(('; '.join(pola).replace('.', ',') + '\r\n').encode('ascii'))
