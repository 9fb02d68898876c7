// The materials as engineers give them.
#include "materialy.h"

#include <array>
#include <cmath>

#include "bledy.h"
#include "liczby.h"

namespace roz {

namespace {

// One row of the class table: a cylinder strength fck in MPa and the name returned for exactly
// that value.
struct Klasa {
    double fck;
    const char* nazwa;
};
// EN 206 Table 12, the classes of normal-weight concrete, fck of cylinders.
constexpr std::array<Klasa, 16> kKlasy = {{{8, "C8/10"},
                                           {12, "C12/15"},
                                           {16, "C16/20"},
                                           {20, "C20/25"},
                                           {25, "C25/30"},
                                           {30, "C30/37"},
                                           {35, "C35/45"},
                                           {40, "C40/50"},
                                           {45, "C45/55"},
                                           {50, "C50/60"},
                                           {55, "C55/67"},
                                           {60, "C60/75"},
                                           {70, "C70/85"},
                                           {80, "C80/95"},
                                           {90, "C90/105"},
                                           {100, "C100/115"}}};

}  // namespace

std::string klasa_betonu(double fck) {
    // Matching is exact equality, so 30 gives "C30/37" but 30.0001 falls through to the fallback
    // text.
    for (const Klasa& k : kKlasy)
        if (fck == k.fck) return k.nazwa;
    // An fck not in the table is named by its value in the general format, e.g. 33 gives "fck = 33
    // MPa".
    return "fck = " + format_ogolny(fck) + " MPa";
}

double fyd_ze_stali(double fyk, double gamma_S) {
    // The negated form also refuses NaN, which fails every comparison, along with infinities, zero
    // and negatives.
    if (!(std::isfinite(fyk) && fyk > 0)) {
        const std::string t = "fyk = " + format_ogolny(fyk) + ": ";
        throw BladDwujezyczny(t + "wytrzymałość charakterystyczna stali musi być dodatnia",
                              t + "the characteristic strength of steel must be positive");
    }
    // NaN is refused the same way; γS exactly 1 passes and returns fyk unchanged.
    if (!(std::isfinite(gamma_S) && gamma_S >= 1)) {
        const std::string t = "gamma_S = " + format_ogolny(gamma_S) + ": ";
        throw BladDwujezyczny(t + "współczynnik γS < 1", t + "the factor γS < 1");
    }
    // Both checks passed, so the quotient is finite, positive and at most fyk: 500 / 1,15 ≈ 434,8.
    return fyk / gamma_S;
}

}  // namespace roz
