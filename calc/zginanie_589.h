// Biaxial bending after EN 1992-1-1 5.8.9: the tests of 5.8.9(3) under which each direction may be
// judged on its own, and the simplified criterion 5.39 of 5.8.9(4) with its exponent a.
//
// Axes as ukosne.h: y across the width b, z across the height h; MEdy bends about y (in the plane of
// h, the N-My curve), MEdz about z (in the plane of b, the N-Mz curve). In EN 1992-1-1's own letters
// (Figure 5.8) ey = MEdz/NEd is the eccentricity along y and ez = MEdy/NEd along z, and the section's
// extent along them heq = iz·√12 and beq = iy·√12: for our rectangle heq = b and beq = h.
// Units: kN, kNm, m, m², kPa.
#pragma once

#include <optional>

namespace roz {

// NRd = Ac·fcd + As·fyd, the design axial resistance of the section (5.8.9(4)); m², kPa → kN.
double NRd(double Ac, double fcd, double As, double fyd);

// a, the exponent of 5.39 for a rectangular section (5.8.9(4)): 1,0 at NEd/NRd = 0,1, 1,5 at 0,7 and
// 2,0 at 1,0, linear between; 1,0 below 0,1 (tension too) and 2,0 above 1,0, the table's ends. NRd > 0.
double wykladnik_a(double NEd, double NRd);

// (MEdz/MRdz)^a + (MEdy/MRdy)^a, 5.39 (5.8.9(4)): each moment's size [kNm] over the capacity at NEd
// about the same axis on the side the moment bends to (MRd+ or −MRd−, > 0). None when a moment
// other than 0 meets no positive capacity: nothing carries it, and no number says how far off.
std::optional<double> kryterium_539(double MEdz, double MRdz, double MEdy, double MRdy, double a);

// 5.38a (5.8.9(3)): λy/λz ≤ 2 and λz/λy ≤ 2, the slendernesses about y and z alike.
bool warunek_538a(double lambda_y, double lambda_z);

// 5.38b (5.8.9(3)): (ey/heq)/(ez/beq) ≤ 0,2 or (ez/beq)/(ey/heq) ≤ 0,2, one relative eccentricity a
// fifth of the other at most; ey, ez [m] (their signs do not matter), heq, beq [m] > 0. Compared as
// products, so that a direction without moment (0 ≤ 0,2·anything) passes and nothing divides by 0.
bool warunek_538b(double ey, double heq, double ez, double beq);

}  // namespace roz
