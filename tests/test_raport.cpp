// The calculation report: which combinations its table lists, what its pages say (the text a PDF
// reader extracts, never pixels), and the report's program run as users run it, with no display.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "liczby.h"
#include "obliczenia.h"
#include "plik_przekroju.h"
#include "plik_testowy.h"
#include "raport.h"

namespace roz {
namespace {

using test::wyjscie_programu;

// ---- the table's rows ----

OcenaObciazenia ocena(std::optional<double> eta, bool nosnosc) {
    OcenaObciazenia o{};
    o.werdykt.eta = eta;
    o.werdykt.nosnosc = nosnosc;
    return o;
}

std::vector<std::size_t> od_do(std::size_t od, std::size_t do_) {
    std::vector<std::size_t> v;
    for (std::size_t i = od; i < do_; ++i)
        v.push_back(i);
    return v;
}

TEST(TabelaRaportu, UpTo200EveryOneBeyondThe50LargestEtaAndEveryOneNotCarried) {
    const struct {
        const char* opis;
        std::vector<OcenaObciazenia> oceny;
        std::vector<std::size_t> pokazane;
    } przypadki[] = {
        {"three", {ocena(0.2, true), ocena(1.3, false), ocena(0.5, true)}, {0, 1, 2}},
        {"200, all shown", std::vector<OcenaObciazenia>(200, ocena(0.1, true)), od_do(0, 200)},
        {"201 equal: the first 50", std::vector<OcenaObciazenia>(201, ocena(0.1, true)), od_do(0, 50)},
        {"201 rising: the last 50",
         [] {
             std::vector<OcenaObciazenia> v;
             for (int i = 0; i < 201; ++i)
                 v.push_back(ocena(i / 1000.0, true));
             return v;
         }(),
         od_do(151, 201)},
        {"300 rising, two not carried early and one without η",
         [] {
             std::vector<OcenaObciazenia> v;
             for (int i = 0; i < 300; ++i)
                 v.push_back(ocena(i / 1000.0, true));
             v[3] = ocena(1.5, false);
             v[7] = ocena(std::nullopt, false);
             v[299] = ocena(std::nullopt, true);  // no η: below every η, not among the largest
             return v;
         }(),
         [] {
             // 3 has the largest η of all, and takes one of the 50 places.
             std::vector<std::size_t> v = {3, 7};
             for (std::size_t i = 250; i < 299; ++i)
                 v.push_back(i);
             return v;
         }()},
        {"250 with 120 not carried",
         [] {
             std::vector<OcenaObciazenia> v;
             for (int i = 0; i < 250; ++i)
                 v.push_back(i % 2 == 0 && i < 240 ? ocena(2.0, false) : ocena(0.5, true));
             return v;
         }(),
         [] {
             std::vector<std::size_t> v;
             for (std::size_t i = 0; i < 240; i += 2)
                 v.push_back(i);
             return v;
         }()},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const WybraneKombinacje w = kombinacje_w_tabeli(p.oceny);
        EXPECT_EQ(w.pokazane, p.pokazane);
        EXPECT_EQ(w.pominiete, p.oceny.size() - p.pokazane.size());
    }
}

// ---- the pages ----

PlikPrzekroju domyslny() {
    PlikPrzekroju p;
    for (std::size_t i = 0; i < p.teksty.size(); ++i)
        p.teksty[i] = std::string(kTekstyDomyslne[i]);
    return p;
}

std::string& tekst(PlikPrzekroju& p, Pole pole) {
    return p.teksty[static_cast<std::size_t>(pole)];
}

struct Strony {
    QString tekst;     // pdftotext's
    int liczba = 0;    // pdfinfo's Pages
    QString rozmiar;   // pdfinfo's Page size
    QString czcionki;  // pdffonts' table
    bool ustalony = false, przeniesione = false;
};

class Raporty : public ::testing::Test {
  protected:
    void SetUp() override {
        ustaw_separator_dziesietny(',');
        ASSERT_TRUE(katalog.isValid());
    }
    Strony raport(const PlikPrzekroju& p, TOznacz_Jezyk j) {
        const FormularzPliku f(p);
        auto s = std::make_unique<StanObliczen>(f);
        s->btn_Oblicz_Click();
        DaneRaportu d{p, "slup.rnm", QDate(2026, 3, 14), j};
        const Raport r(std::move(d), *s);
        const QString pdf = test::zapisz(katalog.filePath(QStringLiteral("r.pdf")), r.pdf());
        Strony w;
        // Lines as the page breaks them are one text: a cell or a sentence wrapped is still found.
        w.tekst = wyjscie_programu(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        const QString info = wyjscie_programu(QStringLiteral("pdfinfo"), {pdf});
        for (const QString& linia : info.split(QLatin1Char('\n'))) {
            if (linia.startsWith(QStringLiteral("Pages:")))
                w.liczba = linia.section(QLatin1Char(':'), 1).trimmed().toInt();
            if (linia.startsWith(QStringLiteral("Page size:")))
                w.rozmiar = linia.section(QLatin1Char(':'), 1).trimmed();
        }
        w.czcionki = wyjscie_programu(QStringLiteral("pdffonts"), {pdf});
        w.ustalony = r.ocena().werdykt_dany();
        w.przeniesione = r.ocena().przeniesione();
        return w;
    }
    QTemporaryDir katalog;
};

void zawiera(const Strony& s, const QStringList& teksty) {
    for (const QString& t : teksty)
        EXPECT_TRUE(s.tekst.contains(t)) << t.toStdString();
}
void nie_zawiera(const Strony& s, const QStringList& teksty) {
    for (const QString& t : teksty)
        EXPECT_FALSE(s.tekst.contains(t)) << t.toStdString();
}

// The default section alone: its title block, inputs and derived values, the design point judged
// as the only load, A4 pages numbered "strona i z n", every font embedded.
TEST_F(Raporty, NoCombinations) {
    const Strony s = raport(domyslny(), pl);
    ASSERT_GE(s.liczba, 1);
    EXPECT_TRUE(s.rozmiar.contains(QStringLiteral("(A4)"))) << s.rozmiar.toStdString();
    zawiera(s,
            {QStringLiteral("Raport obliczeń"), QStringLiteral("Plik przekroju"), QStringLiteral("slup.rnm"),
             QStringLiteral("14.03.2026"), QStringLiteral("Rozuvoduz N-M 2.1"),
             QStringLiteral("fcd = αcc·fck/γC"), QStringLiteral("35,71"), QStringLiteral("3.1.6(1)"),
             QStringLiteral("Brak kombinacji"), QStringLiteral("✔ nośność wystarczająca"),
             QStringLiteral("strona 1 z %1").arg(s.liczba), QStringLiteral("strona %1 z %1").arg(s.liczba)});
    // Without member data there is no slenderness, without compression no limits of 9.5.2, and no
    // combination governs.
    nie_zawiera(s, {QStringLiteral("λlim"), QStringLiteral("As,min"), QStringLiteral("decydująca")});
    EXPECT_TRUE(s.ustalony);
    EXPECT_TRUE(s.przeniesione);
    // Every font row of pdffonts says "yes" in its "emb" column.
    const QStringList wiersze = s.czcionki.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(wiersze.isEmpty());
    for (const QString& w : wiersze)
        EXPECT_EQ(w.mid(s.czcionki.split(QLatin1Char('\n'))[0].indexOf(QStringLiteral("emb")), 3),
                  QStringLiteral("yes"))
            << w.toStdString();
}

// A member with a combination not carried: the slenderness of both loads, the governing one named
// with its verdict, the whole verdict "nośność przekroczona", and the title block from [opis].
TEST_F(Raporty, OneCombinationNotCarried) {
    PlikPrzekroju p = domyslny();
    tekst(p, Pole::Sil) = "1200";
    tekst(p, Pole::Mom) = "150";
    p.slup.l0 = 6;
    p.opis = {"Hala magazynowa", "Słup S1", "J. Kowalski"};
    p.kombinacje = {{"K1", 1500, 150, 0}, {"Zbyt_duza", 7300, 0, 0}, {"K3", 800, -120, 0}};
    const Strony s = raport(p, pl);
    zawiera(s, {QStringLiteral("Hala magazynowa"), QStringLiteral("Słup S1"), QStringLiteral("J. Kowalski"),
                QStringLiteral("λlim = 20·A·B·C/√n"), QStringLiteral("5.8.3.1(1)"),
                QStringLiteral("5.8.8.3(3)"), QStringLiteral("K1"), QStringLiteral("K3"),
                QStringLiteral("Decydująca spośród kombinacji (największe η): Zbyt_duza"),
                QStringLiteral("As,min = max(0,10·NEd/fyd; 0,002·Ac)"), QStringLiteral("9.5.2(2)"),
                QStringLiteral("✘ nośność przekroczona"),
                QStringLiteral("punkt projektowy i 3 kombinacje, nieprzeniesionych: 1")});
    EXPECT_TRUE(s.ustalony);
    EXPECT_FALSE(s.przeniesione);
}

// fck outside the model's range: no verdict, its reason in the verdict and in the warnings' box,
// no word of capacity anywhere.
TEST_F(Raporty, NoVerdictOutsideTheModelsRange) {
    PlikPrzekroju p = domyslny();
    p.model = 2;
    tekst(p, Pole::Fck) = "30";
    p.kombinacje = {{"K1", 1500, 150, 0}};
    const Strony s = raport(p, pl);
    zawiera(s, {QStringLiteral("fck = 30 MPa poza zakresem modelu (fck > 50 MPa): brak werdyktu"),
                QStringLiteral("Ostrzeżenia")});
    nie_zawiera(s, {QStringLiteral("nośność wystarczająca"), QStringLiteral("nośność przekroczona")});
    EXPECT_FALSE(s.ustalony);
}

// The English report, and a table of more than 200 combinations cut to those that matter, with
// the line that counts the rest.
TEST_F(Raporty, EnglishAndALongTable) {
    PlikPrzekroju p = domyslny();
    for (int i = 1; i <= 250; ++i)
        p.kombinacje.push_back({"C" + std::to_string(i), 1000.0 + i, 10, 0});
    p.kombinacje[9] = {"Too_much", 7300, 0, 0};
    const Strony s = raport(p, en);
    zawiera(s,
            {QStringLiteral("Calculation report"), QStringLiteral("Input data"),
             QStringLiteral("Section file"), QStringLiteral("2026-03-14"),
             QStringLiteral("page 1 of %1").arg(s.liczba), QStringLiteral("Too_much"), QStringLiteral("C250"),
             QStringLiteral("C202"), QStringLiteral("and 200 more combinations, not shown, each carried"),
             QStringLiteral("✘ capacity exceeded")});
    // Too_much has the largest η and takes one of the 50 places: C1 … C201 are not listed.
    nie_zawiera(s, {QStringLiteral("C201 "), QStringLiteral("C11 "), QStringLiteral("Raport")});
}

// ---- the report's program ----

using Wynik = test::WynikProgramu;

class ProgramRaportu : public Raporty {
  protected:
    // `rozuvoduz` as users run it, in the folder, with no display, no platform and no locale but
    // `zmienne`.
    Wynik uruchom(const QStringList& argumenty, const QStringList& zmienne = {},
                  const std::string& wejscie = {}) {
        return test::uruchom(QStringLiteral(ROZ_PROGRAM), katalog.path(), argumenty, wejscie, zmienne);
    }
    void zapisz(const QString& nazwa, const std::string& bajty) {
        test::zapisz(katalog.filePath(nazwa), QByteArray::fromStdString(bajty));
    }
    std::string plik(const QString& nazwa) { return test::plik(katalog.filePath(nazwa)); }
    QString tekst_pdf(const QString& nazwa) {
        return wyjscie_programu(QStringLiteral("pdftotext"), {katalog.filePath(nazwa), QStringLiteral("-")});
    }
};

// Exit statuses as --sprawdz; an error is one line and leaves the report's file as it was (or
// absent); without a verdict the report is written and says why.
TEST_F(ProgramRaportu, StatusesAndTheFileWholeOrNotAtAll) {
    PlikPrzekroju p = domyslny();
    p.kombinacje = {{"K1", 1500, 150, 0}};
    zapisz(QStringLiteral("nosny.rnm"), zapisz_plik_przekroju(p));
    p.kombinacje.push_back({"K2", 7300, 0, 0});
    zapisz(QStringLiteral("nienosny.rnm"), zapisz_plik_przekroju(p));
    p.kombinacje.clear();
    p.model = 2;
    tekst(p, Pole::Fck) = "30";
    zapisz(QStringLiteral("poza_zakresem.rnm"), zapisz_plik_przekroju(p));
    zapisz(QStringLiteral("k.csv"), "Nazwa; NEd; MEd\nKX; 7300; 0\n");
    zapisz(QStringLiteral("stary.pdf"), "stary");
    const struct {
        QStringList argumenty;
        std::string wejscie;
        int status;
        std::string bledy;  // the start of standard error
        QString pdf;        // written, or "stary.pdf" untouched
    } przypadki[] = {
        {{"--raport", "r0.pdf", "nosny.rnm"}, "", 0, "", "r0.pdf"},
        {{"--raport=r1.pdf", "nienosny.rnm"}, "", 1, "", "r1.pdf"},
        {{"--raport", "r2.pdf", "nosny.rnm", "-"}, "KY; 100; 10\n", 0, "", "r2.pdf"},
        {{"--raport", "r3.pdf", "nosny.rnm", "k.csv"},
         "",
         1,
         "rozuvoduz: k.csv, line 1: a line without digits skipped as a header\n",
         "r3.pdf"},
        {{"--raport", "r4.pdf", "poza_zakresem.rnm"},
         "",
         2,
         "rozuvoduz: ⚠ fck = 30 MPa outside the model's range (fck > 50 MPa): no verdict\n",
         "r4.pdf"},
        {{"--raport", "stary.pdf", "brak.rnm"}, "", 2, "rozuvoduz: brak.rnm", "stary.pdf"},
        {{"--raport", "stary.pdf", "nosny.rnm", "brak.csv"}, "", 2, "rozuvoduz: brak.csv", "stary.pdf"},
        {{"--raport", "nosny.rnm", "nosny.rnm"},
         "",
         2,
         "rozuvoduz: nosny.rnm: it is the section file, the report would replace it; nothing was written\n",
         ""},
        {{"--raport", "stary.pdf"},
         "",
         2,
         "rozuvoduz: no section file (.rnm) given (rozuvoduz --help)\n",
         "stary.pdf"},
        {{"--raport"},
         "",
         2,
         "rozuvoduz: the option --raport needs the name of the report file (.pdf) (rozuvoduz --help)\n",
         ""},
        {{"--sprawdz", "nosny.rnm", "--raport", "stary.pdf"},
         "",
         2,
         "rozuvoduz: the option “--sprawdz” does not go with --raport (rozuvoduz --help)\n",
         "stary.pdf"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.argumenty.join(QLatin1Char(' ')).toStdString());
        const Wynik w = uruchom(c.argumenty, {}, c.wejscie);
        EXPECT_EQ(w.status, c.status);
        EXPECT_TRUE(w.bledy.starts_with(c.bledy)) << w.bledy;
        if (c.bledy.empty()) {
            EXPECT_EQ(w.bledy, "");
        }
        if (c.pdf == QStringLiteral("stary.pdf")) {
            EXPECT_EQ(plik(c.pdf), "stary");
        } else if (!c.pdf.isEmpty()) {
            EXPECT_TRUE(plik(c.pdf).starts_with("%PDF-"));
        }
    }
    EXPECT_TRUE(tekst_pdf(QStringLiteral("r4.pdf")).contains(QStringLiteral("no verdict")));
    EXPECT_TRUE(tekst_pdf(QStringLiteral("r2.pdf")).contains(QStringLiteral("KY")));
    EXPECT_EQ(plik(QStringLiteral("nosny.rnm")).substr(0, 16), "# Rozuvoduz N-M\n");
}

// The report follows the messages' language; its title block names the section file by its name.
TEST_F(ProgramRaportu, PolishAfterTheLocale) {
    PlikPrzekroju p = domyslny();
    p.opis.element = "S7";
    zapisz(QStringLiteral("s7.rnm"), zapisz_plik_przekroju(p));
    const Wynik w = uruchom(
        {QStringLiteral("--raport"), QStringLiteral("r.pdf"), katalog.filePath(QStringLiteral("s7.rnm"))},
        {QStringLiteral("LANG=pl_PL.UTF-8")});
    EXPECT_EQ(w.status, 0) << w.bledy;
    const QString t = tekst_pdf(QStringLiteral("r.pdf"));
    for (const char* s : {"Raport obliczeń", "S7", "s7.rnm", "nośność wystarczająca", "strona 1 z"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(t.contains(katalog.path()));
}

}  // namespace
}  // namespace roz

int main(int argc, char** argv) {
    QGuiApplication aplikacja(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
