// The saved file made the old one's, the POSIX way (Linux); windows/zapis_systemu.cpp does the
// same on Windows.
#include "zapis_systemu.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "bledy.h"

namespace roz {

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

}  // namespace roz
