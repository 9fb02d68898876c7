// What the command line's room does the Windows way: starting a program in this one's place, the
// console, whether two names lead to one file. posix/system_wiersza.h does the same
// on Linux; the build puts one of the two folders on the include path. Included through
// uruchom.h; inline, and what `rozuvoduz` itself uses needs the C library and the system alone.
//
// Names are UTF-8 throughout: every program carries a manifest that makes UTF-8 its code page, so
// argv, the C library's fopen and Qt's local 8-bit names agree; the system's wide names are
// converted where they are asked for.
#pragma once

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace roz {

// Windows users seldom set a locale variable: the language of the system's own texts decides.
inline bool system_po_polsku() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_POLISH;
}

namespace szczegoly_windows {

inline UINT strona_kodowa_na_wyjsciu = 0;  // the console's own, put back at exit

inline void napraw_strumien(std::FILE* strumien, DWORD uchwyt, const char* tryb) {
    const HANDLE h = GetStdHandle(uchwyt);
    if (h == nullptr || h == INVALID_HANDLE_VALUE) std::freopen("CONOUT$", tryb, strumien);
}

inline void binarnie(std::FILE* strumien) {
    if (_fileno(strumien) >= 0) _setmode(_fileno(strumien), _O_BINARY);
}

// The system's reason for error `numer`, as one line of UTF-8 without the final full stop.
inline void opis_bledu(DWORD numer, char* bufor, int rozmiar) {
    wchar_t tekst[512];
    DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, numer, 0,
                             tekst, 512, nullptr);
    while (n > 0 &&
           (tekst[n - 1] == L'\r' || tekst[n - 1] == L'\n' || tekst[n - 1] == L'.' || tekst[n - 1] == L' '))
        --n;
    tekst[n] = L'\0';
    if (n == 0 || WideCharToMultiByte(CP_UTF8, 0, tekst, -1, bufor, rozmiar, nullptr, nullptr) == 0)
        std::snprintf(bufor, static_cast<std::size_t>(rozmiar), "error %lu",
                      static_cast<unsigned long>(numer));
}

}  // namespace szczegoly_windows

// The standard streams. A console program shares the console it was started from; the window's
// program, of the graphical subsystem, has streams only when its starter passed them (`rozuvoduz`
// does), and otherwise takes those of the console it was started from, if any, so that a batch
// mode or a message asked for by hand lands there. The streams are binary: a line ends in LF
// alone, the same bytes as on Linux, and standard input is read as it comes (no CR LF folded, no
// Ctrl+Z taken for its end). A console shows the bytes as UTF-8 until this program ends, when its
// own code page is put back.
inline void przygotuj_konsole() {
    using namespace szczegoly_windows;
    const HANDLE bledy = GetStdHandle(STD_ERROR_HANDLE), wyjscie = GetStdHandle(STD_OUTPUT_HANDLE);
    const bool bez_strumieni = (bledy == nullptr || bledy == INVALID_HANDLE_VALUE) &&
                               (wyjscie == nullptr || wyjscie == INVALID_HANDLE_VALUE);
    if (bez_strumieni && AttachConsole(ATTACH_PARENT_PROCESS)) {
        napraw_strumien(stdout, STD_OUTPUT_HANDLE, "w");
        napraw_strumien(stderr, STD_ERROR_HANDLE, "w");
    }
    binarnie(stdin);
    binarnie(stdout);
    binarnie(stderr);
    DWORD tryb = 0;
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &tryb) ||
        GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &tryb)) {
        strona_kodowa_na_wyjsciu = GetConsoleOutputCP();
        if (strona_kodowa_na_wyjsciu != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
            std::atexit([] { SetConsoleOutputCP(strona_kodowa_na_wyjsciu); });
    }
}

// Starts program `p`, which lies beside this one, with this process's own command line (argv[0]
// included, so that it reads the line as this one was given it) and the same standard streams,
// waits for it and returns its exit status: Windows has no call that puts another program in a
// process's place. Ctrl+C is the started program's to answer; this one only passes its status
// on. Only the system's own record of this program's file says where it lies: nothing a user
// sets (PATH, the environment, argv[0]) chooses what runs. When the program cannot be started it
// says why in one line on standard error and returns `status_bledu`.
inline int zastap_programem(const ProgramSkladowy& p, char** /*argv: the same line, as the system keeps it*/,
                            int status_bledu) {
    using namespace szczegoly_windows;
    const bool polski = komunikaty_po_polsku();
    static wchar_t katalog[32768];
    const DWORD n = GetModuleFileNameW(nullptr, katalog, 32768);
    char powod[1024];
    if (n == 0 || n >= 32768) {
        opis_bledu(n == 0 ? GetLastError() : ERROR_INSUFFICIENT_BUFFER, powod, sizeof powod);
        std::fprintf(stderr,
                     polski ? "Rozuvoduz N-M: nie można ustalić, gdzie leży program (GetModuleFileName): %s\n"
                            : "Rozuvoduz N-M: cannot tell where the program lies (GetModuleFileName): %s\n",
                     powod);
        return status_bledu;
    }
    DWORD dlugosc = 0;  // up to the last separator: the program's folder
    for (DWORD k = 0; k < n; ++k)
        if (katalog[k] == L'\\' || katalog[k] == L'/') dlugosc = k + 1;
    // Both places are the same folder in the installed program; the second is then not tried.
    const int miejsc = std::strcmp(p.miejsca[0], p.miejsca[1]) == 0 ? 1 : 2;
    static wchar_t sciezka[32768 + MAX_PATH], linia[32768];
    static char sciezki[2][4 * 32768];
    for (int i = 0; i < miejsc; ++i) {
        std::wmemcpy(sciezka, katalog, dlugosc);
        MultiByteToWideChar(CP_UTF8, 0, p.miejsca[i], -1, sciezka + dlugosc, MAX_PATH);
        WideCharToMultiByte(CP_UTF8, 0, sciezka, -1, sciezki[i], sizeof sciezki[i], nullptr, nullptr);
        // CreateProcess may write into the line it is given: a copy of this process's own.
        std::wcsncpy(linia, GetCommandLineW(), 32767);
        linia[32767] = L'\0';
        STARTUPINFOW start{};
        start.cb = sizeof start;
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        start.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        start.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        PROCESS_INFORMATION proces{};
        if (!CreateProcessW(sciezka, linia, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &proces)) {
            const DWORD blad = GetLastError();
            if (blad == ERROR_FILE_NOT_FOUND || blad == ERROR_PATH_NOT_FOUND) continue;
            opis_bledu(blad, powod, sizeof powod);
            if (polski)
                std::fprintf(stderr, "Rozuvoduz N-M: nie można uruchomić %s %s: %s\n", p.nazwa_pl, sciezki[i],
                             powod);
            else
                std::fprintf(stderr, "Rozuvoduz N-M: cannot start %s %s: %s\n", p.nazwa_en, sciezki[i],
                             powod);
            return status_bledu;
        }
        SetConsoleCtrlHandler(nullptr, TRUE);
        CloseHandle(proces.hThread);
        WaitForSingleObject(proces.hProcess, INFINITE);
        DWORD status = static_cast<DWORD>(status_bledu);
        GetExitCodeProcess(proces.hProcess, &status);
        CloseHandle(proces.hProcess);
        return static_cast<int>(status);
    }
    if (miejsc == 1) {
        if (polski)
            std::fprintf(stderr, "Rozuvoduz N-M: brak %s (nie ma %s); zainstaluj program ponownie.\n",
                         p.nazwa_pl, sciezki[0]);
        else
            std::fprintf(stderr, "Rozuvoduz N-M: %s is missing (no %s); install the program again.\n",
                         p.nazwa_en, sciezki[0]);
    } else if (polski) {
        std::fprintf(stderr, "Rozuvoduz N-M: brak %s (nie ma %s ani %s); zainstaluj program ponownie.\n",
                     p.nazwa_pl, sciezki[0], sciezki[1]);
    } else {
        std::fprintf(stderr, "Rozuvoduz N-M: %s is missing (no %s nor %s); install the program again.\n",
                     p.nazwa_en, sciezki[0], sciezki[1]);
    }
    return status_bledu;
}

namespace szczegoly_windows {

// What tells a file apart on its system: the volume's serial number and the file's id on it.
struct TozsamoscPliku {
    unsigned long long wolumin = 0;
    FILE_ID_128 id{};
};

// The identity of the file open on `h`; a pipe, the console or a device has none. The file id
// comes from FileIdInfo, which also answers for the handle a shell's redirection gives the
// program, where the older GetFileInformationByHandle may refuse it (as Wine does).
inline bool opis_pliku(HANDLE h, TozsamoscPliku& o) {
    if (h == nullptr || h == INVALID_HANDLE_VALUE || GetFileType(h) != FILE_TYPE_DISK) return false;
    FILE_ID_INFO i{};
    if (GetFileInformationByHandleEx(h, FileIdInfo, &i, sizeof i) != 0) {
        o.wolumin = i.VolumeSerialNumber;
        o.id = i.FileId;
        return true;
    }
    BY_HANDLE_FILE_INFORMATION b{};
    if (GetFileInformationByHandle(h, &b) == 0) return false;
    o.wolumin = b.dwVolumeSerialNumber;
    const unsigned long long indeks =
        (static_cast<unsigned long long>(b.nFileIndexHigh) << 32) | b.nFileIndexLow;
    std::memcpy(o.id.Identifier, &indeks, sizeof indeks);
    return true;
}

inline bool opis_pliku(const std::string& nazwa, TozsamoscPliku& o) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, nazwa.c_str(), -1, nullptr, 0);
    if (n <= 0) return false;
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, nazwa.c_str(), -1, w.data(), n);
    const HANDLE h = CreateFileW(w.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    const bool ok = opis_pliku(h, o);
    CloseHandle(h);
    return ok;
}

// One file: the same id on the same volume. A handle whose volume the system cannot name (0: Wine
// for a redirected standard input) is matched by the id alone; a false match there only refuses
// a write.
inline bool ten_sam(const TozsamoscPliku& a, const TozsamoscPliku& b) {
    const bool wolumin = a.wolumin == b.wolumin || a.wolumin == 0 || b.wolumin == 0;
    return wolumin && std::memcmp(a.id.Identifier, b.id.Identifier, sizeof a.id.Identifier) == 0;
}

}  // namespace szczegoly_windows

// Whether two names lead to one file (the same volume and file index), both existing.
inline bool ten_sam_plik(const std::string& a, const std::string& b) {
    using namespace szczegoly_windows;
    TozsamoscPliku oa, ob;
    return opis_pliku(a, oa) && opis_pliku(b, ob) && ten_sam(oa, ob);
}

// Whether `nazwa` leads to the file open as standard input (its handle): the shell's redirection.
// A pipe or the console is no file of a volume and matches no name.
inline bool to_plik_wejscia(const std::string& nazwa) {
    using namespace szczegoly_windows;
    TozsamoscPliku ow, on;
    return opis_pliku(GetStdHandle(STD_INPUT_HANDLE), ow) && opis_pliku(nazwa, on) && ten_sam(ow, on);
}

}  // namespace roz
