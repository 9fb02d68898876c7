// The column and material parameters' dialog.
#include "parametry_slupa.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "bledy.h"
#include "liczby.h"
#include "napisy.h"

namespace roz {

namespace {

// The dialog's own texts, Polish and English.
using Tekst = TekstWlasny;
// Each text holds a Polish and an English form, and ustaw_teksty picks one with w() for the
// dialog's language. The constants only describe the options and fields; they compute nothing.
constexpr Tekst kTytul{"Parametry słupa i materiału", "Column and material parameters"};
constexpr Tekst kAlfaCc{"αcc (fcd = αcc·fck/γC, 3.1.6(1))", "αcc (fcd = αcc·fck/γC, 3.1.6(1))"};
constexpr Tekst kNetto{"przekrój netto: beton wyparty przez pręty odjęty",
                       "net section: the concrete the bars displace deducted"};
constexpr Tekst kSciana{"ściana (granice zbrojenia 9.6.2 zamiast 9.5.2)",
                        "wall (reinforcement limits of 9.6.2 instead of 9.5.2)"};
constexpr Tekst kUsztywniony{"pręt usztywniony (nieusztywniony, np. wspornik: rm = 1, M2 przy końcu z M02)",
                             "braced member (unbraced, e.g. a cantilever: rm = 1, M2 at the end of M02)"};
constexpr Tekst kE0{"mimośród minimalny e0 = max(h/30; 20 mm), 6.1(4)",
                    "minimum eccentricity e0 = max(h/30; 20 mm), 6.1(4)"};
constexpr Tekst kL0{"długość efektywna l0 [m] (puste: sam przekrój)",
                    "effective length l0 [m] (empty: the section alone)"};
constexpr Tekst kFiEf{"efektywny współczynnik pełzania φef (puste: A = 0,7)",
                      "effective creep ratio φef (empty: A = 0.7)"};
constexpr Tekst kRm{"rm = M01/M02 (puste: C = 0,7)", "rm = M01/M02 (empty: C = 0.7)"};
constexpr Tekst kC{"współczynnik krzywizny c (10; 8 przy stałym M0)",
                   "curvature factor c (10; 8 for a constant M0)"};
constexpr Tekst kEi{"mimośród imperfekcji ei [m] (puste: l0/400)",
                    "imperfection eccentricity ei [m] (empty: l0/400)"};
// The note appears under the fields and as the l0 field's tooltip. It is a plain-text,
// word-wrapped label, so its long sentences wrap to the dialog's width.
constexpr Tekst kUwaga{
    "Z długością l0 moment M (punktu i kombinacji bez momentów końcowych) to zastępczy moment pierwszego "
    "rzędu pręta M0e = 0,6·M02 + 0,4·M01 ≥ 0,4·M02 (pręt bez obciążenia poprzecznego), 5.8.8.2(2). "
    "Kombinacje z momentami końcowymi (kolumny M_gora i M_dol) są oceniane w trzech przekrojach: oba końce "
    "i środek z M0e. Efekty drugiego rzędu metodą nominalnej krzywizny, 5.8.8, gdy λ ≥ λlim, 5.8.3.1.",
    "With a length l0 the moment M (of the point and of combinations without end moments) is the member's "
    "equivalent first-order moment M0e = 0.6·M02 + 0.4·M01 ≥ 0.4·M02 (a member without transverse load), "
    "5.8.8.2(2). Combinations with end moments (columns M_gora and M_dol) are judged at three sections: "
    "both ends and mid-height with M0e. Second-order effects by nominal curvature, 5.8.8, where λ ≥ λlim, "
    "5.8.3.1."};

QString tekst_liczby(double v) {
    return QString::fromStdString(format_ogolny(v));
}
// An absent value leaves the field empty, and opcjonalna in odczytaj reads an empty field back as
// absent.
QString tekst_liczby(std::optional<double> v) {
    return v ? tekst_liczby(*v) : QString();
}

}  // namespace

// Every widget is built here, but no caption or title is set: only ustaw_teksty sets them, and it
// runs from pokaz, so the dialog is opened through pokaz.
TParametrySlupa::TParametrySlupa(QWidget* okno, std::function<QString(double, const DaneSlupa&)> smuklosc,
                                 std::function<void(const Parametry&)> przyjmij)
    : QDialog(okno), smuklosc_(std::move(smuklosc)), przyjmij_(std::move(przyjmij)) {
    setObjectName(QStringLiteral("dlg_ParametrySlupa_"));
    // Each field sends every change of its text to odswiez_smuklosc, which re-reads the whole
    // dialog, so the λ line follows the typing. The limit of 64 characters also bounds the text
    // that an error message quotes.
    auto pole = [this](const char* nazwa) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setMaxLength(64);
        connect(e, &QLineEdit::textChanged, this, [this] { odswiez_smuklosc(); });
        return e;
    };
    edt_AlfaCc_ = pole("edt_AlfaCc_");
    edt_L0_ = pole("edt_L0_");
    edt_FiEf_ = pole("edt_FiEf_");
    edt_Rm_ = pole("edt_Rm_");
    edt_C_ = pole("edt_C_");
    edt_Ei_ = pole("edt_Ei_");
    // The check boxes are part of what odczytaj reads, so a toggle refreshes the λ line the same
    // way a keystroke does.
    auto pole_wyboru = [this](const char* nazwa) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QString::fromLatin1(nazwa));
        connect(c, &QCheckBox::toggled, this, [this] { odswiez_smuklosc(); });
        return c;
    };
    chk_E0_ = pole_wyboru("chk_E0_");
    chk_Netto_ = pole_wyboru("chk_Netto_");
    chk_Sciana_ = pole_wyboru("chk_Sciana_");
    chk_Usztywniony_ = pole_wyboru("chk_Usztywniony_");
    lbl_Smuklosc_ = new QLabel(this);
    lbl_Smuklosc_->setObjectName(QStringLiteral("lbl_Smuklosc_"));
    lbl_Smuklosc_->setTextFormat(Qt::PlainText);
    lbl_Blad_ = new QLabel(this);
    lbl_Blad_->setObjectName(QStringLiteral("lbl_Blad_"));
    // Plain text because the error quotes what was typed, which would otherwise be open to being
    // read as markup.
    lbl_Blad_->setTextFormat(Qt::PlainText);
    lbl_Blad_->setWordWrap(true);
    lbl_Blad_->setStyleSheet(QStringLiteral("color: #c00000"));
    lbl_Uwaga_ = new QLabel(this);
    lbl_Uwaga_->setTextFormat(Qt::PlainText);
    lbl_Uwaga_->setWordWrap(true);
    przyciski_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so OK reaches this class's accept, which reads and checks the fields
    // before the dialog closes.
    connect(przyciski_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* formularz = new QFormLayout;
    // Takes the label pointer by reference so the member is set here; setBuddy lets a mnemonic in
    // the caption move the focus to its field.
    auto wiersz = [&](QLabel*& etykieta, QLineEdit* e) {
        etykieta = new QLabel(this);
        etykieta->setBuddy(e);
        formularz->addRow(etykieta, e);
    };
    wiersz(lbl_AlfaCc_, edt_AlfaCc_);
    formularz->addRow(chk_Netto_);
    formularz->addRow(chk_E0_);
    wiersz(lbl_L0_, edt_L0_);
    wiersz(lbl_FiEf_, edt_FiEf_);
    wiersz(lbl_Rm_, edt_Rm_);
    wiersz(lbl_C_, edt_C_);
    wiersz(lbl_Ei_, edt_Ei_);
    formularz->addRow(chk_Usztywniony_);
    formularz->addRow(chk_Sciana_);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(formularz);
    uklad->addWidget(lbl_Smuklosc_);
    uklad->addWidget(lbl_Uwaga_);
    uklad->addWidget(lbl_Blad_);
    uklad->addWidget(przyciski_);
    setMinimumWidth(460);
}

void TParametrySlupa::ustaw_teksty() {
    const TOznacz_Jezyk j = jezyk_;
    setWindowTitle(kTytul.w(j));
    lbl_AlfaCc_->setText(kAlfaCc.w(j));
    chk_E0_->setText(kE0.w(j));
    chk_Netto_->setText(kNetto.w(j));
    chk_Sciana_->setText(kSciana.w(j));
    chk_Usztywniony_->setText(kUsztywniony.w(j));
    lbl_L0_->setText(kL0.w(j));
    lbl_FiEf_->setText(kFiEf.w(j));
    lbl_Rm_->setText(kRm.w(j));
    lbl_C_->setText(kC.w(j));
    lbl_Ei_->setText(kEi.w(j));
    lbl_Uwaga_->setText(kUwaga.w(j));
    // Only Cancel gets a translated text; OK keeps the text Qt gives it.
    przyciski_->button(QDialogButtonBox::Cancel)
        ->setText(j == en ? QStringLiteral("Cancel") : QStringLiteral("Anuluj"));
    edt_L0_->setToolTip(kUwaga.w(j));
    // A screen reader names each field by its caption.
    for (auto [e, l] : {std::pair{edt_AlfaCc_, lbl_AlfaCc_},
                        {edt_L0_, lbl_L0_},
                        {edt_FiEf_, lbl_FiEf_},
                        {edt_Rm_, lbl_Rm_},
                        {edt_C_, lbl_C_},
                        {edt_Ei_, lbl_Ei_}})
        e->setAccessibleName(l->text());
}

// jezyk_ is set first because ustaw_teksty reads it, and so does odczytaj for its error texts.
// odczytaj already runs while the fields are filled, since each setText fires odswiez_smuklosc.
void TParametrySlupa::pokaz(const Parametry& p, TOznacz_Jezyk jezyk) {
    const DaneSlupa& slup = p.slup;
    jezyk_ = jezyk;
    ustaw_teksty();
    edt_AlfaCc_->setText(tekst_liczby(p.alfa_cc));
    chk_Netto_->setChecked(p.netto);
    // Any element other than Sciana leaves the box clear, and odczytaj turns a clear box into
    // Slup.
    chk_Sciana_->setChecked(slup.element == Element::Sciana);
    chk_Usztywniony_->setChecked(slup.usztywniony);
    chk_E0_->setChecked(slup.e0);
    edt_L0_->setText(tekst_liczby(slup.l0));
    edt_FiEf_->setText(tekst_liczby(slup.fi_ef));
    edt_Rm_->setText(tekst_liczby(slup.rm));
    edt_C_->setText(tekst_liczby(slup.c));
    edt_Ei_->setText(tekst_liczby(slup.ei));
    // An error left from an earlier OK is dropped; only accept writes this label, and typing never
    // does.
    lbl_Blad_->clear();
    // setText emits only when the text differs, so the earlier refreshes may have run on partly
    // filled fields or not at all. This call makes the λ line match the full set of values.
    odswiez_smuklosc();
    // Not exec: the dialog opens modeless and pokaz returns at once, while raise and
    // activateWindow bring an already open dialog to the front.
    show();
    raise();
    activateWindow();
    edt_AlfaCc_->setFocus();
}

// Reads in the form's order and stops at the first throw of Blad, whether from a bad number,
// sprawdz_alfa_cc or sprawdz_dane_slupa. The catch below turns it into no values and the message
// in jezyk_.
std::pair<std::optional<TParametrySlupa::Parametry>, QString> TParametrySlupa::odczytaj() const {
    try {
        auto liczba = [](const QLineEdit* e, const char* nazwa) {
            try {
                return parsuj_liczbe(e->text().trimmed().toStdString());
            } catch (const Blad&) {
                // The fields hold at most 64 characters: the text is quoted whole.
                const std::string n(nazwa), t = e->text().toStdString();
                // The quote is the field's text untrimmed, for example αcc holding "abc" gives
                // "αcc: “abc” is not a number".
                throw BladDwujezyczny(n + ": „" + t + "” nie jest liczbą",
                                      n + ": “" + t + "” is not a number");
            }
        };
        // A field holding only blanks trims to nothing and gives nullopt, the "empty" that the
        // captions give a meaning to.
        auto opcjonalna = [&](const QLineEdit* e, const char* nazwa) -> std::optional<double> {
            if (e->text().trimmed().isEmpty()) return std::nullopt;
            return liczba(e, nazwa);
        };
        Parametry p;
        p.alfa_cc = liczba(edt_AlfaCc_, "αcc");
        // αcc is checked before any member field is read, so a bad αcc is the error reported even
        // when later fields are bad too.
        sprawdz_alfa_cc(p.alfa_cc);
        p.netto = chk_Netto_->isChecked();
        DaneSlupa& d = p.slup;
        d.e0 = chk_E0_->isChecked();
        d.element = chk_Sciana_->isChecked() ? Element::Sciana : Element::Slup;
        d.usztywniony = chk_Usztywniony_->isChecked();
        d.l0 = opcjonalna(edt_L0_, "l0");
        d.fi_ef = opcjonalna(edt_FiEf_, "φef");
        d.rm = opcjonalna(edt_Rm_, "rm");
        // c goes through liczba rather than opcjonalna, so an empty field is not taken as absent
        // but handed to parsuj_liczbe as it is.
        d.c = liczba(edt_C_, "c");
        d.ei = opcjonalna(edt_Ei_, "ei");
        sprawdz_dane_slupa(d);
        return {p, QString()};
    } catch (const Blad& e) {
        return {std::nullopt, QString::fromStdString(e.komunikat(jezyk_))};
    }
}

// The error text is dropped here: while typing, an unreadable field only blanks the λ line. netto
// is not passed to smuklosc_.
void TParametrySlupa::odswiez_smuklosc() {
    const auto [wartosci, blad] = odczytaj();
    lbl_Smuklosc_->setText(wartosci ? smuklosc_(wartosci->alfa_cc, wartosci->slup) : QString());
}

// On failure the dialog stays open, showing the message, and the λ line is left as it was. On
// success the dialog is already hidden when przyjmij_ runs.
void TParametrySlupa::accept() {
    const auto [wartosci, blad] = odczytaj();
    if (!wartosci) {
        lbl_Blad_->setText(blad);
        return;
    }
    lbl_Blad_->clear();
    QDialog::accept();
    przyjmij_(*wartosci);
}

}  // namespace roz
