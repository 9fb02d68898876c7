// The calculation state of a rectangular RC section and the stages that turn it into the two
// branches of the N-M interaction curve (EN 1992-1-1, 3.1.7 and 6.1).
//
// Units throughout: lengths m, areas m², stresses kPa, strains ‰, forces kN, moments kNm.
// `es` is Es [GPa] × 1000, i.e. kPa per ‰, so fyd / es is the yield strain in ‰.
// Signs: strains, stresses, forces and N positive in compression; M about the mid-height axis,
// positive when the upper edge of the section as entered is compressed.
#pragma once

#include <array>

#include "formularz.h"

namespace roz {

constexpr int kPozycje = 503;  // neutral-axis positions 0 ... 502 of the sweep
constexpr int kWarstwy = 5;    // reinforcement layers 1 ... 5

// One value per position i = 0 ... 502.
using tab_dlu = std::array<double, kPozycje>;
// One value per layer j = 1 ... 5; element 0 is unused so that the index is the layer number.
using tab_kru = std::array<double, kWarstwy + 1>;
// One value per position i and layer j = 1 ... 5, as [i][j]; column 0 unused.
using tab_esf = std::array<tab_kru, kPozycje>;

// All numbers the calculation keeps, zero at creation, and its driver and seven stages.
// Drawing and export read the fields; only the driver and the stages write them.
class StanObliczen {
  public:
    explicit StanObliczen(const Formularz& formularz) : formularz_(formularz) {}

    // Reads the 18 inputs and αcc, sets the parameters of the chosen model, computes both branches, marks
    // the curve computed and the design point hidden. An error ends it where it occurs (see
    // bledy.h). The caller enables the design-point button and repaints once it returns.
    void btn_Oblicz_Click();

    // The stages, for branch 1 or 2; any other number does nothing.
    void Oblicz_Ksi(int galaz);
    void Oblicz_Beton(int galaz);
    void Oblicz_Sile_Betonu(int galaz);
    void Oblicz_Odksztalcenia(int galaz);
    void Oblicz_Naprezenia(int galaz);
    void Oblicz_Sily_Stali(int galaz);
    void Oblicz_Sile_i_Moment(int galaz);

    // Entered values.
    double fck = 0;        // MPa
    double fyd = 0;        // kPa
    double es = 0;         // kPa per ‰
    double gammaC = 0;     // γC
    double szerokosc = 0;  // b, m
    double wysokosc = 0;   // h, m
    double sila = 0;       // NEd, kN (read by no stage)
    double moment = 0;     // MEd, kNm (read by no stage)

    // Derived parameters.
    double fcd = 0;     // αcc · fck / γC × 1000, kPa
    double epsyd = 0;   // εyd = fyd / es, ‰
    double d = 0;       // effective depth of the branch being computed, m
    double ksih = 0;    // ξh = h / d of that branch
    double epsc3 = 0;   // εc3, ‰ (model 2)
    double epscu3 = 0;  // εcu3, ‰ (model 2)
    double eta = 0;     // η (models 2 and 3)
    double lambda = 0;  // λ (models 2 and 3)
    double epsc2 = 0;   // εc2, ‰ (model 3)
    double epscu2 = 0;  // εcu2, ‰ (model 3)

    // Layers: height above the branch's lower edge [m] and area [m²].
    tab_kru th1{}, th2{}, ta1{}, ta2{};

    // Per position (and layer), branch 1 and branch 2.
    tab_dlu tksi1{}, tksi2{};  // ξ = x / d
    tab_dlu tiks1{}, tiks2{};  // x, depth of the neutral axis, m
    tab_dlu tome1{}, tome2{};  // ω, Fc = ω·b·d·fcd
    tab_dlu tdze1{}, tdze2{};  // ζ, z = ζ·d
    tab_dlu tbet1{}, tbet2{};  // β, model 3 with the whole section compressed
    tab_dlu tzet1{}, tzet2{};  // z, lever arm of Fc from layer 1, m
    tab_dlu tfco1{}, tfco2{};  // Fc, kN
    tab_esf teps1{}, teps2{};  // ε, ‰
    tab_esf tsig1{}, tsig2{};  // σ, kPa
    tab_esf tfst1{}, tfst2{};  // F, kN
    tab_dlu tsil1{}, tsil2{};  // N, kN
    tab_dlu tmom1{}, tmom2{};  // M, kNm

    // Counts the calculations that have started, each of which may write the arrays: a result
    // made from the arrays (the curve's polygon) belongs to them while the count is the same.
    unsigned long long rewizja = 0;

    bool obliczone = false;     // both branches belong to the current inputs
    bool pokaz_kropke = false;  // the design point is shown
    bool netto = false;  // computed as the net concrete section (Formularz::netto), an input as the model is

    // The arrays of one branch, so that each stage is written once for both; taking them counts as
    // a change of the curve (rewizja).
    struct Galaz {
        tab_dlu &ksi, &iks, &ome, &dze, &bet, &zet, &fco;
        tab_esf &eps, &sig, &fst;
        tab_dlu &sil, &mom;
        tab_kru &th, &ta;
    };
    Galaz galaz(int nr);

  private:
    void przelicz_model(int model);
    void przelicz_galaz(int nr);

    const Formularz& formularz_;
};

// αcc of 3.1.6(1), fcd = αcc·fck/γC: its Note puts it between 0,8 and 1,0 (1,0 recommended and in
// the Polish annex); a value outside 0,5 ≤ αcc ≤ 1 is a factor no annex gives and is refused,
// "alfa_cc = 1,2: współczynnik αcc poza zakresem 0,5 ≤ αcc ≤ 1".
constexpr double kNajmniejszeAlfaCc = 0.5;
void sprawdz_alfa_cc(double alfa_cc);

// The least and greatest N [kN] and M [kNm] of one branch's positions.
struct ZakresGalezi {
    double n_min, n_max, m_min, m_max;
};
// Those of branch 1 and of branch 2: the diagram's scale and the description of the curve both
// start from them.
std::array<ZakresGalezi, 2> zakres_galezi(const StanObliczen& s);

}  // namespace roz
