// The column checks of EN 1992-1-1 on a computed section: the point to judge (the minimum
// eccentricity, the imperfection, slenderness and the nominal-curvature second-order moment), the
// limits of the longitudinal reinforcement, and the range of the concrete models.
//
// Units and signs are those of obliczenia.h: NEd [kN] positive in compression, M [kNm] positive
// when the upper edge of the section as entered is compressed, lengths m, areas m². Bending is in
// the plane of h, about the mid-height axis, the axis of the curve's moments.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "jezyk.h"
#include "kombinacja.h"
#include "obliczenia.h"
#include "werdykt.h"

namespace roz {

// The member the section belongs to. Without l0 the section is judged alone: only the minimum
// eccentricity applies. M given with member data is the member's equivalent first-order moment.
struct DaneSlupa {
    std::optional<double> l0;     // effective length, m, ≥ 0
    std::optional<double> fi_ef;  // φef, effective creep ratio, ≥ 0; none: A = 0.7 and Kφ = 1
    std::optional<double> rm;     // M01/M02, in [−1, 1]; none: C = 0.7
    double c = 10;                // curvature distribution factor of e2 (8 for a constant M0), 0 < c ≤ 10
    std::optional<double> ei;     // eccentricity of the imperfection, m, ≥ 0; none: l0/400
    bool e0 = true;               // the minimum eccentricity of 6.1(4) is applied
};

// What the column checks read of a computed section: a few numbers, kept where the calculation's
// state (a few hundred kB) is not, as when the command line judges a thousand sections. Units of
// StanObliczen: fck MPa, fcd and fyd kPa, es kPa per ‰, lengths m, areas m².
struct PrzekrojSlupa {
    double fck = 0, fcd = 0, fyd = 0, es = 0, b = 0, h = 0;
    tab_kru a{}, A{};  // the layers of the section as entered (th1, ta1)
};
PrzekrojSlupa przekroj_slupa(const StanObliczen& s);
// As, the sum of the layers' areas, m².
double suma_pol(const PrzekrojSlupa& s);

// Refuses member data that cannot be, naming the first offending value in the order above (each
// message in both languages, e.g. "c = 0: współczynnik rozkładu krzywizny c ≤ 0"); a NaN is refused
// too, and c > 10 (5.8.8.2(4)). Without l0, any of φef, rm, ei or a c other than 10 is refused
// ("ei = 0,01 m: dane pręta bez długości efektywnej l0"): it would otherwise be dropped unseen.
void sprawdz_dane_slupa(const DaneSlupa& slup);

// The imperfection and the slenderness of the member, 5.2 and 5.8.3, for NEd > 0 with l0.
struct Smuklosc {
    double ei;          // eccentricity of the imperfection, m
    double M0;          // first-order moment with the imperfection, kNm
    double i;           // radius of gyration of the concrete section, h/√12, m
    double lambda;      // λ = l0/i
    double Ac;          // b·h, m²
    double As;          // sum of the layers' areas, m²
    double n;           // relative axial force NEd/(Ac·fcd)
    double omega;       // ω = As·fyd/(Ac·fcd)
    double A, B, C;     // the factors of λlim
    double lambda_lim;  // λlim = 20·A·B·C/√n
};

// The second-order moment by nominal curvature, 5.8.8, when λ ≥ λlim.
struct KrzywiznaNominalna {
    double is;          // radius of gyration of the layers' areas about mid-height, m
    double d;           // h/2 + is, m
    double epsyd;       // εyd = fyd/Es as a pure strain (not ‰)
    double krzywizna0;  // 1/r0 = εyd/(0.45·d), 1/m
    double nu;          // 1 + ω
    double Kr;          // (nu − n)/(nu − 0.4), limited to [0, 1]
    double beta;        // β = 0.35 + fck/200 − λ/150
    double Kfi;         // Kφ = max(1, 1 + β·φef)
    double krzywizna;   // 1/r = Kr·Kφ·1/r0, 1/m
    double e2;          // (1/r)·l0²/c, m
    double M2;          // NEd·e2, kNm
};

// One point to judge, with every quantity it was made from. Without a rule applied (NEd ≤ 0, or
// no l0 and the minimum eccentricity off) MEd = M0Ed = M.
struct PunktOceniany {
    double NEd;                    // kN, as given
    double M;                      // kNm, as given
    std::optional<double> e0;      // the minimum eccentricity, m, where applied (NEd > 0, DaneSlupa::e0)
    bool e0_decyduje = false;      // NEd·e0 exceeded the first-order moment and replaced it
    double M0Ed;                   // first-order design moment, kNm
    std::optional<Smuklosc> slup;  // NEd > 0 with l0
    std::optional<KrzywiznaNominalna> drugi_rzad;  // λ > λlim
    double MEd;                                    // the judged moment, kNm
    bool smukly() const { return drugi_rzad.has_value(); }
};

// The point or points to judge for the design forces (NEd, M) of the section s:
// - NEd ≤ 0: the point as given.
// - NEd > 0 without l0: M0Ed = sgn(M)·max(|M|, NEd·e0), e0 = max(h/30, 20 mm) (6.1(4)), when
//   DaneSlupa::e0.
// - NEd > 0 with l0: M0 = M + sgn(M)·NEd·ei (5.2(7)), then the minimum eccentricity on M0, then λ
//   against λlim (5.8.3.1), and beyond it MEd = M0Ed + sgn(M0Ed)·M2 (5.8.8).
// The sign throughout is that of M. M = 0 under compression has none of its own: when a rule adds
// a moment (DaneSlupa::e0 on, or l0 given) two points are returned, the positive sign first, and
// both are to be judged; they mirror each other, but an unsymmetric section's curve does not.
// Otherwise one point.
//
// Faults end it with the errors of bledy.h: member data refused by sprawdz_dane_slupa; a division
// by zero or 0/0 (h = 0, b = 0 or fcd = 0 with l0; no reinforcement, or areas that sum to zero,
// once λ > λlim; an n so small that it is 0) and the root of a negative number (areas that sum to
// a negative ω or is²) as BladZmiennoprzecinkowy; NEd or M not finite, or any value that
// overflows, as the overflow error. No NaN or infinity is ever returned.
std::vector<PunktOceniany> punkty_oceniane(const PrzekrojSlupa& s, const DaneSlupa& slup, double NEd,
                                           double M);
inline std::vector<PunktOceniany> punkty_oceniane(const StanObliczen& s, const DaneSlupa& slup, double NEd,
                                                  double M) {
    return punkty_oceniane(przekroj_slupa(s), slup, NEd, M);
}

// The governing one of the points of punkty_oceniane, with its verdict.
struct OcenaPunktow {
    std::size_t indeks;  // in the points given
    Werdykt werdykt;
};
// The points judged against the curve; the largest η governs, the first of equal ones. Where a
// point has no η (a section without tension capacity), the first point outside the curve governs,
// or the first one when all lie inside: the rule of decydujaca for combinations. `punkty` must
// not be empty.
OcenaPunktow ocen_punkty(const KrzywaNM& krzywa, const std::vector<PunktOceniany>& punkty);

// The limits of the longitudinal reinforcement of a column, 9.5.2(2) and (3); areas in m².
struct GraniceZbrojenia {
    double As;      // sum of the layers' areas
    double As_min;  // max(0.10·NEd,max/fyd, 0.002·Ac)
    double As_max;  // 0.04·Ac
    bool za_malo;   // As < As,min
    bool za_duzo;   // As > As,max
};
// The limits for the section s, NEd_max [kN] being the largest axial force of the points judged;
// none when it is not compression (NEd_max ≤ 0). fyd = 0 is a division by zero.
std::optional<GraniceZbrojenia> granice_zbrojenia(const PrzekrojSlupa& s, double NEd_max);
inline std::optional<GraniceZbrojenia> granice_zbrojenia(const StanObliczen& s, double NEd_max) {
    return granice_zbrojenia(przekroj_slupa(s), NEd_max);
}

// One line for each limit passed, none within them: "⚠ As = 0,20 cm² < As,min = 5,75 cm² (9.5.2)",
// "⚠ As = 237,00 cm² > As,max = 64,00 cm² (9.5.2)". Symbols only, so one text in both languages,
// with the process-wide decimal separator; two decimals, or as many more (up to six) as it takes
// for the two numbers shown to differ.
std::vector<std::string> ostrzezenia_zbrojenia(const GraniceZbrojenia& g);

// Whether fck [MPa] lies within the chosen concrete model's range: 12 ≤ fck ≤ 90 for every model
// (EN 1992-1-1 covers C12/15 to C90/105, 3.1.2(2)), and fck ≤ 50 for models 1 and 3, fck ≥ 50 for
// model 2 (the parameters of 3.1.7(3) and Table 3.1 above 50 MPa; at 50 its block is model 1's).
bool w_zakresie_modelu(int model, double fck);

// Why no verdict is given outside that range, in the language: "⚠ fck = 30 MPa poza zakresem
// modelu (fck > 50 MPa): brak werdyktu" / "⚠ fck = 30 MPa outside the model's range (fck > 50
// MPa): no verdict", naming the first bound passed in the order above. None within the range.
std::optional<std::string> brak_werdyktu(int model, double fck, TOznacz_Jezyk jezyk);
// The reason alone, "fck = 30 MPa poza zakresem modelu (fck > 50 MPa)", for a text that says "no
// verdict" in its own words.
std::optional<std::string> powod_braku_werdyktu(int model, double fck, TOznacz_Jezyk jezyk);

// One load (the design point or a combination) judged: the governing point of punkty_oceniane and
// its verdict on the curve, withheld (Werdykt::ustalony false) outside the model's range.
struct OcenaObciazenia {
    PunktOceniany punkt;
    Werdykt werdykt;
};

// The checks of one computed section for any number of loads: its curve, its numbers, the member
// data and the concrete model, kept together so that every caller (the window, the command line,
// the report) judges the same way.
class SprawdzenieSlupa {
  public:
    // The section computed in s with concrete model `model`; the member data are checked
    // (sprawdz_dane_slupa).
    SprawdzenieSlupa(const StanObliczen& s, int model, const DaneSlupa& slup);

    // The load (NEd, M): the faults of punkty_oceniane end it.
    OcenaObciazenia ocen(double NEd, double M) const;
    std::vector<OcenaObciazenia> ocen(const std::vector<Kombinacja>& kombinacje) const;

    const KrzywaNM& krzywa() const { return krzywa_; }
    const PrzekrojSlupa& przekroj() const { return przekroj_; }
    const DaneSlupa& slup() const { return slup_; }
    int model() const { return model_; }
    // The model applies to fck: a verdict is given.
    bool werdykt_dany() const { return w_zakresie_modelu(model_, przekroj_.fck); }
    std::optional<std::string> brak_werdyktu(TOznacz_Jezyk jezyk) const {
        return roz::brak_werdyktu(model_, przekroj_.fck, jezyk);
    }
    // The warnings of 9.5.2 (ostrzezenia_zbrojenia) for loads whose largest axial force is NEd_max
    // [kN]: none when it is not compression or the areas lie within the limits.
    std::vector<std::string> ostrzezenia(double NEd_max) const;

  private:
    PrzekrojSlupa przekroj_;
    DaneSlupa slup_;
    int model_;
    KrzywaNM krzywa_;
};

// The governing one of judged loads, by the rule of decydujaca for verdicts.
std::optional<std::size_t> decydujaca(const std::vector<OcenaObciazenia>& oceny);

// The rules that changed the moment of a judged point, for the results' "uwagi" column: "e0"
// (the minimum eccentricity governed), "ei" (the imperfection was added), "λ > λlim" and
// "e2 = 54,8 mm" (the second-order moment), joined by ", "; empty when the point is the load as
// given. Symbols only, one text in both languages.
std::string uwagi_punktu(const PunktOceniany& p);

}  // namespace roz
