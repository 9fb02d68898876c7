// The saved file made the old one's, the Windows way; posix/zapis_systemu.cpp does the same on
// Linux.
#include "zapis_systemu.h"

namespace roz {

// A file saved in a folder takes the folder's access rights, as the file it replaces had them;
// there is no owner to give back, and a file marked read-only was refused before the save began.
void jak_stary(QSaveFile&, const struct stat&, const std::string&) {}

}  // namespace roz
