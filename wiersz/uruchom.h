// Putting one of the program's own programs in this process's place: `rozuvoduz` hands the window
// to rozuvoduz-okno, the report to rozuvoduz-raport and the rest of the command line to
// rozuvoduz-wiersz. Plain C and POSIX, so that the
// program users start needs no library of its own beyond the C library.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace roz {

// The language of messages outside the window: Polish when the first of LC_ALL, LC_MESSAGES and
// LANG that is set starts with "pl", as for any program's messages.
inline bool komunikaty_po_polsku() {
    const char* const zmienne[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* zmienna : zmienne) {
        const char* v = std::getenv(zmienna);
        if (v != nullptr && *v != '\0') return std::strncmp(v, "pl", 2) == 0;
    }
    return false;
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

// Puts program `p` in this process's place with the same arguments, argv[0] included, so that it
// reads the command line as this one was given it. Only the kernel's /proc/self/exe says where
// this program lies: nothing a user sets (PATH, the environment, argv[0]) chooses what runs.
// Returns only when it cannot be started, having said why in one line on standard error.
inline void zastap_programem(const ProgramSkladowy& p, char** argv) {
    const bool polski = komunikaty_po_polsku();
    char katalog[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", katalog, sizeof katalog);
    // A name as long as the buffer may have been cut: no folder is guessed from part of it.
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof katalog) {
        const char* powod = n < 0 ? std::strerror(errno) : (polski ? "nazwa za długa" : "name too long");
        std::fprintf(stderr,
                     polski ? "Rozuvoduz N-M: nie można ustalić, gdzie leży program (/proc/self/exe): %s\n"
                            : "Rozuvoduz N-M: cannot tell where the program lies (/proc/self/exe): %s\n",
                     powod);
        return;
    }
    const char* ukosnik = nullptr;  // the last one: the program's folder ends there
    for (const char* k = katalog; k < katalog + n; ++k)
        if (*k == '/') ukosnik = k;
    const int dlugosc = ukosnik ? static_cast<int>(ukosnik - katalog) + 1 : 0;
    char sciezki[2][2 * PATH_MAX];
    for (int i = 0; i < 2; ++i) {
        std::snprintf(sciezki[i], sizeof sciezki[i], "%.*s%s", dlugosc, katalog, p.miejsca[i]);
        execv(sciezki[i], argv);
        if (errno == ENOENT) continue;
        const char* powod = std::strerror(errno);
        if (polski)
            std::fprintf(stderr, "Rozuvoduz N-M: nie można uruchomić %s %s: %s\n", p.nazwa_pl, sciezki[i],
                         powod);
        else
            std::fprintf(stderr, "Rozuvoduz N-M: cannot start %s %s: %s\n", p.nazwa_en, sciezki[i], powod);
        return;
    }
    if (polski)
        std::fprintf(stderr, "Rozuvoduz N-M: brak %s (nie ma %s ani %s); zainstaluj program ponownie.\n",
                     p.nazwa_pl, sciezki[0], sciezki[1]);
    else
        std::fprintf(stderr, "Rozuvoduz N-M: %s is missing (no %s nor %s); install the program again.\n",
                     p.nazwa_en, sciezki[0], sciezki[1]);
}

}  // namespace roz
