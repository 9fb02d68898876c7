// `rozuvoduz`, the program users start. It only chooses which program takes its place, so that
// neither the window nor the command line pays for the other's libraries: the window's program
// (rozuvoduz-okno) for "rozuvoduz" and "rozuvoduz SECTION.rnm", the report's program
// (rozuvoduz-raport, which draws with fonts and no display) for a line with --raport, the command
// line's program (rozuvoduz-wiersz, Qt Core only) for anything else, which may hand the window on
// in turn. It needs nothing but the C library.
#include "uruchom.h"

int main(int argc, char** argv) {
    const bool okno = argc == 1 || (argc == 2 && argv[1][0] != '-' && argv[1][0] != '\0');
    const bool raport = !okno && roz::polecenie_raportu(argc, argv);
    roz::przygotuj_konsole();
    return roz::zastap_programem(okno     ? roz::kProgramOkna
                                 : raport ? roz::kProgramRaportu
                                          : roz::kProgramWiersza,
                                 argv, okno ? 1 : 2);
}
