// Qt's own file dialogs for the window, the question about unsaved changes, and reading the file
// chosen.
#include "dialogi_plikow.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "nazwy.h"
#include "plik.h"
#include "texcept.h"
#include "tlumaczenia_qt.h"

namespace roz {

QString TDialogiPlikow::wybierz(const Opis& o, TOznacz_Jezyk L) const {
    QString tytul = napis(o.tytul, L);
    QFileDialog d(okno_, tytul.remove(QChar(0x2026)));  // without the entry's ellipsis
    d.setObjectName(QString::fromLatin1(o.nazwa));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(o.zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(o.zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setNameFilters({napis(o.filtr, L), napis(Napis::FiltrWszystkie, L)});
    if (!o.rozszerzenie.isEmpty()) d.setDefaultSuffix(o.rozszerzenie);
    if (!o.katalog.isEmpty()) d.setDirectory(o.katalog);
    if (!o.plik.isEmpty()) d.selectFile(o.plik);
    if (!dialog_w_jezyku(L, [&d] { return wybor_pliku()(d); }) || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().constFirst();
}

TDialogiPlikow::WyborPliku& TDialogiPlikow::wybor_pliku() {
    static WyborPliku w = [](QFileDialog& d) { return d.exec() == QDialog::Accepted; };
    return w;
}

TDialogiPlikow::Odpowiedz TDialogiPlikow::zapytaj_o_zmiany(const QString& nazwa, TOznacz_Jezyk L) const {
    QMessageBox box(QMessageBox::Warning, kTytulAplikacji,
                    napis(Napis::PytanieOZmiany, L).arg(nazwa_w_tekscie(nazwa)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, okno_);
    box.setObjectName(QStringLiteral("pyt_Zmiany_"));
    box.setTextFormat(Qt::PlainText);  // a file's name, never markup
    box.button(QMessageBox::Save)->setText(napis(Napis::Zapisz, L));
    box.button(QMessageBox::Discard)->setText(napis(Napis::Odrzuc, L));
    box.button(QMessageBox::Cancel)->setText(napis(Napis::Anuluj, L));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    pytanie()(box);
    QAbstractButton* b = box.clickedButton();
    switch (b ? box.standardButton(b) : QMessageBox::Cancel) {
        case QMessageBox::Save:
            return Odpowiedz::Zapisz;
        case QMessageBox::Discard:
            return Odpowiedz::Odrzuc;
        default:
            return Odpowiedz::Anuluj;
    }
}

TDialogiPlikow::Pytanie& TDialogiPlikow::pytanie() {
    static Pytanie p = [](QMessageBox& b) { b.exec(); };
    return p;
}

std::string czytaj_wybrany_plik(const QString& sciezka) {
    const QFileInfo plik(sciezka);
    return czytaj_plik_lub_wejscie(QFile::encodeName(plik.absoluteFilePath()).toStdString(),
                                   plik.fileName().toStdString());
}

}  // namespace roz
