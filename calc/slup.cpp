// The column checks: the judged point of a member, the reinforcement limits, the models' range.
#include "slup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bledy.h"
#include "kombinacja.h"
#include "liczby.h"
#include "obliczenia.h"
#include "os_z.h"
#include "wzory.h"
#include "zginanie_589.h"
#include "zmiennoprzecinkowe.h"

namespace roz {

namespace {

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

// 5.8.8.3(2): is, the radius of gyration of the layers' areas (their sum As) about mid-height [m];
// a layer of area 0, which may stand anywhere, adds nothing.
double is_zbrojenia(const PrzekrojSlupa& s, double As) {
    double moment_bezwladnosci = 0;  // Σ A·y², m⁴
    for (std::size_t j = 1; j < s.A.size(); ++j) {
        if (s.A[j] == 0) continue;
        const double y = skonczona(s.a[j] - s.h / 2);
        moment_bezwladnosci = skonczona(moment_bezwladnosci + s.A[j] * y * y);
    }
    return pierwiastek(dziel(moment_bezwladnosci, As));
}

// εyd = fyd/Es as a strain: es is kPa per ‰, so fyd/es is εyd in ‰, a thousandth of that the strain.
double epsyd(const PrzekrojSlupa& s) {
    return dziel(s.fyd, s.es) / 1000;
}

// 5.8.3.1(1) and 5.8.3.2(1) for NEd > 0; M0 is left to the caller.
Smuklosc smuklosc(const PrzekrojSlupa& s, const DaneSlupa& slup, double NEd) {
    const double l0 = *slup.l0;
    Smuklosc z{};
    z.ei = slup.bez_imperfekcji ? 0.0 : slup.ei ? *slup.ei : ei(l0);
    z.znak_ei = 1;
    z.i = i_przekroju(s.h);
    z.lambda = lambda(l0, z.i);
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
    k.is = is_zbrojenia(s, z.As);
    k.d = skonczona(s.h / 2 + k.is);
    k.epsyd = epsyd(s);
    k.krzywizna0 = krzywizna_r0(k.epsyd, k.d);
    // 5.8.8.3(3)
    k.nu = skonczona(1 + z.omega);
    k.Kr = std::clamp(dziel(skonczona(k.nu - z.n), skonczona(k.nu - kNBal)), 0.0, 1.0);
    k.beta = beta_pelzania(s.fck, z.lambda);
    k.Kfi = slup.fi_ef ? K_fi(k.beta, *slup.fi_ef) : 1.0;
    k.krzywizna = skonczona(k.Kr * k.Kfi * k.krzywizna0);
    // 5.8.8.2(3) and (4)
    const double l0 = *slup.l0;
    k.e2 = dziel(skonczona(k.krzywizna * l0 * l0), slup.c);
    k.M2 = skonczona(NEd * k.e2);
    return k;
}

// The point judged for the first-order moment m0ed (its direction `znak`, ±1, which a zero
// moment needs), from M0 with the imperfection in z (none without l0) and the second-order moment
// of the load, k2, where λ reached λlim.
PunktOceniany punkt(double NEd, double M, const std::optional<Smuklosc>& z,
                    const std::optional<KrzywiznaNominalna>& k2, double m0ed, double znak) {
    PunktOceniany p{};
    p.NEd = NEd;
    p.M = M;
    p.slup = z;
    p.M0Ed = m0ed;
    p.MEd = m0ed;
    if (k2) {
        p.drugi_rzad = k2;
        p.MEd = skonczona(m0ed + znak * k2->M2);
    }
    return p;
}

// An area in m² as cm² with `miejsca` decimals.
std::string cm2(double pole, int miejsca) {
    return format_stale(pole * 10000, miejsca);
}

// "⚠ As = a cm² op nazwa = g cm² (klauzula)", with the fewest decimals from two that tell a from g.
std::string ostrzezenie(double As, const char* op, const char* nazwa, double granica, const char* klauzula) {
    constexpr int kNajwiecejMiejsc = 6;
    int miejsca = 2;
    while (miejsca < kNajwiecejMiejsc && cm2(As, miejsca) == cm2(granica, miejsca))
        ++miejsca;
    return "⚠ As = " + cm2(As, miejsca) + " cm² " + op + " " + nazwa + " = " + cm2(granica, miejsca) +
           " cm² (" + klauzula + ")";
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
    for (std::size_t j = 1; j < s.A.size(); ++j)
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
    p.a.assign(s.th1.begin(), s.th1.end());
    p.A.assign(s.ta1.begin(), s.ta1.end());
    p.netto = s.netto;
    return p;
}

PrzekrojSlupa przekroj_slupa_z(const StanObliczen& s, const StanOsiZ& z) {
    PrzekrojSlupa p = przekroj_slupa(s);
    p.b = z.szerokosc;
    p.h = z.wysokosc;
    p.a = z.th1;
    p.A = z.ta1;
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
        {"l0z", slup.l0z, " m", slup.l0z && !(*slup.l0z >= 0), "ujemna długość efektywna, l0z < 0",
         "negative effective length, l0z < 0"},
        // 5.8.3.1(1): rm = 1 for an unbraced member; a typed one would be dropped unseen.
        {"rm", slup.rm, "", slup.rm && !slup.usztywniony, "pręt nieusztywniony ma rm = 1 (5.8.3.1(1))",
         "an unbraced member has rm = 1 (5.8.3.1(1))"},
    };
    for (const auto& r : reguly) {
        if (!r.zla) continue;
        const std::string pole =
            std::string(r.nazwa) + " = " + format_ogolny(*r.wartosc) + r.jednostka + ": ";
        throw BladDanychSlupa(r.nazwa, pole + r.polski, pole + r.angielski);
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
                  {"ei", slup.ei, " m"},
                  {"l0z", slup.l0z, " m"}};
    for (const auto& d : bez_l0)
        if (d.wartosc) {
            const std::string pole =
                std::string(d.nazwa) + " = " + format_ogolny(*d.wartosc) + d.jednostka + ": ";
            throw BladDanychSlupa(d.nazwa, pole + "dane pręta bez długości efektywnej l0",
                                  pole + "member data without an effective length l0");
        }
}

void sprawdz_slup_na_przekroju(const PrzekrojSlupa& s, const DaneSlupa& slup, double N_max) {
    if (!slup.l0) return;
    const double l0 = *slup.l0;
    // The fault of a step is that of the value named, as "l0 = 1e308 m: …".
    auto z_klucza = [](const char* klucz, double wartosc, const char* jednostka, auto&& krok) {
        try {
            return krok();
        } catch (const BladZmiennoprzecinkowy& e) {
            const std::string pole = std::string(klucz) + " = " + format_ogolny(wartosc) + jednostka + ": ";
            throw BladDanychSlupa(klucz, pole + komunikat_w_jezyku(e, pl), pole + komunikat_w_jezyku(e, en));
        }
    };
    const double As = suma_pol(s);
    if (l0 > 0 && !(As > 0)) {
        const std::string pole = "l0 = " + format_ogolny(l0) + " m: ";
        throw BladDanychSlupa("l0",
                              pole + "brak zbrojenia do sprawdzenia smukłości (d = h/2 + is, 5.8.8.3(2))",
                              pole + "no reinforcement for the slenderness check (d = h/2 + is, 5.8.8.3(2))");
    }
    const double N = std::max(N_max, 0.0);
    // 5.8.3.2(1) and the length in e2 = (1/r)·l0²/c, 5.8.8.2(3).
    const double i = i_przekroju(s.h);
    const double smuklosc_l0 = z_klucza("l0", l0, " m", [&] { return lambda(l0, i); });
    const double l0_2 = z_klucza("l0", l0, " m", [&] { return skonczona(l0 * l0); });
    const double l0_2_c = z_klucza("c", slup.c, "", [&] { return dziel(l0_2, slup.c); });
    // 5.2(7): NEd·ei.
    const double mimosrod = slup.ei ? *slup.ei : ei(l0);
    const double M_ei = slup.ei ? z_klucza("ei", mimosrod, " m", [&] { return skonczona(N * mimosrod); })
                                : z_klucza("l0", l0, " m", [&] { return skonczona(N * mimosrod); });
    // 5.8.8.3(4): Kφ.
    double Kfi = 1;
    if (slup.fi_ef) {
        const double fi = *slup.fi_ef;
        const double beta = beta_pelzania(s.fck, smuklosc_l0);
        Kfi = z_klucza("fi_ef", fi, "", [&] { return K_fi(beta, fi); });
    }
    if (!(l0 > 0)) return;
    // 5.8.8.3(1)-(4) at Kr = 1, its largest: e2 and M2 of any load up to N_max are no larger. Kφ
    // above 1 needs a short member (λ < 150·β), so then φef is the value to blame, otherwise l0.
    const double krzywizna0 = krzywizna_r0(epsyd(s), skonczona(s.h / 2 + is_zbrojenia(s, As)));
    auto drugi_rzad = [&] {
        const double e2 = skonczona(skonczona(Kfi * krzywizna0) * l0_2_c);
        return skonczona(M_ei + skonczona(N * e2));
    };
    if (Kfi > 1)
        z_klucza("fi_ef", *slup.fi_ef, "", drugi_rzad);
    else
        z_klucza("l0", l0, " m", drugi_rzad);
}

namespace {

// What every point of a load shares, whatever its moment: the imperfection, the slenderness and the
// second-order moment (5.2(7), 5.8.3, 5.8.8) and the minimum moment (6.1(4)), worked out once.
struct WspolneObciazenia {
    double NEd;
    bool jak_podano;  // NEd ≤ 0, or no rule adds a moment: the point as given
    std::optional<Smuklosc> z;
    std::optional<KrzywiznaNominalna> k2;  // where λ ≥ λlim
    std::optional<double> e0;              // m
    double minimalny = 0;                  // NEd·e0, kNm
};

WspolneObciazenia wspolne_obciazenia(const PrzekrojSlupa& s, const DaneSlupa& slup, double NEd) {
    sprawdz_dane_slupa(slup);
    skonczona(NEd);
    WspolneObciazenia w{NEd, NEd <= 0 || (!slup.l0 && !slup.e0), {}, {}, {}, 0};
    if (w.jak_podano) return w;
    if (slup.l0) {
        w.z = smuklosc(s, slup, NEd);
        // 5.8.3.1(1): second-order effects may be ignored while λ is below λlim; from λlim on they
        // are added by nominal curvature, 5.8.8.2(1). At λ = λlim exactly the safe side is taken.
        if (w.z->lambda >= w.z->lambda_lim) w.k2 = krzywizna_nominalna(s, slup, *w.z, NEd);
    }
    if (slup.e0) {
        w.e0 = e0(s.h);
        w.minimalny = skonczona(NEd * *w.e0);
    }
    return w;
}

// The points of the first-order moment M (punkty_oceniane), each of section `gdzie`, appended to
// `punkty`; with M2 where `drugi_rzad` and λ ≥ λlim.
void dodaj_punkty(std::vector<PunktOceniany>& punkty, const WspolneObciazenia& w, double M, bool drugi_rzad,
                  PrzekrojPreta gdzie = PrzekrojPreta::Jeden,
                  const std::optional<MomentyKoncowe>& konce = {}) {
    skonczona(M);
    const std::size_t od = punkty.size();
    std::vector<double> znaki;  // the direction of each point of this section
    auto dodaj = [&](const std::optional<Smuklosc>& zi, double m0ed, double znak, bool e0_decyduje) {
        for (std::size_t i = od; i < punkty.size(); ++i)
            if (punkty[i].M0Ed == m0ed && znaki[i - od] == znak) {
                // The same point from the other imperfection: the one acting its way tells it.
                if (zi && zi->znak_ei == znak) punkty[i].slup = zi;
                return;
            }
        znaki.push_back(znak);
        PunktOceniany p = punkt(w.NEd, M, zi, drugi_rzad ? w.k2 : std::nullopt, m0ed, znak);
        p.e0 = w.e0;
        p.e0_decyduje = e0_decyduje;
        p.przekroj_preta = gdzie;
        p.konce = konce;
        punkty.push_back(std::move(p));
    };
    if (w.jak_podano) return dodaj(std::nullopt, M, 1, false);

    // The direction of M, positive for M = 0: its points come first.
    const double kierunek = M < 0 ? -1 : 1;
    // The imperfection with M and against it (5.2(1)P: the unfavourable direction); none without l0.
    for (const double znak_ei : {kierunek, -kierunek}) {
        std::optional<Smuklosc> zi = w.z;
        double m0 = M;
        if (zi) {
            zi->znak_ei = znak_ei;
            m0 = skonczona(M + znak_ei * skonczona(w.NEd * zi->ei));
            zi->M0 = m0;
        }
        // A zero first-order moment takes the direction of its candidate.
        const double znak = m0 > 0 ? 1 : m0 < 0 ? -1 : znak_ei;
        if (w.e0 && w.minimalny > std::abs(m0)) {
            // 6.1(4): the minimum moment, in either direction, its own first.
            dodaj(zi, znak * w.minimalny, znak, true);
            dodaj(zi, -znak * w.minimalny, -znak, true);
        } else {
            dodaj(zi, m0, znak, false);
        }
        if (!zi) break;
    }
}

}  // namespace

std::vector<PunktOceniany> punkty_oceniane(const PrzekrojSlupa& s, const DaneSlupa& slup, double NEd,
                                           double M, bool drugi_rzad) {
    std::vector<PunktOceniany> punkty;
    punkty.reserve(4);
    dodaj_punkty(punkty, wspolne_obciazenia(s, slup, NEd), M, drugi_rzad);
    return punkty;
}

MomentyKoncowe momenty_koncowe(double M_gora, double M_dol, bool usztywniony, double M_ei) {
    MomentyKoncowe m{};
    const bool dol_wiekszy = std::abs(M_dol) > std::abs(M_gora);
    m.M02 = dol_wiekszy ? M_dol : M_gora;
    m.M01 = dol_wiekszy ? M_gora : M_dol;
    // 5.8.3.1(1): rm positive when both ends are bent the same way, of the end moments with the
    // imperfection in M02's direction (|M01| ≤ |M02| keeps it within ±1); 1 for an unbraced member
    // and where there is no moment at all (C = 0.7, the value without rm).
    const double ei = m.M02 < 0 ? -std::abs(M_ei) : std::abs(M_ei);
    const double rm = (m.M01 + ei) / (m.M02 + ei);
    m.rm = !usztywniony || !std::isfinite(rm) ? 1 : rm;
    // 5.8.8.2(2): M0e = 0.6·M02 + 0.4·M01 ≥ 0.4·M02, in the sign of M02, of the end moments as
    // given (the imperfection is added to it afterwards).
    if (usztywniony) m.M0e = m.M02 == 0 ? 0.0 : m.M02 * std::max(0.6 + 0.4 * m.M01 / m.M02, 0.4);
    return m;
}

std::vector<PunktOceniany> punkty_obciazenia(const PrzekrojSlupa& s, const DaneSlupa& slup,
                                             const Kombinacja& k) {
    DaneSlupa d = slup;
    if (k.l0) d.l0 = k.l0;
    if (!k.konce()) return punkty_oceniane(s, d, k.NEd, k.MEd);
    // NEd·ei for rm: the imperfection the member's points take (none without l0 or under tension).
    const double M_ei = d.l0 && k.NEd > 0 ? k.NEd * (d.ei ? *d.ei : ei(*d.l0)) : 0;
    MomentyKoncowe m = momenty_koncowe(*k.M_gora, *k.M_dol, d.usztywniony, M_ei);
    if (!d.l0) m.M0e.reset();  // no mid-height without a member: the notes do not give it
    // λlim of the load's own rm (an unbraced member's rm = 1 is C = 0.7, the value without one).
    if (d.l0 && d.usztywniony) d.rm = m.rm;
    const WspolneObciazenia w = wspolne_obciazenia(s, d, k.NEd);
    std::vector<PunktOceniany> punkty;
    punkty.reserve(12);
    const double Mg = *k.M_gora, Md = *k.M_dol;
    if (!d.l0) {
        // The section alone: each end as a load of its own.
        dodaj_punkty(punkty, w, Mg, false, PrzekrojPreta::Gora, m);
        dodaj_punkty(punkty, w, Md, false, PrzekrojPreta::Dol, m);
    } else if (d.usztywniony) {
        // 5.8.8.2: the ends of a braced member are held, with no curvature there; mid-height has
        // the equivalent moment and, beyond λlim, M2.
        dodaj_punkty(punkty, w, Mg, false, PrzekrojPreta::Gora, m);
        dodaj_punkty(punkty, w, Md, false, PrzekrojPreta::Dol, m);
        dodaj_punkty(punkty, w, *m.M0e, true, PrzekrojPreta::Srodek, m);
    } else {
        // An unbraced member: the end of the larger first-order moment takes M2 (both, where the
        // two are as large).
        dodaj_punkty(punkty, w, Mg, std::abs(Mg) >= std::abs(Md), PrzekrojPreta::Gora, m);
        dodaj_punkty(punkty, w, Md, std::abs(Md) >= std::abs(Mg), PrzekrojPreta::Dol, m);
    }
    return punkty;
}

void sprawdz_obciazenia(const DaneSlupa& slup, const std::vector<Kombinacja>& kombinacje) {
    if (!slup.rm) return;
    for (const Kombinacja& k : kombinacje)
        if (k.konce() || k.konce_z()) {
            const std::string pole = "rm = " + format_ogolny(*slup.rm) + ": ";
            throw BladDwujezyczny(
                pole +
                    "kombinacje podają momenty końcowe, z których rm = M01/M02 wynika dla każdej; usuń rm z "
                    "[slup]",
                pole +
                    "the combinations give end moments, from which rm = M01/M02 follows for each; remove rm "
                    "from [slup]");
        }
}

OcenaPunktow ocen_punkty(const KrzywaNM& krzywa, const std::vector<PunktOceniany>& punkty) {
    // Every point of a load has its NEd: MRd± at NEd is found once, for the one that governs.
    // The same moment from two sections of a member (both ends raised to NEd·e0) is judged once.
    std::vector<Werdykt> werdykty;
    werdykty.reserve(punkty.size());
    for (std::size_t i = 0; i < punkty.size(); ++i) {
        const PunktOceniany& p = punkty[i];
        std::size_t j = 0;
        while (j < i && punkty[j].MEd != p.MEd)
            ++j;
        if (j < i) {
            werdykty.push_back(werdykty[j]);
            continue;
        }
        Werdykt w;
        w.eta = krzywa.eta(p.NEd, p.MEd);
        w.nosnosc = w.eta ? miesci_sie(*w.eta, 1.0) : krzywa.wewnatrz(p.NEd, p.MEd);
        werdykty.push_back(w);
    }
    std::size_t i = decydujaca(werdykty).value();
    // Of η that agree to the last bits, the first point's: a symmetric section's mirror image
    // does not take its place.
    if (const auto eta = werdykty[i].eta)
        for (std::size_t j = 0; j < i; ++j)
            if (werdykty[j].eta && *werdykty[j].eta >= *eta * (1 - kRemisPunktow)) {
                i = j;
                break;
            }
    werdykty[i].mrd = krzywa.mrd(punkty[i].NEd);
    return {i, werdykty[i]};
}

bool ponad(double a, double b) {
    return a > b * (1 + kTolerancjaGranic);
}

std::optional<GraniceZbrojenia> granice_zbrojenia(const PrzekrojSlupa& s, Element element, double NEd_max) {
    const bool sciana = element == Element::Sciana;
    // 9.5.2 is the column's, a compression member's: for loads in tension alone it has nothing to
    // say. A wall's minimum of 9.6.2(1) is a fraction of the concrete, whatever the loads.
    if (!sciana && !(NEd_max > 0)) return std::nullopt;
    GraniceZbrojenia g{};
    g.element = element;
    g.As = suma_pol(s);
    const double Ac = skonczona(s.b * s.h);
    g.As_min = sciana ? As_v_min(Ac) : As_min(NEd_max, s.fyd, Ac);
    g.As_max = sciana ? As_v_max(Ac) : As_max(Ac);
    g.za_malo = ponad(g.As_min, g.As);
    g.za_duzo = ponad(g.As, g.As_max);
    return g;
}

std::vector<std::string> ostrzezenia_zbrojenia(const GraniceZbrojenia& g) {
    const bool sciana = g.element == Element::Sciana;
    const char* klauzula = sciana ? "9.6.2" : "9.5.2";
    std::vector<std::string> t;
    if (g.za_malo) t.push_back(ostrzezenie(g.As, "<", sciana ? "As,vmin" : "As,min", g.As_min, klauzula));
    if (g.za_duzo) t.push_back(ostrzezenie(g.As, ">", sciana ? "As,vmax" : "As,max", g.As_max, klauzula));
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

SprawdzenieSlupa::SprawdzenieSlupa(const StanObliczen& s, int model, const DaneSlupa& slup,
                                   const std::optional<UkladPretow>& prety)
    : przekroj_(przekroj_slupa(s)), slup_(slup), model_(model), krzywa_(s) {
    sprawdz_dane_slupa(slup_);
    if (!prety) {
        blad_z_ = Powod{"zginanie ukośne: przekrój bez prętów w planie",
                        "biaxial bending: the section without its bars in plan"};
        return;
    }
    try {
        z_ = std::make_shared<const SprawdzenieDwukierunkowe>(s, model, *prety);
    } catch (const Blad& e) {
        blad_z_ = Powod{e.komunikat(pl), e.komunikat(en)};
    }
}

OcenaObciazenia SprawdzenieSlupa::ocen(double NEd, double M) const {
    if (oba_kierunki(NEd)) {
        Kombinacja k{"", NEd, M, 0};
        k.Mz = 0.0;
        return ocen_dwukierunkowo(*this, *z_, k, true);
    }
    std::vector<PunktOceniany> punkty = punkty_oceniane(przekroj_, slup_, NEd, M);
    OcenaPunktow o = ocen_punkty(krzywa_, punkty);
    o.werdykt.ustalony = werdykt_dany();
    return {std::move(punkty[o.indeks]), o.werdykt, nullptr};
}

OcenaObciazenia SprawdzenieSlupa::ocen(const Kombinacja& k, bool obie_metody) const {
    if (k.dwukierunkowa()) {
        if (!z_) throw BladDwujezyczny(blad_z_->pl, blad_z_->en);
        return ocen_dwukierunkowo(*this, *z_, k, obie_metody);
    }
    if (oba_kierunki(k.NEd)) {
        Kombinacja z = k;
        z.Mz = 0.0;
        return ocen_dwukierunkowo(*this, *z_, z, obie_metody);
    }
    if (!k.konce() && !k.l0) return ocen(k.NEd, k.MEd);
    std::vector<PunktOceniany> punkty = punkty_obciazenia(przekroj_, slup_, k);
    OcenaPunktow o = ocen_punkty(krzywa_, punkty);
    o.werdykt.ustalony = werdykt_dany();
    return {std::move(punkty[o.indeks]), o.werdykt, nullptr};
}

std::vector<OcenaObciazenia> SprawdzenieSlupa::ocen(const std::vector<Kombinacja>& kombinacje) const {
    std::vector<OcenaObciazenia> oceny;
    oceny.reserve(kombinacje.size());
    for (const Kombinacja& k : kombinacje)
        oceny.push_back(ocen(k));
    return oceny;
}

bool dwukierunkowe(const std::vector<Kombinacja>& obciazenia) {
    return std::any_of(obciazenia.begin(), obciazenia.end(),
                       [](const Kombinacja& k) { return k.dwukierunkowa(); });
}

bool potrzebne_prety(const std::vector<Kombinacja>& obciazenia, const DaneSlupa& slup,
                     const UkladPretow& prety) {
    return !prety.pusty() && (slup.l0 || dwukierunkowe(obciazenia));
}

std::optional<double> OcenaDwukierunkowa::eta_druga() const {
    if (regula == RegulaUkosna::Dokladna) return eta_589;
    return dokladna ? dokladna->eta : std::nullopt;
}

std::optional<std::size_t> decydujaca(const std::vector<OcenaObciazenia>& oceny) {
    std::vector<Werdykt> w;
    w.reserve(oceny.size());
    for (const OcenaObciazenia& o : oceny)
        w.push_back(o.werdykt);
    return decydujaca(w);
}

const char* slowo_przekroju(PrzekrojPreta p, TOznacz_Jezyk jezyk) {
    const bool polski = jezyk != en;
    switch (p) {
        case PrzekrojPreta::Gora:
            return polski ? "góra" : "top";
        case PrzekrojPreta::Dol:
            return polski ? "dół" : "bottom";
        case PrzekrojPreta::Srodek:
            return polski ? "środek" : "mid";
        case PrzekrojPreta::Jeden:
            break;
    }
    return "";
}

std::string uwagi_punktu(const PunktOceniany& p, TOznacz_Jezyk jezyk) {
    std::string t;
    auto dodaj = [&](const std::string& u) {
        if (!t.empty()) t += ", ";
        t += u;
    };
    if (const auto& m = p.konce) {
        auto kNm = [](double v) { return format_stale(v, 1) + " kNm"; };
        dodaj(slowo_przekroju(p.przekroj_preta, jezyk));
        dodaj("M01 = " + kNm(m->M01));
        dodaj("M02 = " + kNm(m->M02));
        if (m->M0e) dodaj("M0e = " + kNm(*m->M0e));
    }
    // The imperfection with its direction: M0 = M + NEd·ei.
    if (p.slup) dodaj("ei = " + mm(p.slup->ei == 0 ? 0.0 : p.slup->znak_ei * p.slup->ei) + " mm");
    if (p.e0_decyduje) dodaj("e0");
    if (p.drugi_rzad) {
        dodaj("λ > λlim");
        dodaj("e2 = " + mm(p.drugi_rzad->e2) + " mm");
    }
    return t;
}

}  // namespace roz
