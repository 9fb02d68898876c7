// Fuzz target: the number-text parser against an independent reading of the grammar.
//
// Every text the parser accepts must be in the grammar and have the value that the C library
// gives the same digits; every text it refuses must be outside the grammar, or overflow, and the
// error must quote the text exactly.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bledy.h"
#include "liczby.h"

namespace {

// The grammar as a table-driven automaton, written apart from the parser:
// blanks* sign? (digits (',' digits?)? | ',' digits?) (('E'|'e') sign? digits)? blanks*
enum Stan { Start, Znak, Cyfry, Przecinek, Ulamek, E, ZnakE, CyfryE, Koniec, Zly };

int klasa(char c) {
    if (c == ' ') return 0;
    if (c == '+' || c == '-') return 1;
    if (c >= '0' && c <= '9') return 2;
    if (c == ',') return 3;
    if (c == 'E' || c == 'e') return 4;
    return 5;
}

constexpr Stan kPrzejscia[9][6] = {
    //          blank    sign   digit      comma      E     other
    /*Start*/ {Start, Znak, Cyfry, Przecinek, Zly, Zly},
    /*Znak*/ {Zly, Zly, Cyfry, Przecinek, Zly, Zly},
    /*Cyfry*/ {Koniec, Zly, Cyfry, Ulamek, E, Zly},
    /*Przecinek*/ {Koniec, Zly, Ulamek, Zly, E, Zly},
    /*Ulamek*/ {Koniec, Zly, Ulamek, Zly, E, Zly},
    /*E*/ {Zly, ZnakE, CyfryE, Zly, Zly, Zly},
    /*ZnakE*/ {Zly, Zly, CyfryE, Zly, Zly, Zly},
    /*CyfryE*/ {Koniec, Zly, CyfryE, Zly, Zly, Zly},
    /*Koniec*/ {Koniec, Zly, Zly, Zly, Zly, Zly},
};

bool w_gramatyce(const std::string& t) {
    Stan s = Start;
    for (char c : t) {
        s = kPrzejscia[s][klasa(c)];
        if (s == Zly) return false;
    }
    return s == Cyfry || s == Przecinek || s == Ulamek || s == CyfryE || s == Koniec;
}

[[noreturn]] void blad(const char* co, const std::string& t) {
    std::fprintf(stderr, "%s: \"%s\" (%zu bytes)\n", co, t.c_str(), t.size());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string tekst(reinterpret_cast<const char*>(dane), rozmiar);
    roz::ustaw_separator_dziesietny(',');

    bool przyjety = false;
    double wartosc = 0;
    try {
        wartosc = roz::parsuj_liczbe(tekst);
        przyjety = true;
    } catch (const roz::BladKonwersji& e) {
        if (e.komunikat() != "'" + roz::skrot(tekst) + "' is not a valid floating point value")
            blad("wrong message", tekst);
    }

    if (!w_gramatyce(tekst)) {
        if (przyjety) blad("accepted outside the grammar", tekst);
        return 0;
    }
    // The reference: the same characters with a decimal point, read by strtod in the C locale.
    std::string c(tekst);
    bool cyfra_mantysy = false;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i] == ',') c[i] = '.';
        if (c[i] == 'E' || c[i] == 'e') break;
        if (c[i] >= '0' && c[i] <= '9') cyfra_mantysy = true;
    }
    double wzorzec;
    bool nadmiar = false;
    if (!cyfra_mantysy) {
        wzorzec = tekst.find('-') != std::string::npos && tekst.find('-') < tekst.find(',') ? -0.0 : 0.0;
    } else {
        errno = 0;
        wzorzec = std::strtod(c.c_str(), nullptr);
        nadmiar = errno == ERANGE && std::isinf(wzorzec);
    }
    if (nadmiar) {
        if (przyjety) blad("accepted an overflowing value", tekst);
        return 0;
    }
    if (!przyjety) blad("refused a text of the grammar", tekst);
    if (std::memcmp(&wartosc, &wzorzec, sizeof wartosc) != 0) blad("value differs from strtod", tekst);
    return 0;
}
