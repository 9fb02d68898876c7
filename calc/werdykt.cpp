// The verdict of a design point: ray, winding and line tests on the closed curve polygon.
#include "werdykt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "liczby.h"
#include "obliczenia.h"
#include "os_z.h"

namespace roz {

namespace {

double iloczyn_wektorowy(PunktNM a, PunktNM b) {
    return a.M * b.N - a.N * b.M;
}
double iloczyn_skalarny(PunktNM a, PunktNM b) {
    return a.M * b.M + a.N * b.N;
}

// The exponent e with max(|M|, |N|) in [2^(e-1), 2^e); 0 for the origin.
int wykladnik(PunktNM p) {
    int e = 0;
    std::frexp(std::max(std::abs(p.M), std::abs(p.N)), &e);
    return e;
}

PunktNM przeskaluj(PunktNM p, int e) {
    return {std::ldexp(p.M, e), std::ldexp(p.N, e)};
}

// The square of the distance from p to the segment a-b.
double kwadrat_odleglosci(PunktNM p, PunktNM a, PunktNM b) {
    const PunktNM ab{b.M - a.M, b.N - a.N}, ap{p.M - a.M, p.N - a.N};
    const double dlugosc = iloczyn_skalarny(ab, ab);
    const double s = dlugosc > 0 ? std::clamp(iloczyn_skalarny(ap, ab) / dlugosc, 0.0, 1.0) : 0.0;
    const PunktNM r{ap.M - s * ab.M, ap.N - s * ab.N};
    return iloczyn_skalarny(r, r);
}

template <class Stan>
std::vector<PunktNM> wierzcholki_krzywej(const Stan& s) {
    std::vector<PunktNM> w;
    w.reserve(2 * kPozycje);
    for (int i = 0; i < kPozycje; ++i)
        w.push_back({s.tmom1[i], s.tsil1[i]});
    for (int i = kPozycje - 1; i >= 0; --i)
        w.push_back({s.tmom2[i], s.tsil2[i]});
    return w;
}

}  // namespace

KrzywaNM::KrzywaNM(const StanObliczen& s) : KrzywaNM(wierzcholki_krzywej(s)) {}
KrzywaNM::KrzywaNM(const StanOsiZ& s) : KrzywaNM(wierzcholki_krzywej(s)) {}

KrzywaNM::KrzywaNM(const std::vector<PunktNM>& wierzcholki) {
    bool pierwszy = true;
    for (const PunktNM& p : wierzcholki) {
        if (p.M == 0 && p.N == 0) continue;
        skala_ = pierwszy ? wykladnik(p) : std::max(skala_, wykladnik(p));
        pierwszy = false;
    }
    w_.reserve(wierzcholki.size() + 1);
    for (const PunktNM& p : wierzcholki)
        w_.push_back(przeskaluj(p, -skala_));
    if (!w_.empty()) w_.push_back(w_.front());
    constexpr std::size_t kKrawedzieBloku = 32;
    for (std::size_t od = 0; od + 1 < w_.size(); od += kKrawedzieBloku) {
        Blok b{od, std::min(od + kKrawedzieBloku, w_.size() - 1), w_[od].M, w_[od].M, w_[od].N, w_[od].N};
        for (std::size_t i = od; i <= b.do_; ++i) {
            b.m_min = std::min(b.m_min, w_[i].M);
            b.m_max = std::max(b.m_max, w_[i].M);
            b.n_min = std::min(b.n_min, w_[i].N);
            b.n_max = std::max(b.n_max, w_[i].N);
        }
        bloki_.push_back(b);
    }

    // The origin lies on an edge when the edge's ends are collinear with it and on either side.
    bool na_krzywej = false;
    for (std::size_t i = 0; i + 1 < w_.size() && !na_krzywej; ++i) {
        const PunktNM a = w_[i], b = w_[i + 1];
        na_krzywej = iloczyn_wektorowy(a, b) == 0 && iloczyn_skalarny(a, b) <= 0;
    }
    poczatek_wewnatrz_ = !w_.empty() && !na_krzywej && nawiniecie({0, 0}) != 0;
}

// How often the polygon winds around p (Sunday's crossing rule); a point on the polygon gets
// either count. Only edges that straddle the horizontal through p count, so runs above or below
// it are passed over.
//
// Inside is wound around at least once (the non-zero rule), not crossed an odd number of times
// (even-odd). Where the curve of an odd section (layers outside it, negative areas) crosses
// itself, the region it covers twice lies within the capacity of both parts of the curve; the
// even-odd rule would cut it out as a hole, and could even put the origin of such a section
// outside.
int KrzywaNM::nawiniecie(PunktNM p) const {
    int licznik = 0;
    for (const Blok& blok : bloki_) {
        if (p.N < blok.n_min || p.N > blok.n_max) continue;
        for (std::size_t i = blok.od; i < blok.do_; ++i) {
            const PunktNM a = w_[i], b = w_[i + 1];
            const double strona = iloczyn_wektorowy({b.M - a.M, b.N - a.N}, {p.M - a.M, p.N - a.N});
            if (a.N <= p.N) {
                if (b.N > p.N && strona > 0) ++licznik;
            } else if (b.N <= p.N && strona < 0) {
                --licznik;
            }
        }
    }
    return licznik;
}

// The ray from the origin through E, against every edge. Which side of the ray's line a vertex
// lies on is computed once per vertex and shared by its two edges, so a ray through a vertex
// cannot slip between them; where the line crosses an edge at a vertex, the vertex itself is the
// crossing. With E scaled to a direction u of unit order, η = |u|² / (X·u) for the nearest
// crossing X ahead of the origin, scaled back. On a curve that crosses itself the nearest
// crossing may lie inside the wound region: η is the first capacity reached, on the safe side. A run of edges
// whose box lies strictly on one side of the line has no vertex on it and no edge across it: the computed
// side is monotonic in each coordinate of the vertex, so the box's corners bound it.
// Where a line meets the polygon: every vertex on it, and the crossing of every edge whose ends lie
// on either side of it. `strona` gives a point's signed side of the line.
template <class Mozliwy, class Strona, class Trafienie>
void KrzywaNM::przeciecia(Mozliwy&& mozliwy, Strona&& strona, Trafienie&& trafienie) const {
    for (const Blok& blok : bloki_) {
        if (!mozliwy(blok)) continue;
        double strona_a = strona(w_[blok.od]);
        for (std::size_t i = blok.od; i < blok.do_; ++i) {
            const PunktNM a = w_[i], b = w_[i + 1];
            const double strona_b = strona(b);
            if (strona_a == 0) trafienie(a);
            if ((strona_a < 0 && strona_b > 0) || (strona_a > 0 && strona_b < 0)) {
                const double s = strona_a / (strona_a - strona_b);
                trafienie(PunktNM{a.M + s * (b.M - a.M), a.N + s * (b.N - a.N)});
            }
            strona_a = strona_b;
        }
    }
}

std::optional<double> KrzywaNM::eta(double NEd, double MEd) const {
    const PunktNM e{MEd, NEd};
    if (e.M == 0 && e.N == 0) return 0.0;
    if (!poczatek_wewnatrz_) return std::nullopt;
    const int we = wykladnik(e);
    const PunktNM u = przeskaluj(e, -we);

    double najblizszy = INFINITY;  // the smallest X·u > 0
    przeciecia(
        [&](const Blok& blok) {  // a run whose box lies wholly on one side of the line is passed over
            const double rogi[] = {iloczyn_wektorowy(u, {blok.m_min, blok.n_min}),
                                   iloczyn_wektorowy(u, {blok.m_min, blok.n_max}),
                                   iloczyn_wektorowy(u, {blok.m_max, blok.n_min}),
                                   iloczyn_wektorowy(u, {blok.m_max, blok.n_max})};
            return !(std::all_of(std::begin(rogi), std::end(rogi), [](double r) { return r > 0; }) ||
                     std::all_of(std::begin(rogi), std::end(rogi), [](double r) { return r < 0; }));
        },
        [&](PunktNM x) { return iloczyn_wektorowy(u, x); },
        [&](PunktNM x) {
            const double rzut = iloczyn_skalarny(x, u);
            if (rzut > 0) najblizszy = std::min(najblizszy, rzut);
        });
    // The origin is inside, so the ray leaves the polygon somewhere; no crossing would be a
    // polygon of no area, for which no η is better than a wrong one.
    if (!std::isfinite(najblizszy)) return std::nullopt;
    return std::ldexp(iloczyn_skalarny(u, u) / najblizszy, we - skala_);
}

bool KrzywaNM::wewnatrz(double NEd, double MEd) const {
    const PunktNM p = przeskaluj({MEd, NEd}, -skala_);
    // The polygon lies within [-1, 1]²: a point beyond 2 is far outside any tolerance of it (and
    // may be infinite after the scaling).
    if (!(std::abs(p.M) <= 2 && std::abs(p.N) <= 2)) return false;
    if (w_.empty()) return false;
    if (nawiniecie(p) != 0) return true;
    const double granica = kTolerancjaWerdyktu * kTolerancjaWerdyktu * iloczyn_skalarny(p, p);
    for (const Blok& blok : bloki_) {
        // A run whose box is well beyond the tolerance (twice, against any rounding) is passed over.
        const double dm = std::max({blok.m_min - p.M, 0.0, p.M - blok.m_max});
        const double dn = std::max({blok.n_min - p.N, 0.0, p.N - blok.n_max});
        if (dm * dm + dn * dn > 4 * granica) continue;
        for (std::size_t i = blok.od; i < blok.do_; ++i)
            if (kwadrat_odleglosci(p, w_[i], w_[i + 1]) <= granica) return true;
    }
    return false;
}

// Every edge that reaches the line N = NEd, decided by the side of each vertex as for the ray;
// runs wholly above or below the line are passed over.
std::optional<MomentyGraniczne> KrzywaNM::mrd(double NEd) const {
    const double n_s = std::ldexp(NEd, -skala_);
    if (!(std::abs(n_s) <= 1) || w_.empty()) return std::nullopt;
    double najwiekszy = -INFINITY, najmniejszy = INFINITY;
    przeciecia([&](const Blok& blok) { return n_s >= blok.n_min && n_s <= blok.n_max; },
               [&](PunktNM x) { return x.N - n_s; },
               [&](PunktNM x) {
                   najwiekszy = std::max(najwiekszy, x.M);
                   najmniejszy = std::min(najmniejszy, x.M);
               });
    if (najwiekszy < najmniejszy) return std::nullopt;
    return MomentyGraniczne{std::ldexp(najwiekszy, skala_), std::ldexp(najmniejszy, skala_)};
}

Werdykt KrzywaNM::ocen(double NEd, double MEd) const {
    Werdykt w;
    w.eta = eta(NEd, MEd);
    w.nosnosc = w.eta ? miesci_sie(*w.eta, 1.0) : wewnatrz(NEd, MEd);
    w.mrd = mrd(NEd);
    return w;
}

bool miesci_sie(double eta, double granica) {
    return eta <= granica * (1 + kTolerancjaWerdyktu);
}

std::string format_eta(double eta, int miejsca) {
    const double skala = std::pow(10.0, miejsca);
    // j / 10^miejsca is the number shown: the smallest j that η fits under. The first guess is
    // off by at most one either way; from 2^53 up every double is whole and the guess stands.
    double j = std::ceil(eta * skala / (1 + kTolerancjaWerdyktu));
    if (!std::isfinite(j) || j < 0) return format_ogolny(eta);
    if (j < 0x1p53) {
        while (j > 0 && miesci_sie(eta, (j - 1) / skala))
            --j;
        while (!miesci_sie(eta, j / skala))
            ++j;
    }
    // The digits of j with the separator set in: exact, whatever the size of j.
    char bufor[400];
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, j, std::chars_format::fixed, 0);
    std::string cyfry(bufor, wynik.ptr);
    const std::size_t m = static_cast<std::size_t>(std::max(miejsca, 0));
    if (cyfry.size() <= m) cyfry.insert(0, m + 1 - cyfry.size(), '0');
    if (m > 0) cyfry.insert(cyfry.size() - m, 1, separator_dziesietny());
    return cyfry;
}

}  // namespace roz
