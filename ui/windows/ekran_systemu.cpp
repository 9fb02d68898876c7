// Whether a display takes the window, the Windows way; posix/ekran_systemu.cpp asks on Linux.
#include "system_okna.h"

namespace roz {

// A Windows session always has its desktop: the window's program never lacks a display.
bool jest_ekran() {
    return true;
}

}  // namespace roz
