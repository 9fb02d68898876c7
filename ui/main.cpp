// Start-up: the command line first (its batch modes need no display), then the error handler, the
// application, its title, the window, the event loop.
#include "wiersz_polecen.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QScreen>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "aplikacja.h"
#include "frm_rozuvoduz.h"
#include "texcept.h"
#include "watki.h"

namespace {

bool gniazdo_odpowiada(const std::string& sciezka, bool abstrakcyjne) {
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    const std::size_t przesuniecie = abstrakcyjne ? 1 : 0;  // an abstract name starts with a NUL
    if (sciezka.size() + przesuniecie >= sizeof adres.sun_path) return false;
    std::memcpy(adres.sun_path + przesuniecie, sciezka.data(), sciezka.size());
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    const auto dlugosc =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + przesuniecie + sciezka.size());
    const bool ok = connect(s, reinterpret_cast<const sockaddr*>(&adres), dlugosc) == 0;
    close(s);
    return ok;
}

// Without a display the toolkit would abort with a long message; one clear line is enough. A
// local X display (":N") must answer on its socket and a Wayland socket must exist; a remote X
// display, or a platform chosen by name, is left to the toolkit.
bool jest_ekran() {
    if (std::getenv("QT_QPA_PLATFORM") != nullptr) return true;
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland != nullptr && *wayland != '\0') {
        const char* katalog = std::getenv("XDG_RUNTIME_DIR");
        const std::string gniazdo =
            wayland[0] == '/' ? std::string(wayland) : std::string(katalog ? katalog : "") + "/" + wayland;
        if (access(gniazdo.c_str(), F_OK) == 0) return true;
    }
    const char* x = std::getenv("DISPLAY");
    if (x == nullptr || *x == '\0') return false;
    const std::string ekran(x);
    if (ekran[0] != ':') return true;
    const std::string numer = ekran.substr(1, ekran.find('.', 1) - 1);
    const std::string sciezka = "/tmp/.X11-unix/X" + numer;
    return gniazdo_odpowiada(sciezka, true) || gniazdo_odpowiada(sciezka, false);
}

}  // namespace

int main(int argc, char** argv) {
    // The batch modes, the help and a wrong command line end here, before anything needs a display.
    const roz::Wywolanie wywolanie = roz::wiersz_polecen(argc, argv);
    if (wywolanie.status) return *wywolanie.status;
    if (!jest_ekran()) {
        std::fputs(roz::jezyk_systemu() == roz::pl
                       ? "Rozuvoduz N-M: brak ekranu graficznego (DISPLAY nie jest ustawione albo nie "
                         "odpowiada); uruchom program w sesji graficznej albo przez xvfb-run.\n"
                       : "Rozuvoduz N-M: no graphical display (DISPLAY is not set or does not answer); start "
                         "it from a desktop session or under xvfb-run.\n",
                   stderr);
        return 1;
    }
    // Memory still allocated at exit is reported by the sanitizer build's leak checker, which must
    // not meet a thread on its way out: the exit waits for the threads Qt ends at the close (the
    // save dialog's file-information thread, the drawing thread pool, the display connection's
    // reader, the accessibility bridge's D-Bus thread). One that does not end in two seconds does
    // not keep the program from closing.
    roz::przy_wyjsciu_czekaj_na_jedyny_watek(std::chrono::seconds(2));
    roz::TExcept obsluga;
    roz::TAplikacja aplikacja(argc, argv, obsluga);
    roz::Tfrm_rozuvoduz okno(obsluga);
    if (const QScreen* ekran = aplikacja.primaryScreen())
        okno.move(ekran->availableGeometry().center() - okno.rect().center());
    // A section given on the command line is what the user came for: it is shown computed, with
    // no About message over it.
    if (!wywolanie.przekroj.isEmpty()) {
        okno.pokaz_logo = false;
        okno.otworz_przekroj_po_starcie(wywolanie.przekroj);
    }
    okno.show();
    okno.activateWindow();
    return aplikacja.exec();
}
