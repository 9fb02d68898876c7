// The report from the real window: the title block asked the first time and kept with the section
// file, the PDF saved through the save dialog, the same pages printed through the print dialog,
// and the entries of the window's menu.
#include <QAction>
#include <QCryptographicHash>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <functional>

#include "liczby.h"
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

    // The title block's dialog from now on: `teksty` typed into its six fields and OK, or Cancel
    // for none.
    void opis(std::optional<OpisPrzekroju> teksty) {
        TRaportOkna::wykonanie_dialogu() = [this, teksty](QDialog& d) {
            ++dialogow_opisu;
            if (!teksty) return false;
            const std::pair<const char*, const std::string*> pola[] = {
                {"projekt", &teksty->projekt},     {"element", &teksty->element},
                {"autor", &teksty->autor},         {"rewizja", &teksty->rewizja},
                {"sprawdzil", &teksty->sprawdzil}, {"zatwierdzil", &teksty->zatwierdzil}};
            for (const auto& [nazwa, tekst] : pola) {
                QLineEdit* e = d.findChild<QLineEdit*>(QString::fromLatin1(nazwa));
                EXPECT_TRUE(e) << nazwa;
                // As long as a file's [opis] text may be, and no longer.
                EXPECT_EQ(e->maxLength(), kNajdluzszyTekstOpisu) << nazwa;
                e->setText(QString::fromStdString(*tekst));
            }
            return true;
        };
    }
    static std::string sha256(const std::string& bajty) {
        return QCryptographicHash::hash(QByteArray::fromStdString(bajty), QCryptographicHash::Sha256)
            .toHex()
            .toStdString();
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
    // pdftotext's text as it reads the pages, then row by row (-layout): a sentence and a table's row
    // are each found in one of them.
    QString tekst_pdf(const QString& sciezka) {
        return wyjscie_programu(QStringLiteral("pdftotext"), {sciezka, QStringLiteral("-")}).simplified() +
               QStringLiteral(" | ") +
               wyjscie_programu(QStringLiteral("pdftotext"),
                                {QStringLiteral("-layout"), sciezka, QStringLiteral("-")})
                   .simplified();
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

    const OpisPrzekroju s4{"Hala B", "Słup S4", "A. Nowak", "C", "B. Zielińska", "M. Wiśniewska"};
    opis(s4);
    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::Key_R);
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    EXPECT_EQ(dialogow_opisu, 2);
    EXPECT_EQ(dialogow, 1);
    // The texts are a change not yet saved: the report says so, its hash that of the section as it
    // would be saved now.
    EXPECT_TRUE(w->isWindowModified());
    const QString t = tekst_pdf(pdf);
    const std::string jak_zapisany = sha256(zapisz_plik_przekroju(w->plik_okna()));
    for (const std::string& s :
         {std::string("Raport obliczeń"), std::string("Hala B"), std::string("Słup S4"),
          std::string("A. Nowak"), std::string("Rewizja C"), std::string("B. Zielińska"),
          std::string("M. Wiśniewska"), std::string("s4.rnm — niezapisane zmiany"),
          jak_zapisany.substr(0, 16), std::string("strona 1 z")})
        EXPECT_TRUE(t.contains(QString::fromStdString(s))) << s;

    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::Key_R);
    EXPECT_EQ(dialogow_opisu, 2);
    EXPECT_EQ(dialogow, 2);

    w->zapisz_przekroj(rnm);
    EXPECT_EQ(czytaj_plik_przekroju(plik(rnm), "s4.rnm").opis, s4);
    // Saved, the report names the file's own bytes.
    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::Key_R);
    const QString zapisany = tekst_pdf(pdf);
    EXPECT_TRUE(zapisany.contains(QStringLiteral("s4.rnm SHA-256 ") +
                                  QString::fromStdString(sha256(plik(rnm)).substr(0, 16))))
        << zapisany.toStdString();
    EXPECT_FALSE(zapisany.contains(QStringLiteral("niezapisane")));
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
    opis(OpisPrzekroju{"P", "E", "A", "", "", ""});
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

// A section file that gives fyk and γS: the fyd field holds fyk/γS, the report names both, and the
// file is saved with them again; a fyd typed into the field is fyd as given from then on.
TEST_F(RaportOkna, TheSteelKeptAsTheFileGaveIt) {
    std::string t = zapisz_plik_przekroju(w->plik_okna());
    t.replace(t.find("fyd = 435\n"), 10, "fyk = 500\ngamma_S = 1,15\n");
    const QString rnm =
        test::zapisz(katalog.filePath(QStringLiteral("stal.rnm")), QByteArray::fromStdString(t));
    w->otworz_przekroj(rnm);
    ASSERT_TRUE(komunikaty.empty()) << komunikaty[0].toStdString();
    EXPECT_EQ(parsuj_liczbe(w->lbe_Fyd_->text().toStdString()), 500 / 1.15);
    EXPECT_EQ(w->lbe_Fyd_->toolTip(), QStringLiteral("fyd = fyk/γS = 500 MPa / 1,15"));
    opis(OpisPrzekroju{"P", "", "", "", "", ""});
    const QString pdf = katalog.filePath(QStringLiteral("stal.pdf"));
    wybierz(pdf);
    klawisz(w->lbe_Fck_, Qt::CTRL | Qt::Key_R);
    EXPECT_TRUE(tekst_pdf(pdf).contains(QStringLiteral("fyd = fyk/γS 434,78 MPa")));
    // Saved with the steel as it was given (and the title block typed for the report).
    w->zapisz_przekroj(rnm);
    EXPECT_TRUE(plik(rnm).starts_with(t)) << plik(rnm);

    wpisz(w->lbe_Fyd_, QStringLiteral("420"));
    EXPECT_TRUE(w->lbe_Fyd_->toolTip().isEmpty());
    w->zapisz_przekroj(rnm);
    const PlikPrzekroju zapisany = czytaj_plik_przekroju(plik(rnm), "stal.rnm");
    EXPECT_FALSE(zapisany.fyk);
    EXPECT_EQ(zapisany.teksty[static_cast<std::size_t>(Pole::Fyd)], "420");
}

// A section that cannot be computed makes no report: the error is the calculation's, shown once,
// and no dialog asks for a file.
TEST_F(RaportOkna, NoReportOfASectionThatCannotBeComputed) {
    opis(OpisPrzekroju{"P", "", "", "", "", ""});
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
