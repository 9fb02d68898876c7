// Application object.
#include "aplikacja.h"

#include "plotno_qt.h"
#include "texcept.h"

// The sanitizer build's leak check finds the dynamic TLS blocks of libraries loaded at run time
// (Qt's plugins and what they load, such as the JPEG library behind the PDF printer) by guessing
// the C library's layout of them. With this C library the guess yields no range at all, except for
// a block that happens to start 16 bytes past a page boundary: that one is taken for an older
// layout, a size and start are read from the 16 bytes before it, and the check crashes reading
// the made-up range at exit, at random. Without the guess the check covers the same memory, less
// the made-up range.
#if defined(__SANITIZE_ADDRESS__)
#define ROZ_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROZ_ASAN 1
#endif
#endif
#ifdef ROZ_ASAN
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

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
