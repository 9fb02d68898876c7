// What the command line's room does the POSIX way (Linux): putting a program in this one's place,
// the console, whether two names lead to one file. windows/system_wiersza.h
// does the same on Windows; the build puts one of the two folders on the include path. Included
// through uruchom.h; inline, and what `rozuvoduz` itself uses needs the C library alone.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace roz {

// The locale variables say the language; unset, the messages are English.
inline bool system_po_polsku() {
    return false;
}

// The standard streams are the terminal's or what the shell redirected them to, as they are.
inline void przygotuj_konsole() {}

// Puts program `p` in this process's place with the same arguments, argv[0] included, so that it
// reads the command line as this one was given it. Only the kernel's /proc/self/exe says where
// this program lies: nothing a user sets (PATH, the environment, argv[0]) chooses what runs.
// Returns only when it cannot be started, having said why in one line on standard error, with
// `status_bledu`, the status this program then ends with.
inline int zastap_programem(const ProgramSkladowy& p, char** argv, int status_bledu) {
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
        return status_bledu;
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
        return status_bledu;
    }
    if (polski)
        std::fprintf(stderr, "Rozuvoduz N-M: brak %s (nie ma %s ani %s); zainstaluj program ponownie.\n",
                     p.nazwa_pl, sciezki[0], sciezki[1]);
    else
        std::fprintf(stderr, "Rozuvoduz N-M: %s is missing (no %s nor %s); install the program again.\n",
                     p.nazwa_en, sciezki[0], sciezki[1]);
    return status_bledu;
}

namespace szczegoly_posix {

// Whether the file at `nazwa` exists and is the one `opis` describes (the same device and inode).
inline bool ten_sam(const std::string& nazwa, const struct stat& opis) {
    struct stat o {};
    return stat(nazwa.c_str(), &o) == 0 && o.st_dev == opis.st_dev && o.st_ino == opis.st_ino;
}

}  // namespace szczegoly_posix

// Whether two names lead to one file (the same device and inode), both existing.
inline bool ten_sam_plik(const std::string& a, const std::string& b) {
    struct stat sb {};
    return stat(b.c_str(), &sb) == 0 && szczegoly_posix::ten_sam(a, sb);
}

// Whether `nazwa` leads to the file open as standard input (descriptor 0): the shell's
// redirection, or a name of it such as /dev/stdin.
inline bool to_plik_wejscia(const std::string& nazwa) {
    struct stat wejscie {};
    return fstat(STDIN_FILENO, &wejscie) == 0 && szczegoly_posix::ten_sam(nazwa, wejscie);
}

}  // namespace roz
