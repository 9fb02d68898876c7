// What the window's room does the POSIX way (Linux): the font configuration read ahead, the
// process's threads from /proc. windows/system_okna.cpp does the same on Windows; the build compiles
// one of the two. /proc is read with the C library's calls, not streams: the wait at exit runs
// after most of the program's static objects are gone.
#include <dirent.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "system_okna.h"
#include "watki.h"

namespace roz {

void wczytaj_konfiguracje_czcionek() {
    FcInit();
}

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

}  // namespace roz
