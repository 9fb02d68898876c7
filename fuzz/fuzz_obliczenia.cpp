// Fuzz target: any texts in the twenty fields, any model, αcc and member data, through the
// calculation, the judging of the design point by the column checks, and the three drawings on
// canvases of a few sizes. Each run must complete or end with one of the four errors, a refused
// section or refused member data; a completed calculation has finite N and M everywhere, and a
// judged point a finite moment and η.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bledy.h"
#include "liczby.h"
#include "obliczenia.h"
#include "okno_testowe.h"
#include "plotno_zapis.h"
#include "rysunki.h"
#include "slup.h"

namespace {

[[noreturn]] void blad(const char* co, const std::string& szczegoly) {
    std::fprintf(stderr, "%s: %s\n", co, szczegoly.c_str());
    std::abort();
}

// A refused section names its field and value alike in both languages: "b = -0,35 m: ...".
bool komunikat_przekroju(const roz::BladPrzekroju& e) {
    using roz::Pole;
    std::vector<std::pair<Pole, std::string>> nazwy = {{Pole::Fck, "fck"}, {Pole::Fyd, "fyd"},
                                                       {Pole::Es, "Es"},   {Pole::GammaC, "gamma_C"},
                                                       {Pole::Sze, "b"},   {Pole::Wys, "h"}};
    for (int j = 1; j <= roz::kWarstwy; ++j) {  // a layer's height and its area
        nazwy.emplace_back(roz::pole_a(j), "a" + std::to_string(j));
        nazwy.emplace_back(roz::pole_A(j), "A" + std::to_string(j));
    }
    const std::string pl = e.komunikat(roz::pl), en = e.komunikat(roz::en);
    const std::size_t dwukropek = pl.find(": ");
    if (pl != e.komunikat() || dwukropek == std::string::npos || en.size() <= dwukropek + 2 ||
        en.compare(0, dwukropek + 2, pl, 0, dwukropek + 2) != 0)
        return false;
    for (const auto& [pole, nazwa] : nazwy)
        if (pole == e.pole()) return pl.rfind(nazwa + " = ", 0) == 0;
    return false;
}

void sprawdz_komunikat(const roz::Blad& e) {
    const std::string& m = e.komunikat();
    const std::string konc = "' is not a valid floating point value";
    if (m == "Floating point division by zero" || m == "Invalid floating point operation" ||
        m == "Floating point overflow")
        return;
    if (const auto* p = dynamic_cast<const roz::BladPrzekroju*>(&e); p && komunikat_przekroju(*p)) return;
    // αcc or member data refused, naming the value: "alfa_cc = 1,2: ...", "c = 0: ...".
    for (const char* nazwa : {"alfa_cc = ", "l0 = ", "fi_ef = ", "rm = ", "c = ", "ei = "})
        if (m.rfind(nazwa, 0) == 0 && dynamic_cast<const roz::BladDwujezyczny*>(&e)) return;
    if (dynamic_cast<const roz::BladKonwersji*>(&e) && m.size() >= konc.size() + 1 && m[0] == '\'' &&
        m.compare(m.size() - konc.size(), konc.size(), konc) == 0)
        return;
    blad("unexpected error", m);
}

// Runs one drawing; returns whether it completed.
template <class F>
bool rysuj(F&& f) {
    try {
        f();
        return true;
    } catch (const roz::Blad& e) {
        sprawdz_komunikat(e);
        return false;
    }
}

}  // namespace

// Input: one byte for the model, then the field texts separated by '\n', then αcc, l0, φef, rm, c
// and ei the same way; fields the input does not reach keep the window's defaults (αcc = 1, the
// section alone), a member's text that is not a number leaves its value out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    if (rozmiar == 0) return 0;
    static roz::test::OknoTestowe okno;
    static const auto domyslne = okno.teksty;
    okno.teksty = domyslne;
    okno.model = 1 + dane[0] % 3;
    std::vector<std::string> teksty(1);
    for (std::size_t i = 1; i < rozmiar; ++i) {
        if (dane[i] == '\n')
            teksty.emplace_back();
        else
            teksty.back() += static_cast<char>(dane[i]);
    }
    for (std::size_t pole = 0; pole < okno.teksty.size() && pole < teksty.size(); ++pole)
        if (pole + 1 < teksty.size() || !teksty[pole].empty()) okno.teksty[pole] = teksty[pole];
    // The member's values after the fields, each a number or left out.
    std::vector<std::optional<double>> slupa;
    for (std::size_t i = okno.teksty.size(); i < teksty.size() && slupa.size() < 6; ++i) {
        try {
            slupa.push_back(roz::parsuj_liczbe(teksty[i]));
        } catch (const roz::Blad&) {
            slupa.push_back(std::nullopt);
        }
    }
    slupa.resize(6);
    okno.alfa = slupa[0].value_or(1.0);
    roz::DaneSlupa dane_slupa;
    dane_slupa.l0 = slupa[1];
    dane_slupa.fi_ef = slupa[2];
    dane_slupa.rm = slupa[3];
    if (slupa[4]) dane_slupa.c = *slupa[4];
    dane_slupa.ei = slupa[5];

    auto s = std::make_unique<roz::StanObliczen>(okno);
    try {
        s->btn_Oblicz_Click();
        if (!s->obliczone) blad("completed without marking the curve", "");
        for (int i = 0; i < roz::kPozycje; ++i)
            if (!std::isfinite(s->tsil1[i]) || !std::isfinite(s->tmom1[i]) || !std::isfinite(s->tsil2[i]) ||
                !std::isfinite(s->tmom2[i]))
                blad("non-finite N or M at position", std::to_string(i));
    } catch (const roz::Blad& e) {
        sprawdz_komunikat(e);
        if (s->obliczone) blad("a failed calculation marked the curve", e.komunikat());
        // A refused section is refused before the model's parameters and the stages.
        if (dynamic_cast<const roz::BladPrzekroju*>(&e) && (s->fcd != 0 || s->d != 0 || s->tksi1[0] != 0))
            blad("a refused section was computed", e.komunikat());
    }

    // The design point judged: a finite moment, η finite and not negative where there is one.
    if (s->obliczone) {
        try {
            const roz::SprawdzenieSlupa sprawdzenie(*s, okno.model, dane_slupa);
            const roz::OcenaObciazenia o = sprawdzenie.ocen(s->sila, s->moment);
            if (!std::isfinite(o.punkt.MEd) || !std::isfinite(o.punkt.M0Ed))
                blad("a judged moment is not finite", std::to_string(o.punkt.MEd));
            if (o.werdykt.eta && !(*o.werdykt.eta >= 0 && std::isfinite(*o.werdykt.eta)))
                blad("a judged eta is not a finite number", std::to_string(*o.werdykt.eta));
            // Under compression the moment judged is at least NEd·e0, in whichever direction.
            if (o.punkt.NEd > 0 && o.punkt.e0 &&
                std::abs(o.punkt.MEd) < o.punkt.NEd * *o.punkt.e0 * (1 - 1e-12))
                blad("a judged moment below NEd·e0", std::to_string(o.punkt.MEd));
            // The point judged governs: no other direction has a larger η.
            for (const roz::PunktOceniany& p :
                 roz::punkty_oceniane(sprawdzenie.przekroj(), dane_slupa, s->sila, s->moment)) {
                const auto eta = sprawdzenie.krzywa().eta(p.NEd, p.MEd);
                if (eta && o.werdykt.eta && *eta > *o.werdykt.eta * (1 + 1e-9))
                    blad("a point of another direction has a larger eta", std::to_string(p.MEd));
            }
        } catch (const roz::Blad& e) {
            sprawdz_komunikat(e);
        }
    }

    // A drawing that fails has cleared its picture and drawn nothing else; a point that fails
    // has drawn no disc.
    const std::pair<int, int> rozmiary[] = {{546, 518}, {208, 173}, {1, 1}, {3000, 2}};
    for (const auto& [w, h] : rozmiary) {
        const std::vector<std::string> wyczyszczony = {
            "brush 255,255,255", "fill 0,0," + std::to_string(w) + "," + std::to_string(h)};
        roz::PlotnoZapis p(w, h);
        if (!rysuj([&] {
                roz::Rysowanie_Przekroju(p,
                                         roz::przed_rysunkiem(p, [&] { return roz::czytaj_wymiary(okno); }));
            }) &&
            p.operacje != wyczyszczony)
            blad("the sketch drew after an error", p.operacje.back());
        roz::PlotnoZapis d(w, h);
        if (!rysuj([&] {
                roz::Rysowanie_Wykresu(d, *s,
                                       roz::przed_rysunkiem(d, [&] { return roz::czytaj_kroki(okno); }));
            }) &&
            d.operacje != wyczyszczony)
            blad("the diagram drew after an error", d.operacje.back());
        roz::PlotnoZapis k(w, h);
        if (!rysuj([&] {
                const roz::KrokiSiatki kroki = roz::czytaj_kroki(okno);
                roz::Rysowanie_Kropki(k, *s, kroki, roz::czytaj_punkt(okno, k, *s, kroki));
            }) &&
            !k.operacje.empty() && k.operacje.back().rfind("ellipse", 0) == 0)
            blad("the point drew after an error", k.operacje.back());
    }
    return 0;
}
