// Biaxial bending after EN 1992-1-1 5.8.9: the tests of 5.8.9(3) under which each direction may be
// judged on its own, and the simplified criterion 5.39 of 5.8.9(4) with its exponent a.
//
// Axes as ukosne.h: y across the width b, z across the height h; MEdy bends about y (in the plane of
// h, the N-My curve), MEdz about z (in the plane of b, the N-Mz curve). In EN 1992-1-1's own letters
// (Figure 5.8) ey = MEdz/NEd is the eccentricity along y and ez = MEdy/NEd along z, and the section's
// extent along them heq = iz·√12 and beq = iy·√12: for our rectangle heq = b and beq = h.
// Units: kN, kNm, m, m², kPa.
//
// A load about both axes (Kombinacja::dwukierunkowa) is judged by ocen_dwukierunkowo: each direction's
// points as a load about one axis gives them (slup.h: the end sections, the slenderness and M2 about
// each axis with its own l0 and i), the imperfection and the minimum eccentricity in one direction
// at a time (5.8.9(2)), every pair of the two directions' points of one section of the member
// judged, the largest η governing.
#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "prety.h"
#include "slup.h"
#include "ukosne.h"
#include "werdykt.h"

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

// What a section needs for loads about both axes, made once: the section turned for bending about z
// (its rows, its N-Mz curve), NRd, and the exact check, whose resistance surface is made at its first
// use (any thread may ask). Made for a computed section with its bars in plan; what the bars
// cannot give (prety_w_planie) throws, naming it.
class SprawdzenieDwukierunkowe {
  public:
    SprawdzenieDwukierunkowe(const StanObliczen& s, int model, const UkladPretow& u);

    const PrzekrojSlupa& przekroj_z() const { return z_; }
    const KrzywaNM& krzywa_z() const { return krzywa_z_; }
    double NRd() const { return NRd_; }
    const SprawdzenieUkosne& dokladne() const;

  private:
    PrzekrojUkosny ukosny_;
    std::unique_ptr<StanOsiZ> os_z_;  // the curve's numbers while the rest is made
    PrzekrojSlupa z_;
    KrzywaNM krzywa_z_;
    double NRd_;
    mutable std::once_flag raz_;
    mutable std::unique_ptr<const SprawdzenieUkosne> dokladne_;
};

// A load about both axes on the section `s` (its member data, its method) with its checks `d`: the
// pairs of points above, each judged by the simplified rules of 5.8.9 (5.38a and b on its judged
// moments: each direction on its own curve, otherwise 5.39 with MRd of each curve at NEd and a at
// NEd/NRd) or by the exact check, as the method says; the largest η governs (the first of equal
// ones). With `obie_metody` the other method's η of the governing pair is given too. The faults
// of punkty_obciazenia end it.
OcenaObciazenia ocen_dwukierunkowo(const SprawdzenieSlupa& s, const SprawdzenieDwukierunkowe& d,
                                   const Kombinacja& k, bool obie_metody);

// The notes of a load judged about both axes, one text in both languages but for the rule's word:
// each direction's rules (uwagi_punktu) after "y: " and "z: ", the imperfection of the direction it
// acts in only, then the rule that gave η ("5.38", "5.39, a = 1,48", "dokładnie" / "exact"),
// joined by " / ".
std::string uwagi_dwukierunkowe(const OcenaObciazenia& o, TOznacz_Jezyk jezyk);
// The rule's word: "5.38", "5.39", "dokładnie" / "exact".
const char* slowo_reguly(RegulaUkosna r, TOznacz_Jezyk jezyk);

// The My-Mz section of the resistance at one NEd [kN]: the exact contour (SprawdzenieUkosne::MRd) and
// the curve of 5.39, (|My|/MRdy)^a + (|Mz|/MRdz)^a = 1 with each curve's MRd at NEd on the side of
// its moment, each at `katy` directions ψ = 360°·k/katy of the moment (My = M·cos ψ, Mz = M·sin ψ);
// kNm. A direction with no capacity (NEd beyond the surface's or a curve's range of N) has no point.
struct KonturMyMz {
    double NEd = 0;
    double a = 1;
    std::optional<MomentyGraniczne> mrd_y, mrd_z;
    std::vector<std::array<double, 2>> dokladny, kryterium_539;  // (My, Mz)
};
KonturMyMz kontur_my_mz(const SprawdzenieSlupa& s, double NEd, int katy = 72);

}  // namespace roz
