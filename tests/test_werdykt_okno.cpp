// The verdict in the real window: the area under the flags, load combinations from files, the
// hints of the diagram's points, sections that cannot exist, and the section file.
#include <sys/stat.h>

#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QUrl>
#include <QWindow>

#include "kombinacje.h"
#include "liczby.h"
#include "nazwy.h"
#include "ocena_przekroju.h"
#include "okno_gui.h"
#include "parametry_slupa.h"
#include "plik_testowy.h"
#include "slup.h"
#include "tabela_wynikow.h"
#include "werdykt.h"

namespace roz {
namespace {

class Werdykty : public Okno {
  protected:
    QTemporaryDir katalog;

    QString obszar() const {
        QTextDocument d;
        d.setHtml(w->lbl_Werdykt()->text());
        return d.toPlainText();
    }
    QString plik(const char* nazwa, const QByteArray& tresc) {
        return test::zapisz(katalog.filePath(QString::fromUtf8(nazwa)), tresc);
    }
    void pokaz_punkt(const char* NEd, const char* MEd) {
        wpisz(w->lbe_Sil_, QString::fromUtf8(NEd));
        wpisz(w->lbe_Mom_, QString::fromUtf8(MEd));
        klik(w->btn_Kropa_);
    }
    // η of the point on the current curve as the window judges it (the minimum eccentricity on),
    // from the column checks themselves.
    double eta(double NEd, double MEd) const {
        const int model = w->rdb_Met2_->isChecked() ? 2 : w->rdb_Met3_->isChecked() ? 3 : 1;
        return *SprawdzenieSlupa(w->stan(), model, DaneSlupa{}).ocen(NEd, MEd).werdykt.eta;
    }
};

TEST_F(Werdykty, TheAreaSaysWhatTheDesignPointGets) {
    EXPECT_EQ(w->lbl_Werdykt()->geometry(), QRect(5, 448, 117, 50));
    EXPECT_EQ(obszar(), QString());
    klik(w->btn_Oblicz_);
    EXPECT_EQ(obszar(), QString());  // nothing to say before the point is shown

    pokaz_punkt("2000", "150");
    const QString eta_tekst = QString::fromStdString(format_eta(eta(2000, 150), 2));
    EXPECT_EQ(obszar(), QStringLiteral("✔ η = ") + eta_tekst + QStringLiteral("\nnośność wystarczająca"));
    EXPECT_TRUE(w->lbl_Werdykt()->text().contains(QStringLiteral("#008000")));

    pokaz_punkt("2000", "600");
    EXPECT_TRUE(obszar().endsWith(QStringLiteral("\nnośność przekroczona"))) << obszar().toStdString();
    EXPECT_TRUE(obszar().startsWith(QStringLiteral("✘ η = 1,")));
    EXPECT_TRUE(w->lbl_Werdykt()->text().contains(QStringLiteral("#c00000")));
    klik(w->img_English_);
    EXPECT_TRUE(obszar().endsWith(QStringLiteral("\ncapacity exceeded")));
    klik(w->img_Polski_);

    // A point exactly on the curve: a vertex of branch 1 whose moment is not below NEd·e0, so that
    // the point judged is the point itself.
    const StanObliczen& s = w->stan();
    int i = 200;
    while (s.tsil1[i] > 0 && std::abs(s.tmom1[i]) < 0.02 * s.tsil1[i])
        --i;
    wpisz(w->lbe_Sil_, QString::fromStdString(format_ogolny(s.tsil1[i])));
    wpisz(w->lbe_Mom_, QString::fromStdString(format_ogolny(s.tmom1[i])));
    klik(w->btn_Kropa_);
    EXPECT_EQ(obszar(), QStringLiteral("✔ η = 1,00\nnośność wystarczająca"));

    // It empties with the curve, and a failed calculation leaves nothing about the point.
    wpisz(w->lbe_Fck_, "45");
    EXPECT_EQ(obszar(), QString());
    klik(w->btn_Oblicz_);
    klik(w->btn_Kropa_);
    EXPECT_FALSE(obszar().isEmpty());
    wpisz(w->lbe_Mom_, "x");
    klik(w->btn_Oblicz_);
    EXPECT_EQ(obszar(), QString());
    EXPECT_TRUE(w->stan().obliczone);  // a bad MEd leaves the curve

    // What the area says follows the point as drawn: one that cannot be drawn any more is not judged.
    wpisz(w->lbe_Mom_, "100");
    klik(w->btn_Oblicz_);
    klik(w->btn_Kropa_);
    ASSERT_FALSE(obszar().isEmpty());
    wpisz(w->lbe_Sil_, "y");
    komunikaty.clear();
    w->repaint();
    QTest::qWait(10);
    EXPECT_EQ(obszar(), QString());
    EXPECT_EQ(komunikaty.size(), 1u);

    // Anchored to the bottom, like the version label.
    w->resize(900, 600);
    QTest::qWait(10);
    EXPECT_EQ(w->lbl_Werdykt()->geometry(), QRect(5, 448 + 77, 117, 50));
}

// Outside the model's range nothing says carried or not: the area's lines are amber, without ✔ or
// ✘, and the reason stands whole in the strip over the diagram.
TEST_F(Werdykty, OutsideTheModelsRangeNoVerdictIsGiven) {
    // Every state of the area is readable: set in lines no narrower than 10 px that fit it
    // whole, and the hint holds everything it says in full.
    auto czytelny = [&](const QString& pelny) {
        const QLabel& l = *w->lbl_Werdykt();
        EXPECT_GE(l.font().pixelSize(), 10);
        EXPECT_FALSE(l.wordWrap());
        const QFontMetrics m(l.font());
        const QStringList wiersze = obszar().split(QLatin1Char('\n'));
        EXPECT_LE(wiersze.size() * m.lineSpacing(), l.height()) << obszar().toStdString();
        for (const QString& t : wiersze)
            EXPECT_LE(m.horizontalAdvance(t), l.width()) << t.toStdString();
        QTextDocument d;
        d.setHtml(l.toolTip());
        EXPECT_EQ(d.toPlainText(), pelny);
    };
    // The strip shows its text whole: wrapped to the diagram's width, as tall as the lines need.
    QLabel* pasek = w->findChild<QLabel*>(QStringLiteral("lbl_Ostrzezenia_"));
    ASSERT_TRUE(pasek);
    auto pasek_caly = [&](const QString& tekst) {
        EXPECT_TRUE(pasek->isVisible());
        EXPECT_EQ(pasek->text(), tekst);
        EXPECT_EQ(pasek->textFormat(), Qt::PlainText);
        EXPECT_GE(pasek->height(), pasek->heightForWidth(pasek->width()));
        EXPECT_EQ(pasek->width(), w->pnl_Wykres_->width() - 2);
    };
    const QString powod = QStringLiteral("⚠ fck = 30 MPa poza zakresem modelu (fck > 50 MPa): brak werdyktu");
    klik(w->btn_Oblicz_);
    EXPECT_FALSE(pasek->isVisible());  // within the range: no strip
    klik(w->rdb_Met2_);
    wpisz(w->lbe_Fck_, "30");
    klik(w->btn_Oblicz_);
    EXPECT_EQ(obszar(), QString());
    pasek_caly(powod);

    pokaz_punkt("1500", "100");
    const QString punkt = QStringLiteral("η = ") + QString::fromStdString(format_eta(eta(1500, 100), 2)) +
                          QStringLiteral("\nbrak werdyktu");
    EXPECT_EQ(obszar(), punkt);
    EXPECT_TRUE(w->lbl_Werdykt()->text().contains(QStringLiteral("#a05000")));
    EXPECT_FALSE(w->lbl_Werdykt()->text().contains(QStringLiteral("#008000")));
    czytelny(punkt + QLatin1Char('\n') + powod);
    pasek_caly(powod);

    // A combination as well: a name too long for the area ends in an ellipsis there and stands
    // whole in the hint; its marker is neutral.
    const QString nazwa = QStringLiteral("Słup S12, kondygnacja 3, obwiednia");
    upusc(plik("k.csv", nazwa.toUtf8() + "; 3000; 480\n"));
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    const QStringList wiersze = obszar().split(QLatin1Char('\n'));
    ASSERT_EQ(wiersze.size(), 3) << obszar().toStdString();
    EXPECT_TRUE(wiersze[2].startsWith(QStringLiteral("maks. η = "))) << wiersze[2].toStdString();
    EXPECT_TRUE(wiersze[2].endsWith(QStringLiteral("…"))) << wiersze[2].toStdString();
    const QString kombinacja = QStringLiteral("maks. η = ") +
                               QString::fromStdString(format_eta(eta(3000, 480), 2)) + QStringLiteral(" (") +
                               nazwa + QLatin1Char(')');
    czytelny(punkt + QLatin1Char('\n') + kombinacja + QLatin1Char('\n') + powod);
    klik(w->img_English_);
    EXPECT_TRUE(obszar().contains(QStringLiteral("\nno verdict\nmax. η = "))) << obszar().toStdString();
    pasek_caly(QStringLiteral("⚠ fck = 30 MPa outside the model's range (fck > 50 MPa): no verdict"));
    klik(w->img_Polski_);

    // Back within the range, the strip goes.
    klik(w->rdb_Met1_);
    klik(w->btn_Oblicz_);
    EXPECT_FALSE(pasek->isVisible());
}

TEST_F(Werdykty, LoadCombinationsTheirVerdictsAndResults) {
    klik(w->btn_Oblicz_);
    const QString k =
        plik("kombinacje.csv", "Nazwa; NEd; MEd\nK1; 1500; 150\nK2; 800; -120\nK3; 3000; 480\n");
    Tfrm_rozuvoduz::wybor_pliku() = [&](QFileDialog& d) {
        ++dialogow;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Wczytaj kombinacje obciążeń"));
        d.selectFile(k);
        return true;
    };
    w->Wczytaj_Kombinacje_Click();
    ASSERT_EQ(dialogow, 1);
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    ASSERT_EQ(w->kombinacje().size(), 3u);
    // Judged with the column checks as the window has them: the minimum eccentricity alone.
    const SprawdzenieSlupa sprawdzenie(w->stan(), 1, DaneSlupa{});
    const std::vector<OcenaObciazenia> oceny = sprawdzenie.ocen(w->kombinacje());
    const std::size_t d = *decydujaca(oceny);
    EXPECT_EQ(w->kombinacje()[d].nazwa, "K3");
    EXPECT_EQ(obszar(), QStringLiteral("✘ maks. η = ") +
                            QString::fromStdString(format_eta(*oceny[d].werdykt.eta, 2)) +
                            QStringLiteral(" (K3)"));

    // Both verdicts side by side.
    pokaz_punkt("2000", "150");
    EXPECT_TRUE(obszar().startsWith(QStringLiteral("✔ η = ")));
    EXPECT_TRUE(obszar().endsWith(QStringLiteral(" (K3)")));

    // A bad file dropped on the window: one message naming the file, the line and its text; the
    // combinations loaded before stay.
    upusc(plik("zle.csv", "K1; 1500; 150\nK2; 1.5.; 3\n"));
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0],
              kPrefiks + QStringLiteral("zle.csv, wiersz 2: „K2; 1.5.; 3” – NEd nie jest liczbą"));
    EXPECT_EQ(w->kombinacje().size(), 3u);
    klik(w->img_English_);
    upusc(plik("zle.csv", "K1; 1500; 150\nK2; 1.5.; 3\n"));
    ASSERT_EQ(komunikaty.size(), 2u);
    EXPECT_EQ(komunikaty[1],
              kPrefiks + QStringLiteral("zle.csv, line 2: “K2; 1.5.; 3” – NEd is not a number"));
    klik(w->img_Polski_);

    // The results file, atomically, in the interface language.
    const QString wyniki = katalog.filePath(QStringLiteral("wyniki"));
    Tfrm_rozuvoduz::wybor_pliku() = [&](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        d.selectFile(wyniki);
        return true;
    };
    w->Zapisz_Wyniki_Kombinacji_Click();
    // The design point shown first, then the combinations, as --sprawdz writes them.
    const std::string zapisane = test::plik(wyniki + QStringLiteral(".csv"));
    EXPECT_EQ(zapisane, wyniki_przekroju(OcenaPrzekroju(sprawdzenie, 2000, 150, w->kombinacje()), pl));
    EXPECT_TRUE(
        zapisane.starts_with("nazwa; NEd [kN]; MEd [kNm]; η; MRd+ [kNm]; MRd− [kNm]; werdykt; MEd "
                             "[kNm]; uwagi\r\n# przekrój brutto: pola prętów nie odjęte od betonu\r\n"
                             "(NEd, MEd); 2000; 150; "))
        << zapisane;
    EXPECT_TRUE(zapisane.ends_with(wyniki_kombinacji(w->kombinacje(), oceny, pl)));

    w->Usun_Kombinacje_Click();
    EXPECT_TRUE(w->kombinacje().empty());
    EXPECT_FALSE(obszar().contains(QStringLiteral("K3")));
}

TEST_F(Werdykty, DroppingACombinationsFileLoadsIt) {
    klik(w->btn_Oblicz_);
    upusc(plik("k.txt", "1500\t150\n800\t-120\n"));
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    ASSERT_EQ(w->kombinacje().size(), 2u);
    EXPECT_EQ(w->kombinacje()[1].nazwa, "2");  // no name: the line number
    EXPECT_TRUE(obszar().startsWith(QStringLiteral("✔ maks. η = 0,"))) << obszar().toStdString();

    // A device that never ends and a FIFO no one writes to are refused at once, not waited for.
    const QString fifo = katalog.filePath(QStringLiteral("fifo.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    upusc(QStringLiteral("/dev/zero"));
    upusc(fifo);
    ASSERT_EQ(komunikaty.size(), 2u);
    EXPECT_EQ(komunikaty[0], kPrefiks + QStringLiteral("zero: to nie jest zwykły plik"));
    EXPECT_EQ(komunikaty[1], kPrefiks + QStringLiteral("fifo.txt: to nie jest zwykły plik"));
    EXPECT_EQ(w->kombinacje().size(), 2u);
}

// The markers: over the curve and under the design point, a circle when carried, a red cross
// when not, the governing one named; only on a current curve.
TEST_F(Werdykty, MarkersOnTheDiagram) {
    klik(w->btn_Oblicz_);
    const QImage bez = wykres();
    upusc(plik("k.csv", "K1; 1500; 150\nK3; 2500; 480\n"));
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    pokaz_punkt("1500", "150");  // the point on top of K1's circle

    EXPECT_EQ(wykres(), wykres_wzorcowy(true, {{150, 1500, true, ""}, {480, 2500, false, "K3"}}));

    const SkalaWykresu k = skala_wykresu(wykres().width(), wykres().height(), w->stan(), czytaj_kroki(*w));
    const int x3 = static_cast<int>(k.x(480)), y3 = static_cast<int>(k.y(2500));
    EXPECT_EQ(wykres().pixel(x3, y3), qRgb(192, 0, 0));  // the cross's centre
    EXPECT_EQ(wykres().pixel(x3 - 4, y3 - 4), qRgb(192, 0, 0));
    int tekst = 0;  // the name, dark on white, beside it
    for (int y = y3 - 15; y < y3 - 2; ++y)
        for (int x = x3 + 7; x < x3 + 25; ++x)
            tekst += qGray(wykres().pixel(x, y)) < 100;
    EXPECT_GT(tekst, 10);
    const int x1 = static_cast<int>(k.x(150)), y1 = static_cast<int>(k.y(1500));
    EXPECT_EQ(wykres().pixel(x1, y1), qRgb(0, 128, 0));  // the design point hides K1's circle

    // Hidden with the curve, back with the next one; gone when removed.
    wpisz(w->lbe_PA3_, "1");
    EXPECT_TRUE(biale(wykres()));
    wpisz(w->lbe_PA3_, "0,00");
    klik(w->btn_Oblicz_);
    EXPECT_EQ(wykres().pixel(x3, y3), qRgb(192, 0, 0));
    w->Usun_Kombinacje_Click();
    EXPECT_EQ(wykres(), bez);
}

// A combination off the diagram, here the governing one, stands at the picture's edge in its
// marker's style with an arrow pointing past it, and has its hint there.
TEST_F(Werdykty, ACombinationOffTheDiagramStandsAtItsEdge) {
    klik(w->btn_Oblicz_);
    upusc(plik("k.csv", "K1; 1500; 150\nK9; 2000; 1600\n"));
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    EXPECT_TRUE(obszar().endsWith(QStringLiteral(" (K9)"))) << obszar().toStdString();
    const SkalaWykresu k = skala_wykresu(wykres().width(), wykres().height(), w->stan(), czytaj_kroki(*w));
    ASSERT_GE(k.x(1600), wykres().width());  // beyond the right edge
    const auto m = miejsce_znacznika(k, wykres().width(), wykres().height(), 1600, 2000);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->kx, 1);
    EXPECT_EQ(m->ky, 0);
    EXPECT_EQ(m->x, wykres().width() - 21);
    EXPECT_EQ(m->y, k.y(2000));

    EXPECT_EQ(wykres(), wykres_wzorcowy(false, {{150, 1500, true, ""}, {1600, 2000, false, "K9"}}));
    const int x = static_cast<int>(m->x), y = static_cast<int>(m->y);
    const int xg = static_cast<int>(m->x_grotu());
    EXPECT_EQ(wykres().pixel(x, y), qRgb(192, 0, 0));       // the cross
    EXPECT_EQ(wykres().pixel(xg - 1, y), qRgb(192, 0, 0));  // the arrow, up to its tip
    EXPECT_EQ(wykres().pixel(xg - 3, y - 2), qRgb(192, 0, 0));
    EXPECT_NE(wykres().pixel(xg + 1, y), qRgb(192, 0, 0));

    const QString podpowiedz = QStringLiteral("K9\nNEd = 2000 kN\nMEd = 1600 kNm\nη = ") +
                               QString::fromStdString(format_eta(eta(2000, 1600), 2));
    EXPECT_EQ(w->podpowiedz_wykresu(QPoint(x, y)), podpowiedz);
    EXPECT_EQ(w->podpowiedz_wykresu(QPoint(xg, y)), podpowiedz);
    EXPECT_EQ(w->podpowiedz_wykresu(QPoint(x, y - 12)), QString());
}

// The hints of the design point and of the combinations' markers.
TEST_F(Werdykty, HintsOfThePointsOnTheDiagram) {
    klik(w->btn_Oblicz_);
    upusc(plik("k.csv", "Słup A; 1500; 150\n"));
    pokaz_punkt("2000", "-150");
    const SkalaWykresu k = skala_wykresu(546, 518, w->stan(), czytaj_kroki(*w));
    const Werdykt e = KrzywaNM(w->stan()).ocen(2000, -150);
    const QString punkt =
        w->podpowiedz_wykresu(QPoint(static_cast<int>(k.x(-150)) + 2, static_cast<int>(k.y(2000)) - 3));
    EXPECT_EQ(punkt, QStringLiteral("NEd = 2000 kN\nMEd = -150 kNm\nη = %1\nMRd+ = %2 kNm\nMRd− = %3 kNm")
                         .arg(QString::fromStdString(format_eta(*e.eta, 2)),
                              QString::fromStdString(format_3(e.mrd->plus)),
                              QString::fromStdString(format_3(e.mrd->minus))));
    EXPECT_TRUE(punkt.contains(QRegularExpression(QStringLiteral("\nMRd\\+ = -?\\d+,\\d{3} kNm\n"))));
    const QString znacznik =
        w->podpowiedz_wykresu(QPoint(static_cast<int>(k.x(150)), static_cast<int>(k.y(1500))));
    EXPECT_TRUE(znacznik.startsWith(QStringLiteral("Słup A\nNEd = 1500 kN\nMEd = 150 kNm\nη = 0,")))
        << znacznik.toStdString();
    EXPECT_EQ(w->podpowiedz_wykresu(QPoint(5, 5)), QString());

    // A name from a file is shown as plain text: markup in it is not acted on (the second
    // combination governs, so that the area names it).
    upusc(plik("k.csv", "<i>y</i><b>x</b>; 1500; 150\n<i>y</i>z; 3000; 400\n"));
    const QPoint gdzie(static_cast<int>(k.x(150)), static_cast<int>(k.y(1500)));
    QHelpEvent pomoc(QEvent::ToolTip, gdzie, w->img_Wykres_->mapToGlobal(gdzie));
    QApplication::sendEvent(w->img_Wykres_, &pomoc);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")))
        << QToolTip::text().toStdString();
    EXPECT_TRUE(w->lbl_Werdykt()->toolTip().contains(QStringLiteral("&lt;i&gt;y")))
        << w->lbl_Werdykt()->toolTip().toStdString();
    wpisz(w->lbe_Fck_, "40");  // no current curve: no hints
    EXPECT_EQ(w->podpowiedz_wykresu(QPoint(static_cast<int>(k.x(150)), static_cast<int>(k.y(1500)))),
              QString());
}

// What the window makes of a name before it shows it among its own texts.
TEST(NazwyWOknie, ControlsOutRightToLeftIsolated) {
    const QString fsi(QChar(0x2068)), pdi(QChar(0x2069)), zastepczy(QChar(0xFFFD));
    const struct {
        QString nazwa, pokazana;
    } przypadki[] = {
        {QStringLiteral("Słup A, kondygnacja 3 (obwiednia)"),
         QStringLiteral("Słup A, kondygnacja 3 (obwiednia)")},
        {QStringLiteral("12,5"), QStringLiteral("12,5")},
        {QStringLiteral("K\u202E1"), QStringLiteral("K1")},  // an override
        {QStringLiteral("\u202A\u202B\u202C\u202Dx"), QStringLiteral("x")},
        {QStringLiteral("\u2066a\u2067b\u2068c\u2069\u2069"),
         QStringLiteral("abc")},                                         // isolates, a stray end
        {QStringLiteral("\u200E1\u200F2\u061C"), QStringLiteral("12")},  // the marks
        {QStringLiteral("a\u001B[31mb\tc\u007F\u0085"), QStringLiteral("a") + zastepczy +
                                                            QStringLiteral("[31mb") + zastepczy +
                                                            QStringLiteral("c") + zastepczy + zastepczy},
        {QStringLiteral("a\u2028b\u2029"), QStringLiteral("a") + zastepczy + QStringLiteral("b") + zastepczy},
        {QStringLiteral("עמוד 3"), fsi + QStringLiteral("עמוד 3") + pdi},  // right-to-left letters
        {QStringLiteral("\u202Eעמוד\u202C"), fsi + QStringLiteral("עמוד") + pdi},
        {QStringLiteral("K\u0663"), fsi + QStringLiteral("K\u0663") + pdi},        // an Arabic digit
        {QStringLiteral("\U00010800"), fsi + QStringLiteral("\U00010800") + pdi},  // beyond the BMP
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(nazwa_w_tekscie(c.nazwa), c.pokazana) << c.nazwa.toStdString();
    EXPECT_EQ(nazwa_bez_sterujacych(QStringLiteral("\u202Eעמוד\u0007")), QStringLiteral("עמוד") + zastepczy);

    // An elided line closes the isolate it cut; a whole one stays as it is.
    EXPECT_EQ(domknij_izolacje(QStringLiteral("(") + fsi + QStringLiteral("עמ…")),
              QStringLiteral("(") + fsi + QStringLiteral("עמ…") + pdi);
    EXPECT_EQ(domknij_izolacje(fsi + QStringLiteral("a") + pdi + pdi), fsi + QStringLiteral("a") + pdi + pdi);
}

// Whether the text of `html`, laid out left to right in `czcionka` as the window's labels and hints
// are, shows on each line everything but the name `nazwa` in its own order: the cursor moves right
// at each character before the name, across it, and after it.
::testing::AssertionResult w_kolejnosci(const QString& html, const QString& nazwa, const QFont& czcionka) {
    QTextDocument d;
    d.setDefaultFont(czcionka);
    QTextOption opcje = d.defaultTextOption();
    opcje.setTextDirection(Qt::LeftToRight);
    d.setDefaultTextOption(opcje);
    d.setHtml(html);
    d.setTextWidth(100000);
    d.size();  // laid out now
    int sprawdzone = 0;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        // A plain text made rich keeps its spaces as no-break ones.
        const QString t = b.text().replace(QChar::Nbsp, QLatin1Char(' '));
        const qsizetype od = t.indexOf(nazwa), po = od < 0 ? -1 : od + nazwa.size();
        const QTextLayout* uklad = b.layout();
        for (int i = 0; i < uklad->lineCount(); ++i) {
            const QTextLine linia = uklad->lineAt(i);
            qreal x_poprzedni = -1;
            for (int p = linia.textStart(); p < linia.textStart() + linia.textLength(); ++p) {
                if (od >= 0 && p >= od && p <= po) continue;  // the name, and the edges beside it
                const qreal x = linia.cursorToX(p);
                if (x <= x_poprzedni)
                    return ::testing::AssertionFailure() << "character " << p << " of \"" << t.toStdString()
                                                         << "\" is not right of the one before it";
                x_poprzedni = x;
                ++sprawdzone;
            }
        }
    }
    if (sprawdzone == 0) return ::testing::AssertionFailure() << "no line laid out";
    return ::testing::AssertionSuccess();
}

// A name from a file that would reorder the text around it, in the area, in its hint and in the
// marker's hint: its line and the lines after it keep their order.
TEST_F(Werdykty, ANameCannotReorderTheAreaOrTheHints) {
    // With a fck outside the model's range, a warning follows the combination's line in the hint.
    klik(w->rdb_Met2_);
    wpisz(w->lbe_Fck_, "30");
    klik(w->btn_Oblicz_);
    const SkalaWykresu k = skala_wykresu(wykres().width(), wykres().height(), w->stan(), czytaj_kroki(*w));
    const QPoint znacznik(static_cast<int>(k.x(150)), static_cast<int>(k.y(1500)));
    const char* nazwy[] = {
        "K1\u202E",              // an override left open
        "\u202Bעמוד",            // an embedding left open, right-to-left letters
        "\u2067עמוד",            // an isolate left open
        "עמוד\u2069\u2069 3",    // stray ends of isolates
        "\u200Fa\u001Bb\u202E",  // a mark, a control character, an override
    };
    for (const char* n : nazwy) {
        SCOPED_TRACE(n);
        const QString nazwa = QString::fromUtf8(n), pokazana = nazwa_w_tekscie(nazwa);
        upusc(plik("k.csv", QByteArray(n) + "; 1500; 150\n"));
        ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
        const QLabel& l = *w->lbl_Werdykt();
        ASSERT_EQ(obszar().count(QLatin1Char('\n')), 0) << obszar().toStdString();
        QTextDocument podpowiedz_obszaru;
        podpowiedz_obszaru.setHtml(l.toolTip());
        ASSERT_TRUE(podpowiedz_obszaru.toPlainText().endsWith(QStringLiteral("brak werdyktu")))
            << l.toolTip().toStdString();
        EXPECT_TRUE(obszar().contains(QStringLiteral(" (") + pokazana + QLatin1Char(')')))
            << obszar().toStdString();
        EXPECT_TRUE(w_kolejnosci(l.text(), pokazana, l.font()));
        EXPECT_TRUE(w_kolejnosci(l.toolTip(), pokazana, l.font()));
        const QString podpowiedz = w->podpowiedz_wykresu(znacznik);
        EXPECT_TRUE(podpowiedz.startsWith(pokazana + QStringLiteral("\nNEd = 1500 kN")))
            << podpowiedz.toStdString();
        EXPECT_TRUE(w_kolejnosci(Qt::convertFromPlainText(podpowiedz), pokazana, l.font()));
    }
}

// Sections that cannot exist are refused before anything is computed, in the interface
// language, and the field is selected; nothing is drawn.
TEST_F(Werdykty, ImpossibleSectionsAreRefused) {
    const struct {
        const char* h;  // typed first
        const char* pole;
        const char* tekst;
        const char* polski;
        const char* angielski;
    } przypadki[] = {
        {"0,40", "lbe_Ha1_", "0,50",
         "a1 = 0,5 m: warstwa 1 ponad górną krawędzią (h = 0,4 m), wysokość użyteczna d < 0",
         "a1 = 0,5 m: layer 1 above the upper edge (h = 0,4 m), effective depth d < 0"},
        {"-0,40", "lbe_Wys_", "-0,40", "h = -0,4 m: ujemna wysokość przekroju, h < 0",
         "h = -0,4 m: negative section height, h < 0"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.pole);
        auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(c.pole));
        const QString stary = e->text(), stare_h = w->lbe_Wys_->text();
        wpisz(w->lbe_Wys_, QString::fromUtf8(c.h));
        wpisz(e, QString::fromUtf8(c.tekst));
        for (TOznacz_Jezyk j : {pl, en}) {
            klik(j == pl ? w->img_Polski_ : w->img_English_);
            komunikaty.clear();
            klik(w->btn_Oblicz_);
            ASSERT_EQ(komunikaty.size(), 1u);
            EXPECT_EQ(komunikaty[0], kPrefiks + QString::fromUtf8(j == pl ? c.polski : c.angielski));
            EXPECT_EQ(QApplication::focusWidget(), e);
            EXPECT_EQ(e->selectedText(), e->text());
            EXPECT_FALSE(w->stan().obliczone);
            EXPECT_TRUE(biale(wykres()));
        }
        klik(w->img_Polski_);
        wpisz(e, stary);
        wpisz(w->lbe_Wys_, stare_h);
    }
}

// ---- the section file in the window ----

class PlikPrzekrojuWOknie : public Werdykty {
  protected:
    // Every text and the model as the window holds them.
    std::vector<QString> stan_okna() const {
        std::vector<QString> t;
        for (int p = 0; p < kLiczbaPol; ++p)
            t.push_back(QString::fromStdString(w->tekst(static_cast<Pole>(p))));
        t.push_back(QString::number(w->rdb_Met1_->isChecked()) + QString::number(w->rdb_Met2_->isChecked()) +
                    QString::number(w->rdb_Met3_->isChecked()));
        return t;
    }
};

TEST_F(PlikPrzekrojuWOknie, WindowToFileToWindowKeepsEveryTextAndTheModel) {
    w->activateWindow();
    w->lbe_Fck_->setFocus();
    // Odd texts too: blanks inside and around, a non-number, letters beyond ASCII.
    const char* teksty[kLiczbaPol] = {"45",   "435", "200",  "1,5",  " 0,40", "0,60 ", "0,05",
                                      "0,15", "x y", "0,45", "0,55", "12,5",  "0",     "3",
                                      "0",    "4,5", "1500", "żółw", "500",   "100"};
    const std::pair<QLineEdit*, int> pola[] = {
        {w->lbe_Fck_, 0},  {w->lbe_Fyd_, 1},  {w->lbe_Es_, 2},   {w->lbe_GammaC_, 3}, {w->lbe_Sze_, 4},
        {w->lbe_Wys_, 5},  {w->lbe_Ha1_, 6},  {w->lbe_Ha2_, 7},  {w->lbe_Ha3_, 8},    {w->lbe_Ha4_, 9},
        {w->lbe_Ha5_, 10}, {w->lbe_PA1_, 11}, {w->lbe_PA2_, 12}, {w->lbe_PA3_, 13},   {w->lbe_PA4_, 14},
        {w->lbe_PA5_, 15}, {w->lbe_Sil_, 16}, {w->lbe_Mom_, 17}, {w->lbe_skN_, 18},   {w->lbe_skM_, 19},
    };
    for (const auto& [e, p] : pola)
        e->setText(QString::fromUtf8(teksty[p]));
    klik(w->rdb_Met3_);
    const std::vector<QString> przed = stan_okna();

    const QString sciezka = katalog.filePath(QStringLiteral("słup"));
    wybierz(sciezka);
    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::Key_S);  // nothing saved yet: it asks
    ASSERT_EQ(dialogow, 1);
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    const std::string plik = test::plik(sciezka + QStringLiteral(".rnm"));
    EXPECT_NE(plik.find("model = 3\n"), std::string::npos) << plik;
    EXPECT_NE(plik.find("MEd = żółw\n"), std::string::npos);

    // Ctrl+S again writes to the same file without asking; Ctrl+Shift+S asks.
    w->lbe_Mom_->setText(QStringLiteral("120"));
    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(dialogow, 1);
    EXPECT_NE(test::plik(sciezka + QStringLiteral(".rnm")).find("MEd = 120\n"), std::string::npos);
    w->lbe_Mom_->setText(QStringLiteral("żółw"));
    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::Key_S);
    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    EXPECT_EQ(dialogow, 2);

    // A fresh window with the defaults opens it: the same texts and model, and it calculates (here
    // the calculation reports the text that is not a number, as if typed).
    ASSERT_NO_FATAL_FAILURE(nowe_okno());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ASSERT_NE(stan_okna(), przed);
    komunikaty.clear();
    wybierz(sciezka + QStringLiteral(".rnm"));
    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::Key_O);
    EXPECT_EQ(stan_okna(), przed);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], kPrefiks + QStringLiteral("'x y' is not a valid floating point value"));
    EXPECT_EQ(QApplication::focusWidget(), w->lbe_Ha3_);
}

TEST_F(PlikPrzekrojuWOknie, OpeningCalculatesAndShowsThePointAndTheCombinations) {
    const QString p =
        plik("sciana.rnm",
             "# Rozuvoduz N-M\n[przekroj]\nmodel = 1\nfck = 30\nfyd = 435\nEs = 200\ngamma_C = 1,4\n"
             "b = 0,25\nh = 0,60\na1 = 0,05\na2 = 0,20\na3 = 0,30\na4 = 0,40\na5 = 0,55\n"
             "A1 = 6\nA2 = 0\nA3 = 0\nA4 = 0\nA5 = 6\nNEd = 900\nMEd = 120\nskok_N = 500\n"
             "skok_M = 100\n[kombinacje]\nK1; 1500; 150\nK2; 800; -120\n");
    upusc(p);  // dropping a section file opens it
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    EXPECT_TRUE(w->stan().obliczone);
    EXPECT_TRUE(w->stan().pokaz_kropke);
    EXPECT_TRUE(w->btn_ZapiszMN_->isEnabled());
    EXPECT_EQ(w->lbe_Sze_->text(), QStringLiteral("0,25"));
    ASSERT_EQ(w->kombinacje().size(), 2u);
    EXPECT_TRUE(obszar().startsWith(QStringLiteral("✔ η = "))) << obszar().toStdString();
    EXPECT_TRUE(obszar().contains(QStringLiteral("(K"))) << obszar().toStdString();
}

// The title names the open section file and marks what is not saved in it; with no file it is
// the plain title and nothing is marked.
TEST_F(PlikPrzekrojuWOknie, TheTitleNamesTheOpenFileAndMarksUnsavedChanges) {
    const QString tytul = QStringLiteral("Krzywa interakcji N-M, przekrój prostokątny");
    auto pokazany = [&] { return w->windowHandle()->title(); };  // as the title bar gets it
    EXPECT_EQ(w->windowTitle(), tytul);
    wpisz(w->lbe_Fck_, "45");
    EXPECT_EQ(pokazany(), tytul);
    EXPECT_FALSE(w->isWindowModified());

    const QString sciezka = katalog.filePath(QStringLiteral("słup_A1.rnm"));
    wybierz(sciezka);
    w->Zapisz_Przekroj_Jako_Click();
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    EXPECT_EQ(w->windowTitle(), tytul + QStringLiteral(" — słup_A1.rnm[*]"));
    EXPECT_EQ(pokazany(), tytul + QStringLiteral(" — słup_A1.rnm"));

    // Everything the file holds is a change until it is saved.
    const struct {
        const char* opis;
        std::function<void()> zmiana;
        const char* w_pliku;  // what the save then writes
    } zmiany[] = {
        {"a field typed", [&] { wpisz(w->lbe_Mom_, "120"); }, "MEd = 120\n"},
        {"a grid step typed", [&] { wpisz(w->lbe_skN_, "250"); }, "skok_N = 250\n"},
        {"the model", [&] { klik(w->rdb_Met3_); }, "model = 3\n"},
        {"combinations loaded", [&] { upusc(plik("k.csv", "K7; 1500; 150\n")); }, "K7; 1500; 150"},
        {"combinations removed", [&] { w->Usun_Kombinacje_Click(); }, "skok_M = 200\n"},
    };
    for (const auto& z : zmiany) {
        SCOPED_TRACE(z.opis);
        z.zmiana();
        EXPECT_TRUE(w->isWindowModified());
        EXPECT_EQ(pokazany(), tytul + QStringLiteral(" — słup_A1.rnm*"));
        w->Zapisz_Przekroj_Click();
        EXPECT_FALSE(w->isWindowModified());
        EXPECT_EQ(pokazany(), tytul + QStringLiteral(" — słup_A1.rnm"));
        EXPECT_NE(test::plik(sciezka).find(z.w_pliku), std::string::npos) << test::plik(sciezka);
    }
    EXPECT_EQ(test::plik(sciezka).find("K7"), std::string::npos);  // removed, and saved so
    EXPECT_EQ(dialogow, 1);

    // A text typed back as the file holds it leaves nothing unsaved.
    wpisz(w->lbe_Mom_, "12");
    EXPECT_TRUE(w->isWindowModified());
    wpisz(w->lbe_Mom_, "120");
    EXPECT_FALSE(w->isWindowModified());

    // The language changes the title's first half only; the name and the mark stay.
    wpisz(w->lbe_Mom_, "130");
    klik(w->img_English_);
    EXPECT_EQ(pokazany(), QStringLiteral("N-M interaction curve, rectangular section — słup_A1.rnm*"));
    klik(w->img_Polski_);
    EXPECT_EQ(pokazany(), tytul + QStringLiteral(" — słup_A1.rnm*"));

    // Opening names the new file, with nothing unsaved; a name's own "[*]" and its direction
    // controls are not acted on.
    ASSERT_TRUE(QFile::copy(sciezka, katalog.filePath(QStringLiteral("b[*]\u202Eb.rnm"))));
    upusc(katalog.filePath(QStringLiteral("b[*]\u202Eb.rnm")));
    ASSERT_EQ(pytania.size(), 1u);  // the change to MEd, dropped
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    EXPECT_FALSE(w->isWindowModified());
    EXPECT_EQ(pokazany(), tytul + QStringLiteral(" — b[*]b.rnm"));
    EXPECT_EQ(w->lbe_Mom_->text(), QStringLiteral("120"));
}

// While the open file has unsaved changes, neither closing the window (Exit, Ctrl+Q, the title
// bar) nor opening another file drops them unasked: Cancel keeps the window and the file as they
// are, Discard goes on without saving, Save writes the open file and goes on.
TEST_F(PlikPrzekrojuWOknie, UnsavedChangesAreNotDroppedUnasked) {
    const QString sciezka = katalog.filePath(QStringLiteral("słup_A1.rnm"));
    const QString inny = katalog.filePath(QStringLiteral("inny.rnm"));
    // With no file open, and with one that holds all the window holds, Exit closes unasked.
    wpisz(w->lbe_Mom_, "77");
    klik(w->btn_Koniec_);
    EXPECT_FALSE(w->isVisible());
    ASSERT_NO_FATAL_FAILURE(nowe_okno());
    wpisz(w->lbe_Mom_, "77");
    wybierz(inny);
    w->Zapisz_Przekroj_Jako_Click();
    klik(w->btn_Koniec_);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(pytania.empty());

    const struct {
        const char* opis;
        bool zamyka;  // or opens inny.rnm
        std::function<void(Tfrm_rozuvoduz&)> wyzwolenie;
    } wyzwolenia[] = {
        {"Exit", true, [&](Tfrm_rozuvoduz& o) { klik(o.btn_Koniec_); }},
        {"Ctrl+Q", true, [&](Tfrm_rozuvoduz& o) { klawisz(o.lbe_Fck_, Qt::CTRL | Qt::Key_Q); }},
        {"the title bar", true, [&](Tfrm_rozuvoduz& o) { o.windowHandle()->close(); }},
        {"opening another file", false, [&](Tfrm_rozuvoduz&) { upusc(inny); }},
    };
    for (const auto& c : wyzwolenia) {
        for (const QMessageBox::StandardButton odpowiedz :
             {QMessageBox::Cancel, QMessageBox::Discard, QMessageBox::Save}) {
            SCOPED_TRACE(std::string(c.opis) + ", answered " + std::to_string(odpowiedz));
            ASSERT_NO_FATAL_FAILURE(nowe_okno());
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
            wybierz(sciezka);
            w->Zapisz_Przekroj_Jako_Click();
            const std::string zapisany = test::plik(sciezka);
            wpisz(w->lbe_Sil_, "1234");
            pytania.clear();
            odpowiadaj(odpowiedz);
            c.wyzwolenie(*w);
            ASSERT_EQ(pytania.size(), 1u);
            EXPECT_EQ(pytania[0],
                      QStringLiteral("Przekrój „słup_A1.rnm” ma niezapisane zmiany. Zapisać je?"));
            EXPECT_TRUE(komunikaty.empty());
            const std::string teraz = test::plik(sciezka);
            if (odpowiedz == QMessageBox::Save) {
                EXPECT_NE(teraz.find("NEd = 1234\n"), std::string::npos) << teraz;
            } else {
                EXPECT_EQ(teraz, zapisany);
            }
            if (odpowiedz == QMessageBox::Cancel) {
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(w->lbe_Sil_->text(), QStringLiteral("1234"));
                EXPECT_TRUE(w->isWindowModified());
                EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("słup_A1.rnm")));
            } else if (c.zamyka) {
                EXPECT_FALSE(w->isVisible());
            } else {
                EXPECT_EQ(w->lbe_Mom_->text(), QStringLiteral("77"));  // inny.rnm's
                EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("inny.rnm")));
                EXPECT_FALSE(w->isWindowModified());
            }
        }
    }
}

// The question itself, as the program shows it: in the interface's language, Save first and
// default; Escape cancels.
TEST_F(PlikPrzekrojuWOknie, TheRealQuestion) {
    wybierz(katalog.filePath(QStringLiteral("słup_A1.rnm")));
    w->Zapisz_Przekroj_Jako_Click();
    wpisz(w->lbe_Sil_, "1234");
    Tfrm_rozuvoduz::pytanie_o_zmiany() = [](QMessageBox& b) { b.exec(); };
    for (const TOznacz_Jezyk j : {en, pl}) {
        klik(j == pl ? w->img_Polski_ : w->img_English_);
        QString widziane;
        z_dialogiem<QMessageBox>(
            [&](QMessageBox* b) {
                QStringList przyciski;
                for (const QMessageBox::StandardButton s :
                     {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                    przyciski << b->button(s)->text();
                widziane = b->windowTitle() + QLatin1Char('|') + b->text() + QLatin1Char('|') +
                           przyciski.join(QLatin1Char(',')) + QLatin1Char('|') +
                           QString::number(b->defaultButton() == b->button(QMessageBox::Save));
                QTest::keyClick(b, Qt::Key_Escape);
            },
            [&] { klik(w->btn_Koniec_); });
        EXPECT_EQ(widziane,
                  j == pl
                      ? QStringLiteral("Rozuvoduz N-M|Przekrój „słup_A1.rnm” ma niezapisane zmiany. Zapisać "
                                       "je?|Zapisz,Odrzuć,Anuluj|1")
                      : QStringLiteral("Rozuvoduz N-M|The section “słup_A1.rnm” has unsaved changes. Save "
                                       "them?|Save,Discard,Cancel|1"));
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->isWindowModified());
    }
}

// The command line's file: opened once the window is up, as a user action (an error is a box).
TEST_F(PlikPrzekrojuWOknie, AFileFromTheCommandLineOpensOnceTheWindowIsUp) {
    const QString zly = plik("zly.rnm", "[przekroj]\nmodel = 7\n");
    w->otworz_przekroj_po_starcie(zly);
    EXPECT_TRUE(komunikaty.empty());  // not yet: the window first shows itself
    QTest::qWait(20);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_TRUE(komunikaty[0].startsWith(kPrefiks + QStringLiteral("zly.rnm, wiersz 2")))
        << komunikaty[0].toStdString();

    wybierz(katalog.filePath(QStringLiteral("dobry.rnm")));
    w->Zapisz_Przekroj_Jako_Click();
    ASSERT_NO_FATAL_FAILURE(nowe_okno([&](Tfrm_rozuvoduz& o) {
        o.otworz_przekroj_po_starcie(katalog.filePath(QStringLiteral("dobry.rnm")));
    }));
    EXPECT_TRUE(w->stan().obliczone);
    EXPECT_TRUE(w->stan().pokaz_kropke);
}

// A file that is not a section file: one message naming the file and the line; the window is
// exactly as it was.
TEST_F(PlikPrzekrojuWOknie, AFileThatIsNotASectionChangesNothing) {
    klik(w->btn_Oblicz_);
    upusc(plik("k.csv", "K1; 1500; 150\n"));
    const std::vector<QString> przed = stan_okna();
    const std::string dobry =
        "[przekroj]\nmodel = 1\nfck = 50\nfyd = 435\nEs = 200\ngamma_C = 1,4\nb = 0,35\nh = 0,50\n"
        "a1 = 0,045\na2 = 0,185\na3 = 0,250\na4 = 0,315\na5 = 0,455\nA1 = 3,015\nA2 = 4,02\nA3 = 0,00\n"
        "A4 = 4,02\nA5 = 6,04\nNEd = 0\nMEd = 0\nskok_N = 1000\nskok_M = 200\n";
    auto zamien = [&](const std::string& co, const std::string& na) {
        std::string t = dobry;
        t.replace(t.find(co), co.size(), na);
        return QByteArray::fromStdString(t);
    };
    const struct {
        const char* opis;
        QByteArray tresc;
        const char* wiersz;  // what the message must name
    } przypadki[] = {
        {"missing key", zamien("b = 0,35\n", ""), "p.rnm"},
        {"duplicate key", zamien("h = 0,50\n", "h = 0,50\nh = 0,60\n"), "wiersz 9"},
        {"unknown key", zamien("h = 0,50\n", "h = 0,50\nc = 1\n"), "wiersz 9"},
        {"model 4", zamien("model = 1", "model = 4"), "wiersz 2"},
        {"bad combination", QByteArray::fromStdString(dobry + "[kombinacje]\nK1; 1,5.; 2\n"), "wiersz 24"},
        {"not UTF-8", zamien("fck = 50", "fck = \xB5"), "wiersz 3"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        komunikaty.clear();
        upusc(plik("p.rnm", c.tresc));
        ASSERT_EQ(komunikaty.size(), 1u);
        EXPECT_TRUE(komunikaty[0].startsWith(kPrefiks + QStringLiteral("p.rnm")))
            << komunikaty[0].toStdString();
        EXPECT_TRUE(komunikaty[0].contains(QString::fromUtf8(c.wiersz))) << komunikaty[0].toStdString();
        EXPECT_EQ(stan_okna(), przed);
        EXPECT_TRUE(w->stan().obliczone);
        EXPECT_EQ(w->kombinacje().size(), 1u);
    }
}

// Steel of no strength computes, and a point in compression has no As,min (0,10·NEd/fyd): a check
// that cannot be computed withholds the verdict, as in every front end. The window says why over
// the diagram and gives no ✔ or ✘, instead of failing as it paints.
TEST_F(Werdykty, SteelOfNoStrengthHasNoMinimumAreaAndNoVerdict) {
    wpisz(w->lbe_Fyd_, "0");
    klik(w->btn_Oblicz_);
    pokaz_punkt("1500", "100");
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    QLabel* pasek = w->findChild<QLabel*>(QStringLiteral("lbl_Ostrzezenia_"));
    ASSERT_TRUE(pasek);
    EXPECT_TRUE(pasek->isVisible());
    EXPECT_EQ(pasek->text(),
              QStringLiteral("⚠ As,min (9.5.2): Floating point division by zero: brak werdyktu"));
    EXPECT_TRUE(obszar().endsWith(QStringLiteral("brak werdyktu"))) << obszar().toStdString();
    EXPECT_FALSE(obszar().contains(QStringLiteral("✔")) || obszar().contains(QStringLiteral("✘")));
}

// The published slender column typed into the window: αcc and the member data in their dialog,
// the design point judged at MEd = 150,8 kNm with a ring there and the whole derivation in its
// hint, the combinations in their table, and all of it kept in the section file.
TEST_F(Werdykty, TheColumnDialogTheRingTheTableAndTheFile) {
    const std::pair<TLabeledEdit*, const char*> teksty[] = {
        {w->lbe_Fck_, "35"},    {w->lbe_GammaC_, "1,5"}, {w->lbe_Sze_, "0,4"},  {w->lbe_Wys_, "0,4"},
        {w->lbe_Ha1_, "0,048"}, {w->lbe_Ha5_, "0,352"},  {w->lbe_PA1_, "6,03"}, {w->lbe_PA2_, "0"},
        {w->lbe_PA4_, "0"},     {w->lbe_PA5_, "6,03"},   {w->lbe_skM_, "50"},
    };
    for (const auto& [e, t] : teksty)
        wpisz(e, QString::fromUtf8(t));
    klik(w->btn_Oblicz_);
    pokaz_punkt("2000", "20");
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    // The section alone: M0Ed = max(20, 2000·0,02) = 40 kNm, e0 governs.
    EXPECT_EQ(w->dane_slupa().e0, true);
    const SkalaWykresu k = skala_wykresu(wykres().width(), wykres().height(), w->stan(), czytaj_kroki(*w));
    auto piksel = [&](double M, double N, int dx, int dy) {
        return wykres().pixel(static_cast<int>(k.x(M)) + dx, static_cast<int>(k.y(N)) + dy);
    };
    EXPECT_EQ(piksel(40, 2000, 0, -6), qRgb(0, 0, 0));  // the ring's top

    // The dialog, from the keyboard: a bad number keeps it open with its error; then the check's data.
    klawisz(w.get(), QKeyCombination(Qt::CTRL, Qt::Key_L));
    TParametrySlupa* d = w->dlg_ParametrySlupa();
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Parametry słupa i materiału"));
    EXPECT_EQ(d->edt_AlfaCc_->text(), QStringLiteral("1"));
    EXPECT_EQ(d->edt_C_->text(), QStringLiteral("10"));
    EXPECT_TRUE(d->chk_E0_->isChecked());
    d->edt_L0_->setText(QStringLiteral("abc"));
    d->accept();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->lbl_Blad_->text(), QStringLiteral("l0: „abc” nie jest liczbą"));
    const std::pair<QLineEdit*, const char*> dane[] = {{d->edt_AlfaCc_, "0,85"}, {d->edt_L0_, "6"},
                                                       {d->edt_FiEf_, "1,5"},    {d->edt_Rm_, "-0,5"},
                                                       {d->edt_C_, "8"},         {d->edt_Ei_, "0,01061"}};
    for (const auto& [e, t] : dane)
        e->setText(QString::fromUtf8(t));
    // λ = 6/(0,4/√12) = 51,96; λlim shown for the curve computed with αcc = 1 scaled to 0,85.
    EXPECT_TRUE(d->lbl_Smuklosc_->text().startsWith(QStringLiteral("λ = 51,96; λlim = 49,18 → e2 = 54,8 mm")))
        << d->lbl_Smuklosc_->text().toStdString();
    d->accept();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(w->alfa_cc(), 0.85);
    EXPECT_FALSE(w->stan().obliczone);  // αcc changes the curve: calculate again
    klik(w->btn_Oblicz_);
    klik(w->btn_Kropa_);
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();

    const SprawdzenieSlupa sprawdzenie(w->stan(), 1, w->dane_slupa());
    const OcenaObciazenia o = sprawdzenie.ocen(2000, 20);
    EXPECT_NEAR(o.punkt.MEd, 150.765, 0.0005);
    EXPECT_EQ(obszar(), QStringLiteral("✔ η = ") + QString::fromStdString(format_eta(*o.werdykt.eta, 2)) +
                            QStringLiteral("\nnośność wystarczająca"));
    const SkalaWykresu k2 = skala_wykresu(wykres().width(), wykres().height(), w->stan(), czytaj_kroki(*w));
    const int xo = static_cast<int>(k2.x(o.punkt.MEd)), yo = static_cast<int>(k2.y(2000));
    EXPECT_EQ(wykres().pixel(xo, yo - 6), qRgb(0, 0, 0));                                 // the ring
    EXPECT_EQ(wykres().pixel((xo + static_cast<int>(k2.x(20))) / 2, yo), qRgb(0, 0, 0));  // the line
    const QString podpowiedz = w->podpowiedz_wykresu(QPoint(xo, yo));
    EXPECT_EQ(podpowiedz,
              QStringLiteral("NEd = 2000 kN\nM = 20 kNm\nNEd·ei = 21,220 kNm\nNEd·e0 = 40,000 kNm\n"
                             "M2 = %1 kNm\nMEd = %2 kNm\nλ = 51,96, λlim = 49,18\nη = %3\n"
                             "MRd+ = %4 kNm\nMRd− = %5 kNm")
                  .arg(QString::fromStdString(format_3(o.punkt.drugi_rzad->M2)),
                       QString::fromStdString(format_3(o.punkt.MEd)),
                       QString::fromStdString(format_eta(*o.werdykt.eta, 2)),
                       QString::fromStdString(format_3(o.werdykt.mrd->plus)),
                       QString::fromStdString(format_3(o.werdykt.mrd->minus))));
    EXPECT_EQ(w->podpowiedz_wykresu(QPoint(static_cast<int>(k2.x(20)), yo)), podpowiedz);  // at the disc too

    // The table: every combination, sortable; the row chosen is ringed on the diagram.
    upusc(plik("k.csv", "K1; 2000; 20\nK2; 500; 10\nK3; -100; 5\n"));
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    w->activateWindow();  // back from the dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    klawisz(w.get(), QKeyCombination(Qt::CTRL, Qt::Key_K));
    TTabelaWynikow* t = w->dlg_WynikiKombinacji();
    ASSERT_TRUE(t && t->isVisible());
    EXPECT_FALSE(t->isModal());
    QAbstractItemModel* m = t->tabela()->model();
    ASSERT_EQ(m->rowCount(), 3);
    // name, NEd, M, the section and the end moments (empty: these loads give one moment), MEd, e2, η,
    // verdict.
    ASSERT_EQ(m->columnCount(), 11);
    EXPECT_EQ(m->headerData(7, Qt::Horizontal).toString(), QStringLiteral("MEd [kNm]"));
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("K1"));
    EXPECT_EQ(m->index(0, 3).data().toString(), QString());
    EXPECT_EQ(m->index(0, 7).data().toString(), QString::fromStdString(format_3(o.punkt.MEd)));
    EXPECT_EQ(m->index(0, 8).data().toString(), QStringLiteral("54,8"));
    EXPECT_EQ(m->index(2, 7).data().toString(), QStringLiteral("5,000"));  // tension: as given
    // By η: K2, K3 (in tension), K1.
    t->tabela()->sortByColumn(9, Qt::AscendingOrder);
    EXPECT_LT(*sprawdzenie.ocen(500, 10).werdykt.eta, *sprawdzenie.ocen(-100, 5).werdykt.eta);
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("K2"));
    EXPECT_EQ(m->index(1, 0).data().toString(), QStringLiteral("K3"));
    EXPECT_EQ(m->index(2, 0).data().toString(), QStringLiteral("K1"));
    t->tabela()->sortByColumn(1, Qt::DescendingOrder);  // by NEd, as numbers
    EXPECT_EQ(m->index(0, 0).data().toString(), QStringLiteral("K1"));
    EXPECT_EQ(m->index(1, 0).data().toString(), QStringLiteral("K2"));
    const OcenaObciazenia o2 = sprawdzenie.ocen(500, 10);
    auto pierscien = [&] {
        w->odswiez();
        const SkalaWykresu k3 =
            skala_wykresu(wykres().width(), wykres().height(), w->stan(), czytaj_kroki(*w));
        return wykres().pixel(static_cast<int>(k3.x(o2.punkt.MEd)), static_cast<int>(k3.y(500)) - 9);
    };
    EXPECT_EQ(pierscien(), qRgb(255, 255, 255));
    t->tabela()->selectRow(t->wiersz_kombinacji(1));
    QTest::qWait(10);
    EXPECT_EQ(pierscien(), qRgb(0, 0, 0));

    // Saved and opened again: αcc and the member in the file, back in a new window.
    const QString sciezka = katalog.filePath(QStringLiteral("slup.rnm"));
    Tfrm_rozuvoduz::wybor_pliku() = [&](QFileDialog& f) {
        f.selectFile(sciezka);
        return true;
    };
    w->Zapisz_Przekroj_Jako_Click();
    const std::string bajty = test::plik(sciezka);
    EXPECT_NE(
        bajty.find("alfa_cc = 0,85\n[slup]\nl0 = 6\nfi_ef = 1,5\nrm = -0,5\nc = 8\nei = 0,01061\ne0 = tak\n"),
        std::string::npos)
        << bajty;
    nowe_okno();
    w->otworz_przekroj(sciezka);
    EXPECT_EQ(w->alfa_cc(), 0.85);
    EXPECT_EQ(w->dane_slupa().l0, 6);
    EXPECT_EQ(w->dane_slupa().ei, 0.01061);
    EXPECT_EQ(w->dane_slupa().c, 8);
    EXPECT_EQ(obszar().split(QLatin1Char('\n')).constFirst(),
              QStringLiteral("✔ η = ") + QString::fromStdString(format_eta(*o.werdykt.eta, 2)));
    // The combinations came with the file: the table has them all at once.
    w->Wyniki_Kombinacji_Click();
    EXPECT_EQ(w->dlg_WynikiKombinacji()->tabela()->model()->rowCount(), 3);
}

// The net section and a wall from the column dialog: the net section changes the curve (it blanks
// until calculated, then is the net one), a wall the limits; both go into the section file.
TEST_F(Werdykty, TheNetSectionAndAWallFromTheDialog) {
    klik(w->btn_Oblicz_);
    const tab_dlu brutto = w->stan().tsil1;
    klawisz(w.get(), QKeyCombination(Qt::CTRL, Qt::Key_L));
    TParametrySlupa* d = w->dlg_ParametrySlupa();
    ASSERT_TRUE(d && d->isVisible());
    EXPECT_FALSE(d->chk_Netto_->isChecked());
    EXPECT_FALSE(d->chk_Sciana_->isChecked());
    d->chk_Netto_->setChecked(true);
    d->chk_Sciana_->setChecked(true);
    d->accept();
    EXPECT_FALSE(w->stan().obliczone);
    EXPECT_EQ(w->dane_slupa().element, Element::Sciana);
    klik(w->btn_Oblicz_);
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    EXPECT_TRUE(w->stan().netto);
    EXPECT_LT(w->stan().tsil1[kPozycje - 1], brutto[kPozycje - 1]);
    const QString sciezka = katalog.filePath(QStringLiteral("netto.rnm"));
    w->zapisz_przekroj(sciezka);
    const std::string bajty = test::plik(sciezka);
    EXPECT_NE(bajty.find("\nnetto = tak\n"), std::string::npos) << bajty;
    EXPECT_NE(bajty.find("\nelement = sciana\n"), std::string::npos) << bajty;
}

// A forces file of a frame analysis: the rows of the element chosen from the file's list (or of
// the section's own elementy), judged at their three sections; the table shows which governs and
// the end moments.
TEST_F(Werdykty, AForcesFileTakesTheRowsOfOneElement) {
    klik(w->btn_Oblicz_);
    const QString sily = plik("sily.csv",
                              "element; nazwa; NEd; M_gora; M_dol\nS1; K1; 1500; -40; 45\n"
                              "S2; K1; 900; 10; 20\nS2; K2; 1000; 30; -30\n");
    QStringList lista;
    Tfrm_rozuvoduz::wybor_elementu() = [&](QInputDialog& d) {
        lista = d.comboBoxItems();
        d.setTextValue(QStringLiteral("S2"));
        return true;
    };
    w->wczytaj_kombinacje(sily);
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    EXPECT_EQ(lista, (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));
    ASSERT_EQ(w->kombinacje().size(), 2u);
    EXPECT_EQ(w->kombinacje()[1].element, "S2");
    EXPECT_EQ(w->kombinacje()[1].MEd, 30);  // M02 of ±30: the first, the top

    w->Wyniki_Kombinacji_Click();
    const QAbstractItemModel* m = w->dlg_WynikiKombinacji()->tabela()->model();
    QStringList naglowki;
    for (int c = 0; c < m->columnCount(); ++c)
        naglowki << m->headerData(c, Qt::Horizontal).toString();
    const int przekroj = static_cast<int>(naglowki.indexOf(QStringLiteral("przekrój")));
    ASSERT_GE(przekroj, 0) << naglowki.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(naglowki.mid(przekroj, 4),
              (QStringList{QStringLiteral("przekrój"), QStringLiteral("M01 [kNm]"),
                           QStringLiteral("M02 [kNm]"), QStringLiteral("M0e [kNm]")}));
    const QString slowo = m->index(1, przekroj).data().toString();
    EXPECT_TRUE(slowo == QStringLiteral("góra") || slowo == QStringLiteral("dół")) << slowo.toStdString();
    EXPECT_EQ(m->index(1, przekroj + 1).data().toString(), QStringLiteral("-30"));
    EXPECT_EQ(m->index(1, przekroj + 2).data().toString(), QStringLiteral("30"));

    // Cancelled: nothing changes.
    Tfrm_rozuvoduz::wybor_elementu() = [](QInputDialog&) { return false; };
    w->wczytaj_kombinacje(sily);
    EXPECT_EQ(w->kombinacje().size(), 2u);
    Tfrm_rozuvoduz::wybor_elementu() = [](QInputDialog& d) { return d.exec() == QDialog::Accepted; };
}

}  // namespace
}  // namespace roz

ROZ_GLOWNA_TESTOW_GUI()
