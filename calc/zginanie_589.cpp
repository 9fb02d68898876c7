// Biaxial bending after EN 1992-1-1 5.8.9.
#include "zginanie_589.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "liczby.h"
#include "os_z.h"
#include "wzory.h"
#include "zmiennoprzecinkowe.h"

namespace roz {

namespace {

// The table of a for rectangular sections, 5.8.9(4): NEd/NRd and a.
constexpr double kN1 = 0.1, kA1 = 1.0;
constexpr double kN2 = 0.7, kA2 = 1.5;
constexpr double kN3 = 1.0, kA3 = 2.0;
// 5.38b: one relative eccentricity at most a fifth of the other.
constexpr double kStosunekMimosrodow = 0.2;
// 5.38a: the slendernesses within a factor 2.
constexpr double kStosunekSmuklosci = 2.0;

}  // namespace

double NRd(double Ac, double fcd, double As, double fyd) {
    return skonczona(skonczona(Ac * fcd) + skonczona(As * fyd));
}

double wykladnik_a(double NEd, double NRd) {
    const double n = dziel(NEd, NRd);
    if (n <= kN1) return kA1;
    if (n <= kN2) return kA1 + (n - kN1) / (kN2 - kN1) * (kA2 - kA1);
    if (n <= kN3) return kA2 + (n - kN2) / (kN3 - kN2) * (kA3 - kA2);
    return kA3;
}

std::optional<double> kryterium_539(double MEdz, double MRdz, double MEdy, double MRdy, double a) {
    double suma = 0;
    for (const auto& [MEd, MRd] : {std::pair{MEdz, MRdz}, std::pair{MEdy, MRdy}}) {
        if (MEd == 0) continue;
        if (!(MRd > 0)) return std::nullopt;
        suma += std::pow(std::abs(MEd) / MRd, a);
    }
    return skonczona(suma);
}

bool warunek_538a(double lambda_y, double lambda_z) {
    return lambda_y <= kStosunekSmuklosci * lambda_z && lambda_z <= kStosunekSmuklosci * lambda_y;
}

bool warunek_538b(double ey, double heq, double ez, double beq) {
    // (ey/heq)/(ez/beq) ≤ 0,2 is |ey|·beq ≤ 0,2·|ez|·heq, and the other way round.
    const double y = std::abs(ey) * beq, z = std::abs(ez) * heq;
    return y <= kStosunekMimosrodow * z || z <= kStosunekMimosrodow * y;
}

SprawdzenieDwukierunkowe::SprawdzenieDwukierunkowe(const StanObliczen& s, int model, const UkladPretow& u)
    : ukosny_(s, model, u),
      os_z_(std::make_unique<StanOsiZ>(oblicz_os_z(s, model, u))),
      z_(przekroj_slupa_z(s, *os_z_)),
      krzywa_z_(*os_z_),
      NRd_(roz::NRd(skonczona(s.szerokosc * s.wysokosc), s.fcd, suma_pol(z_), s.fyd)) {
    os_z_.reset();
}

const SprawdzenieUkosne& SprawdzenieDwukierunkowe::dokladne() const {
    std::call_once(raz_, [this] { dokladne_ = std::make_unique<const SprawdzenieUkosne>(ukosny_); });
    return *dokladne_;
}

namespace {

// The load's data for one direction with neither the imperfection nor the minimum eccentricity:
// 5.8.9(2) puts them in the other one. Its slenderness and second-order moment stay.
DaneSlupa bez_dodatkow(DaneSlupa d) {
    d.e0 = false;
    d.bez_imperfekcji = true;
    return d;
}

// The capacity a moment meets: MRd+ for a moment ≥ 0, −MRd− for a negative one; none beyond the
// curve's range of N.
std::optional<double> nosnosc_strony(const std::optional<MomentyGraniczne>& mrd, double M) {
    if (!mrd) return std::nullopt;
    return M < 0 ? -mrd->minus : mrd->plus;
}

// A point judged on its own curve: its η and whether it is carried (inside the curve where there is
// no η, as ocen_punkty judges).
struct NaKrzywej {
    std::optional<double> eta;
    bool nosna;
};
NaKrzywej na_krzywej(const KrzywaNM& k, double NEd, double M) {
    NaKrzywej n{k.eta(NEd, M), false};
    n.nosna = n.eta ? miesci_sie(*n.eta, 1.0) : k.wewnatrz(NEd, M);
    return n;
}

// Two points of one load that belong together: of the same section of the member, or one of them
// the load's single moment about its axis, which acts at every section.
bool pasuja(const PunktOceniany& y, const PunktOceniany& z) {
    return y.przekroj_preta == z.przekroj_preta || y.przekroj_preta == PrzekrojPreta::Jeden ||
           z.przekroj_preta == PrzekrojPreta::Jeden;
}

}  // namespace

OcenaObciazenia ocen_dwukierunkowo(const SprawdzenieSlupa& s, const SprawdzenieDwukierunkowe& d,
                                   const Kombinacja& k, bool obie_metody) {
    const DaneSlupa& slup = s.slup();
    const PrzekrojSlupa &py = s.przekroj(), &pz = d.przekroj_z();
    const bool dokladna = slup.metoda == MetodaUkosna::Dokladna;
    const double NEd = skonczona(k.NEd);

    // Each direction as a load about one axis: y with M and its end moments, z with Mz and its own;
    // each with its own effective length (l0z, by default the load's l0).
    Kombinacja ky = k, kz = k;
    ky.Mz = ky.Mz_gora = ky.Mz_dol = std::nullopt;
    kz.MEd = *k.Mz;
    kz.M_gora = k.Mz_gora;
    kz.M_dol = k.Mz_dol;
    kz.Mz = kz.Mz_gora = kz.Mz_dol = std::nullopt;
    DaneSlupa dy = slup, dz = slup;
    if (k.l0) dy.l0 = k.l0;
    dz.l0 = slup.l0z ? slup.l0z : dy.l0;
    ky.l0 = kz.l0 = std::nullopt;
    dz.l0z = dy.l0z = std::nullopt;

    OcenaDwukierunkowa w{};
    // 5.8.9(3), 5.38a: λ = l0/i about each axis (i = h/√12 and b/√12); a section alone has none.
    w.lambda_y = dy.l0 ? lambda(*dy.l0, i_przekroju(py.h)) : 0;
    w.lambda_z = dz.l0 ? lambda(*dz.l0, i_przekroju(pz.h)) : 0;
    w.w538a = warunek_538a(w.lambda_y, w.lambda_z);
    // 5.8.9(4): a at NEd/NRd, MRd of each curve at NEd.
    w.NRd = d.NRd();
    w.a = wykladnik_a(NEd, w.NRd);
    const std::optional<MomentyGraniczne> mrd_y = s.krzywa().mrd(NEd);
    w.mrd_z = d.krzywa_z().mrd(NEd);

    struct Para {
        PunktOceniany y, z;
        Os dodatki;
        NaKrzywej na_y, na_z;
        bool w538b;
        std::optional<double> eta_589;
        std::optional<OcenaUkosna> dokladna;
        Werdykt werdykt;
    };
    std::vector<Para> pary;
    pary.reserve(16);
    for (const Os dodatki : {Os::Y, Os::Z}) {
        // 5.8.9(2): the imperfection, and with it the minimum eccentricity, in one direction at a time.
        const DaneSlupa ddy = dodatki == Os::Y ? dy : bez_dodatkow(dy);
        const DaneSlupa ddz = dodatki == Os::Z ? dz : bez_dodatkow(dz);
        const std::vector<PunktOceniany> punkty_y = punkty_obciazenia(py, ddy, ky);
        const std::vector<PunktOceniany> punkty_z = punkty_obciazenia(pz, ddz, kz);
        for (const PunktOceniany& y : punkty_y)
            for (const PunktOceniany& z : punkty_z) {
                if (!pasuja(y, z)) continue;
                // The same moments from the other direction's candidates are judged once.
                if (std::any_of(pary.begin(), pary.end(),
                                [&](const Para& p) { return p.y.MEd == y.MEd && p.z.MEd == z.MEd; }))
                    continue;
                Para p{y, z, dodatki, {}, {}, true, {}, {}, {}};
                // 5.38b with ey = MEdz/NEd over heq = b, ez = MEdy/NEd over beq = h: NEd cancels.
                p.w538b = warunek_538b(z.MEd, py.b, y.MEd, py.h);
                if (w.w538a && p.w538b) {
                    p.na_y = na_krzywej(s.krzywa(), NEd, y.MEd);
                    p.na_z = na_krzywej(d.krzywa_z(), NEd, z.MEd);
                    // Each direction on its own.
                    if (p.na_y.eta && p.na_z.eta) p.eta_589 = std::max(*p.na_y.eta, *p.na_z.eta);
                } else {
                    p.eta_589 = kryterium_539(z.MEd, nosnosc_strony(w.mrd_z, z.MEd).value_or(0), y.MEd,
                                              nosnosc_strony(mrd_y, y.MEd).value_or(0), w.a);
                }
                Werdykt& v = p.werdykt;
                if (dokladna) {
                    p.dokladna = d.dokladne().ocen(NEd, y.MEd, z.MEd);
                    v.eta = p.dokladna->eta;
                    v.nosnosc = v.eta && miesci_sie(*v.eta, 1.0);
                } else {
                    v.eta = p.eta_589;
                    // Each on its own with no η (a section without tension capacity): inside both curves.
                    v.nosnosc =
                        v.eta ? miesci_sie(*v.eta, 1.0) : w.w538a && p.w538b && p.na_y.nosna && p.na_z.nosna;
                }
                pary.push_back(std::move(p));
            }
    }

    std::vector<Werdykt> werdykty;
    werdykty.reserve(pary.size());
    for (const Para& p : pary)
        werdykty.push_back(p.werdykt);
    Para& g = pary[decydujaca(werdykty).value()];
    // Each direction on its own curve, for the governing pair alone where 5.39 judged them.
    if (!(w.w538a && g.w538b)) {
        g.na_y = na_krzywej(s.krzywa(), NEd, g.y.MEd);
        g.na_z = na_krzywej(d.krzywa_z(), NEd, g.z.MEd);
    }
    if (!dokladna && obie_metody) g.dokladna = d.dokladne().ocen(NEd, g.y.MEd, g.z.MEd);

    w.z = std::move(g.z);
    w.dodatki = g.dodatki;
    w.w538b = g.w538b;
    w.MRdy = nosnosc_strony(mrd_y, g.y.MEd);
    w.MRdz = nosnosc_strony(w.mrd_z, w.z.MEd);
    w.eta_y = g.na_y.eta;
    w.eta_z = g.na_z.eta;
    w.regula_589 = w.w538a && g.w538b ? RegulaUkosna::Osobno : RegulaUkosna::Kryterium539;
    w.eta_589 = g.eta_589;
    w.dokladna = g.dokladna;
    w.regula = dokladna ? RegulaUkosna::Dokladna : w.regula_589;

    OcenaObciazenia o;
    o.punkt = std::move(g.y);
    o.werdykt = g.werdykt;
    o.werdykt.mrd = mrd_y;
    o.werdykt.ustalony = s.werdykt_dany();
    o.z = std::make_shared<const OcenaDwukierunkowa>(std::move(w));
    return o;
}

const char* slowo_reguly(RegulaUkosna r, TOznacz_Jezyk jezyk) {
    switch (r) {
        case RegulaUkosna::Osobno:
            return "5.38";
        case RegulaUkosna::Kryterium539:
            return "5.39";
        case RegulaUkosna::Dokladna:
            break;
    }
    return jezyk == en ? "exact" : "dokładnie";
}

std::string uwagi_dwukierunkowe(const OcenaObciazenia& o, TOznacz_Jezyk jezyk) {
    const OcenaDwukierunkowa& w = *o.z;
    std::string t;
    auto grupa = [&](const char* os, PunktOceniany p, bool dodatki) {
        // The imperfection is told where it acts; the other direction's slenderness stays told by λ.
        if (!dodatki) p.slup.reset();
        const std::string u = uwagi_punktu(p, jezyk);
        if (u.empty()) return;
        t += std::string(t.empty() ? "" : " / ") + os + u;
    };
    grupa("y: ", o.punkt, w.dodatki == Os::Y);
    grupa("z: ", w.z, w.dodatki == Os::Z);
    t += std::string(t.empty() ? "" : " / ") + slowo_reguly(w.regula, jezyk);
    if (w.regula == RegulaUkosna::Kryterium539) t += ", a = " + format_stale(w.a, 2);
    return t;
}

KonturMyMz kontur_my_mz(const SprawdzenieSlupa& s, double NEd, int katy) {
    KonturMyMz k;
    k.NEd = NEd;
    const SprawdzenieDwukierunkowe* d = s.dwukierunkowe();
    if (!d) throw BladDwujezyczny(s.blad_dwukierunkowy()->pl, s.blad_dwukierunkowy()->en);
    k.a = wykladnik_a(NEd, d->NRd());
    k.mrd_y = s.krzywa().mrd(NEd);
    k.mrd_z = d->krzywa_z().mrd(NEd);
    for (int i = 0; i < katy; ++i) {
        const double psi = 360.0 * i / katy;
        const PrzekrojUkosny::Kierunek kier = PrzekrojUkosny::kierunek(90 - psi);  // (cos ψ, sin ψ)
        if (const auto M = d->dokladne().MRd(NEd, psi)) k.dokladny.push_back({*M * kier.ny, *M * kier.nz});
        // 5.39 along the direction: M·((|cos ψ|/MRdy)^a + (|sin ψ|/MRdz)^a)^(1/a) = 1.
        const std::optional<double> MRdy = nosnosc_strony(k.mrd_y, kier.ny),
                                    MRdz = nosnosc_strony(k.mrd_z, kier.nz);
        double suma = 0;
        bool jest = true;
        for (const auto& [c, MRd] : {std::pair{kier.ny, MRdy}, std::pair{kier.nz, MRdz}}) {
            if (c == 0) continue;
            if (!MRd || !(*MRd > 0)) jest = false;
            if (jest) suma += std::pow(std::abs(c) / *MRd, k.a);
        }
        if (jest && suma > 0) {
            const double M = std::pow(suma, -1 / k.a);
            k.kryterium_539.push_back({M * kier.ny, M * kier.nz});
        }
    }
    return k;
}

}  // namespace roz
