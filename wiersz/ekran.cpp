// Whether a display answers, before the toolkit is asked for one.
#include "ekran.h"

#include <cstdio>

#include "uruchom.h"

namespace roz {

bool ekran_odpowiada() {
    if (jest_ekran()) return true;
    std::fputs(komunikaty_po_polsku()
                   ? "Rozuvoduz N-M: brak ekranu graficznego (DISPLAY nie jest ustawione albo nie "
                     "odpowiada); uruchom program w sesji graficznej albo przez xvfb-run.\n"
                   : "Rozuvoduz N-M: no graphical display (DISPLAY is not set or does not answer); start "
                     "it from a desktop session or under xvfb-run.\n",
               stderr);
    return false;
}

}  // namespace roz
