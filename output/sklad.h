// A small page engine: a report's content as a story of blocks (headings, paragraphs, tables as
// rows of data, boxes, figures, columns side by side) laid onto A4 pages. The engine alone knows
// the page's margins, the fonts and their sizes, the widths of columns in points and the gaps
// between blocks; the content says what is shown, in which order, and what belongs together.
//
// The rules of the flow: a block goes on the page where the last one ended, or on a new page when it
// would pass the bottom margin; a heading is kept on the page of what follows it (never the last
// thing on a page), and so is any block marked to keep with the next; a table's rows flow onto as
// many pages as they need, its header repeated at the top of each, never one row alone on a page
// (from four rows); a paragraph too long for one page breaks between its lines, and a box between
// its lines as boxes one under the other; a gap at the top of a page is dropped. Every table and box
// is followed by a gap.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "rysunek.h"
#include "strona.h"

namespace roz {

// How a text is set: its size and weight are the engine's.
enum class Styl {
    Tytul,       // the report's title
    Tekst,       // running text
    Drobny,      // notes under tables and figures
    Wyrozniony,  // running text in bold
    Werdykt,     // the whole verdict, large and bold
};
// What a colour means; the engine picks the colour.
enum class Barwa { Czarna, Zielona, Czerwona, Ostrzezenie };
enum class Wyrownanie { Lewo, Prawo };

struct Akapit {
    std::string tekst;  // UTF-8; '\n' breaks the line
    Styl styl = Styl::Tekst;
    Barwa barwa = Barwa::Czarna;
    bool z_nastepnym = false;  // kept on the page of the block after it
};

// A numbered heading is the content's; the engine keeps it with what follows.
struct Naglowek {
    std::string tekst;
};

struct KolumnaTabeli {
    double udzial;  // share of the table's width; the shares of a table need not sum to 1
    Wyrownanie wyrownanie = Wyrownanie::Lewo;
};
struct WierszTabeli {
    std::vector<std::string> komorki;
    Barwa barwa = Barwa::Czarna;
    bool gruby = false;
    double wysokosc = 0;  // at least this tall, points (a box to sign in)
};
struct Tabela {
    std::vector<KolumnaTabeli> kolumny;
    std::vector<std::string> naglowek;  // repeated on every page; none when empty
    std::vector<WierszTabeli> wiersze;
    bool drobna = false;       // in the notes' size
    bool z_nastepnym = false;  // its last row kept on the page of the block after it (a note on it)
};

// A framed box of lines: warnings, and the banner that says no verdict is given.
struct Ramka {
    std::vector<std::string> linie;
    Barwa barwa = Barwa::Ostrzezenie;
    bool baner = false;  // its first line large and bold: what a page says before anything else
};

// A drawing of a picture box, w × h logical pixels, set as wide as the column it stands in, with an
// optional strip of warnings across its top (what the window's diagram shows over itself; on paper
// above it, so that it covers nothing).
struct Rycina {
    std::shared_ptr<const Rysunek> rysunek;
    Wsp w = 0, h = 0;
    std::vector<std::string> pasek;
};

struct Blok;
// Two columns side by side, kept on one page.
struct Obok {
    std::vector<Blok> lewa, prawa;
    double udzial_lewej = 0.5;
};

struct Blok {
    std::variant<Akapit, Naglowek, Tabela, Ramka, Rycina, Obok> tresc;
};

struct Tresc {
    std::vector<Blok> bloki;
    // The footer of every page: a text at its left, cut to fit, and the page's number ("strona 2
    // z 5") at its right.
    std::string stopka;
    std::function<std::string(int strona, int stron)> numer;
};

// The width of the text block, points: what a figure or a table spans.
double szerokosc_tekstu();

// The content laid onto pages.
std::vector<Strona> skladaj(const Tresc& tresc);

// The lines of `tekst` as the engine wraps it in `styl` to `szer` points: at blanks, never between
// a number and its unit ("50 MPa"), a word longer than a line at any letter; '\n' always.
std::vector<std::string> zawin(const std::string& tekst, Styl styl, double szer);

}  // namespace roz
