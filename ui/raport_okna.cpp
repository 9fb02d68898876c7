// The title block's dialog of the report.
#include "raport_okna.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "napisy.h"

namespace roz {

namespace {

// A text for one line of the section file: line breaks (which a paste may bring) become blanks.
std::string jeden_wiersz(const QString& t) {
    // Covers LF, CR and the Unicode line and paragraph separators, each replaced one for one, so a
    // CR LF pair becomes two blanks.
    QString w = t;
    for (QChar& c : w)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2028) || c == QChar(0x2029))
            c = QLatin1Char(' ');
    return w.toStdString();
}

}  // namespace

// A single function-local static, made on the first call and shared by every TRaportOkna.
// Assigning to the returned reference replaces exec for all of them.
TRaportOkna::WykonanieDialogu& TRaportOkna::wykonanie_dialogu() {
    static WykonanieDialogu w = [](QDialog& d) { return d.exec() == QDialog::Accepted; };
    return w;
}

// The dialog lives on the stack and the layout, fields and buttons are its children, so all of
// them go when the function returns.
bool TRaportOkna::edytuj_opis(TOznacz_Jezyk L) {
    QDialog d(okno_);
    d.setObjectName(QStringLiteral("dlg_OpisRaportu_"));
    d.setWindowTitle(napis(Napis::OpisRaportu, L));
    auto* uklad = new QFormLayout(&d);
    auto pole = [&](const char* nazwa, Napis etykieta, const std::string& tekst) {
        auto* e = new QLineEdit(QString::fromStdString(tekst), &d);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setMinimumWidth(320);
        // As long as a section file's [opis] text may be.
        e->setMaxLength(kNajdluzszyTekstOpisu);
        uklad->addRow(napis(etykieta, L), e);
        return e;
    };
    // Each row ties a field's object name and caption to a member pointer of OpisPrzekroju.
    // Filling and taking back walk the same table in the same order, so edycje[i] belongs to
    // pola[i].
    const struct {
        const char* nazwa;
        Napis etykieta;
        std::string OpisPrzekroju::*tekst;
    } pola[] = {{"projekt", Napis::Projekt, &OpisPrzekroju::projekt},
                {"element", Napis::ElementKonstrukcji, &OpisPrzekroju::element},
                {"rewizja", Napis::Rewizja, &OpisPrzekroju::rewizja},
                {"autor", Napis::Autor, &OpisPrzekroju::autor},
                {"sprawdzil", Napis::Sprawdzil, &OpisPrzekroju::sprawdzil},
                {"zatwierdzil", Napis::Zatwierdzil, &OpisPrzekroju::zatwierdzil}};
    std::vector<QLineEdit*> edycje;
    for (const auto& p : pola)
        edycje.push_back(pole(p.nazwa, p.etykieta, opis_.*p.tekst));
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    przyciski->button(QDialogButtonBox::Cancel)->setText(napis(Napis::Anuluj, L));
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    uklad->addRow(przyciski);
    // On Cancel opis_ is left as it was; OK copies all six fields back, whether changed or not.
    if (!wykonanie_dialogu()(d)) return false;
    for (std::size_t i = 0; i < edycje.size(); ++i)
        opis_.*pola[i].tekst = jeden_wiersz(edycje[i]->text());
    return true;
}

}  // namespace roz
