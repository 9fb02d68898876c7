// The M-N export: the curve points of both branches as text, and writing them without ever
// leaving a half-written file in place of the old one.
#pragma once

#include <string>

class QSaveFile;

namespace roz {

class StanObliczen;

// 503 lines "M1; N1; M2; N2" in "%8.3f" with the process-wide separator, CR LF after each.
std::string tekst_eksportu(const StanObliczen& s);

// Writes `bajty` line by line through `plik` (a QSaveFile set to its target path) and commits it: the target
// is replaced only when everything was written. Throws Blad with the platform's description of
// what failed; the target then keeps what it had.
void zapisz_atomowo(QSaveFile& plik, const std::string& bajty);

}  // namespace roz
