// The formulas of EN 1992-1-1 that the program applies, one function each, named by its symbol,
// with its clause and units: the calculation, the column checks, the report, the window's live
// values and the reinforcement design all call these, so that each is written once.
//
// Units are the calculation's (obliczenia.h): fck MPa, fcd and fyd kPa, lengths m, areas m²,
// forces kN. Faults are those of zmiennoprzecinkowe.h: a division by zero or an overflow throws.
#pragma once

#include <vector>

#include "kombinacja.h"

namespace roz {

// 3.1.6(1): fcd = αcc·fck/γC, fck [MPa] → fcd [kPa].
double fcd(double alfa_cc, double fck, double gammaC);

// 5.8.3.2(1): the radius of gyration of the uncracked rectangular concrete section, i = h/√12 [m].
double i_przekroju(double h);
// 5.8.3.2(1): the slenderness ratio λ = l0/i.
double lambda(double l0, double i);

// 5.2(7): the eccentricity of the geometric imperfection of an isolated member, ei = θi·l0/2 with
// θi = θ0 = 1/200 (αh = αm = 1), i.e. l0/400 [m].
double ei(double l0);

// 5.8.8.3(1): the basic curvature 1/r0 = εyd/(0,45·d) [1/m], εyd a strain (not ‰), d [m].
double krzywizna_r0(double epsyd, double d);
// 5.8.8.3(4): β = 0,35 + fck/200 − λ/150, and the creep factor Kφ = max(1, 1 + β·φef).
double beta_pelzania(double fck, double lambda);
double K_fi(double beta, double fi_ef);

// 6.1(4): the minimum eccentricity e0 = max(h/30, 20 mm) [m].
double e0(double h);

// The largest axial force of the loads, NEd,max [kN]: the one 9.5.2(2) is taken for. 0 for none.
double NEd_max(const std::vector<Kombinacja>& obciazenia);

// 9.5.2(2): As,min = max(0,10·NEd,max/fyd; 0,002·Ac) [m²] of a column; NEd [kN], fyd [kPa].
double As_min(double NEd_max, double fyd, double Ac);
// 9.5.2(3): As,max = 0,04·Ac [m²] of a column, outside lap locations.
double As_max(double Ac);
// 9.6.2(1): the vertical reinforcement of a wall, As,vmin = 0,002·Ac and As,vmax = 0,04·Ac [m²].
double As_v_min(double Ac);
double As_v_max(double Ac);

}  // namespace roz
