// What the window's room does each system's own way: posix/ (Linux) or windows/, whichever folder
// the build compiles; system_okna.cpp there reads the fonts ahead and lists the process's threads
// (watki.h), ekran_systemu.cpp asks whether a display takes the window.
#pragma once

namespace roz {

// Reads the font configuration and the list of installed fonts where the system keeps them in the
// process (fontconfig); may run on a thread of its own before the application object exists.
void wczytaj_konfiguracje_czcionek();

// Whether a display takes the window (ekran.h says it to the user when not). On Linux an X display
// that accepts this program's connection, kept open until the program ends, a Wayland socket that
// exists, or a platform other than X named for Qt, taken on trust; on Windows always.
bool jest_ekran();

}  // namespace roz
