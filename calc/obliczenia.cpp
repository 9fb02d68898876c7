// The calculation driver and the seven stages of one curve branch.
#include "obliczenia.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "bledy.h"
#include "etapy.h"
#include "liczby.h"
#include "wzory.h"
#include "zmiennoprzecinkowe.h"

namespace roz {

namespace {

// What `f` computes from one field's value alone: a fault there is that field's, so that the window
// takes the user to it and the command line names its key and line.
template <class F>
auto z_pola(Pole pole, F&& f) {
    try {
        return f();
    } catch (Blad& e) {
        if (!e.pole()) e.przypisz_pole(pole);
        throw;
    }
}

// The widest section the sweep follows near N = 0, m.
constexpr double kNajwiekszaSzerokosc = 100;

// The order of magnitude of an ordinary value of each field of the section, in the fields' units
// (fck, fyd MPa, Es GPa, γC, b, h, a1 … a5 m, A1 … A5 cm²), indexed by Pole.
constexpr int kPolaPrzekroju = static_cast<int>(Pole::PA5) + 1;
constexpr std::array<double, kPolaPrzekroju> kZwyklaWielkosc = {
    30, 435, 200, 1.5, 0.5, 0.5, 0.25, 0.25, 0.25, 0.25, 0.25, 10, 10, 10, 10, 10,
};
static_assert(kZwyklaWielkosc.back() != 0, "a magnitude for every field of the section");

// An overflow deep in the stages comes from a value too large or too small for its field by many
// orders of magnitude (h = 1e308, A1 = 1e308): the field whose value lies furthest from its
// ordinary size, in orders of magnitude, is the one named; none when every value is 0.
std::optional<Pole> najdalszy_od_zwyklego(const std::array<double, kPolaPrzekroju>& wartosci) {
    std::optional<Pole> pole;
    double najdalej = -1;
    for (int i = 0; i < kPolaPrzekroju; ++i) {
        const double v = std::abs(wartosci[static_cast<std::size_t>(i)]);
        if (v == 0) continue;
        const double odleglosc = std::abs(std::log10(v / kZwyklaWielkosc[static_cast<std::size_t>(i)]));
        if (odleglosc > najdalej) {
            najdalej = odleglosc;
            pole = static_cast<Pole>(i);
        }
    }
    return pole;
}

bool galaz_istnieje(int nr) {
    return nr == 1 || nr == 2;
}

// Refuses a section that cannot exist, naming the first offending field in the reading order.
// The rules are strict: a zero value (γC, Es, h, a1 = h, a5) either computes or already ends the
// calculation with its floating-point fault, named by its field, and keeps doing so; b = 0 (the
// bars alone) and b > 100 m are refused. A layer with an area lies
// within the section, 0 ≤ a ≤ h: a bar outside the concrete is a typo (3,5 for 0,35 gives six
// times the capacity), not a section these rules cover. A layer of area 0 is unused and may stand
// anywhere, but layer 1 not above the section nor layer 5 below it: d stays positive. Values are as
// entered: fck and fyd in MPa, Es in GPa, lengths in m, areas in cm².
void sprawdz_przekroj(double fck, double fyd, double es, double gammaC, double b, double h, const tab_kru& a,
                      const tab_kru& A) {
    const std::string przy_h = " (h = " + format_ogolny(h) + " m)";
    struct Regula {
        Pole pole;
        std::string nazwa;
        double wartosc;
        const char* jednostka;
        bool zla;
        std::string polski, angielski;
    };
    std::vector<Regula> reguly = {
        {Pole::Fck, "fck", fck, " MPa", fck < 0, "ujemna wytrzymałość betonu, fck < 0",
         "negative concrete strength, fck < 0"},
        {Pole::Fyd, "fyd", fyd, " MPa", fyd < 0, "ujemna granica plastyczności stali, fyd < 0",
         "negative steel yield strength, fyd < 0"},
        {Pole::Es, "Es", es, " GPa", es < 0, "ujemny moduł sprężystości stali, Es < 0",
         "negative steel modulus, Es < 0"},
        {Pole::GammaC, "gamma_C", gammaC, "", gammaC < 0, "ujemny współczynnik częściowy betonu, gamma_C < 0",
         "negative partial factor for concrete, gamma_C < 0"},
        {Pole::Sze, "b", b, " m", b < 0, "ujemna szerokość przekroju, b < 0",
         "negative section width, b < 0"},
        // Without concrete the curve is the bars' alone, and any load within it "carried".
        {Pole::Sze, "b", b, " m", b == 0, "przekrój bez betonu, b = 0", "a section without concrete, b = 0"},
        // Wider, the concrete block near N = 0 is so shallow that the sweep's first positions
        // cannot follow it: the curve there would be too coarse to judge by.
        {Pole::Sze, "b", b, " m", b > kNajwiekszaSzerokosc, "szerokość przekroju ponad 100 m, b > 100 m",
         "section width above 100 m, b > 100 m"},
        {Pole::Wys, "h", h, " m", h < 0, "ujemna wysokość przekroju, h < 0",
         "negative section height, h < 0"},
    };
    for (int j = 1; j <= kWarstwy; ++j) {
        const std::string nazwa = "a" + std::to_string(j), warstwa = std::to_string(j);
        if (j == 1)
            reguly.push_back({pole_a(j), nazwa, a[j], " m", a[j] > h,
                              "warstwa 1 ponad górną krawędzią" + przy_h + ", wysokość użyteczna d < 0",
                              "layer 1 above the upper edge" + przy_h + ", effective depth d < 0"});
        if (j == kWarstwy)
            reguly.push_back({pole_a(j), nazwa, a[j], " m", a[j] < 0,
                              "warstwa 5 pod dolną krawędzią, wysokość użyteczna d < 0",
                              "layer 5 below the lower edge, effective depth d < 0"});
        const bool z_polem = A[j] != 0;
        reguly.push_back({pole_a(j), nazwa, a[j], " m", z_polem && a[j] > h,
                          "warstwa " + warstwa + " ponad górną krawędzią" + przy_h,
                          "layer " + warstwa + " above the upper edge" + przy_h});
        reguly.push_back({pole_a(j), nazwa, a[j], " m", z_polem && a[j] < 0,
                          "warstwa " + warstwa + " pod dolną krawędzią" + przy_h,
                          "layer " + warstwa + " below the lower edge" + przy_h});
    }
    for (int j = 1; j <= kWarstwy; ++j)
        reguly.push_back({pole_A(j), "A" + std::to_string(j), A[j], " cm²", A[j] < 0, "pole zbrojenia ujemne",
                          "negative reinforcement area"});
    for (const auto& r : reguly) {
        if (!r.zla) continue;
        const std::string pole = r.nazwa + " = " + format_ogolny(r.wartosc) + r.jednostka + ": ";
        throw BladPrzekroju(r.pole, pole + r.polski, pole + r.angielski);
    }
}

}  // namespace

StanObliczen::Galaz StanObliczen::galaz(int nr) {
    // Whatever takes a branch's arrays to write them changes the curve: the count says so.
    ++rewizja;
    if (nr == 1)
        return {tksi1, tiks1, tome1, tdze1, tbet1, tzet1, tfco1, teps1, tsig1, tfst1, tsil1, tmom1, th1, ta1};
    return {tksi2, tiks2, tome2, tdze2, tbet2, tzet2, tfco2, teps2, tsig2, tfst2, tsil2, tmom2, th2, ta2};
}

void sprawdz_alfa_cc(double alfa_cc) {
    if (alfa_cc >= kNajmniejszeAlfaCc && alfa_cc <= 1) return;
    const std::string pole = "alfa_cc = " + format_ogolny(alfa_cc) + ": ";
    throw BladDwujezyczny(pole + "współczynnik αcc poza zakresem 0,5 ≤ αcc ≤ 1",
                          pole + "the factor αcc outside 0,5 ≤ αcc ≤ 1");
}

void StanObliczen::btn_Oblicz_Click() {
    ++rewizja;
    // Each value is stored as soon as it is read, so a bad text leaves the ones before it new.
    fck = liczba_pola(formularz_, Pole::Fck);
    const double fyd_mpa = liczba_pola(formularz_, Pole::Fyd);
    fyd = z_pola(Pole::Fyd, [&] { return skonczona(fyd_mpa * 1000); });
    const double es_gpa = liczba_pola(formularz_, Pole::Es);
    es = z_pola(Pole::Es, [&] { return skonczona(es_gpa * 1000); });
    gammaC = liczba_pola(formularz_, Pole::GammaC);
    szerokosc = liczba_pola(formularz_, Pole::Sze);
    wysokosc = liczba_pola(formularz_, Pole::Wys);
    for (int j = 1; j <= kWarstwy; ++j)
        th1[j] = liczba_pola(formularz_, pole_a(j));
    tab_kru pola_cm2{};
    for (int j = 1; j <= kWarstwy; ++j) {
        pola_cm2[j] = liczba_pola(formularz_, pole_A(j));
        ta1[j] = pola_cm2[j] / 10000;
    }
    sila = liczba_pola(formularz_, Pole::Sil);
    moment = liczba_pola(formularz_, Pole::Mom);
    sprawdz_przekroj(fck, fyd_mpa, es_gpa, gammaC, szerokosc, wysokosc, th1, pola_cm2);
    sprawdz_alfa_cc(formularz_.alfa_cc());
    netto = formularz_.netto();

    // Three separate tests, as the radio buttons are read; exactly one is checked in the window.
    try {
        for (int model = 1; model <= 3; ++model)
            if (formularz_.model_wybrany(model)) przelicz_model(model);
    } catch (BladZmiennoprzecinkowy& e) {
        // A fault the stages did not tie to a field: model 2's λ is 0 at fck = 370 MPa; an
        // overflow is the value furthest from its field's ordinary size.
        if (!e.pole() && formularz_.model_wybrany(2) && lambda == 0) e.przypisz_pole(Pole::Fck);
        if (!e.pole() && e.rodzaj() == BladZmiennoprzecinkowy::Rodzaj::Nadmiar) {
            std::array<double, kPolaPrzekroju> wpisane = {fck, fyd_mpa, es_gpa, gammaC, szerokosc, wysokosc};
            for (int j = 1; j <= kWarstwy; ++j) {
                wpisane[static_cast<std::size_t>(pole_a(j))] = th1[j];
                wpisane[static_cast<std::size_t>(pole_A(j))] = pola_cm2[j];
            }
            if (const auto pole = najdalszy_od_zwyklego(wpisane)) e.przypisz_pole(*pole);
        }
        throw;
    }

    obliczone = true;
    pokaz_kropke = false;
}

void StanObliczen::przelicz_model(int model) {
    // 3.1.6(1); at αcc = 1 the product is exactly fck/γC. fcd in kPa overflows through a huge fck
    // (one that overflows in kPa by itself) or through a γC near zero.
    try {
        fcd = roz::fcd(formularz_.alfa_cc(), fck, gammaC);
    } catch (BladZmiennoprzecinkowy& e) {
        // γC = 0 divides by zero; an overflow is fck's when fck alone overflows in kPa.
        const bool przez_fck =
            e.rodzaj() == BladZmiennoprzecinkowy::Rodzaj::Nadmiar && !std::isfinite(fck * 1000);
        e.przypisz_pole(przez_fck ? Pole::Fck : Pole::GammaC);
        throw;
    }
    // Es = 0 divides by zero; the overflow of a tiny Es is Es's too (fyd in kPa is finite).
    epsyd = z_pola(Pole::Es, [&] { return dziel(fyd, es); });

    if (model == 2) {  // EN 1992-1-1 Table 3.1 and 3.1.7(3) for fck > 50 MPa
        z_pola(Pole::Fck, [&] {
            epsc3 = skonczona(1.75 + 0.01375 * (fck - 50));
            const double t = skonczona((90 - fck) / 100);
            const double t2 = skonczona(t * t);
            epscu3 = skonczona(2.6 + 35 * skonczona(t2 * t2));
            eta = skonczona(1 - (fck - 50) / 200);
            lambda = skonczona(0.8 - (fck - 50) / 400);
        });
    } else if (model == 3) {
        eta = 1.0;
        lambda = 0.8;
        epsc2 = 2.0;
        epscu2 = 3.5;
    }

    przelicz_galaz(1);
    // Branch 2 is the section turned upside down: its layer j is the entered layer 6 − j.
    for (int j = 1; j <= kWarstwy; ++j) {
        th2[j] = skonczona(wysokosc - th1[kWarstwy + 1 - j]);
        ta2[j] = ta1[kWarstwy + 1 - j];
    }
    przelicz_galaz(2);
}

void StanObliczen::przelicz_galaz(int nr) {
    const tab_kru& th = nr == 1 ? th1 : th2;
    d = skonczona(wysokosc - th[1]);
    // d = 0: layer 1 at the upper edge (a1 = h), or in branch 2 layer 5 at the lower one (a5 = 0).
    ksih = z_pola(nr == 1 ? pole_a(1) : pole_a(kWarstwy), [&] { return skonczona(1 + dziel(th[1], d)); });
    Oblicz_Ksi(nr);
    Oblicz_Beton(nr);
    Oblicz_Sile_Betonu(nr);
    Oblicz_Odksztalcenia(nr);
    Oblicz_Naprezenia(nr);
    Oblicz_Sily_Stali(nr);
    Oblicz_Sile_i_Moment(nr);
}

// The stages themselves are etapy.h's, written once for any number of layers; here they run on
// the five layers of branch 1 or 2 with the state's parameters. Every stage tests each step of its
// formulas and each value before it stores it (see zmiennoprzecinkowe.h), so a fault is raised at
// the exact element where it occurs, with everything before that element stored and everything
// after it as it was.

void StanObliczen::Oblicz_Ksi(int nr) {
    if (!galaz_istnieje(nr)) return;
    Galaz g = galaz(nr);
    etapy::ksi(g, d);
}

void StanObliczen::Oblicz_Beton(int nr) {
    if (!galaz_istnieje(nr)) return;
    Galaz g = galaz(nr);
    // Three separate tests, as the driver makes them.
    for (int model = 1; model <= 3; ++model)
        if (formularz_.model_wybrany(model)) etapy::beton(g, model, wysokosc, ksih, eta, lambda);
}

void StanObliczen::Oblicz_Sile_Betonu(int nr) {
    if (!galaz_istnieje(nr)) return;
    Galaz g = galaz(nr);
    etapy::sila_betonu(g, d, szerokosc, fcd);
}

void StanObliczen::Oblicz_Odksztalcenia(int nr) {
    if (!galaz_istnieje(nr)) return;
    Galaz g = galaz(nr);
    for (int model = 1; model <= 3; ++model)
        if (formularz_.model_wybrany(model))
            etapy::odksztalcenia(g, kWarstwy, model, d, wysokosc, ksih, epsc3, epscu3);
}

void StanObliczen::Oblicz_Naprezenia(int nr) {
    if (!galaz_istnieje(nr)) return;
    Galaz g = galaz(nr);
    etapy::naprezenia(g, kWarstwy, epsyd, fyd, es);
}

void StanObliczen::Oblicz_Sily_Stali(int nr) {
    if (!galaz_istnieje(nr)) return;
    Galaz g = galaz(nr);
    if (!netto) {
        etapy::sily_stali(g, kWarstwy);
        return;
    }
    for (int model = 1; model <= 3; ++model)
        if (formularz_.model_wybrany(model))
            etapy::sily_stali_netto(g, kWarstwy, model, wysokosc, fcd, eta, lambda, epsc2);
}

void StanObliczen::Oblicz_Sile_i_Moment(int nr) {
    if (!galaz_istnieje(nr)) return;
    Galaz g = galaz(nr);
    etapy::sila_i_moment(g, kWarstwy, nr, wysokosc);
}

std::array<ZakresGalezi, 2> zakres_galezi(const StanObliczen& s) {
    auto zakres = [](const tab_dlu& sily, const tab_dlu& momenty) {
        const auto [n_min, n_max] = std::minmax_element(sily.begin(), sily.end());
        const auto [m_min, m_max] = std::minmax_element(momenty.begin(), momenty.end());
        return ZakresGalezi{*n_min, *n_max, *m_min, *m_max};
    };
    return {zakres(s.tsil1, s.tmom1), zakres(s.tsil2, s.tmom2)};
}

}  // namespace roz
