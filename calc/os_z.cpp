// The curve about the minor axis: the turned section's rows through the stages of etapy.h.
#include "os_z.h"

#include <stdexcept>

#include "bledy.h"
#include "etapy.h"
#include "zmiennoprzecinkowe.h"

namespace roz {

namespace {

// Rows of a TablicaWierszy, [i][k], as plain pointers: the stages' inner loops then index memory
// that nothing they store to can move.
struct Wiersze {
    double* v;
    int kolumny;
    double* operator[](int i) const { return v + i * kolumny; }
};
Wiersze wiersze(TablicaWierszy& t) {
    return {t[0], t.kolumny()};
}

// The arrays of one branch, as etapy.h reads them.
struct GalazZ {
    tab_dlu &ksi, &iks, &ome, &dze, &bet, &zet, &fco;
    Wiersze eps, sig, fst;
    tab_dlu &sil, &mom;
    const double *th, *ta;
};

GalazZ galaz(StanOsiZ& z, int nr) {
    if (nr == 1)
        return {z.tksi1, z.tiks1, z.tome1,          z.tdze1,          z.tbet1,
                z.tzet1, z.tfco1, wiersze(z.teps1), wiersze(z.tsig1), wiersze(z.tfst1),
                z.tsil1, z.tmom1, z.th1.data(),     z.ta1.data()};
    return {z.tksi2, z.tiks2, z.tome2,          z.tdze2,          z.tbet2,
            z.tzet2, z.tfco2, wiersze(z.teps2), wiersze(z.tsig2), wiersze(z.tfst2),
            z.tsil2, z.tmom2, z.th2.data(),     z.ta2.data()};
}

// The seven stages in the driver's order, with the parameters of s's model (those of the section
// about y: the material is the same).
void przelicz_galaz(StanOsiZ& z, int nr, const StanObliczen& s, int model) {
    GalazZ g = galaz(z, nr);
    const int R = z.liczba_wierszy();
    z.d = skonczona(z.wysokosc - g.th[1]);
    z.ksih = skonczona(1 + dziel(g.th[1], z.d));
    etapy::ksi(g, z.d);
    etapy::beton(g, model, z.wysokosc, z.ksih, s.eta, s.lambda);
    etapy::sila_betonu(g, z.d, z.szerokosc, s.fcd);
    etapy::odksztalcenia(g, R, model, z.d, z.wysokosc, z.ksih, s.epsc3, s.epscu3);
    etapy::naprezenia(g, R, s.epsyd, s.fyd, s.es);
    if (s.netto)
        etapy::sily_stali_netto(g, R, model, z.wysokosc, s.fcd, s.eta, s.lambda, s.epsc2);
    else
        etapy::sily_stali(g, R);
    etapy::sila_i_moment(g, R, nr, z.wysokosc);
}

}  // namespace

void oblicz_os_z(StanOsiZ& z, const StanObliczen& s, int model, const UkladPretow& u) {
    if (!s.obliczone) throw std::logic_error("oblicz_os_z: the section is not computed");
    const WierszePretow w = wiersze_pretow(prety_w_planie(u, s.szerokosc, s.th1, s.ta1));
    const int R = w.liczba();
    if (R == 0)
        throw BladDwujezyczny("zginanie względem osi z: przekrój bez prętów",
                              "bending about the z axis: a section without bars");
    z.szerokosc = s.wysokosc;
    z.wysokosc = s.szerokosc;
    z.th1 = w.y;
    z.ta1 = w.A;
    for (TablicaWierszy* t : {&z.teps1, &z.teps2, &z.tsig1, &z.tsig2, &z.tfst1, &z.tfst2})
        t->ustaw(R);
    przelicz_galaz(z, 1, s, model);
    // Branch 2 is the turned section turned over: its row j is row R + 1 − j.
    z.th2.resize(z.th1.size());
    z.ta2.resize(z.ta1.size());
    for (int j = 1; j <= R; ++j) {
        z.th2[j] = skonczona(z.wysokosc - z.th1[R + 1 - j]);
        z.ta2[j] = z.ta1[R + 1 - j];
    }
    przelicz_galaz(z, 2, s, model);
}

}  // namespace roz
