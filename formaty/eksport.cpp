// M-N export.
#include "eksport.h"

#include "liczby.h"
#include "obliczenia.h"

namespace roz {

std::string tekst_eksportu(GaleziNM s) {
    std::string t;
    // Four fields of at least 8 characters, three "; " and CR LF make 40 bytes a line; wider
    // numbers only grow the string.
    t.reserve(kPozycje * 40);
    for (int i = 0; i < kPozycje; ++i) {
        // Line i pairs the i-th point of branch 1 with the i-th point of branch 2.
        t += format_8_3(s.tmom1[i]);
        t += "; ";
        t += format_8_3(s.tsil1[i]);
        t += "; ";
        t += format_8_3(s.tmom2[i]);
        t += "; ";
        t += format_8_3(s.tsil2[i]);
        t += "\r\n";
    }
    return t;
}

}  // namespace roz
