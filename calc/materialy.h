// The materials as engineers give them: the concrete's strength class from fck, and the steel's
// design strength from its characteristic strength and partial factor.
#pragma once

#include <string>

namespace roz {

// The strength class of fck [MPa] among those of EN 206 (EN 1992-1-1 Table 3.1 and C8/10,
// C100/115): "C30/37"; for an fck that is not a class, "fck = 33 MPa" (the process-wide decimal
// separator).
std::string klasa_betonu(double fck);

// fyd = fyk/γS [MPa], 3.2.7(2) with γS of 2.4.2.4 (1,15 recommended for persistent and transient
// situations). fyk must be a finite positive strength and γS a finite factor of at least 1 (a
// partial factor never lowers a strength): otherwise BladDwujezyczny naming the value, "gamma_S =
// 0,87: współczynnik γS < 1".
double fyd_ze_stali(double fyk, double gamma_S);

}  // namespace roz
