// The calculation on the worked numbers of the default section, and how each fault ends it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bledy.h"
#include "obliczenia.h"
#include "odcisk_stanu.h"
#include "okno_testowe.h"

namespace roz {
namespace {

using test::OknoTestowe;

class Obliczenia : public ::testing::Test {
  protected:
    OknoTestowe okno;
    // The state is large (about 400 kB); it lives on the heap as it does inside the window.
    std::unique_ptr<StanObliczen> s = std::make_unique<StanObliczen>(okno);

    void oblicz(int model) {
        okno.model = model;
        s->btn_Oblicz_Click();
    }
    std::string blad_obliczen() {
        try {
            s->btn_Oblicz_Click();
        } catch (const Blad& e) {
            return e.what();
        }
        return "no error";
    }
};

constexpr double kTol = 1e-9;

TEST_F(Obliczenia, EveryFieldStartsAtZero) {
    EXPECT_EQ(s->fck, 0);
    EXPECT_EQ(s->tksi1[0], 0);
    EXPECT_EQ(s->tmom2[502], 0);
    EXPECT_EQ(s->tfst2[502][5], 0);
    EXPECT_EQ(s->th1[5], 0);
    EXPECT_FALSE(s->obliczone);
    EXPECT_FALSE(s->pokaz_kropke);
}

TEST_F(Obliczenia, DefaultSectionParametersAndBranchTables) {
    oblicz(1);
    EXPECT_EQ(s->fyd, 435000);
    EXPECT_EQ(s->es, 200000);
    EXPECT_NEAR(s->epsyd, 2.175, 1e-15);
    EXPECT_NEAR(s->fcd, 35714.285714285714, 1e-9);
    EXPECT_NEAR(s->tiks1[502], 0.455 * 5000, 1e-9);  // branch 1: d = h − a1 = 0.455
    EXPECT_NEAR(s->d, 0.455, 1e-15);                 // branch 2's d = a5 is what stays
    EXPECT_NEAR(s->ksih, 1.0989010989010989, 1e-12);
    const double th2[] = {0.045, 0.185, 0.250, 0.315, 0.455};
    const double ta2[] = {6.04e-4, 4.02e-4, 0, 4.02e-4, 3.015e-4};
    for (int j = 1; j <= 5; ++j) {
        EXPECT_NEAR(s->th2[j], th2[j - 1], 1e-15) << j;
        EXPECT_NEAR(s->ta2[j], ta2[j - 1], 1e-18) << j;
    }
    EXPECT_TRUE(s->obliczone);
}

TEST_F(Obliczenia, Model2ParametersFollowFck) {
    const struct {
        const char* fck;
        double epsc3, epscu3, eta, lambda;
    } przypadki[] = {
        {"50", 1.75, 3.496, 1, 0.8},
        {"60", 1.8875, 2.8835, 0.95, 0.775},
        {"100", 2.4375, 2.6035, 0.75, 0.675},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.fck);
        okno[Pole::Fck] = p.fck;
        oblicz(2);
        EXPECT_NEAR(s->epsc3, p.epsc3, 1e-12);
        EXPECT_NEAR(s->epscu3, p.epscu3, 1e-12);
        EXPECT_NEAR(s->eta, p.eta, 1e-12);
        EXPECT_NEAR(s->lambda, p.lambda, 1e-12);
    }
}

TEST_F(Obliczenia, TheSweepOfNeutralAxisPositions) {
    oblicz(3);
    const struct {
        int i;
        double ksi;
    } przypadki[] = {{0, 0.0001}, {1, 0.01}, {100, 1.0}, {500, 5.0}, {501, 5.01}, {502, 5000}};
    for (const auto& p : przypadki) {
        EXPECT_NEAR(s->tksi1[p.i], p.ksi, 1e-15) << p.i;
        EXPECT_EQ(s->tiks1[p.i], 0.455 * s->tksi1[p.i]) << p.i;
    }
    EXPECT_EQ(s->tiks1[502], 0.455 * 5000);
}

TEST_F(Obliczenia, Model1ConcreteZoneOfTheDefaultSection) {
    oblicz(1);
    EXPECT_NEAR(s->tome1[100], 0.8, kTol);
    EXPECT_NEAR(s->tdze1[100], 0.6, kTol);
    EXPECT_NEAR(s->tzet1[100], 0.273, kTol);
    EXPECT_NEAR(s->tfco1[100], 4550, 1e-8);
    EXPECT_NEAR(s->tome1[137], 1.096, kTol);  // x > h, but the 0.8·x block ends within h
    EXPECT_NEAR(s->tfco1[137], 6233.5, 1e-8);
    for (int i : {138, 300, 502}) {  // the block covers the whole section
        EXPECT_NEAR(s->tome1[i], 1.0989010989010989, 1e-12) << i;
        EXPECT_NEAR(s->tdze1[i], 0.45054945054945, 1e-12) << i;
        EXPECT_NEAR(s->tzet1[i], 0.205, kTol) << i;
        EXPECT_NEAR(s->tfco1[i], 6250, 1e-8) << i;
    }
}

TEST_F(Obliczenia, Model3ConcreteZoneOfTheDefaultSection) {
    oblicz(3);
    EXPECT_NEAR(s->tome1[100], 17.0 / 21.0, 1e-15);
    EXPECT_NEAR(s->tdze1[100], 139.0 / 238.0, 1e-15);
    EXPECT_NEAR(s->tfco1[100], 4604.1666666667, 1e-6);
    EXPECT_NEAR(s->tbet1[110], 0.0034908, 1e-7);
    EXPECT_NEAR(s->tome1[110], 0.8903173, 1e-7);
    EXPECT_NEAR(s->tbet1[502], 0.99999998, 1e-8);
    EXPECT_LT(std::abs(s->tome1[502] - s->ksih), 1e-8);
    EXPECT_NEAR(s->tfco1[502], 6249.99998, 1e-5);
    EXPECT_LT(s->tfco1[502], 6250);
}

TEST_F(Obliczenia, Model2AtFck60) {
    okno[Pole::Fck] = "60";
    oblicz(2);
    EXPECT_NEAR(s->fcd, 42857.142857142857, 1e-8);
    EXPECT_NEAR(s->tome1[141], 1.0381125, 1e-12);
    for (int i : {142, 400, 502}) {
        EXPECT_NEAR(s->tome1[i], 1.0439560439560, 1e-12) << i;
        EXPECT_NEAR(s->tfco1[i], 7125, 1e-8) << i;
    }
}

TEST_F(Obliczenia, Model2AtFck50MatchesModel1) {
    oblicz(1);
    const auto model1 = std::make_unique<StanObliczen>(*s);
    oblicz(2);
    for (int i = 0; i < kPozycje; ++i) {
        EXPECT_DOUBLE_EQ(s->tome1[i], model1->tome1[i]) << i;
        EXPECT_DOUBLE_EQ(s->tdze1[i], model1->tdze1[i]) << i;
        EXPECT_DOUBLE_EQ(s->tome2[i], model1->tome2[i]) << i;
    }
}

TEST_F(Obliczenia, LayersAtPosition100OfBothBranches) {
    oblicz(1);
    const double eps[] = {0, 1.0769230769, 1.5769230769, 2.0769230769, 3.1538461538};
    const double sig[] = {0, 215384.6153846, 315384.6153846, 415384.6153846, 435000};
    const double f1[] = {0, 86.5846153846, 0, 166.9846153846, 262.74};
    const double f2[] = {0, 86.5846153846, 0, 166.9846153846, 131.1525};
    for (int j = 1; j <= 5; ++j) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(s->teps1[100][j], eps[j - 1], 1e-9);
        EXPECT_NEAR(s->tsig1[100][j], sig[j - 1], 1e-6);
        EXPECT_NEAR(s->tfst1[100][j], f1[j - 1], 1e-9);
        EXPECT_NEAR(s->teps2[100][j], eps[j - 1], 1e-9);
        EXPECT_NEAR(s->tfst2[100][j], f2[j - 1], 1e-9);
    }
    EXPECT_NEAR(s->tsil1[100], 5066.3092307692, 1e-9);
    EXPECT_NEAR(s->tmom1[100], 368.4877, 1e-9);
    EXPECT_NEAR(s->tsil2[100], 4934.7217307692, 1e-9);
    EXPECT_NEAR(s->tmom2[100], -341.5122625, 1e-9);
}

TEST_F(Obliczenia, SteelAtTheEndsOfTheSweep) {
    for (int model : {1, 2, 3}) {
        SCOPED_TRACE(model);
        oblicz(model);
        double suma = 0;
        for (int j = 1; j <= 5; ++j) {
            EXPECT_EQ(s->tsig1[0][j], -435000);
            suma += s->tfst1[0][j];
        }
        EXPECT_NEAR(suma, -743.6325, 1e-9);
    }
    const struct {
        int model;
        double eps, suma;
    } koniec[] = {{1, 1.75, 598.33}, {3, 2.0, 683.80}};
    for (const auto& k : koniec) {
        SCOPED_TRACE(k.model);
        oblicz(k.model);
        double suma = 0;
        for (int j = 1; j <= 5; ++j) {
            EXPECT_NEAR(s->teps1[502][j], k.eps, 0.0003);
            EXPECT_LT(s->teps1[502][j], s->epsyd);
            suma += s->tfst1[502][j];
        }
        EXPECT_NEAR(suma, k.suma, 0.01);
    }
}

TEST_F(Obliczenia, SymmetricReinforcementMirrorsTheBranches) {
    okno[Pole::PA1] = "6,04";
    okno[Pole::PA2] = "4,02";
    okno[Pole::PA3] = "2";
    okno[Pole::PA4] = "4,02";
    okno[Pole::PA5] = "6,04";
    for (int model : {1, 2, 3}) {
        oblicz(model);
        for (int i = 0; i < kPozycje; ++i) {
            EXPECT_NEAR(s->tsil2[i], s->tsil1[i], 1e-9 * std::abs(s->tsil1[i]) + 1e-9) << i;
            EXPECT_NEAR(s->tmom2[i], -s->tmom1[i], 1e-9 * std::abs(s->tmom1[i]) + 1e-9) << i;
        }
    }
}

TEST_F(Obliczenia, ALayerWithoutAreaStillDefinesTheEffectiveDepth) {
    okno[Pole::PA1] = "0";
    okno[Pole::PA5] = "0";
    oblicz(1);
    EXPECT_NEAR(s->tiks1[502], 0.455 * 5000, 1e-9);
    EXPECT_NEAR(s->d, 0.455, 1e-15);
    EXPECT_NE(s->teps1[100][5], 0);  // strained like any layer, but without force
    EXPECT_EQ(s->tfst1[100][1], 0);
    EXPECT_EQ(s->tfst2[100][5], 0);
}

// Where the two sides of a test give different bits at equality, equality must take the side
// the comparison names (x > h and ξ > ξh strict, the block tests non-strict).
TEST_F(Obliczenia, ComparisonsAtEquality) {
    // Shallow sections, so layers 2 to 5 are left without area: they may then stand above them,
    // and are still strained like any layer.
    for (int j = 2; j <= kWarstwy; ++j)
        okno[pole_A(j)] = "0";
    // h = 0,12, a1 = 0,02: ξh = 1.2, and position 150 has ξ = 1.5 = 1.25·ξh exactly.
    okno[Pole::Wys] = "0,12";
    okno[Pole::Ha1] = "0,02";
    oblicz(1);
    ASSERT_EQ(1.25 * (1 + 0.02 / (0.12 - 0.02)), s->tksi1[150]);
    EXPECT_EQ(s->tome1[150], 0.8 * 1.5);  // the block still ends within the section
    EXPECT_NE(s->tome1[150], 1 + 0.02 / (0.12 - 0.02));

    // Model 2 at fck 50 (λ = 0.8), h = 0,18, a1 = 0,13: ξh / λ = 4.5 = ξ at position 450.
    okno[Pole::Wys] = "0,18";
    okno[Pole::Ha1] = "0,13";
    oblicz(2);
    ASSERT_EQ((1 + 0.13 / (0.18 - 0.13)) / 0.8, s->tksi1[450]);
    EXPECT_EQ(s->tome1[450], 4.5 * s->eta * s->lambda);
    EXPECT_NE(s->tome1[450], (1 + 0.13 / (0.18 - 0.13)) * s->eta);

    // h = 0,1, a1 = 0,02: ξh = 1.25 = ξ at position 125. At ξ = ξh models 2 and 3 keep the
    // axis within the section: the strain of layer 5 (a5 = 0,09) is the pivot-B one, which here
    // differs in the last bit from the pivot-C one; and β is written only beyond ξh.
    okno[Pole::Wys] = "0,1";
    okno[Pole::Ha1] = "0,02";
    okno[Pole::Ha5] = "0,09";
    const double d = 0.1 - 0.02, x = s->tksi1[125] * d, y = 0.1 - 0.09;
    for (int model : {2, 3}) {
        SCOPED_TRACE(model);
        s->tbet1[125] = 42;
        oblicz(model);
        ASSERT_EQ(s->tksi1[125], 1 + 0.02 / d);
        const double c = model == 2 ? s->epscu3 : 3.5;
        const double pivot_c = model == 2 ? s->epsc3 * (x - y) / (x - (1 - s->epsc3 / s->epscu3) * 0.1)
                                          : 2 * (x - y) / (x - 3.0 / 7.0 * 0.1);
        ASSERT_NE(c * (x - y) / x, pivot_c);
        EXPECT_EQ(s->teps1[125][5], (y - x) * -c / x);
        if (model == 3) {
            EXPECT_EQ(s->tbet1[125], 42);
            EXPECT_NE(s->tbet1[126], 42);
        }
    }

    // Model 2 at ξ = ξh with λ > 1: the axis counts as within the section, although ξh/λ < ξ
    // would take the whole-section block beyond it. λ > 1 needs fck < −30, which the driver
    // refuses, so branch 1's block is recomputed by hand with the parameters of fck = −50.
    okno.model = 2;
    const double ksih1 = 1 + 0.02 / d;
    s->ksih = ksih1;
    s->eta = 1 - (-50.0 - 50) / 200;
    s->lambda = 0.8 - (-50.0 - 50) / 400;
    s->Oblicz_Beton(1);
    ASSERT_GT(s->lambda, 1);
    ASSERT_EQ(s->tksi1[125], ksih1);
    EXPECT_EQ(s->tome1[125], s->tksi1[125] * s->eta * s->lambda);
    EXPECT_NE(s->tome1[125], ksih1 * s->eta);

    // A strain of exactly ±εyd yields; exactly 0 is stress-free.
    s->teps1[7] = {0, s->epsyd, -s->epsyd, 0.0, -0.0, 1e-300};
    s->Oblicz_Naprezenia(1);
    EXPECT_EQ(s->tsig1[7][1], s->fyd);
    EXPECT_EQ(s->tsig1[7][2], -s->fyd);
    EXPECT_EQ(s->tsig1[7][3], 0);
    EXPECT_EQ(s->tsig1[7][4], 0);
    EXPECT_EQ(s->tsig1[7][5], s->es * 1e-300);
    // A strain of 0 is on the tension side: with a negative fyd (so εyd < 0) it "yields" to −fyd.
    s->fyd = -435000;
    s->epsyd = s->fyd / s->es;
    s->teps1[7][3] = 0;
    s->Oblicz_Naprezenia(1);
    EXPECT_EQ(s->tsig1[7][3], 435000);
}

TEST_F(Obliczenia, RecalculationIsRepeatableAndIgnoresStaleModelParameters) {
    okno[Pole::Fck] = "60";
    oblicz(2);
    const double epsc3 = s->epsc3, epscu3 = s->epscu3, eta = s->eta, lambda = s->lambda;
    oblicz(1);
    EXPECT_EQ(s->epsc3, epsc3);
    EXPECT_EQ(s->epscu3, epscu3);
    EXPECT_EQ(s->eta, eta);
    EXPECT_EQ(s->lambda, lambda);

    OknoTestowe czyste;
    czyste[Pole::Fck] = "60";
    auto swiezy = std::make_unique<StanObliczen>(czyste);
    swiezy->btn_Oblicz_Click();
    for (int i = 0; i < kPozycje; ++i) {
        ASSERT_EQ(s->tsil1[i], swiezy->tsil1[i]) << i;
        ASSERT_EQ(s->tmom2[i], swiezy->tmom2[i]) << i;
    }
}

TEST_F(Obliczenia, SuccessHidesTheDesignPointAndMarksTheCurve) {
    s->pokaz_kropke = true;
    const auto rewizja = s->rewizja;
    oblicz(1);
    EXPECT_TRUE(s->obliczone);
    EXPECT_FALSE(s->pokaz_kropke);
    EXPECT_GT(s->rewizja, rewizja);
}

TEST_F(Obliczenia, StagesIgnoreAnUnknownBranch) {
    oblicz(3);
    const auto przed = std::make_unique<StanObliczen>(*s);
    s->d = 7;
    for (int nr : {0, 3, -1}) {
        s->Oblicz_Ksi(nr);
        s->Oblicz_Beton(nr);
        s->Oblicz_Sile_Betonu(nr);
        s->Oblicz_Odksztalcenia(nr);
        s->Oblicz_Naprezenia(nr);
        s->Oblicz_Sily_Stali(nr);
        s->Oblicz_Sile_i_Moment(nr);
    }
    EXPECT_EQ(s->tksi1, przed->tksi1);
    EXPECT_EQ(s->tiks2, przed->tiks2);
    EXPECT_EQ(s->teps1, przed->teps1);
    EXPECT_EQ(s->tmom2, przed->tmom2);
}

// ---- faults: the message, and exactly what the failed calculation leaves behind ----

class Bledy : public Obliczenia {
  protected:
    // A successful calculation first, so that "kept its old value" is visible.
    void SetUp() override {
        oblicz(1);
        s->obliczone = false;
        przed = std::make_unique<StanObliczen>(*s);
    }
    // Unmarked, and counted as a calculation that may have written the arrays.
    void nic_nie_oznaczono() {
        EXPECT_FALSE(s->obliczone);
        EXPECT_GT(s->rewizja, przed->rewizja);
    }
    std::unique_ptr<StanObliczen> przed;
};

TEST_F(Bledy, ZeroGammaCOrEsStopsBeforeAnyStage) {
    okno[Pole::GammaC] = "0";
    okno[Pole::Sil] = "123";
    EXPECT_EQ(blad_obliczen(), "Floating point division by zero");
    EXPECT_EQ(s->gammaC, 0);
    EXPECT_EQ(s->sila, 123);  // every input was read before the fault
    EXPECT_EQ(s->fcd, przed->fcd);
    nic_nie_oznaczono();

    okno[Pole::Fck] = "0";
    EXPECT_EQ(blad_obliczen(), "Invalid floating point operation");
    EXPECT_EQ(s->fck, 0);
    EXPECT_EQ(s->fcd, przed->fcd);
    nic_nie_oznaczono();

    okno[Pole::Fck] = "50";
    okno[Pole::GammaC] = "1,5";
    okno[Pole::Es] = "0";
    EXPECT_EQ(blad_obliczen(), "Floating point division by zero");
    EXPECT_NEAR(s->fcd, 50 / 1.5 * 1000, 1e-9);
    EXPECT_EQ(s->epsyd, przed->epsyd);
    nic_nie_oznaczono();
}

TEST_F(Bledy, ZeroEffectiveDepthOfBranch1) {
    okno[Pole::Ha1] = "0,5";  // a1 = h
    EXPECT_EQ(blad_obliczen(), "Floating point division by zero");
    EXPECT_EQ(s->d, 0);
    EXPECT_EQ(s->ksih, przed->ksih);
    EXPECT_EQ(s->tiks1, przed->tiks1);
    nic_nie_oznaczono();

    okno[Pole::Wys] = "0";
    okno[Pole::Ha1] = "0";
    for (int j = 2; j <= kWarstwy; ++j)  // layers above a section of no height carry nothing
        okno[pole_A(j)] = "0";
    EXPECT_EQ(blad_obliczen(), "Invalid floating point operation");
    EXPECT_EQ(s->wysokosc, 0);
    EXPECT_EQ(s->d, 0);
    EXPECT_EQ(s->ksih, przed->ksih);
    EXPECT_EQ(s->tksi1, przed->tksi1);
    nic_nie_oznaczono();
}

TEST_F(Bledy, ZeroEffectiveDepthOfBranch2KeepsBranch1) {
    okno[Pole::Ha5] = "0";
    okno[Pole::PA1] = "10";
    EXPECT_EQ(blad_obliczen(), "Floating point division by zero");
    EXPECT_NE(s->tsil1[100], przed->tsil1[100]);  // branch 1 was computed anew
    EXPECT_EQ(s->tsil2, przed->tsil2);
    EXPECT_EQ(s->teps2, przed->teps2);
    EXPECT_DOUBLE_EQ(s->ta2[5], 10e-4);  // branch 2's table was prepared
    nic_nie_oznaczono();
}

TEST_F(Bledy, Model2AtFck370StopsAtTheFirstPositionBeyondXiH) {
    okno[Pole::Fck] = "370";  // λ = 0
    okno.model = 2;
    EXPECT_EQ(blad_obliczen(), "Floating point division by zero");
    EXPECT_EQ(s->lambda, 0);
    // ξh = 1.0989: positions up to 109 were written, 110 on kept their old values.
    EXPECT_EQ(s->tome1[109], s->tksi1[109] * s->eta * s->lambda);
    EXPECT_EQ(s->tome1[110], przed->tome1[110]);
    EXPECT_EQ(s->tome1[502], przed->tome1[502]);
    EXPECT_EQ(s->tzet1, przed->tzet1);
    nic_nie_oznaczono();
}

TEST_F(Bledy, OverflowingInputs) {
    okno[Pole::Fck] = "77";
    okno[Pole::Fyd] = "1E306";  // × 1000 leaves the double range
    EXPECT_EQ(blad_obliczen(), "Floating point overflow");
    EXPECT_EQ(s->fck, 77);
    EXPECT_EQ(s->fyd, przed->fyd);

    okno[Pole::Fyd] = "435";
    okno[Pole::Wys] = "1E308";
    okno[Pole::Ha1] = "-1E308";  // d = h − a1 overflows (an unused layer may stand anywhere)
    okno[Pole::PA1] = "0";
    EXPECT_EQ(blad_obliczen(), "Floating point overflow");
    EXPECT_EQ(s->d, przed->d);

    okno[Pole::Wys] = "1E300";
    okno[Pole::Ha1] = "0";
    okno[Pole::Sze] = "100";  // the widest section computed
    okno[Pole::Fck] = "1E9";  // Fc = ω·b·d·fcd overflows in stage 3, z = ζ·d does not
    EXPECT_EQ(blad_obliczen(), "Floating point overflow");
    EXPECT_EQ(s->tzet1[0], 1e300 * s->tdze1[0]);
    EXPECT_EQ(s->tfco1, przed->tfco1);
    EXPECT_EQ(s->tzet1[1], przed->tzet1[1]);
    nic_nie_oznaczono();
}

TEST_F(Bledy, StrainStageStopsAtADivisionByZero) {
    // Stage 4: a section a few denormals high; x at position 0 underflows to 0 and layer 1's
    // strain divides a non-zero numerator by it.
    okno[Pole::Wys] = "1E-323";
    for (int j = 1; j <= 5; ++j)
        okno[pole_a(j)] = "5E-324";
    EXPECT_EQ(blad_obliczen(), "Floating point division by zero");
    EXPECT_EQ(s->tiks1[0], 0);
    EXPECT_NE(s->tfco1[0], przed->tfco1[0]);  // stage 3 ran
    EXPECT_EQ(s->teps1, przed->teps1);
    nic_nie_oznaczono();
}

TEST_F(Bledy, ForceStagesStopAtTheOverflowingElement) {
    // Stage 6: yield stress times a huge area of layer 3; layers 1 and 2 of position 0 are
    // stored, layer 3 and the rest are not.
    okno[Pole::Fyd] = "1E300";
    okno[Pole::Es] = "1E300";  // εyd = 1 ‰, so the layers yield
    okno[Pole::PA3] = "1E10";
    EXPECT_EQ(blad_obliczen(), "Floating point overflow");
    EXPECT_EQ(s->tfst1[0][1], -1e303 * s->ta1[1]);
    EXPECT_EQ(s->tfst1[0][2], -1e303 * s->ta1[2]);
    EXPECT_EQ(s->tfst1[0][3], przed->tfst1[0][3]);
    EXPECT_EQ(s->tfst1[1], przed->tfst1[1]);
    nic_nie_oznaczono();

    // Stage 7: finite layer forces whose sum overflows; N of position 0 is not stored.
    okno[Pole::PA3] = "0";
    okno[Pole::PA1] = "1E9";
    okno[Pole::PA2] = "1E9";  // two forces of −1E308 kN
    EXPECT_EQ(blad_obliczen(), "Floating point overflow");
    EXPECT_EQ(s->tfst1[502][2], 1e303 * 1e5);
    EXPECT_EQ(s->tsil1, przed->tsil1);
    EXPECT_EQ(s->tmom1, przed->tmom1);
    nic_nie_oznaczono();
}

TEST_F(Bledy, ABadTextStopsWhereItIsRead) {
    okno[Pole::Fck] = "45";
    okno[Pole::Sze] = "0.35";
    EXPECT_EQ(blad_obliczen(), "'0.35' is not a valid floating point value");
    EXPECT_EQ(s->fck, 45);
    EXPECT_EQ(s->gammaC, 1.4);
    EXPECT_EQ(s->szerokosc, przed->szerokosc);
    nic_nie_oznaczono();

    okno[Pole::Sze] = "0,35";
    okno[Pole::PA3] = "";
    EXPECT_EQ(blad_obliczen(), "'' is not a valid floating point value");
    EXPECT_DOUBLE_EQ(s->ta1[2], 4.02e-4);
}

// A section that cannot exist is refused after every text has been read and before anything is
// computed, naming the field, its value as entered and the rule, in both languages.
TEST_F(Bledy, ASectionThatCannotExistIsRefusedBeforeAnyStage) {
    const struct {
        Pole pole;
        const char* tekst;
        const char* polski;
        const char* angielski;
    } przypadki[] = {
        {Pole::Fck, "-30", "fck = -30 MPa: ujemna wytrzymałość betonu, fck < 0",
         "fck = -30 MPa: negative concrete strength, fck < 0"},
        {Pole::Fyd, "-435", "fyd = -435 MPa: ujemna granica plastyczności stali, fyd < 0",
         "fyd = -435 MPa: negative steel yield strength, fyd < 0"},
        {Pole::Es, "-2E-7", "Es = -2E-7 GPa: ujemny moduł sprężystości stali, Es < 0",
         "Es = -2E-7 GPa: negative steel modulus, Es < 0"},
        {Pole::GammaC, "-1,4", "gamma_C = -1,4: ujemny współczynnik częściowy betonu, gamma_C < 0",
         "gamma_C = -1,4: negative partial factor for concrete, gamma_C < 0"},
        {Pole::Sze, "-0,35", "b = -0,35 m: ujemna szerokość przekroju, b < 0",
         "b = -0,35 m: negative section width, b < 0"},
        // No concrete: the bars alone would "carry" any load within their own curve.
        {Pole::Sze, "0", "b = 0 m: przekrój bez betonu, b = 0", "b = 0 m: a section without concrete, b = 0"},
        {Pole::Sze, "-0", "b = 0 m: przekrój bez betonu, b = 0",
         "b = 0 m: a section without concrete, b = 0"},
        {Pole::Sze, "100,001", "b = 100,001 m: szerokość przekroju ponad 100 m, b > 100 m",
         "b = 100,001 m: section width above 100 m, b > 100 m"},
        {Pole::Ha1, "0,5000001",
         "a1 = 0,5000001 m: warstwa 1 ponad górną krawędzią (h = 0,5 m), wysokość użyteczna d < 0",
         "a1 = 0,5000001 m: layer 1 above the upper edge (h = 0,5 m), effective depth d < 0"},
        {Pole::Ha5, "-0,001", "a5 = -0,001 m: warstwa 5 pod dolną krawędzią, wysokość użyteczna d < 0",
         "a5 = -0,001 m: layer 5 below the lower edge, effective depth d < 0"},
        // A bar outside the concrete: 3,5 typed for 0,35 would give six times the capacity.
        {Pole::Ha5, "3,5", "a5 = 3,5 m: warstwa 5 ponad górną krawędzią (h = 0,5 m)",
         "a5 = 3,5 m: layer 5 above the upper edge (h = 0,5 m)"},
        {Pole::Ha4, "0,5000001", "a4 = 0,5000001 m: warstwa 4 ponad górną krawędzią (h = 0,5 m)",
         "a4 = 0,5000001 m: layer 4 above the upper edge (h = 0,5 m)"},
        {Pole::Ha2, "-0,01", "a2 = -0,01 m: warstwa 2 pod dolną krawędzią (h = 0,5 m)",
         "a2 = -0,01 m: layer 2 below the lower edge (h = 0,5 m)"},
        {Pole::Ha1, "-1E-9", "a1 = -1E-9 m: warstwa 1 pod dolną krawędzią (h = 0,5 m)",
         "a1 = -1E-9 m: layer 1 below the lower edge (h = 0,5 m)"},
        {Pole::PA2, "-3", "A2 = -3 cm²: pole zbrojenia ujemne", "A2 = -3 cm²: negative reinforcement area"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        OknoTestowe zle;
        zle[p.pole] = p.tekst;
        zle[Pole::Mom] = "77";
        okno.teksty = zle.teksty;
        try {
            s->btn_Oblicz_Click();
            ADD_FAILURE() << "no error";
        } catch (const BladPrzekroju& e) {
            EXPECT_EQ(e.pole(), p.pole);
            EXPECT_EQ(e.komunikat(), p.polski);
            EXPECT_EQ(e.komunikat(pl), p.polski);
            EXPECT_EQ(e.komunikat(en), p.angielski);
            EXPECT_STREQ(e.what(), p.polski);
        }
        EXPECT_EQ(s->moment, 77);  // all 18 texts were read and stored
        EXPECT_EQ(s->fcd, przed->fcd);
        EXPECT_EQ(s->d, przed->d);
        EXPECT_EQ(s->tksi1, przed->tksi1);
        EXPECT_EQ(s->tsil1, przed->tsil1);
        nic_nie_oznaczono();
    }

    // h < 0 comes before a1 > h, which it implies with the default a1.
    okno[Pole::Wys] = "-0,5";
    EXPECT_EQ(blad_obliczen(), "h = -0,5 m: ujemna wysokość przekroju, h < 0");
    // Several faults: the first in the reading order is reported; a bad text still comes first.
    okno[Pole::Wys] = "0,5";
    okno[Pole::Es] = "-200";
    okno[Pole::Ha5] = "-1";
    EXPECT_EQ(blad_obliczen(), "Es = -200 GPa: ujemny moduł sprężystości stali, Es < 0");
    okno[Pole::Mom] = "x";
    EXPECT_EQ(blad_obliczen(), "'x' is not a valid floating point value");
    nic_nie_oznaczono();
}

// The limits are strict, and what the rules leave alone still computes or fails as before.
TEST_F(Bledy, WhatTheSectionRulesLeaveAlone) {
    const std::vector<std::pair<Pole, const char*>> przyjete[] = {
        {{Pole::Fck, "-0"}, {Pole::GammaC, "1E-300"}},  // negative zero is zero; fcd is 0 then
        // Unused layers anywhere (layer 1 not above the section, layer 5 not below it).
        {{Pole::Ha1, "-0,02"}, {Pole::PA1, "0"}, {Pole::Ha5, "0,52"}, {Pole::PA5, "0"}},
        {{Pole::Ha2, "-1"}, {Pole::PA2, "-0"}, {Pole::Ha3, "2"}, {Pole::Ha4, "0,7"}, {Pole::PA4, "0"}},
        {{Pole::Ha1, "0"}, {Pole::Ha5, "0,5"}},  // bars on the edges are within the section
        {{Pole::Fck, "0"}, {Pole::Fyd, "0"}},    // zero strength and yield
        {{Pole::Fck, "1E5"}},                    // any fck
        {{Pole::Sze, "100"}, {Pole::Wys, "0,2"}, {Pole::Ha5, "0,155"}, {Pole::Ha4, "0,1"}},  // a wall, 100 m
    };
    for (const auto& zmiany : przyjete) {
        OknoTestowe inne;
        for (const auto& [pole, tekst] : zmiany)
            inne[pole] = tekst;
        SCOPED_TRACE(zmiany.front().second);
        okno.teksty = inne.teksty;
        EXPECT_EQ(blad_obliczen(), "no error");
        EXPECT_TRUE(s->obliczone);
    }
    okno.teksty = OknoTestowe().teksty;
    okno[Pole::Wys] = "0";  // a1 > h, now refused before d = -0.045 reaches the stages
    EXPECT_EQ(blad_obliczen(),
              "a1 = 0,045 m: warstwa 1 ponad górną krawędzią (h = 0 m), wysokość użyteczna d < 0");
}

// A fault of the arithmetic is told of the field whose value caused it, so that the window takes
// the user there and the command line names its key and line: a zero divisor, the depth of a branch
// (a1 = h, a5 = 0), model 2's λ at 370 MPa, and an overflow deep in the stages, which is the value
// furthest from its field's ordinary size.
TEST_F(Bledy, AFaultIsToldOfTheFieldThatCausedIt) {
    const struct {
        std::vector<std::pair<Pole, const char*>> zmiany;
        int model;
        const char* komunikat;
        Pole pole;
    } przypadki[] = {
        {{{Pole::GammaC, "0"}}, 1, "Floating point division by zero", Pole::GammaC},
        {{{Pole::GammaC, "0"}, {Pole::Fck, "0"}}, 1, "Invalid floating point operation", Pole::GammaC},
        {{{Pole::GammaC, "1E-306"}}, 1, "Floating point overflow", Pole::GammaC},
        {{{Pole::Fck, "1E306"}}, 1, "Floating point overflow", Pole::Fck},
        {{{Pole::Es, "0"}}, 1, "Floating point division by zero", Pole::Es},
        {{{Pole::Es, "1E-306"}, {Pole::Fyd, "1000"}}, 1, "Floating point overflow", Pole::Es},
        {{{Pole::Ha1, "0,5"}}, 1, "Floating point division by zero", Pole::Ha1},
        {{{Pole::Ha5, "0"}}, 3, "Floating point division by zero", Pole::Ha5},
        {{{Pole::Fck, "370"}}, 2, "Floating point division by zero", Pole::Fck},
        {{{Pole::Wys, "1E308"}}, 1, "Floating point overflow", Pole::Wys},
        {{{Pole::PA1, "1E308"}}, 1, "Floating point overflow", Pole::PA1},
        {{{Pole::Ha2, "1E308"}, {Pole::PA2, "0"}},
         1,
         "Floating point overflow",
         Pole::Ha2},  // an unused layer
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.zmiany.front().second) + ", model " + std::to_string(p.model));
        OknoTestowe inne;
        for (const auto& [pole, tekst] : p.zmiany)
            inne[pole] = tekst;
        okno.teksty = inne.teksty;
        okno.model = p.model;
        try {
            s->btn_Oblicz_Click();
            ADD_FAILURE() << "no error";
        } catch (const BladZmiennoprzecinkowy& e) {
            EXPECT_EQ(e.komunikat(), p.komunikat);
            EXPECT_EQ(e.pole(), p.pole);
        }
        nic_nie_oznaczono();
    }
}

TEST_F(Bledy, ABadDesignForceLeavesAValidCurveMarked) {
    s->obliczone = true;
    okno[Pole::Mom] = "1e";
    EXPECT_EQ(blad_obliczen(), "'1e' is not a valid floating point value");
    EXPECT_TRUE(s->obliczone);
    EXPECT_EQ(s->tsil1, przed->tsil1);
}

// Whole calculations pinned to the bits that every earlier way of computing them gave alike: any
// change of an operation or of its order shows here.
TEST(Bity, FullResultsKeepTheirBits) {
    const struct {
        const char* opis;
        int model;
        std::vector<std::pair<Pole, const char*>> zmiany;
        const char* koniec;
        std::uint64_t odcisk;
        double n1_0, m1_100, n2_250, m2_502;  // tsil1[0], tmom1[100], tsil2[250], tmom2[502]
    } przypadki[] = {
        {"default, model 1",
         1,
         {},
         "",
         0x9d85ff0bc00b1415,
         -0x1.7396b851eb852p+9,
         0x1.707cd9e83e427p+8,
         0x1.aa7de8ec87925p+12,
         0x1.5b2aff35bc793p+4},
        {"default, model 2 at fck 60",
         2,
         {{Pole::Fck, "60"}},
         "",
         0x995683d748baa3e1,
         -0x1.7390a425aee63p+9,
         0x1.ac70a1010372dp+8,
         0x1.e0e5f38873d32p+12,
         0x1.766ec67dd58f5p+4},
        {"default, model 3",
         3,
         {},
         "",
         0x106c2e296f5f4465,
         -0x1.739606d3a06d3p+9,
         0x1.52b91e2c82867p+8,
         0x1.a62e5f6a6fd9p+12,
         0x1.8cc1d10ea471cp+4},
        {"unsymmetric, model 3",
         3,
         {{Pole::Fck, "35"},
          {Pole::Sze, "0,30"},
          {Pole::Wys, "0,60"},
          {Pole::Ha1, "0,05"},
          {Pole::Ha2, "0,15"},
          {Pole::Ha3, "0,30"},
          {Pole::Ha4, "0,45"},
          {Pole::Ha5, "0,55"},
          {Pole::PA1, "12,5"},
          {Pole::PA2, "0"},
          {Pole::PA3, "3"},
          {Pole::PA4, "0"},
          {Pole::PA5, "4,5"}},
         "",
         0x9107fae421484aee,
         -0x1.b2d541d41d41dp+9,
         0x1.1ec1a1f58d0f7p+8,
         0x1.45b5c6362832ep+12,
         -0x1.400e8d9597518p+6},
        // λ = 0: the stages stop half-way through branch 1; the arrays keep their zeros after it.
        {"model 2 at fck 370",
         2,
         {{Pole::Fck, "370"}},
         "Floating point division by zero",
         0xc2e537933b8fe332,
         0,
         0,
         0,
         0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        OknoTestowe okno;
        okno.model = p.model;
        for (const auto& [pole, tekst] : p.zmiany)
            okno[pole] = tekst;
        auto s = std::make_unique<StanObliczen>(okno);
        std::string koniec;
        try {
            s->btn_Oblicz_Click();
        } catch (const Blad& e) {
            koniec = e.komunikat();
        }
        EXPECT_EQ(koniec, p.koniec);
        EXPECT_EQ(s->tsil1[0], p.n1_0);
        EXPECT_EQ(s->tmom1[100], p.m1_100);
        EXPECT_EQ(s->tsil2[250], p.n2_250);
        EXPECT_EQ(s->tmom2[502], p.m2_502);
        EXPECT_EQ(test::odcisk(*s), p.odcisk) << std::hex;
    }
}

}  // namespace
}  // namespace roz
