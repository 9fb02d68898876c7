// The main window: layout at 96 dpi, event wiring, repaint logic and the language switch.
#include "frm_rozuvoduz.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QPrinter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <future>
#include <system_error>

#include "bledy.h"
#include "dialogi_plikow.h"
#include "dobor_zbrojenia.h"
#include "druk.h"
#include "eksport.h"
#include "liczby.h"
#include "menu_obrazka.h"
#include "obrazek.h"
#include "obrazki.h"
#include "parametry_slupa.h"
#include "plik_przekroju.h"
#include "raport.h"
#include "rysunki.h"
#include "tabela_wynikow.h"
#include "texcept.h"
#include "tlumaczenia_qt.h"
#include "wzory.h"
#include "zapis_atomowy.h"

namespace roz {

namespace {

// The SHA-256 of the bytes, in hex, as the report's title block ties it to its files.
std::string sha256(const std::string& bajty) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bajty), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

}  // namespace

namespace {

// Client area of the layout, and the outer limits less the frame the layout was made with
// (8 × 27 pixels), since Qt limits the client area.
constexpr int kSzerokosc = 892, kWysokosc = 523;
constexpr int kMaksWysokosc = 700 - 27;

const QColor kZielenBanknotu(192, 220, 192);
const QColor kLimonkaEdycji(0, 255, 0);
const QColor kZolty(255, 255, 0);

QColor kolor_przyciskow() {
    return QPalette().color(QPalette::Button);
}

void tlo(QWidget* w, const QColor& kolor) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kolor);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void kolor_edycji(QLineEdit* e, const QColor& kolor) {
    QPalette p = e->palette();
    p.setColor(QPalette::Base, kolor);
    e->setPalette(p);
}

// The method captions are as wide as their buttons; a narrow gap after the indicator keeps them
// whole. Set as a metric of a proxy of the application's style rather than as a style sheet,
// which would bring the style-sheet machinery into the start; what is drawn is the same.
class StylMetody : public QProxyStyle {
  public:
    StylMetody() : QProxyStyle(QApplication::style()->name()) {}
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        return m == PM_RadioButtonLabelSpacing ? 2 : QProxyStyle::pixelMetric(m, o, w);
    }
};

// Liberation Sans has the widths of the layout's 11-pixel sans-serif, so the captions fit the
// controls as laid out.
QFont czcionka(int piksele) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(piksele);
    return f;
}

}  // namespace

TLabeledEdit::TLabeledEdit(QWidget* rodzic, const char* nazwa, const QString& etykieta, const QString& tekst)
    : QLineEdit(tekst, rodzic), EditLabel(new QLabel(etykieta, rodzic)) {
    setObjectName(QString::fromLatin1(nazwa));
    EditLabel->setObjectName(objectName() + QStringLiteral("etykieta"));
    setMaxLength(kNajdluzszyTekstPola);
}

void TLabeledEdit::ustaw(int x, int y) {
    setGeometry(x, y, 75, 21);
    EditLabel->setGeometry(x, y - 16, 80, 13);
}

Tfrm_rozuvoduz::Tfrm_rozuvoduz(TExcept& obsluga, QWidget* rodzic)
    : QWidget(rodzic), obsluga_(obsluga), stan_(std::make_unique<StanObliczen>(*this)) {
    setObjectName(QStringLiteral("frm_rozuvoduz"));
    setFont(czcionka(11));
    plik_.pokaz_tytul();
    tlo(this, kolor_przyciskow());
    // The Union Flag takes a while to draw and needs nothing of the window: a thread draws it
    // while the data panel is built.
    std::future<QImage> flaga;
    try {
        flaga = std::async(std::launch::async, flaga_brytyjska);
    } catch (const std::system_error&) {
        flaga = std::async(std::launch::deferred, flaga_brytyjska);
    }
    utworz_panel_danych();
    utworz_obrazki(flaga.get());
    ustaw_kolejnosc_fokusu();
    polacz_zdarzenia();
    utworz_menu_obrazkow();
    setMinimumSize(kSzerokosc, kWysokosc);
    setMaximumHeight(kMaksWysokosc);
    resize(kSzerokosc, kWysokosc);
    ulozenie();
    FormResize();
    FormCreate();
    utworz_skroty();
    utworz_akcje_pliku();
    ustaw_podpowiedzi_i_nazwy();
    setAcceptDrops(true);
}

Tfrm_rozuvoduz::~Tfrm_rozuvoduz() = default;

void Tfrm_rozuvoduz::utworz_panel_danych() {
    // Opaque, so that typing in an edit repaints the panel and never the window behind it.
    pnl_Dane_ = new QWidget(this);
    pnl_Dane_->setObjectName(QStringLiteral("pnl_Dane_"));
    pnl_Dane_->setGeometry(5, 2, 330, 340);
    tlo(pnl_Dane_, kolor_przyciskow());

    gpb_Metoda_ = new QGroupBox(napis(Napis::Metoda, pl), pnl_Dane_);
    gpb_Metoda_->setObjectName(QStringLiteral("gpb_Metoda_"));
    gpb_Metoda_->setGeometry(8, 8, 153, 75);
    auto* styl = new StylMetody;
    styl->setParent(this);  // after the data panel, so destroyed after the buttons that use it
    auto radio = [this, styl](const char* nazwa, Napis rola, int y) {
        auto* r = new QRadioButton(napis(rola, pl), gpb_Metoda_);
        r->setStyle(styl);
        r->setObjectName(QString::fromLatin1(nazwa));
        r->setGeometry(7, y, 140, 17);
        return r;
    };
    rdb_Met1_ = radio("rdb_Met1_", Napis::Metoda1, 16);
    rdb_Met2_ = radio("rdb_Met2_", Napis::Metoda2, 35);
    rdb_Met3_ = radio("rdb_Met3_", Napis::Metoda3, 54);
    metoda(kModelDomyslny)->setChecked(true);

    const QColor bialy = QPalette().color(QPalette::HighlightedText);
    struct Opis {
        TLabeledEdit** pole;
        Pole rola;
        const char* nazwa;
        const char* etykieta;
        QColor kolor;
        bool etykieta_stala;  // label in the button-face colour rather than the panel's
        int x, y;
    };
    const QColor domyslny = QPalette().color(QPalette::Base);
    const Opis opisy[] = {
        {&lbe_Fck_, Pole::Fck, "lbe_Fck_", "fck [MPa]", bialy, true, 8, 104},
        {&lbe_Sze_, Pole::Sze, "lbe_Sze_", "b [m]", bialy, true, 88, 104},
        {&lbe_GammaC_, Pole::GammaC, "lbe_GammaC_", "gamma_C", bialy, true, 7, 144},
        {&lbe_Wys_, Pole::Wys, "lbe_Wys_", "h [m]", bialy, true, 88, 144},
        {&lbe_Fyd_, Pole::Fyd, "lbe_Fyd_", "fyd [MPa]", kLimonkaEdycji, true, 6, 184},
        {&lbe_Es_, Pole::Es, "lbe_Es_", "Es [GPa]", kLimonkaEdycji, true, 87, 184},
        {&lbe_Ha1_, Pole::Ha1, "lbe_Ha1_", "a1 [m]", kZolty, true, 168, 24},
        {&lbe_Ha2_, Pole::Ha2, "lbe_Ha2_", "a2 [m]", kZolty, false, 168, 64},
        {&lbe_Ha3_, Pole::Ha3, "lbe_Ha3_", "a3 [m]", kZolty, false, 168, 104},
        {&lbe_Ha4_, Pole::Ha4, "lbe_Ha4_", "a4 [m]", kZolty, false, 168, 144},
        {&lbe_Ha5_, Pole::Ha5, "lbe_Ha5_", "a5 [m]", kZolty, false, 168, 184},
        {&lbe_PA1_, Pole::PA1, "lbe_PA1_", "A1 [cm2]", kZolty, false, 248, 24},
        {&lbe_PA2_, Pole::PA2, "lbe_PA2_", "A2 [cm2]", kZolty, false, 248, 64},
        {&lbe_PA3_, Pole::PA3, "lbe_PA3_", "A3 [cm2]", kZolty, false, 248, 104},
        {&lbe_PA4_, Pole::PA4, "lbe_PA4_", "A4 [cm2]", kZolty, false, 248, 144},
        {&lbe_PA5_, Pole::PA5, "lbe_PA5_", "A5 [cm2]", kZolty, false, 248, 184},
        {&lbe_Sil_, Pole::Sil, "lbe_Sil_", "NEd [kN]", domyslny, false, 8, 224},
        {&lbe_Mom_, Pole::Mom, "lbe_Mom_", "MEd [kNm]", domyslny, false, 88, 224},
        {&lbe_skN_, Pole::SkN, "lbe_skN_", "Skok N [kN]", domyslny, false, 168, 224},
        {&lbe_skM_, Pole::SkM, "lbe_skM_", "Skok M [kNm]", domyslny, false, 248, 224},
    };
    static_assert(sizeof opisy / sizeof opisy[0] == kLiczbaPol, "one edit for every field");
    for (const Opis& o : opisy) {
        const std::string_view tekst = kTekstyDomyslne[static_cast<std::size_t>(o.rola)];
        auto* e = new TLabeledEdit(pnl_Dane_, o.nazwa, QString::fromUtf8(o.etykieta),
                                   QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())));
        e->ustaw(o.x, o.y);
        kolor_edycji(e, o.kolor);
        if (o.etykieta_stala) tlo(e->EditLabel, kolor_przyciskow());
        *o.pole = e;
        pola_[static_cast<std::size_t>(o.rola)] = e;
    }
    lbe_skN_->EditLabel->setText(napis(Napis::SkokN, pl));
    lbe_skM_->EditLabel->setText(napis(Napis::SkokM, pl));

    auto przycisk = [this](const char* nazwa, Napis rola, int x, int y, int w) {
        auto* b = new QPushButton(napis(rola, pl), pnl_Dane_);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setGeometry(x, y, w, 25);
        return b;
    };
    btn_Oblicz_ = przycisk("btn_Oblicz_", Napis::Oblicz, 8, 250, 155);
    btn_Przekr_ = przycisk("btn_Przekr_", Napis::Przekroj, 168, 250, 153);
    btn_Kropa_ = przycisk("btn_Kropa_", Napis::Kropka, 8, 280, 153);
    btn_ZapiszMN_ = przycisk("btn_ZapiszMN_", Napis::ZapiszMN, 168, 280, 153);
    btn_Wydruk_ = przycisk("btn_Wydruk_", Napis::Wydruk, 8, 310, 153);
    btn_Koniec_ = przycisk("btn_Koniec_", Napis::Koniec, 168, 310, 153);
}

void Tfrm_rozuvoduz::utworz_obrazki(QImage flaga_en) {
    auto panel = [this](const char* nazwa, int x, int y, int w, int h) {
        auto* p = new QFrame(this);
        p->setObjectName(QString::fromLatin1(nazwa));
        p->setGeometry(x, y, w, h);
        p->setFrameStyle(QFrame::Panel | QFrame::Raised);
        tlo(p, kolor_przyciskow());
        return p;
    };
    auto obrazek = [](QWidget* rodzic, const char* nazwa, TObrazek::Dopasowanie d, QRect r) {
        auto* o = new TObrazek(rodzic, d);
        o->setObjectName(QString::fromLatin1(nazwa));
        o->setGeometry(r);
        return o;
    };

    pnl_Przekroj_ = new QWidget(this);
    pnl_Przekroj_->setObjectName(QStringLiteral("pnl_Przekroj_"));
    tlo(pnl_Przekroj_, kZielenBanknotu);
    img_Przekroj_ =
        obrazek(pnl_Przekroj_, "img_Przekroj_", TObrazek::Dopasowanie::Brak, QRect(1, 1, 208, 173));

    pnl_Wykres_ = new QWidget(this);
    pnl_Wykres_->setObjectName(QStringLiteral("pnl_Wykres_"));
    tlo(pnl_Wykres_, Qt::white);
    img_Wykres_ = obrazek(pnl_Wykres_, "img_Wykres_", TObrazek::Dopasowanie::Brak, QRect(1, 1, 546, 518));

    pnl_LogoVorel_ = panel("pnl_LogoVorel_", 3, 348, 116, 56);
    img_LogoVorel_ = obrazek(pnl_LogoVorel_, "img_LogoVorel_", TObrazek::Dopasowanie::Proporcjonalnie,
                             QRect(3, 3, 110, 50));
    img_LogoVorel_->bitmapa = logo();
    img_LogoVorel_->setToolTip(napis(Napis::PodpowiedzLogo, pl));

    pnl_Polski_ = panel("pnl_Polski_", 3, 420, 56, 26);
    img_Polski_ = obrazek(pnl_Polski_, "img_Polski_", TObrazek::Dopasowanie::Rozciagnij, QRect(3, 3, 50, 20));
    img_Polski_->bitmapa = flaga_polska();
    img_Polski_->setToolTip(QStringLiteral("wersja polska"));

    pnl_English_ = panel("pnl_English_", 62, 420, 56, 25);
    img_English_ =
        obrazek(pnl_English_, "img_English_", TObrazek::Dopasowanie::Rozciagnij, QRect(3, 3, 50, 20));
    img_English_->bitmapa = std::move(flaga_en);
    img_English_->setToolTip(QStringLiteral("english version"));

    lbl_Wersja_ = new QLabel(QStringLiteral("wersja"), this);
    lbl_Wersja_->setObjectName(QStringLiteral("lbl_Wersja_"));
    lbl_Wersja_->setFont(czcionka(13));
    // Opaque in the window's colour: a see-through label would repaint the window behind it,
    // and with it the drawings, whenever its text changes.
    tlo(lbl_Wersja_, kolor_przyciskow());
    // Made here, so that the area stands in the window's children where it always has.
    werdykt_ = std::make_unique<TWerdyktKombinacji>(this, pnl_Wykres_, *stan_, *this);
}

void Tfrm_rozuvoduz::ustaw_kolejnosc_fokusu() {
    QWidget* kolejnosc[] = {rdb_Met1_,  rdb_Met2_,   rdb_Met3_,   lbe_Fck_,      lbe_Fyd_,    lbe_Es_,
                            lbe_Sze_,   lbe_Wys_,    lbe_Ha1_,    lbe_PA1_,      lbe_Ha2_,    lbe_PA2_,
                            lbe_Ha3_,   lbe_PA3_,    lbe_Ha4_,    lbe_PA4_,      lbe_Ha5_,    lbe_PA5_,
                            lbe_Sil_,   lbe_Mom_,    lbe_skN_,    lbe_skM_,      btn_Oblicz_, btn_Przekr_,
                            btn_Kropa_, btn_Wydruk_, btn_Koniec_, btn_ZapiszMN_, lbe_GammaC_};
    for (std::size_t k = 0; k + 1 < std::size(kolejnosc); ++k)
        setTabOrder(kolejnosc[k], kolejnosc[k + 1]);
    setFocusProxy(rdb_Met1_);
}

namespace {

std::optional<Pole> pole_bledu(const std::exception& e) {
    const auto* blad = dynamic_cast<const Blad*>(&e);
    return blad ? blad->pole() : std::nullopt;
}

}  // namespace

void Tfrm_rozuvoduz::zglos(const std::exception& e) {
    if (blad_pokazany_) return;
    blad_pokazany_ = true;
    obsluga_.ObslugaWyjatku(this, komunikat_bledu(e, wybrany_jezyk));
    wroc_do_pola(pole_bledu(e));
}

// From inside a paint event a modal box must not open; it opens as soon as painting is done.
void Tfrm_rozuvoduz::zglos_pozniej(const std::exception& e) {
    if (blad_pokazany_) return;
    blad_pokazany_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, komunikat = komunikat_bledu(e, wybrany_jezyk), pole = pole_bledu(e)] {
            obsluga_.ObslugaWyjatku(this, komunikat);
            wroc_do_pola(pole);
        },
        Qt::QueuedConnection);
}

void Tfrm_rozuvoduz::wroc_do_pola(std::optional<Pole> pole) {
    if (!pole) return;
    TLabeledEdit* e = pola_[static_cast<std::size_t>(*pole)];
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();
}

void Tfrm_rozuvoduz::polacz_zdarzenia() {
    for (TLabeledEdit* e : pola_)
        connect(e, &QLineEdit::textChanged, this, [this] { blad_pokazany_ = false; });
    connect(lbe_Fyd_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (stal_ && t != stal_->fyd) {
            stal_.reset();
            lbe_Fyd_->setToolTip({});
        }
    });
    // The grid steps keep the computed curve: Enter redraws it on the new grid.
    for (TLabeledEdit* e : {lbe_Fck_, lbe_Sze_, lbe_GammaC_, lbe_Wys_, lbe_Fyd_, lbe_Es_, lbe_Ha1_, lbe_Ha2_,
                            lbe_Ha3_, lbe_Ha4_, lbe_Ha5_, lbe_PA1_, lbe_PA2_, lbe_PA3_, lbe_PA4_, lbe_PA5_})
        connect(e, &QLineEdit::textChanged, this, [this] { akcja([this] { lbe_Change(); }); });
    for (QRadioButton* r : {rdb_Met1_, rdb_Met2_, rdb_Met3_})
        connect(r, &QRadioButton::clicked, this, [this] { akcja([this] { lbe_Change(); }); });
    // Everything the section file holds: a change of it is unsaved until the file is saved.
    for (TLabeledEdit* e : pola_)
        connect(e, &QLineEdit::textChanged, this, [this] { plik_.zmiana(); });
    for (QRadioButton* r : {rdb_Met1_, rdb_Met2_, rdb_Met3_})
        connect(r, &QRadioButton::toggled, this, [this] { plik_.zmiana(); });
    // Anything typed or opened after a design was applied is the last step: Ctrl+Z is the edit's.
    for (TLabeledEdit* e : pola_)
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (!wpisuje_zbrojenie_) porzuc_cofniecie();
        });
    for (QRadioButton* r : {rdb_Met1_, rdb_Met2_, rdb_Met3_})
        connect(r, &QRadioButton::toggled, this, [this] { porzuc_cofniecie(); });
    img_Wykres_->installEventFilter(this);
    lbe_skN_->installEventFilter(this);
    lbe_skM_->installEventFilter(this);

    auto klik = [this](QPushButton* b, void (Tfrm_rozuvoduz::*h)()) {
        connect(b, &QPushButton::clicked, this, [this, h] { akcja([this, h] { (this->*h)(); }); });
    };
    klik(btn_Oblicz_, &Tfrm_rozuvoduz::btn_Oblicz_Click);
    klik(btn_Przekr_, &Tfrm_rozuvoduz::btn_Przekr_Click);
    klik(btn_Kropa_, &Tfrm_rozuvoduz::btn_Kropa_Click);
    klik(btn_Koniec_, &Tfrm_rozuvoduz::btn_Koniec_Click);
    klik(btn_ZapiszMN_, &Tfrm_rozuvoduz::btn_ZapiszMN_Click);
    klik(btn_Wydruk_, &Tfrm_rozuvoduz::btn_Wydruk_Click);
    auto obraz = [this](TObrazek* o, void (Tfrm_rozuvoduz::*h)()) {
        connect(o, &TObrazek::klikniety, this, [this, h] { akcja([this, h] { (this->*h)(); }); });
    };
    obraz(img_LogoVorel_, &Tfrm_rozuvoduz::img_LogoVorel_Click);
    obraz(img_Polski_, &Tfrm_rozuvoduz::img_Polski_Click);
    obraz(img_English_, &Tfrm_rozuvoduz::img_English_Click);
}

// ---- the form the calculation and the drawings read ----

std::string Tfrm_rozuvoduz::tekst(Pole pole) const {
    return pola_[static_cast<std::size_t>(pole)]->text().toStdString();
}

QRadioButton* Tfrm_rozuvoduz::metoda(int model) const {
    const std::array<QRadioButton*, 3> metody = {rdb_Met1_, rdb_Met2_, rdb_Met3_};
    return model >= 1 && model <= 3 ? metody[static_cast<std::size_t>(model - 1)] : nullptr;
}

bool Tfrm_rozuvoduz::model_wybrany(int model) const {
    const QRadioButton* r = metoda(model);
    return r && r->isChecked();
}

int Tfrm_rozuvoduz::wybrany_model() const {
    return roz::wybrany_model(*this);
}

// What the sketch draws, read from the fields just before it draws; a text that is not a number
// leaves the picture white, as the sketch's own clearing would.
WymiaryPrzekroju Tfrm_rozuvoduz::wymiary_do_szkicu(Plotno& p) const {
    WymiaryPrzekroju w = przed_rysunkiem(p, [this] { return czytaj_wymiary(*this); });
    // The file's bars as dots where they still agree with the areas typed; else the layers' marks.
    if (!werdykt_->prety().pusty()) try {
            w.prety = prety_w_planie(werdykt_->prety(), w.b, w.a, w.A);
        } catch (const Blad&) {
        }
    return w;
}

void Tfrm_rozuvoduz::odswiez() {
    repaint();
}

// ---- window events ----

bool Tfrm_rozuvoduz::event(QEvent* e) {
    // Qt's translation changes the texts of its dialogs; the window's texts are its own and a
    // language change must not repaint the drawings.
    if (e->type() == QEvent::LanguageChange) return true;
    if (e->type() == QEvent::WindowActivate && pokaz_logo)
        QMetaObject::invokeMethod(
            this, [this] { akcja([this] { FormActivate(); }); }, Qt::QueuedConnection);
    return QWidget::event(e);
}

void Tfrm_rozuvoduz::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    try {
        FormPaint();
    } catch (const std::exception& blad) {
        zglos_pozniej(blad);
    }
    // The boxes show the bitmaps just drawn. A paint of the window alone leaves its opaque
    // children as they are, so the boxes are repainted after it; the first paint, though, covers
    // the whole window, the boxes too, and a second pass would only paint them again.
    if (pomalowane_) {
        img_Przekroj_->update();
        img_Wykres_->update();
        return;
    }
    pomalowane_ = true;
    // The window icon (seven sizes, drawn and handed to the window manager) waits until the window
    // has painted once, so that it does not hold up the first picture.
    QTimer::singleShot(0, this, [this] { setWindowIcon(ikona_programu()); });
}

// Dragging the window's edge is not an action that re-arms error reports: a drawing that fails
// must not show a box at every step of the drag.
void Tfrm_rozuvoduz::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ulozenie();
    FormResize();
}

bool Tfrm_rozuvoduz::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == img_Wykres_ && e->type() == QEvent::ToolTip) {
        const auto* h = static_cast<QHelpEvent*>(e);
        const QString t = podpowiedz_wykresu(h->pos());
        if (t.isEmpty())
            QToolTip::hideText();
        else  // a combination's name is the file's text: plain text, never markup
            QToolTip::showText(h->globalPos(), Qt::convertFromPlainText(t), img_Wykres_);
        return true;
    }
    // An edit offers to take some keys itself (on X11 Ctrl+E moves to the end of the line): the
    // window's own shortcuts win wherever the focus is.
    if (e->type() == QEvent::ShortcutOverride && skrot_okna(*static_cast<QKeyEvent*>(e))) return true;
    if ((obiekt == lbe_skN_ || obiekt == lbe_skM_) && e->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(e)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) akcja([this] { lbe_skNM_KeyDown(); });
    }
    return QWidget::eventFilter(obiekt, e);  // the key still reaches the edit
}

// The anchors: the diagram follows both edges, the sketch the bottom, the version label keeps
// its distance from the bottom.
void Tfrm_rozuvoduz::ulozenie() {
    const int w = width(), h = height();
    pnl_Przekroj_->setGeometry(125, 347, 210, h - (kWysokosc - 175 - 347) - 347);
    img_Przekroj_->setGeometry(1, 1, 208, pnl_Przekroj_->height() - 2);
    pnl_Wykres_->setGeometry(340, 2, w - (kSzerokosc - 548), h - (kWysokosc - 520));
    img_Wykres_->setGeometry(1, 1, pnl_Wykres_->width() - 2, pnl_Wykres_->height() - 2);
    lbl_Wersja_->adjustSize();
    lbl_Wersja_->move(8, h - (kWysokosc - 500));
    const QRect obszar = TWerdyktKombinacji::kObszarWerdyktu;
    werdykt_->obszar()->move(obszar.x(), h - (kWysokosc - obszar.y()));
}

// ---- handlers ----

void Tfrm_rozuvoduz::FormCreate() {
    lbl_Wersja_->setText(napis(Napis::Wersja, pl));
    lbl_Wersja_->adjustSize();
    ustaw_separator_dziesietny(',');
    stan_->obliczone = false;
    stan_->pokaz_kropke = false;
    btn_Kropa_->setEnabled(false);
    btn_ZapiszMN_->setEnabled(false);  // nothing is computed yet
    wybrany_jezyk = pl;
    pokaz_logo = true;
}

void Tfrm_rozuvoduz::FormActivate() {
    if (!pokaz_logo) return;
    // Cleared first: the toolkit may report another activation while the box is open.
    pokaz_logo = false;
    img_LogoVorel_Click();
}

void Tfrm_rozuvoduz::FormPaint() {
    // What the verdict area and the descriptions say follows what is drawn, also when a drawing
    // fails half-way.
    struct PoRysowaniu {
        Tfrm_rozuvoduz* w;
        // A destructor, perhaps run while a failed drawing unwinds: nothing may leave it, so
        // what fails here is reported once the event loop is free.
        ~PoRysowaniu() {
            try {
                w->opisz_rysunki();
                w->pokaz_werdykt();
            } catch (const std::exception& e) {
                w->zglos_pozniej(e);
            }
        }
    } po_rysowaniu{this};
    img_Przekroj_->rysuj([this](Plotno& p) { Rysowanie_Przekroju(p, wymiary_do_szkicu(p)); });
    img_Wykres_->rysuj([this](Plotno& p) {
        werdykt_->ustaw_punkt_pokazany(std::nullopt);
        // The grid steps are read once for the whole diagram: by the curve, or else by the point.
        std::optional<KrokiSiatki> kroki;
        if (stan_->obliczone && widok_ != WidokWykresu::NMy) {
            // A view about z: the design point is read, for the verdict area, but not drawn.
            kroki = przed_rysunkiem(p, [this] { return czytaj_kroki(*this); });
            try {
                if (widok_ == WidokWykresu::NMz) {
                    const StanOsiZ& z = werdykt_->krzywa_z();
                    Rysowanie_Wykresu(p, z, *kroki);
                    Rysowanie_Kombinacji(p, z, *kroki, werdykt_->znaczniki_z());
                } else {
                    std::vector<ZnacznikMyMz> znaczniki;
                    const KonturMyMz k = werdykt_->kontur(znaczniki);
                    Rysowanie_Konturu(p, k, znaczniki);
                }
            } catch (const Blad&) {
                // The bars cannot give the view (a layer's area typed anew): said once, and the
                // diagram is the N-My curve again.
                Czyszczenie(p);
                widok_ = WidokWykresu::NMy;
                throw;
            }
            if (stan_->pokaz_kropke) werdykt_->ustaw_punkt_pokazany(czytaj_punkt(*this, p, *stan_, *kroki));
            return;
        }
        if (stan_->obliczone) {
            kroki = przed_rysunkiem(p, [this] { return czytaj_kroki(*this); });
            Rysowanie_Wykresu(p, *stan_, *kroki);
            Rysowanie_Kombinacji(p, *stan_, *kroki, werdykt_->znaczniki());
        }
        if (stan_->pokaz_kropke) {
            if (!kroki) kroki = czytaj_kroki(*this);
            const PunktNM e = czytaj_punkt(*this, p, *stan_, *kroki);
            werdykt_->ustaw_punkt_pokazany(e);
            std::optional<PunktNM> oceniany;
            if (const OcenaObciazenia* o = werdykt_->ocena_punktu())
                oceniany = PunktNM{o->punkt.MEd, o->punkt.NEd};
            try {
                Rysowanie_Kropki(p, *stan_, *kroki, e, oceniany);
            } catch (...) {
                werdykt_->ustaw_punkt_pokazany(std::nullopt);  // not drawn
                throw;
            }
        }
    });
}

// The bitmaps take their boxes' size; what they held stays in the top-left corner and the rest
// is white.
void Tfrm_rozuvoduz::FormResize() {
    img_Wykres_->dopasuj_bitmape();
    img_Przekroj_->dopasuj_bitmape();
}

// The curve no longer belongs to the inputs: it is neither shown nor saved.
void Tfrm_rozuvoduz::lbe_Change() {
    stan_->obliczone = false;
    btn_ZapiszMN_->setEnabled(false);
    img_Wykres_->wyczysc();
    opisz_rysunki();
    pokaz_werdykt();
}

void Tfrm_rozuvoduz::lbe_skNM_KeyDown() {
    odswiez();
}

// Only a curve that belongs to the inputs can be saved; a failed calculation leaves the button as
// it was (disabled after any change of the section, enabled after a bad NEd or MEd alone).
void Tfrm_rozuvoduz::btn_Oblicz_Click() {
    try {
        stan_->btn_Oblicz_Click();
    } catch (...) {
        // What the area said of the design point goes with the calculation.
        werdykt_->ustaw_punkt_pokazany(std::nullopt);
        pokaz_werdykt();
        throw;
    }
    // The calculation has set its flags; the window follows them, then shows the new curve.
    btn_Kropa_->setEnabled(true);
    odswiez();
    btn_ZapiszMN_->setEnabled(true);
}

// The box is marked for repainting first, so that a sketch that fails half-way still shows the
// white picture it left.
void Tfrm_rozuvoduz::btn_Przekr_Click() {
    img_Przekroj_->update();
    img_Przekroj_->rysuj([this](Plotno& p) { Rysowanie_Przekroju(p, wymiary_do_szkicu(p)); });
}

void Tfrm_rozuvoduz::btn_Kropa_Click() {
    stan_->pokaz_kropke = true;
    img_Wykres_->update();
    img_Wykres_->rysuj([this](Plotno& p) {
        const KrokiSiatki kroki = czytaj_kroki(*this);
        Rysowanie_Kropki(p, *stan_, kroki, czytaj_punkt(*this, p, *stan_, kroki));
    });
    odswiez();
}

// Closing asks first while the section file has unsaved changes (closeEvent).
void Tfrm_rozuvoduz::btn_Koniec_Click() {
    close();
}

// However the window is closed (Exit, Ctrl+Q, the title bar): unsaved changes of the section file
// are saved or dropped as the user answers, or the window stays. A save that fails keeps it open.
void Tfrm_rozuvoduz::closeEvent(QCloseEvent* e) {
    bool zamknij = false;
    akcja([&] { zamknij = plik_.mozna_porzucic([this] { zapisz_przekroj(plik_.sciezka()); }); });
    if (zamknij)
        QWidget::closeEvent(e);
    else
        e->ignore();
}

QFileDialog* Tfrm_rozuvoduz::sfd_ZapiszMN() {
    if (sfd_ZapiszMN_) return sfd_ZapiszMN_;
    auto* d = new QFileDialog(this, QStringLiteral("Zapisywanie danych"));
    d->setObjectName(QStringLiteral("sfd_ZapiszMN_"));
    // Qt's own dialog, the same on every desktop, and one that can show the encoding list.
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setFileMode(QFileDialog::AnyFile);
    d->setDefaultSuffix(QStringLiteral("txt"));
    // With the details hidden the list shows each filter's name; the first name carries its
    // pattern in its text.
    d->setOption(QFileDialog::HideNameFilterDetails);
    d->setNameFilters(
        {QStringLiteral("Pliki tekstowe (*.txt) (*.txt)"), QStringLiteral("Wszystkie pliki (*)")});
    d->setSizeGripEnabled(true);
    if (auto* uklad = qobject_cast<QGridLayout*>(d->layout())) {
        auto* kodowanie = new QComboBox(d);
        kodowanie->setObjectName(QStringLiteral("kodowanie"));
        kodowanie->addItems({QStringLiteral("ANSI"), QStringLiteral("ASCII"), QStringLiteral("Unicode"),
                             QStringLiteral("UTF-8")});
        const int wiersz = uklad->rowCount();
        uklad->addWidget(new QLabel(QStringLiteral("Kodowanie:"), d), wiersz, 0);
        uklad->addWidget(kodowanie, wiersz, 1);
    }
    sfd_ZapiszMN_ = d;
    return d;
}

Tfrm_rozuvoduz::WyborPliku& Tfrm_rozuvoduz::wybor_pliku() {
    return TDialogiPlikow::wybor_pliku();
}

TDialogiPlikow::Pytanie& Tfrm_rozuvoduz::pytanie_o_zmiany() {
    return TDialogiPlikow::pytanie();
}

Tfrm_rozuvoduz::WyborElementu& Tfrm_rozuvoduz::wybor_elementu() {
    static WyborElementu w = [](QInputDialog& d) { return d.exec() == QDialog::Accepted; };
    return w;
}

// The file holds only ASCII, so the encoding chosen does not change a byte.
void Tfrm_rozuvoduz::btn_ZapiszMN_Click() {
    QFileDialog* d = sfd_ZapiszMN();
    d->selectNameFilter(d->nameFilters().constFirst());
    d->selectFile(ostatnia_sciezka_.isEmpty() ? QStringLiteral("wyniki_M-N") : ostatnia_sciezka_);
    if (!dialog_w_jezyku(wybrany_jezyk, [d] { return wybor_pliku()(*d); }) || d->selectedFiles().isEmpty())
        return;
    ostatnia_sciezka_ = d->selectedFiles().constFirst();
    QSaveFile plik(ostatnia_sciezka_);
    zapisz_atomowo(plik, tekst_eksportu(*stan_));
}

std::array<QPushButton*, 5> Tfrm_rozuvoduz::przyciski_ukryte_na_wydruku() const {
    return {btn_Oblicz_, btn_Kropa_, btn_Wydruk_, btn_Koniec_, btn_Przekr_};
}

void Tfrm_rozuvoduz::ustaw_tla(const QColor& kolor) {
    for (QWidget* w : {pnl_Dane_, pnl_Wykres_, pnl_Przekroj_, static_cast<QWidget*>(this)})
        tlo(w, kolor);
}

// The window is narrowed to the page, whitened and stripped of five buttons, printed as it paints
// itself (the pictures as vectors, the texts as text), and restored (limits, colours, buttons)
// whatever happens; its size is not.
void Tfrm_rozuvoduz::btn_Wydruk_Click() {
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setDocName(kTytulAplikacji);
    if (!dialog_w_jezyku(wybrany_jezyk, [&] { return dialog_druku()(drukarka, this); })) return;

    const QRect arkusz = drukarka.pageLayout().fullRectPixels(drukarka.resolution());
    const int P = logicalDpiX();
    const StronaEkranu s = strona_w_pikselach_ekranu(arkusz.width(), arkusz.height(), drukarka.physicalDpiX(),
                                                     drukarka.physicalDpiY(), P);

    const auto ukryte = przyciski_ukryte_na_wydruku();
    struct Przywrocenie {
        Tfrm_rozuvoduz* w;
        int min_wys, min_szer;
        decltype(ukryte) przyciski;
        ~Przywrocenie() {
            w->setMinimumHeight(min_wys);
            w->setMinimumWidth(min_szer);
            w->ustaw_tla(kolor_przyciskow());
            for (QPushButton* b : przyciski)
                b->show();
        }
    } przywrocenie{this, minimumHeight(), minimumWidth(), ukryte};

    setMinimumSize(0, 0);
    const long long szer = std::min<long long>(width(), s.Ws) - 50;
    const long long wys = std::min<long long>(height(), s.Hs);
    resize(static_cast<int>(std::max(szer, 0LL)), static_cast<int>(std::max(wys, 0LL)));
    ustaw_tla(Qt::white);
    for (QPushButton* b : ukryte)
        b->hide();

    drukowanie_okna()(drukarka, *this, P);
}

void Tfrm_rozuvoduz::img_LogoVorel_Click() {
    pokaz_komunikat(this, napis(Napis::OProgramie, wybrany_jezyk));
}

void Tfrm_rozuvoduz::img_Polski_Click() {
    wybrany_jezyk = pl;
    Ustaw_Jezyk();
}

void Tfrm_rozuvoduz::img_English_Click() {
    wybrany_jezyk = en;
    Ustaw_Jezyk();
}

void Tfrm_rozuvoduz::Ustaw_Jezyk() {
    const TOznacz_Jezyk L = wybrany_jezyk;
    plik_.pokaz_tytul();
    gpb_Metoda_->setTitle(napis(Napis::Metoda, L));
    btn_Oblicz_->setText(napis(Napis::Oblicz, L));
    btn_Kropa_->setText(napis(Napis::Kropka, L));
    btn_ZapiszMN_->setText(napis(Napis::ZapiszMN, L));
    btn_Przekr_->setText(napis(Napis::Przekroj, L));
    btn_Wydruk_->setText(napis(Napis::Wydruk, L));
    btn_Koniec_->setText(napis(Napis::Koniec, L));
    lbe_skN_->EditLabel->setText(napis(Napis::SkokN, L));
    lbe_skM_->EditLabel->setText(napis(Napis::SkokM, L));
    rdb_Met1_->setText(napis(Napis::Metoda1, L));
    rdb_Met2_->setText(napis(Napis::Metoda2, L));
    rdb_Met3_->setText(napis(Napis::Metoda3, L));
    lbl_Wersja_->setText(napis(Napis::Wersja, L));
    lbl_Wersja_->adjustSize();
    img_LogoVorel_->setToolTip(napis(Napis::PodpowiedzLogo, L));
    ustaw_podpowiedzi_i_nazwy();
    nazwij_akcje_pliku();
    pokaz_werdykt();
}

// ---- the drawing boxes' context menus ----

void Tfrm_rozuvoduz::utworz_menu_obrazkow() {
    auto menu = [this](TObrazek* o, const OpisRysunku& opis) {
        auto* m = new TMenuObrazka(o, [this] { return wybrany_jezyk; });
        m->dodaj(Napis::KopiujRysunek,
                 [this, o, opis] { akcja([&] { kopiuj_rysunek(*o, opis.tytul[wybrany_jezyk]); }); });
        m->dodaj(Napis::ZapiszRysunek, [this, o, opis] {
            akcja([&] { zapis_rysunku_.zapisz(*o, opis, wybrany_jezyk, wybor_pliku()); });
        });
        return m;
    };
    pmn_Wykres_ = menu(img_Wykres_,
                       {{QStringLiteral("wykres_N-M"), QStringLiteral("N-M_diagram")},
                        {QStringLiteral("Krzywa interakcji N-M"), QStringLiteral("N-M interaction curve")}});
    pmn_Przekroj_ = menu(img_Przekroj_, {{QStringLiteral("przekroj"), QStringLiteral("section")},
                                         {QStringLiteral("Przekrój"), QStringLiteral("Cross-section")}});

    // The load combinations, judged against the curve on the diagram (TWerdyktKombinacji).
    auto pozycja_kombinacji = [this](Napis n, void (Tfrm_rozuvoduz::*obsluga)(),
                                     std::function<bool()> dostepna) {
        pmn_Wykres_->dodaj(
            n, [this, obsluga] { akcja([this, obsluga] { (this->*obsluga)(); }); }, std::move(dostepna));
    };
    pmn_Wykres_->dodaj_separator();
    pozycja_kombinacji(Napis::WczytajKombinacje, &Tfrm_rozuvoduz::Wczytaj_Kombinacje_Click, {});
    pozycja_kombinacji(Napis::UsunKombinacje, &Tfrm_rozuvoduz::Usun_Kombinacje_Click,
                       [this] { return !werdykt_->kombinacje().empty(); });
    pozycja_kombinacji(Napis::ZapiszWynikiKombinacji, &Tfrm_rozuvoduz::Zapisz_Wyniki_Kombinacji_Click,
                       [this] { return !werdykt_->kombinacje().empty() && stan_->obliczone; });
    pozycja_kombinacji(Napis::WynikiKombinacji, &Tfrm_rozuvoduz::Wyniki_Kombinacji_Click,
                       [this] { return !werdykt_->kombinacje().empty(); });

    // The views: about z only for a section with its bars.
    pmn_Wykres_->dodaj_separator();
    const std::pair<Napis, WidokWykresu> widoki[] = {{Napis::WidokNMy, WidokWykresu::NMy},
                                                     {Napis::WidokNMz, WidokWykresu::NMz},
                                                     {Napis::WidokMyMz, WidokWykresu::MyMz}};
    for (const auto& [n, widok] : widoki)
        pmn_Wykres_->dodaj(
            n, [this, widok] { akcja([this, widok] { ustaw_widok_wykresu(widok); }); },
            [this, widok] {
                return widok != widok_ && (widok == WidokWykresu::NMy || !werdykt_->prety().pusty());
            });
}

void Tfrm_rozuvoduz::ustaw_widok_wykresu(WidokWykresu w) {
    widok_ = w;
    img_Wykres_->update();
    odswiez();
}

// ---- the section in a file: opening fills the window as if typed and calculates it; saving
// writes the window's texts, its model and its combinations ----

void Tfrm_rozuvoduz::utworz_akcje_pliku() {
    akc_Otworz_ = dodaj_skrot({QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { Otworz_Przekroj_Click(); });
    akc_Zapisz_ = dodaj_skrot({QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { Zapisz_Przekroj_Click(); });
    akc_ZapiszJako_ = dodaj_skrot({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                                  [this] { Zapisz_Przekroj_Jako_Click(); });
    akc_Parametry_ = dodaj_skrot({QKeySequence(Qt::CTRL | Qt::Key_L)}, [this] { Parametry_Slupa_Click(); });
    akc_Wyniki_ = dodaj_skrot({QKeySequence(Qt::CTRL | Qt::Key_K)}, [this] { Wyniki_Kombinacji_Click(); });
    akc_Raport_ = dodaj_skrot({QKeySequence(Qt::CTRL | Qt::Key_R)}, [this] { Raport_Click(); });
    akc_DrukujRaport_ =
        dodaj_skrot({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)}, [this] { Drukuj_Raport_Click(); });
    akc_OpisRaportu_ = dodaj_skrot({}, [this] { Opis_Raportu_Click(); });
    akc_Dobierz_ = dodaj_skrot({QKeySequence(Qt::CTRL | Qt::Key_D)}, [this] { Dobierz_Zbrojenie_Click(); });
    // Enabled only while there is a design to undo: otherwise Ctrl+Z is the focused edit's own.
    akc_Cofnij_ = dodaj_skrot({QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { Cofnij_Dobor_Click(); });
    akc_Cofnij_->setEnabled(false);
    for (QAction* a : {akc_Otworz_, akc_Zapisz_, akc_ZapiszJako_, akc_Parametry_, akc_Wyniki_, akc_Raport_,
                       akc_DrukujRaport_, akc_Dobierz_, akc_Cofnij_})
        a->setShortcutVisibleInContextMenu(true);
    nazwij_akcje_pliku();
}

void Tfrm_rozuvoduz::nazwij_akcje_pliku() {
    akc_Otworz_->setText(napis(Napis::OtworzPrzekroj, wybrany_jezyk));
    akc_Zapisz_->setText(napis(Napis::ZapiszPrzekroj, wybrany_jezyk));
    akc_ZapiszJako_->setText(napis(Napis::ZapiszPrzekrojJako, wybrany_jezyk));
    akc_Parametry_->setText(napis(Napis::ParametrySlupa, wybrany_jezyk));
    akc_Wyniki_->setText(napis(Napis::WynikiKombinacji, wybrany_jezyk));
    akc_Parametry_->setToolTip(napis(Napis::ParametrySlupa, wybrany_jezyk) + QStringLiteral(" (Ctrl+L)"));
    akc_Wyniki_->setToolTip(napis(Napis::WynikiKombinacji, wybrany_jezyk) + QStringLiteral(" (Ctrl+K)"));
    akc_Raport_->setText(napis(Napis::Raport, wybrany_jezyk));
    akc_DrukujRaport_->setText(napis(Napis::DrukujRaport, wybrany_jezyk));
    akc_OpisRaportu_->setText(napis(Napis::OpisRaportu, wybrany_jezyk));
    akc_Raport_->setToolTip(napis(Napis::Raport, wybrany_jezyk) + QStringLiteral(" (Ctrl+R)"));
    akc_DrukujRaport_->setToolTip(napis(Napis::DrukujRaport, wybrany_jezyk) +
                                  QStringLiteral(" (Ctrl+Shift+R)"));
    akc_Dobierz_->setText(napis(Napis::DobierzZbrojenie, wybrany_jezyk));
    akc_Cofnij_->setText(napis(Napis::CofnijDobor, wybrany_jezyk));
    akc_Dobierz_->setToolTip(napis(Napis::DobierzZbrojenie, wybrany_jezyk) + QStringLiteral(" (Ctrl+D)"));
    akc_Cofnij_->setToolTip(napis(Napis::CofnijDobor, wybrany_jezyk) + QStringLiteral(" (Ctrl+Z)"));
}

// The window's own menu, wherever a picture box does not offer its own.
void Tfrm_rozuvoduz::contextMenuEvent(QContextMenuEvent* e) {
    QMenu menu(this);
    menu.addAction(akc_Otworz_);
    menu.addAction(akc_Zapisz_);
    menu.addAction(akc_ZapiszJako_);
    menu.addSeparator();
    menu.addAction(akc_Parametry_);
    menu.addAction(akc_Wyniki_);
    menu.addSeparator();
    menu.addAction(akc_Dobierz_);
    menu.addAction(akc_Cofnij_);
    menu.addAction(akc_Raport_);
    menu.addAction(akc_DrukujRaport_);
    menu.addAction(akc_OpisRaportu_);
    menu.setToolTipsVisible(true);
    menu.exec(e->globalPos());
}

QString Tfrm_rozuvoduz::plik_przekroju_dialogiem(bool zapis) {
    return dialogi_.wybierz({zapis ? Napis::ZapiszPrzekrojJako : Napis::OtworzPrzekroj,
                             zapis ? "sfd_Przekroj_" : "odf_Przekroj_",
                             zapis,
                             Napis::FiltrPrzekrojow,
                             QStringLiteral("rnm"),
                             {},
                             plik_.sciezka()},
                            wybrany_jezyk);
}

void Tfrm_rozuvoduz::Otworz_Przekroj_Click() {
    const QString plik = plik_przekroju_dialogiem(false);
    if (!plik.isEmpty()) otworz_przekroj(plik);
}

// The whole file is read before anything changes: a file that is not a section leaves the
// window exactly as it was, and so does Cancel to the question about unsaved changes. Then the
// texts go in as if typed, and the section is calculated.
void Tfrm_rozuvoduz::otworz_przekroj(const QString& sciezka) {
    PlikPrzekroju p =
        czytaj_plik_przekroju(czytaj_wybrany_plik(sciezka), QFileInfo(sciezka).fileName().toStdString());
    if (!plik_.mozna_porzucic([this] { zapisz_przekroj(plik_.sciezka()); })) return;
    QRadioButton* m = metoda(p.model);
    if (!m->isChecked()) {
        m->setChecked(true);
        lbe_Change();
    }
    for (std::size_t i = 0; i < pola_.size(); ++i)
        pola_[i]->setText(QString::fromStdString(p.teksty[i]));
    stal_.reset();
    lbe_Fyd_->setToolTip({});
    if (p.fyk && p.gamma_S) {
        stal_ = StalPliku{*p.fyk, *p.gamma_S, lbe_Fyd_->text()};
        lbe_Fyd_->setToolTip(QStringLiteral("fyd = fyk/γS = %1 MPa / %2")
                                 .arg(QString::fromStdString(format_ogolny(*p.fyk)),
                                      QString::fromStdString(format_ogolny(*p.gamma_S))));
    }
    alfa_cc_ = p.alfa_cc;
    netto_ = p.netto;
    elementy_ = p.elementy;
    werdykt_->ustaw_slup(p.slup);
    werdykt_->ustaw_prety(p.prety);
    if (p.prety.pusty()) widok_ = WidokWykresu::NMy;
    werdykt_->ustaw_kombinacje(std::move(p.kombinacje));
    plik_kombinacji_.reset();
    raport_.ustaw_opis(p.opis);
    plik_.ustaw(sciezka);
    btn_Oblicz_Click();
    btn_Kropa_Click();
}

void Tfrm_rozuvoduz::otworz_przekroj_po_starcie(const QString& sciezka) {
    QMetaObject::invokeMethod(
        this, [this, sciezka] { akcja([this, &sciezka] { otworz_przekroj(sciezka); }); },
        Qt::QueuedConnection);
}

void Tfrm_rozuvoduz::Zapisz_Przekroj_Click() {
    if (plik_.sciezka().isEmpty()) return Zapisz_Przekroj_Jako_Click();
    zapisz_przekroj(plik_.sciezka());
}

void Tfrm_rozuvoduz::Zapisz_Przekroj_Jako_Click() {
    const QString plik = plik_przekroju_dialogiem(true);
    if (!plik.isEmpty()) zapisz_przekroj(plik);
}

PlikPrzekroju Tfrm_rozuvoduz::plik_okna() const {
    PlikPrzekroju p;
    p.model = wybrany_model();
    for (std::size_t i = 0; i < pola_.size(); ++i)
        p.teksty[i] = pola_[i]->text().toStdString();
    p.alfa_cc = alfa_cc_;
    if (stal_) {
        p.fyk = stal_->fyk;
        p.gamma_S = stal_->gamma_S;
    }
    p.netto = netto_;
    p.elementy = elementy_;
    // The file's bars go back with it, each layer's only while its area field still agrees with them.
    p.prety = werdykt_->prety();
    for (int j = 1; j <= kWarstwy; ++j)
        ustaw_pole_warstwy(p, j, p.teksty[static_cast<std::size_t>(pole_A(j))]);
    p.slup = werdykt_->slup();
    p.opis = raport_.opis();
    p.kombinacje = werdykt_->kombinacje();
    return p;
}

void Tfrm_rozuvoduz::zapisz_przekroj(const QString& sciezka) {
    QSaveFile zapis(sciezka);
    zapisz_atomowo(zapis, zapisz_plik_przekroju(plik_okna()));
    plik_.ustaw(sciezka);
}

// ---- the calculation report ----

void Tfrm_rozuvoduz::Opis_Raportu_Click() {
    if (raport_.edytuj_opis(wybrany_jezyk)) plik_.zmiana_danych();
}

bool Tfrm_rozuvoduz::opis_do_raportu() {
    if (raport_.opis_podany()) return true;
    if (!raport_.edytuj_opis(wybrany_jezyk)) return false;
    plik_.zmiana_danych();
    return true;
}

// The section as the window holds it, computed when the curve is not current (an error of the
// calculation is shown as the button's would be, and no report is made).
std::unique_ptr<Raport> Tfrm_rozuvoduz::raport_okna() {
    if (!stan_->obliczone) btn_Oblicz_Click();
    DaneRaportu d;
    d.przekroj = plik_okna();
    // The section file as saved, when the window holds nothing else; otherwise the section as it would
    // be saved now, said so.
    d.plik.nazwa =
        plik_.sciezka().isEmpty() ? std::string() : QFileInfo(plik_.sciezka()).fileName().toStdString();
    d.plik.niezapisany = true;
    if (!plik_.sciezka().isEmpty() && !isWindowModified()) {
        QFile f(plik_.sciezka());
        if (f.open(QIODevice::ReadOnly)) {
            d.plik.sha256 = sha256(f.readAll().toStdString());
            d.plik.niezapisany = false;
        }
    }
    if (d.plik.niezapisany) {
        try {
            d.plik.sha256 = sha256(zapisz_plik_przekroju(d.przekroj));
        } catch (const Blad&) {
            // What no file can hold (a combination's name) has no file to name; the report says "—".
        }
    }
    d.plik_kombinacji = plik_kombinacji_;
    const QDateTime teraz = QDateTime::currentDateTime();
    d.chwila = {teraz.date().year(), teraz.date().month(), teraz.date().day(), teraz.time().hour(),
                teraz.time().minute()};
    d.jezyk = wybrany_jezyk;
    return std::make_unique<Raport>(std::move(d), *stan_);
}

void Tfrm_rozuvoduz::Raport_Click() {
    if (!opis_do_raportu()) return;
    const std::unique_ptr<Raport> r = raport_okna();
    const QFileInfo przekroj(plik_.sciezka());
    const QString plik = dialogi_.wybierz(
        {Napis::Raport,
         "sfd_Raport_",
         true,
         Napis::FiltrPdf,
         QStringLiteral("pdf"),
         {},
         plik_.sciezka().isEmpty()
             ? QString()
             : przekroj.dir().filePath(przekroj.completeBaseName() + QStringLiteral(".pdf"))},
        wybrany_jezyk);
    if (plik.isEmpty()) return;
    QSaveFile zapis(plik);
    zapisz_atomowo(zapis, r->pdf());
}

void Tfrm_rozuvoduz::Drukuj_Raport_Click() {
    if (!opis_do_raportu()) return;
    const std::unique_ptr<Raport> r = raport_okna();
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setDocName(QString::fromStdString(r->tytul()));
    if (!dialog_w_jezyku(wybrany_jezyk, [&] { return dialog_druku()(drukarka, this); })) return;
    drukuj_raport(drukarka, *r);
}

// ---- the reinforcement designed: its dialog, the areas applied, and the design undone ----

// The design point is a load to carry too (the design reads it from the section's texts): its texts
// must be numbers (an error takes the user to the field), whatever the diagram shows.
void Tfrm_rozuvoduz::Dobierz_Zbrojenie_Click() {
    PlikPrzekroju p = plik_okna();
    liczba_pola(*this, Pole::Sil);
    liczba_pola(*this, Pole::Mom);
    std::vector<Kombinacja> kombinacje = p.kombinacje;
    if (!dobor_)
        dobor_ = new TDoborZbrojenia(this, [this](const TDoborZbrojenia::Teksty& t) {
            akcja([&] {
                std::array<QString, kWarstwy + 1> przed, nowe;
                for (int j = 1; j <= kWarstwy; ++j) {
                    przed[static_cast<std::size_t>(j)] = pola_[static_cast<std::size_t>(pole_A(j))]->text();
                    nowe[static_cast<std::size_t>(j)] =
                        QString::fromStdString(t[static_cast<std::size_t>(j)]);
                }
                przed_doborem_ = przed;
                // A design about both axes gives the bars it judged at the areas it applies.
                prety_przed_doborem_.reset();
                if (const auto& w = dobor_->wynik(); w && w->prety_ukosne) {
                    prety_przed_doborem_ = werdykt_->prety();
                    werdykt_->ustaw_prety(*w->prety_ukosne);
                }
                akc_Cofnij_->setEnabled(true);
                wpisz_zbrojenie(nowe);
            });
        });
    dobor_->pokaz(std::move(p), std::move(kombinacje), wybrany_jezyk);
}

void Tfrm_rozuvoduz::Cofnij_Dobor_Click() {
    if (!przed_doborem_) return;
    const std::array<QString, kWarstwy + 1> przed = *przed_doborem_;
    if (prety_przed_doborem_) werdykt_->ustaw_prety(*prety_przed_doborem_);
    porzuc_cofniecie();
    wpisz_zbrojenie(przed);
}

void Tfrm_rozuvoduz::wpisz_zbrojenie(const std::array<QString, kWarstwy + 1>& teksty) {
    const bool kropka = stan_->pokaz_kropke;
    wpisuje_zbrojenie_ = true;
    for (int j = 1; j <= kWarstwy; ++j)
        pola_[static_cast<std::size_t>(pole_A(j))]->setText(teksty[static_cast<std::size_t>(j)]);
    wpisuje_zbrojenie_ = false;
    btn_Oblicz_Click();
    if (kropka) btn_Kropa_Click();
}

void Tfrm_rozuvoduz::porzuc_cofniecie() {
    przed_doborem_.reset();
    prety_przed_doborem_.reset();
    if (akc_Cofnij_) akc_Cofnij_->setEnabled(false);
}

// ---- the combinations ----

QString Tfrm_rozuvoduz::plik_kombinacji_dialogiem(bool zapis) {
    const QString plik = dialogi_.wybierz({zapis ? Napis::ZapiszWynikiKombinacji : Napis::WczytajKombinacje,
                                           zapis ? "sfd_WynikiKombinacji_" : "odf_Kombinacje_",
                                           zapis,
                                           Napis::FiltrKombinacji,
                                           zapis ? QStringLiteral("csv") : QString(),
                                           werdykt_->katalog,
                                           {}},
                                          wybrany_jezyk);
    if (!plik.isEmpty()) werdykt_->katalog = QFileInfo(plik).absolutePath();
    return plik;
}

void Tfrm_rozuvoduz::Wczytaj_Kombinacje_Click() {
    const QString plik = plik_kombinacji_dialogiem(false);
    if (!plik.isEmpty()) wczytaj_kombinacje(plik);
}

// Nothing changes unless the whole file reads: a bad line leaves what was loaded before. A forces
// file of a frame analysis names each row's element: the rows of the elements the section is for
// ([slup] elementy) are taken, or, where it names none, those of an element the engineer chooses
// from the file's list.
void Tfrm_rozuvoduz::wczytaj_kombinacje(const QString& sciezka) {
    const std::string bajty = czytaj_wybrany_plik(sciezka);
    const std::string nazwa = QFileInfo(sciezka).fileName().toStdString();
    std::vector<Kombinacja> k = roz::wczytaj_kombinacje(bajty, nazwa);
    std::vector<std::string> elementy;  // the file's, in the order it names them
    for (const Kombinacja& w : k)
        if (!w.element.empty() && std::find(elementy.begin(), elementy.end(), w.element) == elementy.end())
            elementy.push_back(w.element);
    if (!elementy.empty()) {
        std::vector<std::string> wybrane = elementy_;
        if (wybrane.empty()) {
            QInputDialog d(this);
            d.setWindowTitle(wybrany_jezyk == en ? QStringLiteral("Element of the forces file")
                                                 : QStringLiteral("Element z pliku sił"));
            d.setLabelText(wybrany_jezyk == en ? QStringLiteral("The rows of which element?")
                                               : QStringLiteral("Wiersze którego elementu?"));
            QStringList lista;
            for (const std::string& e : elementy)
                lista << QString::fromStdString(e);
            d.setComboBoxItems(lista);
            d.setComboBoxEditable(false);
            if (!dialog_w_jezyku(wybrany_jezyk, [&d] { return wybor_elementu()(d); })) return;
            wybrane = {d.textValue().toStdString()};
        }
        k = wiersze_przekroju(wybrane, std::move(k), nazwa);
    }
    sprawdz_obciazenia(werdykt_->slup(), k);
    werdykt_->ustaw_kombinacje(std::move(k));
    plik_kombinacji_ = PlikRaportu{nazwa, sha256(bajty)};
    plik_.zmiana_danych();
    odswiez_kombinacje();
}

void Tfrm_rozuvoduz::Usun_Kombinacje_Click() {
    plik_kombinacji_.reset();
    werdykt_->ustaw_kombinacje({});
    plik_.zmiana_danych();
    odswiez_kombinacje();
}

void Tfrm_rozuvoduz::Zapisz_Wyniki_Kombinacji_Click() {
    if (!werdykt_->wyniki_gotowe()) return;
    const QString plik = plik_kombinacji_dialogiem(true);
    if (plik.isEmpty() || !werdykt_->wyniki_gotowe()) return;
    QSaveFile zapis(plik);
    zapisz_atomowo(zapis, werdykt_->wyniki(wybrany_jezyk));
}

// The markers follow at once; the rest of the diagram is drawn again with them.
void Tfrm_rozuvoduz::odswiez_kombinacje() {
    if (stan_->obliczone) odswiez();
    pokaz_werdykt();
}

// ---- dropping a file on the window ----

void Tfrm_rozuvoduz::dragEnterEvent(QDragEnterEvent* e) {
    const QList<QUrl> adresy = e->mimeData()->urls();
    if (adresy.size() == 1 && adresy.constFirst().isLocalFile()) e->acceptProposedAction();
}

void Tfrm_rozuvoduz::dropEvent(QDropEvent* e) {
    const QList<QUrl> adresy = e->mimeData()->urls();
    if (adresy.size() != 1 || !adresy.constFirst().isLocalFile()) return;
    const QString plik = adresy.constFirst().toLocalFile();
    e->acceptProposedAction();
    // A section file opens; any other file is read as load combinations.
    if (QFileInfo(plik).suffix().compare(QStringLiteral("rnm"), Qt::CaseInsensitive) == 0)
        akcja([this, plik] { otworz_przekroj(plik); });
    else
        akcja([this, plik] { wczytaj_kombinacje(plik); });
}

// ---- the verdict area and the hints of the diagram's points ----

void Tfrm_rozuvoduz::pokaz_werdykt() {
    werdykt_->pokaz(wybrany_jezyk, font());
    if (tabela_ && tabela_->isVisible()) {
        const std::span<const OcenaObciazenia> oceny = werdykt_->oceny();
        tabela_->ustaw(werdykt_->kombinacje(), oceny, werdykt_->zmiana(), wybrany_jezyk);
    }
}

// ---- the column and material parameters, and the combinations' results ----

void Tfrm_rozuvoduz::Parametry_Slupa_Click() {
    if (!parametry_)
        parametry_ = new TParametrySlupa(
            this, [this](double alfa, const DaneSlupa& d) { return smuklosc_punktu(alfa, d); },
            [this](const TParametrySlupa::Parametry& p) {
                akcja([&] {
                    // αcc and the net section change the curve: it is stale, as after any other
                    // input; the member data change only the points judged on it.
                    if (p.alfa_cc != alfa_cc_ || p.netto != netto_) {
                        alfa_cc_ = p.alfa_cc;
                        netto_ = p.netto;
                        lbe_Change();
                    }
                    werdykt_->ustaw_slup(p.slup);
                    plik_.zmiana_danych();
                    if (stan_->obliczone) odswiez();
                    pokaz_werdykt();
                });
            });
    parametry_->pokaz({alfa_cc_, netto_, werdykt_->slup()}, wybrany_jezyk);
}

// "λ = 51,96; λlim = 49,18" of the design point (NEd, MEd) as typed, on the current section with
// αcc as typed in the dialog; λ alone while there is no curve or no compression; nothing without
// l0 or with a text that is not a number.
QString Tfrm_rozuvoduz::smuklosc_punktu(double alfa, const DaneSlupa& d) {
    if (!d.l0) return {};
    try {
        const double h = liczba_pola(*this, Pole::Wys);
        QString t =
            QStringLiteral("λ = ") + QString::fromStdString(format_stale(lambda(*d.l0, i_przekroju(h)), 2));
        const double NEd = liczba_pola(*this, Pole::Sil);
        if (!stan_->obliczone || !(NEd > 0)) return t;
        PrzekrojSlupa p = przekroj_slupa(*stan_);
        p.fcd = fcd(alfa, stan_->fck, stan_->gammaC);
        const PunktOceniany o = punkty_oceniane(p, d, NEd, liczba_pola(*this, Pole::Mom)).front();
        return t + QStringLiteral("; λlim = ") + QString::fromStdString(format_stale(o.slup->lambda_lim, 2)) +
               (o.smukly() ? QStringLiteral(" → e2 = ") +
                                 QString::fromStdString(format_stale(o.drugi_rzad->e2 * 1000, 1)) +
                                 QStringLiteral(" mm")
                           : QString());
    } catch (const std::exception&) {
        return {};
    }
}

void Tfrm_rozuvoduz::Wyniki_Kombinacji_Click() {
    if (!tabela_)
        tabela_ = new TTabelaWynikow(this, [this](std::optional<std::size_t> i) {
            werdykt_->wyroznij(i);
            // Painted when the event loop is next free: the table may tell this from a repaint.
            update();
        });
    tabela_->show();
    tabela_->raise();
    tabela_->ustaw(werdykt_->kombinacje(), werdykt_->oceny(), werdykt_->zmiana(), wybrany_jezyk);
}

QString Tfrm_rozuvoduz::podpowiedz_wykresu(QPoint p) {
    if (widok_ != WidokWykresu::NMy || !werdykt_->krzywa()) return {};
    SkalaWykresu skala{};
    try {
        skala = skala_wykresu(img_Wykres_->bitmapa.width(), img_Wykres_->bitmapa.height(), *stan_,
                              czytaj_kroki(*this));
    } catch (const Blad&) {
        return {};
    }
    return werdykt_->podpowiedz(p, skala, img_Wykres_->bitmapa.size(), wybrany_jezyk);
}

// ---- the window from the keyboard and through a screen reader: shortcuts, the hints that name
// them, and the names and descriptions of the controls and pictures ----

bool Tfrm_rozuvoduz::skrot_okna(const QKeyEvent& e) const {
    const QKeySequence klawisze(e.keyCombination());
    for (const QAction* a : actions()) {
        // A disabled action leaves its keys to the focused control (Ctrl+Z to an edit's own undo).
        if (!a->isEnabled()) continue;
        for (const QKeySequence& s : a->shortcuts())
            if (s.matches(klawisze) == QKeySequence::ExactMatch) return true;
    }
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
        const auto [g1, g2] = zakres_galezi(s);
        const QRadioButton* m = metoda(wybrany_model());
        wykres = napis(Napis::OpisKrzywej, L)
                     .arg(m ? m->text() : QString(), liczba(std::min(g1.n_min, g2.n_min)),
                          liczba(std::max(g1.n_max, g2.n_max)), liczba(std::min(g1.m_min, g2.m_min)),
                          liczba(std::max(g1.m_max, g2.m_max)));
    }
    if (s.obliczone && widok_ == WidokWykresu::NMz)
        wykres = napis(Napis::WidokNMz, L);
    else if (s.obliczone && widok_ == WidokWykresu::MyMz)
        wykres = napis(Napis::WidokMyMz, L);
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
