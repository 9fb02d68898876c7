// The formulas of EN 1992-1-1, each once.
#include "wzory.h"

#include <algorithm>
#include <cmath>

#include "zmiennoprzecinkowe.h"

namespace roz {

namespace {
// 6.1(4)
constexpr double kE0Min = 0.020;  // m
// 5.2(7): ei = θi·l0/2 with θi = θ0 = 1/200.
constexpr double kL0DoEi = 400;
}  // namespace

double fcd(double alfa_cc, double fck, double gammaC) {
    // At αcc = 1 the product is exactly fck/γC.
    return skonczona(alfa_cc * dziel(fck, gammaC) * 1000);
}

double i_przekroju(double h) {
    return h / std::sqrt(12.0);
}

double lambda(double l0, double i) {
    return dziel(l0, i);
}

double ei(double l0) {
    return l0 / kL0DoEi;
}

double krzywizna_r0(double epsyd, double d) {
    return dziel(epsyd, skonczona(0.45 * d));
}

double beta_pelzania(double fck, double lambda) {
    return skonczona(0.35 + fck / 200 - lambda / 150);
}

double K_fi(double beta, double fi_ef) {
    return std::max(1.0, skonczona(1 + beta * fi_ef));
}

double e0(double h) {
    return std::max(h / 30, kE0Min);
}

double NEd_max(const std::vector<Kombinacja>& obciazenia) {
    double n = 0;
    for (const Kombinacja& k : obciazenia)
        n = std::max(n, k.NEd);
    return n;
}

double As_min(double NEd_max, double fyd, double Ac) {
    return std::max(dziel(skonczona(0.10 * NEd_max), fyd), 0.002 * Ac);
}

double As_max(double Ac) {
    return 0.04 * Ac;
}

double As_v_min(double Ac) {
    return 0.002 * Ac;
}

double As_v_max(double Ac) {
    return 0.04 * Ac;
}

}  // namespace roz
