// Reading a whole file the user named.
#include "plik.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>

#include "bledy.h"

namespace roz {

namespace {

BladPliku blad_odczytu(const std::string& nazwa, int numer_bledu) {
    const std::string powod = std::strerror(numer_bledu);
    // The system's own text is English; the common causes are said in Polish too.
    const std::string po_polsku = numer_bledu == ENOENT   ? "nie ma takiego pliku"
                                  : numer_bledu == EACCES ? "brak uprawnień"
                                  : numer_bledu == EISDIR ? "to jest katalog"
                                                          : powod;
    return blad_pliku(nazwa, 0, "nie można odczytać pliku: " + po_polsku, "cannot read the file: " + powod);
}

BladPliku za_duzy(const std::string& nazwa) {
    return blad_pliku(nazwa, 0, "plik za duży", "file too large");
}

// A FIFO, a device or a socket is refused before it is read (a FIFO with no writer would wait for
// ever, a device may never end); a folder keeps the system's own words, which say what it is.
void tylko_zwykly(const struct stat& opis, const std::string& nazwa) {
    if (S_ISDIR(opis.st_mode)) throw blad_odczytu(nazwa, EISDIR);
    if (!S_ISREG(opis.st_mode)) throw blad_pliku(nazwa, 0, "to nie jest zwykły plik", "not a regular file");
}

// Standard input as it comes, a pipe, a terminal or a file, bounded all the same. Read with read(),
// which returns what there is: at a terminal the first end of input (Ctrl-D) ends it, as it ends
// `cat`; fread would ask again after the short read and wait for a second one.
std::string czytaj_wejscie(const std::string& nazwa) {
    std::string bajty;
    char bufor[1 << 16];
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, bufor, sizeof bufor);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw blad_odczytu(nazwa, errno);
        if (n == 0) break;
        bajty.append(bufor, static_cast<std::size_t>(n));
        if (bajty.size() > kNajwiekszyPlik) throw za_duzy(nazwa);
    }
    return bajty;
}

// A file another program is still writing ends where its writer has got to, often inside a line
// ("157" cut to "1"). A last line with no end in a file changed within the last two seconds is
// refused as one that may not be whole yet; a line end proves nothing, but a number cut short can no
// longer be read as a smaller one.
void niedokonczony(const struct stat& opis, std::string_view bajty, const std::string& nazwa) {
    if (bajty.empty() || bajty.back() == '\n') return;
    timespec teraz{};
    clock_gettime(CLOCK_REALTIME, &teraz);
    const double wiek = static_cast<double>(teraz.tv_sec - opis.st_mtim.tv_sec) +
                        static_cast<double>(teraz.tv_nsec - opis.st_mtim.tv_nsec) * 1e-9;
    if (std::abs(wiek) >= kCzasZapisu) return;
    const int nr = 1 + static_cast<int>(std::count(bajty.begin(), bajty.end(), '\n'));
    throw blad_pliku(nazwa, nr,
                     "wiersz bez końca w pliku zmienionym przed chwilą: plik może być jeszcze zapisywany; "
                     "spróbuj ponownie, gdy będzie cały",
                     "a line without an end in a file changed a moment ago: the file may still be being "
                     "written; try again when it is whole");
}

class Deskryptor {
  public:
    explicit Deskryptor(int fd) : fd_(fd) {}
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;
    ~Deskryptor() {
        if (fd_ >= 0) close(fd_);
    }
    int fd() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

bool zmienil_sie_w_czasie_odczytu(const struct stat& przed, const struct stat& po, std::size_t przeczytane) {
    return przed.st_size != po.st_size || przed.st_mtim.tv_sec != po.st_mtim.tv_sec ||
           przed.st_mtim.tv_nsec != po.st_mtim.tv_nsec || static_cast<std::size_t>(po.st_size) != przeczytane;
}

std::string czytaj_plik_lub_wejscie(const std::string& sciezka, const std::string& nazwa) {
    if (sciezka == kStandardoweWejscie) {
        std::string bajty = czytaj_wejscie(nazwa);
        // A file the shell gave as standard input may be one still being written too.
        struct stat opis {};
        if (fstat(STDIN_FILENO, &opis) == 0 && S_ISREG(opis.st_mode)) niedokonczony(opis, bajty, nazwa);
        return bajty;
    }
    // What the name leads to is looked at before it is opened, so that opening a device has no
    // effect; the opened file is looked at again, in case the name was given to another meanwhile.
    struct stat opis {};
    if (stat(sciezka.c_str(), &opis) != 0) throw blad_odczytu(nazwa, errno);
    tylko_zwykly(opis, nazwa);
    // Without blocking, so that not even a FIFO put in the file's place can hold the open.
    const Deskryptor plik(open(sciezka.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (plik.fd() < 0) throw blad_odczytu(nazwa, errno);
    if (fstat(plik.fd(), &opis) != 0) throw blad_odczytu(nazwa, errno);
    tylko_zwykly(opis, nazwa);
    const int flagi = fcntl(plik.fd(), F_GETFL);
    if (flagi < 0 || fcntl(plik.fd(), F_SETFL, flagi & ~O_NONBLOCK) != 0) throw blad_odczytu(nazwa, errno);
    if (static_cast<std::size_t>(opis.st_size) > kNajwiekszyPlik) throw za_duzy(nazwa);

    // A file of known size is read into one block that never moves.
    std::string bajty;
    bajty.reserve(static_cast<std::size_t>(opis.st_size) + 1);
    char bufor[1 << 16];
    for (;;) {
        const ssize_t n = read(plik.fd(), bufor, sizeof bufor);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw blad_odczytu(nazwa, errno);
        if (n == 0) break;
        bajty.append(bufor, static_cast<std::size_t>(n));
        if (bajty.size() > kNajwiekszyPlik) throw za_duzy(nazwa);
    }
    // A file written while it was read would be judged in part with no word said.
    struct stat po {};
    if (fstat(plik.fd(), &po) != 0) throw blad_odczytu(nazwa, errno);
    if (zmienil_sie_w_czasie_odczytu(opis, po, bajty.size()))
        throw blad_pliku(nazwa, 0, "plik zmienił się w czasie odczytu", "the file changed while it was read");
    niedokonczony(po, bajty, nazwa);
    return bajty;
}

}  // namespace roz
