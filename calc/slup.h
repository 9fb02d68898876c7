// The column checks of EN 1992-1-1 on a computed section: the point to judge (the minimum
// eccentricity, the imperfection, slenderness and the nominal-curvature second-order moment), the
// limits of the longitudinal reinforcement, and the range of the concrete models.
//
// Units and signs are those of obliczenia.h: NEd [kN] positive in compression, M [kNm] positive
// when the upper edge of the section as entered is compressed, lengths m, areas m². Bending is in
// the plane of h, about the mid-height axis y, the axis of the curve's moments; a load that gives a
// moment Mz about the minor axis z as well (bending in the plane of b, os_z.h) is judged about both
// axes after 5.8.9 (zginanie_589.h).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bledy.h"
#include "jezyk.h"
#include "kombinacja.h"
#include "obliczenia.h"
#include "prety.h"
#include "ukosne.h"
#include "werdykt.h"

namespace roz {

// Why something could not be judged, in both languages.
struct Powod {
    std::string pl, en;
    const std::string& w(TOznacz_Jezyk jezyk) const { return jezyk == roz::en ? en : pl; }
    bool operator==(const Powod&) const = default;
};

// Which verdict a load about both axes gets, a setting of the section: the simplified rules of
// 5.8.9 (each direction on its own where 5.38 allows it, otherwise the criterion 5.39), as checkers
// expect, or the exact check of the section under N, My and Mz (ukosne.h). The other one's value is
// given beside it.
enum class MetodaUkosna { Kryterium539, Dokladna };

// What the member is: a column, whose longitudinal reinforcement 9.5.2 limits, or a wall (a
// strip of it, b its length), which 9.6.2 limits instead.
enum class Element { Slup, Sciana };

// The member the section belongs to. Without l0 the section is judged alone: only the minimum
// eccentricity applies. M given with member data is the member's equivalent first-order moment.
struct DaneSlupa {
    std::optional<double> l0;     // effective length, m, ≥ 0
    std::optional<double> fi_ef;  // φef, effective creep ratio, ≥ 0; none: A = 0.7 and Kφ = 1
    std::optional<double> rm;     // M01/M02, in [−1, 1]; none: C = 0.7
    double c = 10;                // curvature distribution factor of e2 (8 for a constant M0), 0 < c ≤ 10
    std::optional<double> ei;     // eccentricity of the imperfection, m, ≥ 0; none: l0/400
    bool e0 = true;               // the minimum eccentricity of 6.1(4) is applied
    Element element = Element::Slup;
    // Braced (the default) or not (a cantilever, a sway frame's column): for an unbraced member rm
    // is 1 (5.8.3.1(1)) and the end with the larger first-order moment takes M2 (5.8.8.2). It holds
    // for both directions.
    bool usztywniony = true;
    // The effective length for bending about z, m, ≥ 0; none: the load's l0 (a row's, or the one
    // above). Only with l0.
    std::optional<double> l0z;
    MetodaUkosna metoda = MetodaUkosna::Kryterium539;
    // The points take no imperfection: 5.8.9(2) puts it in the other direction of a load about both
    // axes. rm of end moments is still formed with the member's ei, so that noise end moments stay
    // near rm = 1 in this direction too. Set by the biaxial check alone; never in a file.
    bool bez_imperfekcji = false;
};

// What the column checks read of a computed section: a few numbers, kept where the calculation's
// state (a few hundred kB) is not, as when the command line judges a thousand sections. Units of
// StanObliczen: fck MPa, fcd and fyd kPa, es kPa per ‰, lengths m, areas m². For bending about y
// the section as entered with its layers; for bending about z the section turned a quarter (b its
// height), with the rows of its bars (os_z.h) in place of the layers.
struct PrzekrojSlupa {
    double fck = 0, fcd = 0, fyd = 0, es = 0, b = 0, h = 0;
    // The layers (or rows), index 1 ... n, 0 unused: height above the lower edge and area.
    std::vector<double> a, A;
    bool netto = false;  // its curve is of the net concrete section
};
PrzekrojSlupa przekroj_slupa(const StanObliczen& s);
// The section turned for bending about z: width h, height b, the rows of z (th1, ta1) as layers.
PrzekrojSlupa przekroj_slupa_z(const StanObliczen& s, const StanOsiZ& z);
// As, the sum of the layers' areas, m².
double suma_pol(const PrzekrojSlupa& s);

// Member data refused, the message beginning with the value it names ("l0 = 6 m: …"); klucz() is
// that value's key in the section file ("l0", "fi_ef", "rm", "c", "ei").
class BladDanychSlupa : public BladDwujezyczny {
  public:
    BladDanychSlupa(std::string klucz, std::string polski, std::string angielski)
        : BladDwujezyczny(std::move(polski), std::move(angielski)), klucz_(std::move(klucz)) {}
    const std::string& klucz() const noexcept { return klucz_; }

  private:
    std::string klucz_;
};

// Refuses member data that cannot be, naming the first offending value in the order above (each
// message in both languages, e.g. "c = 0: współczynnik rozkładu krzywizny c ≤ 0"); a NaN is refused
// too, and c > 10 (5.8.8.2(4)). Without l0, any of φef, rm, ei or a c other than 10 is refused
// ("ei = 0,01 m: dane pręta bez długości efektywnej l0"): it would otherwise be dropped unseen.
// Throws BladDanychSlupa.
void sprawdz_dane_slupa(const DaneSlupa& slup);

// Refuses, once for the computed section s rather than at each load, member data with which the
// slender column's checks cannot be made: l0 > 0 with no reinforcement at all (d = h/2 + is of
// 5.8.8.3(2) needs the bars), and values so far out that the load-independent quantities (i, λ,
// l0²/c, Kφ, 1/r0) or the moments of a load at the section's largest axial force N_max [kN]
// (NEd·ei, NEd·e2 at Kr = 1) overflow. The message names the value to blame with the fault, in
// both languages: "l0 = 1e308 m: Floating point overflow" / "…: nadmiar zmiennoprzecinkowy".
// Throws BladDanychSlupa; member data refused by sprawdz_dane_slupa are assumed checked already.
void sprawdz_slup_na_przekroju(const PrzekrojSlupa& s, const DaneSlupa& slup, double N_max);

// The imperfection and the slenderness of the member, 5.2 and 5.8.3, for NEd > 0 with l0.
struct Smuklosc {
    double ei;          // eccentricity of the imperfection, m, ≥ 0
    double znak_ei;     // its direction: M0 = M + znak_ei·NEd·ei, znak_ei = ±1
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
// Which section of a member a point is of, where the load gives the end moments: the two ends, or
// mid-height with the equivalent moment M0e; Jeden where the load has one moment.
enum class PrzekrojPreta { Jeden, Gora, Dol, Srodek };

// The end moments of a load, 5.8.8.2(2) and 5.8.3.1(1): M02 the one of larger magnitude, M01 the
// other, both signed as given; M0e = M02·max(0.6 + 0.4·M01/M02, 0.4), the equivalent first-order
// moment of a braced member. rm, for λlim, is the ratio of the first-order end moments with the
// imperfection NEd·ei (`M_ei`, kNm) added to both in the direction of M02: (M01 ± NEd·ei)/(M02 ±
// NEd·ei). Of bare end moments a breath of analysis noise (+0,1 and −0,1 kNm) would be double
// curvature, C = 2.7, and drop M2 from a column whose moments are all imperfection; with it rm goes
// to 1 (C = 0.7, as 5.8.3.1(1) asks for moments mostly from imperfections) as the end moments
// vanish. 1 for an unbraced member.
struct MomentyKoncowe {
    double M01, M02;  // kNm
    double rm;
    std::optional<double> M0e;  // kNm; none for an unbraced member
};
MomentyKoncowe momenty_koncowe(double M_gora, double M_dol, bool usztywniony, double M_ei = 0);

struct PunktOceniany {
    double NEd;  // kN, as given
    double M;    // kNm, as given (the section's: an end moment, or M0e at mid-height)
    PrzekrojPreta przekroj_preta = PrzekrojPreta::Jeden;
    std::optional<MomentyKoncowe> konce;  // the load's end moments, where it gives them
    std::optional<double> e0;      // the minimum eccentricity, m, where applied (NEd > 0, DaneSlupa::e0)
    bool e0_decyduje = false;      // NEd·e0 exceeded the first-order moment and replaced it
    double M0Ed;                   // first-order design moment, kNm
    std::optional<Smuklosc> slup;  // NEd > 0 with l0
    std::optional<KrzywiznaNominalna> drugi_rzad;  // λ > λlim
    double MEd;                                    // the judged moment, kNm
    bool smukly() const { return drugi_rzad.has_value(); }
};

// The points to judge for the design forces (NEd, M) of the section s, every one of which is to be
// judged; the load is as safe as the worst of them.
// - NEd ≤ 0: the point as given.
// - NEd > 0: the first-order moments M + NEd·ei and M − NEd·ei, the imperfection of 5.2(7) in
//   both directions since either may be the unfavourable one (5.2(1)P) on an unsymmetric section
//   (ei = 0 without l0: M alone). Each is raised to the minimum eccentricity of 6.1(4) when
//   DaneSlupa::e0: one whose magnitude is below NEd·e0, e0 = max(h/30, 20 mm), gives the two points
//   +NEd·e0 and −NEd·e0, the minimum moment acting in either direction. With l0, λ is compared with
//   λlim (5.8.3.1), and beyond it each point gets the second-order moment of 5.8.8 in its own
//   direction: MEd = M0Ed + sgn(M0Ed)·M2.
// The points come in a fixed order, those in the direction of M first (M = 0: the positive one),
// with no two alike: one point without l0 when |M| ≥ NEd·e0 or the minimum eccentricity is off, two
// or three with l0 as a rule, four at most. A zero moment (M = 0 with no rule adding one) keeps
// the direction of its candidate, so that M2 is judged both ways.
//
// `drugi_rzad` false: the end of a braced member, where the curvature of 5.8.8 is nil: the
// slenderness is found, no M2 added.
std::vector<PunktOceniany> punkty_oceniane(const PrzekrojSlupa& s, const DaneSlupa& slup, double NEd,
                                           double M, bool drugi_rzad = true);
inline std::vector<PunktOceniany> punkty_oceniane(const StanObliczen& s, const DaneSlupa& slup, double NEd,
                                                  double M) {
    return punkty_oceniane(przekroj_slupa(s), slup, NEd, M);
}

// The points of a load with its own member data: its l0 in place of the member's, and its end
// moments, each section of the member judged (5.8.8.2):
// - braced: both ends with their first-order moments and the imperfection, no M2; mid-height with
//   M0e, the imperfection added to it after (EN 1992-1-1 read literally: M0e of 5.8.8.2(2) is of
//   the first-order end moments, ei of 5.2(7) acts on the whole member) and M2 where λ ≥ λlim.
// - unbraced: the end with M02 with the imperfection and M2, the other end without M2.
// - the section alone (no l0): both ends, with the minimum eccentricity.
// Each section's points as punkty_oceniane gives them, in the order top, bottom, mid-height.
// Faults as punkty_oceniane; a load's end moments with rm in the member data are refused
// (sprawdz_obciazenia).
std::vector<PunktOceniany> punkty_obciazenia(const PrzekrojSlupa& s, const DaneSlupa& slup,
                                             const Kombinacja& k);

// Loads that cannot go with the member data: end moments (rm comes from them) with rm given, and
// rm given for an unbraced member (rm = 1, 5.8.3.1(1)); each BladDwujezyczny naming rm.
void sprawdz_obciazenia(const DaneSlupa& slup, const std::vector<Kombinacja>& kombinacje);

// The governing one of the points of punkty_oceniane, with its verdict.
struct OcenaPunktow {
    std::size_t indeks;  // in the points given
    Werdykt werdykt;
};
// Two points' η that differ by less than this relative amount are taken as equal: the points of a
// symmetric section mirrored about M = 0 differ in the last bits of the curve, and the first of
// them (in the direction of M) governs as it always did.
constexpr double kRemisPunktow = 1e-12;
// The points judged against the curve; the largest η governs, the first of equal ones (within
// kRemisPunktow). Where a point has no η (a section without tension capacity), the first point
// outside the curve governs, or the first one when all lie inside: the rule of decydujaca for
// combinations. `punkty` must not be empty and of one NEd (MRd± is that of the point governing).
OcenaPunktow ocen_punkty(const KrzywaNM& krzywa, const std::vector<PunktOceniany>& punkty);

// The limits of the longitudinal reinforcement; areas in m². An area at a limit is within it:
// the sum of areas typed to the limit's figure differs from it in the last bits only.
constexpr double kTolerancjaGranic = 1e-9;
// a > b by more than that relative tolerance.
bool ponad(double a, double b);
struct GraniceZbrojenia {
    Element element;  // whose rules: a column's 9.5.2, a wall's 9.6.2
    double As;        // sum of the layers' areas
    double As_min;    // column: max(0.10·NEd,max/fyd, 0.002·Ac), 9.5.2(2); wall: 0.002·Ac, 9.6.2(1)
    double As_max;    // 0.04·Ac, 9.5.2(3) or 9.6.2(1)
    bool za_malo;     // As < As,min (beyond the tolerance)
    bool za_duzo;     // As > As,max (beyond the tolerance)
};
// The limits for the section s as a column or a wall, NEd_max [kN] being the largest axial force
// of the loads judged; a column's are none when that is not compression (NEd_max ≤ 0), a wall's
// always apply. A column's fyd = 0 is a division by zero.
std::optional<GraniceZbrojenia> granice_zbrojenia(const PrzekrojSlupa& s, Element element, double NEd_max);
inline std::optional<GraniceZbrojenia> granice_zbrojenia(const StanObliczen& s, Element element,
                                                         double NEd_max) {
    return granice_zbrojenia(przekroj_slupa(s), element, NEd_max);
}

// One line for each limit passed, none within them: "⚠ As = 0,20 cm² < As,min = 5,75 cm² (9.5.2)",
// "⚠ As = 237,00 cm² > As,max = 64,00 cm² (9.5.2)", for a wall "⚠ As = 3,00 cm² < As,vmin =
// 4,00 cm² (9.6.2)". Symbols only, so one text in both languages, with the process-wide decimal
// separator; two decimals, or as many more (up to six) as it takes for the two numbers shown to
// differ.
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

// The axes of the section: y across the width b, about which the N-My curve's moments bend (in the
// plane of h), and z across the height h (bending in the plane of b, the N-Mz curve).
enum class Os { Y, Z };

// Which rule gave the η of a load about both axes.
enum class RegulaUkosna {
    Osobno,        // 5.8.9(3): 5.38a and 5.38b hold, each direction judged on its own curve
    Kryterium539,  // 5.8.9(4): (MEdz/MRdz)^a + (MEdy/MRdy)^a
    Dokladna,      // the exact check: η along the ray from the origin in (N, My, Mz)
};

// A load about both axes judged (5.8.9): the point about z beside the point about y
// (OcenaObciazenia::punkt), the capacities and the tests of 5.8.9, and both methods' η.
struct OcenaDwukierunkowa {
    PunktOceniany z;  // about z: M the Mz given, MEd the judged MEdz (its e0, e2 of the turned section)
    Os dodatki;       // the direction the imperfection and the minimum eccentricity act in (5.8.9(2))
    std::optional<MomentyGraniczne> mrd_z;  // MRdz± at NEd, the N-Mz curve's
    double lambda_y = 0, lambda_z = 0;      // λ = l0/i about each axis, 0 without l0
    bool w538a = true, w538b = true;        // 5.38a and 5.38b hold for the judged moments
    double NRd = 0;                         // Ac·fcd + As·fyd, kN
    double a = 1;                           // the exponent of 5.39 at NEd/NRd
    // The capacities 5.39 divides by, each on the side its moment bends to (MRd+ or −MRd−); none
    // where NEd lies beyond the curve's range of N.
    std::optional<double> MRdy, MRdz;
    std::optional<double> eta_y, eta_z;              // each judged moment on its own curve
    RegulaUkosna regula_589 = RegulaUkosna::Osobno;  // Osobno or Kryterium539
    // The simplified rules' η: the larger of eta_y and eta_z (Osobno) or the value of 5.39; none
    // when a moment meets no capacity.
    std::optional<double> eta_589;
    // The exact check of the same point (its η, the strain plane); none where it was not asked for.
    std::optional<OcenaUkosna> dokladna;
    RegulaUkosna regula = RegulaUkosna::Osobno;  // the verdict's: regula_589, or Dokladna
    // The η of the method that did not give the verdict, shown beside it; none when not computed
    // or when there is none.
    std::optional<double> eta_druga() const;
};

// One load (the design point or a combination) judged: the governing point of punkty_oceniane and
// its verdict on the curve, withheld (Werdykt::ustalony false) outside the model's range. A load
// about both axes (Kombinacja::dwukierunkowa) has `punkt` about y and `z` beside it, its verdict of
// the section's method (MetodaUkosna).
struct OcenaObciazenia {
    PunktOceniany punkt;
    Werdykt werdykt;
    // Held apart, shared when the judged load is copied: most loads are about y alone, and a list
    // of 100 000 of them keeps to the size of their points.
    std::shared_ptr<const OcenaDwukierunkowa> z;
};

class SprawdzenieDwukierunkowe;

// The checks of one computed section for any number of loads: its curve, its numbers, the member
// data and the concrete model, kept together so that every caller (the window, the command line,
// the report) judges the same way.
class SprawdzenieSlupa {
  public:
    // The section computed in s with concrete model `model`; the member data are checked
    // (sprawdz_dane_slupa). With the bars in plan `prety` the checks about z and both axes are made
    // ready too (the curve about z, the exact check): what they need of the bars and cannot have is
    // kept (blad_dwukierunkowy) and ends each load about both axes; without them such a load
    // cannot be judged.
    SprawdzenieSlupa(const StanObliczen& s, int model, const DaneSlupa& slup,
                     const std::optional<UkladPretow>& prety = std::nullopt);

    // The load (NEd, M): the faults of punkty_oceniane end it.
    OcenaObciazenia ocen(double NEd, double M) const;
    // A load with its own end moments or l0 (punkty_obciazenia); one without, as above. A load
    // about both axes after 5.8.9 (zginanie_589.h), its other method's η too when `obie_metody`.
    OcenaObciazenia ocen(const Kombinacja& k, bool obie_metody = true) const;
    std::vector<OcenaObciazenia> ocen(const std::vector<Kombinacja>& kombinacje) const;

    // The checks about z and both axes, none when no bars were given or they were refused.
    const SprawdzenieDwukierunkowe* dwukierunkowe() const { return z_.get(); }
    // Why a load about both axes cannot be judged: the bars refused (prety_w_planie), or not given.
    const std::optional<Powod>& blad_dwukierunkowy() const { return blad_z_; }

    const KrzywaNM& krzywa() const { return krzywa_; }
    const PrzekrojSlupa& przekroj() const { return przekroj_; }
    const DaneSlupa& slup() const { return slup_; }
    int model() const { return model_; }
    // The model applies to fck: a verdict is given.
    bool werdykt_dany() const { return w_zakresie_modelu(model_, przekroj_.fck); }
    std::optional<std::string> brak_werdyktu(TOznacz_Jezyk jezyk) const {
        return roz::brak_werdyktu(model_, przekroj_.fck, jezyk);
    }

  private:
    // A member with its data and its bars in plan: a compressed load about y alone is judged about
    // both axes with Mz = 0, the imperfection (and e0, and the slenderness about z) in whichever
    // direction is the more unfavourable (5.8.9(2), 5.2(7)): a column of zeros in Mz must not change
    // the verdict, and a slender column may fail about its weak axis under My alone.
    bool oba_kierunki(double NEd) const { return z_ && slup_.l0 && NEd > 0; }

    PrzekrojSlupa przekroj_;
    DaneSlupa slup_;
    int model_;
    KrzywaNM krzywa_;
    std::shared_ptr<const SprawdzenieDwukierunkowe> z_;
    std::optional<Powod> blad_z_;
};

// Some load gives a moment about z: the section needs its checks about both axes.
bool dwukierunkowe(const std::vector<Kombinacja>& obciazenia);
// Whether the section's checks about both axes are to be made: a load gives Mz, or the member has
// its data (l0) and its bars in plan, when every compressed load is judged about z as well
// (SprawdzenieSlupa::ocen), because the imperfection may act there (5.8.9(2)).
bool potrzebne_prety(const std::vector<Kombinacja>& obciazenia, const DaneSlupa& slup,
                     const UkladPretow& prety);

// The governing one of judged loads, by the rule of decydujaca for verdicts.
std::optional<std::size_t> decydujaca(const std::vector<OcenaObciazenia>& oceny);

// The rules that changed the moment of a judged point, for the results' "uwagi" column: for a load
// with end moments first the section and the moments ("dół, M01 = -40,0 kNm, M02 = 45,0 kNm, M0e
// = 18,0 kNm"), then "ei =
// −17,5 mm" (the imperfection added, M0 = M + NEd·ei, its sign its direction), "e0" (the minimum
// eccentricity governed), "λ > λlim" and
// "e2 = 54,8 mm" (the second-order moment), joined by ", "; empty when the point is the load as
// given. Symbols only, one text in both languages.
std::string uwagi_punktu(const PunktOceniany& p, TOznacz_Jezyk jezyk);
// The section's word: "góra", "dół", "środek" / "top", "bottom", "mid"; empty for Jeden.
const char* slowo_przekroju(PrzekrojPreta p, TOznacz_Jezyk jezyk);

}  // namespace roz
