// The calculation report from the window: the title block's texts (project, element, revision,
// author, checker, approver),
// asked in a small dialog the first time and kept with the section file, and the report saved as a
// PDF or sent to a printer. The pages are output/'s (raport.h), the same as the report's program
// writes.
#pragma once

#include <QString>
#include <functional>

#include "jezyk.h"
#include "plik_przekroju.h"

class QDialog;
class QPrinter;
class QWidget;

namespace roz {

class StanObliczen;

class TRaportOkna {
  public:
    explicit TRaportOkna(QWidget* okno) : okno_(okno) {}

    const OpisPrzekroju& opis() const { return opis_; }
    // The texts of an opened section file (or none).
    void ustaw_opis(const OpisPrzekroju& opis) { opis_ = opis; }

    // The dialog dlg_OpisRaportu_ with the six texts as they are; true when the user pressed OK,
    // the texts then taken (a line break typed or pasted becomes a blank: a file's line holds one).
    bool edytuj_opis(TOznacz_Jezyk jezyk);
    // Whether the texts were ever given: the report asks for them first when they were not.
    bool opis_podany() const { return !opis_.pusty(); }

    // How the dialog is run: modally, true for OK. Tests stand in for the modal loop.
    using WykonanieDialogu = std::function<bool(QDialog& dialog)>;
    static WykonanieDialogu& wykonanie_dialogu();

  private:
    QWidget* okno_;
    OpisPrzekroju opis_;
};

}  // namespace roz
