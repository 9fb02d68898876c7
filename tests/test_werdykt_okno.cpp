// The verdict in the real window: the area under the flags, load combinations from files, the
// hints of the diagram's points, and sections that cannot exist.
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

#include "kombinacje.h"
#include "liczby.h"
#include "okno_gui.h"
#include "plik_testowy.h"
#include "werdykt.h"

namespace roz {
namespace {

class Werdykty : public Okno {
  protected:
    QTemporaryDir katalog;

    // Drops a file on the window as a file manager would.
    void upusc(const QString& sciezka) {
        QMimeData dane;
        dane.setUrls({QUrl::fromLocalFile(sciezka)});
        QDragEnterEvent wejscie(QPoint(100, 100), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &wejscie);
        ASSERT_TRUE(wejscie.isAccepted());
        QDropEvent upuszczenie(QPointF(100, 100), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &upuszczenie);
    }
    QString obszar() const {
        QTextDocument d;
        d.setHtml(w->lbl_Werdykt_->text());
        return d.toPlainText();
    }
    QString plik(const char* nazwa, const QByteArray& tresc) {
        const QString p = katalog.filePath(QString::fromUtf8(nazwa));
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(tresc);
        return p;
    }
    void pokaz_punkt(const char* NEd, const char* MEd) {
        wpisz(w->lbe_Sil_, QString::fromUtf8(NEd));
        wpisz(w->lbe_Mom_, QString::fromUtf8(MEd));
        klik(w->btn_Kropa_);
    }
    // η of the point on the current curve, from the verdict core itself.
    double eta(double NEd, double MEd) const { return *KrzywaNM(w->stan()).eta(NEd, MEd); }
};

TEST_F(Werdykty, TheAreaSaysWhatTheDesignPointGets) {
    EXPECT_EQ(w->lbl_Werdykt_->geometry(), QRect(5, 448, 117, 50));
    EXPECT_EQ(obszar(), QString());
    klik(w->btn_Oblicz_);
    EXPECT_EQ(obszar(), QString());  // nothing to say before the point is shown

    pokaz_punkt("2000", "150");
    const QString eta_tekst = QString::fromStdString(format_eta(eta(2000, 150), 2));
    EXPECT_EQ(obszar(), QStringLiteral("✔ η = ") + eta_tekst + QStringLiteral("\nnośność wystarczająca"));
    EXPECT_TRUE(w->lbl_Werdykt_->text().contains(QStringLiteral("#008000")));

    pokaz_punkt("2000", "600");
    EXPECT_TRUE(obszar().endsWith(QStringLiteral("\nnośność przekroczona"))) << obszar().toStdString();
    EXPECT_TRUE(obszar().startsWith(QStringLiteral("✘ η = 1,")));
    EXPECT_TRUE(w->lbl_Werdykt_->text().contains(QStringLiteral("#c00000")));
    klik(w->img_English_);
    EXPECT_TRUE(obszar().endsWith(QStringLiteral("\ncapacity exceeded")));
    klik(w->img_Polski_);

    // A point exactly on the curve: a vertex of branch 1.
    const StanObliczen& s = w->stan();
    wpisz(w->lbe_Sil_, QString::fromStdString(format_ogolny(s.tsil1[200])));
    wpisz(w->lbe_Mom_, QString::fromStdString(format_ogolny(s.tmom1[200])));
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

    // Anchored to the bottom, like the version label.
    w->resize(900, 600);
    QTest::qWait(10);
    EXPECT_EQ(w->lbl_Werdykt_->geometry(), QRect(5, 448 + 77, 117, 50));
}

TEST_F(Werdykty, AFckOutsideTheModelsRangeIsWarned) {
    klik(w->rdb_Met2_);
    wpisz(w->lbe_Fck_, "30");
    klik(w->btn_Oblicz_);
    EXPECT_EQ(obszar(), QStringLiteral("⚠ fck = 30 MPa: model dla fck > 50 MPa"));
    pokaz_punkt("1500", "100");
    EXPECT_TRUE(obszar().endsWith(QStringLiteral("\n⚠ fck = 30 MPa: model dla fck > 50 MPa")));
    // Everything still fits the area.
    QTextDocument d;
    d.setDefaultFont(w->lbl_Werdykt_->font());
    d.setDocumentMargin(0);
    d.setTextWidth(w->lbl_Werdykt_->width());
    d.setHtml(w->lbl_Werdykt_->text());
    EXPECT_LE(d.size().height(), w->lbl_Werdykt_->height());
}

TEST_F(Werdykty, LoadCombinationsTheirVerdictsAndResults) {
    klik(w->btn_Oblicz_);
    const QString k =
        plik("kombinacje.csv", "Nazwa; NEd; MEd\nK1; 1500; 150\nK2; 800; -120\nK3; 3000; 480\n");
    int dialogow = 0;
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
    KrzywaNM krzywa(w->stan());
    const std::vector<Werdykt> werdykty = ocen_kombinacje(w->kombinacje(), krzywa);
    const std::size_t d = *decydujaca(werdykty);
    EXPECT_EQ(w->kombinacje()[d].nazwa, "K3");
    EXPECT_EQ(obszar(), QStringLiteral("✘ maks. η = ") +
                            QString::fromStdString(format_eta(*werdykty[d].eta, 2)) +
                            QStringLiteral(" (K3)"));

    // Both verdicts side by side.
    pokaz_punkt("2000", "150");
    EXPECT_TRUE(obszar().startsWith(QStringLiteral("✔ η = ")));
    EXPECT_TRUE(obszar().endsWith(QStringLiteral(" (K3)")));

    // A bad file dropped on the window: one message naming the file, the line and its text; the
    // combinations loaded before stay.
    upusc(plik("zle.csv", "K1; 1500; 150\nK2; 1.5; 3\n"));
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0],
              kPrefiks + QStringLiteral("zle.csv, wiersz 2: „K2; 1.5; 3” – NEd nie jest liczbą"));
    EXPECT_EQ(w->kombinacje().size(), 3u);
    klik(w->img_English_);
    upusc(plik("zle.csv", "K1; 1500; 150\nK2; 1.5; 3\n"));
    ASSERT_EQ(komunikaty.size(), 2u);
    EXPECT_EQ(komunikaty[1],
              kPrefiks + QStringLiteral("zle.csv, line 2: “K2; 1.5; 3” – NEd is not a number"));
    klik(w->img_Polski_);

    // The results file, atomically, in the interface language.
    const QString wyniki = katalog.filePath(QStringLiteral("wyniki"));
    Tfrm_rozuvoduz::wybor_pliku() = [&](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        d.selectFile(wyniki);
        return true;
    };
    w->Zapisz_Wyniki_Kombinacji_Click();
    EXPECT_EQ(test::plik(wyniki + QStringLiteral(".csv")), wyniki_kombinacji(w->kombinacje(), werdykty, pl));

    w->Usun_Kombinacje_Click();
    EXPECT_TRUE(w->kombinacje().empty());
    EXPECT_FALSE(obszar().contains(QStringLiteral("K3")));
    Tfrm_rozuvoduz::wybor_pliku() = [](QFileDialog&) { return false; };
}

TEST_F(Werdykty, DroppingACombinationsFileLoadsIt) {
    klik(w->btn_Oblicz_);
    upusc(plik("k.txt", "1500\t150\n800\t-120\n"));
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    ASSERT_EQ(w->kombinacje().size(), 2u);
    EXPECT_EQ(w->kombinacje()[1].nazwa, "2");  // no name: the line number
    EXPECT_TRUE(obszar().startsWith(QStringLiteral("✔ maks. η = 0,"))) << obszar().toStdString();
}

// The hints of the design point and of the combinations' markers.
TEST_F(Werdykty, HintsOfThePointsOnTheDiagram) {
    klik(w->btn_Oblicz_);
    upusc(plik("k.csv", "Słup A; 1500; 150\n"));
    pokaz_punkt("2000", "-150");
    const SkalaWykresu k = skala_wykresu(546, 518, w->stan(), *w);
    const Werdykt e = KrzywaNM(w->stan()).ocen(2000, -150);
    const QString punkt =
        w->podpowiedz_wykresu(QPoint(static_cast<int>(k.x(-150)) + 2, static_cast<int>(k.y(2000)) - 3));
    EXPECT_EQ(punkt, QStringLiteral("NEd = 2000 kN\nMEd = -150 kNm\nη = %1\nMRd+ = %2 kNm\nMRd− = %3 kNm")
                         .arg(QString::fromStdString(format_eta(*e.eta, 2)),
                              QString::fromStdString(format_ogolny(e.mrd->plus)),
                              QString::fromStdString(format_ogolny(e.mrd->minus))));
    const QString znacznik =
        w->podpowiedz_wykresu(QPoint(static_cast<int>(k.x(150)), static_cast<int>(k.y(1500))));
    EXPECT_TRUE(znacznik.startsWith(QStringLiteral("Słup A\nNEd = 1500 kN\nMEd = 150 kNm\nη = 0,")))
        << znacznik.toStdString();
    EXPECT_EQ(w->podpowiedz_wykresu(QPoint(5, 5)), QString());
    wpisz(w->lbe_Fck_, "40");  // no current curve: no hints
    EXPECT_EQ(w->podpowiedz_wykresu(QPoint(static_cast<int>(k.x(150)), static_cast<int>(k.y(1500)))),
              QString());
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

}  // namespace
}  // namespace roz

ROZ_GLOWNA_TESTOW_GUI()
