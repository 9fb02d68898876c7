// Number texts: the strict parser, the two output formats, and the rounding helpers.
//
// The decimal separator is one process-wide setting (the window sets the comma when it is
// created); the C and C++ locales are never touched, so a library that calls setlocale() cannot
// change what a text means.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace roz {

char separator_dziesietny();
void ustaw_separator_dziesietny(char separator);

// Reads a number text: optional blanks, an optional sign, digits with at most one decimal
// separator (a digit or the separator at least), an optional exponent (E or e, optional sign,
// digits), optional blanks. Anything else, or a value beyond the double range, throws
// BladKonwersji quoting the text. A value below the smallest denormal reads as zero.
double parsuj_liczbe(std::string_view tekst);

// General format of the diagram labels: the shortest text of at most 15 significant digits, no
// thousands separator; scientific ("2,5E-5", "1E15") below 0.0001 and from 1E15 up.
std::string format_ogolny(double v);

// The shortest text that reads back to the same double, with the process-wide separator: a value
// written to a file or a field exactly.
std::string format_dokladny(double v);

// `miejsca` decimals (0 to 17) with the process-wide separator, no padding.
std::string format_stale(double v, int miejsca);

// Three decimals with the process-wide separator, no padding: moments in results and hints.
std::string format_3(double v);

// One field of the export file, "%8.3f" with the process-wide separator.
std::string format_8_3(double v);

// The integer nearest to x, ties to even. A value with no 64-bit integer near it (NaN, huge) is
// an invalid operation.
std::int64_t nearest(double x);

// p div q: integer division truncated towards zero; q == 0 is a division by zero.
std::int64_t idiv(std::int64_t p, std::int64_t q);

}  // namespace roz
