// Copying and saving pictures.
#include "zapis_rysunku.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSaveFile>
#include <array>

#include "eksport.h"
#include "obraz.h"
#include "obrazek.h"
#include "tlumaczenia_qt.h"

namespace roz {

namespace {

// The filters in the order of kRodzajeZapisu, by language.
const std::array<QStringList, 2>& filtry() {
    static const std::array<QStringList, 2> f = {
        QStringList{QStringLiteral("Obraz PNG (*.png)"), QStringLiteral("Obraz PNG, 2× (*.png)"),
                    QStringLiteral("Obraz PNG, 4× (*.png)"), QStringLiteral("Rysunek SVG (*.svg)"),
                    QStringLiteral("Dokument PDF (*.pdf)")},
        QStringList{QStringLiteral("PNG image (*.png)"), QStringLiteral("PNG image, 2× (*.png)"),
                    QStringLiteral("PNG image, 4× (*.png)"), QStringLiteral("SVG drawing (*.svg)"),
                    QStringLiteral("PDF document (*.pdf)")},
    };
    return f;
}

}  // namespace

void kopiuj_rysunek(const TObrazek& obrazek, const QString& tytul) {
    QGuiApplication::clipboard()->setMimeData(dane_schowka(obrazek.rysunek(), obrazek.bitmapa, tytul));
}

QFileDialog& TZapisRysunku::dialog(TOznacz_Jezyk jezyk) {
    if (!dialog_) {
        dialog_ = new QFileDialog(okno_);
        dialog_->setObjectName(QStringLiteral("sfd_ZapiszRysunek_"));
        // Qt's own dialog, like the export's, the same on every desktop.
        dialog_->setOption(QFileDialog::DontUseNativeDialog);
        dialog_->setAcceptMode(QFileDialog::AcceptSave);
        dialog_->setFileMode(QFileDialog::AnyFile);
        dialog_->setSizeGripEnabled(true);
        // A name typed without an extension gets the one of the kind chosen.
        QObject::connect(dialog_, &QFileDialog::filterSelected, dialog_, [d = dialog_](const QString& filtr) {
            const qsizetype k = d->nameFilters().indexOf(filtr);
            if (k >= 0) d->setDefaultSuffix(rozszerzenie(kRodzajeZapisu[k].format));
        });
    }
    dialog_->setWindowTitle(jezyk == pl ? QStringLiteral("Zapisz rysunek") : QStringLiteral("Save picture"));
    const qsizetype wybrany =
        std::max<qsizetype>(0, dialog_->nameFilters().indexOf(dialog_->selectedNameFilter()));
    dialog_->setNameFilters(filtry()[jezyk]);
    dialog_->selectNameFilter(filtry()[jezyk][wybrany]);
    dialog_->setDefaultSuffix(rozszerzenie(kRodzajeZapisu[wybrany].format));
    return *dialog_;
}

void TZapisRysunku::zapisz(const TObrazek& obrazek, const OpisRysunku& opis, TOznacz_Jezyk jezyk,
                           const std::function<bool(QFileDialog&)>& wybor) {
    QFileDialog& d = dialog(jezyk);
    d.selectFile(opis.nazwa[jezyk]);
    if (!dialog_w_jezyku(jezyk, [&] { return wybor(d); }) || d.selectedFiles().isEmpty()) return;
    const QString sciezka = d.selectedFiles().constFirst();
    const qsizetype k = std::max<qsizetype>(0, d.nameFilters().indexOf(d.selectedNameFilter()));
    const RodzajZapisu rodzaj = rodzaj_pliku(sciezka, kRodzajeZapisu[k]);
    QSaveFile plik(sciezka);
    zapisz_atomowo(
        plik, bajty_rysunku(obrazek.rysunek(), obrazek.bitmapa, rodzaj, opis.tytul[jezyk]).toStdString());
}

}  // namespace roz
