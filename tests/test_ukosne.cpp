// The exact biaxial check: the surface against the curves about both axes, the closed-form
// integration against fibres, and η along the ray.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>

#include "etapy.h"
#include "liczby.h"
#include "okno_testowe.h"
#include "os_z.h"
#include "ukosne.h"
#include "werdykt.h"

namespace roz {
namespace {

using test::OknoTestowe;

// A column with its bars, computed; layer 1 the lowest and layer 5 the highest with bars, as the
// curves' sweeps take them.
struct Slup {
    OknoTestowe okno;
    UkladPretow prety;
    std::unique_ptr<StanObliczen> s = std::make_unique<StanObliczen>(okno);

    Slup(int model, const char* fck, const char* b, const char* h,
         std::array<std::pair<int, double>, 6> warstwy, std::array<const char*, 6> a, double a_b,
         bool netto = false) {
        ustaw_separator_dziesietny(',');
        okno.model = model;
        okno.przekroj_netto = netto;
        okno[Pole::Fck] = fck;
        okno[Pole::Sze] = b;
        okno[Pole::Wys] = h;
        for (int j = 1; j <= kWarstwy; ++j) {
            okno[pole_a(j)] = a[static_cast<std::size_t>(j)];
            const auto [n, fi] = warstwy[static_cast<std::size_t>(j)];
            okno[pole_A(j)] = "0";
            if (n == 0) continue;
            prety.warstwy[j] = PretyWarstwy{n, fi};
            okno[pole_A(j)] = format_dokladny(pole_warstwy(*prety.warstwy[j]));
        }
        prety.a_b = a_b;
        s->btn_Oblicz_Click();
    }
};

// Three columns in each model: square with eight bars, a rectangle with more bars at the bottom
// than at the top (unsymmetric about y, the net section), and a wide one with a row of five at the top.
std::vector<std::unique_ptr<Slup>> slupy() {
    std::vector<std::unique_ptr<Slup>> w;
    for (int model : {1, 2, 3}) {
        const char* fck = model == 2 ? "70" : "30";
        w.push_back(std::make_unique<Slup>(
            model, fck, "0,3", "0,3",
            std::array<std::pair<int, double>, 6>{{{}, {3, 20}, {}, {2, 20}, {}, {3, 20}}},
            std::array<const char*, 6>{"", "0,05", "0,1", "0,15", "0,2", "0,25"}, 0.05));
        w.push_back(std::make_unique<Slup>(
            model, fck, "0,4", "0,6",
            std::array<std::pair<int, double>, 6>{{{}, {4, 25}, {2, 16}, {}, {}, {2, 12}}},
            std::array<const char*, 6>{"", "0,05", "0,3", "0,35", "0,4", "0,55"}, 0.06, true));
        w.push_back(std::make_unique<Slup>(
            model, fck, "0,6", "0,25",
            std::array<std::pair<int, double>, 6>{{{}, {2, 16}, {}, {}, {}, {5, 16}}},
            std::array<const char*, 6>{"", "0,045", "0,1", "0,12", "0,15", "0,205"}, 0.045));
    }
    return w;
}

// Directions 0° and 180° are the N-My curve's branches, 90° and 270° the N-Mz curve's: the same
// strain planes, the concrete integrated over a polygon instead of by the curves' coefficients ω and
// ζ, so equal to the rounding of either: within 10⁻¹⁴ of the curve's size (2·10⁻¹⁵ measured); the
// other moment 0 to the same. In the net section the same, but at the few positions where the
// block's edge crosses a bar.
TEST(Ukosne, TheSurfaceAtTheSidesIsTheCurvesAboutBothAxes) {
    for (const auto& c : slupy()) {
        SCOPED_TRACE(c->okno.model);
        const PrzekrojUkosny p(*c->s, c->okno.model, c->prety);
        const PowierzchniaNosnosci pow(p);
        const StanObliczen& y = *c->s;
        const StanOsiZ z = oblicz_os_z(y, c->okno.model, c->prety);
        double skala_n = 0, skala_m = 0;
        for (int i = 0; i < kPozycje; ++i) {
            skala_n = std::max({skala_n, std::abs(y.tsil1[i]), std::abs(z.tsil1[i])});
            skala_m = std::max({skala_m, std::abs(y.tmom1[i]), std::abs(y.tmom2[i]), std::abs(z.tmom1[i])});
        }
        // In the net section the curves deduct the block's stress at a bar's centre, the surface over
        // its disc: they differ where the block's edge crosses a bar.
        auto krawedz_na_precie = [&](double theta, int i) {
            if (!c->s->netto || c->okno.model == 3) return false;
            const PrzekrojUkosny::Kierunek k = PrzekrojUkosny::kierunek(theta);
            const double t = (p.b() * std::abs(k.ny) + p.h() * std::abs(k.nz)) / 2;
            double d = 0;
            for (const auto& pr : p.prety())
                d = std::max(d, t - (pr.y * k.ny + pr.z * k.nz));
            const double U = (c->okno.model == 1 ? 0.8 : c->s->lambda) * etapy::ksi_pozycji(i) * d;
            return std::any_of(p.prety().begin(), p.prety().end(), [&](const auto& pr) {
                return std::abs(U - (t - (pr.y * k.ny + pr.z * k.nz))) < pr.r;
            });
        };
        double roznica = 0;
        int pominiete = 0;
        for (int i = 0; i < kPozycje; ++i) {
            if (krawedz_na_precie(0, i) || krawedz_na_precie(90, i) || krawedz_na_precie(180, i) ||
                krawedz_na_precie(270, i)) {
                ++pominiete;
                continue;
            }
            const SilyPrzekroju &g = pow.punkt(0, i), &d = pow.punkt(36, i), &p90 = pow.punkt(18, i),
                                &p270 = pow.punkt(54, i);
            roznica = std::max(
                {roznica, std::abs(g.N - y.tsil1[i]) / skala_n, std::abs(g.My - y.tmom1[i]) / skala_m,
                 std::abs(d.N - y.tsil2[i]) / skala_n, std::abs(d.My - y.tmom2[i]) / skala_m,
                 std::abs(p90.N - z.tsil1[i]) / skala_n, std::abs(p90.Mz - z.tmom1[i]) / skala_m,
                 std::abs(p270.N - z.tsil2[i]) / skala_n, std::abs(p270.Mz - z.tmom2[i]) / skala_m,
                 std::abs(g.Mz) / skala_m, std::abs(d.Mz) / skala_m});
        }
        EXPECT_LT(roznica, 1e-14);
        EXPECT_LT(pominiete, kPozycje / 8);  // a few positions about each row of bars
    }
}

// The resultants of a strain plane by fibres, written from EN 1992-1-1 alone: n × n cells of the
// rectangle at their centres, and every bar. The strain plane: pivot B, εcu at the most compressed
// corner and 0 at the depth x = ξ·d (d the deepest bar's depth), while x ≤ hθ; beyond, pivot C, εc at
// (1 − εc/εcu)·hθ (Figure 6.1). The concrete: the block of 3.1.7(3), λ·x deep at η·fcd, 0,9 of it
// when the axis is skew; or the parabola-rectangle of 3.1.7(1), fcd·(1 − (1 − ε/εc2)²) up to εc2 = 2 ‰.
// The steel elastic-plastic; in the net section less the concrete over the bar's disc.
SilyPrzekroju wlokna(const StanObliczen& s, int model, const PrzekrojUkosny& p, double theta, double ksi,
                     int n) {
    const double ny = std::sin(theta * std::numbers::pi / 180), nz = std::cos(theta * std::numbers::pi / 180);
    const double b = s.szerokosc, h = s.wysokosc;
    const double t = b / 2 * std::abs(ny) + h / 2 * std::abs(nz), hq = 2 * t;
    auto glebokosc = [&](double y, double z) { return t - (y * ny + z * nz); };
    double d = 0;
    for (const auto& pr : p.prety())
        d = std::max(d, glebokosc(pr.y, pr.z));
    const double x = ksi * d;
    const double ecu = model == 2 ? s.epscu3 : 3.5, ec = model == 1 ? 1.75 : model == 2 ? s.epsc3 : 2.0;
    auto eps = [&](double u) {
        return x <= hq ? ecu * (x - u) / x : ec * (x - u) / (x - (1 - ec / ecu) * hq);
    };
    const bool skos = std::abs(ny) > 1e-12 && std::abs(nz) > 1e-12;
    auto sigma_c = [&](double u) {
        if (model == 3) {
            const double e = eps(u);
            return e >= 2 ? s.fcd : e > 0 ? s.fcd * (1 - (1 - e / 2) * (1 - e / 2)) : 0.0;
        }
        const double lam = model == 1 ? 0.8 : s.lambda, et = model == 1 ? 1.0 : s.eta;
        return u <= lam * x ? et * s.fcd * (skos ? 0.9 : 1.0) : 0.0;
    };
    SilyPrzekroju r{0, 0, 0};
    const double dy = b / n, dz = h / n;
    for (int iy = 0; iy < n; ++iy)
        for (int iz = 0; iz < n; ++iz) {
            const double y = -b / 2 + (iy + 0.5) * dy, z = -h / 2 + (iz + 0.5) * dz;
            const double f = sigma_c(glebokosc(y, z)) * dy * dz;
            r.N += f;
            r.My += f * z;
            r.Mz += f * y;
        }
    for (const auto& pr : p.prety()) {
        double sila = std::clamp(s.es * eps(glebokosc(pr.y, pr.z)), -s.fyd, s.fyd) * pr.A;
        // The concrete the bar displaces: its disc in 100 × 100 cells.
        for (int iy = 0; s.netto && iy < 100; ++iy)
            for (int iz = 0; iz < 100; ++iz) {
                const double dy = (iy + 0.5) / 50 - 1, dz = (iz + 0.5) / 50 - 1;
                if (dy * dy + dz * dz > 1) continue;
                sila -= sigma_c(glebokosc(pr.y + dy * pr.r, pr.z + dz * pr.r)) * pr.r * pr.r / 2500;
            }
        r.N += sila;
        r.My += sila * pr.z;
        r.Mz += sila * pr.y;
    }
    return r;
}

// Strain planes all round, neutral axes through the section and beyond it: the closed forms agree
// with 1000 × 1000 fibres to 0,1 % of the section's squash load Ac·fcd + As·fyd and of that times the
// larger side's half: 4·10⁻⁴ at most, the fibres' own error (cells cut by the block's edge), which
// falls as 1/n with their number.
TEST(Ukosne, ClosedFormsAgreeWithFibres) {
    for (const auto& c : slupy()) {
        SCOPED_TRACE(c->okno.model);
        const int model = c->okno.model;
        const PrzekrojUkosny p(*c->s, model, c->prety);
        double As = 0;
        for (const auto& pr : p.prety())
            As += pr.A;
        const double Nsc = p.b() * p.h() * c->s->fcd + As * c->s->fyd, Msc = Nsc * std::max(p.b(), p.h()) / 2;
        for (double theta : {23.0, 45.0, 90.0, 137.0, 301.0})
            for (double ksi : {0.05, 0.8, 1.2, 40.0}) {
                SCOPED_TRACE(testing::Message() << "θ = " << theta << ", ξ = " << ksi);
                const SilyPrzekroju a = p.sily(theta, ksi), f = wlokna(*c->s, model, p, theta, ksi, 1000);
                EXPECT_NEAR(a.N, f.N, 1e-3 * Nsc);
                EXPECT_NEAR(a.My, f.My, 1e-3 * Msc);
                EXPECT_NEAR(a.Mz, f.Mz, 1e-3 * Msc);
            }
    }
}

// Loads made from strain planes all round: E = k·R(θ, ξ) is carried with η = k exactly (the surface
// is met once along a ray), and the plane found carries E/η. Loads on the plane Mz = 0 are judged
// on the N-My curve's own strain planes, the block unreduced: η there is the curve's, to its chords.
TEST(Ukosne, EtaAlongTheRay) {
    std::mt19937 los(27);
    std::uniform_real_distribution<double> kat(0, 360), lksi(std::log(0.02), std::log(50.0)), k(0.2, 1.5);
    for (const auto& c : slupy()) {
        SCOPED_TRACE(c->okno.model);
        const int model = c->okno.model;
        const PrzekrojUkosny p(*c->s, model, c->prety);
        const SprawdzenieUkosne spr(p);
        ASSERT_TRUE(spr.poczatek_wewnatrz());
        int zle = 0;
        for (int n = 0; n < 300; ++n) {
            const double theta = kat(los), ksi = std::exp(lksi(los)), kk = k(los);
            const SilyPrzekroju r = p.sily(theta, ksi);
            const OcenaUkosna o = spr.ocen(kk * r.N, kk * r.My, kk * r.Mz);
            if (!o.eta || std::abs(*o.eta - kk) > 1e-9 * kk) {
                ++zle;
                ADD_FAILURE() << "θ = " << theta << ", ξ = " << ksi << ", k = " << kk
                              << ": η = " << (o.eta ? *o.eta : -1) << " at θ = " << o.theta
                              << ", ξ = " << o.ksi;
            }
        }
        EXPECT_EQ(zle, 0);
        // Loads anywhere in the surface's box: E/η is the resultant of the strain plane found.
        std::uniform_real_distribution<double> n(-0.3, 1.0), m(-1, 1);
        const double Nmax = c->s->tsil1[kPozycje - 1], Mmax = KrzywaNM(*c->s).mrd(0.3 * Nmax)->plus;
        for (int i = 0; i < 300; ++i) {
            const double N = n(los) * Nmax, My = m(los) * Mmax, Mz = m(los) * Mmax;
            const OcenaUkosna o = spr.ocen(N, My, Mz);
            ASSERT_TRUE(o.eta) << N << ", " << My << ", " << Mz;
            ASSERT_GT(o.ksi, 0);
            const SilyPrzekroju r = p.sily(o.theta, o.ksi);
            EXPECT_NEAR(r.N * *o.eta, N, 1e-9 * Nmax);
            EXPECT_NEAR(r.My * *o.eta, My, 1e-9 * Mmax);
            EXPECT_NEAR(r.Mz * *o.eta, Mz, 1e-9 * Mmax);
        }
        // On the plane Mz = 0: the N-My curve.
        const KrzywaNM krzywa(*c->s);
        for (const auto& [N, My] : {std::pair{1000.0, 50.0}, {-200.0, -20.0}, {2500.0, -10.0}, {0.0, 30.0}}) {
            const OcenaUkosna o = spr.ocen(N, My, 0);
            const auto eta = krzywa.eta(N, My);
            ASSERT_TRUE(o.eta && eta);
            EXPECT_NEAR(*o.eta, *eta, 1e-3 * *eta) << N << ", " << My;
        }
    }
}

// The My-Mz contour at NEd: along My (and Mz, the section symmetric about y) the curves' MRd± to
// their chords (0,2 % in tension, where the curves' first chord spans ξ = 0,0001 to 0,01, 10⁻⁴
// beyond); all round, a moment whose load lies on the surface, η = 1.
TEST(Ukosne, TheContourAtNEd) {
    for (const auto& c : slupy()) {
        const int model = c->okno.model;
        SCOPED_TRACE(model);
        const PrzekrojUkosny p(*c->s, model, c->prety);
        const SprawdzenieUkosne spr(p);
        const KrzywaNM y(*c->s), z(oblicz_os_z(*c->s, model, c->prety));
        for (const double NEd : {-100.0, 400.0, 1200.0}) {
            SCOPED_TRACE(NEd);
            const auto my = y.mrd(NEd), mz = z.mrd(NEd);
            ASSERT_TRUE(my && mz);
            const double tol = NEd < 0 ? 2e-3 : 1e-4;
            EXPECT_NEAR(*spr.MRd(NEd, 0), my->plus, tol * my->plus);
            EXPECT_NEAR(*spr.MRd(NEd, 180), -my->minus, tol * my->plus);
            if (c->okno[Pole::Wys] == "0,3") {
                EXPECT_NEAR(*spr.MRd(NEd, 90), mz->plus, tol * mz->plus);
            }
            for (const auto& [psi, cos, sin] :
                 {std::tuple{30.0, std::sqrt(3.0) / 2, 0.5},
                  {90.0, 0.0, 1.0},
                  {135.0, -0.5 * std::sqrt(2.0), 0.5 * std::sqrt(2.0)},
                  {250.0, std::cos(250 * std::numbers::pi / 180), std::sin(250 * std::numbers::pi / 180)}}) {
                const double M = *spr.MRd(NEd, psi);
                EXPECT_NEAR(*spr.ocen(NEd, M * cos, M * sin).eta, 1, 1e-9) << psi;
            }
        }
    }
}

// 3.1.7(3) at work: a load beside the plane of My alone tilts the neutral axis, and the block of
// models 1 and 2 loses a tenth, so η steps up from the N-My curve's; the parabola-rectangle of
// model 3 is not reduced, and η moves on smoothly. The 300 × 300 column at 1500 kN and 60 kNm.
TEST(Ukosne, TheBlockIsReducedOnceTheAxisIsSkew) {
    for (const auto& c : slupy()) {
        if (c->okno[Pole::Wys] != "0,3") continue;
        const int model = c->okno.model;
        SCOPED_TRACE(model);
        const PrzekrojUkosny p(*c->s, model, c->prety);
        const SprawdzenieUkosne spr(p);
        const double na_osi = *spr.ocen(1500, 60, 0).eta, obok = *spr.ocen(1500, 60, 1e-6).eta;
        if (model == 3)
            EXPECT_NEAR(obok, na_osi, 1e-6 * na_osi);
        else
            EXPECT_GT(obok, 1.03 * na_osi);
        EXPECT_NEAR(*spr.ocen(1500, 0, 60).eta, na_osi, 1e-12 * na_osi);  // the square turned
    }
}

// Plain concrete: nothing carries tension, the origin lies on the surface's lower cap, not inside
// it, and no load but none at all has an η. (One bar at the centre would do: it carries tension, and
// the concrete above it a moment.)
TEST(Ukosne, NoEtaWithoutTensionCapacity) {
    Slup c(1, "30", "0,3", "0,3", {}, {"", "0,05", "0,1", "0,15", "0,2", "0,25"}, 0.05);
    const SprawdzenieUkosne spr(PrzekrojUkosny(*c.s, 1, c.prety));
    EXPECT_FALSE(spr.poczatek_wewnatrz());
    EXPECT_FALSE(spr.ocen(100, 10, 10).eta);
    EXPECT_EQ(spr.ocen(0, 0, 0).eta, 0.0);
}

}  // namespace
}  // namespace roz
