// /proc is read with the C library's calls, not streams: the wait at exit runs after most of the
// program's static objects are gone.
#include "watki.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace roz {

std::vector<std::string> inne_watki() {
    std::vector<std::string> watki;
    DIR* katalog = opendir("/proc/self/task");
    if (!katalog) return watki;
    const std::string wlasny = std::to_string(gettid());
    while (const dirent* wpis = readdir(katalog)) {
        const std::string id = wpis->d_name;
        if (id == "." || id == ".." || id == wlasny) continue;
        const std::string sciezka = "/proc/self/task/" + id + "/comm";
        std::FILE* comm = std::fopen(sciezka.c_str(), "r");
        if (!comm) continue;  // gone since the listing
        char nazwa[32] = {};
        const bool przeczytana = std::fgets(nazwa, sizeof nazwa, comm) != nullptr;
        std::fclose(comm);
        if (!przeczytana) continue;
        nazwa[std::strcspn(nazwa, "\n")] = '\0';
        watki.push_back(std::string(nazwa) + " (" + id + ")");
    }
    closedir(katalog);
    return watki;
}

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
