// The page engine: the content measured into pieces of known height, then set on pages.
#include "sklad.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "czcionka.h"

namespace roz {

namespace {

// ---- the page ----

constexpr double kLewy = 56.7, kPrawy = 42.5, kGora = 42.5, kDol = 56.7;
// The column of text spans the A4 width less the left and right margins; every block is laid out
// to this width.
constexpr double kSzer = kSzerokoscA4 - kLewy - kPrawy;
// y grows down the page: content runs from kGora to here, and a piece whose bottom would pass this
// line goes to the next page.
constexpr double kDolTresci = kWysokoscA4 - kDol;
// The footer sits 14 below the content's bottom, inside the bottom margin, so no piece can overlap
// it.
constexpr double kLiniaStopki = kDolTresci + 14;  // the rule above the footer
constexpr double kStopka = 7.5;                   // the footer's size

// ---- fonts and colours ----

struct Kroj {
    double rozmiar;
    bool gruby;
};
// Tekst, and any style not listed, falls through to 9 regular.
Kroj kroj(Styl s) {
    switch (s) {
        case Styl::Tytul:
            return {13, true};
        case Styl::Drobny:
            return {8, false};
        case Styl::Wyrozniony:
            return {9, true};
        case Styl::Werdykt:
            return {11, true};
        case Styl::Tekst:
            break;
    }
    return {9, false};
}
constexpr Kroj kNaglowek{11, true};
constexpr double kTabela = 8.5, kTabelaDrobna = 8;
constexpr Kroj kRamka{9, false}, kBaner{12, true}, kPasek{8, false};

// Both faces come from czcionki_raportu(), which every measure and every line of text goes
// through.
const CzcionkaTrueType& czcionka(bool gruby) {
    const CzcionkiRaportu& c = czcionki_raportu();
    return gruby ? *c.gruba : *c.zwykla;
}
// From line to line, points.
double wiersz(const Kroj& k) {
    const CzcionkaTrueType& f = czcionka(k.gruby);
    // Line height is the size times the face's ascent, descent and line gap, which are per unit of
    // size: with a sum of 1.2, 9-point text steps 10.8 points.
    return k.rozmiar * (f.wznios() + f.zejscie() + f.przerwa());
}
double szerokosc(const std::string& t, const Kroj& k) {
    return czcionka(k.gruby).szerokosc(t, k.rozmiar);
}

constexpr Kolor kKolorOstrzezenia{0xa0, 0x50, 0x00};
constexpr Kolor kTloOstrzezenia{0xff, 0xf4, 0xd6};
constexpr Kolor kTloNaglowkaTabeli{0xe8, 0xe8, 0xe8};
constexpr Kolor kRamkaTabeli{0x80, 0x80, 0x80};
constexpr Kolor kKolorStopki{0x40, 0x40, 0x40};
// Czarna, and any colour not listed, gives black.
Kolor kolor(Barwa b) {
    switch (b) {
        case Barwa::Zielona:
            return kZielony;
        case Barwa::Czerwona:
            return kCzerwony;
        case Barwa::Ostrzezenie:
            return kKolorOstrzezenia;
        case Barwa::Czarna:
            break;
    }
    return kCzarny;
}

// ---- gaps, points ----

constexpr double kPrzedNaglowkiem = 9, kPodNaglowkiem = 4, kPodAkapitem = 2, kPodTabela = 8, kPodRamka = 8,
                 kPodRycina = 6, kPodObok = 8, kMiedzyKolumnami = 12;
constexpr double kOdstepKomorki = 3;     // between a cell's text and its rule
constexpr std::size_t kAkapitRazem = 6;  // a paragraph of up to so many lines is kept whole

// ---- text ----

// A unit the report writes after a number, with what may close the sentence or the bracket after it.
bool jednostka(std::u32string_view t) {
    // Trailing ")" "," "." ";" ":" are stripped first, so "MPa)," still counts as a unit; what is
    // left must equal one of the list exactly.
    while (!t.empty() && std::u32string_view(U"),.;:").find(t.back()) != std::u32string_view::npos)
        t.remove_suffix(1);
    for (const std::u32string_view j :
         {U"MPa", U"GPa", U"kN", U"kNm", U"mm", U"m", U"cm²", U"cm²/m", U"‰", U"%", U"1/m"})
        if (t == j) return true;
    return false;
}

// Greedy wrapping: '\n' splits the text into paragraphs, each word goes on the current line while
// it fits and opens a new one otherwise. Widths are summed glyph by glyph times the size. Every
// paragraph gives at least one line, so "a\n\nb" keeps its empty line.
std::vector<std::string> zawin(const std::string& tekst, const Kroj& k, double szer) {
    const CzcionkaTrueType& f = czcionka(k.gruby);
    auto w = [&](char32_t c) { return f.szerokosc(f.glif(c)) * k.rozmiar; };
    std::vector<std::string> linie;
    const std::u32string calosc = kody_utf8(tekst);
    std::size_t od = 0;
    for (;;) {
        // find gives npos for the last paragraph; min turns it into the text's end.
        const std::size_t koniec = std::min(calosc.find(U'\n', od), calosc.size());
        const std::u32string_view akapit = std::u32string_view(calosc).substr(od, koniec - od);
        std::u32string linia;
        double szer_linii = 0;
        bool pusta = true;
        std::size_t i = 0;
        while (i < akapit.size()) {
            // The loop below widens the word past a space only when a digit ends it and the next
            // word is a unit: "fck 50 MPa," gives "fck" and "50 MPa,", while "50 kN m" stops after
            // kN because "N" is no digit.
            std::size_t spacja = std::min(akapit.find(U' ', i), akapit.size());
            // A number keeps its unit on its line: "50 MPa", "4000 kN" are one word here.
            while (spacja < akapit.size() && spacja > i && akapit[spacja - 1] >= U'0' &&
                   akapit[spacja - 1] <= U'9') {
                const std::size_t dalej = std::min(akapit.find(U' ', spacja + 1), akapit.size());
                if (!jednostka(akapit.substr(spacja + 1, dalej - spacja - 1))) break;
                spacja = dalej;
            }
            const std::u32string_view slowo = akapit.substr(i, spacja - i);
            i = spacja + 1;
            // Repeated or leading spaces give empty words, which are skipped.
            if (slowo.empty()) continue;
            double szer_slowa = 0;
            for (const char32_t c : slowo)
                szer_slowa += w(c);
            const double spacji = pusta ? 0 : w(U' ');
            if (!pusta && szer_linii + spacji + szer_slowa <= szer) {
                linia += U' ';
                linia += slowo;
                szer_linii += spacji + szer_slowa;
                continue;
            }
            // The filled line is emitted before the word starts a fresh one.
            if (!pusta) linie.push_back(utf8(linia));
            linia.clear();
            szer_linii = 0;
            // A word longer than the line is cut where it fills it.
            for (const char32_t c : slowo) {
                // The first glyph always goes on, even one wider than the line, so the loop always
                // moves on.
                if (!linia.empty() && szer_linii + w(c) > szer) {
                    linie.push_back(utf8(linia));
                    linia.clear();
                    szer_linii = 0;
                }
                linia += c;
                szer_linii += w(c);
            }
            pusta = false;
        }
        // The paragraph's last line is pushed even when empty.
        linie.push_back(utf8(linia));
        if (koniec >= calosc.size()) break;
        od = koniec + 1;
    }
    return linie;
}

// A line of text whose top lies at y.
void tekst(Strona& s, double x, double y, double szer, const std::string& t, const Kroj& k, Kolor kol,
           Wyrownanie wyr = Wyrownanie::Lewo) {
    // An empty string adds nothing to the page.
    if (t.empty()) return;
    const double dx = wyr == Wyrownanie::Prawo ? szer - szerokosc(t, k) : 0;
    // y is the line's top; the glyphs are placed on the baseline, the ascent times the size below
    // it.
    s.elementy.push_back(
        TekstStrony{x + dx, y + k.rozmiar * czcionka(k.gruby).wznios(), k.rozmiar, k.gruby, kol, t});
}

// The text cut to `szer` points with "…" where it is cut.
std::string przytnij(const std::string& t, const Kroj& k, double szer) {
    // Code points are dropped from the end until the rest plus "…" fits; when nothing fits, "…"
    // alone is returned.
    if (szerokosc(t, k) <= szer) return t;
    std::u32string z = kody_utf8(t);
    const double wielokropek = szerokosc("…", k);
    while (!z.empty() && szerokosc(utf8(z), k) + wielokropek > szer)
        z.pop_back();
    return utf8(z) + "…";
}

// ---- the pieces ----

using Rysowanie = std::function<void(Strona& s, double x, double y)>;

// The unit of layout: content is measured into a flat list of these, each with a fixed height and
// a drawing routine placed later at (x, y).
struct Kawalek {
    double wys = 0;
    // Empty for gaps, which take space and draw nothing.
    Rysowanie rysuj;
    std::ptrdiff_t naglowek = -1;  // a table's row: the piece of its header, repeated on a new page
    // Asks that this piece and the next stay on one page.
    bool z_nastepnym = false;
    bool odstep = false;  // a gap: dropped at the top of a page
};

// Turns blocks into pieces in document order; blok dispatches on the block's kind.
class Uklad {
  public:
    std::vector<Kawalek> k;

    void blok(const Blok& e, double szer) {
        std::visit([&](const auto& t) { dodaj(t, szer); }, e.tresc);
    }

  private:
    // A gap piece: no drawing, never kept with the next, dropped at the top of a page.
    void odstep(double pt) { k.push_back({pt, {}, -1, false, true}); }

    // The heading piece is kept with the next; since the gap after it is passed through too, a
    // heading never ends a page alone without the piece that follows it.
    void dodaj(const Naglowek& n, double szer) {
        odstep(kPrzedNaglowkiem);
        const std::vector<std::string> linie = zawin(n.tekst, kNaglowek, szer);
        // 3 points are added under the lines for the rule, drawn 1 point above the piece's bottom.
        const double lh = wiersz(kNaglowek), h = lh * static_cast<double>(linie.size()) + 3;
        k.push_back({h,
                     [linie, lh, h, szer](Strona& s, double x, double y) {
                         for (std::size_t i = 0; i < linie.size(); ++i)
                             tekst(s, x, y + lh * static_cast<double>(i), szer, linie[i], kNaglowek, kCzarny);
                         s.elementy.push_back(LiniaStrony{x, y + h - 1, x + szer, y + h - 1, 0.6, kCzarny});
                     },
                     -1, true});
        odstep(kPodNaglowkiem);
    }

    // Each line is its own piece, so a long paragraph can break between any two lines.
    void dodaj(const Akapit& a, double szer) {
        const Kroj kr = kroj(a.styl);
        const std::vector<std::string> linie = zawin(a.tekst, kr, szer);
        const double lh = wiersz(kr);
        const Kolor kol = kolor(a.barwa);
        // Up to six lines all lines are chained and move as one; a seven-line paragraph may split.
        // The last line is chained only when the paragraph asks to stay with the next block.
        const bool razem = linie.size() <= kAkapitRazem;
        for (std::size_t i = 0; i < linie.size(); ++i) {
            const bool ostatnia = i + 1 == linie.size();
            k.push_back({lh,
                         [t = linie[i], kr, kol, szer](Strona& s, double x, double y) {
                             tekst(s, x, y, szer, t, kr, kol);
                         },
                         -1, ostatnia ? a.z_nastepnym : razem});
        }
        // The gap belongs to the paragraph: one kept with the next keeps it too.
        if (a.z_nastepnym)
            k.back().wys += kPodAkapitem;
        else
            odstep(kPodAkapitem);
    }

    // Columns share the width in proportion to udzial: shares 1, 2, 1 across width W give W/4,
    // W/2, W/4.
    void dodaj(const Tabela& t, double szer) {
        const double suma = std::accumulate(t.kolumny.begin(), t.kolumny.end(), 0.0,
                                            [](double s, const KolumnaTabeli& c) { return s + c.udzial; });
        std::vector<double> szer_kolumn;
        for (const KolumnaTabeli& c : t.kolumny)
            szer_kolumn.push_back(szer * c.udzial / suma);
        const double pt = t.drobna ? kTabelaDrobna : kTabela;
        auto wiersz_tabeli = [&](const std::vector<std::string>& komorki, bool gruby, Kolor kol,
                                 std::optional<Kolor> tlo, double min_wys) {
            const Kroj kr{pt, gruby};
            const double lh = wiersz(kr);
            std::vector<std::vector<std::string>> linie;
            // Starts at 1 so a row of empty cells still has a line's height.
            std::size_t najwiecej = 1;
            for (std::size_t c = 0; c < szer_kolumn.size(); ++c) {
                // Cells beyond the row's count are left empty; each is wrapped inside its padding
                // on both sides.
                linie.push_back(c < komorki.size()
                                    ? zawin(komorki[c], kr, szer_kolumn[c] - 2 * kOdstepKomorki)
                                    : std::vector<std::string>{});
                najwiecej = std::max(najwiecej, linie.back().size());
            }
            // Row height is its tallest cell plus padding, raised to the row's own minimum height
            // when that is larger.
            const double h = std::max(min_wys, lh * static_cast<double>(najwiecej) + 2 * kOdstepKomorki - 1);
            const std::vector<KolumnaTabeli> kolumny = t.kolumny;
            return Kawalek{h, [linie = std::move(linie), szer_kolumn, kolumny, kr, kol, tlo, h, lh](
                                  Strona& s, double x, double y) {
                               double xk = x;
                               for (std::size_t c = 0; c < szer_kolumn.size(); ++c) {
                                   s.elementy.push_back(
                                       ProstokatStrony{xk, y, szer_kolumn[c], h, tlo, kRamkaTabeli, 0.4});
                                   for (std::size_t i = 0; i < linie[c].size(); ++i)
                                       tekst(s, xk + kOdstepKomorki,
                                             y + kOdstepKomorki - 0.5 + lh * static_cast<double>(i),
                                             szer_kolumn[c] - 2 * kOdstepKomorki, linie[c][i], kr, kol,
                                             kolumny[c].wyrownanie);
                                   xk += szer_kolumn[c];
                               }
                           }};
        };
        std::ptrdiff_t naglowek = -1;
        if (!t.naglowek.empty()) {
            // The header's index is stored in each row, so skladaj can draw the header again above
            // a row that opens a new page.
            naglowek = static_cast<std::ptrdiff_t>(k.size());
            Kawalek n = wiersz_tabeli(t.naglowek, true, kCzarny, kTloNaglowkaTabeli, 0);
            n.z_nastepnym = true;
            k.push_back(std::move(n));
        }
        const std::size_t pierwszy = k.size();
        for (const WierszTabeli& w : t.wiersze) {
            Kawalek r = wiersz_tabeli(w.komorki, w.gruby, kolor(w.barwa), std::nullopt, w.wysokosc);
            r.naglowek = naglowek;
            k.push_back(std::move(r));
        }
        // A table that breaks leaves two rows at least on either page: no row alone under its
        // header at the top of a page, nor alone at the bottom.
        if (t.wiersze.size() >= 4) {
            k[pierwszy].z_nastepnym = true;
            k[k.size() - 2].z_nastepnym = true;
        }
        // The last row carries the table's own request to stay with the next block; the gap after
        // it is passed through.
        if (t.z_nastepnym && !t.wiersze.empty()) k.back().z_nastepnym = true;
        odstep(kPodTabela);
    }

    // The frame's text sits 8 points in for a banner, 6 for any other box; a banner's frame is
    // also drawn thicker.
    void dodaj(const Ramka& r, double szer) {
        // A banner's first line large and bold, the rest as any box's.
        const double wew = r.baner ? 8 : 6;  // the text from the frame
        std::vector<std::pair<std::string, Kroj>> linie;
        for (std::size_t i = 0; i < r.linie.size(); ++i) {
            // Each of the box's lines is wrapped on its own, so the lines given stay separate
            // lines.
            const Kroj kr = r.baner && i == 0 ? kBaner : kRamka;
            for (std::string& z : zawin(r.linie[i], kr, szer - 2 * wew))
                linie.push_back({std::move(z), kr});
        }
        const Kolor kol = kolor(r.barwa);
        // Warning boxes get a tinted background, every other box white.
        const Kolor tlo = r.barwa == Barwa::Ostrzezenie ? kTloOstrzezenia : kBialy;
        const double gr = r.baner ? 1.5 : 0.8;
        // One framed box; one taller than a page is as many boxes, one under the other, as it takes.
        const double najwyzej = kDolTresci - kGora;
        std::vector<std::pair<std::string, Kroj>> czesc;
        // The frame's empty height: the inner gap above and below, less 2.
        double h = 2 * wew - 2;
        auto zamknij = [&] {
            k.push_back({h, [czesc, h, kol, tlo, gr, wew, szer](Strona& s, double x, double y) {
                             s.elementy.push_back(ProstokatStrony{x, y, szer, h, tlo, kol, gr});
                             double yl = y + wew - 1;
                             for (const auto& [t, kr] : czesc) {
                                 tekst(s, x + wew, yl, szer - 2 * wew, t, kr, kol);
                                 yl += wiersz(kr);
                             }
                         }});
            czesc.clear();
            h = 2 * wew - 2;
        };
        for (auto& l : linie) {
            // A box closes when the next line would make it taller than the page's content; it
            // always holds one line at least, so a single over-tall line still closes.
            if (!czesc.empty() && h + wiersz(l.second) > najwyzej) zamknij();
            h += wiersz(l.second);
            czesc.push_back(std::move(l));
        }
        // With no lines, one empty frame is still added.
        zamknij();
        odstep(kPodRamka);
    }

    void dodaj(const Rycina& r, double szer) {
        // A drawing with no width or height adds nothing, not even its gap.
        if (r.w <= 0 || r.h <= 0) return;
        // The drawing is scaled to the full text width and its height keeps the ratio: 400 by 300
        // units on a width of 480 gives scale 1.2 and 360 points.
        const double skala = szer / static_cast<double>(r.w), hr = static_cast<double>(r.h) * skala;
        std::vector<std::string> pasek;
        for (const std::string& l : r.pasek)
            for (std::string& z : zawin(l, kPasek, szer - 10))
                pasek.push_back(std::move(z));
        // The strip across the top of the frame, the drawing under it: nothing of it covered.
        const double lh = wiersz(kPasek), hp = pasek.empty() ? 0 : lh * static_cast<double>(pasek.size()) + 4;
        // Strip and drawing form one piece, so a figure never splits across pages.
        k.push_back(
            {hp + hr, [r, skala, hr, hp, pasek, lh, szer](Strona& s, double x, double y) {
                 if (!pasek.empty()) {
                     s.elementy.push_back(
                         ProstokatStrony{x, y, szer, hp, kTloOstrzezenia, kKolorOstrzezenia, 0.6});
                     for (std::size_t i = 0; i < pasek.size(); ++i)
                         tekst(s, x + 5, y + 2 + lh * static_cast<double>(i), szer - 10, pasek[i], kPasek,
                               kKolorOstrzezenia);
                 }
                 s.elementy.push_back(RysunekStrony{x, y + hp, szer, hr, skala, r.rysunek});
                 s.elementy.push_back(ProstokatStrony{x, y + hp, szer, hr, std::nullopt, kRamkaTabeli, 0.4});
             }});
        odstep(kPodRycina);
    }

    void dodaj(const Obok& o, double szer) {
        // udzial_lewej is the left column's share of the width left after the gap between columns.
        const double lewa = (szer - kMiedzyKolumnami) * o.udzial_lewej;
        const double prawa = szer - kMiedzyKolumnami - lewa;
        // Each column is laid out by its own Uklad at its own width.
        auto kolumna = [](const std::vector<Blok>& e, double w) {
            Uklad u;
            for (const Blok& x : e)
                u.blok(x, w);
            // A column's last gap is the row's.
            while (!u.k.empty() && u.k.back().odstep)
                u.k.pop_back();
            return std::move(u.k);
        };
        auto wysokosc = [](const std::vector<Kawalek>& v) {
            double h = 0;
            for (const Kawalek& x : v)
                h += x.wys;
            return h;
        };
        std::vector<Kawalek> l = kolumna(o.lewa, lewa), p = kolumna(o.prawa, prawa);
        // The row is as tall as its taller column and is one piece: the columns never break across
        // pages, and the keep and header marks inside them are not acted on.
        const double h = std::max(wysokosc(l), wysokosc(p));
        k.push_back({h, [l = std::move(l), p = std::move(p), lewa](Strona& s, double x, double y) {
                         for (const auto& [czesc, x0] :
                              {std::pair{&l, x}, std::pair{&p, x + lewa + kMiedzyKolumnami}}) {
                             double yk = y;
                             // The pieces are drawn stacked, gaps included, at the column's x.
                             for (const Kawalek& c : *czesc) {
                                 if (c.rysuj) c.rysuj(s, x0, yk);
                                 yk += c.wys;
                             }
                         }
                     }});
        odstep(kPodObok);
    }
};

// What keeping with the next asks for at piece i: its height and that of every piece it is kept
// with, gaps between included.
double potrzeba(const std::vector<Kawalek>& k, std::size_t i) {
    double h = k[i].wys;
    for (std::size_t j = i; j + 1 < k.size() && (k[j].z_nastepnym || k[j].odstep);) {
        ++j;
        h += k[j].wys;
    }
    return h;
}

}  // namespace

double szerokosc_tekstu() {
    return kSzer;
}

std::vector<std::string> zawin(const std::string& tekst, Styl styl, double szer) {
    return zawin(tekst, kroj(styl), szer);
}

// Pieces go down the page in order. A piece, or the chain it opens when that fits a page, that
// would pass the content's bottom starts a new page; a gap there is dropped, and a table row draws
// its header first. The footers are added once all pages exist, so each knows their count.
std::vector<Strona> skladaj(const Tresc& tresc) {
    Uklad u;
    for (const Blok& e : tresc.bloki)
        u.blok(e, kSzer);
    const std::vector<Kawalek>& k = u.k;

    std::vector<Strona> strony(1);
    const double wys_strony = kDolTresci - kGora;
    double y = kGora;
    for (std::size_t i = 0; i < k.size(); ++i) {
        const Kawalek& b = k[i];
        // A chain kept together that is taller than a page breaks where it must.
        double h = b.wys;
        // A chain taller than a page falls back to the piece's own height, so it breaks where it
        // must.
        if (b.z_nastepnym && potrzeba(k, i) <= wys_strony) h = potrzeba(k, i);
        // The y > kGora test sends a piece taller than a page onto the empty page anyway instead
        // of opening page after page.
        if (y + h > kDolTresci && y > kGora) {
            strony.emplace_back();
            y = kGora;
            if (b.odstep) continue;
            if (b.naglowek >= 0) {
                const Kawalek& n = k[static_cast<std::size_t>(b.naglowek)];
                n.rysuj(strony.back(), kLewy, y);
                y += n.wys;
            }
        }
        // y equals kGora exactly at every page top, so this drops a gap that would open a page.
        if (b.odstep && y == kGora) continue;
        if (b.rysuj) b.rysuj(strony.back(), kLewy, y);
        y += b.wys;
    }

    const int n = static_cast<int>(strony.size());
    const Kroj kr{kStopka, false};
    for (int i = 0; i < n; ++i) {
        Strona& s = strony[static_cast<std::size_t>(i)];
        s.elementy.push_back(
            LiniaStrony{kLewy, kLiniaStopki, kLewy + kSzer, kLiniaStopki, 0.4, kRamkaTabeli});
        // tresc.numer, when set, gets the page and the count (for example 2 and 5); without it the
        // page number alone is shown.
        const std::string numer = tresc.numer ? tresc.numer(i + 1, n) : std::to_string(i + 1);
        // The number's width plus 4, and 8 more, are kept clear of the footer text, which is cut
        // with "…" to fit the rest.
        const double szer_numeru = szerokosc(numer, kr) + 4;
        const double y_stopki = kLiniaStopki + 4;
        tekst(s, kLewy, y_stopki, kSzer - szer_numeru - 8,
              przytnij(tresc.stopka, kr, kSzer - szer_numeru - 8), kr, kKolorStopki);
        tekst(s, kLewy + kSzer - szer_numeru, y_stopki, szer_numeru, numer, kr, kKolorStopki,
              Wyrownanie::Prawo);
    }
    return strony;
}

}  // namespace roz
