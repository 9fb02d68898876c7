// What the window's room does each system's own way: posix/system_okna.cpp (Linux) or
// windows/system_okna.cpp, whichever the build compiles; the process's threads (watki.h) are listed
// there too.
#pragma once

namespace roz {

// Reads the font configuration and the list of installed fonts where the system keeps them in the
// process (fontconfig); may run on a thread of its own before the application object exists.
void wczytaj_konfiguracje_czcionek();

}  // namespace roz
