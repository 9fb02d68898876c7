// Printing: the window (the page in screen pixels, and the window on the page at its on-screen
// physical size), and the calculation report's pages.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "strona.h"

class QPrinter;
class QWidget;

namespace roz {

// The sheet Wp × Hp printer pixels at Rx × Ry dpi in screen pixels at P dpi, in integer
// arithmetic with the remainder dropped: Ws = Wp·P / Rx, Hs = Hp·P / Ry. A printer that reports
// no resolution is an error in both languages.
struct StronaEkranu {
    long long Ws, Hs;
};
StronaEkranu strona_w_pikselach_ekranu(long long Wp, long long Hp, long long Rx, long long Ry, long long P);

// Prints `okno` (screen pixels at P dpi) as a one-page document, from the top left of the printable
// area, scaled by the printer's dpi over P. It paints itself into the printer at the printer's
// resolution: lines stay lines and texts stay text. Throws BladDwujezyczny when
// the document cannot start or finish.
void drukuj_okno(QPrinter& drukarka, QWidget& okno, int P);

// The print dialog: true when the user chose a printer and pressed Print. Tests stand in for it.
using DialogDruku = std::function<bool(QPrinter& drukarka, QWidget* rodzic)>;
DialogDruku& dialog_druku();
// The last step, painting the window into the printer; tests wrap it to look at what is printed.
using Drukowanie = std::function<void(QPrinter& drukarka, QWidget& okno, int P)>;
Drukowanie& drukowanie_okna();

class Raport;

// Laid-out pages on a printer, A4 portrait from the sheet's corner: the texts as the glyphs the pages
// were laid out with (the report's fonts, read from their files), the drawings as vectors. Throws
// BladDwujezyczny when the printer cannot start or finish the document.
void drukuj_strony(QPrinter& drukarka, const std::vector<Strona>& strony, const QString& tytul);
// The report's pages, the same the report's program writes as a PDF.
void drukuj_raport(QPrinter& drukarka, const Raport& raport);

}  // namespace roz
