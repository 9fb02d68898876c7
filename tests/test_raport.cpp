// The calculation report: which combinations its table lists, how the page engine sets blocks on
// pages, what the pages say (the text a PDF reader extracts, never pixels), and the report's
// program run as users run it, with no display.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bledy.h"
#include "czcionka.h"
#include "liczby.h"
#include "obliczenia.h"
#include "plik_przekroju.h"
#include "plik_testowy.h"
#include "raport.h"
#include "sklad.h"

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
        EXPECT_FALSE(w.nienosne_pominiete);
    }
}

// More than 200 not carried: the 50 with the largest η alone, whatever the rest; 200 exactly are
// still each a row.
TEST(TabelaRaportu, BeyondTwoHundredNotCarriedTheFiftyLargestEtaAlone) {
    std::vector<OcenaObciazenia> v;
    for (int i = 0; i < 100000; ++i)
        v.push_back(i % 3 == 0 ? ocena(1 + i / 1e6, false) : ocena(0.5, true));
    const WybraneKombinacje w = kombinacje_w_tabeli(v);
    ASSERT_EQ(w.pokazane.size(), kNajwiekszeEta);
    EXPECT_TRUE(w.nienosne_pominiete);
    EXPECT_EQ(w.pominiete, v.size() - kNajwiekszeEta);
    // η rises with i among those not carried (every third): the last 50 of them, i = 99852 … 99999.
    for (std::size_t k = 0; k < w.pokazane.size(); ++k)
        EXPECT_EQ(w.pokazane[k], 99852 + 3 * k);

    std::vector<OcenaObciazenia> dwiescie(300, ocena(0.1, true));
    for (std::size_t i = 0; i < 200; ++i)
        dwiescie[i] = ocena(2, false);
    const WybraneKombinacje d = kombinacje_w_tabeli(dwiescie);
    EXPECT_EQ(d.pokazane, od_do(0, 200));
    EXPECT_FALSE(d.nienosne_pominiete);
}

// ---- the page engine ----

// The page's texts with where they stand.
std::vector<const TekstStrony*> teksty(const Strona& s) {
    std::vector<const TekstStrony*> t;
    for (const ElementStrony& e : s.elementy)
        if (const auto* x = std::get_if<TekstStrony>(&e)) t.push_back(x);
    return t;
}
const TekstStrony* tekst_na(const Strona& s, const std::string& t) {
    for (const TekstStrony* x : teksty(s))
        if (x->tekst == t) return x;
    return nullptr;
}
// The lowest baseline on the page above the footer's rule: the last thing set on it.
const TekstStrony* ostatni(const Strona& s) {
    const TekstStrony* o = nullptr;
    for (const TekstStrony* x : teksty(s))
        if (x->y < 780 && (!o || x->y > o->y)) o = x;
    return o;
}

Akapit akapit(const std::string& t) {
    return Akapit{t};
}

// A heading is never the last thing on a page: when what follows it does not fit, it goes over
// with it. A long table's header stands at the top of every page it runs onto, with two rows at
// least under it, wherever the table starts and ends. Every page is numbered "n of m".
TEST(Sklad, HeadingsKeptWithWhatFollowsAndTableHeadersRepeated) {
    for (int przed = 50; przed <= 70; ++przed) {
        SCOPED_TRACE(przed);
        Tresc t;
        for (int i = 0; i < przed; ++i)
            t.bloki.push_back({akapit("wiersz " + std::to_string(i))});
        t.bloki.push_back({Naglowek{"Rozdział"}});
        Tabela tab{{{1}, {1, Wyrownanie::Prawo}}, {"Nazwa", "Wartość"}, {}};
        for (int i = 0; i < 120; ++i)
            tab.wiersze.push_back({{"K" + std::to_string(i), std::to_string(i)}});
        t.bloki.push_back({tab});
        t.numer = [](int i, int n) { return std::to_string(i) + " of " + std::to_string(n); };
        const std::vector<Strona> s = skladaj(t);
        ASSERT_GE(s.size(), 3u);
        for (std::size_t i = 0; i < s.size(); ++i) {
            ASSERT_TRUE(ostatni(s[i]));
            EXPECT_NE(ostatni(s[i])->tekst, "Rozdział") << "page " << i + 1;
            EXPECT_TRUE(tekst_na(s[i], std::to_string(i + 1) + " of " + std::to_string(s.size())));
        }
        // The header on the page of the heading and at the top of each page after it.
        std::size_t z_rozdzialem = 0;
        while (!tekst_na(s[z_rozdzialem], "Rozdział"))
            ++z_rozdzialem;
        for (std::size_t i = z_rozdzialem; i < s.size(); ++i) {
            const TekstStrony* n = tekst_na(s[i], "Nazwa");
            ASSERT_TRUE(n) << "page " << i + 1;
            // Never a row alone on a page, at the top or at the bottom.
            const auto t = teksty(s[i]);
            EXPECT_GE(
                std::count_if(t.begin(), t.end(), [](const TekstStrony* x) { return x->tekst[0] == 'K'; }), 2)
                << "page " << i + 1;
            if (i > z_rozdzialem) {
                for (const TekstStrony* x : teksty(s[i]))
                    EXPECT_GE(x->y, n->y) << x->tekst;
            }
        }
        EXPECT_TRUE(tekst_na(s.back(), "K119"));
    }
}

// Whatever the texts, every letter stays within the text block: a long word is cut where it fills
// its line, a cell's text wraps in its cell, a number keeps its unit, a box taller than a page
// breaks, and the footer's text is cut with "…" before the page's number.
TEST(Sklad, EveryTextWithinItsWidth) {
    const std::string slowo(300, 'W'), zdanie = [] {
        std::string z;
        for (int i = 0; i < 300; ++i)
            z += "słowo ";
        return z;
    }();
    Tresc t;
    t.bloki.push_back({Ramka{{slowo}, Barwa::Ostrzezenie, true}});
    t.bloki.push_back({akapit(zdanie)});
    t.bloki.push_back({Tabela{{{0.2}, {0.8}}, {}, {{{slowo, zdanie}}}}});
    t.stopka = zdanie;
    const CzcionkiRaportu& c = czcionki_raportu();
    for (const Strona& s : skladaj(t))
        for (const TekstStrony* x : teksty(s)) {
            const double w = (x->gruby ? *c.gruba : *c.zwykla).szerokosc(x->tekst, x->rozmiar);
            EXPECT_GE(x->x, 56.7 - 1e-9) << x->tekst;
            EXPECT_LE(x->x + w, kSzerokoscA4 - 42.5 + 1e-9) << x->tekst;
        }
    // A box taller than a page goes on as boxes on the pages after, each above the footer.
    Tresc r;
    Ramka dluga;
    for (int i = 0; i < 150; ++i)
        dluga.linie.push_back("linia " + std::to_string(i));
    r.bloki.push_back({akapit("przed")});
    r.bloki.push_back({dluga});
    std::size_t linii = 0;
    for (const Strona& s : skladaj(r))
        for (const ElementStrony& e : s.elementy) {
            if (const auto* x = std::get_if<TekstStrony>(&e); x && x->tekst.starts_with("linia ")) {
                ++linii;
                EXPECT_LE(x->y, kWysokoscA4 - 56.7) << x->tekst;
            }
            if (const auto* p = std::get_if<ProstokatStrony>(&e)) {
                EXPECT_LE(p->y + p->h, kWysokoscA4 - 56.7);
            }
        }
    EXPECT_EQ(linii, 150u);
    // A number and its unit are never parted, at whatever width: no line starts with a unit.
    const std::string jednostki =
        "fck = 30 MPa poza zakresem modelu (fck > 50 MPa), 4000 kN; 9,42 cm² i 3,5 ‰.";
    for (double w = 50; w <= 400; w += 1)
        for (const std::string& l : zawin(jednostki, Styl::Tekst, w))
            for (const std::string j : {"MPa", "kN", "cm²", "‰"})
                EXPECT_FALSE(l.starts_with(j)) << w << ": " << l;
    // The word cut into lines of at most 100 points that give it back whole.
    const std::vector<std::string> linie = zawin(slowo, Styl::Tekst, 100);
    std::string razem;
    for (const std::string& l : linie) {
        EXPECT_LE(c.zwykla->szerokosc(l, 9), 100);
        razem += l;
    }
    EXPECT_EQ(razem, slowo);
    EXPECT_GT(linie.size(), 20u);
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

std::string sha256(const std::string& bajty) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bajty), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

struct Strony {
    // pdftotext's, as it reads the page and row by row (-layout): a sentence and a table's row are
    // each found in one of them.
    QString tekst, wiersze;
    int liczba = 0;    // pdfinfo's Pages
    QString rozmiar;   // pdfinfo's Page size
    QString czcionki;  // pdffonts' table
    bool ustalony = false, przeniesione = false;
    std::vector<Strona> strony;  // as the engine set them
};

class Raporty : public ::testing::Test {
  protected:
    void SetUp() override {
        ustaw_separator_dziesietny(',');
        ASSERT_TRUE(katalog.isValid());
    }
    Strony raport(const PlikPrzekroju& p, TOznacz_Jezyk j, std::optional<PlikRaportu> kombinacje = {}) {
        const FormularzPliku f(p);
        auto s = std::make_unique<StanObliczen>(f);
        s->btn_Oblicz_Click();
        DaneRaportu d;
        d.przekroj = p;
        d.plik.nazwa = "slup.rnm";
        try {
            d.plik.sha256 = sha256(zapisz_plik_przekroju(p));
        } catch (const Blad&) {
            // Forces no file can hold: a section of the window's, never saved.
        }
        d.plik_kombinacji = std::move(kombinacje);
        d.chwila = {2026, 3, 14, 9, 5};
        d.jezyk = j;
        d.polecenie_wynikow = "rozuvoduz --sprawdz slup.rnm";
        const Raport r(std::move(d), *s);
        const QString pdf =
            test::zapisz(katalog.filePath(QStringLiteral("r.pdf")), QByteArray::fromStdString(r.pdf()));
        Strony w;
        // Lines as the page breaks them are one text: a cell or a sentence wrapped is still found.
        w.tekst = wyjscie_programu(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        w.wiersze = wyjscie_programu(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                        .simplified();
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
        w.strony = r.strony();
        return w;
    }
    QTemporaryDir katalog;
};

void zawiera(const Strony& s, const QStringList& teksty) {
    for (const QString& t : teksty)
        EXPECT_TRUE(s.tekst.contains(t) || s.wiersze.contains(t)) << t.toStdString();
}
void nie_zawiera(const Strony& s, const QStringList& teksty) {
    for (const QString& t : teksty)
        EXPECT_FALSE(s.tekst.contains(t) || s.wiersze.contains(t)) << t.toStdString();
}
QString q(const std::string& t) {
    return QString::fromStdString(t);
}

// The default section alone: its inputs, the bars that give its layers, the derived values with
// the stress block's factors named apart from slenderness, the diagram's labels with their units
// spaced, the design point judged as the only load, A4 pages numbered "strona i z n", every font
// embedded as a subset with its Unicode, so that the texts are found.
TEST_F(Raporty, NoCombinations) {
    const Strony s = raport(domyslny(), pl);
    ASSERT_GE(s.liczba, 1);
    EXPECT_TRUE(s.rozmiar.contains(QStringLiteral("(A4)"))) << s.rozmiar.toStdString();
    zawiera(s,
            {QStringLiteral("Raport obliczeń"), QStringLiteral("fcd = αcc·fck/γC"), QStringLiteral("35,71"),
             QStringLiteral("3.1.6(1)"), QStringLiteral("klasa C50/60 (tablica 3.1)"),
             QStringLiteral("fyd 435 MPa obliczeniowa granica plastyczności stali, podana wprost"),
             QStringLiteral("λ_b (głębokość bloku) 0,80"), QStringLiteral("η_b (wytrzymałość bloku) 1,00"),
             // A5 = 6,04 cm² in b = 0,35 with a1 = 0,045 from the edge: 260 mm between the corner bars,
             // 4 φ14 (260/3 − 14 = 72,7 mm clear) is the least steel above 6,04.
             QStringLiteral("5 6,04 4 φ14 = 6,16 cm² / 2 φ20 = 6,28 cm² / 8 φ10 = 6,28 cm²"),
             QStringLiteral("1000 kN"), QStringLiteral("200 kNm"), QStringLiteral("Brak kombinacji"),
             QStringLiteral("✔ nośność wystarczająca"), QStringLiteral("strona 1 z %1").arg(s.liczba),
             QStringLiteral("strona %1 z %1").arg(s.liczba)});
    // Without member data there is no slenderness, without compression no limits of 9.5.2, and no
    // combination governs; λ is never the stress block's.
    nie_zawiera(s, {QStringLiteral("λlim"), QStringLiteral("As = ΣAi"), QStringLiteral("decydująca"),
                    QStringLiteral("1000kN"), QStringLiteral("λ 0,80")});
    EXPECT_TRUE(s.ustalony);
    EXPECT_TRUE(s.przeniesione);
    // Every font row of pdffonts says "yes" in its "emb", "sub" and "uni" columns.
    const QStringList linie = s.czcionki.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 4);  // the header, its rule, the regular face and the bold one
    for (const QString& kolumna : {QStringLiteral("emb"), QStringLiteral("sub"), QStringLiteral("uni")})
        for (const QString& w : linie.mid(2))
            EXPECT_EQ(w.mid(linie[0].indexOf(kolumna), 3), QStringLiteral("yes")) << w.toStdString();
}

// The title block: every text of [opis] in its box, however long (200 characters wrap, never past
// the margins), the date and time, the program, and the first 16 hex digits of each file's SHA-256
// with its name; a box to sign and to date for each of the three; the revision in every footer.
TEST_F(Raporty, TheTitleBlockWithEveryFieldAndTheHashes) {
    PlikPrzekroju p = domyslny();
    std::string dlugi;
    for (int i = 0; dlugi.size() < 200; ++i)
        dlugi += "Hala" + std::to_string(i) + " ";
    dlugi.resize(200);
    p.opis = {dlugi, "Słup S1", "J. Kowalski", "B", "A. Nowak", "M. Wiśniewska"};
    const std::string kombinacje = "K9; 100; 10\n";
    const Strony s = raport(p, pl, PlikRaportu{"k.csv", sha256(kombinacje)});
    const std::string hash = sha256(zapisz_plik_przekroju(p)), hash_k = sha256(kombinacje);
    zawiera(s, {QStringLiteral("Projekt"), QStringLiteral("Hala0 Hala1"), QStringLiteral("Rewizja B"),
                QStringLiteral("Element Słup S1"), QStringLiteral("Data i godzina 14.03.2026, 09:05"),
                QStringLiteral("Plik przekroju slup.rnm SHA-256 ") + q(hash.substr(0, 16)),
                QStringLiteral("Plik kombinacji k.csv SHA-256 ") + q(hash_k.substr(0, 16)),
                QStringLiteral("Program Rozuvoduz N-M 2.1"), QStringLiteral("Imię i nazwisko Podpis Data"),
                QStringLiteral("Opracował J. Kowalski"), QStringLiteral("Sprawdził A. Nowak"),
                QStringLiteral("Zatwierdził M. Wiśniewska"),
                QStringLiteral("Słup S1 · rew. B · Rozuvoduz N-M 2.1 · Hala0")});
    // Sixteen digits, not more.
    nie_zawiera(s, {q(hash.substr(0, 17)), q(hash_k.substr(0, 17))});
    const CzcionkiRaportu& c = czcionki_raportu();
    for (const Strona& strona : s.strony)
        for (const TekstStrony* x : teksty(strona)) {
            const double w = (x->gruby ? *c.gruba : *c.zwykla).szerokosc(x->tekst, x->rozmiar);
            EXPECT_LE(x->x + w, kSzerokoscA4 - 42.5 + 1e-9) << x->tekst;
        }

    const Strony e = raport(p, en);
    zawiera(e, {QStringLiteral("Revision B"), QStringLiteral("Date and time 2026-03-14 09:05"),
                QStringLiteral("Section file slup.rnm SHA-256 ") + q(hash.substr(0, 16)),
                QStringLiteral("Prepared by J. Kowalski"), QStringLiteral("Checked by A. Nowak"),
                QStringLiteral("Approved by M. Wiśniewska"), QStringLiteral("Name Signature Date")});
}

// Page 1 says what was assumed: the annex values as used, the concrete law of the model with its
// strain limits and pivot, the steel law, the gross section, what M is, and what is not checked.
TEST_F(Raporty, TheAssumptionsOnPageOne) {
    PlikPrzekroju p = domyslny();
    p.model = 3;
    tekst(p, Pole::Fck) = "30";
    p.alfa_cc = 0.85;
    p.slup.l0 = 4;
    const Strony s = raport(p, pl);
    zawiera(s,
            {QStringLiteral("EN 1992-1-1:2004"), QStringLiteral("αcc = 0,85 (3.1.6(1)); γC = 1,4 (2.4.2.4)"),
             QStringLiteral("γS nie podano"), QStringLiteral("e0 = max(h/30; 20 mm) (6.1(4))"),
             QStringLiteral("ei = l0/400 (5.2(7)"), QStringLiteral("c = 10 (5.8.8.2(4))"),
             QStringLiteral("parabola-prostokąt (3.1.7(1)): n = 2, εc2 = 2,0 ‰, εcu2 = 3,5 ‰"),
             QStringLiteral("3/7·h"), QStringLiteral("bez granicy odkształcenia εud"),
             QStringLiteral("brutto"), QStringLiteral("M0e = 0,6·M02 + 0,4·M01 ≥ 0,4·M02 (5.8.8.2(2))"),
             QStringLiteral("Nie sprawdzano ścinania i skręcania"), QStringLiteral("odporności ogniowej")});
    // On the first page: its text ends where the second's begins.
    ASSERT_GE(s.strony.size(), 2u);
    bool na_pierwszej = false;
    for (const TekstStrony* x : teksty(s.strony[0]))
        na_pierwszej |= x->tekst.starts_with("ścinania i skręcania");
    EXPECT_TRUE(na_pierwszej);
}

// The steel as fyk and γS: both shown and fyd = fyk/γS derived; an fck that is no class is said so.
TEST_F(Raporty, TheSteelAndTheConcreteAsEngineersGiveThem) {
    std::string t = zapisz_plik_przekroju(domyslny());
    t.replace(t.find("fyd = 435\n"), 10, "fyk = 500\ngamma_S = 1,15\n");
    PlikPrzekroju p = czytaj_plik_przekroju(t, "s.rnm");
    tekst(p, Pole::Fck) = "33";
    const Strony s = raport(p, en);
    zawiera(s, {QStringLiteral("fyk 500 MPa characteristic strength of steel (3.2.2)"),
                QStringLiteral("γS 1,15 – 2.4.2.4"), QStringLiteral("fyd = fyk/γS 434,78 MPa 3.2.7(2)"),
                QStringLiteral("γS = 1,15 (2.4.2.4)"),
                QStringLiteral("fck 33 MPa characteristic strength, not a class")});
    nie_zawiera(s, {QStringLiteral("given as such")});
}

// The diagram's texts stay within it: the governing combination's name, beyond the curve at the
// right edge or off the picture, is cut with "…" where it would pass the edge.
TEST_F(Raporty, TheGoverningNameWithinTheDiagram) {
    const struct { double N, M; } przypadki[] = {{1500, 700}, {1500, 5000}, {9000, 5000}, {-3000, 5000}};
    const CzcionkaTrueType& f = *czcionki_raportu().zwykla;
    for (const auto& k : przypadki) {
        SCOPED_TRACE(std::to_string(k.N) + " " + std::to_string(k.M));
        PlikPrzekroju p = domyslny();
        p.kombinacje = {{"Nazwa_" + std::string(40, 'W'), k.N, k.M, 0}, {"K2", 500, 10, 0}};
        const Strony s = raport(p, pl);
        bool nazwa = false;
        for (const Strona& st : s.strony)
            for (const ElementStrony& e : st.elementy)
                if (const auto* r = std::get_if<RysunekStrony>(&e))
                    for (const Rysunek::Przebieg& pr : r->rysunek->przebiegi())
                        for (const Operacja& o : pr.operacje) {
                            if (o.rodzaj != Operacja::Rodzaj::Tekst) continue;
                            nazwa = nazwa || o.tekst.starts_with("Nazwa_W");
                            EXPECT_GE(o.w[0], 0) << o.tekst;
                            EXPECT_LE(static_cast<double>(o.w[0]) + f.szerokosc(o.tekst, kCzcionkaRysunku),
                                      static_cast<double>(pr.szerokosc))
                                << o.tekst;
                        }
        EXPECT_TRUE(nazwa);
    }
}

// A member with a combination not carried: the slenderness of both loads, the governing one named
// with its verdict, the whole verdict "nośność przekroczona", and the counts per verdict.
TEST_F(Raporty, OneCombinationNotCarried) {
    PlikPrzekroju p = domyslny();
    tekst(p, Pole::Sil) = "1200";
    tekst(p, Pole::Mom) = "150";
    p.slup.l0 = 6;
    p.kombinacje = {{"K1", 1500, 150, 0}, {"Zbyt_duza", 7300, 0, 0}, {"K3", 800, -120, 0}};
    const Strony s = raport(p, pl);
    zawiera(s, {QStringLiteral("λlim = 20·A·B·C/√n"), QStringLiteral("5.8.3.1(1)"),
                QStringLiteral("5.8.8.3(3)"), QStringLiteral("K1"), QStringLiteral("K3"),
                QStringLiteral("Decydująca spośród kombinacji (największe η): Zbyt_duza"),
                QStringLiteral("As,min = max(0,10·NEd/fyd; 0,002·Ac)"), QStringLiteral("9.5.2(2)"),
                QStringLiteral("✘ nośność przekroczona"),
                QStringLiteral("punkt projektowy i 3 kombinacje, nieprzeniesionych: 1"),
                QStringLiteral(
                    "Kombinacji: 3 — nośność wystarczająca: 2, nośność przekroczona: 1, brak werdyktu: 0.")});
    EXPECT_TRUE(s.ustalony);
    EXPECT_FALSE(s.przeniesione);
}

// fck outside the model's range: page 1 opens with the banner, before the title; the diagram has the
// amber strip; no row shows η or MRd±, each "—"; no word of capacity anywhere, no governing load.
TEST_F(Raporty, NoVerdictOutsideTheModelsRange) {
    PlikPrzekroju p = domyslny();
    p.model = 2;
    tekst(p, Pole::Fck) = "30";
    p.kombinacje = {{"K1", 1500, 150, 0}};
    const Strony s = raport(p, pl);
    EXPECT_TRUE(s.tekst.startsWith(
        QStringLiteral("BRAK WERDYKTU — fck = 30 MPa poza zakresem modelu (fck > 50 MPa) ")))
        << s.tekst.left(200).toStdString();
    EXPECT_EQ(
        s.tekst.count(QStringLiteral("⚠ fck = 30 MPa poza zakresem modelu (fck > 50 MPa): brak werdyktu")), 3)
        << "the strip, the verdict and the warnings";
    zawiera(s, {QStringLiteral("punkt projektowy 0,0 0,0 0,0 — — — brak werdyktu"),
                QStringLiteral("1 K1 1500,0 150,0 150,0 — brak werdyktu"),
                QStringLiteral("nośność przekroczona: 0, brak werdyktu: 1")});
    // The η the section would have: nowhere on the pages.
    const FormularzPliku f(p);
    StanObliczen st(f);
    st.btn_Oblicz_Click();
    const OcenaObciazenia o = SprawdzenieSlupa(st, p.model, p.slup).ocen(1500, 150);
    ASSERT_TRUE(o.werdykt.eta);
    // Nor does a load govern by an η not given: none is named, set in bold or labelled.
    nie_zawiera(s, {q(format_eta(*o.werdykt.eta, 4)), QStringLiteral("nośność wystarczająca ✔"),
                    QStringLiteral("✔ nośność"), QStringLiteral("✘ nośność"), QStringLiteral("Decydująca"),
                    QStringLiteral("decydująca (największe η)")});
    EXPECT_FALSE(s.ustalony);
}

// The result's answer on paper: a wall's limits (9.6.2) and its bars per metre, the net section
// said, and a load that cannot be judged withholding the verdict, named in the banner.
TEST_F(Raporty, AWallTheNetSectionAndALoadNotJudged) {
    PlikPrzekroju p = domyslny();
    p.slup.element = Element::Sciana;
    p.netto = true;
    tekst(p, Pole::Sze) = "1";
    tekst(p, Pole::Wys) = "0,2";
    for (const auto& [pole, t] : {std::pair{Pole::Ha1, "0,05"},
                                  {Pole::Ha2, "0,1"},
                                  {Pole::Ha3, "0,1"},
                                  {Pole::Ha4, "0,1"},
                                  {Pole::Ha5, "0,15"},
                                  {Pole::PA1, "7"},
                                  {Pole::PA2, "0"},
                                  {Pole::PA3, "0"},
                                  {Pole::PA4, "0"},
                                  {Pole::PA5, "7"}})
        tekst(p, pole) = t;
    p.kombinacje = {{"K1", 1000, 20, 0}};
    const Strony s = raport(p, pl);
    zawiera(
        s,
        {QStringLiteral("ściana: As,vmin = 0,002·Ac, As,vmax = 0,04·Ac (9.6.2(1))"),
         QStringLiteral("As,vmin = 0,002·Ac 4,00 cm² 9.6.2(1)"), QStringLiteral("Przekrój netto"),
         QStringLiteral("netto: beton wyparty przez pręty odjęty"),
         // 7 cm² over a metre, 0,2 thick: φ12 every 160 mm, as the hint's own test works out.
         QStringLiteral("1 7,00 φ12 co 160 = 7,07 cm²/m / φ10 co 110 = 7,14 cm²/m / φ16 co 280 = 7,18 cm²/m"),
         QStringLiteral("w granicach 9.6.2")});
    nie_zawiera(s, {QStringLiteral("BRAK WERDYKTU"), QStringLiteral("As,min = max")});
    EXPECT_TRUE(s.przeniesione);

    p.kombinacje.push_back({"Za_duzy", 1000, INFINITY, 0});  // its moment cannot be judged
    const Strony n = raport(p, pl);
    EXPECT_TRUE(n.tekst.startsWith(QStringLiteral("BRAK WERDYKTU — „Za_duzy”: ")))
        << n.tekst.left(200).toStdString();
    zawiera(n, {QStringLiteral("Czego nie dało się obliczyć, to nie ma werdyktu"),
                QStringLiteral("nośność wystarczająca: 1, nośność przekroczona: 0, brak werdyktu: 1")});
    EXPECT_FALSE(n.ustalony);
}

// Bars the file gives are the layer's, shown as given, and the side cover with them; a layer
// without bars gets the hint, its corner bars at that cover.
TEST_F(Raporty, TheBarsTheFileGives) {
    std::string t = zapisz_plik_przekroju(domyslny());
    t.replace(t.find("A1 = 3,015\n"), 11, "A1 = 6,03\n");
    t.replace(t.find("skok_M = 200\n"), 13, "skok_M = 200\na_b = 0,06\nn1 = 3\nfi1 = 16\n");
    const PlikPrzekroju p = czytaj_plik_przekroju(t, "s.rnm");
    const Strony s = raport(p, pl);
    // A5 = 6,04 cm² in b = 0,35 with the corner bars 0,06 from the sides: 230 mm between them,
    // 4 φ14 leave 230/3 − 14 = 62,7 mm.
    zawiera(s, {QStringLiteral("1 6,03 3 φ16 (podane)"), QStringLiteral("a_b = 0,060 m od boków (podane)"),
                QStringLiteral("5 6,04 4 φ14 = 6,16 cm²")});
}

// End moments of a braced member: each section judged, the one that governs a combination named
// in its row, and what M means said. K1: M02 = 150, M01 = −60 kNm; at the top 150 + 1500·0,015 =
// 172,5 kNm, at mid-height M0e = 150·max(0,6 − 0,4·0,4; 0,4) = 66 kNm plus the same 22,5: the
// top governs.
TEST_F(Raporty, EndMomentsAndTheSectionsOfAMember) {
    PlikPrzekroju p = domyslny();
    p.slup.l0 = 6;
    Kombinacja k{"K1", 1500, 150, 0};
    k.M_gora = 150;
    k.M_dol = -60;
    p.kombinacje = {k};
    const Strony s = raport(p, pl);
    zawiera(s, {QStringLiteral("Kombinacje z momentami końcowymi"), QStringLiteral("usztywniony tak"),
                QStringLiteral("Lp. Nazwa NEd [kN] M [kNm] Przekrój MEd"),
                QStringLiteral("1 K1 1500,0 150,0 góra 172,5")});
}

// The English report, and a table of more than 200 combinations cut to those that matter, with
// the line that counts the rest; names cut to 40 characters.
TEST_F(Raporty, EnglishAndALongTable) {
    PlikPrzekroju p = domyslny();
    for (int i = 1; i <= 250; ++i)
        p.kombinacje.push_back({"C" + std::to_string(i), 1000.0 + i, 10, 0});
    p.kombinacje[9] = {"Too_much_" + std::string(60, 'x'), 7300, 0, 0};
    const Strony s = raport(p, en);
    zawiera(
        s,
        {QStringLiteral("Calculation report"), QStringLiteral("Input data"), QStringLiteral("Section file"),
         QStringLiteral("page 1 of %1").arg(s.liczba), QStringLiteral("Too_much_") + QString(30, 'x') + "…",
         QStringLiteral("C250"), QStringLiteral("C202"),
         QStringLiteral("results file (rozuvoduz --sprawdz slup.rnm > results.csv)"),
         QStringLiteral("… and 200 combinations more, not shown."), QStringLiteral("✘ capacity exceeded")});
    // Too_much has the largest η and takes one of the 50 places: C1 … C201 are not listed; its name
    // is cut in the tables, whole where it is named in a sentence.
    nie_zawiera(s, {QStringLiteral("C201 "), QStringLiteral("C11 "), QStringLiteral("Raport"),
                    QStringLiteral("Too_much_") + QString(31, 'x') + "…"});
    EXPECT_TRUE(s.tekst.contains(QStringLiteral("Governing among the combinations (largest η): Too_much_") +
                                 QString(60, 'x')));
}

// More than 200 not carried: the 50 with the largest η, a count per verdict, the results file named;
// loads without a verdict are not called not carried.
TEST_F(Raporty, BeyondTwoHundredNotCarried) {
    PlikPrzekroju p = domyslny();
    for (int i = 0; i < 1000; ++i)
        p.kombinacje.push_back({"F" + std::to_string(i), i % 3 == 0 ? 7000.0 + i : 1000.0, 0, 0});
    const Strony s = raport(p, pl);
    zawiera(s,
            {QStringLiteral("Kombinacji: 1000 — nośność wystarczająca: 666, nośność przekroczona: 334, brak "
                            "werdyktu: 0."),
             QStringLiteral("Nieprzeniesionych jest ponad 200: tabela podaje 50 o największym η"),
             QStringLiteral("plik wyników (rozuvoduz --sprawdz slup.rnm > wyniki.csv)"),
             QStringLiteral("… oraz 950 kombinacji niepokazanych.")});
    // 50 rows of the table, the governing one in the verdict's table and the whole verdict.
    EXPECT_EQ(s.tekst.count(QStringLiteral("✘ nośność przekroczona")), 52);
    EXPECT_LE(s.liczba, 6);

    // The same loads outside the model's range: none is called not carried, none governs.
    p.model = 2;
    tekst(p, Pole::Fck) = "30";
    const Strony b = raport(p, pl);
    zawiera(b, {QStringLiteral("Kombinacji: 1000 — nośność wystarczająca: 0, nośność przekroczona: 0, brak "
                               "werdyktu: 1000."),
                QStringLiteral("Nieprzeniesionych lub bez werdyktu jest ponad 200: tabela podaje 50")});
    nie_zawiera(b, {QStringLiteral("Nieprzeniesionych jest"), QStringLiteral("nośność przekroczona ")});
    // 50 rows of the table and the design point's, each "—" for η.
    EXPECT_EQ(b.tekst.count(QStringLiteral("— brak werdyktu")), 51);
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
    EXPECT_TRUE(tekst_pdf(QStringLiteral("r4.pdf")).contains(QStringLiteral("NO VERDICT")));
    EXPECT_TRUE(tekst_pdf(QStringLiteral("r2.pdf")).contains(QStringLiteral("KY")));
    // The title block ties each report to the bytes of its files: the section's, and the
    // combinations' (standard input by its name).
    const QString r3 = tekst_pdf(QStringLiteral("r3.pdf")).simplified();
    EXPECT_TRUE(r3.contains(QStringLiteral("nosny.rnm SHA-256 ") +
                            QString::fromStdString(sha256(plik(QStringLiteral("nosny.rnm"))).substr(0, 16))))
        << r3.toStdString();
    EXPECT_TRUE(r3.contains(QStringLiteral("k.csv SHA-256 ") +
                            QString::fromStdString(sha256(plik(QStringLiteral("k.csv"))).substr(0, 16))));
    EXPECT_TRUE(tekst_pdf(QStringLiteral("r2.pdf"))
                    .simplified()
                    .contains(QStringLiteral("SHA-256 ") +
                              QString::fromStdString(sha256("KY; 100; 10\n").substr(0, 16))));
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
