// What a page of the report holds once laid out: texts at their baselines, rules, boxes and
// pictures, in points from the page's top-left corner. Any device draws it: the PDF writer
// (pdf.h), a printer through QPainter (ui/).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plotno.h"
#include "rysunek.h"

namespace roz {

// A4 portrait, in points.
constexpr double kSzerokoscA4 = 595.28, kWysokoscA4 = 841.89;

// A line of text in DejaVu Sans (bold when `gruby`) of `rozmiar` points, from its left end at
// (x, y) on its baseline.
struct TekstStrony {
    double x, y, rozmiar;
    bool gruby;
    Kolor kolor;
    std::string tekst;  // UTF-8
};
struct LiniaStrony {
    double x1, y1, x2, y2, grubosc;
    Kolor kolor;
};
struct ProstokatStrony {
    double x, y, w, h;
    std::optional<Kolor> tlo, ramka;
    double grubosc = 0.5;
};
// A drawing of w / skala × h / skala logical pixels (a picture box's), drawn at `skala` points to
// the pixel into the box (x, y, w, h) and cut to it.
struct RysunekStrony {
    double x, y, w, h, skala;
    std::shared_ptr<const Rysunek> rysunek;
};
using ElementStrony = std::variant<TekstStrony, LiniaStrony, ProstokatStrony, RysunekStrony>;

struct Strona {
    std::vector<ElementStrony> elementy;
};

// The font of the drawings' texts on a page, as the picture boxes have it: 11 px, 13 px from line to
// line, the text's top-left corner at the point given.
constexpr double kCzcionkaRysunku = 11, kWierszRysunku = 13;

}  // namespace roz
