// Bars that fit a layer.
#include "dobor_pretow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "liczby.h"
#include "slup.h"

namespace roz {

namespace {

// A layer spans the section's width: a bar in each corner at least (9.5.2(4)).
constexpr int kNajmniejPretow = 2;
// A wall's spacing is a whole multiple of this, mm.
constexpr int kKrokRozstawu = 10;
// The clear spacing of 8.2(2): at least the bar's diameter, 20 mm, and dg + 5 mm.
constexpr double kOdstepBezwzgledny = 20;  // mm
constexpr double kNadKruszywem = 5;        // mm
// 9.6.2(3): a wall's vertical bars at most 3 times its thickness and 400 mm apart.
constexpr double kRozstawScianyGrubosci = 3;
constexpr double kRozstawScianyNajwiekszy = 400;  // mm
// Lengths in m turned to mm land a few ulps off whole millimetres (0.3 − 2·0.05 is 199.99999…):
// a fit is judged to a micrometre.
constexpr double kTolerancja = 1e-3;  // mm

double pole_preta(int fi) {
    return std::numbers::pi * fi * fi / 4 / 100;  // cm²
}

}  // namespace

double odstep_minimalny(int fi, double dg) {
    return std::max({static_cast<double>(fi), kOdstepBezwzgledny, dg * 1000 + kNadKruszywem});
}

double rozstaw_maksymalny_sciany(double h) {
    return std::min(kRozstawScianyGrubosci * h * 1000, kRozstawScianyNajwiekszy);
}

std::vector<DobranePrety> dobierz_prety(const MiejsceNaPrety& m) {
    std::vector<DobranePrety> u;
    if (!(m.A > 0) || !(m.b > 0)) return u;
    for (const int fi : kSrednicePretow) {
        const double jeden = pole_preta(fi);
        const double odstep = odstep_minimalny(fi, m.dg);
        if (m.sciana) {
            const double na_metr = m.A / m.b;                    // cm²/m
            const double rozstaw_pola = jeden * 1000 / na_metr;  // mm, at which the area is just reached
            const double najwiekszy = std::min(rozstaw_pola, rozstaw_maksymalny_sciany(m.h));
            const int s = static_cast<int>(std::floor(najwiekszy / kKrokRozstawu + 1e-9)) * kKrokRozstawu;
            if (s <= 0 || s - fi < odstep - kTolerancja) continue;
            u.push_back({fi, 0, s, jeden * 1000 / s});
        } else {
            const int n =
                m.n > 0 ? m.n
                        : std::max(kNajmniejPretow, static_cast<int>(std::ceil(m.A / jeden * (1 - 1e-12))));
            if (m.n > 0 && n * jeden < m.A) continue;            // the count given does not reach the area
            const double rozpietosc = (m.b - 2 * m.a_b) * 1000;  // between the corner bars' centres, mm
            if (n > 1 && rozpietosc / (n - 1) - fi < odstep - kTolerancja) continue;
            u.push_back({fi, n, 0, n * jeden});
        }
    }
    std::stable_sort(u.begin(), u.end(), [](const DobranePrety& a, const DobranePrety& b) {
        return a.A < b.A || (a.A == b.A && a.n < b.n);
    });
    if (u.size() > kUkladowPretow) u.resize(kUkladowPretow);
    return u;
}

double odsuniecie_od_bokow(const PrzekrojSlupa& s) {
    double a_b = 0;
    bool jest = false;
    for (int j = 1; j <= kWarstwy; ++j) {
        if (!(s.A[j] > 0)) continue;
        const double od_krawedzi = std::min(s.a[j], s.h - s.a[j]);
        a_b = jest ? std::min(a_b, od_krawedzi) : od_krawedzi;
        jest = true;
    }
    return a_b;
}

std::vector<DobranePrety> dobierz_prety(const PrzekrojSlupa& s, double A, bool sciana,
                                        std::optional<double> a_b, int n) {
    return dobierz_prety(
        MiejsceNaPrety{A, s.b, a_b ? *a_b : odsuniecie_od_bokow(s), s.h, sciana, kDgDomyslne, n});
}

std::string opis_pretow(const DobranePrety& u, TOznacz_Jezyk jezyk) {
    const std::string pole = format_stale(u.A, 2);
    if (u.rozstaw > 0)
        return "φ" + std::to_string(u.fi) + (jezyk == en ? " at " : " co ") + std::to_string(u.rozstaw) +
               " = " + pole + " cm²/m";
    return std::to_string(u.n) + " φ" + std::to_string(u.fi) + " = " + pole + " cm²";
}

std::string opis_pretow(const std::vector<DobranePrety>& u, TOznacz_Jezyk jezyk) {
    if (u.empty())
        return jezyk == en ? "no arrangement of one diameter fits"
                           : "żaden układ jednej średnicy się nie mieści";
    std::string t;
    for (const DobranePrety& x : u)
        t += (t.empty() ? "" : " / ") + opis_pretow(x, jezyk);
    return t;
}

}  // namespace roz
