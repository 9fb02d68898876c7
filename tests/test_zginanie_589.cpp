// Biaxial bending after 5.8.9: the exponent a, the criterion 5.39, the tests 5.38a and 5.38b, by hand
// and in a published check.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "liczby.h"
#include "ocena_przekroju.h"
#include "okno_testowe.h"
#include "os_z.h"
#include "slup.h"
#include "ukosne.h"
#include "werdykt.h"
#include "wzory.h"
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

// A section with its bars in plan, computed: the areas typed as the section file writes them.
struct Slup {
    std::unique_ptr<test::OknoTestowe> okno = std::make_unique<test::OknoTestowe>();
    UkladPretow prety;
    std::unique_ptr<StanObliczen> s;

    // b × h [m] as texts, a layer (j, a, n, φ) for each of `warstwy`, the others of area 0.
    Slup(const char* b, const char* h,
         std::initializer_list<std::tuple<int, const char*, int, double>> warstwy, double a_b = 0.05) {
        test::OknoTestowe& o = *okno;
        o[Pole::Sze] = b;
        o[Pole::Wys] = h;
        for (int j = 1; j <= kWarstwy; ++j)
            o[pole_A(j)] = "0";
        for (const auto& [j, a, n, fi] : warstwy) {
            o[pole_a(j)] = a;
            prety.warstwy[j] = PretyWarstwy{n, fi};
            o[pole_A(j)] = format_dokladny(pole_warstwy(*prety.warstwy[j]));
        }
        prety.a_b = a_b;
    }
    void oblicz() {
        s = std::make_unique<StanObliczen>(*okno);
        s->btn_Oblicz_Click();
    }
    SprawdzenieSlupa sprawdzenie(const DaneSlupa& d = {}) const {
        return SprawdzenieSlupa(*s, okno->model, d, prety);
    }
};

Kombinacja dwukierunkowa(double NEd, double My, double Mz) {
    Kombinacja k{"K", NEd, My, 1};
    k.Mz = Mz;
    return k;
}

// The published check above through the chain, a combination with My and Mz on the section alone
// (the minimum eccentricity on: e0 = 20 mm, NEd·e0 = 32,4 kNm, which MEdy is): the relative
// eccentricities 38,5/0,3 and 32,4/0,3 fail 5.38b, so 5.39 with the section's own MRd = 80,6 kNm of
// both curves and a = 1,48 gives 0,593, the load's η. The exact check of the same point, beside it,
// gives 0,94: its η is along the ray from the origin, N growing with the moments, and at NEd/NRd =
// 0,68 the moment capacity falls steeply with N; and the skew compression zone's block is reduced by
// 10 % (3.1.7(3)), which 5.39's uniaxial capacities are not.
TEST(Zginanie589, ThePublishedCheckThroughACombination) {
    Slup p("0,3", "0,3", {{1, "0,05", 2, 25}, {5, "0,25", 2, 25}});
    p.okno->alfa = 0.85;
    (*p.okno)[Pole::Fck] = "30";
    (*p.okno)[Pole::GammaC] = "1,5";
    (*p.okno)[Pole::Fyd] = format_dokladny(500 / 1.15);
    const char* a[] = {"", "0,05", "0,1", "0,15", "0,2", "0,25"};
    for (int j = 2; j <= 4; ++j)
        (*p.okno)[pole_a(j)] = a[j];
    p.oblicz();
    const OcenaObciazenia o = p.sprawdzenie().ocen(dwukierunkowa(1620, 32.4, 38.5));
    ASSERT_TRUE(o.z);
    const OcenaDwukierunkowa& w = *o.z;
    EXPECT_NEAR(w.NRd, 2383.7, 0.05);
    EXPECT_NEAR(w.a, 1.48, 0.005);
    EXPECT_FALSE(w.w538b);
    EXPECT_EQ(w.regula, RegulaUkosna::Kryterium539);
    EXPECT_NEAR(*w.MRdy, 80.6, 0.05);
    EXPECT_EQ(*w.MRdz, *w.MRdy);
    EXPECT_NEAR(o.punkt.MEd, 32.4, 1e-9);
    EXPECT_EQ(w.z.MEd, 38.5);
    EXPECT_NEAR(*o.werdykt.eta, 0.593, 0.001);
    EXPECT_EQ(*o.werdykt.eta, *kryterium_539(38.5, *w.MRdz, o.punkt.MEd, *w.MRdy, w.a));
    EXPECT_TRUE(o.werdykt.nosnosc);
    ASSERT_TRUE(w.eta_druga());
    EXPECT_NEAR(*w.eta_druga(), 0.938, 0.001);
    EXPECT_EQ(uwagi_dwukierunkowe(o, pl), "5.39, a = 1,48");
    EXPECT_EQ(uwagi_dwukierunkowe(o, en), "5.39, a = 1,48");
}

// At NEd/NRd ≤ 0,1, a = 1 and 5.39 is linear: at NEd = 0 on an unsymmetric section (more steel at
// the bottom), with the moments' ratios near each other (5.38b fails), η = |MEdy|/MRdy + |MEdz|/MRdz
// with each capacity on the side its moment bends to, and twice the moments give twice η; the
// minimum eccentricity is off (no compression, it would not apply anyway).
TEST(Zginanie589, Criterion539AtAEqualToOneIsLinearThroughTheChain) {
    Slup p("0,3", "0,5", {{1, "0,05", 4, 20}, {5, "0,45", 2, 16}});
    p.oblicz();
    const SprawdzenieSlupa spr = p.sprawdzenie();
    const KrzywaNM& ky = spr.krzywa();
    const KrzywaNM& kz = spr.dwukierunkowe()->krzywa_z();
    for (const auto& [My, Mz] : {std::pair{40.0, 30.0}, {-30.0, 20.0}, {25.0, -25.0}, {-20.0, -12.0}}) {
        SCOPED_TRACE(testing::Message() << My << ", " << Mz);
        const double MRdy = My < 0 ? -ky.mrd(0)->minus : ky.mrd(0)->plus;
        const double MRdz = Mz < 0 ? -kz.mrd(0)->minus : kz.mrd(0)->plus;
        const OcenaObciazenia raz = spr.ocen(dwukierunkowa(0, My, Mz));
        const OcenaObciazenia dwa = spr.ocen(dwukierunkowa(0, 2 * My, 2 * Mz));
        EXPECT_EQ(raz.z->a, 1.0);
        EXPECT_EQ(raz.z->regula, RegulaUkosna::Kryterium539);
        EXPECT_NEAR(*raz.werdykt.eta, std::abs(My) / MRdy + std::abs(Mz) / MRdz, 1e-14);
        EXPECT_NEAR(*dwa.werdykt.eta, 2 * *raz.werdykt.eta, 1e-14);
    }
    // The bottom steel is larger: MRd+ about y differs from −MRd−; about z the section is symmetric.
    EXPECT_GT(ky.mrd(0)->plus, -ky.mrd(0)->minus * 1.2);
    EXPECT_NEAR(kz.mrd(0)->plus, -kz.mrd(0)->minus, 1e-12 * kz.mrd(0)->plus);
}

// 5.8.9(3) chooses the rule: 5.38a compares the slendernesses (λy = l0·√12/h, λz = l0z·√12/b), 5.38b
// the relative eccentricities of the judged moments (ey/heq = MEdz/(NEd·b), ez/beq = MEdy/(NEd·h)).
// Where both hold, each direction is judged on its own curve and η is the larger; otherwise 5.39.
// A short column 0,30 × 0,40 (b × h) under NEd = 300 kN (λlim above 40 both ways: no M2), l0 = 1 m
// (the imperfection 2,5 mm, 0,75 kNm, in the direction that governs), NEd·e0 = 6 kNm.
TEST(Zginanie589, TheRuleFollows538) {
    Slup p("0,3", "0,4", {{1, "0,05", 3, 20}, {3, "0,2", 2, 20}, {5, "0,35", 3, 20}});
    p.oblicz();
    const struct {
        double l0, l0z, My, Mz;
        bool a538, b538;
        RegulaUkosna regula;
    } przypadki[] = {
        // λy = 8,7, λz = 11,5: 5.38a; (15,75/0,3)/(150/0,4) = 0,14 ≤ 0,2: 5.38b.
        {1, 1, 150, 15, true, true, RegulaUkosna::Osobno},
        // The same moments, but l0z = 2,5 m: λz = 28,9 > 2·λy.
        {1, 2.5, 150, 15, false, true, RegulaUkosna::Kryterium539},
        // Comparable eccentricities: (60/0,3)/(100/0,4) = 0,8.
        {1, 1, 100, 60, true, false, RegulaUkosna::Kryterium539},
        // Mz alone: the other direction's moment is NEd·e0 = 6 kNm at most, (6/0,4)/(60/0,3) = 0,075.
        {1, 1, 0, 60, true, true, RegulaUkosna::Osobno},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.l0 << " " << c.l0z << " " << c.My << " " << c.Mz);
        DaneSlupa d;
        d.l0 = c.l0;
        d.l0z = c.l0z;
        const SprawdzenieSlupa spr = p.sprawdzenie(d);
        const OcenaObciazenia o = spr.ocen(dwukierunkowa(300, c.My, c.Mz));
        const OcenaDwukierunkowa& w = *o.z;
        EXPECT_FALSE(o.punkt.smukly() || w.z.smukly());
        EXPECT_NEAR(w.lambda_y, c.l0 * std::sqrt(12.0) / 0.4, 1e-12);
        EXPECT_NEAR(w.lambda_z, c.l0z * std::sqrt(12.0) / 0.3, 1e-12);
        EXPECT_EQ(w.w538a, c.a538);
        EXPECT_EQ(w.w538b, c.b538);
        EXPECT_EQ(w.regula, c.regula);
        if (c.regula == RegulaUkosna::Osobno) {
            EXPECT_EQ(*o.werdykt.eta, std::max(*spr.krzywa().eta(300, o.punkt.MEd),
                                               *spr.dwukierunkowe()->krzywa_z().eta(300, w.z.MEd)));
        } else {
            EXPECT_EQ(*o.werdykt.eta, *kryterium_539(w.z.MEd, *w.MRdz, o.punkt.MEd, *w.MRdy, w.a));
        }
    }
}

// 5.8.9(2): the imperfection acts in one direction at a time, the unfavourable one, and the minimum
// eccentricity with it. A short column (l0 = 2 m, λ below λlim both ways, no M2), ei = 10 mm typed,
// NEd = 1200 kN: NEd·ei = 12 kNm is added to My (both ways) with Mz as given, or to Mz with My as given,
// never to both; η is the largest 5.39 of those four pairs, worked out here from the curves' MRd.
// A load of no moment at all judges the minimum eccentricity about each axis in turn: the minor axis,
// the narrower side, governs, each direction on its own (one moment is 0).
TEST(Zginanie589, TheImperfectionActsInOneDirectionAtATime) {
    Slup p("0,3", "0,5", {{1, "0,05", 3, 20}, {3, "0,25", 2, 20}, {5, "0,45", 3, 20}});
    p.oblicz();
    DaneSlupa d;
    d.l0 = 2;
    d.ei = 0.01;
    d.e0 = false;
    const SprawdzenieSlupa spr = p.sprawdzenie(d);
    const double N = 1200, My = 90, Mz = 50, dM = N * 0.01;
    const OcenaObciazenia o = spr.ocen(dwukierunkowa(N, My, Mz));
    ASSERT_TRUE(o.z);
    EXPECT_FALSE(o.punkt.smukly());
    EXPECT_FALSE(o.z->z.smukly());
    const auto mrd_y = spr.krzywa().mrd(N), mrd_z = spr.dwukierunkowe()->krzywa_z().mrd(N);
    auto kryterium = [&](double my, double mz) {
        return *kryterium_539(mz, mz < 0 ? -mrd_z->minus : mrd_z->plus, my,
                              my < 0 ? -mrd_y->minus : mrd_y->plus, o.z->a);
    };
    const double oczekiwane = std::max(
        {kryterium(My + dM, Mz), kryterium(My - dM, Mz), kryterium(My, Mz + dM), kryterium(My, Mz - dM)});
    EXPECT_EQ(*o.werdykt.eta, oczekiwane);
    EXPECT_GT(oczekiwane, kryterium(My, Mz));
    EXPECT_LT(oczekiwane, kryterium(My + dM, Mz + dM));
    // One of the moments is as given.
    EXPECT_TRUE(o.punkt.MEd == My || o.z->z.MEd == Mz);
    EXPECT_EQ(o.z->dodatki, o.punkt.MEd == My ? Os::Z : Os::Y);

    DaneSlupa z_e0;
    const SprawdzenieSlupa spr0 = p.sprawdzenie(z_e0);
    const OcenaObciazenia osiowe = spr0.ocen(dwukierunkowa(N, 0, 0));
    EXPECT_EQ(osiowe.z->regula, RegulaUkosna::Osobno);
    EXPECT_EQ(osiowe.z->dodatki, Os::Z);
    EXPECT_EQ(osiowe.punkt.MEd, 0);
    EXPECT_NEAR(std::abs(osiowe.z->z.MEd), N * e0(0.3), 1e-9);
    EXPECT_EQ(*osiowe.werdykt.eta, *spr0.dwukierunkowe()->krzywa_z().eta(N, osiowe.z->z.MEd));
    EXPECT_GT(*osiowe.werdykt.eta, *spr0.ocen(N, 0).werdykt.eta);
}

// End moments about y that are analysis noise (+0,1 and −0,1 kNm) while the imperfection acts about
// z: the y direction's rm is still formed with the member's ei, so that the noise is no double
// curvature there either (C near 0,7, not 2,7) and its λlim stays that of the column with no moment
// about y at all.
TEST(Zginanie589, NoiseEndMomentsKeepRmNearOneInTheDirectionWithoutTheImperfection) {
    Slup p("0,3", "0,5", {{1, "0,05", 3, 20}, {3, "0,25", 2, 20}, {5, "0,45", 3, 20}});
    p.oblicz();
    DaneSlupa d;
    d.l0 = 6;
    const SprawdzenieSlupa spr = p.sprawdzenie(d);
    auto obciazenie = [](double gora, double dol) {
        Kombinacja k{"K", 1000, 0, 1};
        k.M_gora = gora;
        k.M_dol = dol;
        k.Mz_gora = k.Mz_dol = k.Mz = 20;
        return k;
    };
    const OcenaObciazenia zero = spr.ocen(obciazenie(0, 0)), szum = spr.ocen(obciazenie(0.1, -0.1));
    ASSERT_TRUE(zero.z && szum.z);
    ASSERT_EQ(szum.z->dodatki, Os::Z);  // the imperfection about z: y's points take none
    ASSERT_TRUE(szum.punkt.slup && zero.punkt.slup);
    EXPECT_NEAR(szum.punkt.slup->C, zero.punkt.slup->C, 0.02);
    EXPECT_NEAR(szum.punkt.slup->lambda_lim, zero.punkt.slup->lambda_lim, 0.02 * zero.punkt.slup->lambda_lim);
}

// A member with its data and its bars in plan: a load about y alone is judged about z too, with
// Mz = 0 and the imperfection where it is the more unfavourable (5.8.9(2)): a column of zeros in
// Mz changes nothing, and the weak axis (λz = 6/(0,3/√12) = 69, slender) governs where the load
// about y alone, without the bars, would pass it over. The design point likewise.
TEST(Zginanie589, ALoadAboutYAloneIsJudgedAboutZTooWhereTheBarsAreGiven) {
    Slup p("0,3", "0,5", {{1, "0,05", 3, 20}, {3, "0,25", 2, 20}, {5, "0,45", 3, 20}});
    p.oblicz();
    DaneSlupa d;
    d.l0 = 6;
    const SprawdzenieSlupa spr = p.sprawdzenie(d), bez_pretow(*p.s, p.okno->model, d);
    const Kombinacja tylko_y{"K", 1500, 0, 1};
    const OcenaObciazenia y = spr.ocen(tylko_y), zera = spr.ocen(dwukierunkowa(1500, 0, 0)),
                          sam_y = bez_pretow.ocen(tylko_y);
    ASSERT_TRUE(y.z);
    EXPECT_EQ(*y.werdykt.eta, *zera.werdykt.eta);
    EXPECT_EQ(y.z->dodatki, Os::Z);
    EXPECT_TRUE(y.z->z.smukly());
    EXPECT_GT(*y.werdykt.eta, *sam_y.werdykt.eta);
    EXPECT_EQ(*spr.ocen(1500, 0).werdykt.eta, *y.werdykt.eta);
    // Under tension, or without l0, the load stays about y alone.
    EXPECT_FALSE(spr.ocen(Kombinacja{"T", -300, 20, 2}).z);
    EXPECT_FALSE(p.sprawdzenie().ocen(tylko_y).z);
}

// Each direction is a load about one axis with its own effective length: about z, l0z (by default
// l0) on the section turned, i = b/√12. A section 0,3 × 0,5 with its bars symmetric both ways
// (3 + 2 + 3 φ20, a_b = 5 cm) turned is the section 0,5 × 0,3 typed with its rows (3, 2 and 3 φ20
// at 5, 15 and 25 cm): Mz on the first, with l0z, is judged as M on the second with l0 = l0z, its
// imperfection, e0 and second-order moment included where the imperfection acts about z; with
// l0z = 6 m (λz = 69) the member is slender about z, never about y (λy = 21).
TEST(Zginanie589, AboutZTheSectionTurnedWithItsOwnEffectiveLength) {
    Slup p("0,3", "0,5", {{1, "0,05", 3, 20}, {3, "0,25", 2, 20}, {5, "0,45", 3, 20}});
    p.oblicz();
    Slup t("0,5", "0,3", {{1, "0,05", 3, 20}, {3, "0,15", 2, 20}, {5, "0,25", 3, 20}});
    (*t.okno)[pole_a(2)] = "0,1";
    (*t.okno)[pole_a(4)] = "0,2";
    t.oblicz();
    for (const std::optional<double> l0z : {std::optional<double>(), std::optional(6.0)}) {
        SCOPED_TRACE(l0z.value_or(0));
        DaneSlupa d;
        d.l0 = 3;
        d.l0z = l0z;
        const OcenaObciazenia o = p.sprawdzenie(d).ocen(dwukierunkowa(800, 0, 30));
        ASSERT_TRUE(o.z);
        EXPECT_NEAR(o.z->lambda_z, l0z.value_or(3) * std::sqrt(12.0) / 0.3, 1e-12);
        EXPECT_TRUE(!l0z || o.z->z.smukly());
        EXPECT_FALSE(o.punkt.smukly());
        // The turned section's own check, as the imperfection acts: about z, or about y (then none
        // about z, nor e0).
        DaneSlupa dt;
        dt.l0 = l0z.value_or(3);
        if (o.z->dodatki == Os::Y) {
            dt.e0 = false;
            dt.ei = 0.0;
        }
        // (Without its bars in plan: with them the turned member's load would be judged about both
        // of its axes too.)
        const OcenaObciazenia ot =
            SprawdzenieSlupa(*t.s, t.okno->model, dt).ocen(Kombinacja{"K", 800, 30, 1});
        EXPECT_NEAR(std::abs(o.z->z.MEd), std::abs(ot.punkt.MEd), 1e-9);
        EXPECT_EQ(o.z->z.smukly(), ot.punkt.smukly());
        EXPECT_NEAR(o.z->mrd_z->plus, ot.werdykt.mrd->plus, 1e-9);
    }
}

// The section's setting chooses the verdict's method: the exact check gives η of the governing pair
// along its ray in (N, My, Mz), what SprawdzenieUkosne says of that point; the simplified rules'
// value is beside it, and the other way round. (The two measure differently: 5.39 at NEd, the exact
// η along the ray, where N grows with the moments.)
TEST(Zginanie589, TheMethodSettingChoosesTheVerdict) {
    Slup p("0,4", "0,4", {{1, "0,05", 3, 25}, {3, "0,2", 2, 25}, {5, "0,35", 3, 25}});
    p.oblicz();
    const SprawdzenieUkosne dokladne(PrzekrojUkosny(*p.s, p.okno->model, p.prety));
    const Kombinacja k = dwukierunkowa(2500, 150, 120);
    DaneSlupa d539, ddok;
    ddok.metoda = MetodaUkosna::Dokladna;
    const OcenaObciazenia o539 = p.sprawdzenie(d539).ocen(k);
    const OcenaObciazenia odok = p.sprawdzenie(ddok).ocen(k);
    EXPECT_EQ(o539.z->regula, RegulaUkosna::Kryterium539);
    EXPECT_EQ(odok.z->regula, RegulaUkosna::Dokladna);
    EXPECT_EQ(*odok.werdykt.eta, *dokladne.ocen(2500, odok.punkt.MEd, odok.z->z.MEd).eta);
    EXPECT_EQ(*odok.z->eta_druga(), *odok.z->eta_589);
    EXPECT_EQ(*o539.z->eta_druga(), *dokladne.ocen(2500, o539.punkt.MEd, o539.z->z.MEd).eta);
    EXPECT_EQ(*o539.werdykt.eta, *odok.z->eta_589);
    // The design's search asks for the verdict's method alone.
    EXPECT_FALSE(p.sprawdzenie(d539).ocen(k, false).z->dokladna);
}

// A load about both axes on a section whose layers give no bars cannot be judged: each such load
// keeps its reason, the answer has no verdict, and the warning names what is missing once for them
// all; loads about y alone are judged as ever.
TEST(Zginanie589, ALoadAboutBothAxesWithoutTheBarsIsNotJudged) {
    Slup p("0,3", "0,5", {{1, "0,05", 3, 20}, {5, "0,45", 3, 20}});
    p.prety.warstwy[5].reset();
    p.oblicz();
    std::vector<Kombinacja> k = {dwukierunkowa(500, 50, 20), Kombinacja{"K2", 800, 60, 2},
                                 dwukierunkowa(900, 40, 30)};
    const OcenaPrzekroju o = ocen_przekroj(*p.s, 1, DaneSlupa{}, k, p.prety);
    EXPECT_FALSE(o.werdykt_dany());
    EXPECT_EQ(o.stan(), StanWerdyktu::BrakWerdyktu);
    EXPECT_TRUE(o.nieoceniona(1));
    EXPECT_FALSE(o.nieoceniona(2));
    EXPECT_TRUE(o.oceny()[2].werdykt.eta);
    const std::vector<std::string> w = o.ostrzezenia(pl);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0],
              "⚠ 2 kombinacje: zginanie ukośne: warstwa 5 (A5 = 9,42477796076938 cm²) nie podaje prętów n5, "
              "fi5: brak werdyktu");
}

}  // namespace
}  // namespace roz
