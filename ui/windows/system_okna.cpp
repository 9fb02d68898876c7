// What the window's room does the Windows way; posix/system_okna.cpp does the same on Linux.
#include "system_okna.h"
#include "watki.h"

namespace roz {

// The toolkit reads the system's fonts through DirectWrite as it needs them: nothing to read ahead.
void wczytaj_konfiguracje_czcionek() {}

// Used only by the leak check's wait at exit, and no Windows build has the leak check.
std::vector<std::string> inne_watki() {
    return {};
}

}  // namespace roz
