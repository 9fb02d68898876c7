// The atomic writer.
#include "zapis_atomowy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "bledy.h"
#include "zapis_systemu.h"

namespace roz {

namespace {

// Why the file could not be opened, written or put in place: the system's reason when the call
// that failed left one in errno (a full disk says so, where the toolkit's own text is "Unknown
// error"), the toolkit's words otherwise.
OpisBledu powod(int numer, const QSaveFile& plik) {
    return numer != 0 ? opis_bledu_systemu(numer) : opis_bledu_systemu(plik.errorString().toStdString());
}

}  // namespace

void zapisz_atomowo(QSaveFile& plik, const std::string& bajty) {
    const std::string nazwa = plik.fileName().toStdString();
    // The rename that replaces the target would put a regular file in the place of a device, a
    // FIFO or a folder (as root even of /dev/null): anything but a regular file is left alone.
    struct stat stary {};
    const bool istnieje = stat(QFile::encodeName(plik.fileName()).constData(), &stary) == 0;
    if (istnieje && !S_ISREG(stary.st_mode))
        throw blad_pliku(nazwa, 0, "to nie jest zwykły plik, nic nie zapisano",
                         "not a regular file, nothing was written");
    // A file marked read-only is the user's "keep this": refused even where the rename that
    // replaces it would be allowed (as for root).
    if (istnieje && !(stary.st_mode & S_IWUSR)) throw blad_zapisu(nazwa, opis_bledu_systemu(EACCES));
    // Unbuffered: each line goes to the disk at once, so a failure carries its own cause.
    errno = 0;
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw blad_zapisu(nazwa, powod(errno, plik));
    if (istnieje) jak_stary(plik, stary, nazwa);
    // Line by line, stopping at the first write that fails; the target is untouched until commit.
    std::size_t od = 0;
    while (od < bajty.size()) {
        const std::size_t koniec = bajty.find('\n', od);
        const std::size_t do_ = koniec == std::string::npos ? bajty.size() : koniec + 1;
        const qint64 n = static_cast<qint64>(do_ - od);
        // A full disk takes what fits and refuses the rest: the write comes back short, with no
        // word from the toolkit but the errno of the write that was refused.
        errno = 0;
        if (plik.write(bajty.data() + od, n) != n) {
            const OpisBledu opis = powod(errno, plik);
            plik.cancelWriting();
            throw blad_zapisu(nazwa, opis);
        }
        od = do_;
    }
    errno = 0;
    if (!plik.commit()) throw blad_zapisu(nazwa, powod(errno, plik));
}

}  // namespace roz
