// One section file, one answer: a table of section files through the window, `--sprawdz`,
// `--raport` and `--dobierz`, each front end's η of every load, governing load, warnings and exit
// status compared with the others'.
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "liczby.h"
#include "ocena_przekroju.h"
#include "okno_gui.h"
#include "plik_przekroju.h"
#include "plik_testowy.h"
#include "werdykt.h"

namespace roz {
namespace {

PlikPrzekroju domyslny() {
    PlikPrzekroju p;
    for (std::size_t i = 0; i < p.teksty.size(); ++i)
        p.teksty[i] = std::string(kTekstyDomyslne[i]);
    return p;
}

// The lines of a text, without the empty one after the last line end.
std::vector<std::string> linie(const std::string& t) {
    std::vector<std::string> l;
    for (std::size_t od = 0; od < t.size();) {
        const std::size_t koniec = t.find('\n', od);
        l.push_back(t.substr(od, koniec - od));
        od = koniec == std::string::npos ? t.size() : koniec + 1;
    }
    return l;
}

// What a front end answered for one section file.
struct Odpowiedz {
    std::vector<std::pair<std::string, std::string>> eta;  // each load's name and η to 4 decimals
    std::string decydujaca;                                // the governing load's name
    std::vector<std::string> ostrzezenia;
    int status = -1;
};

class JednaOdpowiedz : public Okno {
  protected:
    QTemporaryDir katalog;

    test::WynikProgramu uruchom(const QStringList& argumenty) {
        return test::uruchom(QStringLiteral(ROZ_PROGRAM), katalog.path(), argumenty, {},
                             {"LANG=pl_PL.UTF-8"});
    }

    // The window: the file opened, its result read, the strip over the diagram as the warnings.
    Odpowiedz okno(const QString& plik) {
        nowe_okno();
        w->otworz_przekroj(katalog.filePath(plik));
        Odpowiedz o;
        const OcenaPrzekroju* r = w->ocena();
        if (!r) return o;
        for (std::size_t i = 0; i < r->obciazenia().size(); ++i) {
            const auto& eta = r->oceny()[i].werdykt.eta;
            o.eta.push_back({r->obciazenia()[i].nazwa, eta ? format_eta(*eta, 4) : std::string()});
        }
        o.decydujaca = r->obciazenia()[r->decydujaca().value()].nazwa;
        const QLabel* pasek = w->findChild<QLabel*>(QStringLiteral("lbl_Ostrzezenia_"));
        if (!pasek->text().isEmpty()) o.ostrzezenia = linie(pasek->text().toStdString());
        o.status = static_cast<int>(r->stan());
        return o;
    }

    // --sprawdz: the lines after the header and its comment; the governing load is the one of
    // largest η; the warnings on standard error.
    Odpowiedz sprawdz(const QString& plik) {
        const test::WynikProgramu r = uruchom({"--sprawdz", plik});
        Odpowiedz o;
        const std::vector<std::string> l = linie(r.wyjscie);
        double najwieksze = -1;
        for (std::size_t i = 2; i < l.size(); ++i) {
            const std::size_t s1 = l[i].find("; "), s2 = l[i].find("; ", s1 + 2),
                              s3 = l[i].find("; ", s2 + 2), s4 = l[i].find("; ", s3 + 2);
            const std::string nazwa = l[i].substr(0, s1), eta = l[i].substr(s3 + 2, s4 - s3 - 2);
            o.eta.push_back({nazwa, eta});
            if (!eta.empty() && parsuj_liczbe(eta) > najwieksze) {
                najwieksze = parsuj_liczbe(eta);
                o.decydujaca = nazwa;
            }
        }
        o.ostrzezenia = bledy(r.bledy);
        o.status = r.status;
        return o;
    }

    static std::vector<std::string> bledy(const std::string& t) {
        std::vector<std::string> l = linie(t);
        for (std::string& x : l)
            x.erase(0, std::string("rozuvoduz: ").size());
        return l;
    }
};

// The table: symmetric with combinations; unsymmetric and slender (the imperfection's direction
// decides); outside the model's range; As,min that only the design point's NEd brings (3000 kN:
// 0,10·3000/435000 m² = 6,90 cm² > 4,00 cm²); a wall, whose 9.6.2 minimum is 0,002·Ac; steel of no
// strength, whose As,min cannot be computed.
TEST_F(JednaOdpowiedz, EveryFrontEndGivesTheSameAnswer) {
    struct Przypadek {
        const char* plik;
        PlikPrzekroju p;
        int status;
    };
    std::vector<Przypadek> przypadki;

    PlikPrzekroju symetryczny = domyslny();
    symetryczny.kombinacje = {{"K1", 1500, 150, 1}, {"K2", 800, -120, 2}, {"K3", 3000, 480, 3}};
    przypadki.push_back({"symetryczny.rnm", symetryczny, 1});

    PlikPrzekroju niesymetryczny = domyslny();
    {
        const std::pair<Pole, const char*> t[] = {
            {Pole::Fck, "25"},   {Pole::GammaC, "1,5"}, {Pole::Sze, "0,30"}, {Pole::Wys, "0,50"},
            {Pole::Ha1, "0,05"}, {Pole::Ha2, "0,25"},   {Pole::Ha3, "0,25"}, {Pole::Ha4, "0,25"},
            {Pole::Ha5, "0,45"}, {Pole::PA1, "18,85"},  {Pole::PA2, "0"},    {Pole::PA3, "4,02"},
            {Pole::PA4, "0"},    {Pole::PA5, "6,28"},   {Pole::Sil, "1000"}, {Pole::Mom, "-20"}};
        for (const auto& [pole, tekst] : t)
            niesymetryczny.teksty[static_cast<std::size_t>(pole)] = tekst;
    }
    niesymetryczny.alfa_cc = 0.85;
    niesymetryczny.slup.l0 = 7;
    niesymetryczny.slup.fi_ef = 2;
    niesymetryczny.kombinacje = {{"K0", 2300, 0, 1}, {"K-10", 2300, -10, 2}, {"Kt", -300, 20, 3}};
    przypadki.push_back({"niesymetryczny.rnm", niesymetryczny, 1});

    PlikPrzekroju poza = symetryczny;
    poza.model = 2;
    poza.teksty[static_cast<std::size_t>(Pole::Fck)] = "30";
    przypadki.push_back({"poza_zakresem.rnm", poza, 2});

    PlikPrzekroju as_min = domyslny();
    {
        const std::pair<Pole, const char*> t[] = {
            {Pole::Fck, "30"},   {Pole::GammaC, "1,4"}, {Pole::Sze, "0,40"}, {Pole::Wys, "0,40"},
            {Pole::Ha1, "0,05"}, {Pole::Ha5, "0,35"},   {Pole::PA1, "2"},    {Pole::PA2, "0"},
            {Pole::PA3, "0"},    {Pole::PA4, "0"},      {Pole::PA5, "2"},    {Pole::Sil, "3000"}};
        for (const auto& [pole, tekst] : t)
            as_min.teksty[static_cast<std::size_t>(pole)] = tekst;
    }
    as_min.kombinacje = {{"K1", 100, 10, 1}};
    przypadki.push_back({"as_min.rnm", as_min, 0});

    PlikPrzekroju sciana = as_min;
    sciana.teksty[static_cast<std::size_t>(Pole::Sze)] = "1,0";
    sciana.teksty[static_cast<std::size_t>(Pole::Wys)] = "0,20";
    sciana.teksty[static_cast<std::size_t>(Pole::Ha1)] = "0,05";
    sciana.teksty[static_cast<std::size_t>(Pole::Ha5)] = "0,15";
    sciana.teksty[static_cast<std::size_t>(Pole::PA1)] = "1,5";
    sciana.teksty[static_cast<std::size_t>(Pole::PA5)] = "1,5";
    sciana.teksty[static_cast<std::size_t>(Pole::Sil)] = "2000";
    sciana.slup.element = Element::Sciana;
    przypadki.push_back({"sciana.rnm", sciana, 0});

    PlikPrzekroju bez_fyd = symetryczny;
    bez_fyd.teksty[static_cast<std::size_t>(Pole::Fyd)] = "0";
    przypadki.push_back({"bez_fyd.rnm", bez_fyd, 2});

    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.plik);
        const QString plik = QString::fromLatin1(c.plik);
        test::zapisz(katalog.filePath(plik), QByteArray::fromStdString(zapisz_plik_przekroju(c.p)));

        const Odpowiedz o = okno(plik), s = sprawdz(plik);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(s.status, c.status);
        EXPECT_EQ(o.eta, s.eta);
        ASSERT_EQ(o.eta.size(), c.p.kombinacje.size() + 1);
        EXPECT_EQ(o.eta.front().first, "(NEd, MEd)");
        // --sprawdz's lines say which governs by η; without η (no tension capacity) by inside or
        // outside, which the lines show as words.
        const bool kazde_eta =
            std::all_of(s.eta.begin(), s.eta.end(), [](const auto& e) { return !e.second.empty(); });
        if (kazde_eta) {
            EXPECT_EQ(o.decydujaca, s.decydujaca);
        }
        EXPECT_EQ(o.ostrzezenia, s.ostrzezenia);

        // The report: the same status and warnings, the governing load and every warning on its
        // pages.
        const test::WynikProgramu r = uruchom({"--raport", plik + QStringLiteral(".pdf"), plik});
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(bledy(r.bledy), s.ostrzezenia);
        const QString tekst =
            test::wyjscie_programu(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-raw"), katalog.filePath(plik + QStringLiteral(".pdf")),
                                    QStringLiteral("-")})
                .simplified();
        EXPECT_TRUE(tekst.contains(QString::fromStdString(o.decydujaca))) << o.decydujaca;
        for (const std::string& t : s.ostrzezenia)
            EXPECT_TRUE(tekst.contains(QString::fromStdString(t).simplified())) << t;

        // The design: no design without a verdict, for the reason the others give; otherwise the
        // limits it designs to are the result's.
        const test::WynikProgramu d = uruchom({"--dobierz", plik});
        if (c.status == 2) {
            EXPECT_EQ(d.status, 2);
            EXPECT_EQ(d.bledy, "rozuvoduz: " + std::string(c.plik) + ": " + s.ostrzezenia.front() +
                                   ": zbrojenia nie można dobrać\n");
        } else {
            EXPECT_EQ(d.status, 0) << d.bledy;
        }
    }
    // The As,min the design point brings is the design's, and the wall's is 9.6.2's.
    EXPECT_NE(uruchom({"--dobierz", "as_min.rnm"}).wyjscie.find("As,min = 6,90 cm² decyduje (9.5.2(2))"),
              std::string::npos);
    EXPECT_EQ(sprawdz(QStringLiteral("as_min.rnm")).ostrzezenia,
              std::vector<std::string>{"⚠ As = 4,00 cm² < As,min = 6,90 cm² (9.5.2)"});
    EXPECT_EQ(sprawdz(QStringLiteral("sciana.rnm")).ostrzezenia,
              std::vector<std::string>{"⚠ As = 3,00 cm² < As,vmin = 4,00 cm² (9.6.2)"});
    EXPECT_NE(uruchom({"--dobierz", "sciana.rnm"}).wyjscie.find("As,vmin = 4,00 cm² decyduje (9.6.2(1))"),
              std::string::npos);
    // The unsymmetric column: no breath of M changes the verdict of K0 and K-10.
    const Odpowiedz n = sprawdz(QStringLiteral("niesymetryczny.rnm"));
    EXPECT_EQ(n.eta[1].second, n.eta[2].second);
}

// A forces file of two elements, with a section for one of them: every batch front end takes that
// element's rows alone (the other's would fail), and refuses a file without them.
TEST_F(JednaOdpowiedz, EachFrontEndTakesTheRowsOfTheSectionsElements) {
    PlikPrzekroju s = domyslny();
    s.elementy = {"S1"};
    test::zapisz(katalog.filePath(QStringLiteral("s1.rnm")),
                 QByteArray::fromStdString(zapisz_plik_przekroju(s)));
    test::zapisz(katalog.filePath(QStringLiteral("sily.csv")),
                 "element; nazwa; NEd [kN]; M [kNm]\nS1; K1; 1500; 150\nS2; K2; 9000; 900\n");
    test::zapisz(katalog.filePath(QStringLiteral("inne.csv")), "element; nazwa; NEd; M\nS2; K2; 9000; 900\n");

    const test::WynikProgramu r = uruchom({"--sprawdz", "s1.rnm", "sily.csv"});
    EXPECT_EQ(r.status, 0) << r.bledy;
    EXPECT_NE(r.wyjscie.find("\nK1; 1500; "), std::string::npos);
    EXPECT_EQ(r.wyjscie.find("K2"), std::string::npos);
    const test::WynikProgramu p = uruchom({"--raport", "s1.pdf", "s1.rnm", "sily.csv"});
    EXPECT_EQ(p.status, 0) << p.bledy;
    const QString tekst = test::wyjscie_programu(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-raw"), katalog.filePath(QStringLiteral("s1.pdf")), QStringLiteral("-")});
    EXPECT_TRUE(tekst.contains(QStringLiteral("K1")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("K2")));
    const test::WynikProgramu d = uruchom({"--dobierz", "s1.rnm", "sily.csv"});
    EXPECT_EQ(d.status, 0) << d.bledy;
    EXPECT_NE(d.wyjscie.find("\nK1; 1500; "), std::string::npos) << d.wyjscie;

    const std::string odmowa =
        "rozuvoduz: inne.csv: brak wierszy elementów przekroju (elementy w [slup] lub w "
        "parametrach słupa)\n";
    for (const QStringList& a : {QStringList{"--sprawdz", "s1.rnm", "inne.csv"},
                                 QStringList{"--raport", "x.pdf", "s1.rnm", "inne.csv"},
                                 QStringList{"--dobierz", "s1.rnm", "inne.csv"}}) {
        SCOPED_TRACE(a.join(' ').toStdString());
        const test::WynikProgramu w = uruchom(a);
        EXPECT_EQ(w.status, 2);
        EXPECT_EQ(w.bledy, odmowa);
        EXPECT_EQ(w.wyjscie, "");
    }
}

// Loads about both axes: the report judges them with the section's bars as --sprawdz does, the
// same η for each and the same status, and says what it applied (5.8.9) instead of leaving it among
// what is not checked.
TEST_F(JednaOdpowiedz, TheReportJudgesLoadsAboutBothAxesAsTheCommandLine) {
    test::zapisz(
        katalog.filePath(QStringLiteral("z.rnm")),
        "[przekroj]\nmodel = 1\nfck = 30\nfyd = 435\nEs = 200\ngamma_C = 1,4\nb = 0,40\nh = 0,40\n"
        "a1 = 0,05\na2 = 0,125\na3 = 0,20\na4 = 0,275\na5 = 0,35\nA1 = 9,42\nA2 = 0\nA3 = 6,28\nA4 = 0\n"
        "A5 = 9,42\na_b = 0,05\nn1 = 3\nfi1 = 20\nn3 = 2\nfi3 = 20\nn5 = 3\nfi5 = 20\nNEd = 1000\n"
        "MEd = 50\nskok_N = 1000\nskok_M = 100\n[slup]\nl0 = 6\nfi_ef = 1,2\n");
    test::zapisz(katalog.filePath(QStringLiteral("z.csv")),
                 "nazwa; NEd; M; Mz\nK1; 1500; 80; 40\nK2; 900; 20; 90\nK3; 2500; 30; 30\n");
    const test::WynikProgramu w = uruchom({"--sprawdz", "z.rnm", "z.csv"});
    const test::WynikProgramu r = uruchom({"--raport", "z.pdf", "z.rnm", "z.csv"});
    EXPECT_EQ(r.status, w.status) << r.bledy << w.bledy;
    EXPECT_EQ(w.status, 1);  // K3 is not carried
    const QString tekst =
        test::wyjscie_programu(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-raw"), katalog.filePath(QStringLiteral("z.pdf")), QStringLiteral("-")})
            .simplified();
    // Each combination's η as --sprawdz gives it (its fourth field after the name).
    for (const std::string& linia : linie(w.wyjscie)) {
        if (!linia.starts_with("K")) continue;
        std::vector<std::string> p;
        for (std::size_t od = 0;;) {
            const std::size_t k = linia.find("; ", od);
            p.push_back(linia.substr(od, k - od));
            if (k == std::string::npos) break;
            od = k + 2;
        }
        ASSERT_GT(p.size(), 5u);
        EXPECT_TRUE(tekst.contains(QString::fromStdString(p[0] + " " + p[1]))) << linia;
        EXPECT_TRUE(tekst.contains(QString::fromStdString(p[4]))) << p[4];
    }
    EXPECT_TRUE(tekst.contains(QStringLiteral("(5.8.9)")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("zginania dwukierunkowego (5.8.9), metody")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("5.39, a = ")));
}

}  // namespace
}  // namespace roz

ROZ_GLOWNA_TESTOW_GUI()
