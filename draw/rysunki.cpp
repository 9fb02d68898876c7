// Scale, mapping and drawing order of the diagram and of the section sketch.
#include "rysunki.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <utility>

#include "bledy.h"
#include "liczby.h"
#include "zmiennoprzecinkowe.h"

namespace roz {

namespace {

[[noreturn]] void nadmiar() {
    throw BladZmiennoprzecinkowy(BladZmiennoprzecinkowy::Rodzaj::Nadmiar);
}

Wsp dodaj(Wsp a, Wsp b) {
    Wsp w;
    if (__builtin_add_overflow(a, b, &w)) nadmiar();
    return w;
}
Wsp odejmij(Wsp a, Wsp b) {
    Wsp w;
    if (__builtin_sub_overflow(a, b, &w)) nadmiar();
    return w;
}
Wsp mnoz(Wsp a, Wsp b) {
    Wsp w;
    if (__builtin_mul_overflow(a, b, &w)) nadmiar();
    return w;
}

// A grid step is kept in single precision; a value beyond its range overflows.
float krok(const Formularz& formularz, Pole pole) {
    const double v = liczba_pola(formularz, pole);
    if (!(std::fabs(v) <= FLT_MAX)) {
        BladZmiennoprzecinkowy e(BladZmiennoprzecinkowy::Rodzaj::Nadmiar);
        e.przypisz_pole(pole);
        throw e;
    }
    return static_cast<float>(v);
}

// Labels that stand on one spot (cells of zero pixels) only show the last ones drawn; beyond this
// many, the earlier ones are not drawn at all, so that an absurdly fine step stays instant.
constexpr Wsp kNajwiecejEtykietWJednymMiejscu = 1000;

Wsp sufit(double v) {
    return nearest(std::ceil(v));
}
Wsp podloga(double v) {
    return nearest(std::floor(v));
}

}  // namespace

KrokiSiatki czytaj_kroki(const Formularz& formularz) {
    KrokiSiatki k{};
    k.sN = krok(formularz, Pole::SkN);
    k.sM = krok(formularz, Pole::SkM);
    return k;
}

WymiaryPrzekroju czytaj_wymiary(const Formularz& formularz) {
    WymiaryPrzekroju w;
    w.b = liczba_pola(formularz, Pole::Sze);
    w.h = liczba_pola(formularz, Pole::Wys);
    for (int j = 1; j <= kWarstwy; ++j)
        w.a[j] = liczba_pola(formularz, pole_a(j));
    for (int j = 1; j <= kWarstwy; ++j)
        w.A[j] = liczba_pola(formularz, pole_A(j)) / 10000;
    return w;
}

SkalaWykresu skala_wykresu(Wsp W, Wsp H, GaleziNM s, KrokiSiatki kroki) {
    SkalaWykresu k{};
    k.sN = kroki.sN;
    k.sM = kroki.sM;
    // Branch by branch: with a negative step the larger index comes from the smaller value.
    const std::array<ZakresGalezi, 2> zakresy = zakres_galezi(s);
    for (std::size_t g = 0; g < zakresy.size(); ++g) {
        const ZakresGalezi& z = zakresy[g];
        const Wsp nT = sufit(dziel(z.n_max, k.sN));
        const Wsp nB = podloga(dziel(z.n_min, k.sN));
        const Wsp mR = sufit(dziel(z.m_max, k.sM));
        const Wsp mL = podloga(dziel(z.m_min, k.sM));
        k.nT = g == 0 ? nT : std::max(k.nT, nT);
        k.nB = g == 0 ? nB : std::min(k.nB, nB);
        k.mR = g == 0 ? mR : std::max(k.mR, mR);
        k.mL = g == 0 ? mL : std::min(k.mL, mL);
    }
    k.R = odejmij(k.nT, k.nB);
    if (k.R < 2) k.R = 1;
    k.C = odejmij(k.mR, k.mL);
    if (k.C < 2) k.C = 1;
    k.ch = nearest(static_cast<double>(H) / static_cast<double>(k.R));
    k.cw = nearest(static_cast<double>(W) / static_cast<double>(k.C));
    return k;
}

void sprawdz_kroki(const Formularz& formularz, GaleziNM s) {
    const KrokiSiatki kroki = czytaj_kroki(formularz);
    try {
        skala_wykresu(1, 1, s, kroki);
    } catch (Blad& e) {
        if (e.pole()) throw;
        // The rows alone, as skala_wykresu works them out: when they can be, the columns failed.
        bool wiersze = true;
        try {
            const std::array<ZakresGalezi, 2> zakresy = zakres_galezi(s);
            Wsp nT = 0, nB = 0;
            for (std::size_t g = 0; g < zakresy.size(); ++g) {
                const Wsp t = sufit(dziel(zakresy[g].n_max, kroki.sN)),
                          b = podloga(dziel(zakresy[g].n_min, kroki.sN));
                nT = g == 0 ? t : std::max(nT, t);
                nB = g == 0 ? b : std::min(nB, b);
            }
            odejmij(nT, nB);
        } catch (const Blad&) {
            wiersze = false;
        }
        e.przypisz_pole(wiersze ? Pole::SkM : Pole::SkN);
        throw;
    }
}

Wsp SkalaWykresu::x(double M) const {
    return nearest(dziel(skonczona(skonczona(M - skonczona(static_cast<double>(mL) * sM)) * cw), sM));
}

Wsp SkalaWykresu::y(double N) const {
    return nearest(dziel(skonczona(skonczona(skonczona(static_cast<double>(nT) * sN) - N) * ch), sN));
}

namespace {

SkalaWykresu skala(const Plotno& p, GaleziNM s, KrokiSiatki kroki) {
    return skala_wykresu(p.szerokosc(), p.wysokosc(), s, kroki);
}

// The k of the grid lines 0 ... n to draw: all of them, or, where the cells are zero pixels and
// every line falls on one place, the last one only (the same pixels).
Wsp pierwsza_linia(Wsp n, Wsp komorka) {
    return komorka == 0 ? n : 0;
}
Wsp pierwsza_etykieta(Wsp n, Wsp komorka) {
    return komorka == 0 && n > kNajwiecejEtykietWJednymMiejscu ? n - kNajwiecejEtykietWJednymMiejscu : 0;
}

using Punkty = std::array<std::pair<Wsp, Wsp>, kPozycje>;

void mapuj(const SkalaWykresu& k, const tab_dlu& M, const tab_dlu& N, Punkty& punkty) {
    for (int i = 0; i < kPozycje; ++i)
        punkty[i] = {k.x(M[i]), k.y(N[i])};
}

void lamana(Plotno& p, const Punkty& punkty) {
    p.przesun_do(punkty[0].first, punkty[0].second);
    for (int i = 1; i < kPozycje; ++i)
        p.linia_do(punkty[i].first, punkty[i].second);
}

}  // namespace

void Czyszczenie(Plotno& p) {
    p.kolor_pedzla(kBialy);
    p.wypelnij(0, 0, p.szerokosc(), p.wysokosc());
}

void Rysowanie_Wykresu(Plotno& p, GaleziNM s, KrokiSiatki kroki, EtykietySiatki etykiety) {
    const Wsp co_N = std::max<Wsp>(etykiety.co_N, 1), co_M = std::max<Wsp>(etykiety.co_M, 1);
    Czyszczenie(p);
    // Every coordinate is worked out before the first line: a fault leaves the picture white.
    const SkalaWykresu k = skala(p, s, kroki);
    const Wsp szer = mnoz(k.C, k.cw), wys = mnoz(k.R, k.ch);
    const Wsp y0 = dodaj(mnoz(k.nT, k.ch), 1), x0 = dodaj(mnoz(odejmij(0, k.mL), k.cw), 1);
    Punkty galaz1, galaz2;
    mapuj(k, s.tmom1, s.tsil1, galaz1);
    mapuj(k, s.tmom2, s.tsil2, galaz2);

    // Axes N = 0 and M = 0, one pixel below / right of their grid lines.
    p.grubosc_piora(2);
    p.kolor_piora(kCzarny);
    p.przesun_do(0, y0);
    p.linia_do(szer, y0);
    p.przesun_do(x0, 0);
    p.linia_do(x0, wys);

    p.grubosc_piora(1);
    p.kolor_piora(kCzarny);
    for (Wsp j = pierwsza_linia(k.R, k.ch); j <= k.R; ++j) {
        p.przesun_do(0, j * k.ch);
        p.linia_do(szer, j * k.ch);
    }
    for (Wsp j = pierwsza_linia(k.C, k.cw); j <= k.C; ++j) {
        p.przesun_do(j * k.cw, 0);
        p.linia_do(j * k.cw, wys);
    }

    // Each label's value is an integer times the single-precision step, formed in double.
    const char* odstep = etykiety.odstep_jednostki ? " " : "";
    for (Wsp j = pierwsza_etykieta(k.R, k.ch); j < k.R; ++j)
        if ((k.nT - j) % co_N == 0)
            p.tekst(2, j * k.ch + 2, format_ogolny(static_cast<double>(k.nT - j) * k.sN) + odstep + "kN");
    for (Wsp j = pierwsza_etykieta(k.C, k.cw); j < k.C; ++j)
        if ((k.mL + j) % co_M == 0)
            p.tekst(j * k.cw + 2, wys - 14,
                    format_ogolny(static_cast<double>(k.mL + j) * k.sM) + odstep + "kNm");

    p.grubosc_piora(1);
    p.kolor_piora(kCzarny);
    lamana(p, galaz1);
    p.grubosc_piora(1);
    p.kolor_piora(kCzarny);
    lamana(p, galaz2);
}

namespace {

// Beyond this a marker's few pixels of offsets cannot overflow, and it lies far off any picture.
constexpr Wsp kDaleko = Wsp{1} << 40;

// Where a value lies along one axis of `rozmiar` pixels: its pixel, exact when `dokladny` can work
// it out within kDaleko, and the side of the picture it lies on (-1 before the first pixel, 1 past
// the last, 0 on it). Beyond any pixel coordinate the side is the sign of `przyblizony`, the same
// mapping in plain double arithmetic (an overflow there keeps its sign); none when it has none.
template <class Dokladny>
std::optional<std::pair<Wsp, int>> na_osi(Dokladny&& dokladny, double przyblizony, Wsp rozmiar) {
    try {
        const Wsp v = dokladny();
        if (v > -kDaleko && v < kDaleko) return std::pair<Wsp, int>{v, v < 0 ? -1 : v >= rozmiar ? 1 : 0};
    } catch (const Blad&) {
    }
    if (przyblizony > 0) return std::pair<Wsp, int>{kDaleko, 1};
    if (przyblizony < 0) return std::pair<Wsp, int>{-kDaleko, -1};
    return std::nullopt;
}

// A centre coordinate set in from the picture's edges so that the marker and its arrow lie whole
// on it; the middle of a picture too small for that.
Wsp wsun(Wsp v, Wsp rozmiar) {
    const Wsp od = MiejsceZnacznika::kWciecie, d = rozmiar - 1 - MiejsceZnacznika::kWciecie;
    return d < od ? rozmiar / 2 : std::clamp(v, od, d);
}

// The arrow from beside the marker to its tip, and the two strokes of its head, moved by (dx, dy).
void strzalka(Plotno& p, const MiejsceZnacznika& m, Wsp dx, Wsp dy) {
    const Wsp xg = m.x_grotu() + dx, yg = m.y_grotu() + dy;
    // Across the arrow, for the head's strokes.
    const Wsp px = -m.ky, py = m.kx;
    p.przesun_do(m.x + 6 * m.kx + dx, m.y + 6 * m.ky + dy);
    p.linia_do(xg, yg);
    p.przesun_do(xg - 5 * m.kx + 5 * px, yg - 5 * m.ky + 5 * py);
    p.linia_do(xg, yg);
    p.linia_do(xg - 5 * m.kx - 5 * px, yg - 5 * m.ky - 5 * py);
}

}  // namespace

bool MiejsceZnacznika::obejmuje(Wsp px, Wsp py) const {
    return px >= std::min(x, x_grotu()) - 5 && px <= std::max(x, x_grotu()) + 5 &&
           py >= std::min(y, y_grotu()) - 5 && py <= std::max(y, y_grotu()) + 5;
}

std::optional<MiejsceZnacznika> miejsce_znacznika(const SkalaWykresu& k, Wsp W, Wsp H, double M, double N) {
    const auto x = na_osi([&] { return k.x(M); },
                          (M - static_cast<double>(k.mL) * k.sM) * static_cast<double>(k.cw) / k.sM, W);
    const auto y = na_osi([&] { return k.y(N); },
                          (static_cast<double>(k.nT) * k.sN - N) * static_cast<double>(k.ch) / k.sN, H);
    if (!x || !y) return std::nullopt;
    MiejsceZnacznika m{x->first, y->first, x->second, y->second};
    if (m.strzalka()) {
        m.x = wsun(m.x, W);
        m.y = wsun(m.y, H);
    }
    return m;
}

void Rysowanie_Kombinacji(Plotno& p, GaleziNM s, KrokiSiatki kroki,
                          const std::vector<ZnacznikKombinacji>& znaczniki) {
    if (znaczniki.empty()) return;
    const SkalaWykresu k = skala(p, s, kroki);
    struct Miejsce {
        MiejsceZnacznika m;
        const ZnacznikKombinacji* z;
    };
    std::vector<Miejsce> miejsca;
    miejsca.reserve(znaczniki.size());
    for (const ZnacznikKombinacji& z : znaczniki)
        if (const auto m = miejsce_znacznika(k, p.szerokosc(), p.wysokosc(), z.M, z.N))
            miejsca.push_back({*m, &z});
    p.grubosc_piora(1);
    p.kolor_piora(kCzarny);
    for (const auto& [m, z] : miejsca)
        if (z->nosna && !z->bez_werdyktu) p.okrag(m.x - 4, m.y - 4, m.x + 4, m.y + 4);
    for (const auto& [m, z] : miejsca)
        if (z->nosna && !z->bez_werdyktu && m.strzalka()) strzalka(p, m, 0, 0);
    // Markers without a verdict and selected ones are rare: the pen changes only where there are any,
    // so that a diagram without them is drawn as it always was.
    auto okregi = [&](Kolor kolor, Wsp r, bool ZnacznikKombinacji::*ktore, bool ze_strzalka) {
        bool pierwszy = true;
        for (const auto& [m, z] : miejsca) {
            if (!(z->*ktore)) continue;
            if (pierwszy) p.kolor_piora(kolor);
            pierwszy = false;
            p.okrag(m.x - r, m.y - r, m.x + r, m.y + r);
            if (ze_strzalka && m.strzalka()) strzalka(p, m, 0, 0);
        }
    };
    okregi(kSzary, 4, &ZnacznikKombinacji::bez_werdyktu, true);
    // Crosses after circles, so that a combination not carried is never hidden by one that is; each
    // stroke two pixels wide, as two one-pixel lines side by side.
    p.kolor_piora(kCzerwony);
    for (const auto& [m, z] : miejsca) {
        if (z->nosna || z->bez_werdyktu) continue;
        for (Wsp d = 0; d <= 1; ++d) {
            p.przesun_do(m.x - 4 + d, m.y - 4);
            p.linia_do(m.x + 5 + d, m.y + 5);
            p.przesun_do(m.x - 4 + d, m.y + 4);
            p.linia_do(m.x + 5 + d, m.y - 5);
        }
        // The arrow's second line beside the first: below a level arrow, right of any other.
        if (m.strzalka())
            for (Wsp d = 0; d <= 1; ++d)
                strzalka(p, m, m.ky == 0 ? 0 : d, m.ky == 0 ? d : 0);
    }
    const bool wyroznione =
        std::any_of(miejsca.begin(), miejsca.end(), [](const Miejsce& m) { return m.z->wyrozniony; });
    if (wyroznione) {
        p.grubosc_piora(2);
        okregi(kCzarny, 9, &ZnacznikKombinacji::wyrozniony, false);
        p.grubosc_piora(1);
    }
    p.kolor_pedzla(kBialy);
    for (const auto& [m, z] : miejsca)
        if (!z->podpis.empty()) p.tekst(m.x_podpisu(), m.y_podpisu(), z->podpis);
}

PunktNM czytaj_punkt(const Formularz& formularz, const Plotno& p, GaleziNM s, KrokiSiatki kroki) {
    const SkalaWykresu k = skala(p, s, kroki);
    PunktNM e{};
    e.M = liczba_pola(formularz, Pole::Mom);
    k.x(e.M);
    e.N = liczba_pola(formularz, Pole::Sil);
    k.y(e.N);
    return e;
}

void Rysowanie_Kropki(Plotno& p, GaleziNM s, KrokiSiatki kroki, PunktNM punkt,
                      std::optional<PunktNM> oceniany) {
    const SkalaWykresu k = skala(p, s, kroki);
    p.grubosc_piora(1);
    p.kolor_piora(kCzarny);
    p.kolor_pedzla(kZielony);
    const Wsp x = k.x(punkt.M);
    const Wsp y = k.y(punkt.N);
    if (oceniany && (oceniany->M != punkt.M || oceniany->N != punkt.N)) {
        // A judged point too far off for a pixel coordinate has no ring; the disc is drawn still.
        std::optional<std::pair<Wsp, Wsp>> o;
        try {
            o = {k.x(oceniany->M), k.y(oceniany->N)};
        } catch (const Blad&) {
        }
        if (o) {
            constexpr Wsp kPromien = 6;
            const auto [xo, yo] = *o;
            p.przesun_do(x, y);
            p.linia_do(xo, yo);
            p.okrag(odejmij(xo, kPromien), odejmij(yo, kPromien), dodaj(xo, kPromien), dodaj(yo, kPromien));
        }
    }
    p.elipsa(odejmij(x, 4), odejmij(y, 4), dodaj(x, 4), dodaj(y, 4));
}

void Rysowanie_Przekroju(Plotno& p, const WymiaryPrzekroju& w) {
    Czyszczenie(p);
    const double b = w.b, h = w.h;
    const tab_kru &a = w.a, &A = w.A;

    // Fit b × h into the area left of the symbols and above the b dimension, keeping its
    // proportions; the second side follows from the first after rounding.
    const Wsp Wa = p.szerokosc() - 80, Ha = p.wysokosc() - 25;
    const Wsp hw = nearest(dziel(skonczona(Wa * h), b));
    Wsp pw, ph;
    if (hw > Ha) {
        pw = nearest(dziel(skonczona(Ha * b), h));
        ph = nearest(dziel(skonczona(pw * h), b));
    } else {
        ph = hw;
        pw = nearest(dziel(skonczona(ph * b), h));
    }
    const Wsp x0 = dodaj(nearest((static_cast<double>(Wa) - pw) / 2), 5);
    const Wsp y0 = dodaj(nearest((static_cast<double>(Ha) - ph) / 2), 5);
    const Wsp xr = dodaj(x0, pw), yb = dodaj(y0, ph);
    const Wsp ym = dodaj(y0, idiv(ph, 2));
    const Wsp ya = odejmij(yb, mnoz(4, idiv(ph, 10)));
    // Beyond this the symbols' offsets below cannot overflow.
    for (Wsp v : {x0, y0, xr, yb, ym, ya})
        if (v > (Wsp{1} << 62) || v < -(Wsp{1} << 62)) nadmiar();

    // The layer marks, worked out before anything is drawn: a fault leaves the picture white.
    const Wsp xb = dodaj(nearest(static_cast<double>(Wa) / 2 - static_cast<double>(pw) / 4), 5);
    const Wsp prawa = nearest(static_cast<double>(xb) + static_cast<double>(pw) / 2 + 2);
    bool znacznik[kWarstwy + 1] = {};
    Wsp yc[kWarstwy + 1] = {};
    bool z_pretami[kWarstwy + 1] = {};
    for (const Pret& pret : w.prety)
        z_pretami[pret.warstwa] = true;
    for (int j = 1; j <= kWarstwy; ++j) {
        znacznik[j] = A[j] > 0 && !z_pretami[j];
        if (!znacznik[j]) continue;
        yc[j] = odejmij(yb, nearest(dziel(skonczona(ph * a[j]), h)));
        if (yc[j] > (Wsp{1} << 62) || yc[j] < -(Wsp{1} << 62) || xb < -(Wsp{1} << 62)) nadmiar();
    }

    // The bars' dots: centre and radius, r = φ/2 at the scale pw/b, 2 px at least.
    struct Kropka {
        Wsp x, y, r;
    };
    std::vector<Kropka> kropki;
    for (const Pret& pret : w.prety) {
        const Wsp x = dodaj(x0, nearest(dziel(skonczona(pw * pret.y), b)));
        const Wsp y = odejmij(yb, nearest(dziel(skonczona(ph * pret.z), h)));
        const Wsp r = std::max<Wsp>(2, nearest(dziel(skonczona(pw * pret.fi / 2000), b)));
        for (Wsp v : {x, y, r})
            if (v > (Wsp{1} << 62) || v < -(Wsp{1} << 62)) nadmiar();
        kropki.push_back({x, y, r});
    }

    auto lamana = [&p](std::initializer_list<std::pair<Wsp, Wsp>> punkty) {
        auto it = punkty.begin();
        p.przesun_do(it->first, it->second);
        for (++it; it != punkty.end(); ++it)
            p.linia_do(it->first, it->second);
    };

    p.grubosc_piora(1);
    p.kolor_piora(kCzarny);
    lamana({{x0, y0}, {xr, y0}, {xr, yb}, {x0, yb}, {x0, y0}});
    lamana({{x0, yb + 15}, {xr, yb + 15}});
    lamana({{x0 + 5, yb + 18}, {x0, yb + 15}, {x0 + 5, yb + 12}});
    lamana({{xr - 5, yb + 18}, {xr, yb + 15}, {xr - 5, yb + 12}});
    p.tekst(x0 + idiv(pw, 2), yb + 1, "b");
    lamana({{xr + 10, yb}, {xr + 10, ya}});
    lamana({{xr + 7, ya + 5}, {xr + 10, ya}, {xr + 13, ya + 5}});
    lamana({{xr + 7, yb}, {xr + 13, yb}});
    p.tekst(xr + 7, ya - 15, "ai");
    lamana({{xr + 20, yb}, {xr + 20, y0}});
    lamana({{xr + 17, yb - 5}, {xr + 20, yb}, {xr + 23, yb - 5}});
    lamana({{xr + 17, y0 + 5}, {xr + 20, y0}, {xr + 23, y0 + 5}});
    p.tekst(xr + 23, ym, "h");

    p.grubosc_piora(2);
    p.kolor_piora(kCzarny);
    p.luk(xr, ym - 30, xr + 60, ym + 30, xr + 30, yb, xr + 30, y0);
    lamana({{xr + 38, ym - 24}, {xr + 30, ym - 30}, {xr + 40, ym - 33}});
    p.tekst(xr + 60, ym - 30, "M");
    lamana({{xr + 70, ym}, {xr + 30, ym}});
    lamana({{xr + 40, ym + 5}, {xr + 30, ym}, {xr + 40, ym - 5}});
    p.tekst(xr + 45, ym + 2, "N");

    p.grubosc_piora(1);
    p.kolor_piora(kCzarny);
    p.kolor_pedzla(kLimonka);
    for (int j = 1; j <= kWarstwy; ++j)
        if (znacznik[j]) p.prostokat(xb - 2, yc[j] - 2, prawa, yc[j] + 2);
    if (kropki.empty()) return;
    p.kolor_pedzla(kCzarny);
    for (const Kropka& k : kropki)
        p.elipsa(k.x - k.r, k.y - k.r, k.x + k.r, k.y + k.r);
}

Wsp SkalaKonturu::x(double My) const {
    return x0 + static_cast<Wsp>(std::lround(My * piksele_na_kNm));
}

Wsp SkalaKonturu::y(double Mz) const {
    return y0 - static_cast<Wsp>(std::lround(Mz * piksele_na_kNm));
}

std::optional<SkalaKonturu> skala_konturu(Wsp W, Wsp H, const KonturMyMz& k,
                                          const std::vector<ZnacznikMyMz>& znaczniki) {
    double zasieg = 0;  // kNm
    auto obejmij = [&](double My, double Mz) {
        if (std::isfinite(My) && std::isfinite(Mz)) zasieg = std::max({zasieg, std::abs(My), std::abs(Mz)});
    };
    for (const auto& [My, Mz] : k.dokladny)
        obejmij(My, Mz);
    for (const auto& [My, Mz] : k.kryterium_539)
        obejmij(My, Mz);
    for (const ZnacznikMyMz& z : znaczniki)
        obejmij(z.My, z.Mz);
    if (!(zasieg > 0) || W < 2 || H < 2) return std::nullopt;
    return SkalaKonturu{0.45 * static_cast<double>(std::min(W, H)) / zasieg, W / 2, H / 2};
}

void Rysowanie_Konturu(Plotno& p, const KonturMyMz& k, const std::vector<ZnacznikMyMz>& znaczniki) {
    Czyszczenie(p);
    const std::optional<SkalaKonturu> s = skala_konturu(p.szerokosc(), p.wysokosc(), k, znaczniki);
    if (!s) return;
    const Wsp W = p.szerokosc(), H = p.wysokosc();
    const double zasieg = 0.45 * static_cast<double>(std::min(W, H)) / s->piksele_na_kNm;

    p.grubosc_piora(1);
    p.kolor_piora(kCzarny);
    p.przesun_do(0, s->y0);
    p.linia_do(W, s->y0);
    p.przesun_do(s->x0, 0);
    p.linia_do(s->x0, H);
    p.tekst(W - 70, s->y0 + 4, "My [kNm]");
    p.tekst(s->x0 + 4, 2, "Mz [kNm]");
    p.tekst(s->x(zasieg) - 20, s->y0 - 16, format_stale(zasieg, 1));
    p.tekst(s->x0 + 4, s->y(zasieg) - 6, format_stale(zasieg, 1));
    p.tekst(2, 2, "NEd = " + format_ogolny(k.NEd) + " kN");

    auto zamknieta = [&](const std::vector<std::array<double, 2>>& punkty) {
        if (punkty.size() < 2) return;
        p.przesun_do(s->x(punkty.back()[0]), s->y(punkty.back()[1]));
        for (const auto& [My, Mz] : punkty)
            p.linia_do(s->x(My), s->y(Mz));
    };
    p.kolor_piora(kSzary);
    zamknieta(k.kryterium_539);
    p.grubosc_piora(2);
    p.kolor_piora(kCzarny);
    zamknieta(k.dokladny);

    p.grubosc_piora(1);
    for (const ZnacznikMyMz& z : znaczniki) {
        if (!std::isfinite(z.My) || !std::isfinite(z.Mz)) continue;
        const Wsp x = s->x(z.My), y = s->y(z.Mz);
        if (z.nosna) {
            p.kolor_piora(kCzarny);
            p.okrag(x - 4, y - 4, x + 5, y + 5);
        } else {
            p.kolor_piora(kCzerwony);
            p.przesun_do(x - 4, y - 4);
            p.linia_do(x + 5, y + 5);
            p.przesun_do(x - 4, y + 4);
            p.linia_do(x + 5, y - 5);
        }
    }
}

}  // namespace roz
