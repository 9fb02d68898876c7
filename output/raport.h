// The calculation report: a computed section, its loads judged, as A4 portrait pages a checker can
// file and sign: the title block, the inputs, the derived values with the clauses of EN 1992-1-1
// that give them, the sketch and the N-M diagram as vector pictures, the verdict, the combinations
// and the warnings; Polish or English, decimal comma. The window and the report's program
// (rozuvoduz-raport) make it from the same plain data, so that both give the same pages.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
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
#include "slup.h"

class QPagedPaintDevice;
class QPrinter;

namespace roz {

// What the report is made of: the section as its file holds it (texts, model, αcc, member data, the
// title block's texts and the combinations to judge), the name of that file (empty: not saved), the
// day of printing and the language.
struct DaneRaportu {
    PlikPrzekroju przekroj;
    std::string plik;
    QDate data;
    TOznacz_Jezyk jezyk = pl;
};

// Up to this many combinations the table lists every one; beyond, the kNajwiekszeEta with the
// largest η and every one not carried, in the order loaded, and a line counts the rest.
constexpr std::size_t kPelnaTabela = 200;
constexpr std::size_t kNajwiekszeEta = 50;

struct WybraneKombinacje {
    std::vector<std::size_t> pokazane;  // indices into the combinations, ascending
    std::size_t pominiete = 0;          // the rest, each of them carried (or, with no verdict, judged)
};
// The rows of the combinations' table by the rule above. η ranks the loads; one without η (a
// section without tension capacity) ranks below every η, and the first of equal ones first. Every
// load not carried (Werdykt::nosnosc false) is shown, also one outside the model's range.
WybraneKombinacje kombinacje_w_tabeli(std::span<const OcenaObciazenia> oceny);

// One report: the section computed in `stan` (from dane.przekroj's texts) and every load judged
// on it, the design point (NEd, MEd of the texts) and each combination. A load that cannot be
// judged (a moment that overflows) ends it with the error of SprawdzenieSlupa.
class Raport {
  public:
    Raport(DaneRaportu dane, const StanObliczen& stan);
    ~Raport();

    // The section under its loads: the verdict, the governing load, the warnings.
    const OcenaPrzekroju& ocena() const;

    // Paints every page on `urzadzenie`, an A4 portrait page of any resolution (a PDF writer, a
    // printer), and returns how many there were. Throws BladDwujezyczny when the device cannot
    // start or finish the document.
    int rysuj(QPagedPaintDevice& urzadzenie) const;

    // The report as the bytes of a PDF file: A4 portrait, its fonts embedded, its texts text.
    QByteArray pdf() const;

    // The title of the document ("Raport — S1"), for the PDF and the print job.
    QString tytul() const;

    // The loads judged and what the pages are made of (raport.cpp).
    struct Stan;

  private:
    std::unique_ptr<Stan> s_;
};

// The same pages sent to a printer chosen in Qt's print dialog.
void drukuj_raport(QPrinter& drukarka, const Raport& raport);

}  // namespace roz
