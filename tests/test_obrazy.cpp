// The drawing boxes on screens of any density, their context menus (copying and saving the
// picture), and Qt's own dialogs in the interface's language, on the real window. The tests named
// Gesto* run under QT_SCALE_FACTOR 2 and 1.5, DwaEkrany* on two offscreen screens of ratios 1 and
// 2 (see tests/CMakeLists.txt); the rest at ratio 1.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <functional>

#include "bledy.h"
#include "druk.h"
#include "menu_obrazka.h"
#include "obraz.h"
#include "okno_gui.h"
#include "plik_testowy.h"
#include "tlumaczenia_qt.h"

namespace roz {
namespace {

constexpr QRgb kCzarnyPiksel = 0xff000000;
constexpr QRgb kBialyPiksel = 0xffffffff;

// What the box puts on the screen, in device pixels.
QImage ekran(TObrazek* o) {
    return o->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int zaokraglij(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

class Obrazy : public Okno {
  protected:
    void oblicz_z_kropka() {
        klik(w->btn_Oblicz_);
        wpisz(w->lbe_Mom_, "150");
        wpisz(w->lbe_Sil_, "2000");
        klik(w->btn_Kropa_);
        ASSERT_TRUE(komunikaty.empty());
    }
    // Logical pixels of row `y` of the diagram that belong to a one-pixel horizontal grid line
    // with nothing else near: on the bitmap, the row black and two rows above and below it white,
    // two pixels to either side.
    std::vector<int> linia_siatki(int y) const {
        const QImage& b = wykres();
        auto samotny = [&](int x) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (b.pixel(x + dx, y) != kCzarnyPiksel) return false;
                for (int dy : {-2, -1, 1, 2})
                    if (b.pixel(x + dx, y + dy) != kBialyPiksel) return false;
            }
            return true;
        };
        std::vector<int> x;
        for (int k = 2; k + 2 < b.width(); ++k)
            if (samotny(k)) x.push_back(k);
        return x;
    }
    // The rows of device pixels that show logical row `y`, `grubosc` pixels thick, at ratio r:
    // from the nearest pixel edge, as thick as the width scaled and rounded.
    static std::pair<int, int> wiersze(int y, double r, int grubosc = 1) {
        const int od = zaokraglij(r * y);
        return {od, od + std::max(1, zaokraglij(r * grubosc))};
    }
    // Checks that every pixel of the grid line on row y shows as whole black device rows with
    // white on either side, on the box's screen image.
    void linia_na_ekranie(const QImage& e, int y, double r) {
        const std::vector<int> kolumny = linia_siatki(y);
        ASSERT_GT(kolumny.size(), 100u);
        const auto [od, do_] = wiersze(y, r);
        for (int x : kolumny) {
            const int dx = static_cast<int>(std::floor(r * x + r / 2));
            for (int dy = od; dy < do_; ++dy)
                ASSERT_EQ(e.pixel(dx, dy), kCzarnyPiksel) << x << " " << dy;
            ASSERT_EQ(e.pixel(dx, od - 1), kBialyPiksel) << x << " " << od - 1;
            ASSERT_EQ(e.pixel(dx, do_), kBialyPiksel) << x << " " << do_;
        }
    }
};

// ---- ratio 1 ----

// Where a pixel is a device pixel the boxes show their bitmaps, pixel for pixel.
TEST_F(Obrazy, AtRatioOneTheBoxesShowTheirBitmapsExactly) {
    ASSERT_EQ(w->devicePixelRatioF(), 1);
    oblicz_z_kropka();
    EXPECT_EQ(ekran(w->img_Wykres_), wykres());
    EXPECT_EQ(ekran(w->img_Przekroj_), w->img_Przekroj_->bitmapa);
    w->resize(1000, 600);
    QTest::qWait(10);
    EXPECT_EQ(ekran(w->img_Wykres_), wykres());
    EXPECT_EQ(ekran(w->img_Wykres_).size(), QSize(1000 - 346, 600 - 5));
}

// ---- the boxes' context menus ----

QStringList teksty(TMenuObrazka* m) {
    QStringList t;
    for (QAction* a : m->menu().actions())
        t << a->text();
    return t;
}

// Both boxes offer copying and saving, in the interface's language; the diagram's menu goes on with
// the load combinations, which can be removed or their results saved only once there are some
// (and a current curve), then the views, the N-My curve shown and those about z only for a section
// with its bars in plan. A right click opens the menu, and entries added later take their place.
TEST_F(Obrazy, TheBoxesMenusInTheInterfaceLanguage) {
    const QString kombinacje_pl[] = {
        QStringLiteral("Wczytaj kombinacje obciążeń…"), QStringLiteral("Usuń kombinacje"),
        QStringLiteral("Zapisz wyniki kombinacji…"), QStringLiteral("Wyniki kombinacji")};
    const QString kombinacje_en[] = {
        QStringLiteral("Load load combinations…"), QStringLiteral("Remove combinations"),
        QStringLiteral("Save combination results…"), QStringLiteral("Combination results")};
    const QStringList widoki_pl = {QString(), QStringLiteral("Wykres N-My"),
                                   QStringLiteral("Wykres N-Mz (oś słabsza z)"),
                                   QStringLiteral("Kontur My-Mz przy NEd decydującej")};
    const QStringList widoki_en = {QString(), QStringLiteral("N-My diagram"),
                                   QStringLiteral("N-Mz diagram (minor axis z)"),
                                   QStringLiteral("My-Mz contour at the governing NEd")};
    const QStringList polskie = {QStringLiteral("Kopiuj rysunek"), QStringLiteral("Zapisz rysunek…")};
    const QStringList angielskie = {QStringLiteral("Copy picture"), QStringLiteral("Save picture…")};
    auto dostepne = [](TMenuObrazka* m) {
        std::vector<bool> d;
        for (QAction* a : m->menu().actions())
            if (!a->isSeparator()) d.push_back(a->isEnabled());
        return d;
    };
    EXPECT_EQ(teksty(w->pmn_Wykres_), polskie + QStringList{QString()} +
                                          QStringList(std::begin(kombinacje_pl), std::end(kombinacje_pl)) +
                                          widoki_pl);
    EXPECT_EQ(teksty(w->pmn_Przekroj_), polskie);
    EXPECT_EQ(dostepne(w->pmn_Wykres_),
              (std::vector<bool>{true, true, true, false, false, false, false, false, false}));
    klik(w->img_English_);
    EXPECT_EQ(teksty(w->pmn_Wykres_), angielskie + QStringList{QString()} +
                                          QStringList(std::begin(kombinacje_en), std::end(kombinacje_en)) +
                                          widoki_en);
    EXPECT_EQ(teksty(w->pmn_Przekroj_), angielskie);

    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("kombinacje.csv"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("K1; 1500; 150\n");
    }
    w->wczytaj_kombinacje(plik);
    // No curve yet: nothing to save, but the table shows what there is.
    EXPECT_EQ(dostepne(w->pmn_Wykres_),
              (std::vector<bool>{true, true, true, true, false, true, false, false, false}));
    klik(w->btn_Oblicz_);
    EXPECT_EQ(dostepne(w->pmn_Wykres_),
              (std::vector<bool>{true, true, true, true, true, true, false, false, false}));
    w->pmn_Wykres_->menu().actions().at(4)->trigger();  // remove
    EXPECT_TRUE(w->kombinacje().empty());

    QContextMenuEvent prawy(QContextMenuEvent::Mouse, QPoint(100, 100),
                            w->img_Wykres_->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(w->img_Wykres_, &prawy);
    auto* otwarte = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(otwarte, nullptr);
    EXPECT_EQ(otwarte, &w->pmn_Wykres_->menu());
    otwarte->close();

    int wywolan = 0;
    w->pmn_Przekroj_->dodaj_separator();
    w->pmn_Przekroj_->dodaj(Napis::WczytajKombinacje, [&] { ++wywolan; });
    const QList<QAction*> pozycje = w->pmn_Przekroj_->menu().actions();
    ASSERT_EQ(pozycje.size(), 4);
    EXPECT_TRUE(pozycje[2]->isSeparator());
    EXPECT_EQ(pozycje[3]->text(), QStringLiteral("Load load combinations…"));
    pozycje[3]->trigger();
    EXPECT_EQ(wywolan, 1);
    EXPECT_EQ(teksty(w->pmn_Wykres_).size(), 11);  // the diagram's menu is its own
}

// The clipboard gets the diagram as a PNG at twice its size, recorded at 192 dpi so that it keeps
// its size on paper, and as an SVG whose labels are text.
TEST_F(Obrazy, CopyPutsAPngAtTwiceTheSizeAndAnSvgOnTheClipboard) {
    klik(w->btn_Oblicz_);
    QApplication::clipboard()->clear();
    w->pmn_Wykres_->menu().actions().at(0)->trigger();
    const QMimeData* dane = QApplication::clipboard()->mimeData();
    ASSERT_NE(dane, nullptr);
    ASSERT_TRUE(dane->hasFormat(QStringLiteral("image/png")));
    ASSERT_TRUE(dane->hasFormat(QStringLiteral("image/svg+xml")));
    const QImage png = QImage::fromData(dane->data(QStringLiteral("image/png")), "PNG");
    EXPECT_EQ(png.size(), QSize(1092, 1036));
    EXPECT_NEAR(png.dotsPerMeterX() * 0.0254, 192, 0.5);
    linia_na_ekranie(png.convertToFormat(QImage::Format_RGB32), 390, 2);
    const QByteArray svg = dane->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(svg.contains(">1000kN</text>")) << svg.left(2000).toStdString();
    EXPECT_TRUE(svg.contains(">0kNm</text>"));
    EXPECT_TRUE(komunikaty.empty());

    w->pmn_Przekroj_->menu().actions().at(0)->trigger();  // the sketch: "b", "h", "M", "N" as text
    EXPECT_EQ(
        QImage::fromData(QApplication::clipboard()->mimeData()->data(QStringLiteral("image/png"))).size(),
        QSize(416, 346));
    EXPECT_TRUE(
        QApplication::clipboard()->mimeData()->data(QStringLiteral("image/svg+xml")).contains(">ai</text>"));
}

class ZapisRysunku : public Obrazy {
  protected:
    QTemporaryDir katalog;

    // "Zapisz rysunek…" of `menu`, with `akcja` driving the dialog in place of the user.
    void zapisz_rysunek(TMenuObrazka* menu, const std::function<void(QFileDialog*)>& akcja) {
        z_dialogiem_pliku(akcja, [menu] { menu->menu().actions().at(1)->trigger(); });
    }
    // Chooses the dialog's k-th kind as a user does in its list, types `nazwa` and presses Save.
    void zapisz(TMenuObrazka* menu, int k, const QString& nazwa) {
        zapisz_rysunek(menu, [&](QFileDialog* d) {
            auto* typy = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(typy, nullptr);
            typy->setCurrentIndex(k);
            emit typy->activated(k);  // as QComboBox does when the user picks an item
            emit typy->textActivated(typy->itemText(k));
            nazwa_pliku(d)->setText(katalog.filePath(nazwa));
            zatwierdz(d);
        });
    }
};

// Each kind the dialog offers, typed without an extension: the file gets the kind's extension and
// holds the picture in that form.
TEST_F(ZapisRysunku, EveryKindTheDialogOffers) {
    klik(w->btn_Oblicz_);
    QStringList filtry;
    QString tytul, oferowana;
    bool wlasny = false;
    zapisz_rysunek(w->pmn_Wykres_, [&](QFileDialog* d) {
        tytul = d->windowTitle();
        filtry = d->nameFilters();
        oferowana = nazwa_pliku(d)->text();
        wlasny = d->testOption(QFileDialog::DontUseNativeDialog);
        d->reject();
    });
    EXPECT_EQ(tytul, QStringLiteral("Zapisz rysunek"));
    EXPECT_EQ(filtry,
              (QStringList{QStringLiteral("Obraz PNG (*.png)"), QStringLiteral("Obraz PNG, 2× (*.png)"),
                           QStringLiteral("Obraz PNG, 4× (*.png)"), QStringLiteral("Rysunek SVG (*.svg)"),
                           QStringLiteral("Dokument PDF (*.pdf)")}));
    EXPECT_EQ(oferowana, QStringLiteral("wykres_N-M"));
    EXPECT_TRUE(wlasny);

    zapisz(w->pmn_Wykres_, 0, QStringLiteral("w1"));
    EXPECT_EQ(QImage(katalog.filePath(QStringLiteral("w1.png"))).convertToFormat(QImage::Format_RGB32),
              wykres());
    zapisz(w->pmn_Wykres_, 1, QStringLiteral("w2"));
    EXPECT_EQ(QImage(katalog.filePath(QStringLiteral("w2.png"))).size(), QSize(1092, 1036));
    zapisz(w->pmn_Wykres_, 2, QStringLiteral("w4"));
    const QImage w4(katalog.filePath(QStringLiteral("w4.png")));
    EXPECT_EQ(w4.size(), QSize(2184, 2072));
    linia_na_ekranie(w4.convertToFormat(QImage::Format_RGB32), 390, 4);
    zapisz(w->pmn_Wykres_, 3, QStringLiteral("w"));
    const std::string svg = test::plik(katalog.filePath(QStringLiteral("w.svg")));
    EXPECT_NE(svg.find(">7000kN</text>"), std::string::npos);
    EXPECT_NE(svg.find("<title>Krzywa interakcji N-M</title>"), std::string::npos);
    zapisz(w->pmn_Wykres_, 4, QStringLiteral("w"));
    const QString pdf = katalog.filePath(QStringLiteral("w.pdf"));
    EXPECT_TRUE(test::wyjscie_programu(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                    .contains(QStringLiteral("1000kN")));
    const QString info = test::wyjscie_programu(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n")))) << info.toStdString();
    // 546 × 518 at 96 dpi are 409.5 × 388.5 points; Qt gives a page whole points.
    EXPECT_TRUE(info.contains(QStringLiteral("410 x 389 pts"))) << info.toStdString();
    EXPECT_TRUE(komunikaty.empty());

    // The next save opens with the kind chosen last, and the name the user types decides when its
    // extension names a kind.
    zapisz_rysunek(w->pmn_Przekroj_, [&](QFileDialog* d) {
        EXPECT_EQ(d->selectedNameFilter(), QStringLiteral("Dokument PDF (*.pdf)"));
        EXPECT_EQ(nazwa_pliku(d)->text(), QStringLiteral("przekroj"));
        d->reject();
    });
    zapisz(w->pmn_Przekroj_, 0, QStringLiteral("przekroj.SVG"));
    EXPECT_EQ(test::plik(katalog.filePath(QStringLiteral("przekroj.SVG"))).rfind("<?xml", 0), 0u);
}

// A file that cannot be replaced keeps what it had, and the error is shown once.
TEST_F(ZapisRysunku, AFileThatCannotBeWrittenKeepsItsContents) {
    const QString cel = katalog.filePath(QStringLiteral("stary.png"));
    {
        QFile f(cel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the engineer's earlier picture");
    }
    QFile::setPermissions(cel, QFile::ReadOwner | QFile::ReadGroup);
    zapisz(w->pmn_Wykres_, 0, QStringLiteral("stary.png"));
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], kPrefiks + cel + QStringLiteral(": nie można zapisać pliku: brak uprawnień"));
    EXPECT_EQ(test::plik(cel), "the engineer's earlier picture");
}

// A picture that cannot be made (here a bitmap too large to hold, so null) is an error, never an
// empty file reported as saved.
TEST(ObrazBezDanych, APictureThatCannotBeMadeIsAnError) {
    const Rysunek pusty;
    try {
        bajty_rysunku(pusty, QImage(), {FormatRysunku::Png, 1}, QStringLiteral("x"));
        ADD_FAILURE() << "no error";
    } catch (const Blad& e) {
        EXPECT_EQ(e.komunikat(en), "The picture could not be made as PNG");
    }
}

// ---- Qt's own dialogs in the interface's language ----

// The buttons' texts of a dialog, for comparing its language.
QStringList przyciski(QWidget* d) {
    QStringList t;
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (!b->text().isEmpty()) t << b->text().remove('&');
    return t;
}

// The export dialog speaks the interface's language in Qt's own texts and keeps the program's
// own texts (title, filters, encodings) in both; so does the print dialog; the flags switch them.
TEST_F(Obrazy, QtsDialogsFollowTheInterfaceLanguage) {
    klik(w->btn_Oblicz_);  // only a current curve is saved
    QStringList po_polsku, po_angielsku;
    QString tytul;
    QStringList filtry, kodowania;
    auto zajrzyj = [&](QStringList& teksty) {
        zapisz_dialogiem([&](QFileDialog* d) {
            teksty = przyciski(d);
            tytul = d->windowTitle();
            filtry = d->nameFilters();
            auto* k = d->findChild<QComboBox*>(QStringLiteral("kodowanie"));
            kodowania.clear();
            for (int i = 0; k && i < k->count(); ++i)
                kodowania << k->itemText(i);
            d->reject();
        });
        EXPECT_EQ(tytul, QStringLiteral("Zapisywanie danych"));
        EXPECT_EQ(filtry, (QStringList{QStringLiteral("Pliki tekstowe (*.txt) (*.txt)"),
                                       QStringLiteral("Wszystkie pliki (*)")}));
        EXPECT_EQ(kodowania, (QStringList{QStringLiteral("ANSI"), QStringLiteral("ASCII"),
                                          QStringLiteral("Unicode"), QStringLiteral("UTF-8")}));
    };
    zajrzyj(po_polsku);
    EXPECT_TRUE(po_polsku.contains(QStringLiteral("Zachowaj"))) << po_polsku.join('|').toStdString();
    EXPECT_TRUE(po_polsku.contains(QStringLiteral("Anuluj"))) << po_polsku.join('|').toStdString();
    klik(w->img_English_);
    zajrzyj(po_angielsku);
    EXPECT_TRUE(po_angielsku.contains(QStringLiteral("Save"))) << po_angielsku.join('|').toStdString();
    EXPECT_TRUE(po_angielsku.contains(QStringLiteral("Cancel")));

    QStringList tytuly;
    dialog_druku() = [&](QPrinter& d, QWidget* rodzic) {
        QPrintDialog prd_Druk_(&d, rodzic);
        tytuly << prd_Druk_.windowTitle();
        return false;
    };
    klik(w->btn_Wydruk_);
    klik(w->img_Polski_);
    klik(w->btn_Wydruk_);
    EXPECT_EQ(tytuly, (QStringList{QStringLiteral("Print"), QStringLiteral("Drukowanie")}));
    EXPECT_TRUE(komunikaty.empty());
}

// The window's other file dialogs (the section file, the load combinations) speak it too.
TEST_F(Obrazy, EveryFileDialogOfTheWindowSpeaksTheInterfaceLanguage) {
    std::vector<QStringList> teksty;
    Tfrm_rozuvoduz::wybor_pliku() = [&](QFileDialog& d) {
        teksty.push_back(przyciski(&d));
        return false;
    };
    for (TOznacz_Jezyk jezyk : {pl, en}) {
        klik(jezyk == pl ? w->img_Polski_ : w->img_English_);
        w->Otworz_Przekroj_Click();
        w->Zapisz_Przekroj_Jako_Click();
        w->Wczytaj_Kombinacje_Click();
    }
    ASSERT_EQ(teksty.size(), 6u);
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_TRUE(teksty[k].contains(k < 3 ? QStringLiteral("Anuluj") : QStringLiteral("Cancel")))
            << k << ": " << teksty[k].join('|').toStdString();
}

// Nothing is loaded for Qt's dialogs while the window starts; Qt's texts are Polish only while a
// dialog needs them, and putting them into another language does not repaint the window.
TEST_F(Obrazy, QtsTextsArePolishOnlyForTheDialogsAndRepaintNothing) {
    ASSERT_NO_FATAL_FAILURE(nowe_okno());
    auto druk = [] { return QCoreApplication::translate("QPrintDialog", "Print"); };
    EXPECT_EQ(druk(), QStringLiteral("Print"));

    LicznikMalowan licznik;
    w->installEventFilter(&licznik);
    {
        const TJezykDialogowQt polskie(pl);
        QTest::qWait(20);
        EXPECT_EQ(druk(), QStringLiteral("Drukowanie"));
    }
    QTest::qWait(20);
    w->removeEventFilter(&licznik);
    EXPECT_EQ(licznik.ile, 0);
    EXPECT_EQ(druk(), QStringLiteral("Print"));
}

// ---- ratio 2 and 1.5 ----

class Gesto : public Obrazy {
  protected:
    double r = 1;
    void SetUp() override {
        Obrazy::SetUp();
        r = w->devicePixelRatioF();
        ASSERT_NE(r, 1) << "run under QT_SCALE_FACTOR=2 or 1.5";
    }
};

// The diagram's grid lines and axes are whole black device pixels at their scaled places, and the
// bitmaps the tests read are as at ratio 1.
TEST_F(Gesto, GridLinesAndAxesAreWholeDevicePixelsAtTheirPlaces) {
    oblicz_z_kropka();
    EXPECT_EQ(wykres().size(), QSize(546, 518));
    EXPECT_EQ(wykres(), wykres_wzorcowy(true));
    const QImage e = ekran(w->img_Wykres_);
    EXPECT_EQ(e.size(), QSize(static_cast<int>(std::ceil(546 * r)), static_cast<int>(std::ceil(518 * r))));
    // The default curve: ch = 65, N = 1000 on row 390, the N = 0 axis two pixels on rows 455, 456.
    linia_na_ekranie(e, 390, r);
    const auto [od, do_] = wiersze(455, r, 2);
    for (int x = 60; x < 500; x += 7) {
        const int dx = static_cast<int>(std::floor(r * x + r / 2));
        for (int dy = od; dy < do_; ++dy)
            ASSERT_EQ(e.pixel(dx, dy), kCzarnyPiksel) << x << " " << dy;
    }
    // The design point (150, 2000): green at its centre's device pixel.
    int zielone = 0;
    for (int y = 0; y < e.height(); ++y)
        for (int x = 0; x < e.width(); ++x)
            zielone += e.pixel(x, y) == 0xff008000;
    EXPECT_GT(zielone, 15 * r * r);
    // The sketch's outline: its left edge at x = 17 is whole device columns.
    const QImage s = ekran(w->img_Przekroj_);
    const auto [lewa, prawa] = wiersze(17, r);
    for (int dx = lewa; dx < prawa; ++dx)
        EXPECT_EQ(s.pixel(dx, zaokraglij(100 * r)), kCzarnyPiksel) << dx;
    EXPECT_EQ(s.pixel(lewa - 1, zaokraglij(100 * r)), kBialyPiksel);
    EXPECT_EQ(s.pixel(prawa, zaokraglij(100 * r)), kBialyPiksel);
}

// A label, drawn in its font at the device's size: a doubled bitmap would have every aligned
// 2 × 2 block of one colour.
TEST_F(Gesto, LabelsAreDrawnAtTheDeviceSizeNotMagnified) {
    if (r != 2) GTEST_SKIP() << "the block test needs ratio 2";
    klik(w->btn_Oblicz_);
    const QImage e = ekran(w->img_Wykres_);
    // "1000kN" at (2, 392): its box, doubled.
    int niejednolite = 0, ciemne = 0;
    for (int y = 784; y < 784 + 26; y += 2)
        for (int x = 4; x < 4 + 70; x += 2) {
            const QRgb a = e.pixel(x, y);
            ciemne += qGray(a) < 100;
            niejednolite += a != e.pixel(x + 1, y) || a != e.pixel(x, y + 1) || a != e.pixel(x + 1, y + 1);
        }
    EXPECT_GT(ciemne, 10);
    EXPECT_GT(niejednolite, 20);
}

// What the screen shows follows every change: blanking, a new calculation, a larger window.
TEST_F(Gesto, TheScreenFollowsBlankingRedrawingAndResizing) {
    klik(w->btn_Oblicz_);
    auto biale = [](const QImage& e) {
        for (int y = 0; y < e.height(); ++y)
            for (int x = 0; x < e.width(); ++x)
                if (e.pixel(x, y) != kBialyPiksel) return false;
        return true;
    };
    EXPECT_FALSE(biale(ekran(w->img_Wykres_)));
    wpisz(w->lbe_Fck_, "45");
    EXPECT_TRUE(biale(ekran(w->img_Wykres_)));
    klik(w->btn_Oblicz_);
    EXPECT_FALSE(biale(ekran(w->img_Wykres_)));
    w->resize(1000, 600);
    QTest::qWait(10);
    const QImage e = ekran(w->img_Wykres_);
    EXPECT_EQ(e.size(), QSize(static_cast<int>(std::ceil(654 * r)), static_cast<int>(std::ceil(595 * r))));
    // The taller diagram: ch = nearest(595 / 8) = 74, N = 1000 on row 6·74.
    linia_na_ekranie(e, 6 * 74, r);
}

// ---- a window moved between screens ----

// Offscreen screens: "zwykly" at ratio 1 from x = 0, "gesty" at ratio 2 from x = 1920.
class DwaEkrany : public Obrazy {};

TEST_F(DwaEkrany, AWindowMovedToADenserScreenPaintsAtItsRatio) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "run with the two-screen offscreen configuration";
    w->move(100, 100);
    QTest::qWait(20);
    klik(w->btn_Oblicz_);
    ASSERT_EQ(w->devicePixelRatioF(), 1);
    EXPECT_EQ(ekran(w->img_Wykres_), wykres());

    w->move(2000, 100);
    QTest::qWait(50);
    ASSERT_EQ(w->devicePixelRatioF(), 2);
    const QImage e = ekran(w->img_Wykres_);
    EXPECT_EQ(e.size(), QSize(1092, 1036));
    linia_na_ekranie(e, 390, 2);

    w->move(100, 100);
    QTest::qWait(50);
    EXPECT_EQ(ekran(w->img_Wykres_), wykres());
}

}  // namespace
}  // namespace roz

ROZ_GLOWNA_TESTOW_GUI()
