// Application object.
#include "aplikacja.h"

#include <system_error>

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>

#include "czcionki.h"
#include "plotno_qt.h"
#include "system_okna.h"
#include "texcept.h"
#include "watki.h"

// The sanitizer build's leak check finds the dynamic TLS blocks of libraries loaded at run time
// (Qt's plugins and what they load, such as the JPEG library behind the PDF printer) by guessing
// the C library's layout of them. With this C library the guess yields no range at all, except for
// a block that happens to start 16 bytes past a page boundary: that one is taken for an older
// layout, a size and start are read from the 16 bytes before it, and the check crashes reading
// the made-up range at exit, at random. Without the guess the check covers the same memory, less
// the made-up range.
#ifdef ROZ_ASAN
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// On a machine with no session bus (a CI runner, ssh) Qt's D-Bus connection on X11 makes libdbus
// try to launch one; when that fails, libdbus drops the buffer it read the failure into. That
// block belongs to libdbus and nothing of ours can free it, so the leak check leaves it out. The
// stack of a leak is cut short by the fast unwinder, so the library is named, not a function.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace roz {

namespace {

// The cache key under which QPixmap::load keeps a picture read from a file: the path, then the
// modification time, the size and the pixmap type (0, a plain pixmap), each as the bytes of its
// value from the lowest, low half-byte first. The start-up test checks that the style's own load
// finds the picture under it.
template <class T>
QString szesnastkowo(T wartosc) {
    QString s;
    for (std::size_t k = 0; k < sizeof(T); ++k) {
        const auto bajt = static_cast<unsigned>((wartosc >> (8 * k)) & 0xff);
        s += QLatin1Char("0123456789abcdef"[bajt & 0xf]);
        s += QLatin1Char("0123456789abcdef"[bajt >> 4]);
    }
    return s;
}

QString klucz_obrazka_z_pliku(const QString& sciezka) {
    const QFileInfo info(sciezka);
    return QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
           szesnastkowo(static_cast<quint32>(info.lastModified().toSecsSinceEpoch())) +
           szesnastkowo(static_cast<quint64>(info.size())) + szesnastkowo(quint32{0});
}

// Fusion draws a group box's frame from a PNG of the toolkit's resources through QPixmap, whose
// reader first asks every image-format plugin whether it reads the file: at the first paint that
// loads four plugin libraries and libjpeg, for a PNG that the built-in reader decodes. Read here
// by the built-in reader alone, the same picture waits in the pixmap cache where the style's
// load looks first.
void ramka_grupy_do_pamieci() {
    QImageReader czytnik(kRamkaGrupy, "png");
    czytnik.setAutoDetectImageFormat(false);
    const QImage obraz = czytnik.read();
    if (!obraz.isNull()) QPixmapCache::insert(klucz_obrazka_z_pliku(kRamkaGrupy), QPixmap::fromImage(obraz));
}

}  // namespace

const QString kRamkaGrupy = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// fontconfig keeps one configuration per process and builds it once: when the toolkit asks for
// it after the join, it finds it ready. Without a thread the toolkit reads it as before.
WczytanieCzcionek::WczytanieCzcionek() {
    try {
        watek_ = std::thread([] { wczytaj_konfiguracje_czcionek(); });
    } catch (const std::system_error&) {
    }
}

WczytanieCzcionek::~WczytanieCzcionek() {
    zaczekaj_na_czcionki();
}

void WczytanieCzcionek::zaczekaj_na_czcionki() {
    if (watek_.joinable()) watek_.join();
}

TAplikacja::TAplikacja(int& argc, char** argv, TExcept& obsluga)
    : WczytanieCzcionek(), QApplication(argc, argv), obsluga_(obsluga) {
    // Only the name: a display name would be appended to every window's caption.
    setApplicationName(kTytulAplikacji);
    setApplicationVersion(QStringLiteral(ROZ_WERSJA));
    dolacz_czcionki();
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    setFont(f);
    if (style()->name() == QLatin1String("fusion")) ramka_grupy_do_pamieci();
    zaczekaj_na_czcionki();
}

// The window routes its own handlers to the error handler itself; this catches whatever else
// escapes an event, so that nothing ends the program.
bool TAplikacja::notify(QObject* odbiorca, QEvent* zdarzenie) {
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const std::exception& e) {
        ++uciekle_wyjatki_;
        obsluga_.ObslugaWyjatku(odbiorca, e);
    } catch (...) {
        ++uciekle_wyjatki_;
        obsluga_.ObslugaWyjatku(odbiorca, QStringLiteral("Unknown error"));
    }
    return true;
}

}  // namespace roz
