// Opening a file the user named, the POSIX way (Linux); windows/plik_systemu.cpp does the same on
// Windows.
#include "plik_systemu.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "plik.h"

namespace roz {

int otworz_zwykly_plik(const std::string& sciezka, const std::string& nazwa, struct stat& opis) {
    // What the name leads to is looked at before it is opened, so that opening a device has no
    // effect; the opened file is looked at again, in case the name was given to another meanwhile.
    if (stat(sciezka.c_str(), &opis) != 0) throw blad_odczytu(nazwa, errno);
    tylko_zwykly(opis, nazwa);
    // Without blocking, so that not even a FIFO put in the file's place can hold the open.
    const int fd = open(sciezka.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw blad_odczytu(nazwa, errno);
    try {
        if (fstat(fd, &opis) != 0) throw blad_odczytu(nazwa, errno);
        tylko_zwykly(opis, nazwa);
        const int flagi = fcntl(fd, F_GETFL);
        if (flagi < 0 || fcntl(fd, F_SETFL, flagi & ~O_NONBLOCK) != 0) throw blad_odczytu(nazwa, errno);
    } catch (...) {
        close(fd);
        throw;
    }
    return fd;
}

bool zmienil_sie_w_czasie_odczytu(const struct stat& przed, const struct stat& po, std::size_t przeczytane) {
    return przed.st_size != po.st_size || przed.st_mtim.tv_sec != po.st_mtim.tv_sec ||
           przed.st_mtim.tv_nsec != po.st_mtim.tv_nsec || static_cast<std::size_t>(po.st_size) != przeczytane;
}

double sekundy_od_zmiany(int /*fd: the status says it*/, const struct stat& opis) {
    timespec teraz{};
    clock_gettime(CLOCK_REALTIME, &teraz);
    return static_cast<double>(teraz.tv_sec - opis.st_mtim.tv_sec) +
           static_cast<double>(teraz.tv_nsec - opis.st_mtim.tv_nsec) * 1e-9;
}

}  // namespace roz
