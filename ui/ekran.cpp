// Whether a display takes the window, asked before the toolkit is.
#include "ekran.h"

#include <fcntl.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace roz {

namespace {

// The connection the check made, open until the program ends: were it closed before the toolkit
// connects, the last client leaving a bare X server (Xvfb, xvfb-run) would make the server reset,
// and the toolkit's connection could be refused in the meantime.
struct Rozlacz {
    void operator()(xcb_connection_t* polaczenie) const { xcb_disconnect(polaczenie); }
};
std::unique_ptr<xcb_connection_t, Rozlacz> polaczenie_sprawdzenia;

// A bare X server that has just lost its last client refuses connections while it resets, for some
// milliseconds: a refusal is tried again for this long before it is taken for an answer.
constexpr auto kCzasResetuSerwera = std::chrono::milliseconds(500);
constexpr auto kPrzerwaProb = std::chrono::milliseconds(25);

// An X display that accepts a connection: made as the toolkit will make it (DISPLAY, XAUTHORITY),
// so that a display that answers but refuses this user (another user's display, one reached under
// sudo, an expired ssh -X cookie) is told from one that takes the window. The X library writes the
// server's reason for a refusal to standard error itself; that line is kept off it, the program
// says its own.
bool x_przyjmuje() {
    const char* x = std::getenv("DISPLAY");
    if (x == nullptr || *x == '\0') return false;
    std::fflush(stderr);
    const int bledy = dup(STDERR_FILENO);
    const int nic = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (bledy >= 0 && nic >= 0) dup2(nic, STDERR_FILENO);
    const auto koniec = std::chrono::steady_clock::now() + kCzasResetuSerwera;
    bool przyjmuje = false;
    for (;;) {
        polaczenie_sprawdzenia.reset(xcb_connect(nullptr, nullptr));
        przyjmuje = xcb_connection_has_error(polaczenie_sprawdzenia.get()) == 0;
        if (przyjmuje || std::chrono::steady_clock::now() >= koniec) break;
        std::this_thread::sleep_for(kPrzerwaProb);
    }
    if (!przyjmuje) polaczenie_sprawdzenia.reset();
    if (bledy >= 0) {
        dup2(bledy, STDERR_FILENO);
        close(bledy);
    }
    if (nic >= 0) close(nic);
    return przyjmuje;
}

bool wayland_jest() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland == nullptr || *wayland == '\0') return false;
    const char* katalog = std::getenv("XDG_RUNTIME_DIR");
    const std::string gniazdo =
        wayland[0] == '/' ? std::string(wayland) : std::string(katalog ? katalog : "") + "/" + wayland;
    return access(gniazdo.c_str(), F_OK) == 0;
}

bool jest_ekran() {
    const char* platforma = std::getenv("QT_QPA_PLATFORM");
    if (platforma != nullptr && *platforma != '\0')
        return std::string_view(platforma).starts_with("xcb") ? x_przyjmuje() : true;
    return wayland_jest() || x_przyjmuje();
}

}  // namespace

bool ekran_odpowiada(TOznacz_Jezyk jezyk) {
    if (jest_ekran()) return true;
    std::fputs(jezyk == pl
                   ? "Rozuvoduz N-M: brak ekranu graficznego (DISPLAY nie jest ustawione, nie odpowiada "
                     "albo odmawia połączenia: ekran innego użytkownika, sudo, wygasłe ssh -X); "
                     "uruchom program we własnej sesji graficznej albo przez xvfb-run.\n"
                   : "Rozuvoduz N-M: no graphical display (DISPLAY is not set, does not answer or "
                     "refuses the connection: another user's display, sudo, an expired ssh -X); start "
                     "it from your own desktop session or under xvfb-run.\n",
               stderr);
    return false;
}

}  // namespace roz
