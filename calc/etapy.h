// The seven stages of one curve branch, for any number of reinforcement layers: the calculation
// state's five layers (obliczenia.cpp) and the rows of bars of the section turned about its minor
// axis (os_z.cpp) run the same operations in the same order, so each gives the other's bits.
//
// A branch G holds the arrays of obliczenia.h: ksi, iks, ome, dze, bet, zet, fco, sil, mom indexed by
// position i; eps, sig, fst by position and layer, [i][k]; th, ta by layer k = 1 ... L. Units and signs
// are those of obliczenia.h. Every value is checked before it is stored (zmiennoprzecinkowe.h), so a
// fault is raised at the exact element where it occurs.
#pragma once

#include "obliczenia.h"
#include "wspolczynniki.h"
#include "zmiennoprzecinkowe.h"

namespace roz::etapy {

// ξ of position i = 0 ... 502 of the sweep: 0,0001, 0,01, 0,02, …, 5,01, 5000.
constexpr double ksi_pozycji(int i) {
    return i == 0 ? kKsiPierwsze : i == kPozycje - 1 ? kKsiOstatnie : i * kKrokKsi;
}

// Stage 1: ξ and x of the 503 positions, for the branch's effective depth d [m].
template <class G>
void ksi(G& g, double d) {
    for (int i = 0; i < kPozycje; ++i) {
        g.ksi[i] = ksi_pozycji(i);
        g.iks[i] = skonczona(d * g.ksi[i]);
    }
}

// ω, ζ and (model 3) β of one position of concrete model 1, 2 or 3: h the section's height [m],
// ξh = h/d of the branch, η and λ of model 2.
inline void beton_pozycji(int model, double ksi, double x, double h, double ksih, double eta, double lambda,
                          double& om, double& dz, double& bt) {
    if (model == 1) {
        // Rectangular block 0.8·x deep at fcd; the whole section once 0.8·x passes h.
        if (x > h && !(1.25 * ksih >= ksi)) {
            om = ksih;
            dz = skonczona(1 - 0.5 * ksih);
        } else {
            om = skonczona(0.8 * ksi);
            dz = skonczona(1 - 0.4 * ksi);
        }
    } else if (model == 2) {
        // Rectangular block λ·x deep at η·fcd.
        if (ksi > ksih && !(dziel(ksih, lambda) >= ksi)) {
            om = skonczona(ksih * eta);
            dz = skonczona(1 - 0.5 * ksih);
        } else {
            om = skonczona(ksi * eta * lambda);
            dz = skonczona(1 - 0.5 * ksi * lambda);
        }
    } else if (ksi > ksih) {
        // Parabola-rectangle with the whole section compressed; β is the stress at the less
        // compressed edge as a fraction of fcd.
        const double mian = skonczona(7 * ksi - 3 * ksih);
        bt = dziel(skonczona(7 * (ksi - ksih) * (7 * ksi + ksih)), skonczona(mian * mian));
        const double beta = bt;
        const double ksih2 = skonczona(ksih * ksih);
        om = skonczona(k17_21 * ksih + k4_21 * beta * ksih);
        dz = dziel(skonczona(17 * ksih - k99_14 * ksih2 + 4 * beta * ksih - k24_7 * beta * ksih2),
                   skonczona(17 * ksih + 4 * beta * ksih));
    } else {
        om = skonczona(k17_21 * ksi);
        dz = skonczona(1 - k99_238 * ksi);
    }
}

// Stage 2 for one concrete model.
template <class G>
void beton(G& g, int model, double h, double ksih, double eta, double lambda) {
    for (int i = 0; i < kPozycje; ++i)
        beton_pozycji(model, g.ksi[i], g.iks[i], h, ksih, eta, lambda, g.ome[i], g.dze[i], g.bet[i]);
}

// Stage 3: z = ζ·d and Fc = ω·b·d·fcd.
template <class G>
void sila_betonu(G& g, double d, double b, double fcd) {
    for (int i = 0; i < kPozycje; ++i) {
        g.zet[i] = skonczona(d * g.dze[i]);
        g.fco[i] = skonczona(g.ome[i] * b * d * fcd);
    }
}

// The strain plane of one position, ε(y) = c·(x − y)/mian at the depth y below the compressed
// edge: pivot B (upper edge at εcu) while the neutral axis lies within the section, pivot C (εc at
// depth (1 − εc/εcu)·h) once the whole section is compressed. Every case is c·(x − y) / m with
// m = a·x − b: the textbook forms (y − x)·(−εcu)/x and 1.75·(2x − 2y)/(2x − h) give the same
// numerators to the last bit, since negation and doubling are exact, and 1·x is x.
struct PlaszczyznaOdksztalcen {
    double x, c, mian;
    double eps(double y) const { return dziel(skonczona(c * (x - y)), mian); }
};
inline PlaszczyznaOdksztalcen plaszczyzna(int model, double ksi, double iks, double d, double h, double ksih,
                                          double epsc3, double epscu3) {
    const double x = skonczona(ksi * d);
    double c = model == 2 ? epscu3 : 3.5, mian = x;
    const bool caly_sciskany = model == 1 ? iks > h : ksi > ksih;
    if (caly_sciskany) {
        c = model == 1 ? 3.5 : model == 2 ? epsc3 : 2.0;
        const double a = model == 1 ? 2 : 1;
        const double b = model == 1 ? h : model == 2 ? (1 - dziel(epsc3, epscu3)) * h : k3_7 * h;
        mian = skonczona(a * x - b);
    }
    return {x, c, mian};
}

// Stage 4 for one concrete model, L layers.
template <class G>
void odksztalcenia(G& g, int L, int model, double d, double h, double ksih, double epsc3, double epscu3) {
    for (int i = 0; i < kPozycje; ++i) {
        const PlaszczyznaOdksztalcen p = plaszczyzna(model, g.ksi[i], g.iks[i], d, h, ksih, epsc3, epscu3);
        auto&& eps = g.eps[i];
        for (int k = 1; k <= L; ++k) {
            const double y = skonczona(h - g.th[k]);
            eps[k] = p.eps(y);
        }
    }
}

// Elastic-perfectly plastic steel, the same in tension and compression; the yield test is on the
// strain, and a strain of exactly 0 counts as tension. -(es·(-ε)) is es·ε exactly. kPa.
inline double naprezenie(double eps, double epsyd, double fyd, double es) {
    const bool rozciagany = !(eps > 0);
    const bool plynie = rozciagany ? !(-eps < epsyd) : eps >= epsyd;
    return skonczona(plynie ? (rozciagany ? -fyd : fyd) : es * eps);
}

// Stage 5.
template <class G>
void naprezenia(G& g, int L, double epsyd, double fyd, double es) {
    for (int i = 0; i < kPozycje; ++i) {
        auto&& eps = g.eps[i];
        auto&& sig = g.sig[i];
        for (int k = 1; k <= L; ++k)
            sig[k] = naprezenie(eps[k], epsyd, fyd, es);
    }
}

// Stage 6: F = σ·A.
template <class G>
void sily_stali(G& g, int L) {
    for (int i = 0; i < kPozycje; ++i) {
        auto&& sig = g.sig[i];
        auto&& fst = g.fst[i];
        for (int k = 1; k <= L; ++k)
            fst[k] = skonczona(sig[k] * g.ta[k]);
    }
}

// The concrete's stress [kPa] under model `model` at a layer of strain eps [‰], y [m] below the
// compressed edge, the neutral axis x [m] deep: what the net section deducts.
inline double naprezenie_betonu(int model, double x, double eps, double y, double fcd, double eta,
                                double lambda, double epsc2) {
    if (model == 3) {
        // 3.1.7(1), the parabola-rectangle law with n = 2: fcd·(1 − (1 − ε/εc2)²) up to εc2.
        if (!(eps > 0)) return 0;
        if (eps >= epsc2) return fcd;
        const double u = 1 - eps / epsc2;
        return fcd * (1 - u * u);
    }
    // 3.1.7(3), the rectangular block: η·fcd (η = 1 for model 1) down to λ·x (0.8·x for model 1)
    // from the compressed edge, the whole section once that passes h.
    const double glebokosc = model == 1 ? 0.8 * x : lambda * x;
    return y <= glebokosc ? (model == 1 ? fcd : eta * fcd) : 0;
}

// Stage 6 of the net section, for one concrete model: each bar displaces concrete that the
// concrete's force counts as if it were there, so its force is (σs − σc)·A, σc the concrete's stress
// at the layer's height.
template <class G>
void sily_stali_netto(G& g, int L, int model, double h, double fcd, double eta, double lambda, double epsc2) {
    for (int i = 0; i < kPozycje; ++i) {
        auto&& eps = g.eps[i];
        auto&& sig = g.sig[i];
        auto&& fst = g.fst[i];
        for (int k = 1; k <= L; ++k) {
            const double sc =
                naprezenie_betonu(model, g.iks[i], eps[k], h - g.th[k], fcd, eta, lambda, epsc2);
            fst[k] = skonczona((sig[k] - sc) * g.ta[k]);
        }
    }
}

// Stage 7: N is Fc plus the layer forces; M adds each about mid-height, Fc acting z above layer 1,
// i.e. at th[1] + z above the lower edge. Branch 2 is the section turned over, so its M changes sign.
template <class G>
void sila_i_moment(G& g, int L, int nr, double h) {
    const double polowa = h / 2;
    for (int i = 0; i < kPozycje; ++i) {
        auto&& f = g.fst[i];
        double n = g.fco[i];
        for (int k = 1; k <= L; ++k)
            n += f[k];
        double m = (g.zet[i] - polowa + g.th[1]) * g.fco[i];
        for (int k = 1; k <= L; ++k)
            m += (g.th[k] - polowa) * f[k];
        g.sil[i] = skonczona(n);
        g.mom[i] = skonczona(nr == 2 ? -m : m);
    }
}

}  // namespace roz::etapy
