// Biaxial bending after 5.8.9: the exponent a, the criterion 5.39, the tests 5.38a and 5.38b, by hand
// and in a published check.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "liczby.h"
#include "okno_testowe.h"
#include "os_z.h"
#include "werdykt.h"
#include "zginanie_589.h"

namespace roz {
namespace {

// The table of 5.8.9(4) and the straight lines between its rows; its ends held beyond.
TEST(Zginanie589, TheExponentA) {
    const struct {
        double n, a;
    } tabela[] = {{-0.5, 1.0}, {0, 1.0},     {0.1, 1.0}, {0.4, 1.25},
                  {0.7, 1.5},  {0.85, 1.75}, {1.0, 2.0}, {1.3, 2.0}};
    for (const auto& t : tabela)
        EXPECT_NEAR(wykladnik_a(t.n * 2000, 2000), t.a, 1e-12) << t.n;
    // NRd = Ac·fcd + As·fyd: 0,09 m² · 17 000 kPa + 19,635 cm² · 434 783 kPa.
    EXPECT_NEAR(NRd(0.09, 17000, 19.634954e-4, 500000 / 1.15), 1530 + 853.69, 0.01);
}

// 5.39 by hand: at a = 1 the two ratios add, 30/100 + 20/80 = 0,55, and the sum grows in proportion
// to the moments; at a = 2, 0,3² + 0,25² = 0,1525. A moment without capacity on its side has no value;
// a direction without moment adds nothing, whatever its capacity.
TEST(Zginanie589, TheCriterion539) {
    EXPECT_DOUBLE_EQ(*kryterium_539(30, 100, 20, 80, 1), 0.55);
    EXPECT_DOUBLE_EQ(*kryterium_539(-60, 100, 40, 80, 1), 1.1);
    EXPECT_DOUBLE_EQ(*kryterium_539(30, 100, -20, 80, 2), 0.1525);
    EXPECT_DOUBLE_EQ(*kryterium_539(0, 0, 20, 80, 1.5), std::pow(0.25, 1.5));
    EXPECT_FALSE(kryterium_539(30, 0, 20, 80, 1));
    EXPECT_FALSE(kryterium_539(30, 100, 20, -5, 1));
}

// 5.38a: slendernesses within a factor 2 of each other, 2 itself included. 5.38b, as a published
// design checks it: b × h = 400 × 300 mm with beq = 400 mm along z and heq = 300 mm along y,
// NEd = 950 kN, MEdy = 95 kNm, MEdz = 65 kNm: ez/beq = 0,25, ey/heq = 0,23, each ratio near 1 > 0,2, a
// biaxial check is needed; with MEdz = 9,5 kNm (ey/heq = 0,033, a ratio of 0,13) it is not.
TEST(Zginanie589, TheTestsOf5_8_9_3) {
    EXPECT_TRUE(warunek_538a(40, 25));
    EXPECT_TRUE(warunek_538a(50, 25));
    EXPECT_FALSE(warunek_538a(60, 25));
    EXPECT_FALSE(warunek_538a(25, 60));
    EXPECT_TRUE(warunek_538a(0, 0));

    EXPECT_FALSE(warunek_538b(65.0 / 950, 0.3, 95.0 / 950, 0.4));
    EXPECT_TRUE(warunek_538b(9.5 / 950, 0.3, 95.0 / 950, 0.4));
    EXPECT_TRUE(warunek_538b(65.0 / 950, 0.3, 4.0 / 950, 0.4));
    EXPECT_TRUE(warunek_538b(0, 0.3, 0, 0.4));
    EXPECT_TRUE(warunek_538b(-9.5 / 950, 0.3, 95.0 / 950, 0.4));
}

// A published check of an edge column: 300 × 300, C30/37 (αcc = 0,85, γC = 1,5), 4 φ25 of fyk = 500
// (γS = 1,15), NEd = 1620 kN, MEdz = 38,5 kNm, MEdy = 32,4 kNm. NRd = 1530,0 + 853,7 = 2383,7 kN,
// NEd/NRd = 0,680 and a = 1,48. Its MRd = 76,1 kNm about both axes is read off a design chart
// between d2/h = 0,15 and 0,20, which gives (38,5/76,1)^1,483 + (32,4/76,1)^1,483 = 0,364 + 0,282 = 0,646
// (printed 0,36 + 0,28 = 0,64). The section's own curves, with the bars at d2 = 50 mm
// from each face and the rectangular block: MRd = 80,6 kNm about both axes, and 5.39 gives 0,59,
// lower; the chart's 76,1 kNm is what the same section gives with d2 = 60 mm (d2/h = 0,20), 76,7 kNm.
TEST(Zginanie589, APublishedCheckOfAnEdgeColumn) {
    auto przekroj = [](const char* d2, const char* h_d2) {
        auto okno = std::make_unique<test::OknoTestowe>();
        okno->alfa = 0.85;
        test::OknoTestowe& o = *okno;
        o[Pole::Fck] = "30";
        o[Pole::GammaC] = "1,5";
        o[Pole::Fyd] = format_dokladny(500 / 1.15);
        o[Pole::Sze] = "0,3";
        o[Pole::Wys] = "0,3";
        const char* a[] = {"", d2, "0,1", "0,15", "0,2", h_d2};
        for (int j = 1; j <= kWarstwy; ++j) {
            o[pole_a(j)] = a[j];
            o[pole_A(j)] = j == 1 || j == kWarstwy ? format_dokladny(pole_warstwy({2, 25})) : "0";
        }
        return okno;
    };
    const auto okno = przekroj("0,05", "0,25");
    StanObliczen s(*okno);
    s.btn_Oblicz_Click();
    UkladPretow u;
    u.a_b = 0.05;
    u.warstwy[1] = u.warstwy[5] = PretyWarstwy{2, 25};
    const double As = 4 * pole_warstwy({1, 25}) / 10000;

    const double nrd = NRd(0.3 * 0.3, s.fcd, As, s.fyd);
    EXPECT_NEAR(nrd, 2383.7, 0.05);
    const double a = wykladnik_a(1620, nrd);
    EXPECT_NEAR(a, 1.48, 0.005);
    EXPECT_NEAR(*kryterium_539(38.5, 76.1, 32.4, 76.1, a), 0.646, 0.0005);

    const double MRdy = KrzywaNM(s).mrd(1620)->plus, MRdz = KrzywaNM(oblicz_os_z(s, 1, u)).mrd(1620)->plus;
    EXPECT_NEAR(MRdy, 80.6, 0.05);
    EXPECT_EQ(MRdz, MRdy);  // square and symmetric: the same curve about both axes
    EXPECT_NEAR(*kryterium_539(38.5, MRdz, 32.4, MRdy, a), 0.593, 0.001);

    const auto okno60 = przekroj("0,06", "0,24");
    StanObliczen s60(*okno60);
    s60.btn_Oblicz_Click();
    EXPECT_NEAR(KrzywaNM(s60).mrd(1620)->plus, 76.7, 0.05);
}

}  // namespace
}  // namespace roz
