// Opening a file the user named, the Windows way; posix/plik_systemu.cpp does the same on Linux.
// Windows has no FIFO to wait on: a regular file is opened as it is, in binary mode, so that its
// bytes come as they lie (no CR LF folded, no Ctrl+Z taken for the end).
#include "plik_systemu.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

#include "plik.h"

namespace roz {

int otworz_zwykly_plik(const std::string& sciezka, const std::string& nazwa, struct stat& opis) {
    if (stat(sciezka.c_str(), &opis) != 0) throw blad_odczytu(nazwa, errno);
    tylko_zwykly(opis, nazwa);
    const int fd = _open(sciezka.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) throw blad_odczytu(nazwa, errno);
    if (fstat(fd, &opis) != 0) {
        const int numer = errno;
        _close(fd);
        throw blad_odczytu(nazwa, numer);
    }
    return fd;
}

// The system keeps the modification time to the second here.
bool zmienil_sie_w_czasie_odczytu(const struct stat& przed, const struct stat& po, std::size_t przeczytane) {
    return przed.st_size != po.st_size || przed.st_mtime != po.st_mtime ||
           static_cast<std::size_t>(po.st_size) != przeczytane;
}

double sekundy_od_zmiany(int fd, const struct stat& opis) {
    const auto uchwyt = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    FILETIME zmiana{}, teraz{};
    if (uchwyt == INVALID_HANDLE_VALUE || !GetFileTime(uchwyt, nullptr, nullptr, &zmiana))
        return std::difftime(std::time(nullptr), opis.st_mtime);  // whole seconds, better than none
    GetSystemTimeAsFileTime(&teraz);
    // Both count 100 ns since 1601.
    const auto setki_ns = [](const FILETIME& t) {
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) |
                                         t.dwLowDateTime);
    };
    return static_cast<double>(setki_ns(teraz) - setki_ns(zmiana)) * 1e-7;
}

}  // namespace roz
