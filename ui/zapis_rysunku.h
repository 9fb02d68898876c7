// Copying and saving a drawing box's picture, the first entries of the boxes' context menus.
#pragma once

#include <QString>
#include <functional>

#include "napisy.h"

class QFileDialog;
class QWidget;

namespace roz {

class TObrazek;

// A box's picture in both languages (by TOznacz_Jezyk): the file name offered when it is saved,
// and the title written into its SVG and PDF.
struct OpisRysunku {
    QString nazwa[2];
    QString tytul[2];
};

// The clipboard gets the picture as PNG at twice its size and as SVG.
void kopiuj_rysunek(const TObrazek& obrazek, const QString& tytul);

// Qt's own save dialog for pictures (PNG at 1×, 2× or 4×, SVG, PDF), made at the first save and
// kept, so that the next save opens in the folder and with the kind chosen last.
class TZapisRysunku {
  public:
    explicit TZapisRysunku(QWidget* okno) : okno_(okno) {}

    // Asks for a file through `wybor`, which runs the dialog modally and is true when the user
    // chose a file, and writes the picture there: the old file is replaced only by a whole new
    // one. Throws Blad with the system's description when the file cannot be written.
    void zapisz(const TObrazek& obrazek, const OpisRysunku& opis, TOznacz_Jezyk jezyk,
                const std::function<bool(QFileDialog&)>& wybor);

  private:
    // The dialog with its texts in `jezyk` (made at the first call).
    QFileDialog& dialog(TOznacz_Jezyk jezyk);

    QWidget* okno_;
    QFileDialog* dialog_ = nullptr;  // the window's child
};

}  // namespace roz
