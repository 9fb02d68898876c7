// The section file: the default section as written, texts that must come back exactly, and each
// way a file can fail to be one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>

#include "bledy.h"
#include "kombinacje.h"
#include "liczby.h"
#include "okno_testowe.h"
#include "plik_przekroju.h"

namespace roz {
namespace {

// The default section with two combinations, as the program writes it.
const std::string kDomyslny =
    "# Rozuvoduz N-M\n"
    "[przekroj]\n"
    "model = 1\n"
    "fck = 50\n"
    "fyd = 435\n"
    "Es = 200\n"
    "gamma_C = 1,4\n"
    "b = 0,35\n"
    "h = 0,50\n"
    "a1 = 0,045\n"
    "a2 = 0,185\n"
    "a3 = 0,250\n"
    "a4 = 0,315\n"
    "a5 = 0,455\n"
    "A1 = 3,015\n"
    "A2 = 4,02\n"
    "A3 = 0,00\n"
    "A4 = 4,02\n"
    "A5 = 6,04\n"
    "NEd = 0\n"
    "MEd = 0\n"
    "skok_N = 1000\n"
    "skok_M = 200\n"
    "[kombinacje]\n"
    "K1; 1500; 150\n"
    "K2; 800; -120\n";

class PlikPrzekrojuTest : public ::testing::Test {
  protected:
    void SetUp() override { ustaw_separator_dziesietny(','); }

    static std::optional<BladPliku> blad(const std::string& bajty) {
        try {
            czytaj_plik_przekroju(bajty, "p.rnm");
        } catch (const BladPliku& e) {
            return e;
        }
        return std::nullopt;
    }
};

TEST_F(PlikPrzekrojuTest, TheDefaultSectionAsWrittenAndRead) {
    PlikPrzekroju p;
    p.teksty = test::OknoTestowe().teksty;
    p.kombinacje = {{"K1", 1500, 150, 0}, {"K2", 800, -120, 0}};
    EXPECT_EQ(zapisz_plik_przekroju(p), kDomyslny);

    const PlikPrzekroju r = czytaj_plik_przekroju(kDomyslny, "p.rnm");
    EXPECT_EQ(r.model, 1);
    EXPECT_EQ(r.teksty, p.teksty);
    ASSERT_EQ(r.kombinacje.size(), 2u);
    EXPECT_EQ(r.kombinacje[1].nazwa, "K2");
    EXPECT_EQ(r.kombinacje[1].MEd, -120);
    EXPECT_EQ(r.kombinacje[1].wiersz, 26);  // lines of the whole file
    // Each key's line: "fck" is the first after "model", "skok_M" the last of the part.
    EXPECT_EQ(r.wiersze[static_cast<int>(Pole::Fck)], 4);
    EXPECT_EQ(r.wiersze[static_cast<int>(Pole::GammaC)], 7);
    EXPECT_EQ(r.wiersze[static_cast<int>(Pole::SkM)], 23);
    EXPECT_EQ(p.wiersze, (std::array<int, kLiczbaPol>{}));  // not read from a file
    EXPECT_EQ(klucz_pola(Pole::GammaC), "gamma_C");
    EXPECT_EQ(klucz_pola(Pole::SkM), "skok_M");
}

// Written by hand: keys in another order, blanks around keys and texts, CR LF, a byte-order
// mark, comments inside the parts, a header in [kombinacje], no combinations part at all.
TEST_F(PlikPrzekrojuTest, AFileWrittenByHand) {
    std::string plik = "\xEF\xBB\xBF# my beam\r\n\r\n  [przekroj]  \r\n";
    const test::OknoTestowe domyslne;
    for (int i = kLiczbaPol - 1; i >= 0; --i)
        plik += "\t" + std::string(klucz_pola(static_cast<Pole>(i))) + "=  " + domyslne.teksty[i] + " \r\n";
    plik += "  # the model last\r\n model=3\r\n";
    const PlikPrzekroju bez = czytaj_plik_przekroju(plik, "p.rnm");
    EXPECT_EQ(bez.model, 3);
    EXPECT_EQ(bez.teksty, domyslne.teksty);
    EXPECT_TRUE(bez.kombinacje.empty());
    // The keys stand in reverse order from line 4, after the comment, a blank line and the part.
    for (int i = 0; i < kLiczbaPol; ++i)
        EXPECT_EQ(bez.wiersze[i], 4 + (kLiczbaPol - 1 - i)) << klucz_pola(static_cast<Pole>(i));

    plik += "[kombinacje]\r\nNazwa; NEd; MEd\r\n# ULS\r\n1500\t150\r\n";
    const PlikPrzekroju z = czytaj_plik_przekroju(plik, "p.rnm");
    ASSERT_EQ(z.kombinacje.size(), 1u);
    EXPECT_EQ(z.kombinacje[0].nazwa, "29");  // no name: its line in the whole file
    EXPECT_EQ(z.kombinacje[0].NEd, 1500);
}

// Texts that are not numbers, with blanks at their ends or inside, quotes, '=' and '#',
// non-ASCII: each comes back as it was, and so do the model and the combinations.
TEST_F(PlikPrzekrojuTest, EveryTextSurvivesARoundTrip) {
    const std::string dziwne[] = {
        "  50 ",     "\t1",   "0.35",         "abc", "1 000", "",    "\"0,3\"", "\"",  "  ",    "x\ty",
        "ünïcode €", "a = b", "# no comment", "ł",   "\"a",   "b\"", " \" ",    "1E5", "żółć ", "\"\"\"\""};
    static_assert(std::size(dziwne) == kLiczbaPol);
    PlikPrzekroju p;
    for (int i = 0; i < kLiczbaPol; ++i)
        p.teksty[i] = dziwne[i];
    p.kombinacje = {
        {"Ściana 1", 0.1 + 0.2, -1e-300, 0}, {"[A]", 1.7976931348623157e308, -0.0, 0}, {"x\ty", 5, 6, 0}};
    for (int model : {1, 2, 3}) {
        SCOPED_TRACE(model);
        p.model = model;
        const std::string zapis = zapisz_plik_przekroju(p);
        const PlikPrzekroju r = czytaj_plik_przekroju(zapis, "p.rnm");
        EXPECT_EQ(r.model, model);
        for (int i = 0; i < kLiczbaPol; ++i)
            EXPECT_EQ(r.teksty[i], p.teksty[i]) << klucz_pola(static_cast<Pole>(i));
        ASSERT_EQ(r.kombinacje.size(), p.kombinacje.size());
        for (std::size_t k = 0; k < p.kombinacje.size(); ++k) {
            EXPECT_EQ(r.kombinacje[k].nazwa, p.kombinacje[k].nazwa);
            EXPECT_EQ(r.kombinacje[k].NEd, p.kombinacje[k].NEd);
            EXPECT_EQ(r.kombinacje[k].MEd, p.kombinacje[k].MEd);
        }
        EXPECT_EQ(zapisz_plik_przekroju(r), zapis);
    }
    EXPECT_NE(zapisz_plik_przekroju(p).find("\nfck = \"  50 \"\n"), std::string::npos);
    EXPECT_NE(zapisz_plik_przekroju(p).find("\ngamma_C = abc\n"), std::string::npos);
}

// A text as long as a field of the window holds is read whole, in characters of any size.
TEST_F(PlikPrzekrojuTest, ATextAsLongAsAFieldHoldsIsReadWhole) {
    for (const std::string& t : {std::string(32767, '5'), std::string(32765, 'x') + "\xF0\x9F\x98\x80",
                                 std::string(32767, 'x').replace(0, 3, "ż")}) {
        std::string plik = kDomyslny;
        plik.replace(plik.find("fck = 50"), 8, "fck = " + t);
        EXPECT_EQ(czytaj_plik_przekroju(plik, "p.rnm").teksty[static_cast<int>(Pole::Fck)], t);
    }
}

TEST_F(PlikPrzekrojuTest, WhatNoFileCanHoldIsRefusedWhenWriting) {
    PlikPrzekroju p;
    p.teksty[static_cast<int>(Pole::Es)] = "200\n210";
    EXPECT_THROW(zapisz_plik_przekroju(p), BladDwujezyczny);
    p.teksty[static_cast<int>(Pole::Es)] = "\xFF";
    EXPECT_THROW(zapisz_plik_przekroju(p), BladDwujezyczny);
    p.teksty[static_cast<int>(Pole::Es)] = "200";
    p.model = 4;
    EXPECT_THROW(zapisz_plik_przekroju(p), BladDwujezyczny);
    p.model = 2;
    for (const char* nazwa : {"", " K", "K;1", "#K", "K\r", "\xC5"}) {
        p.kombinacje = {{nazwa, 1, 2, 0}};
        EXPECT_THROW(zapisz_plik_przekroju(p), BladDwujezyczny) << nazwa;
    }
    p.kombinacje = {{"K", 1, INFINITY, 0}};
    EXPECT_THROW(zapisz_plik_przekroju(p), BladDwujezyczny);
}

// αcc and the member data go in only when they are not the defaults, so that a section without
// them is the file it always was; written, they read back exactly, empty values as none.
TEST_F(PlikPrzekrojuTest, AlphaCcAndTheMemberRoundTrip) {
    PlikPrzekroju p = czytaj_plik_przekroju(kDomyslny, "p.rnm");
    EXPECT_EQ(p.alfa_cc, 1);
    EXPECT_FALSE(p.slup.l0);
    EXPECT_TRUE(p.slup.e0);
    EXPECT_EQ(zapisz_plik_przekroju(p), kDomyslny);

    p.alfa_cc = 0.85;
    p.slup.l0 = 6;
    p.slup.rm = -0.5;
    p.slup.c = 8;
    p.slup.e0 = false;
    const std::string t = zapisz_plik_przekroju(p);
    EXPECT_NE(
        t.find("skok_M = 200\nalfa_cc = 0,85\n[slup]\nl0 = 6\nfi_ef =\nrm = -0,5\nc = 8\nei =\ne0 = nie\n"
               "[kombinacje]\n"),
        std::string::npos)
        << t;
    const PlikPrzekroju q = czytaj_plik_przekroju(t, "p.rnm");
    EXPECT_EQ(q.alfa_cc, 0.85);
    EXPECT_EQ(q.slup.l0, 6);
    EXPECT_FALSE(q.slup.fi_ef);
    EXPECT_EQ(q.slup.rm, -0.5);
    EXPECT_EQ(q.slup.c, 8);
    EXPECT_FALSE(q.slup.ei);
    EXPECT_FALSE(q.slup.e0);
    EXPECT_EQ(q.kombinacje.size(), 2u);
    EXPECT_EQ(FormularzPliku(q).alfa_cc(), 0.85);

    // By hand: any order, keys left out keep their defaults.
    const PlikPrzekroju r = czytaj_plik_przekroju(
        "[slup]\nei = 0,01\nl0 = 4\n" + kDomyslny.substr(kDomyslny.find("[przekroj]")), "p.rnm");
    EXPECT_EQ(r.slup.ei, 0.01);
    EXPECT_EQ(r.slup.l0, 4);
    EXPECT_TRUE(r.slup.e0);
    EXPECT_EQ(r.slup.c, 10);

    // The net section and a wall: each said only when not the default, and read back.
    PlikPrzekroju n = czytaj_plik_przekroju(kDomyslny, "p.rnm");
    n.netto = true;
    n.slup.element = Element::Sciana;
    const std::string tn = zapisz_plik_przekroju(n);
    EXPECT_NE(tn.find("skok_M = 200\nnetto = tak\n[slup]\nl0 =\nfi_ef =\nrm =\nc = 10\nei =\ne0 = tak\n"
                      "element = sciana\n[kombinacje]\n"),
              std::string::npos)
        << tn;
    const PlikPrzekroju m = czytaj_plik_przekroju(tn, "p.rnm");
    EXPECT_TRUE(m.netto);
    EXPECT_TRUE(FormularzPliku(m).netto());
    EXPECT_EQ(m.slup.element, Element::Sciana);
    EXPECT_EQ(zapisz_plik_przekroju(m), tn);

    // The effective length about z and the method for loads about both axes, likewise.
    PlikPrzekroju z = czytaj_plik_przekroju(kDomyslny, "p.rnm");
    z.slup.l0 = 4;
    z.slup.l0z = 2.5;
    z.slup.metoda = MetodaUkosna::Dokladna;
    const std::string tz = zapisz_plik_przekroju(z);
    EXPECT_NE(tz.find("e0 = tak\nl0z = 2,5\nukosne = dokladnie\n[kombinacje]\n"), std::string::npos) << tz;
    const PlikPrzekroju y = czytaj_plik_przekroju(tz, "p.rnm");
    EXPECT_EQ(y.slup.l0z, 2.5);
    EXPECT_EQ(y.slup.metoda, MetodaUkosna::Dokladna);
    EXPECT_EQ(zapisz_plik_przekroju(y), tz);
    EXPECT_EQ(czytaj_plik_przekroju(
                  "[slup]\nukosne = 5.39\n" + kDomyslny.substr(kDomyslny.find("[przekroj]")), "p.rnm")
                  .slup.metoda,
              MetodaUkosna::Kryterium539);
}

// The bars in plan go in only where given, so that a section without them is the file it always
// was. A layer that gives its bars has their area: a text typed to two decimals is accepted and
// read as the bars' exact area, which is what the file then holds, and everything reads back.
TEST_F(PlikPrzekrojuTest, TheBarsRoundTrip) {
    PlikPrzekroju p = czytaj_plik_przekroju(kDomyslny, "p.rnm");
    EXPECT_TRUE(p.prety.pusty());

    p.prety.a_b = 0.05;
    p.prety.warstwy[1] = PretyWarstwy{6, 8};   // 3,0159 cm², typed 3,015
    p.prety.warstwy[2] = PretyWarstwy{2, 16};  // 4,0212 cm², typed 4,02
    p.prety.warstwy[4] = PretyWarstwy{2, 16};
    p.prety.warstwy[5] = PretyWarstwy{3, 16};  // 6,0319 cm²: 6,04 is not it
    EXPECT_THROW(zapisz_plik_przekroju(p), BladDwujezyczny);
    p.teksty[static_cast<int>(Pole::PA5)] = "6,03";
    const std::string t = zapisz_plik_przekroju(p);
    EXPECT_NE(t.find("\nA1 = 3,015928947446201\nA2 = 4,0212385965949355\nA3 = 0,00\n"), std::string::npos)
        << t;
    EXPECT_NE(t.find("skok_M = 200\na_b = 0,05\nn1 = 6\nfi1 = 8\nn2 = 2\nfi2 = 16\nn4 = 2\nfi4 = 16\nn5 = 3\n"
                     "fi5 = 16\n[kombinacje]\n"),
              std::string::npos)
        << t;
    const PlikPrzekroju q = czytaj_plik_przekroju(t, "p.rnm");
    EXPECT_EQ(q.prety, p.prety);
    EXPECT_EQ(q.teksty[static_cast<int>(Pole::PA1)], "3,015928947446201");
    EXPECT_EQ(parsuj_liczbe(q.teksty[static_cast<int>(Pole::PA5)]), pole_warstwy({3, 16}));
    EXPECT_EQ(zapisz_plik_przekroju(q), t);

    // A designed area: the bars go where they no longer say it, and the file stays one to read.
    PlikPrzekroju d = q;
    ustaw_pole_warstwy(d, 2, "4,02");
    ustaw_pole_warstwy(d, 5, "8,5");
    EXPECT_EQ(d.prety.warstwy[2], q.prety.warstwy[2]);
    EXPECT_FALSE(d.prety.warstwy[5]);
    EXPECT_EQ(czytaj_plik_przekroju(zapisz_plik_przekroju(d), "p.rnm").teksty[static_cast<int>(Pole::PA5)],
              "8,5");

    // By hand, the rounded area: read as the bars' own.
    const PlikPrzekroju r = czytaj_plik_przekroju(
        "[przekroj]\nfi2 = 16\nn2 = 2\na_b = 0,045\n" + kDomyslny.substr(kDomyslny.find("model")), "p.rnm");
    ASSERT_TRUE(r.prety.warstwy[2]);
    EXPECT_EQ(r.prety.warstwy[2]->n, 2);
    EXPECT_EQ(r.teksty[static_cast<int>(Pole::PA2)], format_dokladny(2 * 16 * 16 * std::numbers::pi / 400));
    EXPECT_EQ(r.teksty[static_cast<int>(Pole::PA4)], "4,02");  // no bars: as typed
    EXPECT_EQ(r.prety.a_b, 0.045);
}

// The report's title block goes in only when one of its texts is given, so that a section without
// it is the file it always was; written, every text reads back exactly, blanks at its ends and
// quotes of its own too, and a text that no line can hold is refused.
TEST_F(PlikPrzekrojuTest, TheDescriptionRoundTrip) {
    PlikPrzekroju p = czytaj_plik_przekroju(kDomyslny, "p.rnm");
    EXPECT_TRUE(p.opis.pusty());
    EXPECT_EQ(zapisz_plik_przekroju(p), kDomyslny);

    const OpisPrzekroju opisy[] = {
        {"Hala magazynowa „Łódź”", "Słup S1; oś B/3", "J. Kowalski", "B", "A. Nowak", "M. Wiśniewska"},
        {"", "S2", "", "", "", ""},
        {"", "", "", "", "", "Z"},
        {" z odstępem ", "\"w cudzysłowie\"", "#1 = nie komentarz", "", "", ""},
        // As long as a text may be: 200 characters as the window counts them, a letter beyond U+FFFF
        // two.
        {std::string(200, 'p'), std::string(198, 'e') + "\xF0\x9F\x98\x80", "", "", "", ""},
    };
    for (const OpisPrzekroju& o : opisy) {
        SCOPED_TRACE(o.projekt + "|" + o.element + "|" + o.autor + "|" + o.zatwierdzil);
        p.opis = o;
        const std::string t = zapisz_plik_przekroju(p);
        // Before the combinations, which stay the part that ends the file.
        EXPECT_LT(t.find("\n[opis]\nprojekt ="), t.find("[kombinacje]"));
        const PlikPrzekroju q = czytaj_plik_przekroju(t, "p.rnm");
        EXPECT_EQ(q.opis, o);
        EXPECT_EQ(q.teksty, p.teksty);
        EXPECT_EQ(q.kombinacje.size(), p.kombinacje.size());
        EXPECT_EQ(zapisz_plik_przekroju(q), t);
    }

    // By hand: anywhere among the parts, keys left out empty.
    const PlikPrzekroju r =
        czytaj_plik_przekroju("[opis]\nautor = A. B.\nsprawdzil = C. D.\n" + kDomyslny, "p.rnm");
    EXPECT_EQ(r.opis, (OpisPrzekroju{"", "", "A. B.", "", "C. D.", ""}));

    for (const std::string& zly : {std::string("S1\nS2"), std::string("S1\r"), std::string("\xC5"),
                                   std::string(201, 'x'), std::string(199, 'x') + "\xF0\x9F\x98\x80"}) {
        p.opis = {"P", "", "", "", zly, ""};
        EXPECT_THROW(zapisz_plik_przekroju(p), BladDwujezyczny) << zly;
    }
}

// The steel as fyk and γS in place of fyd: fyd = fyk/γS is the fyd field's text, exactly, and the
// file is written back with fyk and γS; fyd alone reads as it always did. The pair must come whole
// and match the fyd text it gave when written.
TEST_F(PlikPrzekrojuTest, TheSteelAsFykAndGammaS) {
    std::string t = kDomyslny;
    t.replace(t.find("fyd = 435\n"), 10, "fyk = 500\ngamma_S = 1,15\n");
    const PlikPrzekroju p = czytaj_plik_przekroju(t, "p.rnm");
    EXPECT_EQ(p.fyk, 500);
    EXPECT_EQ(p.gamma_S, 1.15);
    const std::string fyd = p.teksty[static_cast<int>(Pole::Fyd)];
    EXPECT_EQ(parsuj_liczbe(fyd), 500 / 1.15);
    EXPECT_EQ(fyd.substr(0, 7), "434,782");
    EXPECT_EQ(p.wiersze[static_cast<int>(Pole::Fyd)], 5);  // an error in the text points at fyk
    EXPECT_EQ(zapisz_plik_przekroju(p), t);

    const PlikPrzekroju zwykly = czytaj_plik_przekroju(kDomyslny, "p.rnm");
    EXPECT_FALSE(zwykly.fyk);
    EXPECT_FALSE(zwykly.gamma_S);

    PlikPrzekroju zle = p;
    zle.teksty[static_cast<int>(Pole::Fyd)] = "435";  // typed over, the pair kept by mistake
    EXPECT_THROW(zapisz_plik_przekroju(zle), BladDwujezyczny);
    zle = p;
    zle.gamma_S.reset();
    EXPECT_THROW(zapisz_plik_przekroju(zle), BladDwujezyczny);
}

TEST_F(PlikPrzekrojuTest, EachWayAFileFailsIsOneErrorWithItsLine) {
    auto zmieniony = [](const std::string& stary, const std::string& nowy) {
        std::string t = kDomyslny;
        t.replace(t.find(stary), stary.size(), nowy);
        return t;
    };
    const struct {
        std::string bajty;
        int wiersz;
        std::string polski, angielski;
    } przypadki[] = {
        {zmieniony("fyd = 435\n", ""), 2, "p.rnm, wiersz 2: brak klucza „fyd” w części [przekroj]",
         "p.rnm, line 2: key “fyd” missing from the [przekroj] part"},
        {zmieniony("model = 1\n", ""), 2, "p.rnm, wiersz 2: brak klucza „model” w części [przekroj]",
         "p.rnm, line 2: key “model” missing from the [przekroj] part"},
        {zmieniony("h = 0,50\n", "h = 0,50\nb = 0,4\n"), 10,
         "p.rnm, wiersz 10: „b = 0,4” – klucz „b” powtórzony, pierwszy raz w wierszu 8",
         "p.rnm, line 10: “b = 0,4” – key “b” repeated, first on line 8"},
        {zmieniony("A1 = 3,015", "a1 = 3,015"), 15,
         "p.rnm, wiersz 15: „a1 = 3,015” – klucz „a1” powtórzony, pierwszy raz w wierszu 10",
         "p.rnm, line 15: “a1 = 3,015” – key “a1” repeated, first on line 10"},
        {zmieniony("skok_M", "skok M"), 23, "p.rnm, wiersz 23: „skok M = 200” – nieznany klucz „skok M”",
         "p.rnm, line 23: “skok M = 200” – unknown key “skok M”"},
        {zmieniony("model = 1", "model = 4"), 3, "p.rnm, wiersz 3: „model = 4” – model musi być 1, 2 albo 3",
         "p.rnm, line 3: “model = 4” – the model must be 1, 2 or 3"},
        {zmieniony("model = 1", "model = 01"), 3,
         "p.rnm, wiersz 3: „model = 01” – model musi być 1, 2 albo 3",
         "p.rnm, line 3: “model = 01” – the model must be 1, 2 or 3"},
        {zmieniony("fck = 50", "fck 50"), 4, "p.rnm, wiersz 4: „fck 50” – oczekiwano: klucz = tekst",
         "p.rnm, line 4: “fck 50” – expected: key = text"},
        {zmieniony("K2; 800; -120", "K2; 800; -1.5."), 26,
         "p.rnm, wiersz 26: „K2; 800; -1.5.” – MEd nie jest liczbą",
         "p.rnm, line 26: “K2; 800; -1.5.” – MEd is not a number"},
        {"fck = 50\n" + kDomyslny, 1,
         "p.rnm, wiersz 1: „fck = 50” – wiersz poza częściami [przekroj] i [kombinacje]",
         "p.rnm, line 1: “fck = 50” – line outside the [przekroj] and [kombinacje] parts"},
        {zmieniony("[kombinacje]", "[obciazenia]"), 24, "p.rnm, wiersz 24: „[obciazenia]” – nieznana część",
         "p.rnm, line 24: “[obciazenia]” – unknown part"},
        {kDomyslny + "[przekroj]\n", 27,
         "p.rnm, wiersz 27: „[przekroj]” – część powtórzona, pierwszy raz w wierszu 2",
         "p.rnm, line 27: “[przekroj]” – part repeated, first on line 2"},
        {zmieniony("b = 0,35", "b = 0,35 \xB3"), 8, "p.rnm, wiersz 8: tekst nie jest w UTF-8",
         "p.rnm, line 8: the text is not UTF-8"},
        {zmieniony("a5 = 0,455", "a5 = 0,4\r55"), 14, "p.rnm, wiersz 14: znak CR wewnątrz wiersza",
         "p.rnm, line 14: a CR character inside the line"},
        {"# nothing\n[kombinacje]\nK; 1; 2\n", 0, "p.rnm: brak części [przekroj]",
         "p.rnm: no [przekroj] part"},
        // αcc and the member: numbers as the fields read them, each within its range.
        {zmieniony("skok_M = 200\n", "skok_M = 200\nalfa_cc = 1,2\n"), 24,
         "p.rnm, wiersz 24: „alfa_cc = 1,2” – alfa_cc = 1,2: współczynnik αcc poza zakresem 0,5 ≤ αcc ≤ 1",
         "p.rnm, line 24: “alfa_cc = 1,2” – alfa_cc = 1,2: the factor αcc outside 0,5 ≤ αcc ≤ 1"},
        {zmieniony("skok_M = 200\n", "skok_M = 200\nalfa_cc = 0.85\n"), 24,
         "p.rnm, wiersz 24: „alfa_cc = 0.85” – „alfa_cc” nie jest liczbą",
         "p.rnm, line 24: “alfa_cc = 0.85” – “alfa_cc” is not a number"},
        {zmieniony("[kombinacje]\n", "[slup]\nl0 = 6\nc = 0\n[kombinacje]\n"), 26,
         "p.rnm, wiersz 26: „c = 0” – c = 0: współczynnik rozkładu krzywizny c ≤ 0",
         "p.rnm, line 26: “c = 0” – c = 0: curvature distribution factor c ≤ 0"},
        {zmieniony("[kombinacje]\n", "[slup]\ne0 = może\n[kombinacje]\n"), 25,
         "p.rnm, wiersz 25: „e0 = może” – e0 musi być „tak” albo „nie”",
         "p.rnm, line 25: “e0 = może” – e0 must be “tak” or “nie”"},
        {zmieniony("[kombinacje]\n", "[slup]\nelement = belka\n[kombinacje]\n"), 25,
         "p.rnm, wiersz 25: „element = belka” – element musi być „slup” albo „sciana”",
         "p.rnm, line 25: “element = belka” – element must be “slup” or “sciana”"},
        {zmieniony("[kombinacje]\n", "[slup]\nukosne = 5,39\n[kombinacje]\n"), 25,
         "p.rnm, wiersz 25: „ukosne = 5,39” – ukosne musi być „5.39” albo „dokladnie”",
         "p.rnm, line 25: “ukosne = 5,39” – ukosne must be “5.39” or “dokladnie”"},
        {zmieniony("[kombinacje]\n", "[slup]\nl0 = 4\nl0z = -1\n[kombinacje]\n"), 26,
         "p.rnm, wiersz 26: „l0z = -1” – l0z = -1 m: ujemna długość efektywna, l0z < 0",
         "p.rnm, line 26: “l0z = -1” – l0z = -1 m: negative effective length, l0z < 0"},
        {zmieniony("[kombinacje]\n", "[slup]\nl0z = 3\n[kombinacje]\n"), 25,
         "p.rnm, wiersz 25: l0z = 3 m: dane pręta bez długości efektywnej l0",
         "p.rnm, line 25: l0z = 3 m: member data without an effective length l0"},
        {zmieniony("skok_M = 200\n", "skok_M = 200\nnetto = 1\n"), 24,
         "p.rnm, wiersz 24: „netto = 1” – netto musi być „tak” albo „nie”",
         "p.rnm, line 24: “netto = 1” – netto must be “tak” or “nie”"},
        {zmieniony("[kombinacje]\n", "[slup]\nl0 = 6\nl0 = 7\n[kombinacje]\n"), 26,
         "p.rnm, wiersz 26: „l0 = 7” – klucz „l0” powtórzony, pierwszy raz w wierszu 25",
         "p.rnm, line 26: “l0 = 7” – key “l0” repeated, first on line 25"},
        {zmieniony("[kombinacje]\n", "[slup]\nei = 0,01\nl0 =\n[kombinacje]\n"), 25,
         "p.rnm, wiersz 25: ei = 0,01 m: dane pręta bez długości efektywnej l0",
         "p.rnm, line 25: ei = 0,01 m: member data without an effective length l0"},
        {zmieniony("[kombinacje]\n", "[slup]\nfck = 30\n[kombinacje]\n"), 25,
         "p.rnm, wiersz 25: „fck = 30” – nieznany klucz „fck”",
         "p.rnm, line 25: “fck = 30” – unknown key “fck”"},
        {zmieniony("[kombinacje]\n", "[opis]\nprojekt = A\nprojekt = B\n[kombinacje]\n"), 26,
         "p.rnm, wiersz 26: „projekt = B” – klucz „projekt” powtórzony, pierwszy raz w wierszu 25",
         "p.rnm, line 26: “projekt = B” – key “projekt” repeated, first on line 25"},
        {zmieniony("[kombinacje]\n", "[opis]\nl0 = 6\n[kombinacje]\n"), 25,
         "p.rnm, wiersz 25: „l0 = 6” – nieznany klucz „l0”", "p.rnm, line 25: “l0 = 6” – unknown key “l0”"},
        // The steel: fyd, or fyk and gamma_S, each a number, γS a partial factor of at least 1.
        {zmieniony("fyd = 435\n", "fyd = 435\nfyk = 500\ngamma_S = 1,15\n"), 6,
         "p.rnm, wiersz 6: „fyk = 500” – fyd podano razem z fyk i gamma_S (fyd = fyk/γS): podaj jedno albo "
         "drugie",
         "p.rnm, line 6: “fyk = 500” – fyd given with fyk and gamma_S (fyd = fyk/γS): give one or the other"},
        {zmieniony("fyd = 435\n", "gamma_S = 1,15\n"), 5,
         "p.rnm, wiersz 5: „gamma_S = 1,15” – gamma_S bez fyk: fyd = fyk/γS wymaga obu",
         "p.rnm, line 5: “gamma_S = 1,15” – gamma_S without fyk: fyd = fyk/γS needs both"},
        {zmieniony("fyd = 435\n", "fyk = 500\n"), 5,
         "p.rnm, wiersz 5: „fyk = 500” – fyk bez gamma_S: fyd = fyk/γS wymaga obu",
         "p.rnm, line 5: “fyk = 500” – fyk without gamma_S: fyd = fyk/γS needs both"},
        {zmieniony("fyd = 435\n", "fyk = 500\ngamma_S = 0,87\n"), 6,
         "p.rnm, wiersz 6: „gamma_S = 0,87” – gamma_S = 0,87: współczynnik γS < 1",
         "p.rnm, line 6: “gamma_S = 0,87” – gamma_S = 0,87: the factor γS < 1"},
        {zmieniony("fyd = 435\n", "gamma_S = 1,15\nfyk = -500\n"), 6,
         "p.rnm, wiersz 6: „fyk = -500” – fyk = -500: wytrzymałość charakterystyczna stali musi być dodatnia",
         "p.rnm, line 6: “fyk = -500” – fyk = -500: the characteristic strength of steel must be positive"},
        {zmieniony("fyd = 435\n", "fyk = 500 MPa\ngamma_S = 1,15\n"), 5,
         "p.rnm, wiersz 5: „fyk = 500 MPa” – „fyk” nie jest liczbą",
         "p.rnm, line 5: “fyk = 500 MPa” – “fyk” is not a number"},
        // A title block's text longer than its box holds, named by its key.
        {zmieniony("[kombinacje]\n", "[opis]\nautor = " + std::string(201, 'a') + "\n[kombinacje]\n"), 25,
         "p.rnm, wiersz 25: „autor = " + std::string(52, 'a') + "…” – „autor”: tekst dłuższy niż 200 znaków",
         "p.rnm, line 25: “autor = " + std::string(52, 'a') +
             "…” – “autor”: a text longer than 200 characters"},
        // The bars: each key on its own line, a layer's two keys together, its area agreeing with them.
        {zmieniony("skok_M = 200\n", "skok_M = 200\nn1 = 6\n"), 24, "p.rnm, wiersz 24: n1 bez klucza fi1",
         "p.rnm, line 24: n1 without the key fi1"},
        {zmieniony("skok_M = 200\n", "skok_M = 200\nfi3 = 8\n"), 24, "p.rnm, wiersz 24: fi3 bez klucza n3",
         "p.rnm, line 24: fi3 without the key n3"},
        {zmieniony("skok_M = 200\n", "skok_M = 200\nn1 = 0\n"), 24,
         "p.rnm, wiersz 24: „n1 = 0” – n1 = 0: liczba prętów poza zakresem 1 … 1000",
         "p.rnm, line 24: “n1 = 0” – n1 = 0: number of bars outside 1 … 1000"},
        {zmieniony("skok_M = 200\n", "skok_M = 200\nn1 = 2,5\n"), 24,
         "p.rnm, wiersz 24: „n1 = 2,5” – „n1” nie jest liczbą prętów",
         "p.rnm, line 24: “n1 = 2,5” – “n1” is not a number of bars"},
        {zmieniony("skok_M = 200\n", "skok_M = 200\nn1 = +2\n"), 24,
         "p.rnm, wiersz 24: „n1 = +2” – „n1” nie jest liczbą prętów",
         "p.rnm, line 24: “n1 = +2” – “n1” is not a number of bars"},
        {zmieniony("skok_M = 200\n", "skok_M = 200\nfi1 = 0\n"), 24,
         "p.rnm, wiersz 24: „fi1 = 0” – fi1 = 0 mm: średnica pręta ≤ 0",
         "p.rnm, line 24: “fi1 = 0” – fi1 = 0 mm: bar diameter ≤ 0"},
        {zmieniony("skok_M = 200\n", "skok_M = 200\na_b = -0,05\n"), 24,
         "p.rnm, wiersz 24: „a_b = -0,05” – a_b = -0,05 m: ujemna otulina boczna, a_b < 0",
         "p.rnm, line 24: “a_b = -0,05” – a_b = -0,05 m: negative side cover, a_b < 0"},
        {zmieniony("skok_M = 200\n", "skok_M = 200\nn5 = 3\nfi5 = 16\n"), 19,
         "p.rnm, wiersz 19: A5 = 6,04 cm²: pole warstwy różne od n5·π·fi5²/4 = 6,03 cm² (3 φ16)",
         "p.rnm, line 19: A5 = 6,04 cm²: the layer's area differs from n5·π·fi5²/4 = 6,03 cm² (3 φ16)"},
        {zmieniony("skok_M = 200\n", "skok_M = 200\nn3 = 1\nfi3 = 8\n"), 17,
         "p.rnm, wiersz 17: A3 = 0 cm²: pole warstwy różne od n3·π·fi3²/4 = 0,50 cm² (1 φ8)",
         "p.rnm, line 17: A3 = 0 cm²: the layer's area differs from n3·π·fi3²/4 = 0,50 cm² (1 φ8)"},
        {[&] {
             std::string t = zmieniony("A3 = 0,00", "A3 = brak");
             t.insert(t.find("[kombinacje]"), "n3 = 1\nfi3 = 8\n");
             return t;
         }(),
         17, "p.rnm, wiersz 17: „A3” nie jest liczbą, a warstwa podaje pręty",
         "p.rnm, line 17: “A3” is not a number, and the layer gives bars"},
        // Text of the wrong form as a whole: UTF-16 either way round, and lines that end in CR alone.
        {std::string("\xFF\xFE[\0p\0r\0z\0", 10), 0, "p.rnm: tekst w UTF-16; zapisz plik w UTF-8",
         "p.rnm: the text is UTF-16; save the file as UTF-8"},
        {std::string("\xFE\xFF\0[\0p\0r\0z", 10), 0, "p.rnm: tekst w UTF-16; zapisz plik w UTF-8",
         "p.rnm: the text is UTF-16; save the file as UTF-8"},
        {[] {
             std::string t = kDomyslny;
             std::replace(t.begin(), t.end(), '\n', '\r');
             return t;
         }(),
         0, "p.rnm: wiersze kończą się samym znakiem CR; zapisz plik z końcami wierszy LF albo CR LF",
         "p.rnm: the lines end in a CR alone; save the file with LF or CR LF line ends"},
        // A text longer than a field of the window holds, counted as the window counts: a letter
        // beyond U+FFFF is two.
        {zmieniony("fck = 50", "fck = " + std::string(32768, '5')), 4,
         "p.rnm, wiersz 4: „fck = " + std::string(54, '5') +
             "…” – tekst dłuższy niż 32767 znaków, które mieści pole okna",
         "p.rnm, line 4: “fck = " + std::string(54, '5') +
             "…” – a text longer than the 32767 characters a field of the window holds"},
        // A text of [opis] past a field's size too: refused by its box's bound, naming the key.
        {zmieniony("[kombinacje]\n", "[opis]\nautor = " + std::string(32768, 'x') + "\n[kombinacje]\n"), 25,
         "p.rnm, wiersz 25: „autor = " + std::string(52, 'x') + "…” – „autor”: tekst dłuższy niż 200 znaków",
         "p.rnm, line 25: “autor = " + std::string(52, 'x') +
             "…” – “autor”: a text longer than 200 characters"},
        {zmieniony("skok_M = 200", "skok_M = \"" + std::string(32766, ' ') + "\xF0\x9F\x98\x80\""), 23,
         "p.rnm, wiersz 23: „skok_M = \"" + std::string(50, ' ') +
             "…” – tekst dłuższy niż 32767 znaków, które mieści pole okna",
         "p.rnm, line 23: “skok_M = \"" + std::string(50, ' ') +
             "…” – a text longer than the 32767 characters a field of the window holds"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.polski);
        const auto e = blad(p.bajty);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->komunikat(pl), p.polski);
        EXPECT_EQ(e->komunikat(en), p.angielski);
        EXPECT_EQ(e->wiersz(), p.wiersz);
    }
}

// A CR that no LF follows ends no line here, while an editor that shows it as a line end shows two:
// wherever it stands (a comment, a key's line, a combination's line; a section file or a
// combinations file) it is refused with its line, so that the line after it cannot be hidden. LF
// and CR LF read both lines.
TEST_F(PlikPrzekrojuTest, ACrThatEndsNoLineIsRefusedWhereverItStands) {
    const std::string przekroj = kDomyslny.substr(0, kDomyslny.find("[kombinacje]"));  // 23 lines
    const struct {
        const char* miejsce;
        bool plik_kombinacji;
        std::string przed, pierwszy, drugi;
        int wiersz;                                                // of the first line
        std::function<bool(const PlikPrzekroju&)> drugi_wczytany;  // for a section file
    } miejsca[] = {
        {"a comment in [slup]", false, przekroj + "[slup]\n", "# dane", "l0 = 12", 25,
         [](const PlikPrzekroju& p) { return p.slup.l0 == 12.0; }},
        {"a key's line", false, przekroj + "[slup]\n", "l0 = 12", "fi_ef = 2", 25,
         [](const PlikPrzekroju& p) { return p.slup.fi_ef == 2.0; }},
        {"a combination in [kombinacje]", false, przekroj + "[kombinacje]\n", "K1; 1000; 100",
         "K2; 5000; 500", 25, [](const PlikPrzekroju& p) { return p.kombinacje.size() == 2; }},
        {"a comment in a combinations file", true, "K1; 1000; 100\n", "# z arkusza", "K2; 5000; 500", 2, {}},
        {"a combination in a combinations file", true, "", "K1; 1000; 100", "K2; 5000; 500", 1, {}},
    };
    for (const auto& m : miejsca) {
        for (const std::string koniec : {"\n", "\r\n", "\r"}) {
            SCOPED_TRACE(std::string(m.miejsce) + (koniec == "\n"   ? ", LF"
                                                   : koniec == "\r" ? ", CR"
                                                                    : ", CR LF"));
            const std::string bajty = m.przed + m.pierwszy + koniec + m.drugi + "\n";
            try {
                if (m.plik_kombinacji) {
                    EXPECT_EQ(wczytaj_kombinacje(bajty, "k.csv").back().nazwa, "K2");
                } else {
                    EXPECT_TRUE(m.drugi_wczytany(czytaj_plik_przekroju(bajty, "p.rnm")));
                }
                EXPECT_NE(koniec, "\r");
            } catch (const BladPliku& e) {
                EXPECT_EQ(koniec, "\r");
                const std::string plik = m.plik_kombinacji ? "k.csv" : "p.rnm";
                EXPECT_EQ(e.komunikat(en),
                          plik + ", line " + std::to_string(m.wiersz) + ": a CR character inside the line");
                EXPECT_EQ(e.wiersz(), m.wiersz);
            }
        }
    }
}

}  // namespace
}  // namespace roz
