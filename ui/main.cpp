// The window's program, rozuvoduz-okno: started by `rozuvoduz` (wiersz/start.cpp) in its place,
// with the same arguments. The error handler, the application, its
// title, the window, the event loop.
#include <QScreen>
#include <chrono>

#include "aplikacja.h"
#include "ekran.h"
#include "frm_rozuvoduz.h"
#include "texcept.h"
#include "watki.h"
#include "wiersz_polecen.h"

int main(int argc, char** argv) {
    // The same command line that `rozuvoduz` read, read again for the section file to open; were
    // this program started by hand with a batch mode, it would run it and end here.
    const roz::Wywolanie wywolanie = roz::wiersz_polecen(argc, argv);
    if (wywolanie.status) return *wywolanie.status;
    // Not the status of a combination not carried (1): the window could not even start.
    if (!roz::ekran_odpowiada(roz::jezyk_systemu())) return roz::kBladWiersza;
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
