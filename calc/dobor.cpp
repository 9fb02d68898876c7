// Designing the reinforcement: a bisection on the factor of the chosen layers' areas, each step
// a full calculation of the curve and of every load under the column checks.
//
// Why a bisection: were steel and concrete rigid-plastic, the section's N-M domain would be the
// concrete's domain plus k times the steel's (a Minkowski sum), and the steel's domain holds the
// origin, so the domain would only grow with k and η of every load only fall. Strain compatibility
// (3.1.7, the pivots of the strain planes) and the nominal curvature, whose Kr of 5.8.8.3(3) grows
// with ω = As·fyd/(Ac·fcd), bend this a little: η is nearly but not strictly monotonic in k. So every
// answer is checked by a full calculation at the areas shown, the search goes on upward when they
// do not carry, and on below 0.99·k when that carries.
#include "dobor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "bledy.h"
#include "liczby.h"
#include "werdykt.h"
#include "wzory.h"

namespace roz {

namespace {

// A factor of 0.99 below the one found must not carry (unless As,min governs).
constexpr double kSprawdzenieNizej = 0.99;
// At most so many restarts of the search (upward after a failed check, downward after 0.99·k
// carried): each moves k by at least 0.1 %, and a section needs one or two at most.
constexpr int kNajwiecejPonowien = 60;
// The progress callback is asked between every so many loads of one calculation too.
constexpr std::size_t kObciazeniaMiedzyPostepami = 4096;

// An area in cm² rounded up (or down) to 0.01 cm², as its text with two decimals. The product's
// last bits (1257.0000000000002 for 12.57 · 100) are not a hundredth more, nor less.
std::string do_setnych(double A, bool w_gore) {
    const double setne = w_gore ? std::ceil(A * 100 * (1 - 1e-12)) : std::floor(A * 100 * (1 + 1e-12));
    return format_stale(setne / 100, 2);
}

// The form the search computes: the texts, model and αcc of the user's form read once, the areas of
// the chosen layers set by the search.
class FormularzDoboru : public Formularz {
  public:
    explicit FormularzDoboru(const Formularz& f) : alfa_(f.alfa_cc()), netto_(f.netto()) {
        for (int i = 0; i < kLiczbaPol; ++i)
            teksty_[static_cast<std::size_t>(i)] = f.tekst(static_cast<Pole>(i));
        for (int m = 1; m <= 3; ++m)
            modele_[static_cast<std::size_t>(m)] = f.model_wybrany(m);
    }
    std::string tekst(Pole pole) const override { return teksty_[static_cast<std::size_t>(pole)]; }
    bool model_wybrany(int model) const override {
        return model >= 1 && model <= 3 && modele_[static_cast<std::size_t>(model)];
    }
    double alfa_cc() const override { return alfa_; }
    bool netto() const override { return netto_; }
    void ustaw(Pole pole, std::string tekst) { teksty_[static_cast<std::size_t>(pole)] = std::move(tekst); }

  private:
    std::array<std::string, kLiczbaPol> teksty_;
    std::array<bool, 4> modele_{};
    double alfa_;
    bool netto_;
};

// A load is carried: η ≤ 1 exactly (no tolerance: the design is never just above 1), or, on a curve
// with no η, inside it.
bool przeniesione(const Werdykt& w) {
    return w.eta ? *w.eta <= 1.0 : w.nosnosc;
}

// A full calculation: every load judged at the areas as they stand, and whether each is carried
// exactly (przeniesione).
struct Pelna {
    bool niesie = true;
    OcenaPrzekroju ocena;
};

class Poszukiwanie {
  public:
    Poszukiwanie(const Formularz& f, const DaneSlupa& slup, const std::vector<Kombinacja>& kombinacje,
                 const WarstwyDoboru& warstwy, const PostepDoboru& postep, const UkladPretow& prety)
        : form_(f),
          slup_(slup),
          kombinacje_(kombinacje),
          warstwy_(warstwy),
          postep_(postep),
          stan_(std::make_unique<StanObliczen>(form_)),
          prety_(prety),
          dwukierunkowe_(potrzebne_prety(kombinacje, slup, prety)) {
        for (int j = 1; j <= kWarstwy; ++j) {
            A_przed_[j] = liczba_pola(form_, pole_A(j));
            teksty_przed_[j] = form_.tekst(pole_A(j));
        }
    }

    WynikDoboru szukaj();

  private:
    // The chosen layers at k times their areas, exactly; the others as typed.
    void ustaw(double k) {
        for (int j = 1; j <= kWarstwy; ++j)
            if (warstwy_[j]) form_.ustaw(pole_A(j), format_dokladny(k * A_przed_[j]));
    }
    // The chosen layers at the areas shown: k times their areas rounded up to 0.01 cm² (or down).
    std::array<std::string, kWarstwy + 1> teksty_pokazane(double k, bool w_gore = true) const {
        std::array<std::string, kWarstwy + 1> t = teksty_przed_;
        for (int j = 1; j <= kWarstwy; ++j)
            if (warstwy_[j]) t[j] = do_setnych(k * A_przed_[j], w_gore);
        return t;
    }
    // ΣA of the areas' texts, cm².
    static double suma(const std::array<std::string, kWarstwy + 1>& teksty) {
        double As = 0;
        for (int j = 1; j <= kWarstwy; ++j)
            As += parsuj_liczbe(teksty[j]);
        return As;
    }
    void ustaw(const std::array<std::string, kWarstwy + 1>& teksty) {
        for (int j = 1; j <= kWarstwy; ++j)
            form_.ustaw(pole_A(j), teksty[j]);
    }
    // Computes the curve of the form as it stands; false when no steel is left (k = 0) and the
    // checks then cannot be made at all (the radius of gyration of no reinforcement, 5.8.8.3(2)):
    // such a section carries nothing of the loads that need them.
    std::unique_ptr<SprawdzenieSlupa> sprawdzenie() {
        stan_->btn_Oblicz_Click();
        ++obliczenia_;
        return std::make_unique<SprawdzenieSlupa>(*stan_, model_, slup_, prety_biezace());
    }
    // The bars at the areas as they stand, where loads about both axes need them: each chosen
    // layer's count with the diameter of its area (none for an area of 0).
    std::optional<UkladPretow> prety_biezace() const {
        if (!dwukierunkowe_) return std::nullopt;
        UkladPretow u = prety_;
        for (int j = 1; j <= kWarstwy; ++j) {
            auto& w = u.warstwy[static_cast<std::size_t>(j)];
            if (!warstwy_[j] || !w) continue;
            const double A = liczba_pola(form_, pole_A(j));
            if (A > 0)
                w = o_polu(*w, A);
            else
                w.reset();
        }
        return u;
    }
    double suma_pol() const { return roz::suma_pol(przekroj_slupa(*stan_)); }
    // Every load at k (exactly), stopping at the first not carried; it is tried first next time.
    bool niesie(double k);
    // Every load at the form as it stands, with the governing one.
    Pelna pelna();
    void postep() {
        // Never back: the estimate of what remains grows again when the search goes on.
        const double pozostalo = std::max(1.0, szacunek_);
        ulamek_ = std::max(ulamek_, std::min(0.99, wykonane_ / (wykonane_ + pozostalo)));
        if (postep_ && !postep_(ulamek_)) throw DoborPrzerwany();
    }
    // Narrows lo (not carried) and hi (carried) to within kPrecyzjaDoboru of hi.
    void zawez(double& lo, double& hi);
    // From lo (not carried) upward to the first factor that carries, at most k_max: steps of
    // krok·lo, doubling, then narrowed.
    std::optional<double> w_gore(double lo, double krok);

    FormularzDoboru form_;
    const DaneSlupa& slup_;
    const std::vector<Kombinacja>& kombinacje_;
    std::vector<Kombinacja> obciazenia_;  // the loads of the result: the design point, the combinations
    WarstwyDoboru warstwy_;
    const PostepDoboru& postep_;
    std::unique_ptr<StanObliczen> stan_;
    UkladPretow prety_;
    bool dwukierunkowe_;
    tab_kru A_przed_{};
    std::array<std::string, kWarstwy + 1> teksty_przed_;
    int model_ = 0;
    double k_max_ = 0;
    int obliczenia_ = 0;
    std::size_t pierwsze_ = 0;  // the load that failed last: tried first
    double wykonane_ = 0, szacunek_ = 20, ulamek_ = 0;
};

bool Poszukiwanie::niesie(double k) {
    ustaw(k);
    postep();
    const std::unique_ptr<SprawdzenieSlupa> s = sprawdzenie();
    wykonane_ += 1;
    auto jedno = [&](std::size_t i) {
        try {
            return przeniesione(s->ocen(obciazenia_[i], false).werdykt);
        } catch (const BladZmiennoprzecinkowy&) {
            // No steel left: a slender member's second-order moment cannot be computed (is of no
            // areas); nothing is carried there. With steel it is the section's own fault.
            if (suma_pol() == 0) return false;
            throw;
        }
    };
    if (!jedno(pierwsze_)) return false;
    for (std::size_t i = 0; i < obciazenia_.size(); ++i) {
        if (i % kObciazeniaMiedzyPostepami == kObciazeniaMiedzyPostepami - 1) postep();
        if (i != pierwsze_ && !jedno(i)) {
            pierwsze_ = i;
            return false;
        }
    }
    return true;
}

Pelna Poszukiwanie::pelna() {
    postep();
    stan_->btn_Oblicz_Click();
    ++obliczenia_;
    wykonane_ += 1;
    Pelna p{true, OcenaPrzekroju(SprawdzenieSlupa(*stan_, model_, slup_, prety_biezace()), stan_->sila,
                                 stan_->moment, kombinacje_)};
    for (std::size_t i = 0; i < p.ocena.oceny().size(); ++i) {
        if (const auto& powod = p.ocena.nieoceniona(i)) {
            // No steel left: nothing is carried where the checks need the reinforcement. With
            // steel it is the section's own fault.
            if (suma_pol() > 0) throw BladDwujezyczny(powod->pl, powod->en);
            p.niesie = false;
        }
        p.niesie = p.niesie && przeniesione(p.ocena.oceny()[i].werdykt);
    }
    return p;
}

void Poszukiwanie::zawez(double& lo, double& hi) {
    while (hi - lo > kPrecyzjaDoboru * hi) {
        // Far apart, the geometric mean halves the ratio, which is what the precision is of.
        const double srodek = lo > 0 && hi > 4 * lo ? std::sqrt(lo * hi) : (lo + hi) / 2;
        szacunek_ = std::log2(std::max(2.0, (hi - lo) / (kPrecyzjaDoboru * hi)));
        if (niesie(srodek))
            hi = srodek;
        else
            lo = srodek;
    }
}

std::optional<double> Poszukiwanie::w_gore(double lo, double krok) {
    for (; lo < k_max_; krok *= 2) {
        double hi = std::min(k_max_, lo > 0 ? lo * (1 + krok) : k_max_ * krok);
        if (niesie(hi)) {
            zawez(lo, hi);
            return hi;
        }
        lo = hi;
    }
    return std::nullopt;
}

WynikDoboru Poszukiwanie::szukaj() {
    WynikDoboru w;
    w.warstwy = warstwy_;
    w.A_przed = A_przed_;
    w.teksty = teksty_przed_;
    model_ = wybrany_model(form_);

    // The section as typed: it must compute and have a verdict (its model's range, every load and
    // As,min computed), or no design can be promised. Its loads are those searched for.
    stan_->btn_Oblicz_Click();
    const OcenaPrzekroju jak_wpisany = ocen_przekroj(*stan_, model_, slup_, kombinacje_, prety_);
    if (!jak_wpisany.werdykt_dany()) {
        const std::vector<std::string> pl = jak_wpisany.ostrzezenia(roz::pl),
                                       ang = jak_wpisany.ostrzezenia(en);
        throw BladDwujezyczny(pl.front() + ": zbrojenia nie można dobrać",
                              ang.front() + ": no reinforcement can be designed");
    }
    obciazenia_ = jak_wpisany.obciazenia();

    double S = 0, stale = 0;  // cm², of the chosen layers and of the others
    for (int j = 1; j <= kWarstwy; ++j) {
        (warstwy_[j] ? S : stale) += A_przed_[j];
        // A layer of area 0 would stay 0 whatever k is.
        if (warstwy_[j] && !(A_przed_[j] > 0)) {
            const std::string t = "A" + std::to_string(j) + " = " + format_ogolny(A_przed_[j]) + " cm²: ";
            throw BladDwujezyczny(t + "warstwa bez pola zbrojenia, nie ma czego skalować",
                                  t + "a layer with no reinforcement area, there is nothing to scale");
        }
    }

    // 9.5.2(2) and (3), or 9.6.2(1) for a wall, in cm².
    const double NEd_max = jak_wpisany.NEd_max();
    const PrzekrojSlupa p = jak_wpisany.sprawdzenie().przekroj();
    w.Ac = p.b * p.h * 10000;
    const auto granice = [&] { return granice_zbrojenia(przekroj_slupa(*stan_), slup_.element, NEd_max); };
    const auto g0 = granice();
    w.As_max = g0 ? g0->As_max * 10000 : As_max(p.b * p.h) * 10000;
    if (g0) w.As_min = g0->As_min * 10000;
    if (ponad(stale, w.As_max)) {
        const std::string t = "As = " + format_stale(stale, 2) +
                              " cm² > As,max = " + format_stale(w.As_max, 2) + " cm² (" +
                              (slup_.element == Element::Sciana ? "9.6.2" : "9.5.2") + "): ";
        throw BladDwujezyczny(
            t + "warstwy niewybrane same przekraczają As,max, zbrojenia nie można dobrać",
            t + "the layers not chosen pass As,max alone, no reinforcement can be designed");
    }
    k_max_ = std::max(0.0, (w.As_max - stale) / S);
    const double k_min = w.As_min ? std::max(0.0, (*w.As_min - stale) / S) : 0.0;

    // The result of a full calculation as the design's answer.
    auto odpowiedz = [&](Pelna& pe) {
        w.decydujaca = pe.ocena.decydujaca().value_or(0);
        w.ocena = std::move(pe.ocena);
        w.eta_max = w.decydujaca_ocena().werdykt.eta;
        w.prety_ukosne = prety_biezace();
        w.obliczenia = obliczenia_;
    };
    auto za_maly = [&] {
        w.k = k_max_;
        ustaw(k_max_);
        Pelna pe = pelna();
        w.znaleziony = false;
        odpowiedz(pe);
        for (int j = 1; j <= kWarstwy; ++j) {
            w.A[j] = stan_->ta1[j] * 10000;
            if (warstwy_[j]) w.teksty[j] = format_dokladny(k_max_ * A_przed_[j]);
        }
        w.As = suma_pol() * 10000;
        w.rho = w.As / w.Ac;
        return w;
    };
    if (k_min > k_max_) return za_maly();

    double k = k_min;
    if (!niesie(k_min)) {
        // Bracketed between a factor that does not carry (lo) and one that does (hi), starting from
        // the areas as typed.
        double lo = k_min, hi = std::clamp(1.0, k_min, k_max_);
        if (hi <= lo || !niesie(hi)) {
            lo = std::max(lo, hi);
            const auto gora = w_gore(lo, 1);
            if (!gora) return za_maly();
            hi = *gora;
        }
        zawez(lo, hi);
        k = hi;
    }

    for (int ponowienie = 0;; ++ponowienie) {
        // The areas shown, each rounded up: they carry by a full calculation with no tolerance,
        // and their sum reaches As,min. Where rounding up would pass As,max (k at or near k_max),
        // the areas at As,max rounded down are the most the limit allows.
        auto teksty = teksty_pokazane(k);
        if (ponad(suma(teksty), w.As_max)) {
            k = k_max_;
            teksty = teksty_pokazane(k_max_, false);
        }
        ustaw(teksty);
        Pelna pe = pelna();
        const auto g = granice();
        const bool dosc_stali = !g || !g->za_malo;
        if (ponowienie < kNajwiecejPonowien && (!pe.niesie || !dosc_stali)) {
            // Not monotonic here, or As,min missed by the last bit: on upward, by the search's
            // precision at a time, each step judged at its own rounded areas above.
            if (k >= k_max_) return za_maly();
            k = std::min(k_max_, std::max(k * (1 + kPrecyzjaDoboru), k + kPrecyzjaDoboru * k_max_));
            continue;
        }
        if (!pe.niesie || !dosc_stali) return za_maly();
        // At As,min, or just above it where the areas' sum in binary missed it by the last bit.
        const bool przy_minimum = k <= k_min * (1 + 2 * kPrecyzjaDoboru);
        const double nizej = kSprawdzenieNizej * k;
        if (ponowienie < kNajwiecejPonowien && !przy_minimum && k > 0 && nizej > k_min && niesie(nizej)) {
            // A smaller factor carries too: the search goes on below it.
            double lo = k_min, hi = nizej;
            zawez(lo, hi);
            k = hi;
            continue;
        }
        w.znaleziony = true;
        w.k = k;
        w.As_min_decyduje = przy_minimum && k_min > 0;
        w.teksty = teksty;
        for (int j = 1; j <= kWarstwy; ++j)
            w.A[j] = parsuj_liczbe(teksty[j]);
        w.As = suma(teksty);
        w.rho = w.As / w.Ac;
        // The bars that give each designed layer's area, a wall's per metre (9.6.2(3)). About both
        // axes the bars' places across the width are part of the check: the hint keeps the count
        // judged (more, thinner bars spread wider lower MRdz), with the least diameter of the list
        // that reaches the area and keeps the clear spacing of 8.2(2).
        for (int j = 1; j <= kWarstwy; ++j) {
            if (!warstwy_[j]) continue;
            const auto& judged = prety_.warstwy[static_cast<std::size_t>(j)];
            if (!dwukierunkowe_ || !judged) {
                w.prety[j] = dobierz_prety(p, w.A[j], slup_.element == Element::Sciana);
                continue;
            }
            w.prety[j] = dobierz_prety(p, w.A[j], false, prety_.a_b, judged->n);
            if (w.prety[j].size() > 1) w.prety[j].resize(1);  // the least diameter: more steel is no answer
        }
        ustaw(teksty);  // the areas shown again: the check at 0.99·k above left its own
        odpowiedz(pe);
        w.ponowienia = ponowienie;
        return w;
    }
}

}  // namespace

WarstwyDoboru warstwy_z_polem(const Formularz& formularz) {
    WarstwyDoboru w{};
    for (int j = 1; j <= kWarstwy; ++j)
        w[j] = liczba_pola(formularz, pole_A(j)) > 0;
    return w;
}

WynikDoboru dobierz_zbrojenie(const Formularz& formularz, const DaneSlupa& slup,
                              const std::vector<Kombinacja>& kombinacje, const WarstwyDoboru& warstwy,
                              const PostepDoboru& postep, const UkladPretow& prety) {
    sprawdz_dane_slupa(slup);
    if (std::none_of(warstwy.begin() + 1, warstwy.end(), [](bool b) { return b; }))
        throw BladDwujezyczny("nie wybrano żadnej warstwy do doboru", "no layer chosen for the design");
    Poszukiwanie p(formularz, slup, kombinacje, warstwy, postep, prety);
    return p.szukaj();
}

std::string opis_za_malego(const WynikDoboru& w, TOznacz_Jezyk jezyk) {
    const bool polski = jezyk != en;
    const std::string poczatek = polski ? "przekrój za mały: " : "section too small: ";
    const std::string As_max = format_stale(w.As_max, 1);
    if (w.As_min && *w.As_min > w.As_max)
        return poczatek + "As,min = " + format_stale(*w.As_min, 1) + " cm² > As,max = " + As_max + " cm²";
    const std::string przy = (polski ? "przy As,max = " : "at As,max = ") + As_max + " cm² ";
    if (!w.eta_max) return poczatek + przy + (polski ? "punkt poza krzywą" : "a point outside the curve");
    return poczatek + przy + (polski ? "maks. η = " : "max. η = ") + format_eta(*w.eta_max, 2);
}

}  // namespace roz
