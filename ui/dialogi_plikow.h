// The window's file dialogs: Qt's own dialog in the interface's language, the question before unsaved
// changes are dropped, the stand-ins through which tests answer them, and the reading of a file the
// user chose.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "napisy.h"

class QFileDialog;
class QMessageBox;
class QWidget;

namespace roz {

class TDialogiPlikow {
  public:
    explicit TDialogiPlikow(QWidget* okno) : okno_(okno) {}

    // What one dialog asks for.
    struct Opis {
        Napis tytul;           // the menu entry it opens from
        const char* nazwa;     // the dialog's object name
        bool zapis;            // a file to write (asking before overwriting) or one to read
        Napis filtr;           // the file type, beside "all files"
        QString rozszerzenie;  // added to a name typed without one
        QString katalog;       // where it opens
        QString plik;          // the file it offers
    };

    // A file chosen in Qt's own dialog, titled with its menu entry's text, or empty when the user
    // cancelled.
    QString wybierz(const Opis& opis, TOznacz_Jezyk jezyk) const;

    // How every dialog of the window is run: modally, true when the user chose a file. Tests stand
    // in for the modal loop and drive the same dialog.
    using WyborPliku = std::function<bool(QFileDialog& dialog)>;
    static WyborPliku& wybor_pliku();

    // What to do with the unsaved changes of the section file `nazwa` (a file name) before they
    // would be dropped: asked in a box in the interface's language, Save its default button and
    // Cancel its escape. A box closed without an answer cancels.
    enum class Odpowiedz { Zapisz, Odrzuc, Anuluj };
    Odpowiedz zapytaj_o_zmiany(const QString& nazwa, TOznacz_Jezyk jezyk) const;
    // How the box is run: modally. Tests stand in for the modal loop and press a button of it.
    using Pytanie = std::function<void(QMessageBox& pytanie)>;
    static Pytanie& pytanie();

  private:
    QWidget* okno_;
};

// The bytes of a file chosen in a dialog or dropped on the window: an absolute path, never
// standard input. An unreadable or absurdly large file is an error naming it.
std::string czytaj_wybrany_plik(const QString& sciezka);

}  // namespace roz
