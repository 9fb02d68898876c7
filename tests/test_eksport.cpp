// The export file byte for byte, the writer that never leaves a broken file behind and says why in
// the platform's words, and the reader that takes regular files only and whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "bledy.h"
#include "eksport.h"
#include "obliczenia.h"
#include "okno_testowe.h"
#include "plik.h"
#include "plik_testowy.h"
#include "zapis_atomowy.h"

namespace roz {
namespace {

using test::plik;

class Eksport : public ::testing::Test {
  protected:
    test::OknoTestowe okno;
    std::unique_ptr<StanObliczen> s = std::make_unique<StanObliczen>(okno);
    QTemporaryDir katalog;
};

TEST_F(Eksport, DefaultSectionMatchesTheReferenceFile) {
    s->btn_Oblicz_Click();
    // The reference was formatted by a separate tool (dane/formatuj_eksport.py) from the doubles
    // in dane/krzywa_domyslna.txt, which must be exactly what the calculation gives.
    std::istringstream krzywa(plik(QStringLiteral(ROZ_DANE_TESTOWE "/krzywa_domyslna.txt")));
    int i = 0;
    for (std::string m1, n1, m2, n2; krzywa >> m1 >> n1 >> m2 >> n2; ++i) {
        ASSERT_LT(i, kPozycje);
        const double wzor[] = {std::strtod(m1.c_str(), nullptr), std::strtod(n1.c_str(), nullptr),
                               std::strtod(m2.c_str(), nullptr), std::strtod(n2.c_str(), nullptr)};
        const double wynik[] = {s->tmom1[i], s->tsil1[i], s->tmom2[i], s->tsil2[i]};
        for (int k = 0; k < 4; ++k)
            ASSERT_EQ(wynik[k], wzor[k]) << "position " << i << ", column " << k + 1;
    }
    EXPECT_EQ(i, kPozycje);
    const std::string wzorzec = plik(QStringLiteral(ROZ_DANE_TESTOWE "/wyniki_M-N_domyslne.txt"));
    ASSERT_EQ(wzorzec.size(), 20120u);
    EXPECT_EQ(tekst_eksportu(*s), wzorzec);
}

TEST_F(Eksport, BeforeAnyCalculationEveryLineIsFourZeros) {
    const std::string t = tekst_eksportu(*s);
    std::string wzorzec;
    for (int i = 0; i < 503; ++i)
        wzorzec += "   0,000;    0,000;    0,000;    0,000\r\n";
    EXPECT_EQ(t, wzorzec);
    EXPECT_EQ(wzorzec.size(), 503u * 40);
}

TEST_F(Eksport, LargeNegativeValuesWidenTheirField) {
    s->tmom1[0] = -1234.5678;
    s->tsil2[0] = -999.9994;
    s->tsil1[502] = 12345678.25;
    const std::string t = tekst_eksportu(*s);
    EXPECT_EQ(t.substr(0, 41), "-1234,568;    0,000;    0,000; -999,999\r\n");
    EXPECT_NE(t.find("\r\n   0,000; 12345678,250;    0,000;    0,000\r\n"), std::string::npos);
    for (unsigned char c : t)
        ASSERT_LT(c, 128);
}

TEST_F(Eksport, ReplacesAnExistingFileWhole) {
    const QString cel = katalog.filePath(QStringLiteral("wyniki.txt"));
    {
        QFile f(cel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(50000, 'x'));  // longer than the new contents
    }
    QSaveFile zapis(cel);
    zapisz_atomowo(zapis, tekst_eksportu(*s));
    EXPECT_EQ(plik(cel), tekst_eksportu(*s));
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("wyniki.txt")});
}

// A device that fails after a number of bytes, as a full disk would.
class ZapisZAwaria : public QSaveFile {
  public:
    ZapisZAwaria(const QString& nazwa, qint64 limit) : QSaveFile(nazwa), limit_(limit) {}
    int zapisow = 0;

  protected:
    qint64 writeData(const char* dane, qint64 n) override {
        ++zapisow;
        if (zapisane_ + n > limit_) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        zapisane_ += n;
        return QSaveFile::writeData(dane, n);
    }

  private:
    qint64 limit_, zapisane_ = 0;
};

TEST_F(Eksport, AFailurePartWayLeavesTheOldFileUntouched) {
    const QString cel = katalog.filePath(QStringLiteral("stary.txt"));
    {
        QFile f(cel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the engineer's previous results\r\n");
    }
    s->btn_Oblicz_Click();
    // Written line by line, so the failure comes after 25 lines have gone out.
    const std::string tekst = tekst_eksportu(*s);
    ZapisZAwaria zapis(cel, 1000);
    try {
        zapisz_atomowo(zapis, tekst);
        ADD_FAILURE() << "no error";
    } catch (const BladPliku& e) {
        // The file and the platform's words, said in Polish too.
        EXPECT_EQ(e.komunikat(pl),
                  cel.toStdString() + ": nie można zapisać pliku: brak miejsca na urządzeniu");
        EXPECT_EQ(e.komunikat(en), cel.toStdString() + ": cannot write the file: No space left on device");
    }
    EXPECT_EQ(zapis.zapisow, 26);  // 25 lines of 40 bytes went out, the 26th failed
    EXPECT_EQ(plik(cel), "the engineer's previous results\r\n");
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("stary.txt")});
}

TEST_F(Eksport, AFolderThatCannotTakeTheFileIsAnError) {
    const QString zwykly = katalog.filePath(QStringLiteral("plik"));
    {
        QFile f(zwykly);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct {
        QString sciezka;
        const char *opis_pl, *opis_en;
    } przypadki[] = {
        {zwykly + QStringLiteral("/wyniki.txt"), "to nie jest katalog", "Not a directory"},
        {katalog.filePath(QStringLiteral("brak/wyniki.txt")), "nie ma takiego pliku ani katalogu",
         "No such file or directory"},
    };
    for (const auto& p : przypadki) {
        QSaveFile zapis(p.sciezka);
        const std::string nazwa = p.sciezka.toStdString();
        try {
            zapisz_atomowo(zapis, tekst_eksportu(*s));
            ADD_FAILURE() << nazwa;
        } catch (const BladPliku& e) {
            EXPECT_EQ(e.komunikat(pl), nazwa + ": nie można zapisać pliku: " + p.opis_pl);
            EXPECT_EQ(e.komunikat(en), nazwa + ": cannot write the file: " + p.opis_en);
        }
        EXPECT_FALSE(QFile::exists(p.sciezka));
    }
}

// The system's reasons a save meets, by number and by the text a toolkit gives in place of one: the
// C library's words in English, said in Polish for the causes a user meets with files.
TEST(OpisBledu, TheSystemsReasonInBothLanguages) {
    const struct {
        int numer;
        const char *pl, *en;
    } przypadki[] = {
        {ENOSPC, "brak miejsca na urządzeniu", "No space left on device"},
        {EDQUOT, "przekroczony przydział miejsca na dysku", "Disk quota exceeded"},
        {EROFS, "system plików tylko do odczytu", "Read-only file system"},
        {EACCES, "brak uprawnień", "Permission denied"},
        {EXDEV, "Invalid cross-device link",
         "Invalid cross-device link"},  // no Polish: as the system says it
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.en);
        for (const OpisBledu& o : {opis_bledu_systemu(p.numer), opis_bledu_systemu(std::string(p.en))}) {
            EXPECT_EQ(o.pl, p.pl);
            EXPECT_EQ(o.en, p.en);
        }
    }
    EXPECT_EQ(opis_bledu_systemu(std::string("Unknown error")).pl, "Unknown error");
}

// A disk that fills up during the save: a file system of 16 kB of its own (a tmpfs, mounted in a
// mount namespace of a child process, which needs root or user namespaces) takes the first lines of
// the 20 kB export and refuses the rest. The error names the file and says why; nothing is left.
TEST_F(Eksport, AFullDiskIsSaidByNameAndReason) {
    s->btn_Oblicz_Click();
    const std::string tekst = tekst_eksportu(*s);
    ASSERT_GT(tekst.size(), 16384u);
    const std::string punkt = katalog.filePath(QStringLiteral("maly")).toStdString();
    ASSERT_EQ(mkdir(punkt.c_str(), 0755), 0);
    int rura[2];
    ASSERT_EQ(pipe(rura), 0);
    const pid_t dziecko = fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        close(rura[0]);
        auto zakoncz = [&](const std::string& t, int status) {
            (void)!write(rura[1], t.data(), t.size());
            _exit(status);
        };
        // Not root: root of a user namespace of its own, the same user outside.
        const bool root = geteuid() == 0;
        const std::string uid = "0 " + std::to_string(geteuid()) + " 1",
                          gid = "0 " + std::to_string(getegid()) + " 1";
        auto wpisz = [](const char* plik, const std::string& t) {
            const int fd = open(plik, O_WRONLY);
            const bool ok = fd >= 0 && write(fd, t.data(), t.size()) == static_cast<ssize_t>(t.size());
            if (fd >= 0) close(fd);
            return ok;
        };
        if (unshare(CLONE_NEWNS | (root ? 0 : CLONE_NEWUSER)) != 0 ||
            (!root && !(wpisz("/proc/self/setgroups", "deny") && wpisz("/proc/self/uid_map", uid) &&
                        wpisz("/proc/self/gid_map", gid))) ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", punkt.c_str(), "tmpfs", 0, "size=16k") != 0)
            zakoncz(std::string("no tmpfs of our own: ") + std::strerror(errno), 77);
        const QString cel = QString::fromStdString(punkt + "/wyniki.txt");
        QSaveFile zapis(cel);
        try {
            zapisz_atomowo(zapis, tekst);
            zakoncz("no error", 1);
        } catch (const BladPliku& e) {
            const bool pusto = QDir(QString::fromStdString(punkt)).entryList(QDir::Files).isEmpty();
            zakoncz(e.komunikat(en) + "\n" + e.komunikat(pl) + "\n" + (pusto ? "empty" : "left behind"), 0);
        }
    }
    close(rura[1]);
    std::string wynik;
    char bufor[512];
    for (ssize_t n; (n = read(rura[0], bufor, sizeof bufor)) > 0;)
        wynik.append(bufor, static_cast<std::size_t>(n));
    close(rura[0]);
    int status = 0;
    ASSERT_EQ(waitpid(dziecko, &status, 0), dziecko);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << wynik;
    ASSERT_EQ(WEXITSTATUS(status), 0) << wynik;
    const std::string cel = punkt + "/wyniki.txt";
    EXPECT_EQ(wynik, cel + ": cannot write the file: No space left on device\n" + cel +
                         ": nie można zapisać pliku: brak miejsca na urządzeniu\nempty");
}

// What a path leads to, links followed: its type and, for a device, which one.
struct Rodzaj {
    mode_t typ;
    dev_t urzadzenie;
    bool operator==(const Rodzaj&) const = default;
};

Rodzaj rodzaj(const QString& sciezka) {
    struct stat opis {};
    if (stat(QFile::encodeName(sciezka).constData(), &opis) != 0) return {0, 0};
    return {static_cast<mode_t>(opis.st_mode & S_IFMT), opis.st_rdev};
}

// A save would put a regular file in the place of a FIFO, a device or a folder (as root, of
// /dev/null itself): each is refused by name before anything is written, and stays what it was.
TEST_F(Eksport, ATargetThatIsNotARegularFileIsLeftAsItWas) {
    const QString fifo = katalog.filePath(QStringLiteral("fifo.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString do_fifo = katalog.filePath(QStringLiteral("do_fifo.txt"));
    ASSERT_TRUE(QFile::link(fifo, do_fifo));
    const QString folder = katalog.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir(katalog.path()).mkdir(QStringLiteral("folder")));
    const QString do_null = katalog.filePath(QStringLiteral("do_null.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), do_null));
    const QString cele[] = {fifo, do_fifo, folder, QStringLiteral("/dev/null"), do_null};
    const QStringList wpisy =
        QDir(katalog.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& cel : cele) {
        SCOPED_TRACE(cel.toStdString());
        const Rodzaj przed = rodzaj(cel);
        ASSERT_NE(przed.typ, S_IFREG);
        QSaveFile zapis(cel);
        try {
            zapisz_atomowo(zapis, tekst_eksportu(*s));
            ADD_FAILURE() << "no error";
        } catch (const BladPliku& e) {
            EXPECT_EQ(e.plik(), cel.toStdString());
            EXPECT_EQ(e.komunikat(en), cel.toStdString() + ": not a regular file, nothing was written");
            EXPECT_EQ(e.komunikat(pl), cel.toStdString() + ": to nie jest zwykły plik, nic nie zapisano");
        }
        EXPECT_EQ(rodzaj(cel), przed);
        EXPECT_EQ(QDir(katalog.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                  wpisy);
    }
    EXPECT_TRUE(QFileInfo(do_fifo).isSymLink());
    EXPECT_TRUE(QFileInfo(do_null).isSymLink());
}

struct stat opis_pliku(const QString& sciezka) {
    struct stat opis {};
    EXPECT_EQ(stat(QFile::encodeName(sciezka).constData(), &opis), 0) << sciezka.toStdString();
    return opis;
}

// The saved file is a new one in the old one's place; it keeps the old one's mode, and, where the
// program may give it (as root), its owner and group.
TEST_F(Eksport, AReplacedFileKeepsItsModeAndOwner) {
    const bool root = geteuid() == 0;
    const struct {
        mode_t tryb;
        uid_t wlasciciel;  // given to the old file when the test runs as root
    } przypadki[] = {
        {0640, 0}, {0600, 0}, {0664, 0}, {02750, 0}, {0640, 65534}, {04755, 65534},
    };
    const QString cel = katalog.filePath(QStringLiteral("wyniki.txt"));
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::to_string(p.tryb) + " (octal " + QString::number(p.tryb, 8).toStdString() +
                     "), uid " + std::to_string(p.wlasciciel));
        QFile::remove(cel);
        test::zapisz(cel, "old\n");
        const QByteArray sciezka = QFile::encodeName(cel);
        const uid_t wlasciciel = root ? p.wlasciciel : geteuid();
        const gid_t grupa = root ? static_cast<gid_t>(p.wlasciciel) : getegid();
        ASSERT_EQ(chown(sciezka.constData(), wlasciciel, grupa), 0);
        ASSERT_EQ(chmod(sciezka.constData(), p.tryb), 0);
        const ino_t stary = opis_pliku(cel).st_ino;

        QSaveFile zapis(cel);
        zapisz_atomowo(zapis, "new\n");
        const struct stat nowy = opis_pliku(cel);
        EXPECT_EQ(test::plik(cel), "new\n");
        EXPECT_NE(nowy.st_ino, stary);  // the file was replaced, not written in place
        EXPECT_EQ(nowy.st_mode & 07777, p.tryb);
        EXPECT_EQ(nowy.st_uid, wlasciciel);
        EXPECT_EQ(nowy.st_gid, grupa);
    }
}

// One who is not root cannot give a file away: saving over another user's file is refused by name,
// with the system's reason, and the file stays as it was. A child process drops root to show it.
TEST_F(Eksport, AnOwnerThatCannotBeKeptRefusesTheSave) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to make another user's file and become another user";
    ASSERT_EQ(chmod(QFile::encodeName(katalog.path()).constData(), 0777), 0);
    const QString cel = test::zapisz(katalog.filePath(QStringLiteral("cudzy.txt")), "root's results\n");
    ASSERT_EQ(chmod(QFile::encodeName(cel).constData(), 0666), 0);
    const pid_t dziecko = fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
        int wynik = 1;
        if (setgid(65534) == 0 && setuid(65534) == 0) {
            QSaveFile zapis(cel);
            try {
                zapisz_atomowo(zapis, "nobody's results\n");
                wynik = 2;
            } catch (const BladPliku& e) {
                const bool dobry =
                    e.komunikat(en) == cel.toStdString() +
                                           ": cannot keep the file's owner, the file is left as it "
                                           "was: Operation not permitted" &&
                    e.komunikat(pl).starts_with(cel.toStdString() + ": nie można zachować właściciela pliku");
                wynik = dobry ? 0 : 3;
            }
        }
        _exit(wynik);
    }
    int status = 0;
    ASSERT_EQ(waitpid(dziecko, &status, 0), dziecko);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: could not drop root, 2: no error, 3: another message";
    EXPECT_EQ(test::plik(cel), "root's results\n");
    EXPECT_EQ(opis_pliku(cel).st_uid, 0u);
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("cudzy.txt")});
}

// The reader takes a regular file, links followed, and "-"; anything else is refused at once, not
// waited for: a FIFO with no writer would never end its open, a device its reading.
TEST(Odczyt, WhatIsNotARegularFileIsRefusedAtOnce) {
    QTemporaryDir katalog;
    const std::string fifo = katalog.filePath(QStringLiteral("fifo.rnm")).toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string gniazdo = katalog.filePath(QStringLiteral("gniazdo")).toStdString();
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    ASSERT_LT(gniazdo.size(), sizeof adres.sun_path);
    gniazdo.copy(adres.sun_path, gniazdo.size());
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&adres), sizeof adres), 0);
    const std::string do_fifo = katalog.filePath(QStringLiteral("do_fifo.rnm")).toStdString();
    ASSERT_EQ(symlink(fifo.c_str(), do_fifo.c_str()), 0);
    const std::string zwykly =
        test::zapisz(katalog.filePath(QStringLiteral("zwykly.rnm")), "[przekroj]\n").toStdString();
    const std::string do_zwyklego = katalog.filePath(QStringLiteral("do_zwyklego.rnm")).toStdString();
    ASSERT_EQ(symlink(zwykly.c_str(), do_zwyklego.c_str()), 0);

    for (const std::string& sciezka :
         {fifo, do_fifo, gniazdo, std::string("/dev/null"), std::string("/dev/zero")}) {
        SCOPED_TRACE(sciezka);
        try {
            czytaj_plik_lub_wejscie(sciezka, "P.rnm");
            ADD_FAILURE() << "no error";
        } catch (const BladPliku& e) {
            EXPECT_EQ(e.komunikat(en), "P.rnm: not a regular file");
            EXPECT_EQ(e.komunikat(pl), "P.rnm: to nie jest zwykły plik");
        }
    }
    close(fd);
    EXPECT_EQ(czytaj_plik_lub_wejscie(do_zwyklego, "P.rnm"), "[przekroj]\n");
}

// A file's status before and after it was read: any change of size or of modification time, to the
// nanosecond, or a number of bytes read other than its size, is a file that changed while it was read.
TEST(Odczyt, AFileThatChangedWhileItWasReadIsTold) {
    QTemporaryDir katalog;
    const QString sciezka = test::zapisz(katalog.filePath(QStringLiteral("k.csv")), "K1; 1; 2\n");
    const struct stat przed = opis_pliku(sciezka);
    ASSERT_EQ(przed.st_size, 9);
    const struct {
        const char* opis;
        std::function<void(struct stat&)> zmiana;
        std::size_t przeczytane;
        bool zmieniony;
    } przypadki[] = {
        {"unchanged", [](struct stat&) {}, 9, false},
        {"grew", [](struct stat& o) { o.st_size += 1; }, 9, true},
        {"grew after the bytes were read", [](struct stat& o) { o.st_size += 1; }, 10, true},
        {"shrank, as read", [](struct stat& o) { o.st_size -= 1; }, 8, true},
        {"written a second later, same size", [](struct stat& o) { o.st_mtim.tv_sec += 1; }, 9, true},
        {"written a nanosecond later, same size", [](struct stat& o) { o.st_mtim.tv_nsec ^= 1; }, 9, true},
        {"fewer bytes read than its size", [](struct stat&) {}, 5, true},
        {"more bytes read than its size", [](struct stat&) {}, 12, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        struct stat po = przed;
        p.zmiana(po);
        EXPECT_EQ(zmienil_sie_w_czasie_odczytu(przed, po, p.przeczytane), p.zmieniony);
    }
    // The reader itself on a file that does not change: its bytes, whole.
    EXPECT_EQ(czytaj_plik_lub_wejscie(sciezka.toStdString(), "k.csv"), "K1; 1; 2\n");
}

}  // namespace
}  // namespace roz
