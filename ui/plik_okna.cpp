// The open section file in the window's title, and its unsaved changes.
#include "plik_okna.h"

#include <QFileInfo>
#include <QWidget>

#include "nazwy.h"

namespace roz {

// Keeps every form text and the model as the file's content for zmiana to compare against. It
// clears the data flag because the file now holds that data too.
void TPlikOkna::ustaw(const QString& sciezka) {
    sciezka_ = QFileInfo(sciezka).absoluteFilePath();
    for (std::size_t i = 0; i < teksty_.size(); ++i)
        teksty_[i] = formularz_.tekst(static_cast<Pole>(i));
    model_ = wybrany_model(formularz_);
    dane_zmienione_ = false;
    pokaz_tytul();
    oznacz(false);
}

// A change from zmiana_danych stays marked even when the texts and model return to the file's.
// Otherwise, typing a text back to its saved value clears the mark.
void TPlikOkna::zmiana() {
    if (sciezka_.isEmpty()) return;
    bool inne = dane_zmienione_ || wybrany_model(formularz_) != model_;
    for (std::size_t i = 0; i < teksty_.size() && !inne; ++i)
        inne = formularz_.tekst(static_cast<Pole>(i)) != teksty_[i];
    oznacz(inne);
}

void TPlikOkna::zmiana_danych() {
    if (sciezka_.isEmpty()) return;
    dane_zmienione_ = true;
    oznacz(true);
}

void TPlikOkna::oznacz(bool zmieniony) {
    zmieniony_ = zmieniony;
    okno_->setWindowModified(zmieniony);
}

void TPlikOkna::pokaz_tytul() {
    QString tytul = napis(Napis::TytulOkna, jezyk_());
    if (!sciezka_.isEmpty()) {
        // A "[*]" of the name's own is doubled, which Qt shows as it is.
        const QString nazwa = nazwa_w_tekscie(QFileInfo(sciezka_).fileName())
                                  .replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
        tytul += QStringLiteral(" — ") + nazwa + QStringLiteral("[*]");
    }
    okno_->setWindowTitle(tytul);
}

// When the answer is Save, true is returned only after zapisz returns; an exception from zapisz
// leaves this function with no result.
bool TPlikOkna::mozna_porzucic(const std::function<void()>& zapisz) {
    if (sciezka_.isEmpty() || !zmieniony_) return true;
    switch (dialogi_.zapytaj_o_zmiany(QFileInfo(sciezka_).fileName(), jezyk_())) {
        case TDialogiPlikow::Odpowiedz::Zapisz:
            zapisz();
            return true;
        case TDialogiPlikow::Odpowiedz::Odrzuc:
            return true;
        case TDialogiPlikow::Odpowiedz::Anuluj:
            break;
    }
    return false;
}

}  // namespace roz
