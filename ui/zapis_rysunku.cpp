// Copying and saving pictures.
#include "zapis_rysunku.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QSaveFile>
#include <iterator>
#include <vector>

#include "napisy.h"
#include "obraz.h"
#include "obraz_svg.h"
#include "obrazek.h"
#include "tlumaczenia_qt.h"
#include "zapis_atomowy.h"

namespace roz {

namespace {

// The kinds the save dialog offers, and their filters in the same order: those of kRodzajeZapisu
// this build writes (SVG only with Qt's SVG module).
std::vector<RodzajZapisu> rodzaje() {
    std::vector<RodzajZapisu> r;
    for (const RodzajZapisu& k : kRodzajeZapisu)
        if (k.format != FormatRysunku::Svg || jest_zapis_svg()) r.push_back(k);
    return r;
}

QStringList filtry(TOznacz_Jezyk jezyk) {
    const QStringList wszystkie = napis(Napis::FiltryRysunku, jezyk).split(QStringLiteral(";;"));
    QStringList f;
    for (std::size_t i = 0; i < std::size(kRodzajeZapisu); ++i)
        if (kRodzajeZapisu[i].format != FormatRysunku::Svg || jest_zapis_svg())
            f.push_back(wszystkie[static_cast<qsizetype>(i)]);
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
            if (k >= 0) d->setDefaultSuffix(rozszerzenie(rodzaje()[static_cast<std::size_t>(k)].format));
        });
    }
    dialog_->setWindowTitle(QString(napis(Napis::ZapiszRysunek, jezyk)).remove(QChar(0x2026)));
    const qsizetype wybrany =
        std::max<qsizetype>(0, dialog_->nameFilters().indexOf(dialog_->selectedNameFilter()));
    const QStringList f = filtry(jezyk);
    dialog_->setNameFilters(f);
    dialog_->selectNameFilter(f[wybrany]);
    dialog_->setDefaultSuffix(rozszerzenie(rodzaje()[static_cast<std::size_t>(wybrany)].format));
    return *dialog_;
}

void TZapisRysunku::zapisz(const TObrazek& obrazek, const OpisRysunku& opis, TOznacz_Jezyk jezyk,
                           const std::function<bool(QFileDialog&)>& wybor) {
    QFileDialog& d = dialog(jezyk);
    d.selectFile(opis.nazwa[jezyk]);
    if (!dialog_w_jezyku(jezyk, [&] { return wybor(d); }) || d.selectedFiles().isEmpty()) return;
    const QString sciezka = d.selectedFiles().constFirst();
    const qsizetype k = std::max<qsizetype>(0, d.nameFilters().indexOf(d.selectedNameFilter()));
    const RodzajZapisu rodzaj = rodzaj_pliku(sciezka, rodzaje()[static_cast<std::size_t>(k)]);
    QSaveFile plik(sciezka);
    zapisz_atomowo(
        plik, bajty_rysunku(obrazek.rysunek(), obrazek.bitmapa, rodzaj, opis.tytul[jezyk]).toStdString());
}

}  // namespace roz
