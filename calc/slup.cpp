// The column checks: the judged point of a member, the reinforcement limits, the models' range.
#include "slup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bledy.h"
#include "kombinacja.h"
#include "liczby.h"
#include "obliczenia.h"
#include "zmiennoprzecinkowe.h"

namespace roz {

namespace {

// 6.1(4): the minimum eccentricity is h/30, at least 20 mm.
constexpr double kE0Min = 0.020;  // m
// 5.2(7): ei = θi·l0/2 with θi = θ0 = 1/200 (αh = αm = 1) is l0/400.
constexpr double kL0DoEi = 400;
// 5.8.3.1(1): the factors of λlim when φef or rm is not known.
constexpr double kABezFi = 0.7;
constexpr double kCBezRm = 0.7;
// 5.8.8.2(4): the largest curvature distribution factor, ≈ π².
constexpr double kCNajwiekszy = 10;
// 5.8.8.3(3): n at the largest moment resistance.
constexpr double kNBal = 0.4;

// √x; a negative x is an invalid operation, as 0/0 is.
double pierwiastek(double x) {
    if (x < 0) throw BladZmiennoprzecinkowy(BladZmiennoprzecinkowy::Rodzaj::NiedozwolonaOperacja);
    return skonczona(std::sqrt(x));
}

// 5.8.3.1(1) and 5.8.3.2(1) for NEd > 0; M0 is left to the caller.
Smuklosc smuklosc(const PrzekrojSlupa& s, const DaneSlupa& slup, double NEd) {
    const double l0 = *slup.l0;
    Smuklosc z{};
    z.ei = slup.ei ? *slup.ei : l0 / kL0DoEi;
    z.i = s.h / std::sqrt(12.0);
    z.lambda = dziel(l0, z.i);
    z.Ac = skonczona(s.b * s.h);
    z.As = suma_pol(s);
    const double Ac_fcd = skonczona(z.Ac * s.fcd);  // kN
    z.n = dziel(NEd, Ac_fcd);
    z.omega = dziel(skonczona(z.As * s.fyd), Ac_fcd);
    z.A = slup.fi_ef ? dziel(1, skonczona(1 + 0.2 * *slup.fi_ef)) : kABezFi;
    z.B = pierwiastek(skonczona(1 + 2 * z.omega));
    z.C = slup.rm ? 1.7 - *slup.rm : kCBezRm;
    z.lambda_lim = dziel(skonczona(20 * z.A * z.B * z.C), pierwiastek(z.n));
    return z;
}

// 5.8.8.3 for λ > λlim, and e2 and M2 of 5.8.8.2(3).
KrzywiznaNominalna krzywizna_nominalna(const PrzekrojSlupa& s, const DaneSlupa& slup, const Smuklosc& z,
                                       double NEd) {
    KrzywiznaNominalna k{};
    // 5.8.8.3(2): d = h/2 + is, is the radius of gyration of the reinforcement about mid-height.
    double moment_bezwladnosci = 0;  // Σ A·y², m⁴
    for (int j = 1; j <= kWarstwy; ++j) {
        const double y = skonczona(s.a[j] - s.h / 2);
        moment_bezwladnosci = skonczona(moment_bezwladnosci + s.A[j] * y * y);
    }
    k.is = pierwiastek(dziel(moment_bezwladnosci, z.As));
    k.d = skonczona(s.h / 2 + k.is);
    // es is kPa per ‰: fyd/es is εyd in ‰, a thousandth of that the strain itself.
    k.epsyd = dziel(s.fyd, s.es) / 1000;
    // 5.8.8.3(1)
    k.krzywizna0 = dziel(k.epsyd, skonczona(0.45 * k.d));
    // 5.8.8.3(3)
    k.nu = skonczona(1 + z.omega);
    k.Kr = std::clamp(dziel(skonczona(k.nu - z.n), skonczona(k.nu - kNBal)), 0.0, 1.0);
    // 5.8.8.3(4)
    k.beta = skonczona(0.35 + s.fck / 200 - z.lambda / 150);
    k.Kfi = slup.fi_ef ? std::max(1.0, skonczona(1 + k.beta * *slup.fi_ef)) : 1.0;
    k.krzywizna = skonczona(k.Kr * k.Kfi * k.krzywizna0);
    // 5.8.8.2(3) and (4)
    const double l0 = *slup.l0;
    k.e2 = dziel(skonczona(k.krzywizna * l0 * l0), slup.c);
    k.M2 = skonczona(NEd * k.e2);
    return k;
}

// The point for one sign of the moment, znak = ±1, |M| = wielkosc.
PunktOceniany punkt(const PrzekrojSlupa& s, const DaneSlupa& slup, double NEd, double M, double znak,
                    double wielkosc) {
    PunktOceniany p{};
    p.NEd = NEd;
    p.M = M;
    double m0 = wielkosc;  // |M0|
    if (slup.l0) {
        p.slup = smuklosc(s, slup, NEd);
        m0 = skonczona(wielkosc + NEd * p.slup->ei);
        p.slup->M0 = znak * m0;
    }
    double m0ed = m0;  // |M0Ed|
    if (slup.e0) {
        // 6.1(4)
        p.e0 = std::max(s.h / 30, kE0Min);
        const double minimalny = skonczona(NEd * *p.e0);
        p.e0_decyduje = minimalny > m0;
        m0ed = std::max(m0, minimalny);
    }
    p.M0Ed = znak * m0ed;
    p.MEd = p.M0Ed;
    // 5.8.3.1(1): second-order effects may be ignored while λ is below λlim; from λlim on they are
    // added by nominal curvature, 5.8.8.2(1). At λ = λlim exactly the safe side is taken.
    if (p.slup && p.slup->lambda >= p.slup->lambda_lim) {
        p.drugi_rzad = krzywizna_nominalna(s, slup, *p.slup, NEd);
        p.MEd = znak * skonczona(m0ed + p.drugi_rzad->M2);
    }
    return p;
}

// An area in m² as cm² with `miejsca` decimals.
std::string cm2(double pole, int miejsca) {
    return format_stale(pole * 10000, miejsca);
}

// "⚠ As = a cm² op nazwa = g cm² (9.5.2)", with the fewest decimals from two that tell a from g.
std::string ostrzezenie(double As, const char* op, const char* nazwa, double granica) {
    constexpr int kNajwiecejMiejsc = 6;
    int miejsca = 2;
    while (miejsca < kNajwiecejMiejsc && cm2(As, miejsca) == cm2(granica, miejsca))
        ++miejsca;
    return "⚠ As = " + cm2(As, miejsca) + " cm² " + op + " " + nazwa + " = " + cm2(granica, miejsca) +
           " cm² (9.5.2)";
}

// The range that fck lies outside of, or none.
const char* zakres_modelu(int model, double fck) {
    if (fck > 90) return "fck ≤ 90 MPa";
    if (fck < 12) return "fck ≥ 12 MPa";
    if ((model == 1 || model == 3) && fck > 50) return "fck ≤ 50 MPa";
    if (model == 2 && fck < 50) return "fck > 50 MPa";
    return nullptr;
}

// A length in m as mm with one decimal.
std::string mm(double dlugosc) {
    return format_stale(dlugosc * 1000, 1);
}

}  // namespace

double suma_pol(const PrzekrojSlupa& s) {
    double As = 0;
    for (int j = 1; j <= kWarstwy; ++j)
        As = skonczona(As + s.A[j]);
    return As;
}

PrzekrojSlupa przekroj_slupa(const StanObliczen& s) {
    PrzekrojSlupa p;
    p.fck = s.fck;
    p.fcd = s.fcd;
    p.fyd = s.fyd;
    p.es = s.es;
    p.b = s.szerokosc;
    p.h = s.wysokosc;
    p.a = s.th1;
    p.A = s.ta1;
    return p;
}

void sprawdz_dane_slupa(const DaneSlupa& slup) {
    const struct {
        const char* nazwa;
        std::optional<double> wartosc;
        const char* jednostka;
        bool zla;
        const char *polski, *angielski;
    } reguly[] = {
        {"l0", slup.l0, " m", slup.l0 && !(*slup.l0 >= 0), "ujemna długość efektywna, l0 < 0",
         "negative effective length, l0 < 0"},
        {"fi_ef", slup.fi_ef, "", slup.fi_ef && !(*slup.fi_ef >= 0),
         "ujemny efektywny współczynnik pełzania, φef < 0", "negative effective creep ratio, φef < 0"},
        {"rm", slup.rm, "", slup.rm && !(std::abs(*slup.rm) <= 1),
         "stosunek momentów końcowych M01/M02 poza zakresem, |rm| > 1",
         "end moment ratio M01/M02 out of range, |rm| > 1"},
        {"c", slup.c, "", !(slup.c > 0), "współczynnik rozkładu krzywizny c ≤ 0",
         "curvature distribution factor c ≤ 0"},
        // 5.8.8.2(4): c = 10 ≈ π² for a sinusoidal curvature, 8 for a constant one; a larger c
        // would shorten e2 below what any curvature distribution gives.
        {"c", slup.c, "", slup.c > kCNajwiekszy, "współczynnik rozkładu krzywizny c > 10 (5.8.8.2(4))",
         "curvature distribution factor c > 10 (5.8.8.2(4))"},
        {"ei", slup.ei, " m", slup.ei && !(*slup.ei >= 0), "ujemny mimośród imperfekcji, ei < 0",
         "negative imperfection eccentricity, ei < 0"},
    };
    for (const auto& r : reguly) {
        if (!r.zla) continue;
        const std::string pole =
            std::string(r.nazwa) + " = " + format_ogolny(*r.wartosc) + r.jednostka + ": ";
        throw BladDwujezyczny(pole + r.polski, pole + r.angielski);
    }
    // Without l0 the section is judged alone and the member's data would be dropped unseen: a
    // typed ei, say, would not be applied. They are refused instead.
    if (slup.l0) return;
    const struct {
        const char* nazwa;
        std::optional<double> wartosc;
        const char* jednostka;
    } bez_l0[] = {{"fi_ef", slup.fi_ef, ""},
                  {"rm", slup.rm, ""},
                  {"c", slup.c != DaneSlupa{}.c ? std::optional(slup.c) : std::nullopt, ""},
                  {"ei", slup.ei, " m"}};
    for (const auto& d : bez_l0)
        if (d.wartosc) {
            const std::string pole =
                std::string(d.nazwa) + " = " + format_ogolny(*d.wartosc) + d.jednostka + ": ";
            throw BladDwujezyczny(pole + "dane pręta bez długości efektywnej l0",
                                  pole + "member data without an effective length l0");
        }
}

std::vector<PunktOceniany> punkty_oceniane(const PrzekrojSlupa& s, const DaneSlupa& slup, double NEd,
                                           double M) {
    sprawdz_dane_slupa(slup);
    skonczona(NEd);
    skonczona(M);
    if (NEd <= 0) {
        PunktOceniany p{};
        p.NEd = NEd;
        p.M = M;
        p.M0Ed = M;
        p.MEd = M;
        return {p};
    }
    if (M == 0 && (slup.e0 || slup.l0)) return {punkt(s, slup, NEd, M, 1, 0), punkt(s, slup, NEd, M, -1, 0)};
    return {punkt(s, slup, NEd, M, std::signbit(M) ? -1 : 1, std::abs(M))};
}

OcenaPunktow ocen_punkty(const KrzywaNM& krzywa, const std::vector<PunktOceniany>& punkty) {
    std::vector<Werdykt> werdykty;
    werdykty.reserve(punkty.size());
    for (const PunktOceniany& p : punkty)
        werdykty.push_back(krzywa.ocen(p.NEd, p.MEd));
    const std::size_t i = decydujaca(werdykty).value();
    return {i, werdykty[i]};
}

std::optional<GraniceZbrojenia> granice_zbrojenia(const PrzekrojSlupa& s, double NEd_max) {
    if (!(NEd_max > 0)) return std::nullopt;
    GraniceZbrojenia g{};
    g.As = suma_pol(s);
    const double Ac = skonczona(s.b * s.h);
    // 9.5.2(2); NEd [kN] / fyd [kPa] is an area in m².
    g.As_min = std::max(dziel(skonczona(0.10 * NEd_max), s.fyd), 0.002 * Ac);
    // 9.5.2(3), outside lap locations.
    g.As_max = 0.04 * Ac;
    g.za_malo = g.As < g.As_min;
    g.za_duzo = g.As > g.As_max;
    return g;
}

std::vector<std::string> ostrzezenia_zbrojenia(const GraniceZbrojenia& g) {
    std::vector<std::string> t;
    if (g.za_malo) t.push_back(ostrzezenie(g.As, "<", "As,min", g.As_min));
    if (g.za_duzo) t.push_back(ostrzezenie(g.As, ">", "As,max", g.As_max));
    return t;
}

bool w_zakresie_modelu(int model, double fck) {
    return zakres_modelu(model, fck) == nullptr;
}

std::optional<std::string> powod_braku_werdyktu(int model, double fck, TOznacz_Jezyk jezyk) {
    const char* zakres = zakres_modelu(model, fck);
    if (!zakres) return std::nullopt;
    const std::string poczatek = "fck = " + format_ogolny(fck) + " MPa ";
    return jezyk == en ? poczatek + "outside the model's range (" + zakres + ")"
                       : poczatek + "poza zakresem modelu (" + zakres + ")";
}

std::optional<std::string> brak_werdyktu(int model, double fck, TOznacz_Jezyk jezyk) {
    const auto powod = powod_braku_werdyktu(model, fck, jezyk);
    if (!powod) return std::nullopt;
    return "⚠ " + *powod + (jezyk == en ? ": no verdict" : ": brak werdyktu");
}

SprawdzenieSlupa::SprawdzenieSlupa(const StanObliczen& s, int model, const DaneSlupa& slup)
    : przekroj_(przekroj_slupa(s)), slup_(slup), model_(model), krzywa_(s) {
    sprawdz_dane_slupa(slup_);
}

OcenaObciazenia SprawdzenieSlupa::ocen(double NEd, double M) const {
    std::vector<PunktOceniany> punkty = punkty_oceniane(przekroj_, slup_, NEd, M);
    OcenaPunktow o = ocen_punkty(krzywa_, punkty);
    o.werdykt.ustalony = werdykt_dany();
    return {std::move(punkty[o.indeks]), o.werdykt};
}

std::vector<OcenaObciazenia> SprawdzenieSlupa::ocen(const std::vector<Kombinacja>& kombinacje) const {
    std::vector<OcenaObciazenia> oceny;
    oceny.reserve(kombinacje.size());
    for (const Kombinacja& k : kombinacje)
        oceny.push_back(ocen(k.NEd, k.MEd));
    return oceny;
}

std::vector<std::string> SprawdzenieSlupa::ostrzezenia(double NEd_max) const {
    const auto g = granice_zbrojenia(przekroj_, NEd_max);
    return g ? ostrzezenia_zbrojenia(*g) : std::vector<std::string>{};
}

std::optional<std::size_t> decydujaca(const std::vector<OcenaObciazenia>& oceny) {
    std::vector<Werdykt> w;
    w.reserve(oceny.size());
    for (const OcenaObciazenia& o : oceny)
        w.push_back(o.werdykt);
    return decydujaca(w);
}

std::string uwagi_punktu(const PunktOceniany& p) {
    std::string t;
    auto dodaj = [&](const std::string& u) {
        if (!t.empty()) t += ", ";
        t += u;
    };
    if (p.slup) dodaj("ei");
    if (p.e0_decyduje) dodaj("e0");
    if (p.drugi_rzad) {
        dodaj("λ > λlim");
        dodaj("e2 = " + mm(p.drugi_rzad->e2) + " mm");
    }
    return t;
}

}  // namespace roz
