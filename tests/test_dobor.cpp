// Designing the reinforcement: a table of designs checked by independent full calculations, the
// worked check of pure bending by hand, 200 random sections, a section with room to spare, the
// bars of the hint, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bledy.h"
#include "dobor.h"
#include "dobor_pretow.h"
#include "liczby.h"
#include "obliczenia.h"
#include "okno_testowe.h"
#include "slup.h"
#include "werdykt.h"

namespace roz {
namespace {

using test::OknoTestowe;

// A section as typed, fyd = 435 MPa and Es = 200 GPa, γC = 1.4, model 1 unless given.
struct Przekroj {
    std::string fck, b, h;
    std::array<std::string, kWarstwy> a, A;  // layers 1 ... 5: heights [m], areas [cm²]
    int model = 1;
};

OknoTestowe formularz(const Przekroj& p) {
    OknoTestowe o;
    o[Pole::Fck] = p.fck;
    o[Pole::Fyd] = "435";
    o[Pole::Es] = "200";
    o[Pole::GammaC] = "1,4";
    o[Pole::Sze] = p.b;
    o[Pole::Wys] = p.h;
    for (int j = 1; j <= kWarstwy; ++j) {
        o[pole_a(j)] = p.a[static_cast<std::size_t>(j - 1)];
        o[pole_A(j)] = p.A[static_cast<std::size_t>(j - 1)];
    }
    o.model = p.model;
    return o;
}

// The largest η of the loads on the section of the form, by a calculation of its own (none where
// the curve has no η), and whether every load is carried (η ≤ 1 exactly, or inside the curve).
struct Niezalezna {
    bool niesie = true;
    std::optional<double> eta_max;
};
Niezalezna niezaleznie(const Formularz& f, const DaneSlupa& slup, const std::vector<Kombinacja>& obciazenia) {
    auto s = std::make_unique<StanObliczen>(f);
    s->btn_Oblicz_Click();
    const SprawdzenieSlupa sprawdzenie(*s, wybrany_model(f), slup);
    Niezalezna n;
    for (const Kombinacja& k : obciazenia) {
        const Werdykt w = sprawdzenie.ocen(k.NEd, k.MEd).werdykt;
        n.niesie = n.niesie && (w.eta ? *w.eta <= 1 : w.nosnosc);
        if (w.eta) n.eta_max = std::max(n.eta_max.value_or(0), *w.eta);
    }
    return n;
}

// The form with the chosen layers at `k` times their areas (as text of 15 digits).
OknoTestowe przeskalowany(OknoTestowe f, const WynikDoboru& w, double k) {
    for (int j = 1; j <= kWarstwy; ++j)
        if (w.warstwy[j]) f[pole_A(j)] = format_ogolny(k * w.A_przed[j]);
    return f;
}
OknoTestowe z_tekstami(OknoTestowe f, const WynikDoboru& w) {
    for (int j = 1; j <= kWarstwy; ++j)
        f[pole_A(j)] = w.teksty[j];
    return f;
}

// What every found design must be: the areas shown carry everything by a calculation of their own,
// each a chosen layer's area times k rounded up to 0.01 cm², and 0.99·k does not carry unless
// As,min governs (or nothing at all is needed, k = 0); ΣA reaches As,min and the reported sums
// are those of the areas.
void sprawdz_znaleziony(const OknoTestowe& f, const DaneSlupa& slup, const std::vector<Kombinacja>& obc,
                        const WynikDoboru& w, const std::string& opis) {
    SCOPED_TRACE(opis);
    ASSERT_TRUE(w.znaleziony);
    EXPECT_TRUE(niezaleznie(z_tekstami(f, w), slup, obc).niesie);
    double As = 0;
    for (int j = 1; j <= kWarstwy; ++j) {
        const double A = parsuj_liczbe(w.teksty[j]);
        As += A;
        if (!w.warstwy[j]) {
            EXPECT_EQ(w.teksty[j], f.teksty[static_cast<std::size_t>(pole_A(j))]);
            EXPECT_TRUE(w.prety[j].empty());
            continue;
        }
        EXPECT_GE(A, w.k * w.A_przed[j] * (1 - 1e-12));
        EXPECT_LT(A, w.k * w.A_przed[j] + 0.01);
        // The bars proposed for a designed layer each reach its area.
        for (const DobranePrety& u : w.prety[j])
            EXPECT_GE(u.A, A) << opis_pretow(u, pl);
    }
    EXPECT_NEAR(w.As, As, 1e-9);
    EXPECT_LE(As, w.As_max);  // the areas shown, rounded up, within As,max of 9.5.2(3)
    EXPECT_NEAR(w.rho, As / w.Ac, 1e-12);
    if (w.As_min) {
        EXPECT_GE(As, *w.As_min * (1 - 1e-12));
    }
    if (!w.As_min_decyduje && w.k > 0) {
        EXPECT_FALSE(niezaleznie(przeskalowany(f, w, 0.99 * w.k), slup, obc).niesie) << "k = " << w.k;
    }
}

class Dobor : public ::testing::Test {
  protected:
    void SetUp() override { ustaw_separator_dziesietny(','); }
};

// A 300 × 500 beam of C30/37 with 10 cm² at 50 mm from either edge.
const Przekroj kBelka = {
    "30", "0,30", "0,50", {"0,05", "0,15", "0,25", "0,35", "0,45"}, {"10", "0", "0", "0", "10"}};
// A 400 × 400 column of C30/37 with 10 cm² at 50 mm from either edge: Ac = 1600 cm²,
// As,max = 0.04·Ac = 64.0 cm² (9.5.2(3)), As,min = max(0.10·NEd/fyd, 0.002·Ac) (9.5.2(2)).
const Przekroj kSlup = {
    "30", "0,40", "0,40", {"0,05", "0,15", "0,20", "0,25", "0,35"}, {"10", "0", "0", "0", "10"}};

// The worked check by hand, pure bending of the symmetric beam (NEd = 0, so no minimum
// eccentricity), M = 250 kNm, both layers designed (As1 = As2 = As):
//   fcd = 30/1.4 = 21.43 MPa, fyd = 435 MPa, εyd = 435/200000 = 2.175 ‰, d = 0.45 m, a' = 0.05 m.
//   The tension layer yields; the compression layer lies near the neutral axis and stays elastic,
//   σs2 = 200000·3.5‰·(x − a')/x. Equilibrium with the 0.8·x block (model 1):
//     0.8·x·0.30·21430 + σs2·As = 435000·As
//   and the moment about the tension steel:
//     M = 0.8·x·b·fcd·(d − 0.4·x) + σs2·As·(d − a').
//   Solving the two: x = 0.0678 m, σs2 = 184 MPa, As = 13.91 cm², so z = M/(fyd·As) = 0.413 m.
//   The hand value As = M/(fyd·z) lies between the two lever arms the compression can have:
//     z = d − a' = 0.400 m (all compression in the steel): As = 250/(435000·0.400) = 14.37 cm²
//     z = d − 0.4·x = 0.423 m (all in the concrete):     As = 250/(435000·0.423) = 13.59 cm².
//   The curve is a polygon of 503 strain planes a branch, so its capacity between them is a chord:
//   the design must lie within 1 % of 13.91 cm² and within the two bounds.
TEST_F(Dobor, PureBendingOfASymmetricSectionMatchesTheHandValue) {
    const OknoTestowe f = formularz(kBelka);
    const std::vector<Kombinacja> obc = {{"M", 0, 250, 1}};
    const WynikDoboru w = dobierz_zbrojenie(f, DaneSlupa{}, obc, warstwy_z_polem(f));
    sprawdz_znaleziony(f, DaneSlupa{}, obc, w, "pure bending");
    EXPECT_EQ(w.teksty[1], w.teksty[5]);
    EXPECT_GE(w.A[1], 13.59);
    EXPECT_LE(w.A[1], 14.37);
    EXPECT_NEAR(w.A[1], 13.91, 0.01 * 13.91);
    std::printf("pure bending: As = %s cm² a layer designed, %s by hand\n", w.teksty[1].c_str(), "13,91");
    // No compression: no As,min; k found to 0.1 % and verified at the areas shown.
    EXPECT_FALSE(w.As_min);
    EXPECT_NEAR(w.A[1], 10 * w.k, 0.01 + 1e-9);
}

// Loads carried just at As,max = 0.04·0.35·0.5 m² = 70 cm² on the default section (its four
// layers scaled): 0.9995 of the largest compression (at the minimum eccentricity) carried at
// As,max is a design, its areas within As,max (where rounded up to 0.01 cm² they would pass it,
// the areas at As,max rounded down are taken); 1.0005 of it has none. A load just beyond what As,max carries
// has no design, and the section is too small.
TEST_F(Dobor, AreasReachAsMaxButNeverPassIt) {
    OknoTestowe f;
    const WarstwyDoboru warstwy = warstwy_z_polem(f);
    // The squash load at As,max: the areas at exactly k_max = 70/17.095 times those typed.
    OknoTestowe przy_max = f;
    for (int j = 1; j <= kWarstwy; ++j)
        przy_max[pole_A(j)] = format_dokladny(parsuj_liczbe(f[pole_A(j)]) * 70 / 17.095);
    auto st = std::make_unique<StanObliczen>(przy_max);
    st->btn_Oblicz_Click();
    // The judged point (N, N·e0) grows with N: η is proportional to N.
    const double NRd = 2000 / *SprawdzenieSlupa(*st, 1, DaneSlupa{}).ocen(2000, 0).werdykt.eta;
    for (const double czesc : {0.9995, 1.0005}) {
        SCOPED_TRACE(czesc);
        const WynikDoboru w = dobierz_zbrojenie(f, DaneSlupa{}, {{"N", czesc * NRd, 0, 1}}, warstwy);
        EXPECT_EQ(w.znaleziony, czesc < 1);
        EXPECT_LE(w.As, w.As_max);
        if (w.znaleziony) {
            EXPECT_GT(w.As, 0.99 * w.As_max);
            EXPECT_TRUE(niezaleznie(z_tekstami(f, w), DaneSlupa{}, {{"N", czesc * NRd, 0, 1}}).niesie);
        } else {
            EXPECT_EQ(opis_za_malego(w, en).substr(0, 40), "section too small: at As,max = 70,0 cm²");
        }
    }
}

// A table of designs: symmetric, unsymmetric with one layer chosen, As,min governing, too small.
TEST_F(Dobor, TableOfDesigns) {
    DaneSlupa smukly;  // a slender member: l0 = 6 m, so λ = 6/(0.40/√12) = 52 and e2 counts
    smukly.l0 = 6;
    struct Przypadek {
        const char* nazwa;
        Przekroj p;
        std::vector<Kombinacja> obc;
        DaneSlupa slup;
        std::array<bool, kWarstwy + 1> warstwy;  // all false: those with an area
        bool znaleziony;
        bool As_min_decyduje;
    };
    const Przypadek przypadki[] = {
        // Symmetric, under combinations of compression and bending of both signs.
        {"symmetric",
         kSlup,
         {{"K1", 1500, 150, 1}, {"K2", 900, -220, 2}, {"K3", -200, 60, 3}},
         {},
         {},
         true,
         false},
        // The same member slender: the second-order moment grows the design.
        {"slender", kSlup, {{"K1", 1500, 150, 1}, {"K2", 900, -220, 2}}, smukly, {}, true, false},
        // Unsymmetric, the tension layer alone designed (the compression layer stays 10 cm²).
        {"one layer",
         kBelka,
         {{"M+", 0, 300, 1}},
         {},
         {false, true, false, false, false, false},
         true,
         false},
        // A small load: As,min = max(0.10·500/435000, 0.002·0.16) = 3.2 cm² governs, 1.6 cm² a layer.
        {"As,min", kSlup, {{"K1", 500, 10, 1}}, {}, {}, true, true},
        // 8000 kN cannot be carried: the squash load at As,max is 0.16·21430 + 0.0064·350000
        // = 5669 kN (the steel at 1.75 ‰ of model 1's pure compression), so η ≥ 8000/5669 = 1.41.
        {"too small", kSlup, {{"K1", 8000, 0, 1}}, {}, {}, false, false},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        const OknoTestowe f = formularz(c.p);
        const WarstwyDoboru warstwy =
            std::any_of(c.warstwy.begin(), c.warstwy.end(), [](bool b) { return b; }) ? c.warstwy
                                                                                      : warstwy_z_polem(f);
        const WynikDoboru w = dobierz_zbrojenie(f, c.slup, c.obc, warstwy);
        ASSERT_EQ(w.znaleziony, c.znaleziony);
        if (c.znaleziony) {
            sprawdz_znaleziony(f, c.slup, c.obc, w, c.nazwa);
            EXPECT_EQ(w.As_min_decyduje, c.As_min_decyduje);
            continue;
        }
        // Too small: at As,max = 64.0 cm² the load is not carried, η there as said.
        const Niezalezna n = niezaleznie(przeskalowany(f, w, w.k), c.slup, c.obc);
        EXPECT_FALSE(n.niesie);
        ASSERT_TRUE(n.eta_max);
        EXPECT_GE(*n.eta_max, 8000 / 5669.0);
        EXPECT_NEAR(w.As, 64.0, 1e-9);
        EXPECT_EQ(opis_za_malego(w, pl),
                  "przekrój za mały: przy As,max = 64,0 cm² maks. η = " + format_eta(*n.eta_max, 2));
        EXPECT_EQ(opis_za_malego(w, en),
                  "section too small: at As,max = 64,0 cm² max. η = " + format_eta(*n.eta_max, 2));
    }
    // The one-layer design left the other layer as typed and made the tension layer larger.
    const OknoTestowe belka = formularz(kBelka);
    const WynikDoboru jedna = dobierz_zbrojenie(belka, {}, {{"M+", 0, 300, 1}}, {false, true});
    EXPECT_EQ(jedna.teksty[5], "10");
    EXPECT_GT(jedna.A[1], 10);
    // As,min case: 3.2 cm² is 1.60 cm² a layer. 0.4·0.4 is a hair above 0.16 in binary, so As,min
    // is a hair above 3.20 cm² and 1.60 + 1.60 a hair below it: the limit's tolerance takes them as
    // equal, as the warning does, and the design needs no hundredth more.
    const OknoTestowe slup = formularz(kSlup);
    const WynikDoboru minimum = dobierz_zbrojenie(slup, {}, {{"K1", 500, 10, 1}}, warstwy_z_polem(slup));
    EXPECT_EQ(minimum.teksty[1], "1,60");
    EXPECT_EQ(minimum.teksty[5], "1,60");
    EXPECT_TRUE(minimum.ocena->ostrzezenia(pl).empty());
    ASSERT_TRUE(minimum.As_min);
    EXPECT_NEAR(*minimum.As_min, 3.2, 1e-9);
}

// A wall's design proposes its bars per metre: a strip 1000 × 200, both faces designed, the bars
// those of a wall's layer 50 mm from its faces (9.6.2(3)), not a column's counted bars.
TEST_F(Dobor, AWallsBarsPerMetre) {
    const OknoTestowe f =
        formularz({"30", "1", "0,2", {"0,05", "0,1", "0,1", "0,1", "0,15"}, {"5", "0", "0", "0", "5"}});
    DaneSlupa sciana;
    sciana.element = Element::Sciana;
    const WynikDoboru w = dobierz_zbrojenie(f, sciana, {{"K1", 3000, 40, 1}}, warstwy_z_polem(f));
    ASSERT_TRUE(w.znaleziony);
    for (const int j : {1, 5}) {
        ASSERT_FALSE(w.prety[j].empty()) << j;
        EXPECT_EQ(w.prety[j], dobierz_prety(MiejsceNaPrety{w.A[j], 1.0, 0.05, 0.2, true})) << j;
        for (const DobranePrety& u : w.prety[j])
            EXPECT_GT(u.rozstaw, 0) << opis_pretow(u, pl);
    }
}

// A section that carries everything with room to spare is designed down.
TEST_F(Dobor, RoomToSpareReducesTheAreas) {
    OknoTestowe f;  // the default 35 × 50 beam, 3.015 + 4.02 + 4.02 + 6.04 cm²
    const std::vector<Kombinacja> obc = {{"K1", 300, 60, 1}, {"K2", -50, -40, 2}};
    ASSERT_TRUE(niezaleznie(f, {}, obc).niesie);
    const WynikDoboru w = dobierz_zbrojenie(f, {}, obc, warstwy_z_polem(f));
    sprawdz_znaleziony(f, {}, obc, w, "room to spare");
    EXPECT_LT(w.k, 1);
    for (int j : {1, 2, 4, 5})
        EXPECT_LT(w.A[j], w.A_przed[j]) << j;
    EXPECT_EQ(w.teksty[3], "0,00");  // the layer of area 0 is not chosen and stays as typed
}

// 200 random sections, loads and member data: every design found carries by an independent
// calculation and 0.99·k does not; every section called too small does not carry at As,max.
TEST_F(Dobor, RandomSectionsAndCombinations) {
    std::mt19937 los(20240521);
    auto u = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(los); };
    auto n = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(los); };
    int znalezione = 0, za_male = 0, minimum = 0, jedna_warstwa = 0, smukle = 0, ponowione = 0,
        obliczenia = 0;
    for (int i = 0; i < 200; ++i) {
        Przekroj p;
        p.model = n(1, 3);
        p.fck = std::to_string(p.model == 2 ? n(50, 90) : n(12, 50));
        const double b = u(0.25, 0.6), h = u(0.25, 0.8), c = u(0.03, 0.07);
        p.b = format_stale(b, 3);
        p.h = format_stale(h, 3);
        for (int j = 1; j <= kWarstwy; ++j)
            p.a[static_cast<std::size_t>(j - 1)] = format_stale(c + (h - 2 * c) * (j - 1) / 4, 4);
        for (int j = 1; j <= kWarstwy; ++j) {
            const bool srodek = j > 1 && j < kWarstwy;
            p.A[static_cast<std::size_t>(j - 1)] =
                srodek && n(0, 2) > 0 ? "0" : format_stale(u(srodek ? 1 : 2, srodek ? 8 : 20), 2);
        }
        const OknoTestowe f = formularz(p);
        const double fcd = std::stod(p.fck) / 1.4 * 1000, Ac = b * h;
        std::vector<Kombinacja> obc;
        for (int k = n(1, 12); k > 0; --k)
            obc.push_back(
                {"K" + std::to_string(k), u(-0.3, 0.8) * Ac * fcd, u(-0.12, 0.12) * Ac * h * fcd, k});
        DaneSlupa slup;
        if (n(0, 1)) {
            slup.l0 = u(1, 10);
            if (n(0, 1)) slup.fi_ef = u(0, 2.5);
            if (n(0, 1)) slup.rm = u(-1, 1);
            ++smukle;
        }
        slup.e0 = n(0, 3) > 0;
        WarstwyDoboru warstwy = warstwy_z_polem(f);
        if (n(0, 3) == 0) {  // one layer of those with an area
            const int j = n(0, 1) ? 1 : kWarstwy;
            warstwy = {};
            warstwy[j] = true;
            ++jedna_warstwa;
        }
        const std::string opis = "section " + std::to_string(i);
        const WynikDoboru w = dobierz_zbrojenie(f, slup, obc, warstwy);
        if (w.znaleziony) {
            ++znalezione;
            minimum += w.As_min_decyduje;
            ponowione += w.ponowienia > 0;
            obliczenia += w.obliczenia;
            sprawdz_znaleziony(f, slup, obc, w, opis);
        } else {
            ++za_male;
            SCOPED_TRACE(opis);
            EXPECT_FALSE(niezaleznie(przeskalowany(f, w, w.k), slup, obc).niesie);
        }
    }
    std::printf(
        "200 random designs: %d found (%d with As,min governing, %d searched on after a check, %d "
        "calculations), %d too small; %d with one layer chosen, %d with l0\n",
        znalezione, minimum, ponowione, obliczenia, za_male, jedna_warstwa, smukle);
    // The set must exercise both outcomes.
    EXPECT_GT(znalezione, 100);
    EXPECT_GT(za_male, 0);
    EXPECT_GT(minimum, 0);
}

// The hint: the arrangements of one diameter that reach the area and fit the width with the clear
// spacing of 8.2(2), max(φ, 20 mm, dg + 5 mm) = 21 mm for dg = 16 mm up to φ20, the least area first.
// A column's layer spans b − 2·a_b between the corner bars' centres; a wall's bars are per metre, at
// most min(3·h, 400 mm) apart (9.6.2(3)).
TEST_F(Dobor, BarsThatFit) {
    struct {
        const char* opis;
        MiejsceNaPrety m;
        const char* tekst;
    } const przypadki[] = {
        // 200 mm between the corner bars. φ10 needs 15 bars (200/14 − 10 = 4 mm clear), φ12 11,
        // φ14 8 (200/7 − 14 = 14,6 < 21): none fits. 6 φ16: 200/5 − 16 = 24 ≥ 21; 2 φ28: 172 ≥ 28;
        // 4 φ20: 200/3 − 20 = 46,7; then 3 φ25 = 14,73 and 2 φ32 = 16,08 have more steel.
        {"issue's layer",
         {11.32, 0.30, 0.05, 0.40},
         "6 φ16 = 12,06 cm² / 2 φ28 = 12,32 cm² / 4 φ20 = 12,57 cm²"},
        // 100 mm between the corner bars: 3 φ25 just fits (50 − 25 = 25 = φ); 6 φ16 and 4 φ20 do not.
        {"narrow", {11.32, 0.20, 0.05, 0.40}, "2 φ28 = 12,32 cm² / 3 φ25 = 14,73 cm² / 2 φ32 = 16,08 cm²"},
        // Aggregate of 32 mm: 37 mm clear, so 6 φ16 (24 mm) no longer fits.
        {"dg = 32 mm",
         {11.32, 0.30, 0.05, 0.40, false, 0.032},
         "2 φ28 = 12,32 cm² / 4 φ20 = 12,57 cm² / 3 φ25 = 14,73 cm²"},
        // Never one bar: a bar in each corner (9.5.2(4)).
        {"a small area", {1.0, 0.30, 0.05, 0.40}, "2 φ10 = 1,57 cm² / 2 φ12 = 2,26 cm² / 2 φ14 = 3,08 cm²"},
        // 20 mm between the corners: two φ10 leave 10 mm, less than 20.
        {"no room", {3.0, 0.12, 0.05, 0.40}, "żaden układ jednej średnicy się nie mieści"},
        // A wall of 7 cm² a metre: φ12 every 1,131·1000/7 = 161,6 → 160 mm (7,07 cm²/m), φ10 every
        // 112,2 → 110 (7,14), φ16 every 287,2 → 280 (7,18); φ14 at 210 gives 7,33.
        {"wall",
         {7.0, 1.0, 0.05, 0.20, true},
         "φ12 co 160 = 7,07 cm²/m / φ10 co 110 = 7,14 cm²/m / φ16 co 280 = 7,18 cm²/m"},
        // 80 mm thick: at most 3·80 = 240 mm apart, so φ16 at 240 (8,38) falls behind φ14 at 210.
        {"thin wall",
         {7.0, 1.0, 0.05, 0.08, true},
         "φ12 co 160 = 7,07 cm²/m / φ10 co 110 = 7,14 cm²/m / φ14 co 210 = 7,33 cm²/m"},
        // The same 7 cm² over a strip 0,5 m long is 14 cm² a metre: φ25 every 350,6 → 350 mm
        // (14,02), φ12 every 80,8 → 80 (14,14), φ20 every 224,4 → 220 (14,28).
        {"wall strip",
         {7.0, 0.5, 0.05, 0.20, true},
         "φ25 co 350 = 14,02 cm²/m / φ12 co 80 = 14,14 cm²/m / φ20 co 220 = 14,28 cm²/m"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        EXPECT_EQ(opis_pretow(dobierz_prety(c.m), pl), c.tekst);
    }
    EXPECT_TRUE(dobierz_prety(MiejsceNaPrety{0, 0.30, 0.05, 0.40}).empty());
    EXPECT_EQ(opis_pretow(dobierz_prety(MiejsceNaPrety{7.0, 1.0, 0.05, 0.20, true}), en),
              "φ12 at 160 = 7,07 cm²/m / φ10 at 110 = 7,14 cm²/m / φ16 at 280 = 7,18 cm²/m");
    // A count exactly reaching the area is not one more: 4 φ20 is 12.566 cm².
    EXPECT_EQ(dobierz_prety(MiejsceNaPrety{4 * std::numbers::pi * 400 / 4 / 100, 0.30, 0.05, 0.40})[0],
              (DobranePrety{20, 4, 0, 4 * std::numbers::pi * 400 / 4 / 100}));
    // The layers give the distance to the sides while the section has no cover of its own: a1 = 0,05
    // from the lower edge, a5 = 0,36 is 0,04 below the upper one.
    PrzekrojSlupa s;
    s.b = 0.3, s.h = 0.4;
    s.a = {0, 0.05, 0.2, 0, 0, 0.36};
    s.A = {0, 1e-3, 0, 0, 0, 1e-3};
    EXPECT_NEAR(odsuniecie_od_bokow(s), 0.04, 1e-15);
}

// What cannot be designed is refused in words; a design can be stopped.
TEST_F(Dobor, RefusalsAndStopping) {
    const OknoTestowe f = formularz(kSlup);
    const std::vector<Kombinacja> obc = {{"K1", 2500, 250, 1}};
    auto blad = [&](const Formularz& form, const std::vector<Kombinacja>& o, WarstwyDoboru w) {
        try {
            dobierz_zbrojenie(form, {}, o, w);
        } catch (const Blad& e) {
            return e.komunikat(pl);
        }
        return std::string("no error");
    };
    EXPECT_EQ(blad(f, obc, {}), "nie wybrano żadnej warstwy do doboru");
    // With no combinations the design point is the load: the section's NEd and MEd.
    OknoTestowe z_punktem = f;
    z_punktem[Pole::Sil] = "2500";
    z_punktem[Pole::Mom] = "250";
    EXPECT_EQ(dobierz_zbrojenie(z_punktem, {}, {}, warstwy_z_polem(f)).teksty,
              dobierz_zbrojenie(f, {}, obc, warstwy_z_polem(f)).teksty);
    EXPECT_EQ(blad(f, obc, {false, true, true}),
              "A2 = 0 cm²: warstwa bez pola zbrojenia, nie ma czego skalować");
    Przekroj poza = kSlup;
    poza.fck = "60";  // model 1 covers fck ≤ 50
    EXPECT_EQ(
        blad(formularz(poza), obc, warstwy_z_polem(f)),
        "⚠ fck = 60 MPa poza zakresem modelu (fck ≤ 50 MPa): brak werdyktu: zbrojenia nie można dobrać");
    int wywolania = 0;
    EXPECT_THROW(dobierz_zbrojenie(f, {}, obc, warstwy_z_polem(f), [&](double) { return ++wywolania < 3; }),
                 DoborPrzerwany);
    EXPECT_EQ(wywolania, 3);
    // The progress runs from 0 up to below 1 and never back.
    double ostatni = -1;
    bool rosnie = true;
    dobierz_zbrojenie(f, {}, obc, warstwy_z_polem(f), [&](double x) {
        rosnie = rosnie && x >= ostatni && x < 1;
        ostatni = x;
        return true;
    });
    EXPECT_TRUE(rosnie);
}

}  // namespace
}  // namespace roz
