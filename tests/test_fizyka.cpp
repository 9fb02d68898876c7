// An independent check of the section physics: the concrete stress of each model integrated
// numerically over the depth, and the steel from the strain plane through its pivot, compared
// with the closed forms of the calculation at every position of both branches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "obliczenia.h"
#include "okno_testowe.h"

namespace roz {
namespace {

struct Sekcja {
    const char* nazwa;
    double b, h;
    double a[5], A[5];  // m, cm²
};

// Parameters of the stress laws, taken from the code's tables rather than from the state.
struct Prawo {
    int model;
    double fck;
    double eps_c, eps_cu;  // strain at the pivot of full compression and at the compressed edge
    double eta, lambda;    // rectangular block (models 1 and 2)
};

Prawo prawo(int model, double fck) {
    if (model == 1) return {1, fck, 1.75, 3.5, 1.0, 0.8};
    if (model == 3) return {3, fck, 2.0, 3.5, 1.0, 0.0};
    const double t = (90 - fck) / 100;
    return {2,
            fck,
            1.75 + 0.55 * (fck - 50) / 40,
            2.6 + 35 * t * t * t * t,
            1 - (fck - 50) / 200,
            0.8 - (fck - 50) / 400};
}

// Composite Simpson over [a, b] split at the given points, so that no piece contains a kink or
// a jump of the integrand; on each piece the integrand is a polynomial of degree 3 at most.
double calka(const std::function<double(double)>& f, double a, double b, std::vector<double> ciecia) {
    ciecia.push_back(a);
    ciecia.push_back(b);
    std::sort(ciecia.begin(), ciecia.end());
    double suma = 0;
    for (std::size_t k = 0; k + 1 < ciecia.size(); ++k) {
        const double p = std::clamp(ciecia[k], a, b), q = std::clamp(ciecia[k + 1], a, b);
        if (q <= p) continue;
        const int n = 40;
        const double dx = (q - p) / n;
        for (int s = 0; s < n; ++s) {
            const double u = p + s * dx;
            // Each strip is evaluated just inside its ends, so a jump at a cut takes the value of
            // the side the strip lies on.
            const double e = dx * 1e-12;
            suma += dx / 6 * (f(u + e) + 4 * f(u + dx / 2) + f(u + dx - e));
        }
    }
    return suma;
}

// The resultants of one position of one branch, from first principles.
struct Wynik {
    double Fc, Mc, N, M;
};

Wynik z_zasad(const Prawo& pr, double fcd, double fyd, double es, double b, double h, const tab_kru& th,
              const tab_kru& ta, double x) {
    // Strain plane: through (0, εcu) and (x, 0) while the axis is within the section, through
    // the pivot (h·(1 − εc/εcu), εc) and (x, 0) once it is below it. y is depth from the top.
    const bool caly = x > h;
    const double y1 = caly ? h * (1 - pr.eps_c / pr.eps_cu) : 0.0;
    const double e1 = caly ? pr.eps_c : pr.eps_cu;
    auto eps = [&](double y) { return e1 + (0.0 - e1) * (y - y1) / (x - y1); };

    std::function<double(double)> sigma_c;
    std::vector<double> ciecia;
    if (pr.model == 3) {
        sigma_c = [&](double y) {
            const double e = eps(y);
            if (e <= 0) return 0.0;
            if (e >= 2.0) return fcd;
            const double r = 1 - e / 2.0;
            return fcd * (1 - r * r);
        };
        ciecia = {x, y1 + (x - y1) * (1 - 2.0 / e1)};  // ε = 0 and ε = εc2
    } else {
        const double glebokosc = pr.lambda * x;
        sigma_c = [&, glebokosc](double y) { return y < glebokosc ? pr.eta * fcd : 0.0; };
        ciecia = {glebokosc};
    }
    Wynik w{};
    w.Fc = calka([&](double y) { return sigma_c(y) * b; }, 0, h, ciecia);
    w.Mc = calka([&](double y) { return sigma_c(y) * b * (h / 2 - y); }, 0, h, ciecia);

    w.N = w.Fc;
    w.M = w.Mc;
    const double eyd = fyd / es;
    for (int j = 1; j <= 5; ++j) {
        const double y = h - th[j];
        const double e = eps(y);
        const double s = std::abs(e) >= eyd ? std::copysign(fyd, e) : es * e;
        w.N += s * ta[j];
        w.M += s * ta[j] * (h / 2 - y);
    }
    return w;
}

class Fizyka : public ::testing::TestWithParam<Sekcja> {};

TEST_P(Fizyka, ClosedFormsAgreeWithIntegration) {
    const Sekcja& sek = GetParam();
    test::OknoTestowe okno;
    auto s = std::make_unique<StanObliczen>(okno);
    okno[Pole::Sze] = std::to_string(sek.b);
    okno[Pole::Wys] = std::to_string(sek.h);
    for (int j = 1; j <= 5; ++j) {
        okno[pole_a(j)] = std::to_string(sek.a[j - 1]);
        okno[pole_A(j)] = std::to_string(sek.A[j - 1]);
    }
    for (auto& t : okno.teksty)
        std::replace(t.begin(), t.end(), '.', ',');

    const struct {
        int model;
        double fck;
    } modele[] = {{1, 30}, {2, 50}, {2, 60}, {2, 90}, {3, 25}, {3, 50}};
    for (const auto& m : modele) {
        SCOPED_TRACE(::testing::Message() << "model " << m.model << ", fck " << m.fck);
        okno.model = m.model;
        okno[Pole::Fck] = std::to_string(static_cast<int>(m.fck));
        s->btn_Oblicz_Click();
        const Prawo pr = prawo(m.model, m.fck);
        const double fcd = m.fck / 1.4 * 1000;
        const double squash = pr.eta * fcd * sek.b * sek.h;
        const double m_skala = squash * sek.h / 8;

        for (int nr : {1, 2}) {
            const tab_kru& th = nr == 1 ? s->th1 : s->th2;
            const tab_kru& ta = nr == 1 ? s->ta1 : s->ta2;
            const double d = sek.h - th[1];
            for (int i = 0; i < kPozycje; ++i) {
                const double x = (nr == 1 ? s->tiks1 : s->tiks2)[i];
                const double Fc = (nr == 1 ? s->tfco1 : s->tfco2)[i];
                const double z = (nr == 1 ? s->tzet1 : s->tzet2)[i];
                const double N = (nr == 1 ? s->tsil1 : s->tsil2)[i];
                const double M = (nr == 1 ? s->tmom1 : s->tmom2)[i] * (nr == 2 ? -1 : 1);
                ASSERT_NEAR(x, d * (i == 0 ? 0.0001 : i == 502 ? 5000 : i * 0.01), 1e-12);

                const Wynik w = z_zasad(pr, fcd, 435000, 200000, sek.b, sek.h, th, ta, x);
                ASSERT_NEAR(Fc, w.Fc, 1e-6 * squash) << "branch " << nr << ", position " << i;
                ASSERT_NEAR((z - sek.h / 2 + th[1]) * Fc, w.Mc, 1e-6 * m_skala)
                    << "branch " << nr << ", position " << i;
                ASSERT_NEAR(N, w.N, 1e-6 * squash) << "branch " << nr << ", position " << i;
                ASSERT_NEAR(M, w.M, 1e-6 * m_skala) << "branch " << nr << ", position " << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Przekroje, Fizyka,
    ::testing::Values(
        Sekcja{"default", 0.35, 0.50, {0.045, 0.185, 0.250, 0.315, 0.455}, {3.015, 4.02, 0, 4.02, 6.04}},
        Sekcja{"deep_wall", 0.25, 1.20, {0.05, 0.3, 0.6, 0.9, 1.15}, {10, 2, 2, 2, 4}},
        Sekcja{"slab_strip", 1.00, 0.20, {0.03, 0.05, 0.1, 0.15, 0.17}, {5.65, 0, 0, 0, 3.93}},
        Sekcja{"unordered_layers", 0.40, 0.60, {0.3, 0.05, 0.55, 0.1, 0.08}, {2, 8, 8, 1, 3}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
}  // namespace roz
