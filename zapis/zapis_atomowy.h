// Writing a file whole or not at all: every file the program saves (the M-N export, a section,
// the combinations' results, a picture) goes through here.
#pragma once

#include <string>

class QSaveFile;

namespace roz {

// Writes `bajty` line by line through `plik` (a QSaveFile set to its target path) and commits it:
// the target is replaced only when everything was written. Any failure throws BladPliku naming the
// file as `plik` holds its name, with the system's reason in both languages (blad_zapisu: "No space
// left on device", "brak miejsca na urządzeniu"); the target then keeps what it had.
//
// The target, once links are followed, is a regular file or does not exist: a device, a FIFO or a
// folder is refused before anything is written (BladPliku naming it). A file replaced keeps its
// owner, group and mode: the new file is given them before it takes the old one's place. Where
// the system does not allow that (another user's file saved by one who is not root), the save is
// refused with BladPliku naming the file and the system's reason, and the old file stays as it was.
void zapisz_atomowo(QSaveFile& plik, const std::string& bajty);

}  // namespace roz
