// Saving through the real save dialog, and printing through a stand-in for the print dialog
// with a PDF printer, on the real window.
#include <sys/resource.h>

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <functional>

#include "druk.h"
#include "eksport.h"
#include "okno_gui.h"
#include "plik_testowy.h"

namespace roz {
namespace {

using test::plik;
using test::wyjscie_programu;

class Wyjscie : public Okno {
  protected:
    QTemporaryDir katalog;

    void przy_dialogu(const std::function<void(QFileDialog*)>& akcja) { zapisz_dialogiem(akcja); }
    static QLineEdit* nazwa(QFileDialog* d) { return nazwa_pliku(d); }
    // Saves under `tekst` typed in the dialog; returns the name the dialog offered.
    QString zapisz(const QString& tekst, const QString& kodowanie = QString()) {
        QString oferowana;
        przy_dialogu([&](QFileDialog* d) {
            oferowana = QDir(d->directory()).filePath(nazwa(d)->text());
            if (!kodowanie.isEmpty())
                d->findChild<QComboBox*>(QStringLiteral("kodowanie"))->setCurrentText(kodowanie);
            nazwa(d)->setText(tekst);
            zatwierdz(d);
        });
        return oferowana;
    }
};

TEST_F(Wyjscie, SaveDialogAndTheFileItWrites) {
    klik(w->btn_Oblicz_);
    const std::string wzorzec = tekst_eksportu(w->stan());

    QStringList filtry;
    QString tytul;
    przy_dialogu([&](QFileDialog* d) {
        tytul = d->windowTitle();
        if (auto* typy = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            for (int k = 0; k < typy->count(); ++k)
                filtry << typy->itemText(k);
        EXPECT_EQ(nazwa(d)->text(), QStringLiteral("wyniki_M-N"));
        auto* kod = d->findChild<QComboBox*>(QStringLiteral("kodowanie"));
        EXPECT_NE(kod, nullptr);
        if (kod) {
            EXPECT_EQ(kod->count(), 4);
        }
        d->reject();
    });
    EXPECT_EQ(tytul, QStringLiteral("Zapisywanie danych"));
    EXPECT_EQ(filtry,
              (QStringList{QStringLiteral("Pliki tekstowe (*.txt)"), QStringLiteral("Wszystkie pliki")}));

    // A name without an extension gets .txt; the next save offers the path chosen last.
    zapisz(katalog.filePath(QStringLiteral("wynik")));
    EXPECT_EQ(plik(katalog.filePath(QStringLiteral("wynik.txt"))), wzorzec);
    EXPECT_EQ(zapisz(katalog.filePath(QStringLiteral("unicode")), QStringLiteral("Unicode")),
              katalog.filePath(QStringLiteral("wynik.txt")));
    EXPECT_EQ(plik(katalog.filePath(QStringLiteral("unicode.txt"))), wzorzec);  // the choice changes nothing
    EXPECT_TRUE(komunikaty.empty());
}

// Only the curve of the current inputs can be saved: never zeros before a calculation, never the
// last section's curve after a change.
TEST_F(Wyjscie, OnlyTheCurveOfTheCurrentInputsCanBeSaved) {
    int dialogow = 0;
    auto sprobuj = [&] {
        przy_dialogu([&](QFileDialog* d) {
            ++dialogow;
            d->reject();
        });
    };
    const struct {
        std::function<void()> krok;
        const char* opis;
        bool mozna;
    } kroki[] = {
        {[] {}, "at start", false},
        {[&] { klik(w->btn_Oblicz_); }, "calculated", true},
        {[&] { wpisz(w->lbe_Sze_, "0,60"); }, "b changed", false},
        {[&] { wpisz(w->lbe_Sze_, "x"); }, "b not a number", false},
        {[&] { klik(w->btn_Oblicz_); }, "the calculation failed", false},
        {[&] { wpisz(w->lbe_Sze_, "0,60"); }, "b corrected", false},
        {[&] { klik(w->btn_Oblicz_); }, "calculated again", true},
        {[&] { wpisz(w->lbe_Mom_, "1e"); }, "MEd not a number", true},
        {[&] { klik(w->btn_Oblicz_); }, "failed on MEd, the curve still current", true},
        {[&] { klik(w->rdb_Met3_); }, "another method", false},
    };
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.opis);
        k.krok();
        EXPECT_EQ(w->btn_ZapiszMN_->isEnabled(), k.mozna);
        EXPECT_EQ(w->stan().obliczone, k.mozna);
        const int przed = dialogow;
        sprobuj();
        EXPECT_EQ(dialogow - przed, k.mozna ? 1 : 0);
    }
    // What a save after the failure on MEd wrote is the current section's curve.
    klik(w->rdb_Met1_);
    wpisz(w->lbe_Mom_, "0");
    klik(w->btn_Oblicz_);
    const std::string wzorzec = tekst_eksportu(w->stan());
    wpisz(w->lbe_Mom_, "1e");
    klik(w->btn_Oblicz_);
    zapisz(katalog.filePath(QStringLiteral("po_bledzie.txt")));
    EXPECT_EQ(plik(katalog.filePath(QStringLiteral("po_bledzie.txt"))), wzorzec);
}

TEST_F(Wyjscie, AFolderThatCannotTakeTheFileShowsTheError) {
    klik(w->btn_Oblicz_);
    zapisz(QStringLiteral("/proc/wyniki_M-N.txt"));
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0],
              kPrefiks + QStringLiteral("/proc/wyniki_M-N.txt: nie można zapisać pliku: nie ma "
                                        "takiego pliku ani katalogu"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/wyniki_M-N.txt")));
    klik(w->btn_Oblicz_);  // the window goes on
    EXPECT_TRUE(w->stan().obliczone);
}

// The old file survives every way a save can fail, and the window works on.
TEST_F(Wyjscie, FailedSavesKeepTheOldFile) {
    klik(w->btn_Oblicz_);
    const QString cel = katalog.filePath(QStringLiteral("stary.txt"));
    const QByteArray stary("the previous results of the engineer\r\n");
    auto stary_plik = [&] {
        QFile::setPermissions(cel, QFile::ReadOwner | QFile::WriteOwner);
        QFile f(cel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(stary);
    };

    // A disk that fills part-way: the process may write 2000 bytes per file.
    stary_plik();
    {
        rlimit stary_limit{};
        getrlimit(RLIMIT_FSIZE, &stary_limit);
        const auto stary_sygnal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = stary_limit;
        limit.rlim_cur = 2000;
        setrlimit(RLIMIT_FSIZE, &limit);
        zapisz(cel);
        setrlimit(RLIMIT_FSIZE, &stary_limit);
        std::signal(SIGXFSZ, stary_sygnal);
    }
    ASSERT_EQ(komunikaty.size(), 1u);
    // The file by name, and the system's reason in the window's language.
    const QString nie_mozna = cel + QStringLiteral(": nie można zapisać pliku: ");
    EXPECT_EQ(komunikaty[0], kPrefiks + nie_mozna + QStringLiteral("plik za duży"));
    EXPECT_EQ(plik(cel), stary.toStdString());

    // A read-only file.
    komunikaty.clear();
    QFile::setPermissions(cel, QFile::ReadOwner | QFile::ReadGroup);
    zapisz(cel);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], kPrefiks + nie_mozna + QStringLiteral("brak uprawnień"));
    EXPECT_EQ(plik(cel), stary.toStdString());

    // The folder removed between the dialog and the writing.
    komunikaty.clear();
    const QString folder = katalog.filePath(QStringLiteral("znika"));
    ASSERT_TRUE(QDir().mkpath(folder));
    przy_dialogu([&](QFileDialog* d) {
        nazwa(d)->setText(folder + QStringLiteral("/wyniki.txt"));
        QMetaObject::invokeMethod(d, "accept");
        QDir(folder).removeRecursively();
    });
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0],
              kPrefiks + folder +
                  QStringLiteral("/wyniki.txt: nie można zapisać pliku: nie ma takiego pliku ani "
                                 "katalogu"));
    EXPECT_FALSE(QDir(folder).exists());

    // And the window works on.
    komunikaty.clear();
    zapisz(katalog.filePath(QStringLiteral("dobry.txt")));
    EXPECT_TRUE(komunikaty.empty());
    EXPECT_EQ(plik(katalog.filePath(QStringLiteral("dobry.txt"))), tekst_eksportu(w->stan()));
}

// ---- printing ----

struct Wydruk {
    QSize rozmiar_obrazu;
    bool widoczny[6];  // btn_Oblicz_, btn_Kropa_, btn_Wydruk_, btn_Koniec_, btn_Przekr_, btn_ZapiszMN_
    QColor tlo_danych;
    QPoint poczatek;  // top left of the printable area at 96 dpi
    int minimalna_szerokosc;
};

class Drukowanie : public Wyjscie {
  protected:
    Wydruk wydruk{};
    int wydrukow = 0;
    QString pdf;

    void SetUp() override {
        Wyjscie::SetUp();
        pdf = katalog.filePath(QStringLiteral("wydruk.pdf"));
        ustaw_strone(QPageSize::A4, QPageLayout::Portrait);
        drukowanie_okna() = [this](QPrinter& d, QWidget& okno, int P) {
            ++wydrukow;
            wydruk.rozmiar_obrazu = okno.size();
            QWidget* przyciski[] = {w->btn_Oblicz_, w->btn_Kropa_,  w->btn_Wydruk_,
                                    w->btn_Koniec_, w->btn_Przekr_, w->btn_ZapiszMN_};
            for (int k = 0; k < 6; ++k)
                wydruk.widoczny[k] = przyciski[k]->isVisible();
            wydruk.tlo_danych = w->pnl_Dane_->palette().color(QPalette::Window);
            wydruk.poczatek = d.pageLayout().paintRectPixels(96).topLeft();
            wydruk.minimalna_szerokosc = w->minimumWidth();
            drukuj_okno(d, okno, P);
        };
    }
    void TearDown() override {
        drukowanie_okna() = drukuj_okno;
        Wyjscie::TearDown();
    }
    void ustaw_strone(QPageSize::PageSizeId rozmiar, QPageLayout::Orientation orientacja, QString plik = {}) {
        if (plik.isEmpty()) plik = pdf;
        dialog_druku() = [rozmiar, orientacja, plik](QPrinter& d, QWidget*) {
            d.setOutputFormat(QPrinter::PdfFormat);
            d.setOutputFileName(plik);
            d.setPageSize(QPageSize(rozmiar));
            d.setPageOrientation(orientacja);
            return true;
        };
    }
    QImage strona_pdf() {
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf, katalog.filePath("strona")});
        return QImage(katalog.filePath(QStringLiteral("strona.png")));
    }
    int strony_pdf() {
        for (const QString& linia : wyjscie_programu(QStringLiteral("pdfinfo"), {pdf}).split('\n'))
            if (linia.startsWith(QStringLiteral("Pages:"))) return linia.mid(6).trimmed().toInt();
        return -1;
    }
    // Pixels of `img` in the window rectangle `r`, shifted to where the page shows the window.
    int ile(const QImage& img, QRect r, const std::function<bool(QRgb)>& warunek) {
        int n = 0;
        r.translate(wydruk.poczatek);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.valid(x, y) && warunek(img.pixel(x, y))) ++n;
        return n;
    }
    // Limits and buttons as before; after a print every background is the button face (the
    // drawing panels too, hidden under their pictures), without one they are as laid out.
    void stan_przywrocony(bool po_wydruku = true) {
        EXPECT_EQ(w->minimumSize(), QSize(892, 523));
        EXPECT_EQ(w->maximumHeight(), 673);
        for (QWidget* b : {w->btn_Oblicz_, w->btn_Kropa_, w->btn_Wydruk_, w->btn_Koniec_, w->btn_Przekr_})
            EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
        const QColor szary = QPalette().color(QPalette::Button);
        const std::pair<QWidget*, QColor> tla[] = {
            {w->pnl_Dane_, szary},
            {static_cast<QWidget*>(w.get()), szary},
            {w->pnl_Wykres_, po_wydruku ? szary : QColor(Qt::white)},
            {w->pnl_Przekroj_, po_wydruku ? szary : QColor(192, 220, 192)},
        };
        for (const auto& [p, kolor] : tla)
            EXPECT_EQ(p->palette().color(QPalette::Window), kolor) << p->objectName().toStdString();
    }
};

bool zielony(QRgb c) {
    return qGreen(c) > 100 && qRed(c) < 60 && qBlue(c) < 60;
}
bool ciemny(QRgb c) {
    return qGray(c) < 100;
}
bool bialy(QRgb c) {
    return qGray(c) > 245;
}

TEST_F(Drukowanie, A4PortraitNarrowsTo743AndPrintsOnePage) {
    klik(w->btn_Oblicz_);
    wpisz(w->lbe_Mom_, "150");
    wpisz(w->lbe_Sil_, "2000");
    klik(w->btn_Kropa_);
    klik(w->btn_Wydruk_);
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    ASSERT_EQ(wydrukow, 1);
    EXPECT_EQ(wydruk.rozmiar_obrazu, QSize(743, 523));  // A4: 9921 px at 1200 dpi is 793 at 96
    EXPECT_EQ(wydruk.minimalna_szerokosc, 0);
    EXPECT_EQ(wydruk.tlo_danych, QColor(Qt::white));
    for (int k = 0; k < 5; ++k)
        EXPECT_FALSE(wydruk.widoczny[k]) << k;
    EXPECT_TRUE(wydruk.widoczny[5]);
    EXPECT_EQ(w->size(), QSize(892, 523));  // grown back to the restored minimum
    stan_przywrocony();

    EXPECT_EQ(strony_pdf(), 1);
    const QImage strona = strona_pdf();
    ASSERT_FALSE(strona.isNull());
    const QRect wykres(341, 3, 743 - 341 - 4, 518);
    EXPECT_GT(ile(strona, wykres, zielony), 10);                           // the design point
    EXPECT_GT(ile(strona, wykres, ciemny), 1000);                          // grid, axes, curve
    EXPECT_EQ(ile(strona, QRect(5 + 10, 2 + 252, 150, 21), ciemny), 0);    // btn_Oblicz_ hidden
    EXPECT_EQ(ile(strona, QRect(5 + 10, 2 + 312, 150, 21), ciemny), 0);    // btn_Wydruk_ hidden
    EXPECT_GT(ile(strona, QRect(5 + 170, 2 + 282, 150, 21), ciemny), 20);  // btn_ZapiszMN_ printed
    EXPECT_GT(ile(strona, QRect(5 + 8, 2 + 104, 75, 21), bialy), 500);     // the data panel is white
}

TEST_F(Drukowanie, APageWiderThanTheWindowStillTakesOff50) {
    ustaw_strone(QPageSize::A3, QPageLayout::Landscape);
    klik(w->btn_Wydruk_);
    ASSERT_EQ(wydrukow, 1);
    EXPECT_EQ(wydruk.rozmiar_obrazu, QSize(842, 523));
    EXPECT_EQ(w->size(), QSize(892, 523));
    stan_przywrocony();
}

TEST_F(Drukowanie, AFailingPrintRestoresTheWindowAndReportsIt) {
    ustaw_strone(QPageSize::A4, QPageLayout::Portrait, katalog.filePath(QStringLiteral("brak/wydruk.pdf")));
    klik(w->btn_Wydruk_);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_TRUE(komunikaty[0].startsWith(kPrefiks + QStringLiteral("Drukarka nie mogła rozpocząć dokumentu")))
        << komunikaty[0].toStdString();
    stan_przywrocony();
    EXPECT_EQ(w->size(), QSize(892, 523));
}

TEST_F(Drukowanie, CancelChangesNothing) {
    w->resize(1000, 600);
    QTest::qWait(10);
    klik(w->btn_Oblicz_);
    const QImage przed = w->img_Wykres_->bitmapa;
    dialog_druku() = [](QPrinter&, QWidget*) { return false; };
    klik(w->btn_Wydruk_);
    EXPECT_EQ(wydrukow, 0);
    EXPECT_EQ(w->size(), QSize(1000, 600));
    EXPECT_EQ(w->img_Wykres_->bitmapa, przed);
    stan_przywrocony(false);
    EXPECT_TRUE(komunikaty.empty());
}

// The window reaches the paper as it paints itself: its texts and the diagram's labels are text in
// the PDF, its lines are paths; the only images are the logo and the flags, and the file is small.
TEST_F(Drukowanie, TextsStayTextAndLinesStayPaths) {
    klik(w->btn_Oblicz_);
    klik(w->btn_Wydruk_);
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    EXPECT_EQ(strony_pdf(), 1);
    const QStringList slowa = wyjscie_programu(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                                  .split(QRegularExpression(QStringLiteral("\\s+")));
    for (const char* s : {"1000kN", "7000kN", "0kNm", "-400kNm", "Zapisz", "M-N", "0,045", "wersja"})
        EXPECT_TRUE(slowa.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(slowa.contains(QStringLiteral("Obliczenia")));  // a hidden button
    // pdfimages -list: two header lines, then one line per image with its width and height.
    const QStringList obrazy = wyjscie_programu(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                   .split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(obrazy.size(), 2);
    for (qsizetype k = 2; k < obrazy.size(); ++k) {
        const QStringList pola = obrazy[k].split(' ', Qt::SkipEmptyParts);
        ASSERT_GT(pola.size(), 4);
        EXPECT_LE(pola[3].toInt(), 164) << obrazy[k].toStdString();  // the widest of the pictures
        EXPECT_LE(pola[4].toInt(), 88) << obrazy[k].toStdString();
    }
    EXPECT_LE(QFileInfo(pdf).size(), 300 * 1024);
}

}  // namespace
}  // namespace roz

ROZ_GLOWNA_TESTOW_GUI()
