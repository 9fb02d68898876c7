// Opening a file the user named and the time of its last change, which each system gives its own
// way: posix/plik_systemu.cpp (Linux) or windows/plik_systemu.cpp, whichever the build compiles.
// The reading itself is plik.cpp's; the check that the file did not change meanwhile
// (zmienil_sie_w_czasie_odczytu, plik.h) is defined in the system's file too.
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

// How many seconds ago the file open on `fd`, of status `opis`, was last changed (less than 0 when
// its time lies ahead of the clock): to the nanosecond on Linux, from the status; to the system's
// 100 ns on Windows, from the open file's handle, since its status keeps whole seconds.
double sekundy_od_zmiany(int fd, const struct stat& opis);

}  // namespace roz
