// Number texts: what the parser accepts and refuses, and the two output formats.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "bledy.h"
#include "liczby.h"

namespace roz {
namespace {

class Liczby : public ::testing::Test {
  protected:
    void SetUp() override { ustaw_separator_dziesietny(','); }
    void TearDown() override { ustaw_separator_dziesietny(','); }
};

TEST_F(Liczby, AcceptsTheGrammarWithTheDecimalComma) {
    const struct {
        const char* tekst;
        double wartosc;
    } przypadki[] = {
        {"0,35", 0.35},
        {"  12  ", 12},
        {"+1,5E3", 1500},
        {"-2,5e-5", -2.5e-5},
        {"1e+2", 100},
        {",", 0},
        {"-,", 0},
        {"5,", 5},
        {",5", 0.5},
        {"00012,5000", 12.5},
        {"1E308", 1e308},
        {"1,7976931348623157E308", DBL_MAX},
        {"4,9406564584124654E-324", std::numeric_limits<double>::denorm_min()},
        {"1e-400", 0},
        {"0E99999999999999999999", 0},
        {"0,000000000000000000000000000001E330", 1e300},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(parsuj_liczbe(p.tekst), p.wartosc);
    }
    EXPECT_TRUE(std::signbit(parsuj_liczbe("-0")));
    // Very long texts: the exponent is weighed against the digits, not cut short.
    EXPECT_EQ(parsuj_liczbe("0," + std::string(100000, '0') + "1E100001"), 1.0);
    EXPECT_EQ(parsuj_liczbe(std::string(400, '9') + "E-400"), 1.0);
}

TEST_F(Liczby, RefusesEverythingElseQuotingTheText) {
    const char* przypadki[] = {
        "",    " ",    "0.35", "1 000", "1.000,5", "1,000,5", "inf", "nan", "-inf", "0x1p3",
        "1E",  "1E+",  "E5",   "+",     "-",       "--1",     "+-1", "1 2", "\t1",  "1\n",
        "abc", "1e5,", "1,2,", "1e400", "1,8E308", "-1E309",  "١",   "٣,٥", "12kN", "1e9999999999999",
    };
    for (const char* t : przypadki) {
        SCOPED_TRACE(t);
        try {
            parsuj_liczbe(t);
            ADD_FAILURE() << "accepted";
        } catch (const BladKonwersji& e) {
            EXPECT_EQ(e.what(), "'" + std::string(t) + "' is not a valid floating point value");
        }
    }
}

// A text is quoted up to 60 characters, whole characters of UTF-8, "…" for the rest: a field of
// megabytes makes a message of one short line.
TEST_F(Liczby, ALongTextIsQuotedCutTo60Characters) {
    const std::string szescdziesiat(60, 'x');
    const struct {
        std::string tekst, cytat;
    } przypadki[] = {
        {szescdziesiat, szescdziesiat},
        {szescdziesiat + "x", szescdziesiat + "…"},
        {std::string(10'000'000, '1') + "x", std::string(60, '1') + "…"},
        {std::string(59, '2') + "żółw", std::string(59, '2') + "ż…"},  // two bytes a letter, never split
        {std::string(30, 'x') + std::string(15, '\0') + "€€€€€€€€€€€€€€€€",
         std::string(30, 'x') + std::string(15, '\0') + "€€€€€€€€€€€€€€€…"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst.size());
        try {
            parsuj_liczbe(p.tekst);
            ADD_FAILURE() << "accepted";
        } catch (const BladKonwersji& e) {
            EXPECT_EQ(e.komunikat(), "'" + p.cytat + "' is not a valid floating point value");
        }
    }
}

// Found by fuzzing: what() ends at a NUL, so the whole text is kept in the message itself.
TEST_F(Liczby, TheMessageQuotesEveryByteOfTheText) {
    const std::string tekst("-,E\0\x01\xff", 6);
    try {
        parsuj_liczbe(tekst);
        ADD_FAILURE();
    } catch (const BladKonwersji& e) {
        EXPECT_EQ(e.komunikat(), "'" + tekst + "' is not a valid floating point value");
    }
}

TEST_F(Liczby, TheSeparatorIsTheProcessWideSetting) {
    ustaw_separator_dziesietny('.');
    EXPECT_EQ(parsuj_liczbe("0.35"), 0.35);
    EXPECT_THROW(parsuj_liczbe("0,35"), BladKonwersji);
    EXPECT_EQ(format_ogolny(2.5), "2.5");
    EXPECT_EQ(format_8_3(-1.5), "  -1.500");
}

TEST_F(Liczby, GeneralFormatOfTheLabels) {
    const struct {
        double v;
        const char* tekst;
    } przypadki[] = {
        {5000, "5000"},
        {0, "0"},
        {-0.0, "0"},
        {-200, "-200"},
        {2.5, "2,5"},
        {-0.5, "-0,5"},
        {1e15, "1E15"},
        {1.5e15, "1,5E15"},
        {999999999999999.9, "1E15"},
        {123456789012345, "123456789012345"},
        {2.5e-5, "2,5E-5"},
        {0.0001, "0,0001"},
        {0.00009999, "9,999E-5"},
        {1.0 / 3.0, "0,333333333333333"},
        {3 * static_cast<double>(0.1f), "0,300000004470348"},
        {-1e100, "-1E100"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(format_ogolny(p.v), p.tekst);
    }
}

TEST_F(Liczby, ExportFieldIsEightWideWithThreeDecimals) {
    const struct {
        double v;
        const char* tekst;
    } przypadki[] = {
        {0, "   0,000"},         {368.48770, " 368,488"}, {-341.5122625, "-341,512"},
        {-999.9994, "-999,999"}, {-1000, "-1000,000"},    {12345678.9, "12345678,900"},
        {0.0004, "   0,000"},    {5066.309, "5066,309"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(format_8_3(p.v), p.tekst);
    }
}

TEST(Zaokraglenia, NearestTiesToEvenAndTruncatingDivision) {
    const struct {
        double x;
        std::int64_t n;
    } przypadki[] = {{2.5, 2},     {3.5, 4},     {-0.5, 0},  {136.5, 136}, {129.5, 130},
                     {103.5, 104}, {102.5, 102}, {-1.5, -2}, {86.333, 86}, {-2.4999, -2}};
    for (const auto& p : przypadki)
        EXPECT_EQ(nearest(p.x), p.n) << p.x;
    EXPECT_THROW(nearest(std::nan("")), BladZmiennoprzecinkowy);
    EXPECT_THROW(nearest(1e19), BladZmiennoprzecinkowy);
    EXPECT_EQ(nearest(-9223372036854775808.0), INT64_MIN);

    EXPECT_EQ(idiv(149, 10), 14);
    EXPECT_EQ(idiv(-149, 10), -14);
    EXPECT_EQ(idiv(7, -2), -3);
    try {
        idiv(1, 0);
        ADD_FAILURE();
    } catch (const BladZmiennoprzecinkowy& e) {
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
}

}  // namespace
}  // namespace roz
