// Start-up: the error handler first, then the application, its title, the window, the event loop.
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "aplikacja.h"
#include "frm_rozuvoduz.h"
#include "texcept.h"

namespace {

// Without a display the toolkit would abort with a long message; one clear line is enough.
bool jest_ekran() {
    const bool ustawiona_platforma = std::getenv("QT_QPA_PLATFORM") != nullptr;
    return ustawiona_platforma || std::getenv("DISPLAY") != nullptr ||
           std::getenv("WAYLAND_DISPLAY") != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (!jest_ekran()) {
        std::fprintf(stderr,
                     "Rozuvoduz N-M: no graphical display (DISPLAY is not set); start it from a desktop "
                     "session or under xvfb-run.\n");
        return 1;
    }
    // Memory still allocated at exit is reported by the sanitizer build's leak checker.
    roz::TExcept obsluga;
    roz::TAplikacja aplikacja(argc, argv, obsluga);
    roz::Tfrm_rozuvoduz okno(obsluga);
    if (const QScreen* ekran = aplikacja.primaryScreen())
        okno.move(ekran->availableGeometry().center() - okno.rect().center());
    okno.show();
    okno.activateWindow();
    return aplikacja.exec();
}
