// Application object.
#include "aplikacja.h"

#include "plotno_qt.h"
#include "texcept.h"

namespace roz {

TAplikacja::TAplikacja(int& argc, char** argv, TExcept& obsluga)
    : QApplication(argc, argv), obsluga_(obsluga) {
    // Only the name: a display name would be appended to every window's caption.
    setApplicationName(kTytulAplikacji);
    setApplicationVersion(QStringLiteral(ROZ_WERSJA));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    setFont(f);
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
