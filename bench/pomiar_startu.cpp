// The window's program's start-up up to the first painted window (its diagram box), then an
// immediate exit: bench/start.sh puts it in the place of rozuvoduz-okno beside `rozuvoduz`.
#include <QScreen>

#include "aplikacja.h"
#include "ekran.h"
#include "frm_rozuvoduz.h"
#include "pierwsze_malowanie.h"
#include "texcept.h"

int main(int argc, char** argv) {
    roz::pomiar::PierwszeMalowanie filtr(QStringLiteral("img_Wykres_"));  // the clock starts here
    // The display check of the real program: one X connection made and closed before Qt's own.
    if (!roz::ekran_odpowiada(roz::pl)) return 2;
    roz::TExcept obsluga;
    roz::TAplikacja aplikacja(argc, argv, obsluga);
    aplikacja.installEventFilter(&filtr);
    roz::Tfrm_rozuvoduz okno(obsluga);
    okno.pokaz_logo = false;
    if (const QScreen* ekran = aplikacja.primaryScreen())
        okno.move(ekran->availableGeometry().center() - okno.rect().center());
    okno.show();
    return aplikacja.exec();
}
