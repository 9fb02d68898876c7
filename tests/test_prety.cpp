// The bars in plan: where they lie, the area they make, the rows of the turned section, and what a
// biaxial check refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "bledy.h"
#include "liczby.h"
#include "prety.h"

namespace roz {
namespace {

std::string blad(auto&& f) {
    try {
        f();
    } catch (const Blad& e) {
        return e.komunikat(pl) + " | " + e.komunikat(en);
    }
    return "no error";
}

class Prety : public ::testing::Test {
  protected:
    void SetUp() override { ustaw_separator_dziesietny(','); }
};

// 4 bars in a 0,40 m wide layer with a_b = 0,05 m: 0,05, 0,15, 0,25, 0,35 m from the left face; one
// bar at mid-width whatever a_b; the middle bar of 3 and of 5 at the same place to the bit.
TEST_F(Prety, PlacesAcrossTheWidth) {
    EXPECT_EQ(polozenie_preta(0.4, 0.05, 0, 4), 0.05);
    EXPECT_NEAR(polozenie_preta(0.4, 0.05, 1, 4), 0.15, 1e-15);
    EXPECT_NEAR(polozenie_preta(0.4, 0.05, 2, 4), 0.25, 1e-15);
    EXPECT_EQ(polozenie_preta(0.4, 0.05, 3, 4), 0.4 - 0.05);
    EXPECT_EQ(polozenie_preta(0.4, 0.05, 0, 1), 0.2);
    EXPECT_EQ(polozenie_preta(0.4, 0.05, 1, 3), polozenie_preta(0.4, 0.05, 2, 5));
}

// A = n·π·φ²/4: 2 φ25 = 9,8175 cm², 4 φ25 = 19,635 cm²; a layer's area agrees with its bars to
// 0,005 cm², the two decimals of a bar table.
TEST_F(Prety, TheAreaOfTheBarsAndTheRuleThatTiesItToTheLayer) {
    EXPECT_NEAR(pole_warstwy({2, 25}), 9.8174770, 1e-7);
    EXPECT_NEAR(pole_warstwy({4, 25}), 19.634954, 1e-6);
    EXPECT_EQ(pole_warstwy({3, 20}), pole_pretow(3 * 400.0));
    EXPECT_NO_THROW(sprawdz_pole_warstwy(1, 9.82, {2, 25}));
    EXPECT_NO_THROW(sprawdz_pole_warstwy(1, 9.8125, {2, 25}));
    EXPECT_EQ(blad([] {
                  sprawdz_pole_warstwy(3, 9.8, {2, 25});
              }),
              "A3 = 9,8 cm²: pole warstwy różne od n3·π·fi3²/4 = 9,82 cm² (2 φ25) | "
              "A3 = 9,8 cm²: the layer's area differs from n3·π·fi3²/4 = 9,82 cm² (2 φ25)");
    EXPECT_EQ(blad([] {
                  sprawdz_prety_warstwy(2, {1001, 8});
              }),
              "n2 = 1001: liczba prętów poza zakresem 1 … 1000 | n2 = 1001: number of bars outside 1 … 1000");
    EXPECT_EQ(blad([] {
                  sprawdz_prety_warstwy(2, {2, -8});
              }),
              "fi2 = -8 mm: średnica pręta ≤ 0 | fi2 = -8 mm: bar diameter ≤ 0");
}

// 300 × 300 with 3 φ20 at the bottom (a1 = 0,05), 2 φ20 at mid-height (a3 = 0,15) and 3 φ20 at the top
// (a5 = 0,25), a_b = 0,05: eight bars; turned, three rows of 3, 2 and 3 bars, whose areas are the
// layers' own to the bit (the squares of the diameters are summed first).
TEST_F(Prety, EightBarsAndTheRowsOfTheTurnedSection) {
    UkladPretow u;
    u.a_b = 0.05;
    u.warstwy[1] = PretyWarstwy{3, 20};
    u.warstwy[3] = PretyWarstwy{2, 20};
    u.warstwy[5] = PretyWarstwy{3, 20};
    const tab_kru a{0, 0.05, 0.1, 0.15, 0.2, 0.25};
    tab_kru A{};
    for (int j : {1, 3, 5})
        A[j] = pole_warstwy(*u.warstwy[j]) / 10000;
    const std::vector<Pret> prety = prety_w_planie(u, 0.3, a, A);
    ASSERT_EQ(prety.size(), 8u);
    EXPECT_EQ(prety[3].warstwa, 3);
    EXPECT_EQ(prety[3].y, 0.05);
    EXPECT_EQ(prety[4].y, 0.3 - 0.05);
    EXPECT_EQ(prety[4].z, 0.15);

    const WierszePretow w = wiersze_pretow(prety);
    ASSERT_EQ(w.liczba(), 3);
    EXPECT_EQ(w.y[1], 0.05);
    EXPECT_EQ(w.y[2], polozenie_preta(0.3, 0.05, 1, 3));
    EXPECT_EQ(w.y[3], 0.3 - 0.05);
    EXPECT_EQ(w.A[1], A[1]);
    EXPECT_EQ(w.A[2], A[3]);
    EXPECT_EQ(w.A[3], A[5]);
}

// What a biaxial check needs and does not get, named: a layer with an area and no bars (its area at
// two corners would overstate the capacity about z), no side cover, bars beyond half the width,
// bars that say another area than the layer's. A layer of area 0 needs no bars.
TEST_F(Prety, WhatTheBiaxialCheckRefuses) {
    const tab_kru a{0, 0.05, 0.1, 0.15, 0.2, 0.25};
    const tab_kru A{0, pole_warstwy({3, 20}) / 10000, 0, 0, 0, 4.02e-4};
    UkladPretow u;
    u.warstwy[1] = PretyWarstwy{3, 20};
    EXPECT_EQ(blad([&] { prety_w_planie(u, 0.3, a, A); }),
              "zginanie ukośne: warstwa 5 (A5 = 4,02 cm²) nie podaje prętów n5, fi5 | "
              "biaxial bending: layer 5 (A5 = 4,02 cm²) gives no bars n5, fi5");
    u.warstwy[5] = PretyWarstwy{2, 16};
    EXPECT_EQ(blad([&] { prety_w_planie(u, 0.3, a, A); }),
              "zginanie ukośne: brak otuliny bocznej a_b | biaxial bending: no side cover a_b");
    u.a_b = 0.16;
    EXPECT_EQ(blad([&] { prety_w_planie(u, 0.3, a, A); }),
              "a_b = 0,16 m: pręty poza przekrojem, a_b > b/2 (b = 0,3 m) | "
              "a_b = 0,16 m: bars outside the section, a_b > b/2 (b = 0,3 m)");
    u.a_b = 0.05;
    u.warstwy[5] = PretyWarstwy{3, 16};
    EXPECT_EQ(blad([&] { prety_w_planie(u, 0.3, a, A); }),
              "A5 = 4,02 cm²: pole warstwy różne od n5·π·fi5²/4 = 6,03 cm² (3 φ16) | "
              "A5 = 4,02 cm²: the layer's area differs from n5·π·fi5²/4 = 6,03 cm² (3 φ16)");
    u.warstwy[5] = PretyWarstwy{2, 16};
    EXPECT_EQ(prety_w_planie(u, 0.3, a, A).size(), 5u);
}

}  // namespace
}  // namespace roz
