// Laid-out pages as a PDF file, written by the program itself: A4 portrait pages, the texts as text
// in DejaVu Sans (the glyphs used, embedded as TrueType subsets with their Unicode, so that a
// reader finds and copies them), the drawings as vectors, the streams compressed.
#pragma once

#include <string>
#include <vector>

#include "strona.h"

namespace roz {

struct OpisPdf {
    std::string tytul;   // the document's title, UTF-8
    std::string tworca;  // the program that made it, "Rozuvoduz N-M 2.1"
};

// The bytes of the PDF file. Throws BladDwujezyczny when the fonts cannot be read (czcionki_raportu).
std::string dokument_pdf(const std::vector<Strona>& strony, const OpisPdf& opis);

}  // namespace roz
