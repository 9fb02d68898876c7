// The report from the real window: the title block asked the first time and kept with the section
// file, the PDF saved through the save dialog, the same pages printed through the print dialog,
// and the entries of the window's menu.
#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>

#include "okno_gui.h"
#include "plik_przekroju.h"
#include "plik_testowy.h"
#include "raport_okna.h"

namespace roz {
namespace {

using test::plik;
using test::wyjscie_programu;

class RaportOkna : public Okno {
  protected:
    QTemporaryDir katalog;
    int dialogow_opisu = 0;

    // The title block's dialog from now on: `teksty` typed into its three fields and OK, or Cancel
    // for none.
    void opis(std::optional<OpisPrzekroju> teksty) {
        TRaportOkna::wykonanie_dialogu() = [this, teksty](QDialog& d) {
            ++dialogow_opisu;
            if (!teksty) return false;
            d.findChild<QLineEdit*>(QStringLiteral("projekt"))
                ->setText(QString::fromStdString(teksty->projekt));
            d.findChild<QLineEdit*>(QStringLiteral("element"))
                ->setText(QString::fromStdString(teksty->element));
            d.findChild<QLineEdit*>(QStringLiteral("autor"))->setText(QString::fromStdString(teksty->autor));
            return true;
        };
    }
    void TearDown() override {
        TRaportOkna::wykonanie_dialogu() = [](QDialog&) { return false; };
        Okno::TearDown();
    }
    QAction* akcja(const QString& tekst) const {
        for (QAction* a : w->actions())
            if (a->text() == tekst) return a;
        return nullptr;
    }
    QString tekst_pdf(const QString& sciezka) {
        return wyjscie_programu(QStringLiteral("pdftotext"), {sciezka, QStringLiteral("-")}).simplified();
    }
};

// Ctrl+R the first time asks for the title block, then for the file, and writes the report with
// it; the texts are an unsaved change of the open section file, saved in its [opis] part, and the next
// report does not ask again. Cancel in the first dialog writes nothing.
TEST_F(RaportOkna, SavedWithTheTitleBlockAskedOnce) {
    klik(w->btn_Oblicz_);
    const QString pdf = katalog.filePath(QStringLiteral("raport.pdf"));
    const QString rnm = katalog.filePath(QStringLiteral("s4.rnm"));
    w->zapisz_przekroj(rnm);
    EXPECT_FALSE(w->isWindowModified());

    opis(std::nullopt);
    wybierz(pdf);
    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::Key_R);
    EXPECT_EQ(dialogow_opisu, 1);
    EXPECT_EQ(dialogow, 0);
    EXPECT_FALSE(QFile::exists(pdf));

    opis(OpisPrzekroju{"Hala B", "Słup S4", "A. Nowak"});
    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::Key_R);
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    EXPECT_EQ(dialogow_opisu, 2);
    EXPECT_EQ(dialogow, 1);
    const QString t = tekst_pdf(pdf);
    for (const char* s : {"Raport obliczeń", "Hala B", "Słup S4", "A. Nowak", "s4.rnm", "strona 1 z"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(w->isWindowModified());

    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::Key_R);
    EXPECT_EQ(dialogow_opisu, 2);
    EXPECT_EQ(dialogow, 2);

    w->zapisz_przekroj(rnm);
    EXPECT_EQ(czytaj_plik_przekroju(plik(rnm), "s4.rnm").opis,
              (OpisPrzekroju{"Hala B", "Słup S4", "A. Nowak"}));
    // Opened again in a fresh window, the texts come back with the section and are not asked for.
    nowe_okno();
    w->otworz_przekroj(rnm);
    EXPECT_EQ(w->opis_raportu().element, "Słup S4");
    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::Key_R);
    EXPECT_EQ(dialogow_opisu, 2);
    EXPECT_TRUE(tekst_pdf(pdf).contains(QStringLiteral("Słup S4")));
}

// "Drukuj raport" sends the same pages to the printer chosen in the print dialog; with English
// chosen they are English. The window's menu holds both entries, the shortcuts in their hints.
TEST_F(RaportOkna, PrintedAndInTheMenu) {
    opis(OpisPrzekroju{"P", "E", "A"});
    klik(w->img_English_);
    klik(w->btn_Oblicz_);
    const QString wydruk = katalog.filePath(QStringLiteral("wydruk.pdf"));
    dialog_druku() = [wydruk](QPrinter& d, QWidget*) {
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setOutputFileName(wydruk);
        return true;
    };
    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::SHIFT | Qt::Key_R);
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    const QString t = tekst_pdf(wydruk);
    for (const char* s : {"Calculation report", "Input data", "capacity sufficient", "page 1 of"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    const QString info = wyjscie_programu(QStringLiteral("pdfinfo"), {wydruk});
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

    QAction* raport = akcja(QStringLiteral("Report…"));
    QAction* druk = akcja(QStringLiteral("Print report…"));
    ASSERT_TRUE(raport && druk);
    EXPECT_EQ(raport->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_TRUE(raport->toolTip().contains(QStringLiteral("Ctrl+R")));
    EXPECT_EQ(druk->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    EXPECT_TRUE(akcja(QStringLiteral("Report title block…")));
}

// A section that cannot be computed makes no report: the error is the calculation's, shown once,
// and no dialog asks for a file.
TEST_F(RaportOkna, NoReportOfASectionThatCannotBeComputed) {
    opis(OpisPrzekroju{"P", "", ""});
    wybierz(katalog.filePath(QStringLiteral("r.pdf")));
    wpisz(w->lbe_GammaC_, QStringLiteral("0"));
    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::Key_R);
    EXPECT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(dialogow, 0);
    EXPECT_FALSE(QFile::exists(katalog.filePath(QStringLiteral("r.pdf"))));
}

}  // namespace
}  // namespace roz

ROZ_GLOWNA_TESTOW_GUI()
