// Opening a file the user named, which each system does its own way: posix/plik_systemu.cpp
// (Linux) or windows/plik_systemu.cpp, whichever the build compiles. The reading itself, and the
// check that the file did not change meanwhile (zmienil_sie_w_czasie_odczytu, plik.h, defined
// there too), are plik.cpp's.
#pragma once

#include <string>

#include "bledy.h"

struct stat;

namespace roz {

// The error of a file that cannot be read, with the system's reason `numer_bledu` (an errno).
BladPliku blad_odczytu(const std::string& nazwa, int numer_bledu);
// Throws unless `opis` is that of a regular file.
void tylko_zwykly(const struct stat& opis, const std::string& nazwa);

// Opens the regular file at `sciezka` for reading, as its bytes, and returns its descriptor, with
// its status in `opis`. Anything else is refused without waiting for it; throws BladPliku naming
// it as `nazwa`.
int otworz_zwykly_plik(const std::string& sciezka, const std::string& nazwa, struct stat& opis);

}  // namespace roz
