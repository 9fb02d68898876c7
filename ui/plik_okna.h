// The section file the window has open: its name in the window's title, the mark while the window
// holds changes not saved in it, and the question before they would be dropped.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <string>

#include "dialogi_plikow.h"
#include "formularz.h"
#include "napisy.h"

class QWidget;

namespace roz {

class TPlikOkna {
  public:
    // `okno` is titled and marked, `formularz` is what the file holds (the window's texts and
    // model), `dialogi` asks the question, `jezyk` gives the interface's language at any time.
    TPlikOkna(QWidget* okno, const Formularz& formularz, const TDialogiPlikow& dialogi,
              std::function<TOznacz_Jezyk()> jezyk)
        : okno_(okno), formularz_(formularz), dialogi_(dialogi), jezyk_(std::move(jezyk)) {}

    // The file's absolute path; empty while none is open.
    const QString& sciezka() const { return sciezka_; }
    // The file was just opened or saved: it is the window's file now, holding all the window holds.
    void ustaw(const QString& sciezka);

    // A text or the model changed: the window holds unsaved changes while they differ from the
    // file's.
    void zmiana();
    // The load combinations, αcc or the member data changed: unsaved until the next save.
    void zmiana_danych();
    bool zmieniony() const { return zmieniony_; }

    // The window's title in the interface's language: today's title, and with a file open
    // " — name" and the mark of unsaved changes (Qt's "[*]").
    void pokaz_tytul();

    // Whether what the window holds may be dropped now (by closing it or opening another file):
    // at once with no file open or nothing unsaved; otherwise as the user answers the question:
    // Save (by `zapisz`, to the open file; an error it throws goes to the caller), Discard, or
    // Cancel, which keeps everything.
    bool mozna_porzucic(const std::function<void()>& zapisz);

  private:
    void oznacz(bool zmieniony);

    QWidget* okno_;
    const Formularz& formularz_;
    const TDialogiPlikow& dialogi_;
    std::function<TOznacz_Jezyk()> jezyk_;
    QString sciezka_;
    // What the file holds, as of its last opening or saving.
    std::array<std::string, kLiczbaPol> teksty_{};
    int model_ = 0;
    bool dane_zmienione_ = false;
    bool zmieniony_ = false;
};

}  // namespace roz
