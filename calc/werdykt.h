// The verdict of a design point against the N-M curve: the utilisation η along proportional
// loading, the moment capacities at the design axial force, and the range of the concrete models.
//
// The curve is the closed polygon in the (M, N) plane: branch 1 from position 0 to 502, then
// branch 2 from position 502 back to 0, and back to branch 1's position 0. M [kNm] is the
// abscissa, N [kN] the ordinate, compression positive, as the calculation gives them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "jezyk.h"

namespace roz {

class StanObliczen;
struct StanOsiZ;

// The relative tolerance of "on the curve": η ≤ 1 + 1e-9 is carried, and η is shown rounded up
// against the same bound (miesci_sie), so the number shown and the verdict always agree.
constexpr double kTolerancjaWerdyktu = 1e-9;

struct PunktNM {
    double M;  // kNm
    double N;  // kN
};

// The moments where the line N = NEd meets the curve.
struct MomentyGraniczne {
    double plus;   // MRd+, the largest M, kNm
    double minus;  // MRd−, the smallest M, kNm
};

struct Werdykt {
    // η: 0 for the origin; 1/t* while the origin lies strictly inside the curve, t* being the
    // smallest t > 0 with t·E on the curve; none otherwise (a section without tension capacity).
    std::optional<double> eta;
    // The section carries E: η within the tolerance of 1, or, with no η, E inside the curve
    // (on it counts as inside).
    bool nosnosc = false;
    std::optional<MomentyGraniczne> mrd;  // none when NEd lies outside the curve's range of N
    // The concrete model applies to the section's fck, so that `nosnosc` is a verdict. Outside the
    // model's range (w_zakresie_modelu) η and MRd± are still computed, but nothing is said of the
    // capacity: the word is "brak werdyktu" and no colour says carried or not.
    bool ustalony = true;
};

// The curve, kept for many questions. Any closed polygon can be given, for tests; the last
// vertex joins the first.
class KrzywaNM {
  public:
    explicit KrzywaNM(const StanObliczen& s);
    // The N-Mz curve (os_z.h): Mz as the abscissa.
    explicit KrzywaNM(const StanOsiZ& s);
    explicit KrzywaNM(const std::vector<PunktNM>& wierzcholki);

    // η, the verdict and MRd± of the design point E = (MEd, NEd).
    Werdykt ocen(double NEd, double MEd) const;

    std::optional<double> eta(double NEd, double MEd) const;
    // E inside the curve or within the tolerance of it; a curve that crosses itself encloses
    // every point it winds around (the non-zero rule, see werdykt.cpp).
    bool wewnatrz(double NEd, double MEd) const;
    std::optional<MomentyGraniczne> mrd(double NEd) const;
    // The origin lies strictly inside, so that η is defined for every E.
    bool poczatek_wewnatrz() const { return poczatek_wewnatrz_; }

  private:
    // The vertices scaled by 2^-skala_, an exact scaling that puts the largest coordinate in
    // [0.5, 1): no product of the geometry can overflow or lose its exponent, whatever the section.
    // The first vertex is repeated at the end, so that edge i runs from w_[i] to w_[i + 1].
    std::vector<PunktNM> w_;
    // Runs of consecutive edges with the box of their vertices: each question passes over the
    // runs that its line or ray cannot reach, which is most of them.
    struct Blok {
        std::size_t od, do_;  // edges od ... do_ − 1, vertices od ... do_
        double m_min, m_max, n_min, n_max;
    };
    std::vector<Blok> bloki_;
    int nawiniecie(PunktNM p) const;
    // Calls trafienie(X) for each point X where the line strona(X) = 0 meets the polygon, in the
    // runs that `mozliwy` does not rule out.
    template <class Mozliwy, class Strona, class Trafienie>
    void przeciecia(Mozliwy&& mozliwy, Strona&& strona, Trafienie&& trafienie) const;
    int skala_ = 0;
    bool poczatek_wewnatrz_ = false;
};

// η ≤ granica within the verdict's tolerance: the one comparison behind the verdict (granica 1)
// and behind the rounding-up of the number shown.
bool miesci_sie(double eta, double granica);

// η rounded up to `miejsca` decimals (2 in the window, 4 in files), with the process-wide decimal
// separator: the smallest such number that η fits under (miesci_sie), so "1,00" is shown exactly
// when the section carries E. 1.004 gives "1,01", 1 + 5e-10 gives "1,00".
std::string format_eta(double eta, int miejsca);

}  // namespace roz
