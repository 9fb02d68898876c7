// The bars in plan: their areas, their places across the width, and the rows of the turned section.
#include "prety.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bledy.h"
#include "liczby.h"
#include "zmiennoprzecinkowe.h"

namespace roz {

namespace {

// How far a layer's area may stand from its bars' area: half of the last of two decimals.
constexpr double kTolerancjaPola = 0.005;  // cm²

std::string opis_pretow(const PretyWarstwy& p) {
    return std::to_string(p.n) + " φ" + format_ogolny(p.fi);
}

}  // namespace

bool UkladPretow::pusty() const {
    return !a_b && std::none_of(warstwy.begin(), warstwy.end(), [](const auto& w) { return w.has_value(); });
}

double pole_pretow(double suma_fi2) {
    return skonczona(skonczona(suma_fi2 * std::numbers::pi) / 400);
}

double pole_warstwy(const PretyWarstwy& p) {
    return pole_pretow(skonczona(p.n * skonczona(p.fi * p.fi)));
}

void sprawdz_pole_warstwy(int j, double A_cm2, const PretyWarstwy& p) {
    const double z_pretow = pole_warstwy(p);
    // The bound's own rounding must not refuse an area typed to its two decimals.
    if (std::abs(A_cm2 - z_pretow) <= kTolerancjaPola * (1 + 1e-9)) return;
    const std::string nr = std::to_string(j);
    const std::string pole = "A" + nr + " = " + format_ogolny(A_cm2) + " cm²: ";
    const std::string wzor =
        "n" + nr + "·π·fi" + nr + "²/4 = " + format_stale(z_pretow, 2) + " cm² (" + opis_pretow(p) + ")";
    throw BladDwujezyczny(pole + "pole warstwy różne od " + wzor,
                          pole + "the layer's area differs from " + wzor);
}

void sprawdz_prety_warstwy(int j, const PretyWarstwy& p) {
    const std::string nr = std::to_string(j);
    if (p.n < 1 || p.n > kNajwiecejPretow) {
        const std::string pole = "n" + nr + " = " + std::to_string(p.n) + ": ";
        const std::string zakres = " 1 … " + std::to_string(kNajwiecejPretow);
        throw BladDwujezyczny(pole + "liczba prętów poza zakresem" + zakres,
                              pole + "number of bars outside" + zakres);
    }
    if (!(p.fi > 0) || !std::isfinite(p.fi)) {
        const std::string pole = "fi" + nr + " = " + format_ogolny(p.fi) + " mm: ";
        throw BladDwujezyczny(pole + "średnica pręta ≤ 0", pole + "bar diameter ≤ 0");
    }
}

void sprawdz_a_b(double a_b) {
    if (a_b >= 0 && std::isfinite(a_b)) return;
    const std::string pole = "a_b = " + format_ogolny(a_b) + " m: ";
    throw BladDwujezyczny(pole + "ujemna otulina boczna, a_b < 0", pole + "negative side cover, a_b < 0");
}

double polozenie_preta(double b, double a_b, int i, int n) {
    if (n == 1) return b / 2;
    if (i == 0) return a_b;
    if (i == n - 1) return skonczona(b - a_b);
    const double ulamek = static_cast<double>(i) / (n - 1);
    return skonczona(a_b + skonczona(b - 2 * a_b) * ulamek);
}

std::vector<Pret> prety_w_planie(const UkladPretow& u, double b, const tab_kru& a, const tab_kru& A) {
    for (int j = 1; j <= kWarstwy; ++j) {
        const double A_cm2 = skonczona(A[j] * 10000);
        if (const auto& p = u.warstwy[j]) {
            sprawdz_prety_warstwy(j, *p);
            sprawdz_pole_warstwy(j, A_cm2, *p);
        } else if (A[j] != 0) {
            const std::string nr = std::to_string(j);
            const std::string warstwa = " " + nr + " (A" + nr + " = " + format_ogolny(A_cm2) + " cm²) ";
            const std::string klucze = "n" + nr + ", fi" + nr;
            throw BladDwujezyczny("zginanie ukośne: warstwa" + warstwa + "nie podaje prętów " + klucze,
                                  "biaxial bending: layer" + warstwa + "gives no bars " + klucze);
        }
    }
    if (!u.a_b)
        throw BladDwujezyczny("zginanie ukośne: brak otuliny bocznej a_b",
                              "biaxial bending: no side cover a_b");
    const double a_b = *u.a_b;
    sprawdz_a_b(a_b);
    if (2 * a_b > b) {
        const std::string pole = "a_b = " + format_ogolny(a_b) + " m: ";
        const std::string b_ = " (b = " + format_ogolny(b) + " m)";
        throw BladDwujezyczny(pole + "pręty poza przekrojem, a_b > b/2" + b_,
                              pole + "bars outside the section, a_b > b/2" + b_);
    }

    return prety_podane(u, b, a);
}

std::vector<Pret> prety_podane(const UkladPretow& u, double b, const tab_kru& a) {
    std::vector<Pret> prety;
    if (!u.a_b) return prety;
    for (int j = 1; j <= kWarstwy; ++j) {
        const auto& p = u.warstwy[j];
        if (!p) continue;
        for (int i = 0; i < p->n; ++i)
            prety.push_back({polozenie_preta(b, *u.a_b, i, p->n), a[j], p->fi, j});
    }
    return prety;
}

WierszePretow wiersze_pretow(const std::vector<Pret>& prety) {
    std::vector<Pret> wg_y = prety;
    std::stable_sort(wg_y.begin(), wg_y.end(), [](const Pret& l, const Pret& r) { return l.y < r.y; });
    WierszePretow w{{0.0}, {0.0}};
    std::vector<double> suma_fi2{0.0};
    for (const Pret& p : wg_y) {
        if (w.y.size() == 1 || p.y != w.y.back()) {
            w.y.push_back(p.y);
            suma_fi2.push_back(0);
        }
        suma_fi2.back() = skonczona(suma_fi2.back() + skonczona(p.fi * p.fi));
    }
    // The row's area as the layers' areas are formed: cm² from the squares, then m².
    w.A.resize(w.y.size());
    for (std::size_t r = 1; r < w.y.size(); ++r)
        w.A[r] = pole_pretow(suma_fi2[r]) / 10000;
    return w;
}

}  // namespace roz
