// Application object.
#include "aplikacja.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

#include "plotno_qt.h"
#include "texcept.h"

namespace roz {

// fontconfig keeps one configuration per process and builds it once: when the toolkit asks for
// it after the join, it finds it ready. Without a thread the toolkit reads it as before.
WczytanieCzcionek::WczytanieCzcionek() {
    try {
        watek_ = std::thread([] { FcInit(); });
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
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    setFont(f);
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
