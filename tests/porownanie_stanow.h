// Compares two calculation states to the bit, field by field.
#pragma once

#include <cstring>
#include <string>

#include "obliczenia.h"

namespace roz::test {

// The name of the first field in which the two states differ in any bit; empty when none does.
inline std::string pierwsza_roznica(const StanObliczen& a, const StanObliczen& b) {
    std::string roznica;
    auto pole = [&](const char* nazwa, const auto& x, const auto& y) {
        if (roznica.empty() && std::memcmp(&x, &y, sizeof x) != 0) roznica = nazwa;
    };
#define ROZ_POLE(p) pole(#p, a.p, b.p)
    ROZ_POLE(fck), ROZ_POLE(fyd), ROZ_POLE(es), ROZ_POLE(gammaC), ROZ_POLE(szerokosc), ROZ_POLE(wysokosc);
    ROZ_POLE(sila), ROZ_POLE(moment), ROZ_POLE(fcd), ROZ_POLE(epsyd), ROZ_POLE(d), ROZ_POLE(ksih);
    ROZ_POLE(epsc3), ROZ_POLE(epscu3), ROZ_POLE(eta), ROZ_POLE(lambda), ROZ_POLE(epsc2), ROZ_POLE(epscu2);
    ROZ_POLE(th1), ROZ_POLE(th2), ROZ_POLE(ta1), ROZ_POLE(ta2);
    ROZ_POLE(tksi1), ROZ_POLE(tksi2), ROZ_POLE(tiks1), ROZ_POLE(tiks2), ROZ_POLE(tome1), ROZ_POLE(tome2);
    ROZ_POLE(tdze1), ROZ_POLE(tdze2), ROZ_POLE(tbet1), ROZ_POLE(tbet2), ROZ_POLE(tzet1), ROZ_POLE(tzet2);
    ROZ_POLE(tfco1), ROZ_POLE(tfco2), ROZ_POLE(teps1), ROZ_POLE(teps2), ROZ_POLE(tsig1), ROZ_POLE(tsig2);
    ROZ_POLE(tfst1), ROZ_POLE(tfst2), ROZ_POLE(tsil1), ROZ_POLE(tsil2), ROZ_POLE(tmom1), ROZ_POLE(tmom2);
    ROZ_POLE(obliczone), ROZ_POLE(pokaz_kropke);
#undef ROZ_POLE
    return roznica;
}

}  // namespace roz::test
