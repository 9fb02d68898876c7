// The bars of the section in plan: each layer's count n and diameter φ, the side cover a_b, where
// each bar lies across the width, and the rule by which a layer's area and its bars agree.
//
// Units: φ in mm (as bars are named, φ25), a_b and every position in m, areas in cm² where they meet
// the layer's area field A (cm², as typed) and in m² where they enter the calculation.
// A layer's n bars lie evenly between a_b and b − a_b from the left face (one bar: at mid-width),
// all at the layer's height a above the lower edge. The bars are what the bending about the minor
// axis z and the biaxial check need; a layer given by its area alone serves everything uniaxial.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "obliczenia.h"

namespace roz {

// The bars of one layer: n bars of diameter φ.
struct PretyWarstwy {
    int n = 0;      // count, 1 ... kNajwiecejPretow
    double fi = 0;  // φ, mm, > 0
    bool operator==(const PretyWarstwy&) const = default;
};
constexpr int kNajwiecejPretow = 1000;  // more bars than this in one layer is a typo, not a section

// The bars of the section: those of each layer that gives them (index 1 ... 5, 0 unused) and the
// side cover, the distance from the side faces to the bars' centres [m].
struct UkladPretow {
    std::array<std::optional<PretyWarstwy>, kWarstwy + 1> warstwy{};
    std::optional<double> a_b;
    bool pusty() const;
    bool operator==(const UkladPretow&) const = default;
};

// A = π·Σφ²/4 of bars whose squared diameters add up to suma_fi2 [mm²], in cm² (mm² / 100). The
// squares are summed first, so that bars of integer (or binary-exact) diameters give the same
// area however they are grouped: a layer of n bars and a row of the same n bars agree to the bit.
double pole_pretow(double suma_fi2);
// A layer's area from its bars, n·π·φ²/4 [cm²].
double pole_warstwy(const PretyWarstwy& p);

// The one rule by which a layer's area field and its bars agree: A [cm²] within 0,005 cm² of
// n·π·φ²/4 (the area rounded to the two decimals the window and the design show, so that "9,82"
// stands for 2 φ25 = 9,8175 cm²). Otherwise refused, naming the area's key: "A1 = 9,5 cm²: pole
// warstwy różne od n1·π·fi1²/4 = 9,82 cm² (2 φ25)". Where bars are given, the area the section
// computes with is the bars' own, pole_warstwy (the section file writes it so).
void sprawdz_pole_warstwy(int j, double A_cm2, const PretyWarstwy& p);

// The values a file can hold, each on its own: n a count 1 ... kNajwiecejPretow, φ > 0, a_b ≥ 0
// (finite). Refused with its key, "fi2 = 0 mm: średnica pręta ≤ 0".
void sprawdz_prety_warstwy(int j, const PretyWarstwy& p);
void sprawdz_a_b(double a_b);

// One bar in plan: its centre y from the left face and z above the lower edge [m], its diameter φ
// [mm] and the layer it belongs to.
struct Pret {
    double y, z, fi;
    int warstwa;
};

// The centre of bar i = 0 ... n − 1 of a layer from the left face of a section of width b [m]: a_b,
// b − a_b, and evenly between (a_b + (b − 2·a_b)·i/(n − 1)); one bar at b/2. i/(n − 1) is one
// rounding of an exact fraction, so bars of different layers at the same fraction of the width
// (the middle bar of 3 and of 5) lie at the same place to the bit.
double polozenie_preta(double b, double a_b, int i, int n);

// The bars of the layers that give them, layer by layer, left to right, in a section of width b [m]
// with the layers' heights a [m]; none without a_b. Nothing is checked: what a sketch shows.
std::vector<Pret> prety_podane(const UkladPretow& u, double b, const tab_kru& a);

// Every bar of the section of width b [m] with its layers' heights a [m] and areas A [m²] (the
// calculation's th1, ta1), layer by layer, left to right. What the bending about z and the
// biaxial check need of them is refused, naming what is missing: a layer with an area that gives
// no bars ("zginanie ukośne: warstwa 2 (A2 = 4,02 cm²) nie podaje prętów n2, fi2": its area
// concentrated at two corners would overstate the capacity about the minor axis), no a_b, a_b
// beyond half the width, bars that disagree with the layer's area (sprawdz_pole_warstwy).
std::vector<Pret> prety_w_planie(const UkladPretow& u, double b, const tab_kru& a, const tab_kru& A);

// The section turned a quarter for the bending about z: the bars grouped in rows by their distance
// from the left face, which is the turned section's lower edge. Rows ascend from the left face;
// index 0 unused, as the layers' tables.
struct WierszePretow {
    std::vector<double> y;  // the row's distance from the left face, m
    std::vector<double> A;  // the row's area, m²
    int liczba() const { return static_cast<int>(y.size()) - 1; }
};
WierszePretow wiersze_pretow(const std::vector<Pret>& prety);

}  // namespace roz
