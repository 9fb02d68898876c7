// The N-Mz curve: bending about the minor axis z, in the plane of b. The section is turned a quarter
// (width h, height b), its bars grouped in rows by their distance from the left face (prety.h), and
// computed by the stages of the N-My curve (etapy.h) with the same 503 positions on both branches
// and the parameters of the same concrete model, the net section where the section is computed so:
// every rule of the curve holds for it.
//
// Units and signs as obliczenia.h. The turned section's lower edge is the left face of the section
// as sketched, its upper edge the right face: Mz [kNm] is positive when the right face is compressed
// (branch 1), negative when the left one is (branch 2). The N-My curve stays exactly as it is.
#pragma once

#include <vector>

#include "obliczenia.h"
#include "prety.h"

namespace roz {

// One value per position i and row k = 1 ... R, as [i][k]; column 0 unused, as tab_esf.
class TablicaWierszy {
  public:
    // R rows; what the arrays held stays where it fits (the stages overwrite every element).
    void ustaw(int wiersze) {
        v_.resize(static_cast<std::size_t>(kPozycje * (wiersze + 1)));
        kolumny_ = wiersze + 1;
    }
    double* operator[](int i) { return v_.data() + i * kolumny_; }
    const double* operator[](int i) const { return v_.data() + i * kolumny_; }
    int kolumny() const { return kolumny_; }

  private:
    std::vector<double> v_;
    int kolumny_ = 1;
};

// The numbers of the curve about z, as StanObliczen keeps those of the curve about y: the turned
// section, its rows and the arrays of both branches, under the same names.
struct StanOsiZ {
    double szerokosc = 0;  // width of the turned section: h, m
    double wysokosc = 0;   // its height: b, m
    double d = 0;          // effective depth of the branch computed last (2), m
    double ksih = 0;       // its ξh

    // Rows, index 1 ... R (0 unused): height above the turned section's lower edge [m], area [m²];
    // branch 2 is the turned section turned over, row j being row R + 1 − j.
    std::vector<double> th1, th2, ta1, ta2;
    int liczba_wierszy() const { return static_cast<int>(th1.size()) - 1; }

    tab_dlu tksi1{}, tksi2{};     // ξ = x / d
    tab_dlu tiks1{}, tiks2{};     // x, m
    tab_dlu tome1{}, tome2{};     // ω
    tab_dlu tdze1{}, tdze2{};     // ζ
    tab_dlu tbet1{}, tbet2{};     // β, model 3
    tab_dlu tzet1{}, tzet2{};     // z, m
    tab_dlu tfco1{}, tfco2{};     // Fc, kN
    TablicaWierszy teps1, teps2;  // ε, ‰
    TablicaWierszy tsig1, tsig2;  // σ, kPa
    TablicaWierszy tfst1, tfst2;  // F, kN
    tab_dlu tsil1{}, tsil2{};     // N, kN
    tab_dlu tmom1{}, tmom2{};     // Mz, kNm
};

// The curve about z of the section computed in s (btn_Oblicz_Click has returned) with concrete
// model `model` and its bars u: the bars in plan and their rows (prety_w_planie refuses what is
// missing, naming it, and a section with no bars at all has no curve about z either), then the
// seven stages for branch 1 and branch 2. A fault of the arithmetic ends it as the curve about y
// would end (bledy.h), with z holding what was computed before it. z may be reused: its storage
// is kept, every number it keeps is written.
void oblicz_os_z(StanOsiZ& z, const StanObliczen& s, int model, const UkladPretow& u);
inline StanOsiZ oblicz_os_z(const StanObliczen& s, int model, const UkladPretow& u) {
    StanOsiZ z;
    oblicz_os_z(z, s, model, u);
    return z;
}

}  // namespace roz
