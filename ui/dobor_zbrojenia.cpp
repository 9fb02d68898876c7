// The reinforcement design's dialog and the thread its design runs on.
#include "dobor_zbrojenia.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <system_error>

#include "liczby.h"
#include "napisy.h"
#include "nazwy.h"
#include "texcept.h"
#include "werdykt.h"

namespace roz {

namespace {

// The dialog's own texts, Polish and English.
using Tekst = TekstWlasny;
constexpr Tekst kTytul{"Dobierz zbrojenie", "Design reinforcement"};
constexpr Tekst kWarstwa{"warstwa %1", "layer %1"};
constexpr Tekst kNaglowki[] = {{"warstwa", "layer"},
                               {"a [m]", "a [m]"},
                               {"A przed [cm²]", "A before [cm²]"},
                               {"A dobrane [cm²]", "A designed [cm²]"},
                               {"pręty, które się mieszczą (podpowiedź)", "bars that fit (a hint)"}};
constexpr Tekst kZmieniane{"Warstwy, których pola się zmienia (wszystkie w tej samej proporcji):",
                           "Layers whose areas change (all in the same proportion):"};
constexpr Tekst kDecyduje{"decyduje: %1: NEd = %2 kN, MEd = %3 kNm, η = %4",
                          "governing: %1: NEd = %2 kN, MEd = %3 kNm, η = %4"};
constexpr Tekst kMinimum{"; As,min = %1 cm² decyduje (9.5.2(2))", "; As,min = %1 cm² governs (9.5.2(2))"};
constexpr Tekst kPrzerwany{"Dobór przerwany.", "Design stopped."};
constexpr Tekst kLiczy{"Dobór trwa…", "Designing…"};
constexpr Tekst kZastosuj{"Zastosuj", "Apply"};
constexpr Tekst kAnuluj{"Anuluj", "Cancel"};
constexpr Tekst kPrzerwij{"Przerwij", "Stop"};
constexpr Tekst kUwaga{
    "Najmniejszy mnożnik pól zaznaczonych warstw, przy którym każda kombinacja i punkt (NEd, MEd) są "
    "przeniesione (η ≤ 1) przy sprawdzeniach słupa (6.1(4), 5.2(7), 5.8.3, 5.8.8), w granicach As,min "
    "i As,max (9.5.2(2), (3)); pola zaokrąglone w górę do 0,01 cm² i sprawdzone pełnym obliczeniem.",
    "The smallest factor on the ticked layers' areas with which every combination and the point (NEd, "
    "MEd) are carried (η ≤ 1) under the column checks (6.1(4), 5.2(7), 5.8.3, 5.8.8), within As,min "
    "and As,max (9.5.2(2), (3)); areas rounded up to 0.01 cm² and verified by a full calculation."};

QString q(const std::string& t) {
    return QString::fromStdString(t);
}

}  // namespace

TDoborZbrojenia::TDoborZbrojenia(QWidget* okno, std::function<void(const Teksty&)> zastosuj)
    : QDialog(okno), zastosuj_(std::move(zastosuj)), zegar_(new QTimer(this)) {
    setObjectName(QStringLiteral("dlg_DoborZbrojenia_"));
    setWindowModality(Qt::WindowModal);
    auto* uklad = new QVBoxLayout(this);
    auto* zmieniane = new QLabel(this);
    zmieniane->setObjectName(QStringLiteral("lbl_Zmieniane_"));
    uklad->addWidget(zmieniane);
    auto* warstwy = new QHBoxLayout;
    for (int j = 1; j <= kWarstwy; ++j) {
        auto* c = new QCheckBox(this);
        c->setObjectName(QStringLiteral("chk_Warstwa%1_").arg(j));
        connect(c, &QCheckBox::toggled, this, [this] {
            if (przekroj_) licz();
        });
        chk_Warstwa_[static_cast<std::size_t>(j)] = c;
        warstwy->addWidget(c);
    }
    uklad->addLayout(warstwy);

    tbl_Warstwy_ = new QTableWidget(kWarstwy, static_cast<int>(std::size(kNaglowki)), this);
    tbl_Warstwy_->setObjectName(QStringLiteral("tbl_Warstwy_"));
    tbl_Warstwy_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbl_Warstwy_->verticalHeader()->hide();
    tbl_Warstwy_->horizontalHeader()->setStretchLastSection(true);
    uklad->addWidget(tbl_Warstwy_);

    auto etykieta = [this, uklad](const char* nazwa) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nazwa));
        l->setTextFormat(Qt::PlainText);  // a combination's name is the file's text
        l->setWordWrap(true);
        uklad->addWidget(l);
        return l;
    };
    lbl_Suma_ = etykieta("lbl_Suma_");
    lbl_Decydujaca_ = etykieta("lbl_Decydujaca_");
    lbl_Komunikat_ = etykieta("lbl_Komunikat_");
    lbl_Komunikat_->setStyleSheet(QStringLiteral("color: #c00000"));
    auto* uwaga = etykieta("lbl_Uwaga_");
    uwaga->setObjectName(QStringLiteral("lbl_Uwaga_"));

    auto* dol = new QHBoxLayout;
    prg_Postep_ = new QProgressBar(this);
    prg_Postep_->setObjectName(QStringLiteral("prg_Postep_"));
    prg_Postep_->setRange(0, 1000);
    btn_Przerwij_ = new QPushButton(this);
    btn_Przerwij_->setObjectName(QStringLiteral("btn_Przerwij_"));
    connect(btn_Przerwij_, &QPushButton::clicked, this, [this] {
        zatrzymaj();
        blad_ = kPrzerwany.w(jezyk_);
        pokaz_wynik();
    });
    dol->addWidget(prg_Postep_);
    dol->addWidget(btn_Przerwij_);
    uklad->addLayout(dol);

    auto* przyciski = new QDialogButtonBox(this);
    btn_Zastosuj_ = przyciski->addButton(QString(), QDialogButtonBox::AcceptRole);
    btn_Zastosuj_->setObjectName(QStringLiteral("btn_Zastosuj_"));
    btn_Anuluj_ = przyciski->addButton(QString(), QDialogButtonBox::RejectRole);
    btn_Anuluj_->setObjectName(QStringLiteral("btn_Anuluj_"));
    connect(btn_Zastosuj_, &QPushButton::clicked, this, [this] {
        if (!wynik_ || !wynik_->znaleziony || trwa()) return;
        const Teksty teksty = wynik_->teksty;
        accept();
        zastosuj_(teksty);
    });
    connect(btn_Anuluj_, &QPushButton::clicked, this, &TDoborZbrojenia::reject);
    uklad->addWidget(przyciski);

    connect(zegar_, &QTimer::timeout, this, [this] { prg_Postep_->setValue(postep_.load()); });
    setMinimumWidth(560);
}

TDoborZbrojenia::~TDoborZbrojenia() {
    zatrzymaj();
}

void TDoborZbrojenia::ustaw_teksty() {
    const TOznacz_Jezyk j = jezyk_;
    setWindowTitle(kTytul.w(j));
    findChild<QLabel*>(QStringLiteral("lbl_Zmieniane_"))->setText(kZmieniane.w(j));
    findChild<QLabel*>(QStringLiteral("lbl_Uwaga_"))->setText(kUwaga.w(j));
    for (int k = 1; k <= kWarstwy; ++k)
        chk_Warstwa_[static_cast<std::size_t>(k)]->setText(kWarstwa.w(j).arg(k));
    QStringList naglowki;
    for (const Tekst& t : kNaglowki)
        naglowki << t.w(j);
    tbl_Warstwy_->setHorizontalHeaderLabels(naglowki);
    btn_Zastosuj_->setText(kZastosuj.w(j));
    btn_Anuluj_->setText(kAnuluj.w(j));
    btn_Przerwij_->setText(kPrzerwij.w(j));
}

void TDoborZbrojenia::pokaz(PlikPrzekroju przekroj, std::vector<Kombinacja> kombinacje, TOznacz_Jezyk jezyk) {
    zatrzymaj();
    jezyk_ = jezyk;
    przekroj_.reset();  // no design while the ticks are set
    ustaw_teksty();
    for (int j = 1; j <= kWarstwy; ++j) {
        // A layer whose area is not a number or not above 0 cannot be scaled.
        bool z_polem = false;
        try {
            z_polem = parsuj_liczbe(przekroj.teksty[static_cast<std::size_t>(pole_A(j))]) > 0;
        } catch (const std::exception&) {
        }
        QCheckBox* c = chk_Warstwa_[static_cast<std::size_t>(j)];
        c->setChecked(z_polem);
        c->setEnabled(z_polem);
    }
    przekroj_ = std::make_shared<const PlikPrzekroju>(std::move(przekroj));
    kombinacje_ = std::make_shared<const std::vector<Kombinacja>>(std::move(kombinacje));
    show();
    raise();
    licz();
}

// Starts the design for the layers ticked, stopping one that runs.
void TDoborZbrojenia::licz() {
    zatrzymaj();
    wynik_.reset();
    blad_.clear();
    WarstwyDoboru warstwy{};
    for (int j = 1; j <= kWarstwy; ++j)
        warstwy[static_cast<std::size_t>(j)] = chk_Warstwa_[static_cast<std::size_t>(j)]->isChecked();
    stop_ = false;
    postep_ = 0;
    const unsigned pokolenie = ++pokolenie_;
    const TOznacz_Jezyk jezyk = jezyk_;
    // The thread has its own share of the section and the loads: nothing of the window is read.
    auto praca = [this, pokolenie, warstwy, jezyk, przekroj = przekroj_, obc = kombinacje_] {
        auto wynik = std::make_shared<std::optional<WynikDoboru>>();
        QString blad;
        try {
            const FormularzPliku formularz(*przekroj);
            *wynik = dobierz_zbrojenie(
                formularz, przekroj->slup, *obc, warstwy,
                [this](double x) {
                    postep_ = static_cast<int>(x * 1000);
                    return !stop_.load();
                },
                przekroj->prety);
        } catch (const DoborPrzerwany&) {
            blad = kPrzerwany.w(jezyk);
        } catch (const std::exception& e) {
            blad = komunikat_bledu(e, jezyk);
        }
        // Delivered on the window's thread; dropped when the dialog is gone or another design began.
        QMetaObject::invokeMethod(
            this, [this, pokolenie, wynik, blad] { skonczone(pokolenie, wynik, blad); },
            Qt::QueuedConnection);
    };
    try {
        watek_ = std::thread(std::move(praca));
    } catch (const std::system_error& e) {
        // No thread to be had: said in the dialog, as any error of the design.
        blad_ = komunikat_bledu(e, jezyk);
        pokaz_wynik();
        return;
    }
    zegar_->start(50);
    pokaz_wynik();
}

void TDoborZbrojenia::zatrzymaj() {
    if (!watek_.joinable()) return;
    stop_ = true;
    watek_.join();
    ++pokolenie_;  // its result, if already sent, belongs to no design now
    zegar_->stop();
}

void TDoborZbrojenia::skonczone(unsigned pokolenie, std::shared_ptr<std::optional<WynikDoboru>> wynik,
                                QString blad) {
    if (pokolenie != pokolenie_) return;
    if (watek_.joinable()) watek_.join();  // it has nothing left to do but end
    zegar_->stop();
    wynik_ = std::move(*wynik);
    blad_ = std::move(blad);
    pokaz_wynik();
}

void TDoborZbrojenia::reject() {
    zatrzymaj();
    QDialog::reject();
}

void TDoborZbrojenia::pokaz_wynik() {
    const TOznacz_Jezyk j = jezyk_;
    const bool liczy = trwa();
    prg_Postep_->setVisible(liczy);
    btn_Przerwij_->setVisible(liczy);
    prg_Postep_->setValue(postep_.load());
    btn_Zastosuj_->setEnabled(!liczy && wynik_ && wynik_->znaleziony);
    const WynikDoboru* w = !liczy && wynik_ ? &*wynik_ : nullptr;
    for (int k = 1; k <= kWarstwy; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::string& przed = przekroj_ ? przekroj_->teksty[static_cast<std::size_t>(pole_A(k))] : "";
        QString prety;
        if (w && w->znaleziony && w->warstwy[i]) prety = q(opis_pretow(w->prety[i], j));
        const QString komorki[] = {
            QString::number(k),
            przekroj_ ? q(przekroj_->teksty[static_cast<std::size_t>(pole_a(k))]) : QString(),
            q(przed),
            w && w->znaleziony ? q(w->teksty[i]) : QString(),
            prety,
        };
        for (int c = 0; c < static_cast<int>(std::size(komorki)); ++c) {
            auto* item = new QTableWidgetItem(komorki[c]);
            if (c > 0 && c < 4) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tbl_Warstwy_->setItem(k - 1, c, item);
        }
    }
    lbl_Suma_->clear();
    lbl_Decydujaca_->clear();
    lbl_Komunikat_->setText(liczy ? kLiczy.w(j) : blad_);
    if (!w) return;
    if (!w->znaleziony) {
        lbl_Komunikat_->setText(q(opis_za_malego(*w, j)));
        return;
    }
    QString suma = QStringLiteral("As = %1 cm², ρ = As/Ac = %2 %")
                       .arg(q(format_stale(w->As, 2)), q(format_stale(w->rho * 100, 2)));
    if (w->As_min_decyduje) suma += kMinimum.w(j).arg(q(format_stale(*w->As_min, 2)));
    lbl_Suma_->setText(suma);
    const Kombinacja& k = w->ocena->obciazenia()[w->decydujaca];
    const PunktOceniany& p = w->decydujaca_ocena().punkt;
    lbl_Decydujaca_->setText(
        kDecyduje.w(j).arg(nazwa_w_tekscie(q(k.nazwa)), q(format_ogolny(p.NEd)), q(format_3(p.MEd)),
                           w->eta_max ? q(format_eta(*w->eta_max, 4)) : QStringLiteral("—")));
}

}  // namespace roz
