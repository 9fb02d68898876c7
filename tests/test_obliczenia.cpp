// The calculation on the worked numbers of the default section, and how each fault ends it.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>

#include "bledy.h"
#include "obliczenia.h"
#include "okno_testowe.h"
#include "porownanie_stanow.h"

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
    EXPECT_EQ(okno.wlaczenia_kropki, 1);
    EXPECT_EQ(okno.odswiezenia, 1);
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

    // A strain of exactly ±εyd yields; exactly 0 is stress-free.
    s->teps1[7] = {0, s->epsyd, -s->epsyd, 0.0, -0.0, 1e-300};
    s->Oblicz_Naprezenia(1);
    EXPECT_EQ(s->tsig1[7][1], s->fyd);
    EXPECT_EQ(s->tsig1[7][2], -s->fyd);
    EXPECT_EQ(s->tsig1[7][3], 0);
    EXPECT_EQ(s->tsig1[7][4], 0);
    EXPECT_EQ(s->tsig1[7][5], s->es * 1e-300);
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

TEST_F(Obliczenia, SuccessHidesTheDesignPointAndRepaintsAfterSettingFlags) {
    s->pokaz_kropke = true;
    okno.przy_odswiezeniu = [&] {
        EXPECT_TRUE(s->obliczone);
        EXPECT_FALSE(s->pokaz_kropke);
        EXPECT_EQ(okno.wlaczenia_kropki, 1);
    };
    oblicz(1);
    EXPECT_EQ(okno.odswiezenia, 1);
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
        okno.wlaczenia_kropki = okno.odswiezenia = 0;
    }
    void nic_nie_oznaczono() {
        EXPECT_FALSE(s->obliczone);
        EXPECT_EQ(okno.wlaczenia_kropki, 0);
        EXPECT_EQ(okno.odswiezenia, 0);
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
    okno[Pole::Ha1] = "-1E308";  // d = h − a1 overflows
    EXPECT_EQ(blad_obliczen(), "Floating point overflow");
    EXPECT_EQ(s->d, przed->d);

    okno[Pole::Wys] = "1E300";
    okno[Pole::Ha1] = "0";
    okno[Pole::Sze] = "1E300";  // Fc = ω·b·d·fcd overflows in stage 3, z = ζ·d does not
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

TEST_F(Bledy, ABadDesignForceLeavesAValidCurveMarked) {
    s->obliczone = true;
    okno[Pole::Mom] = "1e";
    EXPECT_EQ(blad_obliczen(), "'1e' is not a valid floating point value");
    EXPECT_TRUE(s->obliczone);
    EXPECT_EQ(s->tsil1, przed->tsil1);
}

// The fast paths against the checked one: sections sensible and absurd, in every model, through
// every path from the same starting state, one that is not zero anywhere so that a value left as
// it was shows. They must end with the same error (or none) and the same state to the bit,
// including what a fault leaves half-computed.
class Sciezki : public ::testing::Test {
  protected:
    static constexpr double kStare = -42.5;

    // Runs every path on the window's texts; returns the checked path's ending, and its state.
    std::string porownaj(OknoTestowe& okno, const std::string& opis) {
        using S = StanObliczen::Sciezka;
        const S sciezki[] = {S::Sprawdzana, S::Podstawowa, S::Avx2, S::Avx512, S::Najszybsza};
        constexpr int kSciezki = std::size(sciezki);
        std::string bledy[kSciezki];
        std::unique_ptr<StanObliczen> stany[kSciezki];
        for (int k = 0; k < kSciezki; ++k) {
            stany[k] = std::make_unique<StanObliczen>(okno);
            StanObliczen& st = *stany[k];
            st.sciezka = sciezki[k];
            for (tab_dlu* t : {&st.tksi1, &st.tksi2, &st.tiks1, &st.tiks2, &st.tome1, &st.tome2, &st.tdze1,
                               &st.tdze2, &st.tbet1, &st.tbet2, &st.tzet1, &st.tzet2, &st.tfco1, &st.tfco2,
                               &st.tsil1, &st.tsil2, &st.tmom1, &st.tmom2})
                t->fill(kStare);
            for (tab_esf* t : {&st.teps1, &st.teps2, &st.tsig1, &st.tsig2, &st.tfst1, &st.tfst2})
                for (tab_kru& w : *t)
                    w.fill(kStare);
            try {
                st.btn_Oblicz_Click();
                bledy[k] = "no error";
            } catch (const Blad& e) {
                bledy[k] = e.what();
            }
        }
        for (int k = 1; k < kSciezki; ++k) {
            EXPECT_EQ(bledy[k], bledy[0]) << opis << ", path " << k;
            EXPECT_EQ(test::pierwsza_roznica(*stany[k], *stany[0]), "") << opis << ", path " << k;
        }
        sprawdzony = std::move(stany[0]);
        return bledy[0];
    }
    std::unique_ptr<StanObliczen> sprawdzony;
};

TEST_F(Sciezki, AFaultInTheMiddleOfAGroupAfterGroupsStored) {
    // Model 2, b = 0 and h = 1E236: Fc stays 0 while z = d·ζ overflows at position 15, which is
    // inside a group of every width, after whole groups were stored.
    OknoTestowe okno;
    okno.model = 2;
    okno[Pole::Fck] = "1E76";
    okno[Pole::Sze] = "0";
    okno[Pole::Wys] = "1E236";
    EXPECT_EQ(porownaj(okno, "z overflow"), "Floating point overflow");
    EXPECT_NE(sprawdzony->tzet1[14], kStare);
    EXPECT_EQ(sprawdzony->tzet1[15], kStare);
}

TEST_F(Sciezki, RandomSectionsEndAlikeOnEveryPath) {
    std::mt19937_64 los(20261215);
    auto liczba = [&](double od, double do_) {
        char t[64];
        std::snprintf(t, sizeof t, "%.4f", std::uniform_real_distribution<double>(od, do_)(los));
        std::string s = t;
        for (char& c : s)
            if (c == '.') c = ',';
        return s;
    };
    // 370 as fck makes λ zero in model 2.
    const char* skrajne[] = {"0",     "-0",     "1E300",  "-1E300", "1E200",
                             "1E155", "1E-310", "5E-324", "1E-160", "370"};
    // Per field: the range of sensible values (a wide one, so that odd sections come up too).
    const std::pair<double, double> zakresy[kLiczbaPol] = {
        {-100, 400}, {0, 1000},   {0, 300},    {0, 3},      {0, 2},  {0, 2},  {-0.5, 2.5},
        {-0.5, 2.5}, {-0.5, 2.5}, {-0.5, 2.5}, {-0.5, 2.5}, {0, 50}, {0, 50}, {0, 50},
        {0, 50},     {0, 50},     {0, 0},      {0, 0},      {0, 0},  {0, 0}};
    std::map<std::string, int> konce;  // endings of the cases whose first stage ran
    for (int przypadek = 0; przypadek < 1500; ++przypadek) {
        OknoTestowe okno;
        okno.model = 1 + przypadek % 3;
        for (int p = 0; p < kLiczbaPol; ++p) {
            const int los_pola = std::uniform_int_distribution<int>(0, 99)(los);
            if (los_pola < 50) continue;  // the default
            okno.teksty[static_cast<std::size_t>(p)] =
                los_pola < 88
                    ? liczba(zakresy[p].first, zakresy[p].second)
                    : skrajne[std::uniform_int_distribution<std::size_t>(0, std::size(skrajne) - 1)(los)];
        }
        const std::string koniec = porownaj(okno, "case " + std::to_string(przypadek));
        if (sprawdzony->tksi1[1] != kStare) ++konce[koniec];
    }
    // The cases reach every ending within the stages, so each kind of fault met the fast paths.
    for (const char* k : {"no error", "Floating point division by zero", "Invalid floating point operation",
                          "Floating point overflow"})
        EXPECT_GE(konce[k], 20) << k;
}

}  // namespace
}  // namespace roz
