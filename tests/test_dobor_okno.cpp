// The reinforcement designed through the real window: the dialog from its key, what it shows
// against the design of the same section, Apply and the undo of the whole design as one step,
// a section too small, and a long design that keeps the window's events going and can be stopped.
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <array>
#include <string>
#include <vector>

#include "dobor.h"
#include "dobor_zbrojenia.h"
#include "liczby.h"
#include "okno_gui.h"
#include "okno_testowe.h"
#include "plik_przekroju.h"
#include "plik_testowy.h"
#include "slup.h"

namespace roz {
namespace {

class DoborOkna : public Okno {
  protected:
    QTemporaryDir katalog;

    // A 400 × 400 column of C30/37 with 10 cm² at 50 mm from either edge, typed into the window.
    void wpisz_slup() {
        const std::pair<QLineEdit*, const char*> teksty[] = {
            {w->lbe_Fck_, "30"},   {w->lbe_GammaC_, "1,4"}, {w->lbe_Sze_, "0,40"}, {w->lbe_Wys_, "0,40"},
            {w->lbe_Ha1_, "0,05"}, {w->lbe_Ha5_, "0,35"},   {w->lbe_PA1_, "10"},   {w->lbe_PA2_, "0"},
            {w->lbe_PA3_, "0"},    {w->lbe_PA4_, "0"},      {w->lbe_PA5_, "10"},   {w->lbe_Sil_, "0"},
            {w->lbe_Mom_, "0"},
        };
        for (const auto& [e, t] : teksty)
            wpisz(e, QString::fromUtf8(t));
        klik(w->btn_Oblicz_);
    }
    void kombinacje(const QByteArray& tresc) {
        w->wczytaj_kombinacje(test::zapisz(katalog.filePath(QStringLiteral("k.csv")), tresc));
    }
    // The design of the window's section done here, as the dialog's thread does it.
    WynikDoboru oczekiwany(const WarstwyDoboru& warstwy) {
        test::OknoTestowe f;
        for (int i = 0; i < kLiczbaPol; ++i)
            f.teksty[static_cast<std::size_t>(i)] = w->tekst(static_cast<Pole>(i));
        std::vector<Kombinacja> obc = w->kombinacje();
        obc.push_back({"(NEd, MEd)", 0, 0, 0});
        return dobierz_zbrojenie(f, w->dane_slupa(), obc, warstwy);
    }
    // The window's keys reach it once it is active again after a dialog, as a window manager does.
    void aktywuj() {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    TDoborZbrojenia* otworz() {
        aktywuj();
        klawisz(w->lbe_Fck_, QKeyCombination(Qt::CTRL, Qt::Key_D));
        TDoborZbrojenia* d = w->dlg_DoborZbrojenia();
        if (d) {
            EXPECT_TRUE(QTest::qWaitFor([d] { return !d->trwa(); }, 60000));
        }
        QTest::qWait(5);  // the result delivered
        return d;
    }
    QString komorka(TDoborZbrojenia* d, int warstwa, int kolumna) {
        return d->tbl_Warstwy_->item(warstwa - 1, kolumna)->text();
    }
    std::array<QString, kWarstwy> pola() const {
        return {w->lbe_PA1_->text(), w->lbe_PA2_->text(), w->lbe_PA3_->text(), w->lbe_PA4_->text(),
                w->lbe_PA5_->text()};
    }
};

TEST_F(DoborOkna, DesignedAppliedAndUndoneAsOneStep) {
    wpisz_slup();
    kombinacje("K1; 1500; 150\nK2; 900; -220\n");
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    const std::array<QString, kWarstwy> przed = pola();
    EXPECT_FALSE(w->mozna_cofnac_dobor());
    const WynikDoboru o = oczekiwany({false, true, false, false, false, true});
    ASSERT_TRUE(o.znaleziony);

    TDoborZbrojenia* d = otworz();
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Dobierz zbrojenie"));
    EXPECT_EQ(d->windowModality(), Qt::WindowModal);
    // The layers with an area are ticked; those without cannot be.
    for (int j = 1; j <= kWarstwy; ++j) {
        EXPECT_EQ(d->chk_Warstwa_[static_cast<std::size_t>(j)]->isChecked(), j == 1 || j == 5) << j;
        EXPECT_EQ(d->chk_Warstwa_[static_cast<std::size_t>(j)]->isEnabled(), j == 1 || j == 5) << j;
    }
    for (int j = 1; j <= kWarstwy; ++j) {
        EXPECT_EQ(komorka(d, j, 2), przed[static_cast<std::size_t>(j - 1)]) << j;
        EXPECT_EQ(komorka(d, j, 3), QString::fromStdString(o.teksty[static_cast<std::size_t>(j)])) << j;
    }
    ASSERT_FALSE(o.prety[1].empty());
    EXPECT_EQ(komorka(d, 1, 4), QString::fromStdString(opis_pretow(o.prety[1], pl)));
    EXPECT_EQ(komorka(d, 3, 4), QString());  // a layer that does not change gets no bars
    EXPECT_EQ(d->lbl_Suma_->text(), QStringLiteral("As = %1 cm², ρ = As/Ac = %2 %")
                                        .arg(QString::fromStdString(format_stale(o.As, 2)),
                                             QString::fromStdString(format_stale(o.rho * 100, 2))));
    EXPECT_TRUE(d->lbl_Decydujaca_->text().startsWith(
        QStringLiteral("decyduje: ") + QString::fromStdString(o.ocena->obciazenia()[o.decydujaca].nazwa) +
        QStringLiteral(": NEd = ")))
        << d->lbl_Decydujaca_->text().toStdString();
    EXPECT_TRUE(d->lbl_Decydujaca_->text().endsWith(QString::fromStdString(format_eta(*o.eta_max, 4))));
    EXPECT_TRUE(d->btn_Zastosuj_->isEnabled());
    EXPECT_FALSE(d->prg_Postep_->isVisible());

    // Apply: the fields get the areas, the section is calculated, every load carried.
    klik(d->btn_Zastosuj_);
    EXPECT_FALSE(d->isVisible());
    for (int j = 1; j <= kWarstwy; ++j)
        EXPECT_EQ(pola()[static_cast<std::size_t>(j - 1)],
                  QString::fromStdString(o.teksty[static_cast<std::size_t>(j)]));
    ASSERT_TRUE(w->stan().obliczone);
    EXPECT_EQ(w->stan().ta1[1], parsuj_liczbe(o.teksty[1]) / 10000);
    const SprawdzenieSlupa s(w->stan(), 1, w->dane_slupa());
    for (const Kombinacja& k : w->kombinacje())
        EXPECT_LE(*s.ocen(k.NEd, k.MEd).werdykt.eta, 1) << k.nazwa;
    EXPECT_TRUE(w->mozna_cofnac_dobor());
    aktywuj();

    // Ctrl+Z, with the focus in a field: every area back, the section calculated again; a second
    // Ctrl+Z has no design to undo and leaves the fields alone.
    klawisz(w->lbe_Fck_, QKeyCombination(Qt::CTRL, Qt::Key_Z));
    EXPECT_EQ(pola(), przed);
    ASSERT_TRUE(w->stan().obliczone);
    EXPECT_EQ(w->stan().ta1[1], 10.0 / 10000);
    EXPECT_FALSE(w->mozna_cofnac_dobor());
    EXPECT_EQ(w->lbe_Fck_->text(), QStringLiteral("30"));
    klawisz(w->lbe_PA1_, QKeyCombination(Qt::CTRL, Qt::Key_Z));
    EXPECT_EQ(pola(), przed);

    // Applied again, then a field typed in: that is the last step, and Ctrl+Z is the edit's own.
    d = otworz();
    klik(d->btn_Zastosuj_);
    ASSERT_TRUE(w->mozna_cofnac_dobor());
    aktywuj();
    wpisz(w->lbe_Fck_, QStringLiteral("35"));
    EXPECT_FALSE(w->mozna_cofnac_dobor());
    klawisz(w->lbe_Fck_, QKeyCombination(Qt::CTRL, Qt::Key_Z));
    EXPECT_EQ(w->lbe_PA1_->text(), QString::fromStdString(o.teksty[1]));  // the design stays
    EXPECT_NE(w->lbe_Fck_->text(), QStringLiteral("35"));                 // the typing was undone
    EXPECT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
}

// A design about both axes in the window: made with the section file's bars, it applies the bars it
// judged (each changed layer's count at the diameter of its new area) with the areas, so that the
// section saved checks the same; undone, the bars as they were come back with the areas.
TEST_F(DoborOkna, ADesignAboutBothAxesAppliesItsBars) {
    PlikPrzekroju p;
    p.teksty = test::OknoTestowe().teksty;
    const std::pair<Pole, const char*> teksty[] = {
        {Pole::Fck, "30"},   {Pole::Sze, "0,3"}, {Pole::Wys, "0,5"}, {Pole::Ha1, "0,05"}, {Pole::Ha3, "0,25"},
        {Pole::Ha5, "0,45"}, {Pole::PA2, "0"},   {Pole::PA4, "0"},   {Pole::Sil, "0"},    {Pole::Mom, "0"},
    };
    for (const auto& [pole, t] : teksty)
        p.teksty[static_cast<std::size_t>(pole)] = t;
    p.prety.a_b = 0.05;
    for (const auto& [j, n] : {std::pair{1, 3}, {3, 2}, {5, 3}}) {
        p.prety.warstwy[static_cast<std::size_t>(j)] = PretyWarstwy{n, 20};
        p.teksty[static_cast<std::size_t>(pole_A(j))] = format_dokladny(pole_warstwy({n, 20}));
    }
    Kombinacja z3{"Z3", 1800, 180, 0};
    z3.Mz = 90;
    p.kombinacje = {z3};
    const QString sciezka = katalog.filePath(QStringLiteral("ukosny.rnm"));
    test::zapisz(sciezka, QByteArray::fromStdString(zapisz_plik_przekroju(p)));
    w->otworz_przekroj(sciezka);
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();

    TDoborZbrojenia* d = otworz();
    ASSERT_TRUE(d && d->wynik() && d->wynik()->znaleziony);
    ASSERT_TRUE(d->wynik()->prety_ukosne);
    const UkladPretow dobrane = *d->wynik()->prety_ukosne;
    EXPECT_EQ(dobrane.warstwy[1]->n, 3);
    EXPECT_NE(dobrane.warstwy[1]->fi, 20);
    klik(d->btn_Zastosuj_);
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    const QString zapisany = katalog.filePath(QStringLiteral("zapisany.rnm"));
    auto prety_zapisane = [&] {
        w->zapisz_przekroj(zapisany);
        return czytaj_plik_przekroju(test::plik(zapisany), "zapisany.rnm").prety;
    };
    const UkladPretow po = prety_zapisane();
    for (int j : {1, 3, 5}) {
        ASSERT_TRUE(po.warstwy[static_cast<std::size_t>(j)]) << j;
        EXPECT_EQ(po.warstwy[static_cast<std::size_t>(j)]->n,
                  dobrane.warstwy[static_cast<std::size_t>(j)]->n);
        EXPECT_NEAR(po.warstwy[static_cast<std::size_t>(j)]->fi,
                    dobrane.warstwy[static_cast<std::size_t>(j)]->fi, 1e-12);
    }
    w->Cofnij_Dobor_Click();
    EXPECT_EQ(prety_zapisane(), p.prety);
}

TEST_F(DoborOkna, OneLayerUntickedTooSmallAndCancel) {
    wpisz_slup();
    kombinacje("K1; 1500; 150\nK2; 900; -220\n");
    TDoborZbrojenia* d = otworz();
    ASSERT_TRUE(d);
    // Unticking layer 5 designs layer 1 alone; layer 5 keeps its 10 cm².
    d->chk_Warstwa_[5]->setChecked(false);
    ASSERT_TRUE(QTest::qWaitFor([d] { return !d->trwa() && d->wynik(); }, 60000));
    const WynikDoboru o = oczekiwany({false, true, false, false, false, false});
    EXPECT_EQ(komorka(d, 1, 3), QString::fromStdString(o.teksty[1]));
    EXPECT_EQ(komorka(d, 5, 3), QStringLiteral("10"));
    EXPECT_EQ(komorka(d, 5, 4), QString());
    // None ticked: said in the dialog, nothing to apply.
    d->chk_Warstwa_[1]->setChecked(false);
    ASSERT_TRUE(QTest::qWaitFor([d] { return !d->trwa(); }, 60000));
    QTest::qWait(5);
    EXPECT_EQ(d->lbl_Komunikat_->text(), QStringLiteral("nie wybrano żadnej warstwy do doboru"));
    EXPECT_FALSE(d->btn_Zastosuj_->isEnabled());
    klik(d->btn_Anuluj_);
    EXPECT_FALSE(d->isVisible());

    // Too small: said, nothing to apply, Cancel leaves the fields as they were.
    const std::array<QString, kWarstwy> przed = pola();
    kombinacje("K9; 8000; 0\n");
    d = otworz();
    ASSERT_TRUE(d->wynik()) << d->lbl_Komunikat_->text().toStdString();
    EXPECT_FALSE(d->wynik()->znaleziony);
    EXPECT_TRUE(d->lbl_Komunikat_->text().startsWith(
        QStringLiteral("przekrój za mały: przy As,max = 64,0 cm² maks. η = 1,")))
        << d->lbl_Komunikat_->text().toStdString();
    EXPECT_FALSE(d->btn_Zastosuj_->isEnabled());
    klik(d->btn_Anuluj_);
    EXPECT_EQ(pola(), przed);
    EXPECT_FALSE(w->mozna_cofnac_dobor());
    EXPECT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
}

// 100,000 combinations with a slender member: the design takes a good part of a second, during
// which the window's events go on (a wait of the test's own returns while it runs), the progress
// bar shows, and Stop ends it with nothing to apply.
TEST_F(DoborOkna, ALongDesignShowsProgressAndStops) {
    wpisz_slup();
    QByteArray k;
    for (int i = 0; i < 100000; ++i)
        k += "K" + QByteArray::number(i) + "; " + QByteArray::number((i % 97) * 20 - 200) + "; " +
             QByteArray::number((i % 89) * 3 - 130) + "\n";
    kombinacje(k);
    ASSERT_EQ(w->kombinacje().size(), 100000U);
    klawisz(w->lbe_Fck_, QKeyCombination(Qt::CTRL, Qt::Key_D));
    TDoborZbrojenia* d = w->dlg_DoborZbrojenia();
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->trwa());
    QTest::qWait(60);
    ASSERT_TRUE(d->trwa()) << "the design ended too soon to be stopped";
    EXPECT_TRUE(d->prg_Postep_->isVisible());
    EXPECT_TRUE(d->btn_Przerwij_->isVisible());
    EXPECT_FALSE(d->btn_Zastosuj_->isEnabled());
    EXPECT_EQ(d->lbl_Komunikat_->text(), QStringLiteral("Dobór trwa…"));
    klik(d->btn_Przerwij_);
    EXPECT_FALSE(d->trwa());
    EXPECT_FALSE(d->wynik());
    EXPECT_EQ(d->lbl_Komunikat_->text(), QStringLiteral("Dobór przerwany."));
    EXPECT_FALSE(d->btn_Zastosuj_->isEnabled());
    EXPECT_FALSE(d->prg_Postep_->isVisible());
    QTest::qWait(20);  // a result sent before the stop is not shown
    EXPECT_FALSE(d->wynik());
    // Closed while another design runs: it stops too.
    d->chk_Warstwa_[5]->setChecked(false);
    ASSERT_TRUE(d->trwa());
    klik(d->btn_Anuluj_);
    EXPECT_FALSE(d->trwa());
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
}

}  // namespace
}  // namespace roz

ROZ_GLOWNA_TESTOW_GUI()
