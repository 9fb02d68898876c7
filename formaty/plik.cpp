// Reading a whole file the user named.
#include "plik.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "bledy.h"
#include "plik_systemu.h"

namespace roz {

BladPliku blad_odczytu(const std::string& nazwa, int numer_bledu) {
    const std::string powod = std::strerror(numer_bledu);
    // The system's own text is English; the common causes are said in Polish too.
    const std::string po_polsku = numer_bledu == ENOENT   ? "nie ma takiego pliku"
                                  : numer_bledu == EACCES ? "brak uprawnień"
                                  : numer_bledu == EISDIR ? "to jest katalog"
                                                          : powod;
    return blad_pliku(nazwa, 0, "nie można odczytać pliku: " + po_polsku, "cannot read the file: " + powod);
}

// A FIFO, a device or a socket is refused before it is read (a FIFO with no writer would wait for
// ever, a device may never end); a folder keeps the system's own words, which say what it is.
void tylko_zwykly(const struct stat& opis, const std::string& nazwa) {
    if (S_ISDIR(opis.st_mode)) throw blad_odczytu(nazwa, EISDIR);
    if (!S_ISREG(opis.st_mode)) throw blad_pliku(nazwa, 0, "to nie jest zwykły plik", "not a regular file");
}

namespace {

BladPliku za_duzy(const std::string& nazwa) {
    return blad_pliku(nazwa, 0, "plik za duży", "file too large");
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
void niedokonczony(int fd, const struct stat& opis, std::string_view bajty, const std::string& nazwa) {
    if (bajty.empty() || bajty.back() == '\n') return;
    if (std::abs(sekundy_od_zmiany(fd, opis)) >= kCzasZapisu) return;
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

std::string czytaj_plik_lub_wejscie(const std::string& sciezka, const std::string& nazwa) {
    if (sciezka == kStandardoweWejscie) {
        std::string bajty = czytaj_wejscie(nazwa);
        // A file the shell gave as standard input may be one still being written too.
        struct stat opis {};
        if (fstat(STDIN_FILENO, &opis) == 0 && S_ISREG(opis.st_mode))
            niedokonczony(STDIN_FILENO, opis, bajty, nazwa);
        return bajty;
    }
    struct stat opis {};
    const Deskryptor plik(otworz_zwykly_plik(sciezka, nazwa, opis));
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
    niedokonczony(plik.fd(), po, bajty, nazwa);
    return bajty;
}

}  // namespace roz
