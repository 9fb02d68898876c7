// Bars that fit a layer, as a hint beside an area: the arrangements of one diameter whose area
// reaches the layer's, laid within the width of the section with the clear spacing of EN 1992-1-1
// 8.2(2) and a bar in each corner (9.5.2(4)); for a wall, bars per metre at a spacing within
// 9.6.2(3). The areas, not the bars, are what the calculation uses.
//
// Units: areas cm² (a wall's per metre of its length), lengths m, diameters and spacings mm.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "jezyk.h"

namespace roz {

struct PrzekrojSlupa;

// The diameters a hint chooses from, mm.
constexpr std::array<int, 9> kSrednicePretow = {10, 12, 14, 16, 20, 25, 28, 32, 40};
// The largest aggregate size dg of 8.2(2) unless given, m.
constexpr double kDgDomyslne = 0.016;
// How many arrangements a hint proposes at most.
constexpr std::size_t kUkladowPretow = 3;

// What a layer offers its bars.
struct MiejsceNaPrety {
    double A = 0;         // the area to reach, cm² (a wall: over the width b)
    double b = 0;         // the width the layer spans, m
    double a_b = 0;       // from each side face to the centres of the corner bars, m
    double h = 0;         // the depth of the section, m: a wall's thickness, for 9.6.2(3)
    bool sciana = false;  // a wall: bars per metre; otherwise a column's layer, counted bars
    double dg = kDgDomyslne;
    int n = 0;  // a column's layer: this count of bars only (their places judged already); 0: the fewest
};

// One arrangement: n bars of φ in the layer (a column), or bars of φ every `rozstaw` mm (a wall).
struct DobranePrety {
    int fi = 0;       // mm
    int n = 0;        // a column's bars in the layer, 2 at least; 0 for a wall
    int rozstaw = 0;  // a wall's spacing of the bars, mm; 0 for a column
    double A = 0;     // cm²: the layer's area, a wall's per metre
    bool operator==(const DobranePrety&) const = default;
};

// The least clear spacing of bars of φ [mm] with aggregate of dg [m], 8.2(2): max(φ, 20 mm,
// dg + 5 mm), in mm.
double odstep_minimalny(int fi, double dg);
// The greatest spacing of a wall's vertical bars, 9.6.2(3): the lesser of 3 times the thickness
// h [m] and 400 mm, in mm.
double rozstaw_maksymalny_sciany(double h);

// The arrangements of one diameter of kSrednicePretow whose area reaches A, the kUkladowPretow of
// them with the least area, least first (equal areas: the fewer bars, then the smaller diameter).
// A column's layer: for each diameter the fewest bars n ≥ 2 (a bar in each corner, 9.5.2(4))
// whose area reaches A and whose clear spacing, (b − 2·a_b)/(n − 1) − φ, is at least
// odstep_minimalny. A wall: for each diameter the greatest spacing, a whole multiple of 10 mm and
// at most rozstaw_maksymalny_sciany, whose area per metre reaches A/b, with a clear spacing of at
// least odstep_minimalny. None for A ≤ 0, or when no diameter fits.
std::vector<DobranePrety> dobierz_prety(const MiejsceNaPrety& m);

// The distance from the section's side faces to the corner bars' centres, m, as the layers give it
// while the section holds no cover of its own: the least distance of a layer with an area to the
// edge it lies nearest (the lower edge for a1, the upper for a5). 0 without a layer with an area.
double odsuniecie_od_bokow(const PrzekrojSlupa& s);

// The arrangements for a layer's area A [cm²] of the section s, a column's or a wall's layer, the
// corner bars a_b from the sides where the section gives its side cover, else odsuniecie_od_bokow.
std::vector<DobranePrety> dobierz_prety(const PrzekrojSlupa& s, double A, bool sciana,
                                        std::optional<double> a_b = std::nullopt, int n = 0);

// "6 φ16 = 12,06 cm²", a wall's "φ12 co 160 = 7,07 cm²/m" ("φ12 at 160" in English), the area to
// two decimals with the process-wide separator.
std::string opis_pretow(const DobranePrety& u, TOznacz_Jezyk jezyk);
// The arrangements joined by " / "; for none, "żaden układ jednej średnicy się nie mieści" / "no
// arrangement of one diameter fits".
std::string opis_pretow(const std::vector<DobranePrety>& u, TOznacz_Jezyk jezyk);

}  // namespace roz
