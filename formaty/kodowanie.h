// Text of the files the program reads: UTF-8 checks, Windows-1250 decoding, lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace roz {

// The offset of the first byte that does not belong to well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF), or npos for valid text.
std::size_t pierwszy_blad_utf8(std::string_view bajty);

// Windows-1250 text (what spreadsheet programs here write) as UTF-8; the five bytes the code
// page leaves undefined become U+FFFD.
std::string z_cp1250(std::string_view bajty);

// The text without a leading UTF-8 byte-order mark.
std::string_view bez_bom(std::string_view tekst);

// Refuses, with BladPliku naming `plik` in both languages, a file that no line of ours can be read
// from: text in UTF-16 (a byte-order mark FF FE or FE FF first), whose every other byte is a NUL,
// and lines that end in a CR alone (a CR and no LF in the whole file), which would read as one line.
void sprawdz_zapis_tekstu(std::string_view bajty, const std::string& plik);

// Whether a line is UTF-8 for certain: valid UTF-8 holding a character of U+0080 ... U+017F (the
// letters of Latin-1 and Latin Extended-A, every letter of the languages written in Windows-1250)
// or of U+2000 ... U+20CF (quotes, dashes, the euro sign). Windows-1250 text forms such a sequence
// only from letters no word puts side by side ("Ă" or "Ä" and then "Ł"), where it may by chance
// form others ("ÓŁ" is two valid bytes of U+04E3).
bool na_pewno_utf8(std::string_view linia);

// Takes the next line off the front of `reszta`, without its LF or CR LF (a CR that no LF follows
// is part of the line); false when nothing is left. A last line without an end counts, the empty rest after a
// final line end does not. Lines are taken one at a time: a file of millions of blank lines needs no list of
// them.
bool nastepny_wiersz(std::string_view& reszta, std::string_view& linia);

// Without the blanks (spaces and tabs) at both ends.
std::string_view bez_odstepow(std::string_view tekst);

}  // namespace roz
