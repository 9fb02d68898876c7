// Biaxial bending checked exactly: the neutral axis at any angle, the compression zone the polygon
// it cuts off the rectangle, each concrete model integrated in closed form over that polygon, the
// steel at every bar (prety.h); the resistance surface in (N, My, Mz) and the utilisation η along
// the ray from the origin.
//
// Axes and signs: y across the width b (to the right in the sketch), z across the height h (up),
// both from the centre of the rectangle. N [kN] positive in compression; My [kNm] about y, positive
// when the upper edge is compressed (the N-My curve's moment); Mz [kNm] about z, positive when the
// right face is compressed (the N-Mz curve's, os_z.h). A direction θ [°] says where the section is
// compressed: towards (sin θ, cos θ) in (y, z), so 0° compresses the upper edge (the N-My curve's
// branch 1), 90° the right face (the N-Mz curve's branch 1), 180° the lower edge, 270° the left face.
//
// A strain plane is that of the curves' sweep, turned: ξ = x/dθ with x the neutral axis' depth
// below the most compressed corner and dθ the depth of the deepest bar, pivot B (εcu at that corner)
// while x ≤ hθ, the section's depth in the direction, and pivot C beyond (obliczenia.h, etapy.h).
// The rectangular block of models 1 and 2 is λ·x deep at η·fcd, reduced by 10 % where the zone
// narrows towards the most compressed fibre, i.e. whenever the neutral axis is not parallel to a
// side (3.1.7(3)); the parabola-rectangle law of model 3 is integrated as a polynomial in the depth.
// In the net section (StanObliczen::netto) each bar displaces the concrete of its disc: its force is
// σs·A less the concrete's force over the disc, for the block f·(the part of the disc within it), so
// that the surface stays continuous as the block's edge passes a bar (the curves, which take the
// stress at the bar's centre, step there), for the parabola-rectangle σc at the centre times A.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "obliczenia.h"
#include "prety.h"

namespace roz {

// A point of the resistance surface: the section's resultants. kN, kNm.
struct SilyPrzekroju {
    double N, My, Mz;
};

// 3.1.7(3): η·fcd of the rectangular block reduced by 10 % where the width of the compression zone
// decreases towards the extreme compression fibre.
constexpr double kZwezajacaSieStrefa = 0.9;

// The section as the exact check sees it: the rectangle, every bar, the concrete model and its
// parameters as the section's calculation set them.
class PrzekrojUkosny {
  public:
    // The section computed in s (btn_Oblicz_Click has returned) with concrete model `model` and its
    // bars u; prety_w_planie refuses what is missing, naming it.
    PrzekrojUkosny(const StanObliczen& s, int model, const UkladPretow& u);

    // The resultants of the strain plane of direction θ [°] at ξ (ξ > 0).
    SilyPrzekroju sily(double theta, double ksi) const;

    struct Pret {
        double y, z, A, r;  // centre from the rectangle's centre [m], area [m²], radius [m]
    };
    const std::vector<Pret>& prety() const { return prety_; }
    double b() const { return b_; }
    double h() const { return h_; }
    int model() const { return model_; }

    // The direction θ [°] as a unit vector (ny, nz), exact at multiples of 90°, and whether it is
    // skew (neither component 0).
    struct Kierunek {
        double ny, nz;
        bool skosny;
    };
    static Kierunek kierunek(double theta);

  private:
    struct Geometria;
    Geometria geometria(double theta) const;  // defined in ukosne.cpp
    SilyPrzekroju sily(const Geometria& g, double ksi) const;
    friend class PowierzchniaNosnosci;

    double b_, h_;
    int model_;
    double fcd_, epsyd_, fyd_, es_, eta_, lambda_, epsc3_, epscu3_, epsc2_;
    bool netto_;  // the net section: each bar's force less the concrete's stress at it
    std::vector<Pret> prety_;
};

// The resistance surface at `katy` directions θ = 360°·k/katy, each at the 503 positions of the
// sweep: the N-My curve's branches at 0° and 180°, the N-Mz curve's at 90° and 270° (to the
// rounding of the integration), everything between.
class PowierzchniaNosnosci {
  public:
    explicit PowierzchniaNosnosci(const PrzekrojUkosny& p, int katy = 72);
    int katy() const { return katy_; }
    double theta(int k) const { return 360.0 * k / katy_; }
    const SilyPrzekroju& punkt(int k, int i) const {
        return punkty_[static_cast<std::size_t>(k * kPozycje + i)];
    }

  private:
    int katy_;
    std::vector<SilyPrzekroju> punkty_;
};

// η of a load and the strain plane that carries the load scaled to the surface.
struct OcenaUkosna {
    // 0 for the origin; 1/t* while the origin lies strictly inside the surface, t* the t > 0 with
    // t·E on it; none otherwise (a section without tension capacity all round).
    std::optional<double> eta;
    double theta = 0, ksi = 0;  // the strain plane of E/η; ξ = 0 where E/η lies on a cap of the surface
    SilyPrzekroju R{};          // its resultants, E/η to the solver's precision
};

// The exact check of one section for any number of loads: the surface (kept for its questions),
// the directions of its points, and whether the origin lies inside it.
class SprawdzenieUkosne {
  public:
    explicit SprawdzenieUkosne(const PrzekrojUkosny& p);
    // η of (N, My, Mz): the strain plane whose resultants lie on the ray from the origin through
    // the load, found from the nearest point of the surface by Newton's method on (θ, ln ξ) to a
    // relative 1e-12; loads with Mz = 0 (and My = 0 where the section is symmetric about y) on the
    // meridians of 0° and 180° (90° and 270°), where the block is not reduced, by bisection.
    OcenaUkosna ocen(double N, double My, double Mz) const;
    // The exact counterpart of MRd at NEd [kN]: the largest moment [kNm] the section carries at NEd
    // in the direction ψ [°] of the plane (My, Mz), My = M·cos ψ, Mz = M·sin ψ (0° the N-My curve's
    // MRd+, 90° the N-Mz curve's, give or take the block's reduction off the sides); the My-Mz
    // contour at NEd. None where NEd lies outside the surface's range of N.
    std::optional<double> MRd(double NEd, double psi) const;
    bool poczatek_wewnatrz() const { return poczatek_wewnatrz_; }
    const PowierzchniaNosnosci& powierzchnia() const { return pow_; }

  private:
    struct Pkt {
        double N, My, Mz;
    };
    Pkt skaluj(const SilyPrzekroju& s) const { return {s.N / sN_, s.My / sM_, s.Mz / sM_}; }
    // A ray A + t·D, t > 0, in the space scaled by sN_ and sM_, and where it meets the surface.
    struct Promien {
        std::array<double, 3> A, D;
    };
    struct Trafienie {
        double t, theta, ksi;  // ξ = 0 on a cap
        SilyPrzekroju R;
    };
    std::optional<Trafienie> newton(const Promien& pr, double theta, double L) const;
    std::optional<Trafienie> czapa(const Promien& pr) const;
    std::optional<Trafienie> siatka(const Promien& pr) const;
    std::optional<OcenaUkosna> poludnik(const Pkt& e, double theta) const;
    std::size_t najblizszy(const Pkt& e) const;

    PrzekrojUkosny p_;
    PowierzchniaNosnosci pow_;
    double sN_ = 1, sM_ = 1;
    bool poczatek_wewnatrz_ = false;
    bool symetryczny_y_ = false;  // the meridians of 90° and 270° lie in My = 0
    // The points' directions in bins of azimuth and elevation, for the first guess.
    static constexpr int kBinyPsi = 144, kBinyFi = 72;
    std::vector<std::vector<int>> biny_;
    std::vector<Pkt> kierunki_;
};

}  // namespace roz
