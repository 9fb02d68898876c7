// The calculation driver and the seven stages of one curve branch.
#include "obliczenia.h"

#include <limits>

#include "liczby.h"
#include "zmiennoprzecinkowe.h"

namespace roz {

namespace {

// Parabola-rectangle law with εc2 = 2 ‰ and εcu2 = 3.5 ‰ (εc2/εcu2 = 4/7): the block's fullness
// 1 − (1/3)(4/7), the depth of its resultant as a fraction of x, and the terms of ω and ζ once the
// whole section is compressed about the pivot at 3/7 of h.
constexpr double k17_21 = 17.0 / 21.0;
constexpr double k99_238 = 99.0 / 238.0;
constexpr double k4_21 = 4.0 / 21.0;
constexpr double k99_14 = 99.0 / 14.0;
constexpr double k24_7 = 24.0 / 7.0;
constexpr double k3_7 = 3.0 / 7.0;

// Relative depths of the first and the last position of the sweep.
constexpr double kKsiPierwsze = 0.0001;
constexpr double kKsiOstatnie = 5000.0;
constexpr double kKrokKsi = 0.01;

double wczytaj(const OknoDanych& okno, Pole pole) {
    return parsuj_liczbe(okno.tekst(pole));
}

bool galaz_istnieje(int nr) {
    return nr == 1 || nr == 2;
}

}  // namespace

StanObliczen::Galaz StanObliczen::galaz(int nr) {
    if (nr == 1)
        return {tksi1, tiks1, tome1, tdze1, tbet1, tzet1, tfco1, teps1, tsig1, tfst1, tsil1, tmom1, th1, ta1};
    return {tksi2, tiks2, tome2, tdze2, tbet2, tzet2, tfco2, teps2, tsig2, tfst2, tsil2, tmom2, th2, ta2};
}

void StanObliczen::btn_Oblicz_Click() {
    // Each value is stored as soon as it is read, so a bad text leaves the ones before it new.
    fck = wczytaj(okno_, Pole::Fck);
    fyd = skonczona(wczytaj(okno_, Pole::Fyd) * 1000);
    es = skonczona(wczytaj(okno_, Pole::Es) * 1000);
    gammaC = wczytaj(okno_, Pole::GammaC);
    szerokosc = wczytaj(okno_, Pole::Sze);
    wysokosc = wczytaj(okno_, Pole::Wys);
    for (int j = 1; j <= kWarstwy; ++j)
        th1[j] = wczytaj(okno_, pole_a(j));
    for (int j = 1; j <= kWarstwy; ++j)
        ta1[j] = wczytaj(okno_, pole_A(j)) / 10000;
    sila = wczytaj(okno_, Pole::Sil);
    moment = wczytaj(okno_, Pole::Mom);

    // Three separate tests, as the radio buttons are read; exactly one is checked in the window.
    for (int model = 1; model <= 3; ++model)
        if (okno_.model_wybrany(model)) przelicz_model(model);

    obliczone = true;
    pokaz_kropke = false;
    okno_.wlacz_kropke();
    okno_.odswiez();
}

void StanObliczen::przelicz_model(int model) {
    fcd = skonczona(dziel(fck, gammaC) * 1000);
    epsyd = dziel(fyd, es);

    if (model == 2) {  // EN 1992-1-1 Table 3.1 and 3.1.7(3) for fck > 50 MPa
        epsc3 = skonczona(1.75 + 0.01375 * (fck - 50));
        const double t = skonczona((90 - fck) / 100);
        const double t2 = skonczona(t * t);
        epscu3 = skonczona(2.6 + 35 * skonczona(t2 * t2));
        eta = skonczona(1 - (fck - 50) / 200);
        lambda = skonczona(0.8 - (fck - 50) / 400);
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
    ksih = skonczona(1 + dziel(th[1], d));
    Oblicz_Ksi(nr);
    Oblicz_Beton(nr);
    Oblicz_Sile_Betonu(nr);
    Oblicz_Odksztalcenia(nr);
    Oblicz_Naprezenia(nr);
    Oblicz_Sily_Stali(nr);
    Oblicz_Sile_i_Moment(nr);
}

// Each stage computes a position through one of two policies. `Szybko` computes into locals
// with plain arithmetic and notes whether a divisor or a result came out non-finite (an
// intermediate that overflows carries its infinity or NaN into the result, so checking the
// results is enough); the values are then stored together. Only when it notes something is the
// position computed again with `Dokladnie`, which checks every step and every value before
// storing it, so that the fault is raised at the exact element where it occurs and everything
// before it is stored. Both policies perform the same operations, so they store the same bits.
namespace {

constexpr double kMaksimum = std::numeric_limits<double>::max();

struct Szybko {
    bool zle = false;
    static double ok(double v) { return v; }
    double wynik(double v) {
        zle |= !(std::fabs(v) <= kMaksimum);
        return v;
    }
    double dziel(double a, double b) {
        wynik(b);
        return wynik(a / b);
    }
};

struct Dokladnie {
    static double ok(double v) { return skonczona(v); }
    static double wynik(double v) { return skonczona(v); }
    static double dziel(double a, double b) { return roz::dziel(a, b); }
};

}  // namespace

void StanObliczen::Oblicz_Ksi(int nr) {
    if (!galaz_istnieje(nr)) return;
    Galaz g = galaz(nr);
    // |ξ| <= 5000, so when d·5000 is finite every depth is.
    const bool pewne = std::isfinite(d * kKsiOstatnie);
    for (int i = 0; i < kPozycje - 1; ++i) {
        g.ksi[i] = i * kKrokKsi;
        g.iks[i] = pewne ? d * g.ksi[i] : skonczona(d * g.ksi[i]);
    }
    g.ksi[0] = kKsiPierwsze;
    g.iks[0] = skonczona(d * kKsiPierwsze);
    g.ksi[kPozycje - 1] = kKsiOstatnie;
    g.iks[kPozycje - 1] = skonczona(d * kKsiOstatnie);
}

namespace {

// ω and ζ (and β for model 3) of one position; see Oblicz_Beton.
template <class P>
void beton_pozycji(P& p, int model, double ksi, double x, double h, double ksih, double eta, double lambda,
                   double& om, double& dz, double& bt) {
    if (model == 1) {
        // Rectangular block 0.8·x deep at fcd; the whole section once 0.8·x passes h.
        if (x > h && !(1.25 * ksih >= ksi)) {
            om = ksih;
            dz = p.ok(1 - 0.5 * ksih);
        } else {
            om = p.ok(0.8 * ksi);
            dz = p.ok(1 - 0.4 * ksi);
        }
    } else if (model == 2) {
        // Rectangular block λ·x deep at η·fcd.
        if (ksi > ksih && !(p.dziel(ksih, lambda) >= ksi)) {
            om = p.ok(ksih * eta);
            dz = p.ok(1 - 0.5 * ksih);
        } else {
            om = p.ok(ksi * eta * lambda);
            dz = p.ok(1 - 0.5 * ksi * lambda);
        }
    } else if (ksi > ksih) {
        // Parabola-rectangle with the whole section compressed; β is the stress at the less
        // compressed edge as a fraction of fcd.
        const double mian = p.ok(7 * ksi - 3 * ksih);
        const double beta = p.dziel(p.ok(7 * (ksi - ksih) * (7 * ksi + ksih)), p.ok(mian * mian));
        bt = beta;
        const double ksih2 = p.ok(ksih * ksih);
        om = p.ok(k17_21 * ksih + k4_21 * beta * ksih);
        dz = p.dziel(p.ok(17 * ksih - k99_14 * ksih2 + 4 * beta * ksih - k24_7 * beta * ksih2),
                     p.ok(17 * ksih + 4 * beta * ksih));
    } else {
        om = p.ok(k17_21 * ksi);
        dz = p.ok(1 - k99_238 * ksi);
    }
}

}  // namespace

void StanObliczen::Oblicz_Beton(int nr) {
    if (!galaz_istnieje(nr)) return;
    Galaz g = galaz(nr);
    // Three separate tests, as the driver makes them.
    for (int model = 1; model <= 3; ++model) {
        if (!okno_.model_wybrany(model)) continue;
        for (int i = 0; i < kPozycje; ++i) {
            Szybko p;
            double om, dz, bt = g.bet[i];
            beton_pozycji(p, model, g.ksi[i], g.iks[i], wysokosc, ksih, eta, lambda, om, dz, bt);
            p.wynik(om);
            p.wynik(dz);
            p.wynik(bt);
            if (!p.zle) [[likely]] {
                g.ome[i] = om;
                g.dze[i] = dz;
                g.bet[i] = bt;
            } else {
                Dokladnie q;
                beton_pozycji(q, model, g.ksi[i], g.iks[i], wysokosc, ksih, eta, lambda, g.ome[i], g.dze[i],
                              g.bet[i]);
            }
        }
    }
}

void StanObliczen::Oblicz_Sile_Betonu(int nr) {
    if (!galaz_istnieje(nr)) return;
    Galaz g = galaz(nr);
    for (int i = 0; i < kPozycje; ++i) {
        const double z = d * g.dze[i];
        const double fc = g.ome[i] * szerokosc * d * fcd;
        if (std::isfinite(z) && std::isfinite(fc)) [[likely]] {
            g.zet[i] = z;
            g.fco[i] = fc;
        } else {
            g.zet[i] = skonczona(z);
            g.fco[i] = skonczona(fc);
        }
    }
}

namespace {

// Strains of the five layers at one position: pivot B (upper edge at εcu) while the neutral axis
// lies within the section, pivot C (εc at depth (1 − εc/εcu)·h) once the whole section is
// compressed; linear in depth in both cases. Every case is c·(x − y) / mian: the textbook forms
// (y − x)·(−εcu)/x and 1.75·(2x − 2y)/(2x − h) give the same numerators to the last bit, since
// negation and doubling are exact.
template <class P>
void odksztalcenia_pozycji(P& p, int model, double ksi, double x_zapisane, const StanObliczen& s,
                           const tab_kru& th, double* eps) {
    const double d = s.d, h = s.wysokosc;
    const double x = p.ok(ksi * d);
    const bool sciskany = model == 1 ? x_zapisane > h : ksi > s.ksih;
    double c, mian;
    if (!sciskany) {
        c = model == 2 ? s.epscu3 : 3.5;
        mian = x;
    } else if (model == 1) {
        c = 3.5;
        mian = p.ok(2 * x - h);
    } else if (model == 2) {
        c = s.epsc3;
        mian = p.ok(x - (1 - p.dziel(s.epsc3, s.epscu3)) * h);
    } else {
        c = 2.0;
        mian = p.ok(x - k3_7 * h);
    }
#pragma GCC unroll 5
    for (int j = 1; j <= kWarstwy; ++j) {
        const double y = p.ok(h - th[j]);
        eps[j] = p.dziel(p.ok(c * (x - y)), mian);
    }
}

}  // namespace

void StanObliczen::Oblicz_Odksztalcenia(int nr) {
    if (!galaz_istnieje(nr)) return;
    Galaz g = galaz(nr);
    for (int model = 1; model <= 3; ++model) {
        if (!okno_.model_wybrany(model)) continue;
        for (int i = 0; i < kPozycje; ++i) {
            Szybko p;
            tab_kru eps;
            odksztalcenia_pozycji(p, model, g.ksi[i], g.iks[i], *this, g.th, eps.data());
            if (!p.zle) [[likely]] {
#pragma GCC unroll 5
                for (int j = 1; j <= kWarstwy; ++j)
                    g.eps[i][j] = eps[j];
            } else {
                Dokladnie q;
                odksztalcenia_pozycji(q, model, g.ksi[i], g.iks[i], *this, g.th, g.eps[i].data());
            }
        }
    }
}

namespace {

// Stores a row of layer values computed without checks: all at once when all are finite,
// otherwise one by one up to the first that is not, which raises the overflow there.
inline void zapisz_wiersz(tab_kru& cel, const tab_kru& wartosci, bool zle) {
    if (!zle) [[likely]] {
#pragma GCC unroll 5
        for (int j = 1; j <= kWarstwy; ++j)
            cel[j] = wartosci[j];
    } else {
        for (int j = 1; j <= kWarstwy; ++j)
            cel[j] = skonczona(wartosci[j]);
    }
}

}  // namespace

void StanObliczen::Oblicz_Naprezenia(int nr) {
    if (!galaz_istnieje(nr)) return;
    Galaz g = galaz(nr);
    // Elastic-perfectly plastic steel, the same in tension and compression; the yield test is on
    // the strain, and a strain of exactly 0 counts as tension. -(es·(-ε)) is es·ε exactly, and
    // only a selected es·ε can overflow, so checking the chosen stress is enough.
    const double eyd = epsyd, f = fyd, e_s = es;
    for (int i = 0; i < kPozycje; ++i) {
        tab_kru sig;
        bool zle = false;
#pragma GCC unroll 5
        for (int j = 1; j <= kWarstwy; ++j) {
            const double eps = g.eps[i][j];
            const double sprezyste = e_s * eps;
            const bool rozciagany = !(eps > 0);
            const bool plynie = rozciagany ? !(-eps < eyd) : eps >= eyd;
            sig[j] = plynie ? (rozciagany ? -f : f) : sprezyste;
            zle |= !(std::fabs(sig[j]) <= kMaksimum);
        }
        zapisz_wiersz(g.sig[i], sig, zle);
    }
}

void StanObliczen::Oblicz_Sily_Stali(int nr) {
    if (!galaz_istnieje(nr)) return;
    Galaz g = galaz(nr);
    const tab_kru ta = g.ta;
    for (int i = 0; i < kPozycje; ++i) {
        tab_kru f;
        bool zle = false;
#pragma GCC unroll 5
        for (int j = 1; j <= kWarstwy; ++j) {
            f[j] = g.sig[i][j] * ta[j];
            zle |= !(std::fabs(f[j]) <= kMaksimum);
        }
        zapisz_wiersz(g.fst[i], f, zle);
    }
}

void StanObliczen::Oblicz_Sile_i_Moment(int nr) {
    if (!galaz_istnieje(nr)) return;
    Galaz g = galaz(nr);
    const tab_kru th = g.th;
    const double polowa = wysokosc / 2;
    double ramie[kWarstwy + 1];  // lever arm of each layer about mid-height
    for (int j = 1; j <= kWarstwy; ++j)
        ramie[j] = th[j] - polowa;
    for (int i = 0; i < kPozycje; ++i) {
        const tab_kru& f = g.fst[i];
        double n = g.fco[i];
#pragma GCC unroll 5
        for (int j = 1; j <= kWarstwy; ++j)
            n += f[j];
        // Fc acts z above layer 1, i.e. at th[1] + z above the lower edge.
        double m = (g.zet[i] - polowa + th[1]) * g.fco[i];
#pragma GCC unroll 5
        for (int j = 1; j <= kWarstwy; ++j)
            m += ramie[j] * f[j];
        if (nr == 2) m = -m;
        if (std::isfinite(n) && std::isfinite(m)) [[likely]] {
            g.sil[i] = n;
            g.mom[i] = m;
        } else {
            g.sil[i] = skonczona(n);
            g.mom[i] = skonczona(m);
        }
    }
}

}  // namespace roz
