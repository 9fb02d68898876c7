// The calculation report: a computed section, its loads judged, as A4 portrait pages a checker can
// file and sign: the banner when no verdict is given, the title block with the revision, the
// signatures and the files' hashes, the assumptions and what is not checked, the inputs, the derived
// values with the clauses of EN 1992-1-1 that give them, the sketch and the N-M diagram as vector
// pictures, the verdict, the combinations and the warnings; Polish or English, decimal comma.
//
// What the report says is built here as content (sklad.h); the page engine lays it out and the PDF
// writer (pdf.h) or a printer (ui/) draws the pages. Plain C++: the report's program
// (rozuvoduz-raport) and the window make it from the same plain data, so that both give the same
// pages.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "jezyk.h"
#include "kombinacja.h"
#include "obliczenia.h"
#include "ocena_przekroju.h"
#include "plik_przekroju.h"
#include "sklad.h"
#include "slup.h"
#include "strona.h"

namespace roz {

// A file the report was made from: its name as shown and the SHA-256 of its bytes.
struct PlikRaportu {
    std::string nazwa;   // as given, without its folder; empty: the section was never saved
    std::string sha256;  // 64 hex digits
    // The window's section with changes not saved: the hash is of the section file as it would be
    // written now.
    bool niezapisany = false;
};
// Digits of the hash the title block shows.
constexpr std::size_t kCyfrySkrotu = 16;

// When the report was made, local time.
struct ChwilaRaportu {
    int rok = 0, miesiac = 0, dzien = 0, godzina = 0, minuta = 0;
};

// What the report is made of: the section as its file holds it (texts, model, αcc, steel, member
// data, the title block's texts and the combinations to judge, the combinations' file's appended),
// the files, the moment and the language.
struct DaneRaportu {
    PlikPrzekroju przekroj;
    PlikRaportu plik;
    std::optional<PlikRaportu> plik_kombinacji;
    ChwilaRaportu chwila;
    TOznacz_Jezyk jezyk = pl;
    // How the whole list of results is had, named where the table leaves combinations out:
    // "rozuvoduz --sprawdz slup.rnm k.csv" from the command line; empty: the window's "Zapisz wyniki
    // kombinacji…".
    std::string polecenie_wynikow;
};

// Up to kPelnaTabela combinations the table lists every one. Beyond, the kNajwiekszeEta with the
// largest η and every one not carried, in the order loaded, and a line counts the rest; with more
// than kPelnaTabela not carried, the kNajwiekszeEta with the largest η alone and a count per
// verdict. A name is cut to kDlugoscNazwy characters in the table (whole in the results file).
constexpr std::size_t kPelnaTabela = 200;
constexpr std::size_t kNajwiekszeEta = 50;
constexpr std::size_t kDlugoscNazwy = 40;

struct WybraneKombinacje {
    std::vector<std::size_t> pokazane;  // indices into the combinations, ascending
    std::size_t pominiete = 0;          // the rest
    bool nienosne_pominiete = false;    // some not carried are among the rest
};
// The rows of the combinations' table by the rule above. η ranks the loads; one without η (a
// section without tension capacity) ranks below every η, and the first of equal ones first. A load
// not carried is one with Werdykt::nosnosc false, also outside the model's range.
WybraneKombinacje kombinacje_w_tabeli(std::span<const OcenaObciazenia> oceny);

// One report: the section computed in `stan` (from dane.przekroj's texts) and every load judged on
// it, the design point (NEd, MEd of the texts) and each combination, as OcenaPrzekroju judges them:
// a load that cannot be judged is said so, with no verdict.
class Raport {
  public:
    Raport(DaneRaportu dane, const StanObliczen& stan);
    ~Raport();

    // The section under its loads: the verdict, the governing load, the warnings (calc/'s result,
    // which every front end shows alike).
    const OcenaPrzekroju& ocena() const;

    // What the pages say, and the pages laid out. The fonts are read on first use: a missing one
    // throws BladDwujezyczny.
    Tresc tresc() const;
    std::vector<Strona> strony() const;
    // The report as the bytes of a PDF file.
    std::string pdf() const;

    // The title of the document ("Raport — S1"), for the PDF and the print job.
    std::string tytul() const;

    // The loads judged and what the pages are made of (raport.cpp).
    struct Stan;

  private:
    std::unique_ptr<Stan> s_;
};

// A name from a file as it stands among the report's texts: the bidirectional formatting
// characters removed, the control characters (C0, DEL, C1, the line and paragraph separators)
// shown as U+FFFD, so that nothing in it moves or breaks the text around it.
std::string nazwa_na_stronie(const std::string& utf8);

}  // namespace roz
