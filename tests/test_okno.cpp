// The real window, offscreen, driven by clicks and keys.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFileDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "druk.h"
#include "okno_gui.h"

namespace roz {
namespace {

TEST_F(Okno, StartState) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Krzywa interakcji N-M, przekrój prostokątny"));
    EXPECT_EQ(w->lbl_Wersja_->text(), QStringLiteral("wersja 2.1"));
    EXPECT_TRUE(w->rdb_Met1_->isChecked());
    EXPECT_FALSE(w->rdb_Met2_->isChecked());
    EXPECT_FALSE(w->btn_Kropa_->isEnabled());
    EXPECT_FALSE(w->stan().obliczone);
    // Each edit shows the default text of its own field.
    const std::pair<QLineEdit*, Pole> pola[] = {
        {w->lbe_Fck_, Pole::Fck},       {w->lbe_Fyd_, Pole::Fyd}, {w->lbe_Es_, Pole::Es},
        {w->lbe_GammaC_, Pole::GammaC}, {w->lbe_Sze_, Pole::Sze}, {w->lbe_Wys_, Pole::Wys},
        {w->lbe_Ha1_, Pole::Ha1},       {w->lbe_Ha2_, Pole::Ha2}, {w->lbe_Ha3_, Pole::Ha3},
        {w->lbe_Ha4_, Pole::Ha4},       {w->lbe_Ha5_, Pole::Ha5}, {w->lbe_PA1_, Pole::PA1},
        {w->lbe_PA2_, Pole::PA2},       {w->lbe_PA3_, Pole::PA3}, {w->lbe_PA4_, Pole::PA4},
        {w->lbe_PA5_, Pole::PA5},       {w->lbe_Sil_, Pole::Sil}, {w->lbe_Mom_, Pole::Mom},
        {w->lbe_skN_, Pole::SkN},       {w->lbe_skM_, Pole::SkM},
    };
    static_assert(std::size(pola) == kLiczbaPol);
    for (const auto& [e, pole] : pola) {
        const std::string_view t = kTekstyDomyslne[static_cast<std::size_t>(pole)];
        EXPECT_EQ(e->text().toStdString(), t) << e->objectName().toStdString();
    }
    EXPECT_EQ(kTekstyDomyslne[static_cast<std::size_t>(Pole::Sze)], "0,35");  // the 35 × 50 cm beam
    EXPECT_EQ(kTekstyDomyslne[static_cast<std::size_t>(Pole::Wys)], "0,50");
    // The sketch is drawn from the defaults; the diagram is white.
    const QImage& s = w->img_Przekroj_->bitmapa;
    ASSERT_EQ(s.size(), QSize(208, 173));
    EXPECT_EQ(s.pixel(17, 100), 0xff000000u);
    EXPECT_EQ(s.pixel(60, 141), 0xff00ff00u);
    EXPECT_TRUE(biale(wykres()));
    EXPECT_TRUE(komunikaty.empty());
    // The window icon comes right after the first paint, at every size window managers use.
    for (int k = 0; k < 100 && w->windowIcon().isNull(); ++k)
        QTest::qWait(10);
    const QList<QSize> rozmiary = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    EXPECT_EQ(w->windowIcon().availableSizes(), rozmiary);
}

TEST_F(Okno, GeometryAndSizeLimits) {
    const std::pair<QWidget*, QRect> uklad[] = {
        {w->pnl_Dane_, {5, 2, 330, 340}},     {w->pnl_Przekroj_, {125, 347, 210, 175}},
        {w->img_Przekroj_, {1, 1, 208, 173}}, {w->pnl_Wykres_, {340, 2, 548, 520}},
        {w->img_Wykres_, {1, 1, 546, 518}},   {w->pnl_LogoVorel_, {3, 348, 116, 56}},
        {w->img_LogoVorel_, {3, 3, 110, 50}}, {w->pnl_Polski_, {3, 420, 56, 26}},
        {w->img_English_, {3, 3, 50, 20}},    {w->gpb_Metoda_, {8, 8, 153, 75}},
        {w->rdb_Met3_, {7, 54, 140, 17}},     {w->lbe_Fck_, {8, 104, 75, 21}},
        {w->lbe_GammaC_, {7, 144, 75, 21}},   {w->lbe_skM_, {248, 224, 75, 21}},
        {w->btn_Oblicz_, {8, 250, 155, 25}},  {w->btn_ZapiszMN_, {168, 280, 153, 25}},
    };
    for (const auto& [k, r] : uklad)
        EXPECT_EQ(k->geometry(), r) << k->objectName().toStdString();
    EXPECT_EQ(w->size(), QSize(892, 523));
    EXPECT_EQ(w->lbl_Wersja_->pos(), QPoint(8, 500));

    w->resize(300, 2000);
    QTest::qWait(10);
    EXPECT_EQ(w->size(), QSize(892, 673));
    w->resize(300, 100);
    QTest::qWait(10);
    EXPECT_EQ(w->size(), QSize(892, 523));
    w->resize(1200, 600);
    QTest::qWait(10);
    EXPECT_EQ(w->img_Wykres_->size(), QSize(1200 - 346, 600 - 5));  // grows both ways
    EXPECT_EQ(wykres().size(), w->img_Wykres_->size());
    EXPECT_EQ(w->img_Przekroj_->size(), QSize(208, 600 - 350));  // the sketch only in height
    EXPECT_EQ(w->lbl_Wersja_->pos(), QPoint(8, 577));
    EXPECT_TRUE(biale(wykres()));  // what the growth exposed is white
}

TEST_F(Okno, FocusStartsOnTheMethodAndTabsInTheLayoutsOrder) {
    w->activateWindow();
    w->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), w->rdb_Met1_);
    const QWidget* kolejnosc[] = {
        w->lbe_Fck_, w->lbe_Fyd_,    w->lbe_Es_,     w->lbe_Sze_,    w->lbe_Wys_,    w->lbe_Ha1_,
        w->lbe_PA1_, w->lbe_Ha2_,    w->lbe_PA2_,    w->lbe_Ha3_,    w->lbe_PA3_,    w->lbe_Ha4_,
        w->lbe_PA4_, w->lbe_Ha5_,    w->lbe_PA5_,    w->lbe_Sil_,    w->lbe_Mom_,    w->lbe_skN_,
        w->lbe_skM_, w->btn_Oblicz_, w->btn_Przekr_, w->btn_Wydruk_, w->btn_Koniec_, w->lbe_GammaC_};
    // btn_Kropa_ (22nd) and btn_ZapiszMN_ (25th) are disabled at start, so Tab passes them.
    for (const QWidget* nastepny : kolejnosc) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), nastepny) << nastepny->objectName().toStdString();
    }
}

// The calculation sets its flags and the window enables the design-point button before the one
// repaint that shows the new curve, which runs before the click returns.
TEST_F(Okno, CalculationRepaintsOnceAfterTheFlagsAndTheButton) {
    struct Malowanie : QObject {
        Tfrm_rozuvoduz* w;
        int malowania = 0;
        bool flagi_i_przycisk = true;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() != QEvent::Paint) return false;
            ++malowania;
            flagi_i_przycisk = flagi_i_przycisk && w->stan().obliczone && !w->stan().pokaz_kropke &&
                               w->btn_Kropa_->isEnabled();
            return false;
        }
    } malowanie;
    malowanie.w = w.get();
    QApplication::processEvents();
    w->stan().pokaz_kropke = true;
    w->installEventFilter(&malowanie);
    w->btn_Oblicz_->click();
    w->removeEventFilter(&malowanie);
    EXPECT_EQ(malowanie.malowania, 1);
    EXPECT_TRUE(malowanie.flagi_i_przycisk);
}

TEST_F(Okno, CalculatePointChangeAndDesignForces) {
    klik(w->btn_Oblicz_);
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    EXPECT_TRUE(w->stan().obliczone);
    EXPECT_TRUE(w->btn_Kropa_->isEnabled());
    EXPECT_EQ(wykres(), wykres_wzorcowy(false));
    // The default curve: N from −743.2 to 6874.0 kN, so nT = 7, R = 8, ch = nearest(518 / 8) = 65,
    // and the N = 0 axis is 2 pixels on rows 455 and 456.
    EXPECT_EQ(wykres().pixel(100, 455), 0xff000000u);
    EXPECT_EQ(wykres().pixel(100, 456), 0xff000000u);
    EXPECT_EQ(wykres().pixel(100, 457), 0xffffffffu);

    wpisz(w->lbe_Mom_, "150");
    wpisz(w->lbe_Sil_, "2000");
    EXPECT_TRUE(w->stan().obliczone);  // the design forces do not make the curve stale
    EXPECT_EQ(wykres(), wykres_wzorcowy(false));
    klik(w->btn_Kropa_);
    EXPECT_TRUE(w->stan().pokaz_kropke);
    EXPECT_EQ(wykres(), wykres_wzorcowy(true));

    wpisz(w->lbe_Fck_, "45");
    EXPECT_FALSE(w->stan().obliczone);
    EXPECT_TRUE(biale(wykres()));
    EXPECT_TRUE(w->stan().pokaz_kropke);
    w->repaint();  // the point alone, on the last curve's scale
    QImage tylko_kropka(wykres().size(), QImage::Format_RGB32);
    tylko_kropka.fill(Qt::white);
    PlotnoQt p(tylko_kropka, czcionka_rysunkow());
    const KrokiSiatki kroki = czytaj_kroki(*w);
    Rysowanie_Kropki(p, w->stan(), kroki, czytaj_punkt(*w, p, w->stan(), kroki));
    EXPECT_EQ(wykres(), tylko_kropka);
    EXPECT_FALSE(biale(wykres()));

    klik(w->btn_Oblicz_);
    EXPECT_FALSE(w->stan().pokaz_kropke);  // a new curve hides the point
    EXPECT_TRUE(w->btn_Kropa_->isEnabled());
    EXPECT_TRUE(komunikaty.empty());
}

TEST_F(Okno, MethodButtonsBlankTheDiagram) {
    klik(w->btn_Oblicz_);
    ASSERT_TRUE(w->stan().obliczone);
    klik(w->rdb_Met3_);
    EXPECT_TRUE(w->rdb_Met3_->isChecked());
    EXPECT_FALSE(w->stan().obliczone);
    EXPECT_TRUE(biale(wykres()));
    klik(w->btn_Oblicz_);
    EXPECT_TRUE(w->stan().obliczone);
    EXPECT_NEAR(w->stan().tfco1[100], 4604.1666666667, 1e-6);  // model 3 was used
}

// The design point fails where its drawing meets the fault: the scale from the steps first, then
// MEd and its column, then NEd and its row. A moment too far off for a pixel is reported before a
// bad NEd is read, and a step that breaks the scale before either text.
TEST_F(Okno, TheDesignPointFailsInTheOrderItIsDrawn) {
    klik(w->btn_Oblicz_);
    const struct {
        const char *mom, *sil, *skok_n, *komunikat;
    } przypadki[] = {
        {"1E300", "x", "1000", "Invalid floating point operation"},
        {"y", "x", "0", "Floating point division by zero"},
        {"y", "x", "1000", "'y' is not a valid floating point value"},
        {"100", "x", "1000", "'x' is not a valid floating point value"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.komunikat);
        wpisz(w->lbe_Mom_, QString::fromUtf8(c.mom));
        wpisz(w->lbe_Sil_, QString::fromUtf8(c.sil));
        wpisz(w->lbe_skN_, QString::fromUtf8(c.skok_n));
        komunikaty.clear();
        klik(w->btn_Kropa_);
        ASSERT_FALSE(komunikaty.empty());
        EXPECT_EQ(komunikaty[0], kPrefiks + QString::fromUtf8(c.komunikat));
    }
}

TEST_F(Okno, BadInputsShowTheirMessageAndLeaveTheFlags) {
    // 30 kB pasted into a field: the message quotes its first 60 characters, not 30 kB of text in a
    // box taller than the screen.
    const std::string wklejony = "12," + std::string(30000, '5') + "x";
    const std::string cytat = "'12," + std::string(57, '5') + "…' is not a valid floating point value";
    const struct {
        QLineEdit* TLabeledEdit::*unused;
        const char* pole;
        const char* tekst;
        const char* komunikat;
    } przypadki[] = {
        {nullptr, "lbe_Sze_", "0.35", "'0.35' is not a valid floating point value"},
        {nullptr, "lbe_GammaC_", "0", "Floating point division by zero"},
        {nullptr, "lbe_Es_", "0", "Floating point division by zero"},
        {nullptr, "lbe_Ha1_", "0,50", "Floating point division by zero"},
        {nullptr, "lbe_Ha5_", "0", "Floating point division by zero"},
        {nullptr, "lbe_PA3_", "", "'' is not a valid floating point value"},
        {nullptr, "lbe_Fck_", wklejony.c_str(), cytat.c_str()},
    };
    klik(w->btn_Oblicz_);
    klik(w->btn_Kropa_);
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.pole);
        auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(c.pole));
        ASSERT_NE(e, nullptr);
        const QString stary = e->text();
        const QString tekst = QString::fromUtf8(c.tekst);
        if (tekst.size() > 100)
            wklej(e, tekst);
        else
            wpisz(e, tekst);
        ASSERT_EQ(e->text(), tekst);
        komunikaty.clear();
        klik(w->btn_Oblicz_);
        ASSERT_EQ(komunikaty.size(), 1u);
        EXPECT_EQ(komunikaty[0], kPrefiks + QString::fromUtf8(c.komunikat));
        if (c.komunikat[0] == '\'') {  // a text that is not a number: back to its field, selected
            EXPECT_EQ(QApplication::focusWidget(), e);
            EXPECT_EQ(e->selectedText(), e->text());
        }
        EXPECT_FALSE(w->stan().obliczone);
        EXPECT_TRUE(w->stan().pokaz_kropke);  // as the failed calculation found it
        EXPECT_TRUE(w->btn_Kropa_->isEnabled());
        wpisz(e, stary);
    }
    // h = 0 with a1 = 0: the bars of layer 2 now lie above the section, which names the field and
    // takes the user back to it; and model 2 at 370 MPa.
    wpisz(w->lbe_Wys_, "0");
    wpisz(w->lbe_Ha1_, "0");
    komunikaty.clear();
    klik(w->btn_Oblicz_);
    ASSERT_FALSE(komunikaty.empty());
    EXPECT_EQ(komunikaty[0],
              kPrefiks + QStringLiteral("a2 = 0,185 m: warstwa 2 ponad górną krawędzią (h = 0 m)"));
    EXPECT_EQ(QApplication::focusWidget(), w->lbe_Ha2_);
    wpisz(w->lbe_Wys_, "0,50");
    wpisz(w->lbe_Ha1_, "0,045");
    klik(w->rdb_Met2_);
    wpisz(w->lbe_Fck_, "370");
    komunikaty.clear();
    klik(w->btn_Oblicz_);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], kPrefiks + QStringLiteral("Floating point division by zero"));
    // The window stays usable.
    wpisz(w->lbe_Fck_, "60");
    komunikaty.clear();
    klik(w->btn_Oblicz_);
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_TRUE(w->stan().obliczone);
}

TEST_F(Okno, AMalformedGridStepIsReportedOnceNotAtEveryRepaint) {
    klik(w->btn_Oblicz_);
    wpisz(w->lbe_skN_, "1O00");        // a letter O
    EXPECT_TRUE(w->stan().obliczone);  // a grid step keeps the curve
    QTest::keyClick(w->lbe_skN_, Qt::Key_Return);
    QTest::qWait(20);
    for (int k = 0; k < 5; ++k) {
        w->repaint();
        w->resize(900 + k, 530);
        QTest::qWait(10);
    }
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], kPrefiks + QStringLiteral("'1O00' is not a valid floating point value"));
    EXPECT_TRUE(biale(wykres()));
    EXPECT_EQ(QApplication::focusWidget(), w->lbe_skN_);
    EXPECT_EQ(w->lbe_skN_->selectedText(), QStringLiteral("1O00"));

    // Acting again reports it again, once.
    QTest::keyClick(w->lbe_skN_, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(komunikaty.size(), 2u);

    wpisz(w->lbe_skN_, "500");
    QTest::keyClick(w->lbe_skN_, Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(komunikaty.size(), 2u);
    EXPECT_EQ(wykres(), wykres_wzorcowy(false));  // the curve on the new grid, no new calculation
}

TEST_F(Okno, LanguageSwitchAndBack) {
    // Every text that follows the language: {what shows it, Polish, English}.
    const struct {
        std::function<QString()> tekst;
        const char* opis;
        const char* polski;
        const char* angielski;
    } teksty[] = {
        {[&] { return w->windowTitle(); }, "caption", "Krzywa interakcji N-M, przekrój prostokątny",
         "N-M interaction curve, rectangular section"},
        {[&] { return w->gpb_Metoda_->title(); }, "gpb_Metoda_", "Metoda obliczeń", "Method of calculation"},
        {[&] { return w->btn_Oblicz_->text(); }, "btn_Oblicz_", "Obliczenia", "Calculate"},
        {[&] { return w->btn_Kropa_->text(); }, "btn_Kropa_", "Pokaż (NEd, MEd)", "Draw (NEd, MEd)"},
        {[&] { return w->btn_ZapiszMN_->text(); }, "btn_ZapiszMN_", "Zapisz M-N", "Save M-N"},
        {[&] { return w->btn_Przekr_->text(); }, "btn_Przekr_", "Pokaż przekrój", "Draw section"},
        {[&] { return w->btn_Wydruk_->text(); }, "btn_Wydruk_", "Drukowanie", "Print"},
        {[&] { return w->btn_Koniec_->text(); }, "btn_Koniec_", "Koniec", "Exit"},
        {[&] { return w->lbe_skN_->EditLabel->text(); }, "lbe_skN_", "Skok N [kN]", "Grid N [kN]"},
        {[&] { return w->lbe_skM_->EditLabel->text(); }, "lbe_skM_", "Skok M [kNm]", "Grid M [kNm]"},
        {[&] { return w->rdb_Met1_->text(); }, "rdb_Met1_", "fck <= 50MPa, prostokąt",
         "fck <= 50MPa, rectangle"},
        {[&] { return w->rdb_Met2_->text(); }, "rdb_Met2_", "fck > 50MPa, prostokąt",
         "fck > 50MPa, rectangle"},
        {[&] { return w->rdb_Met3_->text(); }, "rdb_Met3_", "fck <= 50MPa, parabola",
         "fck <= 50MPa, parabola"},
        {[&] { return w->lbl_Wersja_->text(); }, "lbl_Wersja_", "wersja 2.1", "version 2.1"},
        {[&] { return w->img_LogoVorel_->toolTip(); }, "img_LogoVorel_", "Vorel Quesna, kliknij po info",
         "Vorel Quesna, click for info"},
        // Texts that stay as they are in both languages.
        {[&] { return w->lbe_Fck_->EditLabel->text(); }, "lbe_Fck_", "fck [MPa]", "fck [MPa]"},
        {[&] { return w->lbe_PA5_->EditLabel->text(); }, "lbe_PA5_", "A5 [cm2]", "A5 [cm2]"},
        {[&] { return w->lbe_Mom_->EditLabel->text(); }, "lbe_Mom_", "MEd [kNm]", "MEd [kNm]"},
        {[&] { return w->img_Polski_->toolTip(); }, "img_Polski_", "wersja polska", "wersja polska"},
        {[&] { return w->img_English_->toolTip(); }, "img_English_", "english version", "english version"},
    };
    auto sprawdz = [&](TOznacz_Jezyk jezyk) {
        for (const auto& t : teksty)
            EXPECT_EQ(t.tekst(), QString::fromUtf8(jezyk == pl ? t.polski : t.angielski)) << t.opis;
    };
    sprawdz(pl);  // the layout's own texts are the Polish ones

    klik(w->btn_Oblicz_);
    klik(w->btn_Kropa_);
    const QImage przed = wykres();
    // Neither the flag nor the texts it changes may repaint the window, and with it the drawings.
    LicznikMalowan licznik;
    w->installEventFilter(&licznik);
    klik(w->img_English_);
    QTest::qWait(20);
    w->removeEventFilter(&licznik);
    EXPECT_EQ(licznik.ile, 0);
    EXPECT_EQ(w->wybrany_jezyk, en);
    sprawdz(en);
    EXPECT_TRUE(w->stan().obliczone);
    EXPECT_TRUE(w->stan().pokaz_kropke);
    EXPECT_EQ(wykres(), przed);

    klik(w->img_LogoVorel_);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_TRUE(komunikaty[0].startsWith(QStringLiteral("Programm designed by\r\nVorel\r\nQuesna.\r\n")));

    klik(w->img_Polski_);
    klik(w->img_Polski_);  // the same language again changes nothing
    EXPECT_EQ(w->wybrany_jezyk, pl);
    sprawdz(pl);
}

TEST_F(Okno, AboutAppearsOnceAtTheFirstActivation) {
    w = std::make_unique<Tfrm_rozuvoduz>(*g_obsluga);
    komunikaty.clear();
    // Activation reported again while the box is open.
    prezentacja_komunikatow() = [this](QWidget*, const QString& t) {
        komunikaty.push_back(t);
        QEvent aktywacja(QEvent::WindowActivate);
        QApplication::sendEvent(w.get(), &aktywacja);
        QTest::qWait(10);
    };
    w->show();
    for (int k = 0; k < 3; ++k) {
        QEvent aktywacja(QEvent::WindowActivate);
        QApplication::sendEvent(w.get(), &aktywacja);
        QTest::qWait(10);
    }
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_TRUE(
        komunikaty[0].startsWith(QStringLiteral("Program został wykonany w \r\nVorel\r\nQuesna.\r\n")));
    EXPECT_EQ(komunikaty[0].count(QStringLiteral("\r\n")), 4);
    EXPECT_FALSE(w->pokaz_logo);
}

// Every action of a button can be reached from the keyboard, wherever the focus is in the window.
TEST_F(Okno, KeyboardShortcuts) {
    w->activateWindow();
    int zapisow = 0, wydrukow = 0;
    Tfrm_rozuvoduz::wybor_pliku() = [&](QFileDialog&) {
        ++zapisow;
        return false;
    };
    dialog_druku() = [&](QPrinter&, QWidget*) {
        ++wydrukow;
        return false;
    };

    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::Key_E);  // nothing computed: nothing to save
    EXPECT_EQ(zapisow, 0);
    klawisz(w->lbe_Mom_, Qt::Key_Return);  // no curve: no design point
    EXPECT_FALSE(w->stan().pokaz_kropke);
    klawisz(w->lbe_Fck_, Qt::Key_F9);
    EXPECT_TRUE(w->stan().obliczone);
    klawisz(w->lbe_Mom_, Qt::Key_Return);
    EXPECT_TRUE(w->stan().pokaz_kropke);
    klawisz(w->lbe_Sze_, Qt::CTRL | Qt::Key_E);  // on X11 an edit's own Ctrl+E does not take it
    EXPECT_EQ(zapisow, 1);
    klawisz(w->btn_Przekr_, Qt::CTRL | Qt::Key_P);
    EXPECT_EQ(wydrukow, 1);
    wpisz(w->lbe_Fck_, "45");
    EXPECT_FALSE(w->stan().obliczone);
    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::Key_Return);
    EXPECT_TRUE(w->stan().obliczone);
    EXPECT_FALSE(w->stan().pokaz_kropke);
    klawisz(w->lbe_Sil_, Qt::Key_Enter);  // the keypad's Enter too
    EXPECT_TRUE(w->stan().pokaz_kropke);
    EXPECT_TRUE(komunikaty.empty());

    // The hints name the keys; the captions stay.
    EXPECT_TRUE(w->btn_Oblicz_->toolTip().contains(QStringLiteral("F9")));
    EXPECT_EQ(w->btn_ZapiszMN_->toolTip(), QStringLiteral("Ctrl+E"));
    EXPECT_EQ(w->btn_Oblicz_->text(), QStringLiteral("Obliczenia"));

    klawisz(w->lbe_GammaC_, Qt::CTRL | Qt::Key_Q);
    EXPECT_FALSE(w->isVisible());
}

// What a screen reader reads through Qt's accessibility interface.
TEST_F(Okno, NamesAndDescriptionsForScreenReaders) {
    auto nazwa = [](QObject* o) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
        return i ? i->text(QAccessible::Name) : QStringLiteral("<none>");
    };
    auto opis = [](QObject* o) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
        return i ? i->text(QAccessible::Description) : QStringLiteral("<none>");
    };
    const std::pair<QLineEdit*, const char*> pola[] = {
        {w->lbe_Fck_, "fck [MPa]"},   {w->lbe_Sze_, "b [m]"},        {w->lbe_GammaC_, "gamma_C"},
        {w->lbe_Wys_, "h [m]"},       {w->lbe_Fyd_, "fyd [MPa]"},    {w->lbe_Es_, "Es [GPa]"},
        {w->lbe_Ha1_, "a1 [m]"},      {w->lbe_Ha5_, "a5 [m]"},       {w->lbe_PA1_, "A1 [cm2]"},
        {w->lbe_PA5_, "A5 [cm2]"},    {w->lbe_Sil_, "NEd [kN]"},     {w->lbe_Mom_, "MEd [kNm]"},
        {w->lbe_skN_, "Skok N [kN]"}, {w->lbe_skM_, "Skok M [kNm]"},
    };
    for (const auto& [e, t] : pola)
        EXPECT_EQ(nazwa(e), QString::fromUtf8(t)) << e->objectName().toStdString();
    EXPECT_EQ(nazwa(w->img_Polski_), QStringLiteral("wersja polska"));
    EXPECT_EQ(nazwa(w->img_English_), QStringLiteral("english version"));
    EXPECT_EQ(nazwa(w->img_LogoVorel_), QStringLiteral("Vorel Quesna, kliknij po info"));
    EXPECT_EQ(nazwa(w->img_Wykres_), QStringLiteral("Wykres interakcji N-M"));
    EXPECT_EQ(opis(w->img_Wykres_), QStringLiteral("Brak krzywej aktualnych danych."));
    EXPECT_EQ(opis(w->img_Przekroj_),
              QStringLiteral("Przekrój b = 0,35 m, h = 0,50 m, warstwy zbrojenia: 4."));

    klik(w->btn_Oblicz_);
    EXPECT_EQ(opis(w->img_Wykres_),
              QStringLiteral("Metoda fck <= 50MPa, prostokąt. N od -743,2 do 6874,0 kN, M "
                             "od -475,4 do 475,7 kNm."));
    klik(w->img_English_);
    EXPECT_EQ(nazwa(w->lbe_skN_), QStringLiteral("Grid N [kN]"));
    EXPECT_EQ(nazwa(w->img_LogoVorel_), QStringLiteral("Vorel Quesna, click for info"));
    EXPECT_TRUE(
        opis(w->img_Wykres_).startsWith(QStringLiteral("Method fck <= 50MPa, rectangle. N from -743,2")));
    wpisz(w->lbe_PA3_, "2");
    EXPECT_EQ(opis(w->img_Wykres_), QStringLiteral("No curve of the current data."));
}

TEST_F(Okno, ExitClosesTheWindow) {
    klik(w->btn_Koniec_);
    EXPECT_FALSE(w->isVisible());
}

// One pass through the box the program really shows, closed as a user would press OK.
TEST_F(Okno, TheRealErrorBox) {
    prezentacja_komunikatow() = domyslna_prezentacja();
    QString widziany;
    wpisz(w->lbe_Sze_, "x");
    z_dialogiem<QMessageBox>(
        [&](QMessageBox* box) {
            widziany = box->windowTitle() + QStringLiteral("|") + box->text() + QStringLiteral("|") +
                       QString::number(box->buttons().size()) + QString::number(box->icon()) +
                       QString::number(box->button(QMessageBox::Ok)->icon().isNull());
            box->button(QMessageBox::Ok)->click();
        },
        [&] { klik(w->btn_Oblicz_); });
    EXPECT_EQ(widziany, QStringLiteral("Rozuvoduz N-M|") + kPrefiks +
                            QStringLiteral("'x' is not a valid floating point value|101"));
    EXPECT_FALSE(w->stan().obliczone);
}

}  // namespace
}  // namespace roz

ROZ_GLOWNA_TESTOW_GUI()
