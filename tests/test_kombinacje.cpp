// The combinations file: what it accepts, how each bad line is reported, the two encodings, and
// the lines of results judged against hand-made curves.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bledy.h"
#include "kodowanie.h"
#include "kombinacje.h"
#include "liczby.h"
#include "werdykt.h"

namespace roz {
namespace {

class Kombinacje : public ::testing::Test {
  protected:
    void SetUp() override { ustaw_separator_dziesietny(','); }

    // The error of reading `bajty`, or nothing.
    static std::optional<BladPliku> blad(std::string_view bajty) {
        try {
            wczytaj_kombinacje(bajty, "k.csv");
        } catch (const BladPliku& e) {
            return e;
        }
        return std::nullopt;
    }
};

TEST_F(Kombinacje, ReadsEveryFormOfLine) {
    const std::string plik =
        "\xEF\xBB\xBF"                    // byte-order mark
        "Nazwa; NEd [kN]; MEd [kNm]\r\n"  // 1: header
        "# permanent and variable\r\n"    // 2: comment
        "K1; 1500; 150\r\n"               // 3
        "\r\n"                            // 4: blank
        "   \t \n"                        // 5: blanks only
        "  K 2 \t;  -800,5 ;-1,2E2  \n"   // 6: blanks around the fields, kept inside the name
        "2000\t-40\n"                     // 7: tabs, no name
        " ; 0; ,5\n"                      // 8: an empty name
        "Wiatr\t+1e3\t0\n"                // 9: tabs with a name
        "  # indented comment\n"          // 10
        "K;1;2";                          // 11: no line end at the end
    const std::vector<Kombinacja> k = wczytaj_kombinacje(plik, "k.csv");
    const struct {
        const char* nazwa;
        double NEd, MEd;
        int wiersz;
    } oczekiwane[] = {{"K1", 1500, 150, 3}, {"K 2", -800.5, -120, 6}, {"7", 2000, -40, 7},
                      {"8", 0, 0.5, 8},     {"Wiatr", 1000, 0, 9},    {"K", 1, 2, 11}};
    ASSERT_EQ(k.size(), std::size(oczekiwane));
    for (std::size_t i = 0; i < k.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(k[i].nazwa, oczekiwane[i].nazwa);
        EXPECT_EQ(k[i].NEd, oczekiwane[i].NEd);
        EXPECT_EQ(k[i].MEd, oczekiwane[i].MEd);
        EXPECT_EQ(k[i].wiersz, oczekiwane[i].wiersz);
    }
    // Only the first line with content may be a header; a first line with numbers is data.
    EXPECT_EQ(wczytaj_kombinacje("# x\n\nN\tM\n1;2", "k.csv").size(), 1u);
    EXPECT_EQ(wczytaj_kombinacje("1;2\n3;4", "k.csv").size(), 2u);
}

// A number in the file: a comma or a point, at least one digit, an exponent with digits.
TEST_F(Kombinacje, NumbersTakeACommaOrAPointAndADigit) {
    const struct {
        const char* tekst;
        std::optional<double> wartosc;
    } przypadki[] = {
        {"4900,5", 4900.5},
        {"4900.5", 4900.5},
        {"-,5", -0.5},
        {".5", 0.5},
        {"+1e3", 1000},
        {"2,5E-2", 0.025},
        {"7.", 7},
        {"0", 0},
        {",", std::nullopt},
        {"-,", std::nullopt},
        {",e5", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
        {"1,5.2", std::nullopt},
        {"1e", std::nullopt},
        {"1 000", std::nullopt},
        {"1e400", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(liczba_kombinacji(p.tekst), p.wartosc);
    }
    // The value is the program's own reading of the same digits, to the last bit.
    EXPECT_EQ(*liczba_kombinacji("0.1"), parsuj_liczbe("0,1"));
    EXPECT_EQ(*liczba_kombinacji("1.7976931348623157e308"), parsuj_liczbe("1,7976931348623157e308"));
}

// A first line is a header only when it holds no digit: a first combination written with decimal
// points, or with empty fields, is data (a bad line), never skipped.
TEST_F(Kombinacje, AHeaderHoldsNoDigit) {
    const struct {
        const char* bajty;
        int naglowek;
        std::size_t kombinacji;
    } przypadki[] = {
        {"K1;4900.5;100.5\nK2;1000;50\n", 0, 2},
        {"Nazwa;NEd [kN];MEd [kNm]\nK2;1000;50\n", 1, 1},
        {"# opis\nNazwa\tNEd\tMEd\nK2\t1000\t50\n", 2, 1},
        {"NEd; MEd\n1;2\n", 1, 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.bajty);
        NaglowekKombinacji naglowek;
        EXPECT_EQ(wczytaj_kombinacje(p.bajty, "k.csv", &naglowek).size(), p.kombinacji);
        EXPECT_EQ(naglowek.wiersz, p.naglowek);
    }
    EXPECT_EQ(wczytaj_kombinacje("K1;4900.5;100.5\n", "k.csv")[0].NEd, 4900.5);
    // "K1; ; " has a digit, in its name: the line is read, and its empty NEd is an error.
    const auto e = blad("K1; ; \nK2;1000;50\n");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->komunikat(en), "k.csv, line 1: “K1; ; ” – NEd is not a number");
}

// A frame analysis's export names its columns, in any order: the names' synonyms, case and units
// in brackets aside; a column not known is ignored and said; a needed one missing is refused. Each
// row's end moments (MEd then M02, the larger), element and l0.
TEST_F(Kombinacje, AHeaderNamingTheColumns) {
    const struct {
        const char* bajty;
        std::vector<std::string> nieznane;
        const char* blad;  // in English, or none
    } przypadki[] = {
        {"element; nazwa; NEd [kN]; M_top [kNm]; M_bottom [kNm]; l0 [m]\nS1; K1; 1500; -40; 45; 3,23\n",
         {},
         nullptr},
        {"L0;M_DOL;name;N;m_gora;Element\n3.23;45;K1;1500;-40;S1\n", {}, nullptr},
        {"element; nazwa; N (KN); M_top [kN·m]; M_bottom [kN m]; l0 []\nS1; K1; 1500; -40; 45; 3,23\n",
         {},
         nullptr},
        {"element; nazwa; N [MN]; M_top [MNm]; M_bottom [MNm]; l0\nS1; K1; 1,5; -0,04; 0,045; 3,23\n",
         {},
         "k.csv, line 1: “element; nazwa; N [MN]; M_top [MNm]; M_bottom [MNm]; l0” – the column “N [MN]”: "
         "the "
         "numbers are read in kN, not another unit"},
        {"nazwa\tNEd\tM_gora\tM_dol\tl0\tuwaga\telement\nK1\t1500\t-40\t45\t3,23\tx\tS1\n",
         {"uwaga"},
         nullptr},
        {"nazwa; element; M_gora; M_dol\nK1; S1; -40; 45\n",
         {},
         "k.csv, line 1: “nazwa; element; M_gora; M_dol” – no column NEd (NEd or N)"},
        {"nazwa; NEd; M_gora; l0\nK1; 1500; -40; 3\n",
         {},
         "k.csv, line 1: “nazwa; NEd; M_gora; l0” – no column M_dol (M_dol or M_bottom)"},
        {"nazwa; NEd; element\nK1; 1500; S1\n",
         {},
         "k.csv, line 1: “nazwa; NEd; element” – no column M nor the columns M_gora and M_dol"},
        {"nazwa; NEd; M; M; l0\nK1; 1; 2; 3; 4\n",
         {},
         "k.csv, line 1: “nazwa; NEd; M; M; l0” – the column M twice"},
        {"nazwa; NEd; M_gora; M_dol; l0\nK1; 1500; -40; 45\n",
         {},
         "k.csv, line 2: “K1; 1500; -40; 45” – expected 5 fields, as in the header (line 1)"},
        {"nazwa; NEd; M_gora; M_dol; l0\nK1; 1500; -40; ; 3\n",
         {},
         "k.csv, line 2: “K1; 1500; -40; ; 3” – one end moment given, both are needed: M_gora and M_dol"},
        {"nazwa; NEd; M; M_gora; M_dol\nK1; 1500; 5; -40; 45\n",
         {},
         "k.csv, line 2: “K1; 1500; 5; -40; 45” – M or the end moments M_gora and M_dol, not both"},
        {"nazwa; NEd; M; l0\nK1; 1500; 5; -3\n",
         {},
         "k.csv, line 2: “K1; 1500; 5; -3” – effective length l0 ≤ 0 (an empty cell: l0 of [slup] or of the "
         "member data)"},
        {"nazwa; NEd; M; l0\nK1; 1500; 5; 0\n",
         {},
         "k.csv, line 2: “K1; 1500; 5; 0” – effective length l0 ≤ 0 (an empty cell: l0 of [slup] or of the "
         "member data)"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.bajty);
        NaglowekKombinacji n;
        try {
            const std::vector<Kombinacja> k = wczytaj_kombinacje(p.bajty, "k.csv", &n);
            ASSERT_EQ(p.blad, nullptr);
            ASSERT_EQ(k.size(), 1u);
            EXPECT_TRUE(n.kolumny);
            EXPECT_EQ(n.wiersz, 1);
            EXPECT_EQ(n.nieznane, p.nieznane);
            EXPECT_EQ(k[0].nazwa, "K1");
            EXPECT_EQ(k[0].element, "S1");
            EXPECT_EQ(k[0].NEd, 1500);
            EXPECT_EQ(k[0].M_gora, -40);
            EXPECT_EQ(k[0].M_dol, 45);
            EXPECT_EQ(k[0].MEd, 45);  // M02, the larger
            EXPECT_EQ(k[0].l0, 3.23);
        } catch (const BladPliku& e) {
            ASSERT_NE(p.blad, nullptr) << e.komunikat(en);
            EXPECT_EQ(e.komunikat(en), p.blad);
        }
    }
    // A header of old goes by position, its words its own; a first combination named like a column
    // ("N; 100; 10") is data.
    NaglowekKombinacji n;
    const std::vector<Kombinacja> k =
        wczytaj_kombinacje("Kombinacja; N [kN]; M [kNm]\nA; 1; 2\n", "k.csv", &n);
    EXPECT_FALSE(n.kolumny);
    EXPECT_EQ(k[0].nazwa, "A");
    EXPECT_EQ(wczytaj_kombinacje("N; 100; 10\n", "k.csv")[0].nazwa, "N");
    EXPECT_THROW(wczytaj_kombinacje("Kombinacja; N [kN]; M [MNm]\nA; 1; 2\n", "k.csv"), BladPliku);
    // A header of NEd and M alone: its lines have no name, so one of three fields is refused (read by
    // position, 1000 kN would be its name and 10 its NEd).
    EXPECT_EQ(wczytaj_kombinacje("NEd [kN]; M [kNm]\n1000; 10\n", "k.csv")[0].NEd, 1000);
    EXPECT_THROW(wczytaj_kombinacje("NEd [kN]; M [kNm]\n1000; 10; 5\n", "k.csv"), BladPliku);
    // Known names where position would not find them go by the names: by position "N; V; M" would
    // read V as NEd, and "nazwa; M; NEd" would swap the two.
    const struct {
        const char* bajty;
        std::vector<std::string> nieznane;
    } po_nazwach[] = {{"N [kN]; V [kN]; M [kNm]\n3700; 20; 45\n", {"V [kN]"}},
                      {"nazwa; M; NEd\nK1; 45; 3700\n", {}},
                      {"Nazwa; NEd; MEd; Uwagi\nK1; 3700; 45; x\n", {"Uwagi"}}};
    for (const auto& p : po_nazwach) {
        SCOPED_TRACE(p.bajty);
        NaglowekKombinacji h;
        const std::vector<Kombinacja> r = wczytaj_kombinacje(p.bajty, "k.csv", &h);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_TRUE(h.kolumny);
        EXPECT_EQ(h.nieznane, p.nieznane);
        EXPECT_EQ(r[0].NEd, 3700);
        EXPECT_EQ(r[0].MEd, 45);
    }

    // Written and read again: the columns used, every number exact, a mixture of rows.
    std::vector<Kombinacja> w = {{"K1", 1500, 0, 0}, {"K2", 800, -12.5, 0}};
    w[0].M_gora = -40;
    w[0].M_dol = 45.125;
    w[0].element = "S1";
    w[1].element = "S2";
    w[1].l0 = 3.5;
    const std::string t = tekst_kombinacji(w);
    EXPECT_EQ(t,
              "nazwa; element; NEd; M; M_gora; M_dol; l0\nK1; S1; 1500; ; -40; 45,125; \nK2; S2; 800; -12,5; "
              "; ; 3,5\n");
    const std::vector<Kombinacja> r = wczytaj_kombinacje(t, "k.csv");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].M_dol, 45.125);
    EXPECT_EQ(r[0].MEd, 45.125);
    EXPECT_FALSE(r[0].l0);
    EXPECT_EQ(r[1].MEd, -12.5);
    EXPECT_EQ(r[1].l0, 3.5);
    EXPECT_FALSE(r[1].konce());
    // Without any of them, the lines as ever.
    EXPECT_EQ(tekst_kombinacji({{"K1", 1, 2, 0}}), "K1; 1; 2\n");
}

// Moments about the minor axis z: the column Mz (My is the column M, or My), or both end moments
// about z (Mz is then their M02, as MEd is of M_gora and M_dol); a row whose cells of z are empty is a
// load about y alone. Written and read again exactly.
TEST_F(Kombinacje, MomentsAboutZ) {
    const struct {
        const char* bajty;
        std::optional<double> Mz, Mz_gora, Mz_dol;
        const char* blad;  // in English, or none
    } przypadki[] = {
        {"nazwa; NEd; My; Mz\nK1; 1500; 45; -20,5\n", -20.5, {}, {}, nullptr},
        {"nazwa; NEd; M; Mz\nK1; 1500; 45; \n", {}, {}, {}, nullptr},
        // M02 of the end moments about z: the larger in value, its sign kept.
        {"name; N; MEd; Mz_top; Mz_bottom\nK1; 1500; 45; 12; -30\n", -30, 12, -30, nullptr},
        {"nazwa; NEd; M; Mz_gora; Mz_dol\nK1; 1500; 45; 12; \n",
         {},
         {},
         {},
         "k.csv, line 2: “K1; 1500; 45; 12; ” – one end moment Mz given, both are needed: Mz_gora and "
         "Mz_dol"},
        {"nazwa; NEd; M; Mz; Mz_gora; Mz_dol\nK1; 1500; 45; 5; 12; -30\n",
         {},
         {},
         {},
         "k.csv, line 2: “K1; 1500; 45; 5; 12; -30” – Mz or the end moments Mz_gora and Mz_dol, not both"},
        {"nazwa; NEd; M; Mz_dol\nK1; 1500; 45; 3\n",
         {},
         {},
         {},
         "k.csv, line 1: “nazwa; NEd; M; Mz_dol” – no column Mz_gora (Mz_gora or Mz_top)"},
        {"nazwa; NEd; M; Mz [MNm]\nK1; 1500; 45; 3\n",
         {},
         {},
         {},
         "k.csv, line 1: “nazwa; NEd; M; Mz [MNm]” – the column “Mz [MNm]”: the numbers are read in kNm, not "
         "another "
         "unit"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.bajty);
        try {
            const std::vector<Kombinacja> k = wczytaj_kombinacje(p.bajty, "k.csv");
            ASSERT_EQ(p.blad, nullptr);
            ASSERT_EQ(k.size(), 1u);
            EXPECT_EQ(k[0].NEd, 1500);
            EXPECT_EQ(k[0].MEd, 45);
            EXPECT_EQ(k[0].Mz, p.Mz);
            EXPECT_EQ(k[0].dwukierunkowa(), p.Mz.has_value());
            EXPECT_EQ(k[0].Mz_gora, p.Mz_gora);
            EXPECT_EQ(k[0].Mz_dol, p.Mz_dol);
        } catch (const BladPliku& e) {
            ASSERT_NE(p.blad, nullptr) << e.komunikat(en);
            EXPECT_EQ(e.komunikat(en), p.blad);
        }
    }

    std::vector<Kombinacja> w = {{"K1", 1500, 45, 0}, {"K2", 800, -12.5, 0}, {"K3", 700, 10, 0}};
    w[0].Mz = 20.125;
    w[1].Mz_gora = 4;
    w[1].Mz_dol = -8.5;
    w[1].Mz = -8.5;
    const std::string t = tekst_kombinacji(w);
    EXPECT_EQ(t,
              "nazwa; NEd; M; Mz; Mz_gora; Mz_dol\nK1; 1500; 45; 20,125; ; \nK2; 800; -12,5; ; 4; -8,5\n"
              "K3; 700; 10; ; ; \n");
    const std::vector<Kombinacja> r = wczytaj_kombinacje(t, "k.csv");
    ASSERT_EQ(r.size(), 3u);
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].Mz, w[i].Mz) << i;
        EXPECT_EQ(r[i].Mz_gora, w[i].Mz_gora) << i;
        EXPECT_EQ(r[i].Mz_dol, w[i].Mz_dol) << i;
    }
}

// A line of a million separators is refused from its count, without a field list or an exception
// per field.
TEST_F(Kombinacje, AFileOfSeparatorsIsRefusedAtOnce) {
    const auto e = blad("K1;1;2\n" + std::string(1'000'000, ';'));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->wiersz(), 2);
    const auto n = blad(std::string(1'000'000, ';'));  // no digit: a header, then nothing
    ASSERT_TRUE(n);
    EXPECT_EQ(n->komunikat(en), "k.csv: no combinations");
}

// The eighteen Polish letters, as Windows-1250 writes them and as UTF-8 keeps them.
TEST_F(Kombinacje, Windows1250WhereTheFileIsNotUtf8) {
    const std::string litery = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    const std::string cp1250 =
        "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"
        "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
    EXPECT_EQ(z_cp1250(cp1250), litery);
    EXPECT_EQ(z_cp1250("\x80\x84\x94\x96\x81"), "€„”–\uFFFD");
    EXPECT_EQ(wczytaj_kombinacje(cp1250 + "; 1; 2\r\n", "k.csv")[0].nazwa, litery);
    EXPECT_EQ(wczytaj_kombinacje(litery + "; 1; 2\r\n", "k.csv")[0].nazwa, litery);
}

// One encoding a file: UTF-8 throughout, or Windows-1250 where some byte is not UTF-8 and no line is
// UTF-8 for certain; a file that mixes them, UTF-16 and lines ending in CR alone are refused by name.
TEST_F(Kombinacje, TheFileIsOfOneEncoding) {
    const std::string mieszany_pl =
        "wiersz nie jest w UTF-8, a inne są: plik miesza kodowania UTF-8 i Windows-1250";
    const std::string mieszany_en =
        "the line is not UTF-8 while others are: the file mixes UTF-8 and Windows-1250";
    const struct {
        std::string bajty;
        std::vector<std::string> nazwy;  // read: the names; refused: none
        int wiersz;
        std::string polski, angielski;
    } przypadki[] = {
        {"\xFF\xFEK\0;\0 \0001\0;\0 \0002\0\r\0\n\0",
         {},
         0,
         "k.csv: tekst w UTF-16; zapisz plik w UTF-8",
         "k.csv: the text is UTF-16; save the file as UTF-8"},
        {"\xFE\xFF\0K\0;\0 \0001\0;\0 \0002\0\r\0\n",
         {},
         0,
         "k.csv: tekst w UTF-16; zapisz plik w UTF-8",
         "k.csv: the text is UTF-16; save the file as UTF-8"},
        {"K1; 1; 2\rK2; 3; 4\r",
         {},
         0,
         "k.csv: wiersze kończą się samym znakiem CR; zapisz plik z końcami wierszy LF albo CR LF",
         "k.csv: the lines end in a CR alone; save the file with LF or CR LF line ends"},
        {"Żuraw; 1; 2\n\xA3uk; 3; 4\n",
         {},
         2,
         "k.csv, wiersz 2: " + mieszany_pl,
         "k.csv, line 2: " + mieszany_en},
        {"# opis\n\xA3uk; 1; 2\n\nŻuraw; 3; 4\n",
         {},
         2,
         "k.csv, wiersz 2: " + mieszany_pl,
         "k.csv, line 2: " + mieszany_en},
        {"\xE2\x80\x9EK1\xE2\x80\x9D; 1; 2\r\nK\xB3; 3; 4\r\n",
         {},
         2,
         "k.csv, wiersz 2: " + mieszany_pl,
         "k.csv, line 2: " + mieszany_en},  // „K1” in UTF-8
        // Windows-1250 throughout, "ÓŁ" making two valid bytes of UTF-8 by chance.
        {"P\xD3\xA3KA; 1; 2\n\xA3uk; 3; 4\n", {"PÓŁKA", "Łuk"}, 0, "", ""},
        {"Luk; 1; 2\r\n\xB3uk; 3; 4\r\n", {"Luk", "łuk"}, 0, "", ""},  // ASCII and one letter of Windows-1250
        {"Żuraw; 1; 2\nŁuk; 3; 4\n", {"Żuraw", "Łuk"}, 0, "", ""},
        {"K1; 1; 2\r\n", {"K1"}, 0, "", ""},  // CR LF, not CR alone
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.bajty);
        const auto e = blad(p.bajty);
        if (p.nazwy.empty()) {
            ASSERT_TRUE(e);
            EXPECT_EQ(e->komunikat(pl), p.polski);
            EXPECT_EQ(e->komunikat(en), p.angielski);
            EXPECT_EQ(e->wiersz(), p.wiersz);
            continue;
        }
        ASSERT_FALSE(e) << e->komunikat(en);
        std::vector<std::string> nazwy;
        for (const Kombinacja& k : wczytaj_kombinacje(p.bajty, "k.csv"))
            nazwy.push_back(k.nazwa);
        EXPECT_EQ(nazwy, p.nazwy);
    }
}

TEST_F(Kombinacje, Utf8IsCheckedStrictly) {
    const struct {
        const char* bajty;
        std::size_t blad;
    } przypadki[] = {
        {"abc", std::string_view::npos},
        {"\xC5\xBB\xE2\x82\xAC\xF0\x9F\x98\x80", std::string_view::npos},  // Ż € 😀
        {"a\xC0\xAF", 1},                                                  // overlong '/'
        {"ab\xE0\x80\xAF", 2},                                             // overlong, three bytes
        {"\xED\xA0\x80", 0},                                               // a surrogate
        {"\xF4\x90\x80\x80", 0},                                           // above U+10FFFF
        {"x\xC5", 1},                                                      // cut short
        {"\xBF", 0},                                                       // a lone continuation
        {"\xF5\x80\x80\x80", 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(pierwszy_blad_utf8(p.bajty), p.blad) << p.bajty;
}

TEST_F(Kombinacje, EachBadLineIsOneErrorNamingFileLineAndText) {
    const struct {
        std::string bajty;
        int wiersz;
        std::string polski;
        std::string angielski;
    } przypadki[] = {
        {"K1; 1500; 150\nK2; 1,5.2; 2\n", 2, "k.csv, wiersz 2: „K2; 1,5.2; 2” – NEd nie jest liczbą",
         "k.csv, line 2: “K2; 1,5.2; 2” – NEd is not a number"},
        {"K1; 1500; 1e400\n", 1, "k.csv, wiersz 1: „K1; 1500; 1e400” – MEd nie jest liczbą",
         "k.csv, line 1: “K1; 1500; 1e400” – MEd is not a number"},
        {"K1; 1500\n", 1, "k.csv, wiersz 1: „K1; 1500” – NEd nie jest liczbą",
         "k.csv, line 1: “K1; 1500” – NEd is not a number"},
        {"a; b; c\r\n1; 2; 3; 4\r\n", 2,
         "k.csv, wiersz 2: „1; 2; 3; 4” – oczekiwano: nazwa; NEd; MEd albo NEd; MEd",
         "k.csv, line 2: “1; 2; 3; 4” – expected: name; NEd; MEd or NEd; MEd"},
        {"1;2\n\n#\n1500 150\n", 4, "k.csv, wiersz 4: „1500 150” – oczekiwano: nazwa; NEd; MEd albo NEd; MEd",
         "k.csv, line 4: “1500 150” – expected: name; NEd; MEd or NEd; MEd"},
        {"N; M\n;;\n", 2, "k.csv, wiersz 2: „;;” – oczekiwano 2 pól, jak w nagłówku (wiersz 1): NEd; M",
         "k.csv, line 2: “;;” – expected 2 fields, as in the header (line 1): NEd; M"},
        {"N; M\n;\n", 2, "k.csv, wiersz 2: „;” – NEd nie jest liczbą",
         "k.csv, line 2: “;” – NEd is not a number"},
        {"K; 1; 2\n" + std::string(70, 'x') + "; 1; 2,5.", 2,
         "k.csv, wiersz 2: „" + std::string(60, 'x') + "…” – MEd nie jest liczbą",
         "k.csv, line 2: “" + std::string(60, 'x') + "…” – MEd is not a number"},
        {"K; 1; 2\nK\r2; 1; 2\r\n", 2, "k.csv, wiersz 2: znak CR wewnątrz wiersza",
         "k.csv, line 2: a CR character inside the line"},
        {"", 0, "k.csv: brak kombinacji", "k.csv: no combinations"},
        {"\xEF\xBB\xBFNazwa; NEd; MEd\r\n# none yet\r\n", 0, "k.csv: brak kombinacji",
         "k.csv: no combinations"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.bajty);
        const auto e = blad(p.bajty);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->komunikat(pl), p.polski);
        EXPECT_EQ(e->komunikat(en), p.angielski);
        EXPECT_EQ(e->wiersz(), p.wiersz);
        EXPECT_EQ(e->plik(), "k.csv");
    }
}

TEST_F(Kombinacje, AtMostOneHundredThousand) {
    std::string plik = "Nazwa; NEd; MEd\n";
    for (std::size_t i = 0; i < kMaksKombinacji; ++i)
        plik += "K; 1; 2\n";
    EXPECT_EQ(wczytaj_kombinacje(plik, "k.csv").size(), kMaksKombinacji);
    plik += "# a comment does not count\nK; 3; 4\n";
    const auto e = blad(plik);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->wiersz(), 100003);
    EXPECT_EQ(e->komunikat(en), "k.csv, line 100003: “K; 3; 4” – more than 100000 combinations");
}

// A combination judged as given: no rule of the column checks changed its moment.
OcenaObciazenia jak_podano(const KrzywaNM& krzywa, const Kombinacja& k) {
    OcenaObciazenia o{};
    o.punkt.NEd = k.NEd;
    o.punkt.M = k.MEd;
    o.punkt.M0Ed = k.MEd;
    o.punkt.MEd = k.MEd;
    o.werdykt = krzywa.ocen(k.NEd, k.MEd);
    return o;
}

// The square |M| ≤ 2, |N| ≤ 1, around the origin and beside it.
TEST_F(Kombinacje, LinesOfResults) {
    const std::vector<PunktNM> kwadrat = {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}};
    const KrzywaNM wokol(kwadrat);
    const KrzywaNM obok({{1, -1}, {5, -1}, {5, 1}, {1, 1}});
    const struct {
        const KrzywaNM& krzywa;
        Kombinacja k;
        const char* polski;
        const char* angielski;
    } przypadki[] = {
        {wokol,
         {"K1", 0.5, 1, 1},
         "K1; 0,5; 1; 0,5000; 2,000; -2,000; nośność wystarczająca; 1,000; \r\n",
         "K1; 0,5; 1; 0,5000; 2,000; -2,000; capacity sufficient; 1,000; \r\n"},
        {wokol,
         {"Ż2", 0, 3, 2},
         "Ż2; 0; 3; 1,5000; 2,000; -2,000; nośność przekroczona; 3,000; \r\n",
         "Ż2; 0; 3; 1,5000; 2,000; -2,000; capacity exceeded; 3,000; \r\n"},
        {wokol,
         {"3", 2.5e-5, 2.0 / 3, 3},
         "3; 2,5E-5; 0,666666666666667; 0,3334; 2,000; -2,000; nośność wystarczająca; 0,667; \r\n",
         "3; 2,5E-5; 0,666666666666667; 0,3334; 2,000; -2,000; capacity sufficient; 0,667; \r\n"},
        {wokol,
         {"K4", -3, 0, 4},
         "K4; -3; 0; 3,0000; ; ; nośność przekroczona; 0,000; \r\n",
         "K4; -3; 0; 3,0000; ; ; capacity exceeded; 0,000; \r\n"},
        {obok,
         {"K5", 0.5, 3, 5},
         "K5; 0,5; 3; ; 5,000; 1,000; wewnątrz krzywej; 3,000; \r\n",
         "K5; 0,5; 3; ; 5,000; 1,000; inside the curve; 3,000; \r\n"},
        {obok,
         {"K6", 1500, 0.5, 6},
         "K6; 1500; 0,5; ; ; ; poza krzywą; 0,500; \r\n",
         "K6; 1500; 0,5; ; ; ; outside the curve; 0,500; \r\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.k.nazwa);
        const OcenaObciazenia o = jak_podano(p.krzywa, p.k);
        EXPECT_EQ(wiersz_wyniku(p.k, o, pl), p.polski);
        EXPECT_EQ(wiersz_wyniku(p.k, o, en), p.angielski);
    }
    EXPECT_EQ(naglowek_wynikow(pl),
              "nazwa; NEd [kN]; MEd [kNm]; η; MRd+ [kNm]; MRd− [kNm]; werdykt; MEd [kNm]; uwagi\r\n");
    EXPECT_EQ(naglowek_wynikow(en),
              "name; NEd [kN]; MEd [kNm]; η; MRd+ [kNm]; MRd− [kNm]; verdict; MEd [kNm]; notes\r\n");

    // The judged moment and the rules that made it; a verdict withheld outside the model's range.
    const Kombinacja k7{"K7", 0.5, 0.25, 7};
    OcenaObciazenia o = jak_podano(wokol, k7);
    o.punkt.MEd = 1.25;
    o.punkt.e0_decyduje = true;
    o.werdykt = wokol.ocen(0.5, 1.25);
    EXPECT_EQ(wiersz_wyniku(k7, o, pl),
              "K7; 0,5; 0,25; 0,6250; 2,000; -2,000; nośność wystarczająca; 1,250; e0\r\n");
    o.werdykt.ustalony = false;
    EXPECT_EQ(wiersz_wyniku(k7, o, pl), "K7; 0,5; 0,25; 0,6250; 2,000; -2,000; brak werdyktu; 1,250; e0\r\n");
    EXPECT_EQ(wiersz_wyniku(k7, o, en), "K7; 0,5; 0,25; 0,6250; 2,000; -2,000; no verdict; 1,250; e0\r\n");

    const std::vector<Kombinacja> k = wczytaj_kombinacje("A; 0,5; 1\nB; 0; 3\n", "k.csv");
    const std::vector<OcenaObciazenia> oceny = {jak_podano(wokol, k[0]), jak_podano(wokol, k[1])};
    EXPECT_EQ(wyniki_kombinacji(k, oceny, en),
              "A; 0,5; 1; 0,5000; 2,000; -2,000; capacity sufficient; 1,000; \r\n"
              "B; 0; 3; 1,5000; 2,000; -2,000; capacity exceeded; 3,000; \r\n");
}

// A line with the columns of z: Mz as given, MRdz±, the judged MEdz, a and the other method's η, the
// notes of both directions with the rule; a load about y alone leaves them empty in the same table.
TEST_F(Kombinacje, LinesOfResultsAboutBothAxes) {
    const KrzywaNM wokol(std::vector<PunktNM>{{-2, -1}, {2, -1}, {2, 1}, {-2, 1}});
    Kombinacja k{"K1", 0.5, 1, 1};
    k.Mz = -0.5;
    OcenaObciazenia o = jak_podano(wokol, k);
    OcenaDwukierunkowa z{};
    z.z = o.punkt;
    z.z.M = z.z.M0Ed = z.z.MEd = -0.75;
    z.mrd_z = MomentyGraniczne{1.5, -1.5};
    z.a = 1.25;
    z.regula = z.regula_589 = RegulaUkosna::Kryterium539;
    z.eta_589 = 0.8;
    z.dokladna = OcenaUkosna{};
    z.dokladna->eta = 0.7;
    o.z = std::make_shared<const OcenaDwukierunkowa>(z);
    o.werdykt.eta = 0.8;
    EXPECT_EQ(
        wiersz_wyniku(k, o, en, nullptr, true),
        "K1; 0,5; 1; -0,5; 0,8000; 2,000; -2,000; 1,500; -1,500; capacity sufficient; 1,000; -0,750; 1,25; "
        "0,7000; 5.39, a = 1,25\r\n");
    const Kombinacja y{"K2", 0.5, 1, 2};
    EXPECT_EQ(wiersz_wyniku(y, jak_podano(wokol, y), pl, nullptr, true),
              "K2; 0,5; 1; ; 0,5000; 2,000; -2,000; ; ; nośność wystarczająca; 1,000; ; ; ; \r\n");
    EXPECT_EQ(naglowek_wynikow(en, true),
              "name; NEd [kN]; MEd [kNm]; Mz [kNm]; η; MRd+ [kNm]; MRd− [kNm]; MRdz+ [kNm]; MRdz− [kNm]; "
              "verdict; MEd [kNm]; MEdz [kNm]; a; η′ (other method); notes\r\n");
}

TEST_F(Kombinacje, TheGoverningCombination) {
    auto z_eta = [](std::vector<double> eta) {
        std::vector<Werdykt> w;
        for (double e : eta)
            w.push_back({e, miesci_sie(e, 1), std::nullopt});
        return w;
    };
    auto bez_eta = [](std::vector<bool> wewnatrz) {
        std::vector<Werdykt> w;
        for (bool b : wewnatrz)
            w.push_back({std::nullopt, b, std::nullopt});
        return w;
    };
    EXPECT_EQ(decydujaca(z_eta({0.5, 1.2, 1.2, 0.3})), 1u);  // the largest, the first of equals
    EXPECT_EQ(decydujaca(z_eta({0.9})), 0u);
    EXPECT_EQ(decydujaca(bez_eta({true, false, false})), 1u);  // the first outside
    EXPECT_EQ(decydujaca(bez_eta({true, true})), 0u);
    std::vector<Werdykt> mieszane = bez_eta({true, false});
    mieszane.insert(mieszane.begin(), Werdykt{0.0, true, std::nullopt});  // the origin has η = 0
    EXPECT_EQ(decydujaca(mieszane), 2u);
    EXPECT_FALSE(decydujaca(std::vector<Werdykt>{}));
}

}  // namespace
}  // namespace roz
