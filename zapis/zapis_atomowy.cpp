// The atomic writer.
#include "zapis_atomowy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "bledy.h"

namespace roz {

namespace {

// The saved file is a new one put in the old one's place, so it is made the old one's in owner,
// group and mode before it takes that place. Only what differs is changed: a user who owns the old
// file keeps it without the right to give files away.
void jak_stary(QSaveFile& plik, const struct stat& stary, const std::string& nazwa) {
    const int fd = plik.handle();
    struct stat nowy {};
    if (fstat(fd, &nowy) != 0) {
        const int numer = errno;
        plik.cancelWriting();
        throw blad_zapisu(nazwa, opis_bledu_systemu(numer));
    }
    auto odmow = [&plik, &nazwa](const char* co_pl, const char* co_en) {
        const std::string powod = std::strerror(errno);
        plik.cancelWriting();
        return blad_pliku(nazwa, 0, std::string(co_pl) + powod, std::string(co_en) + powod);
    };
    // Owner first: changing it clears the set-user-ID and set-group-ID bits the mode then restores.
    if ((nowy.st_uid != stary.st_uid || nowy.st_gid != stary.st_gid) &&
        fchown(fd, stary.st_uid, stary.st_gid) != 0)
        throw odmow("nie można zachować właściciela pliku, plik pozostaje bez zmian: ",
                    "cannot keep the file's owner, the file is left as it was: ");
    if (fchmod(fd, stary.st_mode & 07777) != 0)
        throw odmow("nie można zachować uprawnień pliku, plik pozostaje bez zmian: ",
                    "cannot keep the file's permissions, the file is left as it was: ");
}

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
