// The curve about the minor axis z: the section turned, computed by the stages of the curve about y.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "bledy.h"
#include "liczby.h"
#include "okno_testowe.h"
#include "os_z.h"
#include "werdykt.h"

namespace roz {
namespace {

using test::OknoTestowe;

// A section with bars: the areas typed as the section file writes them, from the bars.
struct Przekroj {
    OknoTestowe okno;
    UkladPretow prety;
    std::unique_ptr<StanObliczen> s = std::make_unique<StanObliczen>(okno);

    void warstwa(int j, const char* a, int n, double fi) {
        okno[pole_a(j)] = a;
        prety.warstwy[j] = PretyWarstwy{n, fi};
        okno[pole_A(j)] = format_dokladny(pole_warstwy(*prety.warstwy[j]));
    }
    void bez_warstwy(int j, const char* a) {
        okno[pole_a(j)] = a;
        okno[pole_A(j)] = "0";
    }
};

void takie_same(const tab_dlu& a, const tab_dlu& b, const char* co) {
    for (int i = 0; i < kPozycje; ++i)
        ASSERT_EQ(a[i], b[i]) << co << "[" << i << "]";
}

// 300 × 300, 3 φ20 at the bottom and the top, 2 φ20 at mid-height, a_b = 0,05 m: symmetric in both
// directions, so turned it is itself (the rows at 0,05, 0,15 and 0,25 m are the layers' heights to
// the bit, and the rows' areas the layers'). Its N-Mz curve is its N-My curve bit for bit, in every
// model, gross and net, and so is every array of the concrete.
TEST(OsZ, ASectionSymmetricInBothDirectionsHasTheSameCurveAboutBothAxes) {
    for (const auto& [model, fck, netto] :
         {std::tuple{1, "30", false}, {2, "70", false}, {3, "30", false}, {1, "30", true}, {3, "30", true}}) {
        SCOPED_TRACE(testing::Message() << model << (netto ? " net" : ""));
        Przekroj p;
        p.okno.model = model;
        p.okno.przekroj_netto = netto;
        p.okno[Pole::Fck] = fck;
        p.okno[Pole::Sze] = "0,3";
        p.okno[Pole::Wys] = "0,3";
        p.warstwa(1, "0,05", 3, 20);
        p.bez_warstwy(2, "0,1");
        p.warstwa(3, "0,15", 2, 20);
        p.bez_warstwy(4, "0,2");
        p.warstwa(5, "0,25", 3, 20);
        p.prety.a_b = 0.05;
        p.s->btn_Oblicz_Click();
        const StanOsiZ z = oblicz_os_z(*p.s, model, p.prety);
        ASSERT_EQ(z.liczba_wierszy(), 3);
        takie_same(z.tsil1, p.s->tsil1, "N1");
        takie_same(z.tmom1, p.s->tmom1, "M1");
        takie_same(z.tsil2, p.s->tsil2, "N2");
        takie_same(z.tmom2, p.s->tmom2, "M2");
        takie_same(z.tfco1, p.s->tfco1, "Fc1");
        takie_same(z.tzet2, p.s->tzet2, "z2");
        EXPECT_EQ(z.teps2[250][3], p.s->teps2[250][5]);
        EXPECT_EQ(z.d, p.s->d);
    }
}

// A 0,40 × 0,25 column (b × h), 4 φ16 at the bottom and the top, 2 φ16 at mid-height, a_b = 0,05:
// turned, four rows at 0,05, 0,15, 0,25 and 0,35 m from the left face, of 3, 2, 2 and 3 bars (the
// middle layer's two bars at the faces). Its N-Mz curve is the N-My curve of the section typed
// turned, 0,25 × 0,40 with those rows as layers (their numbers typed exactly), bit for bit, and
// the curve about z has the moment at N = 0 of the wider lever arm.
TEST(OsZ, TheCurveAboutZIsTheTurnedSectionTyped) {
    Przekroj p;
    p.okno[Pole::Fck] = "30";
    p.okno[Pole::Sze] = "0,4";
    p.okno[Pole::Wys] = "0,25";
    p.warstwa(1, "0,05", 4, 16);
    p.bez_warstwy(2, "0,1");
    p.warstwa(3, "0,125", 2, 16);
    p.bez_warstwy(4, "0,15");
    p.warstwa(5, "0,2", 4, 16);
    p.prety.a_b = 0.05;
    p.s->btn_Oblicz_Click();
    const StanOsiZ z = oblicz_os_z(*p.s, 1, p.prety);
    ASSERT_EQ(z.liczba_wierszy(), 4);
    EXPECT_EQ(z.szerokosc, 0.25);
    EXPECT_EQ(z.wysokosc, 0.4);
    EXPECT_EQ(z.ta1[1], pole_pretow(3 * 256.0) / 10000);
    EXPECT_EQ(z.ta1[2], pole_pretow(2 * 256.0) / 10000);

    OknoTestowe obrocony = p.okno;
    obrocony[Pole::Sze] = "0,25";
    obrocony[Pole::Wys] = "0,4";
    for (int j = 1; j <= kWarstwy; ++j) {
        const int r = j == 5 ? 4 : j;  // layer 4 stays empty, layer 5 is the top row
        obrocony[pole_a(j)] = j == 4 ? "0,36" : format_dokladny(z.th1[r]);
        obrocony[pole_A(j)] = j == 4 ? "0" : format_dokladny(z.ta1[r] * 10000);
    }
    StanObliczen s(obrocony);
    s.btn_Oblicz_Click();
    takie_same(z.tsil1, s.tsil1, "N1");
    takie_same(z.tmom1, s.tmom1, "M1");
    takie_same(z.tsil2, s.tsil2, "N2");
    takie_same(z.tmom2, s.tmom2, "M2");

    const auto mrd_y = KrzywaNM(*p.s).mrd(0), mrd_z = KrzywaNM(z).mrd(0);
    ASSERT_TRUE(mrd_y && mrd_z);
    EXPECT_GT(mrd_z->plus, 1.3 * mrd_y->plus);
    EXPECT_NEAR(mrd_z->minus, -mrd_z->plus, 1e-9 * mrd_z->plus);  // the bars lie symmetrically across
}

// Layers of 4, 3 and 5 bars make seven rows (at 0, 1/4, 1/3, 1/2, 2/3, 3/4 and 1 of the width between
// the covers), more than the five layers: every row takes part. Under almost uniform compression
// (ξ = 5000) the steel adds nearly the same force about both axes (the strains differ across the
// depth by 10⁻⁴ of themselves); at the first position all of it yields in tension, N = Fc − As·fyd.
TEST(OsZ, MoreRowsThanLayers) {
    Przekroj p;
    p.okno[Pole::Fck] = "30";
    p.okno[Pole::Sze] = "0,5";
    p.okno[Pole::Wys] = "0,4";
    p.warstwa(1, "0,05", 4, 20);
    p.bez_warstwy(2, "0,1");
    p.warstwa(3, "0,2", 3, 16);
    p.bez_warstwy(4, "0,3");
    p.warstwa(5, "0,35", 5, 20);
    p.prety.a_b = 0.06;
    p.s->btn_Oblicz_Click();
    const StanOsiZ z = oblicz_os_z(*p.s, 1, p.prety);
    ASSERT_EQ(z.liczba_wierszy(), 7);
    double As = 0;
    for (int r = 1; r <= 7; ++r)
        As += z.ta1[r];
    EXPECT_NEAR(As, p.s->ta1[1] + p.s->ta1[3] + p.s->ta1[5], 1e-18);
    EXPECT_NEAR(z.tsil1[0], z.tfco1[0] - As * p.s->fyd, 1e-9);
    EXPECT_NEAR(z.tsil2[0], z.tfco2[0] - As * p.s->fyd, 1e-9);
    const double stal_y = p.s->tsil1[kPozycje - 1] - p.s->tfco1[kPozycje - 1];
    const double stal_z = z.tsil1[kPozycje - 1] - z.tfco1[kPozycje - 1];
    EXPECT_NEAR(stal_z, stal_y, 1e-3 * stal_y);  // a row left out would be a tenth of it
}

// What the curve about z needs and does not get is refused, named.
TEST(OsZ, Refusals) {
    ustaw_separator_dziesietny(',');
    Przekroj p;
    p.s->btn_Oblicz_Click();
    try {
        oblicz_os_z(*p.s, 1, p.prety);
        FAIL();
    } catch (const BladDwujezyczny& e) {
        EXPECT_EQ(e.komunikat(en), "biaxial bending: layer 1 (A1 = 3,015 cm²) gives no bars n1, fi1");
    }
    for (int j = 1; j <= kWarstwy; ++j)
        p.okno[pole_A(j)] = "0";
    p.prety.a_b = 0.05;
    p.s->btn_Oblicz_Click();
    try {
        oblicz_os_z(*p.s, 1, p.prety);
        FAIL();
    } catch (const BladDwujezyczny& e) {
        EXPECT_EQ(e.komunikat(en), "bending about the z axis: a section without bars");
    }
}

}  // namespace
}  // namespace roz
