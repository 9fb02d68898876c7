// The window from the keyboard and through a screen reader: shortcuts, the hints that name them,
// and the names and descriptions of the controls and pictures.
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "frm_rozuvoduz.h"
#include "liczby.h"
#include "obrazek.h"

namespace roz {

bool Tfrm_rozuvoduz::skrot_okna(const QKeyEvent& e) const {
    const QKeySequence klawisze(e.keyCombination());
    for (const QAction* a : actions())
        for (const QKeySequence& s : a->shortcuts())
            if (s.matches(klawisze) == QKeySequence::ExactMatch) return true;
    return false;
}

QAction* Tfrm_rozuvoduz::dodaj_skrot(const QList<QKeySequence>& klawisze, std::function<void()> obsluga) {
    auto* a = new QAction(this);
    a->setShortcuts(klawisze);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [this, obsluga = std::move(obsluga)] { akcja(obsluga); });
    addAction(a);
    return a;
}

void Tfrm_rozuvoduz::utworz_skroty() {
    for (TLabeledEdit* e : pola_)
        e->installEventFilter(this);
    dodaj_skrot({QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return),
                 QKeySequence(Qt::CTRL | Qt::Key_Enter)},
                [this] { btn_Oblicz_Click(); });
    dodaj_skrot({QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { btn_Wydruk_Click(); });
    dodaj_skrot({QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { btn_Koniec_Click(); });
    // Saving and the design point follow their buttons: only a current curve is saved or judged.
    dodaj_skrot({QKeySequence(Qt::CTRL | Qt::Key_E)}, [this] {
        if (btn_ZapiszMN_->isEnabled()) btn_ZapiszMN_Click();
    });
    for (TLabeledEdit* e : {lbe_Sil_, lbe_Mom_})
        connect(e, &QLineEdit::returnPressed, this, [this] {
            if (stan_->obliczone) akcja([this] { btn_Kropa_Click(); });
        });
}

// Called at creation and at every language switch.
void Tfrm_rozuvoduz::ustaw_podpowiedzi_i_nazwy() {
    const TOznacz_Jezyk L = wybrany_jezyk;
    btn_Oblicz_->setToolTip(QStringLiteral("F9, Ctrl+Enter"));
    btn_Kropa_->setToolTip(napis(Napis::SkrotKropki, L));
    btn_ZapiszMN_->setToolTip(QStringLiteral("Ctrl+E"));
    btn_Wydruk_->setToolTip(QStringLiteral("Ctrl+P"));
    btn_Koniec_->setToolTip(QStringLiteral("Ctrl+Q"));
    // An edit's caption is a separate label: give it to the edit as its name.
    for (TLabeledEdit* e : pola_)
        e->setAccessibleName(e->EditLabel->text());
    img_LogoVorel_->setAccessibleName(img_LogoVorel_->toolTip());
    img_Polski_->setAccessibleName(img_Polski_->toolTip());
    img_English_->setAccessibleName(img_English_->toolTip());
    img_Wykres_->setAccessibleName(napis(Napis::NazwaWykresu, L));
    img_Przekroj_->setAccessibleName(napis(Napis::NazwaPrzekroju, L));
    opisz_rysunki();
}

namespace {

QString liczba(double v) {
    QString t = QString::number(v, 'f', 1);
    return t.replace(QLatin1Char('.'), QLatin1Char(separator_dziesietny()));
}

}  // namespace

// What the pictures show, for a screen reader: the curve's method and ranges (while it is
// current), and the section as typed.
void Tfrm_rozuvoduz::opisz_rysunki() {
    const TOznacz_Jezyk L = wybrany_jezyk;
    const StanObliczen& s = *stan_;
    QString wykres = napis(Napis::OpisBezKrzywej, L);
    if (s.obliczone) {
        auto [n_min, n_max] = std::minmax_element(s.tsil1.begin(), s.tsil1.end());
        auto [n2_min, n2_max] = std::minmax_element(s.tsil2.begin(), s.tsil2.end());
        auto [m_min, m_max] = std::minmax_element(s.tmom1.begin(), s.tmom1.end());
        auto [m2_min, m2_max] = std::minmax_element(s.tmom2.begin(), s.tmom2.end());
        const QRadioButton* m = metoda(wybrany_model());
        wykres = napis(Napis::OpisKrzywej, L)
                     .arg(m ? m->text() : QString(), liczba(std::min(*n_min, *n2_min)),
                          liczba(std::max(*n_max, *n2_max)), liczba(std::min(*m_min, *m2_min)),
                          liczba(std::max(*m_max, *m2_max)));
    }
    img_Wykres_->setAccessibleDescription(wykres);

    int warstwy = 0;
    for (int j = 1; j <= kWarstwy; ++j) {
        try {
            warstwy += parsuj_liczbe(tekst(pole_A(j))) > 0;
        } catch (const std::exception&) {
        }
    }
    img_Przekroj_->setAccessibleDescription(
        napis(Napis::OpisPrzekroju, L).arg(lbe_Sze_->text(), lbe_Wys_->text(), QString::number(warstwy)));
}

}  // namespace roz
