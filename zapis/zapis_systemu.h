// What the atomic writer does each system's own way: posix/zapis_systemu.cpp (Linux) or
// windows/zapis_systemu.cpp, whichever the build compiles.
#pragma once

#include <string>

class QSaveFile;
struct stat;

namespace roz {

// Makes the new file open in `plik` the old one's (`stary`, its status) before it takes that
// one's place; throws BladPliku naming the file as `nazwa`, the writing cancelled, where it cannot.
void jak_stary(QSaveFile& plik, const struct stat& stary, const std::string& nazwa);

}  // namespace roz
