// The title block's dialog of the report.
#include "raport_okna.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "napisy.h"

namespace roz {

namespace {

// A text for one line of the section file: line breaks (which a paste may bring) become blanks.
std::string jeden_wiersz(const QString& t) {
    QString w = t;
    for (QChar& c : w)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2028) || c == QChar(0x2029))
            c = QLatin1Char(' ');
    return w.toStdString();
}

}  // namespace

TRaportOkna::WykonanieDialogu& TRaportOkna::wykonanie_dialogu() {
    static WykonanieDialogu w = [](QDialog& d) { return d.exec() == QDialog::Accepted; };
    return w;
}

bool TRaportOkna::edytuj_opis(TOznacz_Jezyk L) {
    QDialog d(okno_);
    d.setObjectName(QStringLiteral("dlg_OpisRaportu_"));
    d.setWindowTitle(napis(Napis::OpisRaportu, L));
    auto* uklad = new QFormLayout(&d);
    auto pole = [&](const char* nazwa, Napis etykieta, const std::string& tekst) {
        auto* e = new QLineEdit(QString::fromStdString(tekst), &d);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setMinimumWidth(320);
        uklad->addRow(napis(etykieta, L), e);
        return e;
    };
    QLineEdit* projekt = pole("projekt", Napis::Projekt, opis_.projekt);
    QLineEdit* element = pole("element", Napis::ElementKonstrukcji, opis_.element);
    QLineEdit* autor = pole("autor", Napis::Autor, opis_.autor);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    przyciski->button(QDialogButtonBox::Cancel)->setText(napis(Napis::Anuluj, L));
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    uklad->addRow(przyciski);
    if (!wykonanie_dialogu()(d)) return false;
    opis_ = {jeden_wiersz(projekt->text()), jeden_wiersz(element->text()), jeden_wiersz(autor->text())};
    return true;
}

}  // namespace roz
