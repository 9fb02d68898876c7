// Number texts: strict parsing with the process-wide separator and locale-free formatting.
#include "liczby.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "bledy.h"

namespace roz {

namespace {

char g_separator = '.';

bool cyfra(char c) {
    return c >= '0' && c <= '9';
}

// An exponent beyond the text's own length plus the double range (about 10^±324) puts the
// value out of range whatever its digits; saturating there keeps the arithmetic small.
constexpr long long kZapasWykladnika = 400;

}  // namespace

char separator_dziesietny() {
    return g_separator;
}
void ustaw_separator_dziesietny(char separator) {
    g_separator = separator;
}

double parsuj_liczbe(std::string_view tekst) {
    const std::size_t n = tekst.size();
    std::size_t p = 0;
    while (p < n && tekst[p] == ' ')
        ++p;

    bool ujemna = false;
    if (p < n && (tekst[p] == '+' || tekst[p] == '-')) {
        ujemna = tekst[p] == '-';
        ++p;
    }

    // Mantissa digits without the separator, and how many of them stand before it.
    std::string cyfry;
    std::size_t calkowite = 0;
    while (p < n && cyfra(tekst[p]))
        cyfry += tekst[p++];
    calkowite = cyfry.size();
    bool separator = false;
    if (p < n && tekst[p] == g_separator) {
        separator = true;
        ++p;
        while (p < n && cyfra(tekst[p]))
            cyfry += tekst[p++];
    }
    if (cyfry.empty() && !separator) throw BladKonwersji(tekst);

    const long long nasycenie = static_cast<long long>(n) + kZapasWykladnika;
    long long wykladnik = 0;
    if (p < n && (tekst[p] == 'E' || tekst[p] == 'e')) {
        ++p;
        bool ujemny = false;
        if (p < n && (tekst[p] == '+' || tekst[p] == '-')) {
            ujemny = tekst[p] == '-';
            ++p;
        }
        if (p >= n || !cyfra(tekst[p])) throw BladKonwersji(tekst);
        while (p < n && cyfra(tekst[p])) {
            if (wykladnik < nasycenie) wykladnik = wykladnik * 10 + (tekst[p] - '0');
            ++p;
        }
        if (ujemny) wykladnik = -wykladnik;
    }
    while (p < n && tekst[p] == ' ')
        ++p;
    if (p != n) throw BladKonwersji(tekst);

    const std::size_t pierwsza = cyfry.find_first_not_of('0');
    if (pierwsza == std::string::npos) return ujemna ? -0.0 : 0.0;

    // Only the significant digits go to the conversion, with the exponent adjusted so that the
    // decimal point stands after the last digit; this keeps from_chars on a plain, short form.
    const std::string_view znaczace(cyfry.data() + pierwsza, cyfry.size() - pierwsza);
    const long long rzad =
        wykladnik + static_cast<long long>(calkowite) - static_cast<long long>(pierwsza) - 1;
    std::string doKonwersji(znaczace);
    doKonwersji += 'e';
    doKonwersji += std::to_string(wykladnik - static_cast<long long>(cyfry.size() - calkowite));

    double wartosc = 0.0;
    const auto [koniec, ec] =
        std::from_chars(doKonwersji.data(), doKonwersji.data() + doKonwersji.size(), wartosc);
    if (ec == std::errc::result_out_of_range) {
        // Out of range at either end: far below the smallest denormal is zero, above the
        // largest double is an error. `rzad` is the power of ten of the leading digit.
        if (rzad >= 0) throw BladKonwersji(tekst);
        wartosc = 0.0;
    } else if (ec != std::errc() || koniec != doKonwersji.data() + doKonwersji.size() ||
               !std::isfinite(wartosc)) {
        throw BladKonwersji(tekst);
    }
    return ujemna ? -wartosc : wartosc;
}

std::string format_ogolny(double v) {
    if (std::isnan(v)) return "NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
    if (v == 0.0) return "0";

    // 15 significant digits, rounded once, as d.dddddddddddddde±x.
    char bufor[64];
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::scientific, 14);
    const std::string_view s(bufor, static_cast<std::size_t>(wynik.ptr - bufor));
    const std::size_t e = s.find('e');
    const bool ujemna = s[0] == '-';
    std::string cyfry;
    for (std::size_t i = ujemna ? 1 : 0; i < e; ++i)
        if (cyfra(s[i])) cyfry += s[i];
    int wykladnik = 0;
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), wykladnik);
    while (cyfry.size() > 1 && cyfry.back() == '0')
        cyfry.pop_back();

    std::string t = ujemna ? "-" : "";
    if (wykladnik < -4 || wykladnik >= 15) {
        t += cyfry[0];
        if (cyfry.size() > 1) {
            t += g_separator;
            t.append(cyfry, 1);
        }
        t += 'E';
        t += std::to_string(wykladnik);
    } else if (wykladnik < 0) {
        t += '0';
        t += g_separator;
        t.append(static_cast<std::size_t>(-wykladnik - 1), '0');
        t += cyfry;
    } else {
        const std::size_t przed = static_cast<std::size_t>(wykladnik) + 1;
        if (cyfry.size() <= przed) {
            t += cyfry;
            t.append(przed - cyfry.size(), '0');
        } else {
            t.append(cyfry, 0, przed);
            t += g_separator;
            t.append(cyfry, przed);
        }
    }
    return t;
}

std::string format_dokladny(double v) {
    char bufor[64];
    const auto wynik = std::to_chars(bufor, bufor + sizeof bufor, v);
    std::string t(bufor, wynik.ptr);
    std::replace(t.begin(), t.end(), '.', g_separator);
    return t;
}

std::string format_3(double v) {
    return format_stale(v, 3);
}

std::string format_stale(double v, int miejsca) {
    // Fixed notation of the largest double needs 309 digits before the point.
    char bufor[400];
    const auto wynik =
        std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::fixed, std::clamp(miejsca, 0, 17));
    std::string t(bufor, wynik.ptr);
    const std::size_t kropka = t.find('.');
    if (kropka != std::string::npos) t[kropka] = g_separator;
    return t;
}

std::string format_8_3(double v) {
    std::string t = format_3(v);
    if (t.size() < 8) t.insert(0, 8 - t.size(), ' ');
    return t;
}

std::int64_t nearest(double x) {
    const double r = std::nearbyint(x);
    // The 64-bit range is [-2^63, 2^63); both bounds are exact doubles.
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
        throw BladZmiennoprzecinkowy(BladZmiennoprzecinkowy::Rodzaj::NiedozwolonaOperacja);
    return static_cast<std::int64_t>(r);
}

std::int64_t idiv(std::int64_t p, std::int64_t q) {
    if (q == 0) throw BladZmiennoprzecinkowy(BladZmiennoprzecinkowy::Rodzaj::DzieleniePrzezZero);
    if (q == -1 && p == INT64_MIN) throw BladZmiennoprzecinkowy(BladZmiennoprzecinkowy::Rodzaj::Nadmiar);
    return p / q;
}

}  // namespace roz
