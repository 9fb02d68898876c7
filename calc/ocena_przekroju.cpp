// One section under its loads, judged once for every front end.
#include "ocena_przekroju.h"

#include <algorithm>
#include <utility>

#include "bledy.h"
#include "wzory.h"

namespace roz {

namespace {

// A name from a file, quoted in a warning: cut, as every quoted text is.
std::string w_cudzyslowie(const std::string& nazwa, TOznacz_Jezyk jezyk) {
    return jezyk == en ? "“" + skrot(nazwa) + "”" : "„" + skrot(nazwa) + "”";
}

}  // namespace

std::string ile_kombinacji(std::size_t n, TOznacz_Jezyk jezyk) {
    const std::string liczba = std::to_string(n);
    if (jezyk == en) return liczba + (n == 1 ? " combination" : " combinations");
    // 1 kombinacja, 2–4 (not 12–14) kombinacje, otherwise kombinacji.
    const bool kilka = n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
    return liczba + (n == 1 ? " kombinacja" : kilka ? " kombinacje" : " kombinacji");
}

OcenaPrzekroju::OcenaPrzekroju(SprawdzenieSlupa s, double NEd, double M, std::vector<Kombinacja> kombinacje)
    : OcenaPrzekroju(std::make_shared<const SprawdzenieSlupa>(std::move(s)),
                     Kombinacja{kPunktProjektowy, NEd, M, 0}, std::move(kombinacje)) {}

OcenaPrzekroju::OcenaPrzekroju(std::shared_ptr<const SprawdzenieSlupa> s, std::optional<Kombinacja> punkt,
                               std::vector<Kombinacja> kombinacje)
    : s_(std::move(s)), z_punktem_(punkt.has_value()) {
    sprawdz_obciazenia(s_->slup(), kombinacje);
    obciazenia_.reserve(kombinacje.size() + 1);
    if (punkt) obciazenia_.push_back(std::move(*punkt));
    for (Kombinacja& k : kombinacje)
        obciazenia_.push_back(std::move(k));
    oceny_.resize(obciazenia_.size());
    nieocenione_.resize(obciazenia_.size());
    for (std::size_t i = 0; i < obciazenia_.size(); ++i)
        ocen(i);
    // About both axes where a load gives Mz, or where the member's loads are judged about z too.
    dwukierunkowe_ =
        roz::dwukierunkowe(obciazenia_) ||
        std::any_of(oceny_.begin(), oceny_.end(), [](const OcenaObciazenia& o) { return o.z != nullptr; });
    podsumuj();
}

void OcenaPrzekroju::ustaw_punkt(double NEd, double M) {
    if (!z_punktem_) return;
    obciazenia_[0].NEd = NEd;
    obciazenia_[0].MEd = M;
    if (nieocenione_[0]) --ile_nieocenionych_;
    ocen(0);
    podsumuj();
}

void OcenaPrzekroju::ocen(std::size_t i) {
    const Kombinacja& k = obciazenia_[i];
    nieocenione_[i].reset();
    try {
        oceny_[i] = s_->ocen(k);
        return;
    } catch (const Blad& e) {
        nieocenione_[i] = Powod{e.komunikat(pl), e.komunikat(en)};
    }
    ++ile_nieocenionych_;
    OcenaObciazenia& o = oceny_[i];
    o = {};
    o.punkt.NEd = k.NEd;
    o.punkt.M = k.MEd;
    o.punkt.M0Ed = k.MEd;
    o.punkt.MEd = k.MEd;
    o.werdykt.nosnosc = false;
    o.werdykt.mrd = s_->krzywa().mrd(k.NEd);
}

void OcenaPrzekroju::podsumuj() {
    NEd_max_ = roz::NEd_max(obciazenia_);
    granice_.reset();
    blad_granic_.reset();
    blad_slupa_.reset();
    // Member data the slender column's checks cannot be made with (no reinforcement with l0, values
    // that overflow): said once for the section, as the batch modes refuse its file.
    try {
        sprawdz_slup_na_przekroju(s_->przekroj(), s_->slup(), NEd_max_);
    } catch (const Blad& e) {
        blad_slupa_ = Powod{e.komunikat(pl), e.komunikat(en)};
    }
    try {
        granice_ = granice_zbrojenia(s_->przekroj(), s_->slup().element, NEd_max_);
    } catch (const Blad& e) {
        const std::string co =
            s_->slup().element == Element::Sciana ? "As,vmin (9.6.2): " : "As,min (9.5.2): ";
        blad_granic_ = Powod{co + e.komunikat(pl), co + e.komunikat(en)};
    }
    // The governing load among those judged, by the rule of decydujaca; a load not judged has no
    // η to rank, and is said on its own.
    std::vector<Werdykt> werdykty;
    std::vector<std::size_t> indeksy;
    werdykty.reserve(oceny_.size());
    indeksy.reserve(oceny_.size());
    const bool model = s_->werdykt_dany();
    for (std::size_t i = 0; i < oceny_.size(); ++i) {
        // Outside the model's range, or with a check of the section not computed, no load has a
        // verdict; a load not judged has none of its own.
        oceny_[i].werdykt.ustalony = model && !blad_granic_ && !blad_slupa_ && !nieocenione_[i];
        if (nieocenione_[i]) continue;
        werdykty.push_back(oceny_[i].werdykt);
        indeksy.push_back(i);
    }
    const auto d = roz::decydujaca(werdykty);
    decydujaca_ = d ? std::optional(indeksy[*d]) : std::nullopt;
}

bool OcenaPrzekroju::werdykt_dany() const {
    return s_->werdykt_dany() && !blad_granic_ && !blad_slupa_ && ile_nieocenionych_ == 0;
}

StanWerdyktu OcenaPrzekroju::stan() const {
    if (!werdykt_dany()) return StanWerdyktu::BrakWerdyktu;
    for (const OcenaObciazenia& o : oceny_)
        if (!o.werdykt.nosnosc) return StanWerdyktu::Przekroczone;
    return StanWerdyktu::Przeniesione;
}

std::vector<std::string> OcenaPrzekroju::ostrzezenia(TOznacz_Jezyk jezyk) const {
    std::vector<std::string> t;
    const std::string brak = jezyk == en ? ": no verdict" : ": brak werdyktu";
    if (auto b = s_->brak_werdyktu(jezyk)) t.push_back(std::move(*b));
    if (blad_slupa_) t.push_back("⚠ " + blad_slupa_->w(jezyk) + brak);
    if (blad_granic_) t.push_back("⚠ " + blad_granic_->w(jezyk) + brak);
    // Loads the member data leave unjudged are said by the member data's reason alone; loads about
    // both axes on a section whose bars cannot give their checks, by one reason for them all.
    const std::optional<Powod>& bez_pretow = s_->blad_dwukierunkowy();
    auto bez_pretow_i = [&](std::size_t i) {
        return nieocenione_[i] && bez_pretow && obciazenia_[i].dwukierunkowa();
    };
    std::size_t ile_bez_pretow = 0;
    for (std::size_t i = 0; i < nieocenione_.size() && !blad_slupa_; ++i)
        ile_bez_pretow += bez_pretow_i(i);
    if (ile_bez_pretow)
        t.push_back("⚠ " + ile_kombinacji(ile_bez_pretow, jezyk) + ": " + bez_pretow->w(jezyk) + brak);
    for (std::size_t i = 0; i < nieocenione_.size() && !blad_slupa_; ++i)
        if (nieocenione_[i] && !bez_pretow_i(i))
            t.push_back("⚠ " + w_cudzyslowie(obciazenia_[i].nazwa, jezyk) + ": " + nieocenione_[i]->w(jezyk) +
                        brak);
    if (granice_)
        for (std::string& o : ostrzezenia_zbrojenia(*granice_))
            t.push_back(std::move(o));
    return t;
}

std::vector<std::string> OcenaPrzekroju::uwagi(TOznacz_Jezyk jezyk) const {
    std::vector<std::string> t;
    if (z_punktem_ && !nieocenione_[0] && !oceny_[0].werdykt.mrd)
        t.push_back(jezyk == en ? "⚠ (NEd, MEd): NEd beyond the curve's range of N, no MRd±"
                                : "⚠ (NEd, MEd): NEd poza zakresem N krzywej, brak MRd±");
    std::size_t poza = 0;
    for (std::size_t i = z_punktem_ ? 1 : 0; i < oceny_.size(); ++i)
        poza += !nieocenione_[i] && !oceny_[i].werdykt.mrd;
    if (poza)
        t.push_back("⚠ " + ile_kombinacji(poza, jezyk) +
                    (jezyk == en ? " with NEd beyond the curve's range of N, no MRd±"
                                 : " z NEd poza zakresem N krzywej, brak MRd±"));
    return t;
}

OcenaPrzekroju ocen_przekroj(const StanObliczen& stan, int model, const DaneSlupa& slup,
                             std::vector<Kombinacja> kombinacje, const UkladPretow& prety) {
    std::optional<UkladPretow> p;
    // No bars at all is none given (a caller that has none to give): said as such, not as a layer's.
    if (potrzebne_prety(kombinacje, slup, prety)) p = prety;
    return OcenaPrzekroju(SprawdzenieSlupa(stan, model, slup, p), stan.sila, stan.moment,
                          std::move(kombinacje));
}

}  // namespace roz
