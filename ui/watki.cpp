// The wait for the other threads; the system's list of them (inne_watki) is in posix/system_okna.cpp.
#include "watki.h"

#include <cstdlib>
#include <thread>

namespace roz {

std::vector<std::string> czekaj_na_jedyny_watek(std::chrono::milliseconds limit) {
    const auto koniec = std::chrono::steady_clock::now() + limit;
    for (;;) {
        std::vector<std::string> watki = inne_watki();
        if (watki.empty() || std::chrono::steady_clock::now() >= koniec) return watki;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

#ifdef ROZ_ASAN
namespace {
std::chrono::milliseconds limit_przy_wyjsciu{0};
}
#endif

// Exit handlers run in the reverse order of their registration, and every object Qt makes later
// (the accessibility bridge's D-Bus connection thread, ended by a static object's destructor) is
// torn down before this one runs; the leak check comes after all of them.
void przy_wyjsciu_czekaj_na_jedyny_watek(std::chrono::milliseconds limit) {
#ifdef ROZ_ASAN
    limit_przy_wyjsciu = limit;
    std::atexit([] { czekaj_na_jedyny_watek(limit_przy_wyjsciu); });
#else
    (void)limit;
#endif
}

}  // namespace roz
