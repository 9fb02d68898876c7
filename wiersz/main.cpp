// rozuvoduz-wiersz, the command line's program: `rozuvoduz` puts it in its place for anything but
// the window, and it runs the batch modes (--sprawdz, --eksport), the help and the version with Qt
// Core at most loaded. A command line that asks for the window after all (a section file after
// "--") is handed on to the window's program, and one with --raport to the report's program in
// output/, which draws with fonts: this one stays Qt Core only. On Windows, which has no call
// that puts a program in a process's place, this program is `rozuvoduz` itself (CMakeLists.txt).
#include "uruchom.h"
#include "wiersz_polecen.h"

int main(int argc, char** argv) {
    // Started by its own name with a report to make, it hands that on as `rozuvoduz` would.
    roz::przygotuj_konsole();
    if (roz::polecenie_raportu(argc, argv)) return roz::zastap_programem(roz::kProgramRaportu, argv, 2);
    const roz::Wywolanie wywolanie = roz::wiersz_polecen(argc, argv);
    if (wywolanie.status) return *wywolanie.status;
    return roz::zastap_programem(roz::kProgramOkna, argv, 1);
}
