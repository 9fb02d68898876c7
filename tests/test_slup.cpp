// The column checks on computed sections: a published worked check of a slender column step by
// step, the minimum eccentricity, both signs of a zero moment judged on a real curve, the factors
// of the nominal curvature at their limits, the faults, the reinforcement limits and the models'
// range. Every number is derived by hand beside its case.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bledy.h"
#include "liczby.h"
#include "obliczenia.h"
#include "ocena_przekroju.h"
#include "okno_testowe.h"
#include "slup.h"
#include "werdykt.h"

namespace roz {
namespace {

using test::OknoTestowe;

// A section as typed: Es = 200 GPa throughout, model 1.
struct Przekroj {
    const char *fck, *gammaC, *b, *h;
    std::array<const char*, kWarstwy> a, A;  // heights [m] and areas [cm²] of layers 1 ... 5
    double alfa_cc = 1;
    const char* fyd = "435";  // MPa
};

// The published worked check: 400 × 400, C35/45, two layers of 3 φ16 (6.03 cm²) at 48 mm from
// either edge, fcd = αcc·fck/γC = 0.85·35/1.5 = 19.833 MPa.
constexpr Przekroj kPrzyklad = {
    "35", "1,5", "0,40", "0,40", {"0,048", "0,20", "0,20", "0,20", "0,352"}, {"6,03", "0", "0", "0", "6,03"},
    0.85};

// 400 × 400, C30/37 (γC = 1.4), 12 φ20 on a square: 4 bars (12.566 cm²) along each of the
// lower and upper edges at 50 mm, 2 bars (6.283 cm²) at each of the two inner rows of the sides;
// the rows are 100 mm apart.
constexpr Przekroj kSlup12fi20 = {"30",
                                  "1,4",
                                  "0,40",
                                  "0,40",
                                  {"0,05", "0,15", "0,20", "0,25", "0,35"},
                                  {"12,566", "6,283", "0", "6,283", "12,566"}};

// 400 × 400, C30/37, 3 φ16 (6.03 cm²) at the lower edge and 6 φ20 (18.85 cm²) at the upper one.
constexpr Przekroj kNiesymetryczny = {
    "30", "1,4", "0,40", "0,40", {"0,05", "0,20", "0,20", "0,20", "0,35"}, {"6,03", "0", "0", "0", "18,85"}};

class Slup : public ::testing::Test {
  protected:
    void SetUp() override { ustaw_separator_dziesietny(','); }

    const StanObliczen& oblicz(const Przekroj& p) {
        okno[Pole::Fck] = p.fck;
        okno[Pole::Fyd] = p.fyd;
        okno[Pole::Es] = "200";
        okno[Pole::GammaC] = p.gammaC;
        okno[Pole::Sze] = p.b;
        okno[Pole::Wys] = p.h;
        for (int j = 1; j <= kWarstwy; ++j) {
            okno[pole_a(j)] = p.a[j - 1];
            okno[pole_A(j)] = p.A[j - 1];
        }
        okno.alfa = p.alfa_cc;
        s->btn_Oblicz_Click();
        return *s;
    }

    // The message of the error punkty_oceniane ends with, in the language, or "no error".
    static std::string blad(const StanObliczen& st, const DaneSlupa& slup, double NEd, double M,
                            TOznacz_Jezyk jezyk = pl) {
        try {
            punkty_oceniane(st, slup, NEd, M);
        } catch (const Blad& e) {
            return e.komunikat(jezyk);
        }
        return "no error";
    }

    OknoTestowe okno;
    // The state is large; it lives on the heap as it does inside the window.
    std::unique_ptr<StanObliczen> s = std::make_unique<StanObliczen>(okno);
};

// Published worked example A: 300 × 300, C30/37, γC = 1.5, αcc = 0.85, fyd = 434.8 MPa, 4 φ25 as
// two layers of 9.82 cm² at 47.5 mm from either edge.
constexpr Przekroj kPrzykladA = {"30",
                                 "1,5",
                                 "0,30",
                                 "0,30",
                                 {"0,0475", "0,15", "0,15", "0,15", "0,2525"},
                                 {"9,82", "0", "0", "0", "9,82"},
                                 0.85,
                                 "434,8"};

// The member data of the worked check: l0 = 6 m, φef = 1.5, rm = −0.5, ei = 10.61 mm.
DaneSlupa dane_przykladu(double c) {
    DaneSlupa d;
    d.l0 = 6;
    d.fi_ef = 1.5;
    d.rm = -0.5;
    d.ei = 0.01061;
    d.c = c;
    return d;
}

// NEd = 2000 kN, M = 20 kNm (the equivalent first-order moment). Every value below is to the
// precision the check prints, the unprinted ones to five figures.
TEST_F(Slup, PublishedWorkedCheckOfASlenderColumn) {
    const StanObliczen& st = oblicz(kPrzyklad);
    const struct {
        double c;
        double e2, tol_e2;  // m
        double M2, tol_M2;  // kNm
        double MEd;         // kNm, printed to 0.1
    } przypadki[] = {
        // 1/r = 0.012172 1/m (below); e2 = 0.012172·6²/8 = 0.054772 m, M2 = 2000·0.054772 =
        // 109.54 kNm, MEd = 41.22 + 109.54 = 150.76 kNm: printed 54.8 mm, 109.5 and 150.8.
        {8, 0.0548, 0.00005, 109.5, 0.05, 150.8},
        // e2 = 0.012172·36/10 = 0.043818 m, M2 = 87.636 kNm, MEd = 41.22 + 87.636 = 128.86 kNm,
        // printed 128.9; e2 and M2 are not printed, so to five figures.
        {10, 0.043818, 0.0000005, 87.636, 0.0005, 128.9},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.c);
        const std::vector<PunktOceniany> punkty = punkty_oceniane(st, dane_przykladu(p.c), 2000, 20);
        // The imperfection with M, as the check takes it, then against it: 20 − 21.22 = −1.22 kNm,
        // below NEd·e0 = 40 kNm, so ±40 kNm, each with M2 in its own direction.
        ASSERT_EQ(punkty.size(), 3u);
        const PunktOceniany& o = punkty[0];
        EXPECT_EQ(o.NEd, 2000);
        EXPECT_EQ(o.M, 20);
        // e0 = max(0.4/30 = 0.0133, 0.020) = 0.020 m; NEd·e0 = 40 kNm < M0, so e0 does not govern.
        ASSERT_TRUE(o.e0);
        EXPECT_EQ(*o.e0, 0.020);
        EXPECT_FALSE(o.e0_decyduje);
        ASSERT_TRUE(o.slup);
        const Smuklosc& z = *o.slup;
        EXPECT_EQ(z.ei, 0.01061);
        EXPECT_NEAR(z.M0, 41.22, 1e-12);  // 20 + 2000·0.01061 = 20 + 21.22
        EXPECT_NEAR(o.M0Ed, 41.2, 0.05);  // max(41.22, 40)
        EXPECT_NEAR(z.i, 0.11547, 5e-6);  // 0.4/√12
        EXPECT_NEAR(z.lambda, 51.96, 0.005);
        // Ac = 0.16 m², Ac·fcd = 0.16·19833.3 = 3173.33 kN; n = 2000/3173.33 = 0.63025;
        // As = 12.06 cm², ω = 12.06e-4·435000/3173.33 = 0.16532.
        EXPECT_NEAR(z.Ac, 0.16, 1e-15);
        EXPECT_NEAR(z.As, 12.06e-4, 1e-15);
        EXPECT_NEAR(z.n, 0.63025, 5e-6);
        EXPECT_NEAR(z.omega, 0.16532, 5e-6);
        // A = 1/(1 + 0.2·1.5) = 0.76923, B = √(1 + 2·0.16532) = 1.15353, C = 1.7 + 0.5 = 2.2;
        // λlim = 20·0.76923·1.15353·2.2/√0.63025 = 39.0426/0.79388 = 49.18 < λ: slender.
        EXPECT_NEAR(z.A, 0.76923, 5e-6);
        EXPECT_NEAR(z.B, 1.15353, 5e-6);
        EXPECT_NEAR(z.C, 2.2, 1e-15);
        EXPECT_NEAR(z.lambda_lim, 49.18, 0.005);
        ASSERT_TRUE(o.smukly());
        const KrzywiznaNominalna& k = *o.drugi_rzad;
        // Two equal layers 0.152 m from mid-height: is = 0.152 m, d = 0.2 + 0.152 = 0.352 m.
        EXPECT_NEAR(k.is, 0.152, 1e-12);
        EXPECT_NEAR(k.d, 0.352, 1e-12);
        // εyd = 435/200000 = 0.002175; 1/r0 = 0.002175/(0.45·0.352) = 0.013731 1/m.
        EXPECT_NEAR(k.epsyd, 0.002175, 1e-15);
        EXPECT_NEAR(k.krzywizna0, 0.013731, 5e-7);
        // nu = 1.16532; Kr = (1.16532 − 0.63025)/(1.16532 − 0.4) = 0.53507/0.76532 = 0.699.
        EXPECT_NEAR(k.nu, 1.16532, 5e-6);
        EXPECT_NEAR(k.Kr, 0.699, 0.0005);
        // β = 0.35 + 35/200 − 51.96/150 = 0.17859; Kφ = 1 + 0.17859·1.5 = 1.268.
        EXPECT_NEAR(k.beta, 0.17859, 5e-6);
        EXPECT_NEAR(k.Kfi, 1.268, 0.0005);
        // 1/r = 0.69914·1.26788·0.013731 = 0.012172 1/m.
        EXPECT_NEAR(k.krzywizna, 0.012172, 5e-7);
        EXPECT_NEAR(k.e2, p.e2, p.tol_e2);
        EXPECT_NEAR(k.M2, p.M2, p.tol_M2);
        EXPECT_NEAR(o.MEd, p.MEd, 0.05);
        EXPECT_EQ(o.MEd, o.M0Ed + k.M2);
        EXPECT_NEAR(punkty[1].slup->M0, -1.22, 1e-12);
        EXPECT_EQ(punkty[1].M0Ed, -40);
        EXPECT_EQ(punkty[1].MEd, -40 - k.M2);
        EXPECT_EQ(punkty[2].M0Ed, 40);
        EXPECT_EQ(punkty[2].MEd, 40 + k.M2);
        // A symmetric section: the largest moment governs, as the check judges it.
        EXPECT_EQ(ocen_punkty(KrzywaNM(st), punkty).indeks, 0u);
    }
}

// The section alone (no l0): M0Ed = sgn(M)·max(|M|, NEd·e0), e0 = max(h/30, 20 mm); h/30 passes
// 20 mm at h = 0.6 m. Sections b = 0.4 m, two layers of 6.03 cm² 50 mm from the edges.
TEST_F(Slup, MinimumEccentricityOfTheSectionAlone) {
    const struct {
        const char *h, *a5;
        double NEd, M;
        bool e0_wlaczony;
        std::optional<double> e0;  // m
        double MEd;                // kNm, of the first point
        bool decyduje;             // and then a second point, −MEd: e0 acts in either direction
    } przypadki[] = {
        {"0,40", "0,35", 1000, 15, true, 0.020, 20, true},     // h/30 = 13.3 mm: 20 mm; 1000·0.02 = 20 > 15
        {"0,40", "0,35", 1000, -15, true, 0.020, -20, true},   // the sign of M kept
        {"0,40", "0,35", 1000, 25, true, 0.020, 25, false},    // 25 > 20
        {"0,40", "0,35", 1000, 20, true, 0.020, 20, false},    // equal: the moment as given
        {"0,60", "0,55", 1000, 19.9, true, 0.020, 20, true},   // h/30 = 20 mm exactly
        {"0,90", "0,85", 1000, 25, true, 0.030, 30, true},     // h/30 = 30 mm; 20 mm would keep 25
        {"0,90", "0,85", 1000, -35, true, 0.030, -35, false},  // 35 > 30
        {"0,40", "0,35", 1000, 15, false, std::nullopt, 15, false},  // the rule switched off
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(::testing::Message() << "h " << p.h << ", M " << p.M);
        const Przekroj przekroj = {"30",
                                   "1,4",
                                   "0,40",
                                   p.h,
                                   {"0,05", "0,20", "0,20", "0,20", p.a5},
                                   {"6,03", "0", "0", "0", "6,03"}};
        DaneSlupa slup;
        slup.e0 = p.e0_wlaczony;
        const std::vector<PunktOceniany> punkty = punkty_oceniane(oblicz(przekroj), slup, p.NEd, p.M);
        ASSERT_EQ(punkty.size(), p.decyduje ? 2u : 1u);
        if (p.decyduje) {
            EXPECT_EQ(punkty[1].M0Ed, -punkty[0].M0Ed);
            EXPECT_TRUE(punkty[1].e0_decyduje);
        }
        ASSERT_EQ(punkty[0].e0.has_value(), p.e0.has_value());
        if (p.e0) {
            EXPECT_NEAR(*punkty[0].e0, *p.e0, 1e-15);
        }
        EXPECT_EQ(punkty[0].e0_decyduje, p.decyduje);
        EXPECT_NEAR(punkty[0].M0Ed, p.MEd, 1e-12);
        EXPECT_EQ(punkty[0].MEd, punkty[0].M0Ed);
        EXPECT_FALSE(punkty[0].slup);
        EXPECT_FALSE(punkty[0].smukly());
    }
}

// Tension and no axial force: the point as given, whatever the member data.
TEST_F(Slup, TensionAndZeroAxialForceAreJudgedAsGiven) {
    const StanObliczen& st = oblicz(kPrzyklad);
    const DaneSlupa slup = dane_przykladu(10);
    const struct { double NEd, M; } przypadki[] = {{-500, 15}, {-500, 0}, {0, -30}, {0, 0}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(::testing::Message() << p.NEd << ", " << p.M);
        const std::vector<PunktOceniany> punkty = punkty_oceniane(st, slup, p.NEd, p.M);
        ASSERT_EQ(punkty.size(), 1u);
        EXPECT_EQ(punkty[0].MEd, p.M);
        EXPECT_EQ(punkty[0].M0Ed, p.M);
        EXPECT_FALSE(punkty[0].e0);
        EXPECT_FALSE(punkty[0].e0_decyduje);
        EXPECT_FALSE(punkty[0].slup);
        EXPECT_FALSE(punkty[0].drugi_rzad);
    }
}

// M = 0 under compression on a section with more steel at the upper edge. Its plastic centroid
// lies above mid-height, so an axial force at mid-height already bends it like a negative moment:
// −NEd·e0 is the worse sign. The second point must govern, judged on the section's own curve.
TEST_F(Slup, ZeroMomentIsJudgedWithBothSignsOnAnUnsymmetricSection) {
    const StanObliczen& st = oblicz(kNiesymetryczny);
    const KrzywaNM krzywa(st);
    DaneSlupa slup;
    // e0 = 20 mm: ±2000·0.02 = ±40 kNm.
    const std::vector<PunktOceniany> punkty = punkty_oceniane(st, slup, 2000, 0);
    ASSERT_EQ(punkty.size(), 2u);
    EXPECT_EQ(punkty[0].MEd, 40);
    EXPECT_EQ(punkty[1].MEd, -40);
    EXPECT_TRUE(punkty[0].e0_decyduje && punkty[1].e0_decyduje);
    const std::optional<double> eta_plus = krzywa.eta(2000, 40), eta_minus = krzywa.eta(2000, -40);
    ASSERT_TRUE(eta_plus && eta_minus);
    EXPECT_GT(*eta_minus, *eta_plus + 0.05);  // the sections' difference is not a rounding
    const OcenaPunktow ocena = ocen_punkty(krzywa, punkty);
    EXPECT_EQ(ocena.indeks, 1u);
    EXPECT_EQ(ocena.werdykt.eta, eta_minus);

    // A member: the imperfection and M2 both take either sign; the two points mirror each other.
    // As = 24.88 cm², Ac·fcd = 0.16·21428.6 = 3428.6 kN: ω = 24.88e-4·435000/3428.6 = 0.3157,
    // n = 2000/3428.6 = 0.5833, λlim = 20·0.76923·√1.6313·2.2/√0.5833 = 56.6; l0 = 8 m gives
    // λ = 8/0.11547 = 69.3, slender.
    DaneSlupa dlugi = dane_przykladu(10);
    dlugi.l0 = 8;
    const std::vector<PunktOceniany> slupa = punkty_oceniane(st, dlugi, 2000, 0);
    ASSERT_EQ(slupa.size(), 2u);
    ASSERT_TRUE(slupa[0].smukly());
    EXPECT_GT(slupa[0].drugi_rzad->M2, 0);
    EXPECT_EQ(slupa[1].MEd, -slupa[0].MEd);
    EXPECT_EQ(slupa[0].MEd, slupa[0].M0Ed + slupa[0].drugi_rzad->M2);
    EXPECT_EQ(ocen_punkty(krzywa, slupa).indeks, 1u);

    // Without the minimum eccentricity the imperfection alone still gives both signs:
    // ±2000·0.01061 = ±21.22 kNm (λ = 2/0.11547 = 17.3, short).
    DaneSlupa krotki = dane_przykladu(10);
    krotki.l0 = 2;
    krotki.e0 = false;
    const std::vector<PunktOceniany> imperfekcja = punkty_oceniane(st, krotki, 2000, 0);
    ASSERT_EQ(imperfekcja.size(), 2u);
    EXPECT_NEAR(imperfekcja[0].MEd, 21.22, 1e-12);
    EXPECT_NEAR(imperfekcja[1].MEd, -21.22, 1e-12);

    // Nothing adds a moment: one point.
    slup.e0 = false;
    const std::vector<PunktOceniany> bez = punkty_oceniane(st, slup, 2000, 0);
    ASSERT_EQ(bez.size(), 1u);
    EXPECT_EQ(bez[0].MEd, 0);
}

// A column reinforced unsymmetrically, as a checking engineer brought it: 300 × 500, C25/30,
// γC = 1.5, αcc = 0.85, 18.85 / 4.02 / 6.28 cm² at 0.05 / 0.25 / 0.45 m, l0 = 7 m, φef = 2,
// NEd = 2300 kN. ei = 7/400 = 17.5 mm, NEd·ei = 40.25 kNm; e0 = max(500/30 = 16.7 mm, 20 mm),
// NEd·e0 = 46 kNm. More steel below mid-height: compression at mid-height bends the section like
// a positive moment, and +46 kNm with its M2 governs whatever small M the frame gives. M = −10:
// the imperfection with M gives −50.25 kNm (past 46, kept), against it +30.25 (below 46: ±46).
// The engineer's hand calculation: η = 1.024 for M = 0 and for M = −10 alike (the imperfection
// taken with M alone gave 0.740 for M = −10).
TEST_F(Slup, TheUnfavourableDirectionOnAnUnsymmetricColumn) {
    const Przekroj przekroj = {"25",
                               "1,5",
                               "0,30",
                               "0,50",
                               {"0,05", "0,25", "0,25", "0,25", "0,45"},
                               {"18,85", "0", "4,02", "0", "6,28"},
                               0.85};
    const StanObliczen& st = oblicz(przekroj);
    const KrzywaNM krzywa(st);
    DaneSlupa slup;
    slup.l0 = 7;
    slup.fi_ef = 2;

    const std::vector<PunktOceniany> punkty = punkty_oceniane(st, slup, 2300, -10);
    ASSERT_EQ(punkty.size(), 3u);
    ASSERT_TRUE(punkty[0].smukly());
    const double M2 = punkty[0].drugi_rzad->M2;
    EXPECT_NEAR(punkty[0].slup->M0, -50.25, 1e-12);
    EXPECT_NEAR(punkty[0].M0Ed, -50.25, 1e-12);
    EXPECT_NEAR(punkty[0].MEd, -50.25 - M2, 1e-12);
    EXPECT_EQ(punkty[1].M0Ed, 46);  // the imperfection against M, raised: its own direction first
    EXPECT_EQ(punkty[2].M0Ed, -46);
    EXPECT_EQ(punkty[1].slup->znak_ei, 1);
    EXPECT_EQ(punkty[1].MEd, 46 + M2);
    const OcenaPunktow o = ocen_punkty(krzywa, punkty);
    EXPECT_EQ(o.indeks, 1u);
    ASSERT_TRUE(o.werdykt.eta);
    EXPECT_NEAR(*o.werdykt.eta, 1.024, 0.0015);
    EXPECT_FALSE(o.werdykt.nosnosc);

    // A tenth of a kNm either way, or none, is the same load: the same η, not a flip of verdict.
    const SprawdzenieSlupa sprawdzenie(st, 1, slup);
    for (const double M : {0.0, -0.1, 0.1, -10.0})
        EXPECT_EQ(sprawdzenie.ocen(2300, M).werdykt.eta, o.werdykt.eta) << M;

    // The section alone: M = −10 is below NEd·e0 = 46 either way, and +46 governs as for M = 0.
    const SprawdzenieSlupa przekroj_sam(st, 1, DaneSlupa{});
    const OcenaObciazenia sam = przekroj_sam.ocen(2300, -10);
    EXPECT_EQ(sam.punkt.MEd, 46);
    EXPECT_EQ(sam.werdykt.eta, przekroj_sam.ocen(2300, 0).werdykt.eta);
    EXPECT_GT(*sam.werdykt.eta, *krzywa.eta(2300, -46));
}

// Published worked example A, a braced column given its end moments: 300 × 300, C30/37, αcc =
// 0.85, γC = 1.5 (fcd = 17 MPa), fyd = 434.8 MPa, 4 φ25 as two layers of 9.82 cm² at d2 = 47.5
// mm, l0 = 3.23 m, NEd = 1500 kN, Mtop = −40 kNm, Mbottom = +45 kNm.
//   ei = 3.23/400 = 8.075 mm, NEd·ei = 12.1125 kNm; e0 = 20 mm, NEd·e0 = 30 kNm.
//   M02 = 45 (bottom), M01 = −40; rm of the end moments with the imperfection in M02's direction
//   (−40 + 12.11)/(45 + 12.11) = −0.4883, C = 2.1883 (5.8.3.1(1); the example, of the bare
//   moments: −0.889, C = 2.589, λlim = 53.3);
//   λ = 3.23/(0.3/√12) = 37.30; n = 1500/(0.09·17000) = 0.9804, ω = 19.64e-4·434800/1530 = 0.5581,
//   B = √2.1162 = 1.4547, A = 0.7: λlim = 20·0.7·1.4547·2.1883/√0.9804 = 45.0 > λ, not slender.
//   Bottom: 45 + 12.11 = 57.11 kNm governs (the example: M02 = 57.1, MEd = 57.1 kNm).
//   Mid-height: M0e = max(0.6·45 − 0.4·40, 0.4·45) = 18 kNm (5.8.8.2(2)), + 12.11 = 30.11 kNm.
TEST_F(Slup, PublishedExampleABracedColumnFromItsEndMoments) {
    const StanObliczen& st = oblicz(kPrzykladA);
    DaneSlupa slup;
    slup.l0 = 3.23;
    Kombinacja k{"A", 1500, 0, 1};
    k.M_gora = -40;
    k.M_dol = 45;
    const std::vector<PunktOceniany> punkty = punkty_obciazenia(przekroj_slupa(st), slup, k);
    ASSERT_FALSE(punkty.empty());
    const PunktOceniany& p0 = punkty.front();
    ASSERT_TRUE(p0.slup && p0.konce);
    EXPECT_EQ(p0.konce->M02, 45);
    EXPECT_EQ(p0.konce->M01, -40);
    EXPECT_NEAR(p0.konce->rm, -0.4883, 5e-5);
    EXPECT_NEAR(*p0.konce->M0e, 18, 1e-12);
    EXPECT_NEAR(p0.slup->C, 2.1883, 5e-5);
    EXPECT_NEAR(p0.slup->lambda, 37.30, 0.005);
    EXPECT_NEAR(p0.slup->lambda_lim, 45.01, 0.005);
    for (const PunktOceniany& p : punkty)
        EXPECT_FALSE(p.smukly());
    const SprawdzenieSlupa s(st, 1, slup);
    const OcenaObciazenia o = s.ocen(k);
    EXPECT_EQ(o.punkt.przekroj_preta, PrzekrojPreta::Dol);
    EXPECT_NEAR(o.punkt.MEd, 57.11, 0.005);
    EXPECT_EQ(o.punkt.M, 45);
    // Mid-height judged at M0e + NEd·ei, not governing.
    const auto srodek = std::find_if(punkty.begin(), punkty.end(), [](const PunktOceniany& p) {
        return p.przekroj_preta == PrzekrojPreta::Srodek;
    });
    ASSERT_NE(srodek, punkty.end());
    EXPECT_NEAR(srodek->MEd, 30.11, 0.005);
    EXPECT_EQ(uwagi_punktu(o.punkt, pl), "dół, M01 = -40,0 kNm, M02 = 45,0 kNm, M0e = 18,0 kNm, ei = 8,1 mm");
    EXPECT_EQ(uwagi_punktu(o.punkt, en).substr(0, 6), "bottom");
    // Without l0 the ends are judged alone: no mid-height, and the notes give no M0e.
    const std::vector<PunktOceniany> same_konce = punkty_obciazenia(przekroj_slupa(st), DaneSlupa{}, k);
    ASSERT_FALSE(same_konce.empty());
    for (const PunktOceniany& p : same_konce) {
        EXPECT_NE(p.przekroj_preta, PrzekrojPreta::Srodek);
        EXPECT_EQ(uwagi_punktu(p, pl).find("M0e"), std::string::npos);
    }

    // The same column 4 m long (λ = 46.2), the end moments ±60 kNm. Bent in single curvature
    // (rm = 1, C = 0.7, λlim = 20·0.7·1.4547·0.7/0.9902 = 14.4) it is slender: mid-height takes
    // M0e = 60 + NEd·ei = 60 + 15 kNm and M2, beyond what the section carries. In double
    // curvature (rm = (−60 + 15)/(60 + 15) = −0.6, C = 2.3, λlim = 47.3) it is not: the ends
    // govern at 60 + 15 = 75 kNm.
    slup.l0 = 4;
    const SprawdzenieSlupa dlugi(st, 1, slup);
    Kombinacja pojedyncza{"K1", 1500, 0, 1}, podwojna{"K2", 1500, 0, 2};
    pojedyncza.M_gora = 60;
    pojedyncza.M_dol = 60;
    podwojna.M_gora = -60;
    podwojna.M_dol = 60;
    const OcenaObciazenia o1 = dlugi.ocen(pojedyncza), o2 = dlugi.ocen(podwojna);
    EXPECT_NEAR(o1.punkt.slup->lambda_lim, 14.4, 0.05);
    EXPECT_NEAR(o2.punkt.slup->lambda_lim, 47.3, 0.05);
    EXPECT_EQ(o1.punkt.przekroj_preta, PrzekrojPreta::Srodek);
    ASSERT_TRUE(o1.punkt.smukly());
    EXPECT_NEAR(o1.punkt.MEd, 75 + o1.punkt.drugi_rzad->M2, 1e-9);
    EXPECT_FALSE(o1.werdykt.nosnosc);
    EXPECT_NE(o2.punkt.przekroj_preta, PrzekrojPreta::Srodek);
    EXPECT_FALSE(o2.punkt.smukly());
    EXPECT_NEAR(std::abs(o2.punkt.MEd), 75, 1e-9);
    EXPECT_TRUE(o2.werdykt.nosnosc);

    // End moments that are analysis noise (+0,1 and −0,1 kNm) are no double curvature: rm = 14.9/15.1,
    // C = 0.713, slender like the column with no end moment at all, and judged within 1 % of it
    // (of the bare moments rm = −1 would drop M2 and carry it).
    Kombinacja zero{"K0", 1500, 0, 3}, szum{"Ka", 1500, 0, 4};
    zero.M_gora = zero.M_dol = 0;
    szum.M_gora = 0.1;
    szum.M_dol = -0.1;
    const OcenaObciazenia o0 = dlugi.ocen(zero), oa = dlugi.ocen(szum);
    EXPECT_NEAR(oa.punkt.konce->rm, 14.9 / 15.1, 1e-12);
    ASSERT_TRUE(o0.punkt.smukly() && oa.punkt.smukly());
    EXPECT_NEAR(*oa.werdykt.eta, *o0.werdykt.eta, 0.01 * *o0.werdykt.eta);

    // rm typed for the member as well as end moments per combination: refused.
    slup.rm = -0.5;
    EXPECT_THROW(sprawdz_obciazenia(slup, {k}), BladDwujezyczny);
}

// An unbraced cantilever, 2 m high, l0 = 2·2 = 4 m: rm = 1 (5.8.3.1(1)), C = 0.7, and the base, whose
// first-order moment is the larger, takes the imperfection and M2; the top (M = 0) is judged at the
// minimum eccentricity, without M2. The section of example A, NEd = 1000 kN, Mbase = 30 kNm:
// ei = 4/400 = 10 mm, NEd·ei = 10 kNm, so the base is judged at 30 + 10 + M2.
TEST_F(Slup, AnUnbracedCantileverCarriesM2AtItsBase) {
    const StanObliczen& st = oblicz(kPrzykladA);
    DaneSlupa slup;
    slup.l0 = 4;
    slup.usztywniony = false;
    Kombinacja k{"W", 1000, 0, 1};
    k.M_gora = 0;
    k.M_dol = 30;
    const OcenaObciazenia o = SprawdzenieSlupa(st, 1, slup).ocen(k);
    EXPECT_EQ(o.punkt.przekroj_preta, PrzekrojPreta::Dol);
    ASSERT_TRUE(o.punkt.konce);
    EXPECT_EQ(o.punkt.konce->rm, 1);
    EXPECT_FALSE(o.punkt.konce->M0e);
    EXPECT_NEAR(o.punkt.slup->C, 0.7, 1e-15);
    ASSERT_TRUE(o.punkt.smukly());
    EXPECT_NEAR(o.punkt.MEd, 40 + o.punkt.drugi_rzad->M2, 1e-9);
    for (const PunktOceniany& p : punkty_obciazenia(przekroj_slupa(st), slup, k))
        if (p.przekroj_preta == PrzekrojPreta::Gora) {
            EXPECT_FALSE(p.smukly());
        }
    // rm typed for an unbraced member is refused: it is 1.
    slup.rm = 0.5;
    EXPECT_THROW(sprawdz_dane_slupa(slup), BladDwujezyczny);
}

// 5.8.8.3(2): d = h/2 + is, is the radius of gyration of the layers' areas about mid-height
// (y = a − 0.2 m), on three 400 × 400 sections, slender at l0 = 10 m.
TEST_F(Slup, EffectiveDepthFromTheRadiusOfGyrationOfTheLayers) {
    const struct {
        const Przekroj* przekroj;
        double is;
    } przypadki[] = {
        // Two equal layers at ±0.152 m: is = 0.152, d = 0.352 = h − a1.
        {&kPrzyklad, 0.152},
        // 12 φ20: Σ A·y² = 2·12.566·0.15² + 2·6.283·0.05² = 0.59689 cm²·m², Σ A = 37.698 cm²:
        // is = √0.015833 = 0.12583 m, d = 0.32583 m, less than h − a1 = 0.35.
        {&kSlup12fi20, 0.12583},
        // 6.03 and 18.85 cm² at ±0.15 m: about mid-height (not the layers' centroid) is = 0.15.
        {&kNiesymetryczny, 0.15},
    };
    DaneSlupa slup = dane_przykladu(10);
    slup.l0 = 10;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.is);
        const PunktOceniany o = punkty_oceniane(oblicz(*p.przekroj), slup, 2000, 20)[0];
        ASSERT_TRUE(o.smukly());
        EXPECT_NEAR(o.drugi_rzad->is, p.is, 5e-6);
        EXPECT_NEAR(o.drugi_rzad->d, 0.2 + p.is, 5e-6);
        // 1/r0 = 0.002175/(0.45·d)
        EXPECT_NEAR(o.drugi_rzad->krzywizna0, 0.002175 / (0.45 * (0.2 + p.is)), 1e-6);
    }
}

// Which of the two points governs, on rectangles of N ∈ [n_min, n_max] and M ∈ [m_min, m_max]
// read off a sketch, for the points (100 kN, +2 kNm) and (100 kN, −2 kNm) of e0 = 20 mm.
TEST_F(Slup, TheGoverningOfTwoPoints) {
    const std::vector<PunktOceniany> punkty = punkty_oceniane(oblicz(kPrzyklad), DaneSlupa{}, 100, 0);
    ASSERT_EQ(punkty.size(), 2u);
    ASSERT_EQ(punkty[0].MEd, 2);
    ASSERT_EQ(punkty[1].MEd, -2);
    const struct {
        double m_min, m_max, n_min, n_max;
        std::size_t indeks;
        std::optional<double> eta;
        bool nosnosc;
    } przypadki[] = {
        // The origin inside: η. The ray to (2, 100) leaves through M = 2 at t = 1, the ray to
        // (−2, 100) through M = −4 and N = 200 at t = 2: η = 1 and 0.5, the first governs.
        {-4, 2, -200, 200, 0, 1.0, true},
        // Mirrored: η = 0.5 and 1, the second governs, though it comes second.
        {-2, 4, -200, 200, 1, 1.0, true},
        // The origin outside (no tension capacity), no η: the first point outside governs.
        {-1, 3, 50, 150, 1, std::nullopt, false},  // +2 inside, −2 outside
        {-3, 1, 50, 150, 0, std::nullopt, false},  // +2 outside
        {-3, 3, 50, 150, 0, std::nullopt, true},   // both inside: the first
        {-1, 1, 50, 150, 0, std::nullopt, false},  // both outside: the first
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(::testing::Message() << p.m_min << " ... " << p.m_max << ", " << p.n_min);
        const KrzywaNM prostokat(
            {{p.m_min, p.n_min}, {p.m_max, p.n_min}, {p.m_max, p.n_max}, {p.m_min, p.n_max}});
        const OcenaPunktow ocena = ocen_punkty(prostokat, punkty);
        EXPECT_EQ(ocena.indeks, p.indeks);
        ASSERT_EQ(ocena.werdykt.eta.has_value(), p.eta.has_value());
        if (p.eta) {
            EXPECT_DOUBLE_EQ(*ocena.werdykt.eta, *p.eta);
        }
        EXPECT_EQ(ocena.werdykt.nosnosc, p.nosnosc);
    }
}

// The worked section as a member with other data: λ on either side of λlim, Kr and Kφ at their
// limits, φef and rm not known, the minimum eccentricity off, ei by default, a negative M. The
// constants of the section (above): Ac·fcd = 3173.33 kN, ω = 0.16532, B = 1.15353,
// nu = 1.16532, 1/r0 = 0.013731 1/m, i = 0.11547 m.
TEST_F(Slup, SlendernessAndCurvatureFactorsAtTheirLimits) {
    const StanObliczen& st = oblicz(kPrzyklad);
    const std::optional<double> brak;
    const struct {
        double NEd, M, l0;
        std::optional<double> fi_ef, rm, ei;
        bool e0;
        double lambda, lambda_lim, M0Ed;  // expected
        bool decyduje, smukly;
        double Kr, Kfi, MEd;  // expected (Kr and Kφ where slender)
    } przypadki[] = {
        // λ = 5.67/0.11547 = 49.10 just below λlim = 49.18: MEd = M0Ed = 20 + 2000·0.01061.
        {2000, 20, 5.67, 1.5, -0.5, 0.01061, true, 49.104, 49.179, 41.22, false, false, 0, 0, 41.22},
        // λ = 5.69/0.11547 = 49.28 just above: β = 0.525 − 49.277/150 = 0.19649, Kφ = 1.29473,
        // 1/r = 0.69914·1.29473·0.013731 = 0.012429, e2 = 0.012429·5.69²/10 = 0.040241 m,
        // M2 = 80.48 kNm, MEd = 41.22 + 80.48 = 121.70.
        {2000, 20, 5.69, 1.5, -0.5, 0.01061, true, 49.277, 49.179, 41.22, false, true, 0.69914, 1.29473,
         121.70},
        // n = 300/3173.33 = 0.094538, small: Kr = (1.16532 − 0.09454)/0.76532 = 1.399 → 1. φef and rm
        // unknown: A = C = 0.7, λlim = 20·0.7·1.15353·0.7/√0.094538 = 36.77, Kφ = 1. M0 = 20 + 3.183;
        // e2 = 1·1·0.013731·36/10 = 0.049432 m, M2 = 14.83, MEd = 23.183 + 14.83 = 38.01.
        {300, 20, 6, brak, brak, 0.01061, true, 51.962, 36.767, 23.183, false, true, 1, 1, 38.013},
        // n = 4000/3173.33 = 1.2605 ≥ nu: Kr = (1.16532 − 1.2605)/0.76532 < 0 → 0, M2 = 0.
        // λlim = 39.0426/√1.2605 = 34.77. M0 = 20 + 42.44 = 62.44 < 4000·0.02 = 80: e0 governs.
        {4000, 20, 6, 1.5, -0.5, 0.01061, true, 51.962, 34.775, 80, true, true, 0, 1.26788, 80},
        // φef unknown: A = 0.7, λlim = 20·0.7·1.15353·2.2/0.79388 = 44.75, Kφ = 1;
        // e2 = 0.69914·0.013731·3.6 = 0.034560 m, M2 = 69.12, MEd = 41.22 + 69.12 = 110.34.
        {2000, 20, 6, brak, -0.5, 0.01061, true, 51.962, 44.753, 41.22, false, true, 0.69914, 1, 110.34},
        // λ = 10/0.11547 = 86.60: β = 0.525 − 0.57735 = −0.05235, 1 + β·1.5 = 0.921 → Kφ = 1;
        // e2 = 0.69914·0.013731·100/10 = 0.096000 m, M2 = 192.00, MEd = 41.22 + 192.00 = 233.22.
        {2000, 20, 10, 1.5, -0.5, 0.01061, true, 86.603, 49.179, 41.22, false, true, 0.69914, 1, 233.22},
        // M = 10: M0 = 31.22 < 40 = 2000·0.02. With e0 off M0Ed = 31.22, MEd = 31.22 + 87.636.
        {2000, 10, 6, 1.5, -0.5, 0.01061, false, 51.962, 49.179, 31.22, false, true, 0.69914, 1.26788,
         118.856},
        // ... and with e0 on M0Ed = 40, MEd = 40 + 87.636.
        {2000, 10, 6, 1.5, -0.5, 0.01061, true, 51.962, 49.179, 40, true, true, 0.69914, 1.26788, 127.636},
        // ei by default l0/400 = 0.015 m: M0 = 20 + 30 = 50, MEd = 50 + 87.636.
        {2000, 20, 6, 1.5, -0.5, brak, true, 51.962, 49.179, 50, false, true, 0.69914, 1.26788, 137.636},
        // A negative M: every moment negative, MEd = −(41.22 + 87.636).
        {2000, -20, 6, 1.5, -0.5, 0.01061, true, 51.962, 49.179, -41.22, false, true, 0.69914, 1.26788,
         -128.856},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(::testing::Message() << "NEd " << p.NEd << ", M " << p.M << ", l0 " << p.l0);
        DaneSlupa slup;
        slup.l0 = p.l0;
        slup.fi_ef = p.fi_ef;
        slup.rm = p.rm;
        slup.ei = p.ei;
        slup.e0 = p.e0;
        // The first point is the imperfection with M; the others (against it) have their own test.
        const std::vector<PunktOceniany> punkty = punkty_oceniane(st, slup, p.NEd, p.M);
        ASSERT_FALSE(punkty.empty());
        const PunktOceniany& o = punkty[0];
        ASSERT_TRUE(o.slup);
        EXPECT_NEAR(o.slup->lambda, p.lambda, 0.0005);
        EXPECT_NEAR(o.slup->lambda_lim, p.lambda_lim, 0.0005);
        EXPECT_EQ(o.slup->A, p.fi_ef ? 1 / (1 + 0.2 * *p.fi_ef) : 0.7);
        EXPECT_EQ(o.slup->C, p.rm ? 1.7 - *p.rm : 0.7);
        EXPECT_NEAR(o.M0Ed, p.M0Ed, 1e-9);
        EXPECT_EQ(o.e0_decyduje, p.decyduje);
        ASSERT_EQ(o.smukly(), p.smukly);
        if (p.smukly) {
            EXPECT_NEAR(o.drugi_rzad->Kr, p.Kr, 5e-6);
            EXPECT_NEAR(o.drugi_rzad->Kfi, p.Kfi, 5e-6);
        }
        EXPECT_NEAR(o.MEd, p.MEd, 0.005);
    }
}

// What cannot be computed ends with one error, in both languages where the text is the
// program's own, the floating-point faults in their one text.
TEST_F(Slup, FaultsEndWithAnError) {
    const StanObliczen& st = oblicz(kPrzyklad);
    auto z = [](auto zmiana) {
        DaneSlupa d = dane_przykladu(10);
        zmiana(d);
        return d;
    };
    const struct {
        DaneSlupa slup;
        double NEd, M;
        const char *polski, *angielski;
    } przypadki[] = {
        {z([](DaneSlupa& d) { d.l0 = -1; }), 2000, 20, "l0 = -1 m: ujemna długość efektywna, l0 < 0",
         "l0 = -1 m: negative effective length, l0 < 0"},
        {z([](DaneSlupa& d) { d.fi_ef = -0.5; }), 2000, 20,
         "fi_ef = -0,5: ujemny efektywny współczynnik pełzania, φef < 0",
         "fi_ef = -0,5: negative effective creep ratio, φef < 0"},
        {z([](DaneSlupa& d) { d.rm = 1.5; }), 2000, 20,
         "rm = 1,5: stosunek momentów końcowych M01/M02 poza zakresem, |rm| > 1",
         "rm = 1,5: end moment ratio M01/M02 out of range, |rm| > 1"},
        {z([](DaneSlupa& d) { d.c = 0; }), 2000, 20, "c = 0: współczynnik rozkładu krzywizny c ≤ 0",
         "c = 0: curvature distribution factor c ≤ 0"},
        {z([](DaneSlupa& d) { d.c = NAN; }), 2000, 20, "c = NAN: współczynnik rozkładu krzywizny c ≤ 0",
         "c = NAN: curvature distribution factor c ≤ 0"},
        {z([](DaneSlupa& d) { d.ei = -0.01; }), 2000, 20, "ei = -0,01 m: ujemny mimośród imperfekcji, ei < 0",
         "ei = -0,01 m: negative imperfection eccentricity, ei < 0"},
        // The data are refused whatever the point, a tension point too.
        {z([](DaneSlupa& d) { d.c = -8; }), -100, 20, "c = -8: współczynnik rozkładu krzywizny c ≤ 0",
         "c = -8: curvature distribution factor c ≤ 0"},
        {z([](DaneSlupa& d) { d.rm = -1.5; }), 2000, 20,
         "rm = -1,5: stosunek momentów końcowych M01/M02 poza zakresem, |rm| > 1",
         "rm = -1,5: end moment ratio M01/M02 out of range, |rm| > 1"},
        // 5.8.8.2(4): c above 10 would shorten e2 below any curvature distribution.
        {z([](DaneSlupa& d) { d.c = 12; }), 2000, 20,
         "c = 12: współczynnik rozkładu krzywizny c > 10 (5.8.8.2(4))",
         "c = 12: curvature distribution factor c > 10 (5.8.8.2(4))"},
        // The first of several faults in the order of the data: l0 before c.
        {z([](DaneSlupa& d) { d.l0 = -6, d.c = 0; }), 2000, 20, "l0 = -6 m: ujemna długość efektywna, l0 < 0",
         "l0 = -6 m: negative effective length, l0 < 0"},
        // Forces that are not finite (a text never reads as one): the overflow they come from.
        {DaneSlupa{}, 2000, INFINITY, "Floating point overflow", "Floating point overflow"},
        {DaneSlupa{}, NAN, 20, "Floating point overflow", "Floating point overflow"},
        // A member so long that l0² overflows in e2 = (1/r)·l0²/c.
        {z([](DaneSlupa& d) { d.l0 = 1e160; }), 2000, 20, "Floating point overflow",
         "Floating point overflow"},
        // M0 = M + NEd·ei = 1e308 + 1e307·10 overflows.
        {z([](DaneSlupa& d) { d.ei = 10; }), 1e307, 1e308, "Floating point overflow",
         "Floating point overflow"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.polski);
        EXPECT_EQ(blad(st, p.slup, p.NEd, p.M, pl), p.polski);
        EXPECT_EQ(blad(st, p.slup, p.NEd, p.M, en), p.angielski);
    }

    // Member data without l0 would be dropped unseen: refused, the first in the data's order, for
    // a tension point too.
    DaneSlupa bez_l0 = dane_przykladu(10);
    bez_l0.l0 = std::nullopt;
    EXPECT_EQ(blad(st, bez_l0, 2000, 20, pl), "fi_ef = 1,5: dane pręta bez długości efektywnej l0");
    EXPECT_EQ(blad(st, bez_l0, 2000, 20, en), "fi_ef = 1,5: member data without an effective length l0");
    bez_l0.fi_ef = bez_l0.rm = std::nullopt;
    bez_l0.c = 8;
    EXPECT_EQ(blad(st, bez_l0, -100, 20, pl), "c = 8: dane pręta bez długości efektywnej l0");
    bez_l0.c = 10;
    EXPECT_EQ(blad(st, bez_l0, 2000, 20, pl), "ei = 0,01061 m: dane pręta bez długości efektywnej l0");
    bez_l0.ei = std::nullopt;
    EXPECT_EQ(blad(st, bez_l0, 2000, 20, pl), "no error");
}

// Member data with which no load could be judged on the section are refused once, when it is
// computed, naming the value to blame: the worked check's section (N_max from its curve, the whole
// section at 1,75 ‰: 0,16·19 833 + 12,06e-4·350 000 = 3 595 kN; 1/r0 = 2,175e-3/(0,45·0,352) =
// 0,0137 1/m) with one
// value taken far out. What overflows at N_max: λ = l0/i and l0² (l0), l0²/c (c), NEd·ei (ei), and
// with Kφ = 1 + β·φef (β = 0,1786 at λ = 51,96) NEd·e2 (φef). Values that stay finite are left to
// the verdict (ei = 1e300: NEd·ei = 3,6e303 kNm is merely not carried).
TEST_F(Slup, MemberDataNoLoadCanBeJudgedWithAreRefusedWithTheSection) {
    const StanObliczen& st = oblicz(kPrzyklad);
    double N_max = 0;
    for (const ZakresGalezi& z : zakres_galezi(st))
        N_max = std::max(N_max, z.n_max);
    EXPECT_NEAR(N_max, 0.16 * 0.85 * 35 / 1.5 * 1000 + 12.06e-4 * 350000, 1e-6);
    auto z = [](auto zmiana) {
        DaneSlupa d = dane_przykladu(10);
        zmiana(d);
        return d;
    };
    const struct {
        DaneSlupa slup;
        const char* klucz;  // empty: accepted
        const char *polski, *angielski;
    } przypadki[] = {
        {dane_przykladu(10), "", "", ""},
        {DaneSlupa{}, "", "", ""},
        {z([](DaneSlupa& d) { d.l0 = 1e308; }), "l0", "l0 = 1E308 m: nadmiar zmiennoprzecinkowy",
         "l0 = 1E308 m: Floating point overflow"},
        {z([](DaneSlupa& d) { d.l0 = 1e160; }), "l0", "l0 = 1E160 m: nadmiar zmiennoprzecinkowy",
         "l0 = 1E160 m: Floating point overflow"},
        {z([](DaneSlupa& d) { d.c = 1e-308; }), "c", "c = 1E-308: nadmiar zmiennoprzecinkowy",
         "c = 1E-308: Floating point overflow"},
        {z([](DaneSlupa& d) { d.ei = 1e308; }), "ei", "ei = 1E308 m: nadmiar zmiennoprzecinkowy",
         "ei = 1E308 m: Floating point overflow"},
        {z([](DaneSlupa& d) { d.ei = 1e300; }), "", "", ""},
        {z([](DaneSlupa& d) { d.fi_ef = 1e308; }), "fi_ef", "fi_ef = 1E308: nadmiar zmiennoprzecinkowy",
         "fi_ef = 1E308: Floating point overflow"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.angielski);
        try {
            sprawdz_slup_na_przekroju(przekroj_slupa(st), p.slup, N_max);
            EXPECT_STREQ(p.klucz, "");
        } catch (const BladDanychSlupa& e) {
            EXPECT_EQ(e.klucz(), p.klucz);
            EXPECT_EQ(e.komunikat(pl), p.polski);
            EXPECT_EQ(e.komunikat(en), p.angielski);
        }
    }

    // No reinforcement at all: d = h/2 + is of the nominal curvature has no is. Refused for any
    // member with a length; l0 = 0 is never slender.
    Przekroj bez_stali = kPrzyklad;
    bez_stali.A = {"0", "0", "0", "0", "0"};
    oblicz(bez_stali);
    try {
        sprawdz_slup_na_przekroju(przekroj_slupa(*s), dane_przykladu(10), N_max);
        ADD_FAILURE() << "accepted";
    } catch (const BladDanychSlupa& e) {
        EXPECT_EQ(e.klucz(), "l0");
        EXPECT_EQ(e.komunikat(en),
                  "l0 = 6 m: no reinforcement for the slenderness check (d = h/2 + is, 5.8.8.3(2))");
        EXPECT_EQ(e.komunikat(pl),
                  "l0 = 6 m: brak zbrojenia do sprawdzenia smukłości (d = h/2 + is, 5.8.8.3(2))");
    }
    DaneSlupa zerowa = dane_przykladu(10);
    zerowa.l0 = 0;
    EXPECT_NO_THROW(sprawdz_slup_na_przekroju(przekroj_slupa(*s), zerowa, N_max));
}

// The faults of the section under member data: concrete of no strength (n = NEd/(Ac·0)), no
// reinforcement once slender (is² = 0/0), h = 0 (λ = l0/0). The same sections are judged without
// the step that fails.
TEST_F(Slup, FaultsOfTheSection) {
    const DaneSlupa slup = dane_przykladu(10);
    DaneSlupa krotki = slup;
    krotki.l0 = 2;  // λ = 2/0.11547 = 17.3

    Przekroj bez_betonu = kPrzyklad;
    bez_betonu.fck = "0";
    const StanObliczen& st = oblicz(bez_betonu);
    EXPECT_EQ(blad(st, slup, 2000, 20), "Floating point division by zero");
    // Alone, the section needs no fcd: max(20, 2000·0.02) = 40 kNm.
    EXPECT_EQ(punkty_oceniane(st, DaneSlupa{}, 2000, 20)[0].MEd, 40);

    Przekroj bez_stali = kPrzyklad;
    bez_stali.A = {"0", "0", "0", "0", "0"};
    oblicz(bez_stali);
    EXPECT_EQ(blad(*s, slup, 2000, 20), "Invalid floating point operation");
    // Short, it needs no is: ω = 0, B = 1, λlim = 20·0.76923·1·2.2/0.79388 = 42.63 > 17.3.
    const PunktOceniany krotki_bez_stali = punkty_oceniane(*s, krotki, 2000, 20)[0];
    EXPECT_NEAR(krotki_bez_stali.slup->lambda_lim, 42.63, 0.005);
    EXPECT_FALSE(krotki_bez_stali.smukly());
    EXPECT_NEAR(krotki_bez_stali.MEd, 41.22, 1e-12);  // M0 = 20 + 2000·0.01061 > 40
    // The section under its loads: the member data's fault is said once and withholds the verdict
    // (the batch modes refuse the file for it), not a warning for each load.
    const OcenaPrzekroju o(SprawdzenieSlupa(*s, 1, slup), 2000, 20, {{"K1", 1000, 5, 1}});
    EXPECT_FALSE(o.werdykt_dany());
    EXPECT_EQ(o.ostrzezenia(pl),
              (std::vector<std::string>{"⚠ l0 = 6 m: brak zbrojenia do sprawdzenia smukłości (d = h/2 + is, "
                                        "5.8.8.3(2)): brak werdyktu",
                                        "⚠ As = 0,00 cm² < As,min = 4,60 cm² (9.5.2)"}));

    oblicz(kPrzyklad);
    s->wysokosc = 0;
    EXPECT_EQ(blad(*s, slup, 2000, 20), "Floating point division by zero");
    EXPECT_EQ(punkty_oceniane(*s, DaneSlupa{}, 2000, 20)[0].e0, 0.020);  // max(0/30, 20 mm)
}

// αcc of 3.1.6(1) scales fcd for every model: 0,85 with γC = 1,5 is the same section as γC =
// 1,5/0,85 with αcc = 1, to the last few bits of the curve; outside 0,5 ≤ αcc ≤ 1 it is refused
// before anything is computed.
TEST_F(Slup, AlphaCcIsTheSameAsTheMaterialFactorDividedByIt) {
    for (int model : {1, 2, 3}) {
        SCOPED_TRACE(model);
        okno.model = model;
        Przekroj z_alfa = kPrzyklad;
        z_alfa.fck = model == 2 ? "60" : "35";
        Przekroj z_gamma = z_alfa;
        z_gamma.alfa_cc = 1;
        z_gamma.gammaC = "1,7647058823529411";  // 1.5/0.85
        const StanObliczen a = oblicz(z_alfa);
        const StanObliczen g = oblicz(z_gamma);
        EXPECT_NEAR(a.fcd, (model == 2 ? 60 : 35) * 0.85 / 1.5 * 1000, 1e-9);
        EXPECT_NEAR(a.fcd / g.fcd, 1, 1e-15);
        for (int i = 0; i < kPozycje; i += 50) {
            EXPECT_NEAR(a.tsil1[i], g.tsil1[i], 1e-9 * std::abs(g.tsil1[i]) + 1e-9);
            EXPECT_NEAR(a.tmom2[i], g.tmom2[i], 1e-9 * std::abs(g.tmom2[i]) + 1e-9);
        }
    }
    okno.model = 1;
    for (double zla : {0.0, -0.85, 0.4999, 1e-320, 1.2, std::nan("")}) {
        SCOPED_TRACE(zla);
        Przekroj p = kPrzyklad;
        p.alfa_cc = zla;
        s->obliczone = false;
        try {
            oblicz(p);
            ADD_FAILURE() << "accepted";
        } catch (const Blad& e) {
            EXPECT_TRUE(e.komunikat(pl).ends_with(": współczynnik αcc poza zakresem 0,5 ≤ αcc ≤ 1"))
                << e.komunikat(pl);
            EXPECT_TRUE(e.komunikat(pl).starts_with("alfa_cc = ")) << e.komunikat(pl);
        }
        EXPECT_FALSE(s->obliczone);
    }
    Przekroj najmniejsze = kPrzyklad;  // the bound itself
    najmniejsze.alfa_cc = 0.5;
    EXPECT_NEAR(oblicz(najmniejsze).fcd, 35 * 0.5 / 1.5 * 1000, 1e-9);
}

// 9.5.2 on a 400 × 400 section with two layers, fyd = 435 MPa: As,min = max(0.10·NEd,max/fyd,
// 0.002·0.16 m² = 3.20 cm²), As,max = 0.04·0.16 m² = 64.00 cm².
TEST_F(Slup, ReinforcementLimits) {
    const struct {
        const char *A1, *A5;
        double NEd_max;
        double As, As_min;  // cm²
        std::vector<std::string> ostrzezenia;
    } przypadki[] = {
        // 0.10·2500/435000 m² = 5.747 cm² > 3.20; 2 × 0.1 cm² is too little.
        {"0,1", "0,1", 2500, 0.20, 5.747126, {"⚠ As = 0,20 cm² < As,min = 5,75 cm² (9.5.2)"}},
        // 237 cm² (14.8 % of Ac) is too much.
        {"118,5", "118,5", 2500, 237, 5.747126, {"⚠ As = 237,00 cm² > As,max = 64,00 cm² (9.5.2)"}},
        // 0.10·2000/435000 m² = 4.598 cm² ≤ 12.06 cm² ≤ 64: within.
        {"6,03", "6,03", 2000, 12.06, 4.597701, {}},
        // 0.10·500/435000 m² = 1.149 cm² < 0.002·Ac = 3.20 cm², which governs.
        {"1,5", "1,5", 500, 3.00, 3.20, {"⚠ As = 3,00 cm² < As,min = 3,20 cm² (9.5.2)"}},
        // 5.746 and 5.747 cm² both show 5,75: a third decimal tells them apart.
        {"2,873", "2,873", 2500, 5.746, 5.747126, {"⚠ As = 5,746 cm² < As,min = 5,747 cm² (9.5.2)"}},
        // Either side of As,max.
        {"31,99", "31,99", 2500, 63.98, 5.747126, {}},
        {"32,01", "32,01", 2500, 64.02, 5.747126, {"⚠ As = 64,02 cm² > As,max = 64,00 cm² (9.5.2)"}},
        // 0.10·30000/435000 m² = 68.97 cm² > As,max: 66 cm² is below the one and above the other.
        {"33",
         "33",
         30000,
         66,
         68.965517,
         {"⚠ As = 66,00 cm² < As,min = 68,97 cm² (9.5.2)", "⚠ As = 66,00 cm² > As,max = 64,00 cm² (9.5.2)"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(::testing::Message() << p.A1 << " + " << p.A5 << ", " << p.NEd_max);
        const Przekroj przekroj = {"30",
                                   "1,4",
                                   "0,40",
                                   "0,40",
                                   {"0,05", "0,20", "0,20", "0,20", "0,35"},
                                   {p.A1, "0", "0", "0", p.A5}};
        const std::optional<GraniceZbrojenia> g =
            granice_zbrojenia(oblicz(przekroj), Element::Slup, p.NEd_max);
        ASSERT_TRUE(g);
        EXPECT_NEAR(g->As * 1e4, p.As, 1e-9);
        EXPECT_NEAR(g->As_min * 1e4, p.As_min, 5e-7);
        EXPECT_NEAR(g->As_max * 1e4, 64, 1e-9);
        EXPECT_EQ(g->za_malo, p.As < p.As_min);
        EXPECT_EQ(g->za_duzo, p.As > 64);
        EXPECT_EQ(ostrzezenia_zbrojenia(*g), p.ostrzezenia);
    }
    // No point in compression: no limits.
    const StanObliczen& st = oblicz(kPrzyklad);
    EXPECT_FALSE(granice_zbrojenia(st, Element::Slup, 0));
    EXPECT_FALSE(granice_zbrojenia(st, Element::Slup, -300));

    // At a limit is within it. 35 + 35 cm² on 350 × 500 is As,max = 0.04·0.175 m² = 70 cm², but
    // the sum in binary passes the product by its last bit; 1.6 + 1.6 cm² on 400 × 400 falls short
    // of As,min = 0.002·0.16 m² = 3.20 cm² by its last bit.
    const auto na_granicy = [&](const char* b, const char* h, const char* A, double NEd) {
        const Przekroj p = {
            "30", "1,4", b, h, {"0,05", "0,10", "0,10", "0,10", "0,15"}, {A, "0", "0", "0", A}};
        return *granice_zbrojenia(oblicz(p), Element::Slup, NEd);
    };
    const GraniceZbrojenia przy_max = na_granicy("0,35", "0,50", "35", 2500);
    ASSERT_GT(przy_max.As, przy_max.As_max);  // the last bit, which the rule must not see
    EXPECT_FALSE(przy_max.za_duzo);
    const GraniceZbrojenia przy_min = na_granicy("0,40", "0,40", "1,6", 500);
    ASSERT_LT(przy_min.As, przy_min.As_min);
    EXPECT_FALSE(przy_min.za_malo);
    EXPECT_TRUE(ostrzezenia_zbrojenia(przy_max).empty() && ostrzezenia_zbrojenia(przy_min).empty());

    // A wall, 9.6.2(1): a 1000 × 200 strip with 2.83 + 2.83 = 5.66 cm² under 3000 kN. As,vmin =
    // 0.002·0.2 m² = 4.00 cm², As,vmax = 0.04·0.2 m² = 80 cm²: within, where a column needs
    // 0.10·3000/435000 m² = 6.90 cm². Under tension alone a wall keeps its limits.
    const auto sciana = [&](const char* A, Element e, double NEd) {
        const Przekroj p = {
            "30", "1,4", "1,0", "0,20", {"0,05", "0,10", "0,10", "0,10", "0,15"}, {A, "0", "0", "0", A}};
        return granice_zbrojenia(oblicz(p), e, NEd);
    };
    const auto g_sciany = sciana("2,83", Element::Sciana, 3000);
    ASSERT_TRUE(g_sciany);
    EXPECT_NEAR(g_sciany->As_min * 1e4, 4.00, 1e-12);
    EXPECT_NEAR(g_sciany->As_max * 1e4, 80.0, 1e-12);
    EXPECT_TRUE(ostrzezenia_zbrojenia(*g_sciany).empty());
    EXPECT_EQ(ostrzezenia_zbrojenia(*sciana("2,83", Element::Slup, 3000)),
              std::vector<std::string>{"⚠ As = 5,66 cm² < As,min = 6,90 cm² (9.5.2)"});
    const auto rozciagana = sciana("1,5", Element::Sciana, -200);
    ASSERT_TRUE(rozciagana);
    EXPECT_EQ(ostrzezenia_zbrojenia(*rozciagana),
              std::vector<std::string>{"⚠ As = 3,00 cm² < As,vmin = 4,00 cm² (9.6.2)"});
    // The process-wide separator.
    ustaw_separator_dziesietny('.');
    const Przekroj maly = {
        "30", "1.4", "0.40", "0.40", {"0.05", "0.20", "0.20", "0.20", "0.35"}, {"0.1", "0", "0", "0", "0.1"}};
    EXPECT_EQ(ostrzezenia_zbrojenia(*granice_zbrojenia(oblicz(maly), Element::Slup, 2500)),
              std::vector<std::string>{"⚠ As = 0.20 cm² < As,min = 5.75 cm² (9.5.2)"});
}

// The models' range at its bounds, and the same answer as the model warning at and around every
// bound for every model number.
TEST_F(Slup, ModelRangeAtItsBounds) {
    const struct {
        int model;
        double fck;
        const char *polski, *angielski;  // none within the range
    } przypadki[] = {
        {1, 12, nullptr, nullptr},
        {1, 50, nullptr, nullptr},
        {3, 50, nullptr, nullptr},
        {2, 50, nullptr, nullptr},  // at 50 model 2's block is model 1's
        {2, 90, nullptr, nullptr},
        {1, 50.5, "⚠ fck = 50,5 MPa poza zakresem modelu (fck ≤ 50 MPa): brak werdyktu",
         "⚠ fck = 50,5 MPa outside the model's range (fck ≤ 50 MPa): no verdict"},
        {3, 60, "⚠ fck = 60 MPa poza zakresem modelu (fck ≤ 50 MPa): brak werdyktu",
         "⚠ fck = 60 MPa outside the model's range (fck ≤ 50 MPa): no verdict"},
        {2, 30, "⚠ fck = 30 MPa poza zakresem modelu (fck > 50 MPa): brak werdyktu",
         "⚠ fck = 30 MPa outside the model's range (fck > 50 MPa): no verdict"},
        {2, 90.5, "⚠ fck = 90,5 MPa poza zakresem modelu (fck ≤ 90 MPa): brak werdyktu",
         "⚠ fck = 90,5 MPa outside the model's range (fck ≤ 90 MPa): no verdict"},
        {1, 95, "⚠ fck = 95 MPa poza zakresem modelu (fck ≤ 90 MPa): brak werdyktu",
         "⚠ fck = 95 MPa outside the model's range (fck ≤ 90 MPa): no verdict"},
        {1, 11.5, "⚠ fck = 11,5 MPa poza zakresem modelu (fck ≥ 12 MPa): brak werdyktu",
         "⚠ fck = 11,5 MPa outside the model's range (fck ≥ 12 MPa): no verdict"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(::testing::Message() << p.model << ", " << p.fck);
        EXPECT_EQ(w_zakresie_modelu(p.model, p.fck), p.polski == nullptr);
        EXPECT_EQ(brak_werdyktu(p.model, p.fck, pl),
                  p.polski ? std::optional<std::string>(p.polski) : std::nullopt);
        EXPECT_EQ(brak_werdyktu(p.model, p.fck, en),
                  p.angielski ? std::optional<std::string>(p.angielski) : std::nullopt);
    }
    // Each model's closed range [od, do] of fck, the bounds themselves within it (models 0 and 4
    // do not exist: EN 1992-1-1's own range applies).
    const struct {
        int model;
        double od, do_;
    } zakresy[] = {{0, 12, 90}, {1, 12, 50}, {2, 50, 90}, {3, 12, 50}, {4, 12, 90}};
    for (const auto& z : zakresy)
        for (double granica : {12.0, 50.0, 90.0})
            for (double fck : {std::nextafter(granica, 0.0), granica, std::nextafter(granica, 100.0)}) {
                SCOPED_TRACE(::testing::Message() << z.model << ", " << fck - granica);
                const bool w_zakresie = fck >= z.od && fck <= z.do_;
                EXPECT_EQ(w_zakresie_modelu(z.model, fck), w_zakresie);
                EXPECT_EQ(brak_werdyktu(z.model, fck, pl).has_value(), !w_zakresie);
            }
}

// A 40 × 40 column, C30/37, 12 φ20 (kSlup12fi20), N = 4600 kN, M = 0: it looks carried. At
// M = 0 the curve's top is the whole section compressed at 1.75 ‰ (model 1), the steel at
// 200·1.75 = 350 MPa: NRd = 0.16·21428.6 + 37.698e-4·350000 = 3428.6 + 1319.4 = 4748.0 kN,
// η = 4600/4748.0 = 0.969, shown 0,97. With e0 = 20 mm (h/30 = 13.3 mm), M = ±92 kNm: η shown
// 1,04 and not carried; the section is symmetric, so both signs give the same η and the first governs.
TEST_F(Slup, ASymmetricColumnCarriedOnlyWithoutTheMinimumEccentricity) {
    const StanObliczen& st = oblicz(kSlup12fi20);
    const KrzywaNM krzywa(st);
    DaneSlupa bez_e0;
    bez_e0.e0 = false;
    const std::vector<PunktOceniany> osiowo = punkty_oceniane(st, bez_e0, 4600, 0);
    ASSERT_EQ(osiowo.size(), 1u);
    const OcenaPunktow przed = ocen_punkty(krzywa, osiowo);
    ASSERT_TRUE(przed.werdykt.eta);
    EXPECT_NEAR(*przed.werdykt.eta, 4600 / 4748.0, 0.0005);
    EXPECT_EQ(format_eta(*przed.werdykt.eta, 2), "0,97");
    EXPECT_TRUE(przed.werdykt.nosnosc);

    const std::vector<PunktOceniany> z_e0 = punkty_oceniane(st, DaneSlupa{}, 4600, 0);
    ASSERT_EQ(z_e0.size(), 2u);
    EXPECT_NEAR(z_e0[0].MEd, 92, 1e-12);
    EXPECT_NEAR(z_e0[1].MEd, -92, 1e-12);
    const OcenaPunktow po = ocen_punkty(krzywa, z_e0);
    EXPECT_EQ(po.indeks, 0u);
    ASSERT_TRUE(po.werdykt.eta);
    EXPECT_NEAR(*krzywa.eta(4600, -92), *po.werdykt.eta, 1e-12);
    EXPECT_EQ(format_eta(*po.werdykt.eta, 2), "1,04");
    EXPECT_FALSE(po.werdykt.nosnosc);
    // 9.5.2: 37.70 cm² lies between As,min = max(0.1·4600/435000 m² = 10.57 cm², 3.20) and 64 cm².
    EXPECT_TRUE(ostrzezenia_zbrojenia(*granice_zbrojenia(st, Element::Slup, 4600)).empty());
}

// The net section, the same column with the concrete the bars displace deducted. At the curve's
// top every layer lies in the block at fcd = 21428.6 kPa: NRd = 3428.6 + 37.698e-4·(350000 −
// 21428.6) = 3428.6 + 1238.6 = 4667.2 kN, η = 4600/4667.2 = 0.9856, shown 0,99 (0,97 gross).
// Below the top, a layer outside the block (deeper than 0.8·x) loses nothing.
TEST_F(Slup, TheNetSectionDeductsTheConcreteTheBarsDisplace) {
    const tab_dlu brutto_N = oblicz(kSlup12fi20).tsil1, brutto_M = s->tmom1;
    okno.przekroj_netto = true;
    const StanObliczen& st = oblicz(kSlup12fi20);
    ASSERT_TRUE(st.netto);
    const double fcd = 30.0 / 1.4 * 1000, As = 37.698e-4;
    EXPECT_NEAR(brutto_N[kPozycje - 1] - st.tsil1[kPozycje - 1], fcd * As, 1e-9);
    EXPECT_NEAR(st.tsil1[kPozycje - 1], 4667.2, 0.05);
    DaneSlupa bez_e0;
    bez_e0.e0 = false;
    const OcenaObciazenia o = SprawdzenieSlupa(st, 1, bez_e0).ocen(4600, 0);
    EXPECT_NEAR(*o.werdykt.eta, 4600 / 4667.2, 0.0002);
    EXPECT_EQ(format_eta(*o.werdykt.eta, 2), "0,99");
    // The first position of branch 1 whose neutral axis is 0.30 m deep or more: its block, about
    // 0.24 m deep, holds the rows 0.05 and 0.15 m below the top (layers 5 and 4, 12.566 + 6.283
    // cm²), not those 0.25 and 0.35 m below it.
    std::size_t i = 0;
    while (st.tiks1[i] < 0.30)
        ++i;
    const double blok = 0.8 * st.tiks1[i];
    ASSERT_GT(blok, 0.15);
    ASSERT_LT(blok, 0.25);
    const double wyparte = fcd * (12.566 + 6.283) * 1e-4;  // kN, at 0.05 and 0.15 m
    EXPECT_NEAR(brutto_N[i] - st.tsil1[i], wyparte, 1e-9);
    // Their moments about mid-height: 12.566 cm² at +0.15 m and 6.283 cm² at +0.05 m.
    EXPECT_NEAR(brutto_M[i] - st.tmom1[i], fcd * (12.566 * 0.15 + 6.283 * 0.05) * 1e-4, 1e-9);
}

}  // namespace
}  // namespace roz
