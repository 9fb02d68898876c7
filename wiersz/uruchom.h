// Putting one of the program's own programs in this process's place: `rozuvoduz` hands the window
// to rozuvoduz-okno, the report to rozuvoduz-raport and the rest of the command line to
// rozuvoduz-wiersz. Plain C and the system's own calls (system_wiersza.h), so that the program
// users start needs no library of its own beyond the C library.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace roz {

// The system's language when no locale variable says one (system_wiersza.h).
inline bool system_po_polsku();

// The language of messages outside the window: Polish when the first of LC_ALL, LC_MESSAGES and
// LANG that is set starts with "pl", as for any program's messages; with none set, the system's.
inline bool komunikaty_po_polsku() {
    const char* const zmienne[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* zmienna : zmienne) {
        const char* v = std::getenv(zmienna);
        if (v != nullptr && *v != '\0') return std::strncmp(v, "pl", 2) == 0;
    }
    return system_po_polsku();
}

// One of the programs: where it lies relative to the folder of the program that starts it (beside
// it in the build tree and in the package's private folder, then where the package puts it seen
// from /usr/bin), and its name in messages, Polish in the genitive.
struct ProgramSkladowy {
    const char* miejsca[2];
    const char* nazwa_pl;  // "programu okna"
    const char* nazwa_en;  // "the window's program"
};

#ifdef ROZ_OKNO
// The two programs `rozuvoduz` starts, where the build says they lie (the programs that start them
// are built with ROZ_OKNO, ROZ_WIERSZ and their installed places defined).
constexpr ProgramSkladowy kProgramOkna{
    {ROZ_OKNO, ROZ_OKNO_ZAINSTALOWANE}, "programu okna", "the window's program"};
constexpr ProgramSkladowy kProgramWiersza{
    {ROZ_WIERSZ, ROZ_WIERSZ_ZAINSTALOWANY}, "programu wiersza poleceń", "the command line's program"};
#endif
#ifdef ROZ_RAPORT
// The report's program (output/), which draws a PDF and so needs fonts: `rozuvoduz --raport ...`.
constexpr ProgramSkladowy kProgramRaportu{
    {ROZ_RAPORT, ROZ_RAPORT_ZAINSTALOWANY}, "programu raportu", "the report's program"};
#endif

// The command line asks for a report: "--raport" or "--raport=NAME" before any "--". Its program
// reads the rest of the line and refuses what does not belong with a report.
inline bool polecenie_raportu(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) return false;
        if (std::strcmp(argv[i], "--raport") == 0 || std::strncmp(argv[i], "--raport=", 9) == 0) return true;
    }
    return false;
}

}  // namespace roz

// What the system does its own way (starting a program in this one's place, the display, the
// console, telling two names of one file apart): posix/system_wiersza.h or windows/system_wiersza.h,
// whichever folder the build puts on the include path.
#include "system_wiersza.h"
