// The verdict on the default section's curve and on hand-made polygons whose answers are read off
// a sketch, cross-checked by bisection along the ray; η's rounding-up against the verdict; the
// concrete models' range.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "liczby.h"
#include "obliczenia.h"
#include "okno_testowe.h"
#include "werdykt.h"

namespace roz {
namespace {

using test::OknoTestowe;

// The square |M| ≤ 2 kNm, |N| ≤ 1 kN, counter-clockwise.
const std::vector<PunktNM> kKwadrat = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};

std::vector<PunktNM> przesuniety(std::vector<PunktNM> w, double dM, double dN) {
    for (PunktNM& p : w) {
        p.M += dM;
        p.N += dN;
    }
    return w;
}

// A star of five points drawn in one stroke: it crosses itself, and its inner pentagon is wound
// around twice.
std::vector<PunktNM> pentagram(double promien) {
    std::vector<PunktNM> w;
    for (int k = 0; k < 5; ++k) {
        const double kat = std::numbers::pi / 2 + k * 4 * std::numbers::pi / 5;
        w.push_back({promien * std::cos(kat), promien * std::sin(kat)});
    }
    return w;
}

// Even-odd point-in-polygon, written independently of the code under test.
bool wewnatrz_parzystosc(const std::vector<PunktNM>& w, double M, double N) {
    bool wewnatrz = false;
    for (std::size_t i = 0, j = w.size() - 1; i < w.size(); j = i++) {
        if ((w[i].N > N) != (w[j].N > N) && M < (w[j].M - w[i].M) * (N - w[i].N) / (w[j].N - w[i].N) + w[i].M)
            wewnatrz = !wewnatrz;
    }
    return wewnatrz;
}

class Werdykty : public ::testing::Test {
  protected:
    void SetUp() override { ustaw_separator_dziesietny(','); }

    // The curve of the default section, model 1 unless changed.
    std::unique_ptr<StanObliczen> oblicz(OknoTestowe& okno) {
        auto s = std::make_unique<StanObliczen>(okno);
        s->btn_Oblicz_Click();
        return s;
    }
    OknoTestowe okno;
    std::unique_ptr<StanObliczen> s = oblicz(okno);
    KrzywaNM krzywa{*s};
};

TEST_F(Werdykty, OriginVerticesAndProportionalLoading) {
    ASSERT_TRUE(krzywa.poczatek_wewnatrz());
    const Werdykt zero = krzywa.ocen(0, 0);
    EXPECT_EQ(zero.eta, 0.0);
    EXPECT_TRUE(zero.nosnosc);

    // Vertices all round the curve: tension, balanced region, pure compression, both branches.
    const PunktNM wierzcholki[] = {{s->tmom1[0], s->tsil1[0]},     {s->tmom1[60], s->tsil1[60]},
                                   {s->tmom1[100], s->tsil1[100]}, {s->tmom1[300], s->tsil1[300]},
                                   {s->tmom2[30], s->tsil2[30]},   {s->tmom2[140], s->tsil2[140]}};
    for (const PunktNM& v : wierzcholki) {
        SCOPED_TRACE(::testing::Message() << "M " << v.M << ", N " << v.N);
        const Werdykt w = krzywa.ocen(v.N, v.M);
        ASSERT_TRUE(w.eta);
        EXPECT_NEAR(*w.eta, 1, 1e-12);
        EXPECT_TRUE(w.nosnosc);
        EXPECT_EQ(format_eta(*w.eta, 4), "1,0000");
        EXPECT_NEAR(*krzywa.eta(2 * v.N, 2 * v.M), 2, 2e-12);
        EXPECT_FALSE(krzywa.ocen(2 * v.N, 2 * v.M).nosnosc);
        EXPECT_NEAR(*krzywa.eta(0.5 * v.N, 0.5 * v.M), 0.5, 1e-12);
        // η scales with E, whatever the size of E.
        EXPECT_NEAR(*krzywa.eta(1e300 * v.N, 1e300 * v.M), 1e300, 1e288);
        EXPECT_NEAR(*krzywa.eta(1e-300 * v.N, 1e-300 * v.M), 1e-300, 1e-312);
    }
}

// Bisection along the ray with an even-odd test on the raw vertices (the default curve does not
// cross itself, so the two rules agree): first a march outwards to the first point outside, so
// that the bisection brackets the first crossing.
TEST_F(Werdykty, EtaAgreesWithBisectionAlongTheRay) {
    std::vector<PunktNM> w;
    for (int i = 0; i < kPozycje; ++i)
        w.push_back({s->tmom1[i], s->tsil1[i]});
    for (int i = kPozycje - 1; i >= 0; --i)
        w.push_back({s->tmom2[i], s->tsil2[i]});
    for (int k = 0; k < 72; ++k) {
        const double kat = k * std::numbers::pi / 36 + 0.01;
        const double M = 100 * std::cos(kat), N = 1000 * std::sin(kat);
        double wewn = 0, zewn = 0;
        for (double t = 0.01; t < 100; t += 0.01)
            if (!wewnatrz_parzystosc(w, t * M, t * N)) {
                zewn = t;
                break;
            }
        ASSERT_GT(zewn, 0) << k;
        wewn = zewn - 0.01;
        for (int i = 0; i < 100; ++i) {
            const double t = (wewn + zewn) / 2;
            (wewnatrz_parzystosc(w, t * M, t * N) ? wewn : zewn) = t;
        }
        EXPECT_NEAR(*krzywa.eta(N, M), 1 / wewn, 1e-10 / wewn) << k;
    }
}

TEST_F(Werdykty, MomentCapacitiesAtTheDesignAxialForce) {
    double n_min = s->tsil1[0], n_max = s->tsil1[0];
    for (int i = 0; i < kPozycje; ++i) {
        n_min = std::min({n_min, s->tsil1[i], s->tsil2[i]});
        n_max = std::max({n_max, s->tsil1[i], s->tsil2[i]});
    }
    // Inside the range of N the capacities lie on the curve: η of (MRd±, NEd) is 1.
    for (int k = 1; k < 37; ++k) {
        const double N = n_min + k * (n_max - n_min) / 37;
        SCOPED_TRACE(N);
        const auto m = krzywa.mrd(N);
        ASSERT_TRUE(m);
        EXPECT_GT(m->plus, m->minus);
        EXPECT_NEAR(*krzywa.eta(N, m->plus), 1, 1e-12);
        EXPECT_NEAR(*krzywa.eta(N, m->minus), 1, 1e-12);
    }
    // At a vertex's N a capacity is that vertex's M (branch 1 carries the positive moments).
    EXPECT_EQ(krzywa.mrd(s->tsil1[100])->plus, s->tmom1[100]);
    EXPECT_EQ(krzywa.mrd(s->tsil2[100])->minus, s->tmom2[100]);
    // The ends of the range: one point, or nothing beyond.
    EXPECT_TRUE(krzywa.mrd(n_max));
    EXPECT_TRUE(krzywa.mrd(n_min));
    EXPECT_FALSE(krzywa.mrd(std::nextafter(n_max, INFINITY)));
    EXPECT_FALSE(krzywa.mrd(std::nextafter(n_min, -INFINITY)));
    EXPECT_FALSE(krzywa.ocen(n_max + 1, 0).mrd);
}

TEST_F(Werdykty, ASectionWithoutReinforcementHasNoEta) {
    for (int j = 1; j <= kWarstwy; ++j)
        okno[pole_A(j)] = "0";
    s = oblicz(okno);
    const KrzywaNM bez_stali(*s);
    EXPECT_FALSE(bez_stali.poczatek_wewnatrz());  // no tension capacity: every N > 0
    EXPECT_EQ(bez_stali.ocen(0, 0).eta, 0.0);
    const struct {
        double N, M;
        bool wewnatrz;
    } przypadki[] = {
        {3000, 0, true}, {3000, 100, true}, {3000, 400, false}, {-10, 0, false}, {1e308, 0, false}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.N);
        const Werdykt w = bez_stali.ocen(p.N, p.M);
        EXPECT_FALSE(w.eta);
        EXPECT_EQ(w.nosnosc, p.wewnatrz);
    }
}

TEST_F(Werdykty, TheSquareReadOffASketch) {
    const KrzywaNM k(kKwadrat);
    const struct {
        double N, M, eta;
    } przypadki[] = {
        {0.25, 1, 0.5},  // ray leaves through the side M = 2 at N = 0.5
        {1, 2, 1},       // a vertex
        {0.3, 2, 1},     // an edge
        {1, 0, 1},       // the top edge, straight up
        {-3, 0, 3},      // straight down, three times the capacity
        {1e-300, 2e-300, 1e-300},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(::testing::Message() << p.N << ", " << p.M);
        EXPECT_DOUBLE_EQ(*k.eta(p.N, p.M), p.eta);
    }
    // Moments at N: inside, on the horizontal edges, and beyond.
    for (double N : {-1.0, 0.5, 1.0}) {
        EXPECT_EQ(k.mrd(N)->plus, 2) << N;
        EXPECT_EQ(k.mrd(N)->minus, -2) << N;
    }
    EXPECT_FALSE(k.mrd(1.0000001));
    // A triangle whose capacities at N differ in size.
    const KrzywaNM t({{-1, -1}, {3, -1}, {-1, 3}});
    EXPECT_DOUBLE_EQ(t.mrd(0)->plus, 2);
    EXPECT_DOUBLE_EQ(t.mrd(0)->minus, -1);
    EXPECT_DOUBLE_EQ(t.mrd(3)->plus, -1);
}

// A polygon of many vertices, questioned at every vertex and across every edge: the runs of
// edges that a question passes over must never hide the edge it needs.
TEST_F(Werdykty, EveryVertexAndEdgeOfAManySidedPolygon) {
    const int n = 1000;
    std::vector<PunktNM> okrag;
    for (int k = 0; k < n; ++k)
        okrag.push_back(
            {300 * std::cos(2 * std::numbers::pi * k / n), 5000 * std::sin(2 * std::numbers::pi * k / n)});
    const KrzywaNM wokol(okrag), obok(przesuniety(okrag, 1000, 0));
    ASSERT_FALSE(obok.poczatek_wewnatrz());
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        const PunktNM v = okrag[k], w = okrag[(k + 1) % n];
        const Werdykt wierzcholek = wokol.ocen(v.N, v.M);
        ASSERT_TRUE(wierzcholek.eta);
        EXPECT_EQ(*wierzcholek.eta, 1);
        EXPECT_NEAR(*wokol.eta((v.N + w.N) / 2, (v.M + w.M) / 2), 1, 1e-12);
        ASSERT_TRUE(wierzcholek.mrd);
        EXPECT_EQ(v.M > 0 ? wierzcholek.mrd->plus : wierzcholek.mrd->minus, v.M);
        // Beside the origin: on the curve is inside, a little beyond it outside.
        EXPECT_TRUE(obok.wewnatrz(v.N, v.M + 1000));
        EXPECT_FALSE(obok.wewnatrz(v.N * (1 + 1e-7), v.M * (1 + 1e-7) + 1000));
    }
}

TEST_F(Werdykty, OriginOnTheCurveOrOutsideItLeavesOnlyInsideOrOutside) {
    const struct {
        const char* opis;
        std::vector<PunktNM> w;
    } krzywe[] = {
        {"origin on an edge", przesuniety(kKwadrat, 2, 0)},
        {"origin at a vertex", przesuniety(kKwadrat, 2, 1)},
        {"origin outside", przesuniety(kKwadrat, 5, 5)},
    };
    for (const auto& k : krzywe) {
        SCOPED_TRACE(k.opis);
        EXPECT_FALSE(KrzywaNM(k.w).poczatek_wewnatrz());
        EXPECT_FALSE(KrzywaNM(k.w).eta(0.1, 0.1));
        EXPECT_EQ(KrzywaNM(k.w).eta(0, 0), 0.0);
    }
    const KrzywaNM k(krzywe[0].w);  // M from 0 to 4, N from -1 to 1
    const struct {
        double N, M;
        bool wewnatrz;
    } punkty[] = {
        {0.5, 1, true},      {0.5, 0, true},  // on the edge through the origin
        {1, 4, true},                         // a vertex
        {0.5, -4e-10, true},                  // within 1e-9·|E| of the edge
        {0.5, -1e-8, false}, {1.0000001, 2, false}, {0, -1, false}, {0, 5, false},
    };
    for (const auto& p : punkty) {
        SCOPED_TRACE(::testing::Message() << p.N << ", " << p.M);
        EXPECT_EQ(k.wewnatrz(p.N, p.M), p.wewnatrz);
        EXPECT_EQ(k.ocen(p.N, p.M).nosnosc, p.wewnatrz);
    }
}

// A curve that crosses itself encloses what it winds around (the non-zero rule): the inner
// pentagon of a star is inside although its boundary is crossed twice on the way out, which the
// even-odd rule would take for a hole.
TEST_F(Werdykty, ACurveThatCrossesItselfEnclosesWhatItWindsAround) {
    const KrzywaNM gwiazda(pentagram(2));
    EXPECT_TRUE(gwiazda.poczatek_wewnatrz());
    EXPECT_FALSE(wewnatrz_parzystosc(pentagram(2), 0, 0));
    // The ray towards a point of the star first meets the inner pentagon, at cos 72° of the
    // radius (the inner pentagon's apothem): η is taken at the first capacity reached.
    const double wewnetrzny = 2 * std::cos(2 * std::numbers::pi / 5);
    EXPECT_NEAR(*gwiazda.eta(wewnetrzny, 0), 1, 1e-12);
    EXPECT_NEAR(*gwiazda.eta(2, 0), 2 / wewnetrzny, 1e-12);

    const KrzywaNM obok(przesuniety(pentagram(2), 10, 0));
    EXPECT_FALSE(obok.poczatek_wewnatrz());
    EXPECT_TRUE(obok.wewnatrz(0, 10));    // the centre, wound around twice
    EXPECT_TRUE(obok.wewnatrz(1.5, 10));  // a point of the star, once
    EXPECT_FALSE(obok.wewnatrz(0, 7.9));
}

TEST_F(Werdykty, EtaIsShownRoundedUpAndAgreesWithTheVerdict) {
    const struct {
        double eta;
        int miejsca;
        const char* tekst;
    } przypadki[] = {
        {1.004, 2, "1,01"},
        {1 + 5e-10, 2, "1,00"},
        {0.8200000000000001, 2, "0,82"},
        {0.82, 4, "0,8200"},
        {1 + 2e-9, 2, "1,01"},
        {1 + 2e-9, 4, "1,0001"},
        {0, 2, "0,00"},
        {1e-7, 2, "0,01"},
        {123.45678, 4, "123,4568"},
        {0.999, 2, "1,00"},
        {2, 0, "2"},
        {1.2345e-300, 4, "0,0001"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.eta);
        EXPECT_EQ(format_eta(p.eta, p.miejsca), p.tekst);
    }
    // Beyond 2^53 hundredths every double is whole; the number is still η within the tolerance.
    EXPECT_NEAR(parsuj_liczbe(format_eta(1e30, 2)), 1e30, 2e21);
    ustaw_separator_dziesietny('.');
    EXPECT_EQ(format_eta(1.004, 2), "1.01");
    ustaw_separator_dziesietny(',');

    // Around 1 and around the tolerance's edge, the number shown is at most 1 exactly when the
    // section carries the point.
    std::vector<double> wartosci;
    for (int k = -300; k <= 300; ++k)
        wartosci.push_back(1 + k * 1e-11);
    double v = 1 + kTolerancjaWerdyktu;
    for (int k = 0; k < 50; ++k, v = std::nextafter(v, 0))
        wartosci.push_back(v);
    v = 1 + kTolerancjaWerdyktu;
    for (int k = 0; k < 50; ++k, v = std::nextafter(v, 2))
        wartosci.push_back(v);
    for (double eta : wartosci)
        for (int miejsca : {2, 4}) {
            SCOPED_TRACE(::testing::Message() << eta << ", " << miejsca);
            EXPECT_EQ(parsuj_liczbe(format_eta(eta, miejsca)) <= 1, miesci_sie(eta, 1));
        }
}

}  // namespace
}  // namespace roz
