// Biaxial bending after EN 1992-1-1 5.8.9.
#include "zginanie_589.h"

#include <cmath>
#include <utility>

#include "zmiennoprzecinkowe.h"

namespace roz {

namespace {

// The table of a for rectangular sections, 5.8.9(4): NEd/NRd and a.
constexpr double kN1 = 0.1, kA1 = 1.0;
constexpr double kN2 = 0.7, kA2 = 1.5;
constexpr double kN3 = 1.0, kA3 = 2.0;
// 5.38b: one relative eccentricity at most a fifth of the other.
constexpr double kStosunekMimosrodow = 0.2;
// 5.38a: the slendernesses within a factor 2.
constexpr double kStosunekSmuklosci = 2.0;

}  // namespace

double NRd(double Ac, double fcd, double As, double fyd) {
    return skonczona(skonczona(Ac * fcd) + skonczona(As * fyd));
}

double wykladnik_a(double NEd, double NRd) {
    const double n = dziel(NEd, NRd);
    if (n <= kN1) return kA1;
    if (n <= kN2) return kA1 + (n - kN1) / (kN2 - kN1) * (kA2 - kA1);
    if (n <= kN3) return kA2 + (n - kN2) / (kN3 - kN2) * (kA3 - kA2);
    return kA3;
}

std::optional<double> kryterium_539(double MEdz, double MRdz, double MEdy, double MRdy, double a) {
    double suma = 0;
    for (const auto& [MEd, MRd] : {std::pair{MEdz, MRdz}, std::pair{MEdy, MRdy}}) {
        if (MEd == 0) continue;
        if (!(MRd > 0)) return std::nullopt;
        suma += std::pow(std::abs(MEd) / MRd, a);
    }
    return skonczona(suma);
}

bool warunek_538a(double lambda_y, double lambda_z) {
    return lambda_y <= kStosunekSmuklosci * lambda_z && lambda_z <= kStosunekSmuklosci * lambda_y;
}

bool warunek_538b(double ey, double heq, double ez, double beq) {
    // (ey/heq)/(ez/beq) ≤ 0,2 is |ey|·beq ≤ 0,2·|ez|·heq, and the other way round.
    const double y = std::abs(ey) * beq, z = std::abs(ez) * heq;
    return y <= kStosunekMimosrodow * z || z <= kStosunekMimosrodow * y;
}

}  // namespace roz
