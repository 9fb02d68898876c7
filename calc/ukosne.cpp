// The exact biaxial check: the compression zone as a clipped polygon, closed-form integrals over it,
// the resistance surface and η along the ray from the origin.
#include "ukosne.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "etapy.h"
#include "zmiennoprzecinkowe.h"

namespace roz {

namespace {

// A convex polygon in the frame of the neutral axis: u the depth below the most compressed corner,
// r along the axis. The rectangle cut by two lines parallel to the axis has at most six vertices.
struct Wierzcholek {
    double u, r;
};
struct Wielokat {
    std::array<Wierzcholek, 8> w;
    int n = 0;
    void dodaj(Wierzcholek v) { w[static_cast<std::size_t>(n++)] = v; }
};

// The part of `we` with u ≤ U (ponizej) or u ≥ U (Sutherland-Hodgman against one line).
Wielokat przytnij(const Wielokat& we, double U, bool ponizej) {
    Wielokat wy;
    for (int i = 0; i < we.n; ++i) {
        const Wierzcholek a = we.w[static_cast<std::size_t>(i)],
                          b = we.w[static_cast<std::size_t>((i + 1) % we.n)];
        const bool a_w = ponizej ? a.u <= U : a.u >= U, b_w = ponizej ? b.u <= U : b.u >= U;
        if (a_w) wy.dodaj(a);
        if (a_w != b_w) wy.dodaj({U, a.r + (U - a.u) / (b.u - a.u) * (b.r - a.r)});
    }
    return wy;
}

// ∫∫ u^a r^b dA over a polygon, for the powers the concrete's stress needs: by Green's theorem
// ∮ u^(a+1) r^b/(a+1) dr, each edge's integral of a polynomial along it in closed form,
// ∫₀¹ w^m dt = Σ u0^k u1^(m−k)/(m+1) and ∫₀¹ w^m r dt = Σ u0^k u1^(m−k)·((k+1)·r0 + (m−k+1)·r1)/((m+1)(m+2)).
struct Calki {
    double j00 = 0, j10 = 0, j20 = 0, j30 = 0, j01 = 0, j11 = 0, j21 = 0;
};
Calki calki(const Wielokat& w, double znak) {
    Calki c;
    for (int i = 0; i < w.n; ++i) {
        const Wierzcholek a = w.w[static_cast<std::size_t>(i)],
                          b = w.w[static_cast<std::size_t>((i + 1) % w.n)];
        const double u0 = a.u, u1 = b.u, r0 = a.r, r1 = b.r, dr = r1 - r0;
        const double u00 = u0 * u0, u11 = u1 * u1, u01 = u0 * u1;
        c.j00 += dr * (u0 + u1) / 2;
        c.j10 += dr * (u00 + u01 + u11) / 6;
        c.j20 += dr * (u00 * u0 + u00 * u1 + u0 * u11 + u11 * u1) / 12;
        c.j30 += dr * (u00 * u00 + u00 * u01 + u00 * u11 + u01 * u11 + u11 * u11) / 20;
        c.j01 += dr * (u1 * (r0 + 2 * r1) + u0 * (2 * r0 + r1)) / 6;
        c.j11 += dr * (u11 * (r0 + 3 * r1) + u01 * (2 * r0 + 2 * r1) + u00 * (3 * r0 + r1)) / 24;
        c.j21 += dr *
                 (u11 * u1 * (r0 + 4 * r1) + u01 * u1 * (2 * r0 + 3 * r1) + u00 * u1 * (3 * r0 + 2 * r1) +
                  u00 * u0 * (4 * r0 + r1)) /
                 60;
    }
    for (double* j : {&c.j00, &c.j10, &c.j20, &c.j30, &c.j01, &c.j11, &c.j21})
        *j *= znak;
    return c;
}

// The area of the part of a disc of radius r whose points lie at most d beyond its centre (in one
// direction): 0 for d ≤ −r, the whole disc for d ≥ r, r²·(π − acos(d/r)) + d·√(r² − d²) between.
double odcinek_kola(double d, double r) {
    if (d <= -r) return 0;
    if (d >= r) return std::numbers::pi * r * r;
    return r * r * (std::numbers::pi - std::acos(d / r)) + d * std::sqrt(r * r - d * d);
}

double dlugosc(double a, double b, double c) {
    return std::sqrt(a * a + b * b + c * c);
}

}  // namespace

// The direction's frame, worked out once for all the positions of a direction: u = t_max − (y·ny +
// z·nz) is the depth below the most compressed corner, r = y·nz − z·ny runs along the axis, and
// y = ny·s + nz·r, z = nz·s − ny·r with s = t_max − u.
struct PrzekrojUkosny::Geometria {
    Kierunek k;
    double t_max;  // half the depth hθ, m
    double h;      // hθ, the rectangle's depth in the direction, m
    double d;      // dθ, the deepest bar's depth (hθ without bars), m
    double ksih;   // hθ/dθ
    Wielokat prostokat;
    double znak;  // the orientation of the rectangle's vertices in (u, r)
};

PrzekrojUkosny::Kierunek PrzekrojUkosny::kierunek(double theta) {
    double t = std::fmod(theta, 360.0);
    if (t < 0) t += 360;
    const int cwiartka = std::min(3, static_cast<int>(t / 90));
    const double reszta = t - 90.0 * cwiartka;  // [0, 90): sin 0 = 0 and cos 0 = 1 exactly
    const double s = std::sin(reszta * std::numbers::pi / 180), c = std::cos(reszta * std::numbers::pi / 180);
    const double ny[] = {s, c, -s, -c}, nz[] = {c, -s, -c, s};
    return {ny[cwiartka], nz[cwiartka], reszta != 0};
}

PrzekrojUkosny::PrzekrojUkosny(const StanObliczen& s, int model, const UkladPretow& u)
    : b_(s.szerokosc),
      h_(s.wysokosc),
      model_(model),
      fcd_(s.fcd),
      epsyd_(s.epsyd),
      fyd_(s.fyd),
      es_(s.es),
      eta_(s.eta),
      lambda_(s.lambda),
      epsc3_(s.epsc3),
      epscu3_(s.epscu3),
      epsc2_(s.epsc2),
      netto_(s.netto) {
    if (!s.obliczone) throw std::logic_error("PrzekrojUkosny: the section is not computed");
    for (const roz::Pret& p : prety_w_planie(u, s.szerokosc, s.th1, s.ta1))
        prety_.push_back({skonczona(p.y - b_ / 2), skonczona(p.z - h_ / 2), pole_pretow(p.fi * p.fi) / 10000,
                          p.fi / 2000});
}

PrzekrojUkosny::Geometria PrzekrojUkosny::geometria(double theta) const {
    Geometria g;
    g.k = kierunek(theta);
    g.h = skonczona(b_ * std::abs(g.k.ny) + h_ * std::abs(g.k.nz));
    g.t_max = g.h / 2;
    g.d = prety_.empty() ? g.h : 0;
    for (const Pret& p : prety_)
        g.d = std::max(g.d, g.t_max - (p.y * g.k.ny + p.z * g.k.nz));
    g.ksih = dziel(g.h, g.d);
    const double y[] = {-b_ / 2, b_ / 2, b_ / 2, -b_ / 2}, z[] = {-h_ / 2, -h_ / 2, h_ / 2, h_ / 2};
    for (int i = 0; i < 4; ++i)
        g.prostokat.dodaj({g.t_max - (y[i] * g.k.ny + z[i] * g.k.nz), y[i] * g.k.nz - z[i] * g.k.ny});
    g.znak = calki(g.prostokat, 1).j00 < 0 ? -1 : 1;
    return g;
}

SilyPrzekroju PrzekrojUkosny::sily(double theta, double ksi) const {
    return sily(geometria(theta), ksi);
}

SilyPrzekroju PrzekrojUkosny::sily(const Geometria& g, double ksi) const {
    const etapy::PlaszczyznaOdksztalcen p =
        etapy::plaszczyzna(model_, ksi, skonczona(g.d * ksi), g.d, g.h, g.ksih, epsc3_, epscu3_);
    // The concrete: its force F and ∫σ·u, ∫σ·r over the compression zone.
    double F = 0, Fu = 0, Fr = 0;
    // The block (models 1 and 2): λ·x deep at η·fcd, 10 % less where the zone narrows to a corner
    // (3.1.7(3)).
    const bool blok = model_ == 1 || model_ == 2;
    const double U = (model_ == 1 ? 0.8 : lambda_) * p.x;
    const double f = (model_ == 1 ? 1.0 : eta_) * fcd_ * (g.k.skosny ? kZwezajacaSieStrefa : 1.0);
    auto strefa = [&](double od, double do_) {  // the rectangle between the depths od and do_
        Wielokat w = g.prostokat;
        if (do_ < g.h) w = przytnij(w, do_, true);
        if (od > 0) w = przytnij(w, od, false);
        return calki(w, g.znak);
    };
    if (blok) {
        const Calki c = strefa(0, U);
        F = f * c.j00;
        Fu = f * c.j10;
        Fr = f * c.j01;
    } else {
        // Parabola-rectangle, εc2 = 2 ‰: σ = fcd where ε ≥ 2 ‰ (depths to u2), fcd·(2s − s²) with
        // s = ε/2 = s0 − κ·u between u2 and the neutral axis.
        const double kappa = p.c / (2 * p.mian), s0 = kappa * p.x, u2 = p.x - 2 * p.mian / p.c;
        if (u2 > 0) {
            const Calki a = strefa(0, u2);
            F += fcd_ * a.j00;
            Fu += fcd_ * a.j10;
            Fr += fcd_ * a.j01;
        }
        const Calki c = strefa(std::max(u2, 0.0), p.x);
        const double b0 = s0 * (2 - s0), b1 = 2 * kappa * (s0 - 1), b2 = -kappa * kappa;
        F += fcd_ * (b0 * c.j00 + b1 * c.j10 + b2 * c.j20);
        Fu += fcd_ * (b0 * c.j10 + b1 * c.j20 + b2 * c.j30);
        Fr += fcd_ * (b0 * c.j01 + b1 * c.j11 + b2 * c.j21);
    }
    const double Fs = g.t_max * F - Fu;  // ∫σ·s
    SilyPrzekroju w{F, g.k.nz * Fs - g.k.ny * Fr, g.k.ny * Fs + g.k.nz * Fr};
    for (const Pret& pret : prety_) {
        const double u = g.t_max - (pret.y * g.k.ny + pret.z * g.k.nz), eps = p.eps(u);
        double sila = etapy::naprezenie(eps, epsyd_, fyd_, es_) * pret.A;
        if (netto_)
            sila -= blok
                        ? f * odcinek_kola(U - u, pret.r)
                        : etapy::naprezenie_betonu(model_, p.x, eps, u, fcd_, eta_, lambda_, epsc2_) * pret.A;
        w.N += sila;
        w.My += sila * pret.z;
        w.Mz += sila * pret.y;
    }
    return {skonczona(w.N), skonczona(w.My), skonczona(w.Mz)};
}

PowierzchniaNosnosci::PowierzchniaNosnosci(const PrzekrojUkosny& p, int katy) : katy_(katy) {
    punkty_.reserve(static_cast<std::size_t>(katy * kPozycje));
    for (int k = 0; k < katy; ++k) {
        const PrzekrojUkosny::Geometria g = p.geometria(theta(k));
        for (int i = 0; i < kPozycje; ++i)
            punkty_.push_back(p.sily(g, etapy::ksi_pozycji(i)));
    }
}

// ---- η along the ray ----

namespace {

using Wek = std::array<double, 3>;

double iloczyn(const Wek& a, const Wek& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Wek roznica(const Wek& a, const Wek& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
Wek wektorowy(const Wek& a, const Wek& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The t > 0 at which the ray t·D from the origin meets the triangle (a, b, c) (Möller-Trumbore).
std::optional<double> trafienie(const Wek& D, const Wek& a, const Wek& b, const Wek& c) {
    const Wek e1 = roznica(b, a), e2 = roznica(c, a);
    const Wek p = wektorowy(D, e2);
    const double det = iloczyn(e1, p);
    if (det == 0) return std::nullopt;
    const Wek s = {-a[0], -a[1], -a[2]};
    const double u = iloczyn(s, p) / det;
    if (u < 0 || u > 1) return std::nullopt;
    const Wek q = wektorowy(s, e1);
    const double v = iloczyn(D, q) / det;
    if (v < 0 || u + v > 1) return std::nullopt;
    const double t = iloczyn(e2, q) / det;
    if (!(t > 0)) return std::nullopt;
    return t;
}

constexpr double kLMin = -9.210340371976184;  // ln 0,0001, the first position
constexpr double kLMax = 8.517193191416238;   // ln 5000, the last

}  // namespace

SprawdzenieUkosne::SprawdzenieUkosne(const PrzekrojUkosny& p) : p_(p), pow_(p_, 72) {
    const int K = pow_.katy();
    double nmax = 0, mmax = 0;
    for (int k = 0; k < K; ++k)
        for (int i = 0; i < kPozycje; ++i) {
            const SilyPrzekroju& s = pow_.punkt(k, i);
            nmax = std::max(nmax, std::abs(s.N));
            mmax = std::max(mmax, std::hypot(s.My, s.Mz));
        }
    sN_ = nmax > 0 ? nmax : 1;
    sM_ = mmax > 0 ? mmax : 1;

    // The directions of the points, binned by azimuth of the moment and elevation of N.
    biny_.assign(static_cast<std::size_t>(kBinyPsi * kBinyFi), {});
    kierunki_.reserve(static_cast<std::size_t>(K * kPozycje));
    for (int k = 0; k < K; ++k)
        for (int i = 0; i < kPozycje; ++i) {
            const Pkt q = skaluj(pow_.punkt(k, i));
            const double l = dlugosc(q.N, q.My, q.Mz);
            kierunki_.push_back(l > 0 ? Pkt{q.N / l, q.My / l, q.Mz / l} : Pkt{0, 0, 0});
            const double psi = std::atan2(q.Mz, q.My), fi = std::atan2(q.N, std::hypot(q.My, q.Mz));
            const int a =
                std::clamp(static_cast<int>((psi + std::numbers::pi) / (2 * std::numbers::pi) * kBinyPsi), 0,
                           kBinyPsi - 1);
            const int e = std::clamp(
                static_cast<int>((fi + std::numbers::pi / 2) / std::numbers::pi * kBinyFi), 0, kBinyFi - 1);
            biny_[static_cast<std::size_t>(e * kBinyPsi + a)].push_back(k * kPozycje + i);
        }

    // The meridians of 90° and 270° lie in the plane My = 0 when the section is symmetric about y.
    symetryczny_y_ = true;
    for (int k : {K / 4, 3 * K / 4})
        for (int i = 0; i < kPozycje; ++i)
            symetryczny_y_ = symetryczny_y_ && std::abs(pow_.punkt(k, i).My) <= 1e-12 * sM_;

    // The origin is inside when a ray from it crosses the surface an odd number of times; a
    // direction no point of the surface lies along.
    const Wek D = {0.5773502691896258, 0.6571298301476551, -0.4847065210473342};
    int przeciecia = 0;
    auto punkt = [&](int k, int i) {
        const Pkt q = skaluj(pow_.punkt(k % K, i));
        return Wek{q.N, q.My, q.Mz};
    };
    for (int k = 0; k < K; ++k)
        for (int i = 0; i + 1 < kPozycje; ++i) {
            const Wek a = punkt(k, i), b = punkt(k + 1, i), c = punkt(k + 1, i + 1), d = punkt(k, i + 1);
            przeciecia += trafienie(D, a, b, c).has_value() + trafienie(D, a, c, d).has_value();
        }
    for (int i : {0, kPozycje - 1}) {
        Wek s{0, 0, 0};
        for (int k = 0; k < K; ++k)
            for (int j = 0; j < 3; ++j)
                s[static_cast<std::size_t>(j)] += punkt(k, i)[static_cast<std::size_t>(j)] / K;
        for (int k = 0; k < K; ++k)
            przeciecia += trafienie(D, s, punkt(k, i), punkt(k + 1, i)).has_value();
    }
    poczatek_wewnatrz_ = przeciecia % 2 == 1;
}

std::size_t SprawdzenieUkosne::najblizszy(const Pkt& e) const {
    const double l = dlugosc(e.N, e.My, e.Mz);
    const Pkt u{e.N / l, e.My / l, e.Mz / l};
    const double psi = std::atan2(u.Mz, u.My), fi = std::atan2(u.N, std::hypot(u.My, u.Mz));
    const int a0 = std::clamp(static_cast<int>((psi + std::numbers::pi) / (2 * std::numbers::pi) * kBinyPsi),
                              0, kBinyPsi - 1);
    const int e0 = std::clamp(static_cast<int>((fi + std::numbers::pi / 2) / std::numbers::pi * kBinyFi), 0,
                              kBinyFi - 1);
    std::size_t najlepszy = 0;
    double cos_max = -2;
    // The bins around the load's, wider until some hold points, then one ring more.
    for (int promien = 1, dalej = -1; promien <= kBinyPsi; ++promien) {
        for (int e = std::max(0, e0 - promien); e <= std::min(kBinyFi - 1, e0 + promien); ++e)
            for (int da = -promien; da <= promien; ++da) {
                const int a = ((a0 + da) % kBinyPsi + kBinyPsi) % kBinyPsi;
                for (int idx : biny_[static_cast<std::size_t>(e * kBinyPsi + a)]) {
                    const Pkt& k = kierunki_[static_cast<std::size_t>(idx)];
                    const double c = k.N * u.N + k.My * u.My + k.Mz * u.Mz;
                    if (c > cos_max) {
                        cos_max = c;
                        najlepszy = static_cast<std::size_t>(idx);
                    }
                }
            }
        if (cos_max > -2 && dalej < 0) dalej = promien + 1;
        if (promien == dalej) break;
    }
    return najlepszy;
}

OcenaUkosna SprawdzenieUkosne::ocen(double N, double My, double Mz) const {
    OcenaUkosna w;
    if (N == 0 && My == 0 && Mz == 0) {
        w.eta = 0.0;
        return w;
    }
    if (!poczatek_wewnatrz_) return w;
    const Pkt e{N / sN_, My / sM_, Mz / sM_};
    if (Mz == 0)
        if (auto r = poludnik(e, 0)) return *r;
    if (My == 0 && symetryczny_y_)
        if (auto r = poludnik(e, 90)) return *r;
    const std::size_t idx = najblizszy(e);
    const Promien pr{{0, 0, 0}, {e.N, e.My, e.Mz}};
    std::optional<Trafienie> t;
    if (const int i = static_cast<int>(idx) % kPozycje; i <= 1 || i >= kPozycje - 2) t = czapa(pr);
    if (!t)
        t = newton(pr, pow_.theta(static_cast<int>(idx) / kPozycje),
                   std::log(etapy::ksi_pozycji(static_cast<int>(idx) % kPozycje)));
    if (!t) t = siatka(pr);
    if (!t) return w;
    w.eta = 1 / t->t;
    w.theta = t->theta;
    w.ksi = t->ksi;
    w.R = t->R;
    return w;
}

std::optional<double> SprawdzenieUkosne::MRd(double NEd, double psi) const {
    const PrzekrojUkosny::Kierunek k = PrzekrojUkosny::kierunek(90 - psi);  // (ny, nz) = (cos ψ, sin ψ)
    // Along a side's meridian (My alone, or Mz alone where the section is symmetric about y) the
    // neutral axis is parallel to a side and the block not reduced: the N-M curve's own MRd, where
    // N passes NEd on that meridian, by bisection on ln ξ.
    if (!k.skosny && (k.nz == 0 || symetryczny_y_)) {
        // The side compressed is the moment's: θ = ψ.
        const int K = static_cast<int>((std::lround(psi / 360 * pow_.katy()) % pow_.katy() + pow_.katy()) %
                                       pow_.katy());
        for (int i = 0; i + 1 < kPozycje; ++i) {
            double na = pow_.punkt(K, i).N - NEd, nb = pow_.punkt(K, i + 1).N - NEd;
            if ((na < 0) == (nb < 0) && na != 0 && nb != 0) continue;
            double la = std::log(etapy::ksi_pozycji(i)), lb = std::log(etapy::ksi_pozycji(i + 1));
            SilyPrzekroju r = na == 0 ? pow_.punkt(K, i) : pow_.punkt(K, i + 1);
            for (int krok = 0; krok < 200 && na != 0 && nb != 0; ++krok) {
                const double l = la + (lb - la) / 2;
                if (l == la || l == lb) break;
                r = p_.sily(pow_.theta(K), std::exp(l));
                const double n = r.N - NEd;
                if (n == 0) break;
                if ((n < 0) == (na < 0)) {
                    la = l;
                    na = n;
                } else {
                    lb = l;
                    nb = n;
                }
            }
            return r.My * k.ny + r.Mz * k.nz;
        }
        return std::nullopt;
    }
    const Promien pr{{NEd / sN_, 0, 0}, {0, k.ny, k.nz}};
    // The first guess: where the N of each direction's positions passes NEd, the direction whose
    // moment there points nearest ψ.
    double najlepszy = -2, theta = 0, L = 0;
    for (int kk = 0; kk < pow_.katy(); ++kk)
        for (int i = 0; i + 1 < kPozycje; ++i) {
            const SilyPrzekroju &a = pow_.punkt(kk, i), &b = pow_.punkt(kk, i + 1);
            if ((a.N - NEd) * (b.N - NEd) > 0 || a.N == b.N) continue;
            const double s = (NEd - a.N) / (b.N - a.N);
            const double my = a.My + s * (b.My - a.My), mz = a.Mz + s * (b.Mz - a.Mz), l = std::hypot(my, mz);
            const double c = l > 0 ? (my * k.ny + mz * k.nz) / l : -1;
            if (c > najlepszy) {
                najlepszy = c;
                theta = pow_.theta(kk);
                L = std::log(etapy::ksi_pozycji(i) + s * (etapy::ksi_pozycji(i + 1) - etapy::ksi_pozycji(i)));
            }
        }
    if (najlepszy < -1) return std::nullopt;
    std::optional<Trafienie> t = newton(pr, theta, L);
    if (!t) t = czapa(pr);
    if (!t) t = siatka(pr);
    if (!t) return std::nullopt;
    return t->t * sM_;
}

// The ray A + t·D, t > 0, in the scaled space, against the surface: Newton's method on (θ, ln ξ) for
// the strain plane whose resultant lies on it, from (θ, L); each step halved until the resultant
// comes nearer the ray, and the steps' size kept within 20° and a factor e² of ξ.
std::optional<SprawdzenieUkosne::Trafienie> SprawdzenieUkosne::newton(const Promien& pr, double theta,
                                                                      double L) const {
    const double ld = std::sqrt(iloczyn(pr.D, pr.D));
    const Wek E{pr.D[0] / ld, pr.D[1] / ld, pr.D[2] / ld};
    // Two directions across the ray: the residual is the point's offset from the ray along them.
    const Wek pomocniczy = std::abs(E[0]) < 0.6 ? Wek{1, 0, 0} : Wek{0, 1, 0};
    Wek e1 = wektorowy(E, pomocniczy);
    const double l1 = std::sqrt(iloczyn(e1, e1));
    e1 = {e1[0] / l1, e1[1] / l1, e1[2] / l1};
    const Wek e2 = wektorowy(E, e1);

    struct Stan {
        double theta, L;
        SilyPrzekroju R;
        double f1, f2, wzdluz;
        double reszta() const { return std::hypot(f1, f2); }
    };
    auto oblicz = [&](double t, double l) {
        Stan s{t, l, p_.sily(t, std::exp(l)), 0, 0, 0};
        const Pkt q = skaluj(s.R);
        const Wek P = roznica({q.N, q.My, q.Mz}, pr.A);
        s.f1 = iloczyn(P, e1);
        s.f2 = iloczyn(P, e2);
        s.wzdluz = iloczyn(P, E);
        return s;
    };
    // Off the meridians of the sides: the block is reduced (3.1.7(3)) all around them.
    if (std::fmod(theta, 90.0) == 0) theta += 1e-3;
    Stan s = oblicz(theta, std::clamp(L, kLMin, kLMax));
    for (int krok = 0; krok < 60; ++krok) {
        if (s.wzdluz > 0 && s.reszta() <= 1e-13 * std::max(s.wzdluz, 1e-3))
            return Trafienie{s.wzdluz / ld, s.theta, std::exp(s.L), s.R};
        // The Jacobian by forward differences; a step in θ that would land on a side's meridian
        // goes the other way.
        double ht = 1e-6;
        if (std::floor((s.theta + ht) / 90) != std::floor(s.theta / 90)) ht = -ht;
        const double hl = s.L + 1e-7 > kLMax ? -1e-7 : 1e-7;
        const Stan st = oblicz(s.theta + ht, s.L), sl = oblicz(s.theta, s.L + hl);
        const double a = (st.f1 - s.f1) / ht, b = (sl.f1 - s.f1) / hl, c = (st.f2 - s.f2) / ht,
                     d = (sl.f2 - s.f2) / hl;
        const double det = a * d - b * c;
        if (!(det != 0) || !std::isfinite(det)) return std::nullopt;
        double dt = -(d * s.f1 - b * s.f2) / det, dl = -(-c * s.f1 + a * s.f2) / det;
        const double ogranicz = std::max({1.0, std::abs(dt) / 20, std::abs(dl) / 2});
        dt /= ogranicz;
        dl /= ogranicz;
        bool przyjety = false;
        for (double alfa = 1; alfa > 1e-9; alfa /= 2) {
            double t = s.theta + alfa * dt;
            if (std::fmod(t, 90.0) == 0) t += 1e-9;
            const Stan n = oblicz(t, std::clamp(s.L + alfa * dl, kLMin, kLMax));
            if (n.wzdluz > 0 && n.reszta() < s.reszta()) {
                s = n;
                przyjety = true;
                break;
            }
        }
        if (!przyjety) return std::nullopt;
    }
    return std::nullopt;
}

// The meridians of θ and θ + 180° (0° and 180°, or 90° and 270°) as one closed curve in the plane of
// N and the moment they bend about: the edge the ray crosses nearest, then, within a meridian, the
// crossing itself by bisection on ln ξ; on an edge that closes the curve at either end, the edge.
std::optional<OcenaUkosna> SprawdzenieUkosne::poludnik(const Pkt& e, double theta) const {
    const int K = pow_.katy();
    const int ka = static_cast<int>(std::lround(theta / 360 * K)), kb = ka + K / 2;
    const bool y = ka == 0;  // bending about y: the moment is My
    auto m = [&](const SilyPrzekroju& s) { return (y ? s.My : s.Mz) / sM_; };
    const double um = y ? e.My : e.Mz, un = e.N;
    if ((y ? e.Mz : e.My) != 0) return std::nullopt;
    auto strona = [&](double pm, double pn) { return um * pn - un * pm; };
    // Vertices: meridian a from position 0 to 502, then meridian b back to 0.
    auto wierzcholek = [&](int j) -> std::pair<int, int> {
        return j < kPozycje ? std::pair{ka, j} : std::pair{kb, 2 * kPozycje - 1 - j};
    };
    double najblizszy = INFINITY;
    int krawedz = -1;
    double s_kraw = 0;
    for (int j = 0; j < 2 * kPozycje; ++j) {
        const auto [k0, i0] = wierzcholek(j);
        const auto [k1, i1] = wierzcholek((j + 1) % (2 * kPozycje));
        const SilyPrzekroju &a = pow_.punkt(k0, i0), &b = pow_.punkt(k1, i1);
        const double sa = strona(m(a), a.N / sN_), sb = strona(m(b), b.N / sN_);
        if ((sa < 0 && sb < 0) || (sa > 0 && sb > 0) || sa == sb) continue;
        const double t = sa / (sa - sb);
        const double xm = m(a) + t * (m(b) - m(a)), xn = a.N / sN_ + t * (b.N / sN_ - a.N / sN_);
        const double rzut = xm * um + xn * un;
        if (rzut > 0 && rzut < najblizszy) {
            najblizszy = rzut;
            krawedz = j;
            s_kraw = t;
        }
    }
    if (krawedz < 0) return std::nullopt;
    const double le2 = um * um + un * un;
    OcenaUkosna w;
    const auto [k0, i0] = wierzcholek(krawedz);
    const auto [k1, i1] = wierzcholek((krawedz + 1) % (2 * kPozycje));
    if (k0 != k1) {
        // An edge that closes the curve: between the meridians' ends, as the N-M curve closes.
        const SilyPrzekroju &a = pow_.punkt(k0, i0), &b = pow_.punkt(k1, i1);
        w.R = {a.N + s_kraw * (b.N - a.N), a.My + s_kraw * (b.My - a.My), a.Mz + s_kraw * (b.Mz - a.Mz)};
        w.eta = le2 / najblizszy;
        w.theta = pow_.theta(k0);
        return w;
    }
    const double th = pow_.theta(k0);
    double la = std::log(etapy::ksi_pozycji(i0)), lb = std::log(etapy::ksi_pozycji(i1));
    auto g = [&](double l) {
        const SilyPrzekroju s = p_.sily(th, std::exp(l));
        return std::pair{s, strona(m(s), s.N / sN_)};
    };
    auto [ra, ga] = g(la);
    auto [rb, gb] = g(lb);
    if ((ga < 0) == (gb < 0) && ga != 0 && gb != 0) return std::nullopt;
    SilyPrzekroju r = ga == 0 ? ra : rb;
    double l = ga == 0 ? la : lb;
    for (int krok = 0; krok < 200 && ga != 0 && gb != 0; ++krok) {
        l = la + (lb - la) / 2;
        if (l == la || l == lb) break;
        const auto [rm, gm] = g(l);
        r = rm;
        if (gm == 0) break;
        if ((gm < 0) == (ga < 0)) {
            la = l;
            ga = gm;
        } else {
            lb = l;
            gb = gm;
        }
    }
    const double rzut = m(r) * um + r.N / sN_ * un;
    if (!(rzut > 0)) return std::nullopt;
    w.eta = le2 / rzut;
    w.theta = th;
    w.ksi = std::exp(l);
    w.R = r;
    return w;
}

// The caps that close the surface at the first and the last position, each a fan from the mean of
// its points: the ray through one, as the N-M curve's closing edges.
std::optional<SprawdzenieUkosne::Trafienie> SprawdzenieUkosne::czapa(const Promien& pr) const {
    const int K = pow_.katy();
    auto punkt = [&](int k, int i) {
        const Pkt q = skaluj(pow_.punkt(k % K, i));
        return roznica({q.N, q.My, q.Mz}, pr.A);
    };
    std::optional<double> t_min;
    for (int i : {0, kPozycje - 1}) {
        Wek s{0, 0, 0};
        for (int k = 0; k < K; ++k)
            for (std::size_t j = 0; j < 3; ++j)
                s[j] += punkt(k, i)[j] / K;
        for (int k = 0; k < K; ++k)
            if (auto t = trafienie(pr.D, s, punkt(k, i), punkt(k + 1, i)))
                if (!t_min || *t < *t_min) t_min = t;
    }
    if (!t_min) return std::nullopt;
    const double t = *t_min;
    return Trafienie{
        t,
        0,
        0,
        {(pr.A[0] + t * pr.D[0]) * sN_, (pr.A[1] + t * pr.D[1]) * sM_, (pr.A[2] + t * pr.D[2]) * sM_}};
}

// Every cell of the surface against the ray: the cell it crosses nearest, and Newton's method from
// there.
std::optional<SprawdzenieUkosne::Trafienie> SprawdzenieUkosne::siatka(const Promien& pr) const {
    const int K = pow_.katy();
    auto punkt = [&](int k, int i) {
        const Pkt q = skaluj(pow_.punkt(k % K, i));
        return roznica({q.N, q.My, q.Mz}, pr.A);
    };
    double t_min = INFINITY, theta = 0, L = 0;
    for (int k = 0; k < K; ++k)
        for (int i = 0; i + 1 < kPozycje; ++i) {
            const Wek a = punkt(k, i), b = punkt(k + 1, i), c = punkt(k + 1, i + 1), d = punkt(k, i + 1);
            for (const auto& t : {trafienie(pr.D, a, b, c), trafienie(pr.D, a, c, d)})
                if (t && *t < t_min) {
                    t_min = *t;
                    theta = pow_.theta(k) + 180.0 / K;
                    L = std::log(etapy::ksi_pozycji(i) / 2 + etapy::ksi_pozycji(i + 1) / 2);
                }
        }
    if (!std::isfinite(t_min)) return std::nullopt;
    return newton(pr, theta, L);
}

}  // namespace roz
