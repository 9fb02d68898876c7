// Whether a display takes the window, asked before the toolkit is; how each system answers is its
// own (posix/ekran_systemu.cpp, windows/ekran_systemu.cpp).
#include "ekran.h"

#include <cstdio>

#include "system_okna.h"

namespace roz {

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
