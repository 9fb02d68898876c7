// The drawing surface of a picture box: exactly the operations the diagram and the sketch use.
//
// Semantics every implementation keeps: fill and rectangle cover [x1, x2) × [y1, y2) (right and
// bottom edges excluded); line_to paints from the current point up to, not including, its end
// point, which becomes the current point; the ellipse fills its bounding box less the right and
// bottom edges, and the circle is that ellipse's rim alone, in the pen's colour; the arc runs
// counter-clockwise from the ray through the start point to the ray through the end point, both rays from the
// box's centre; text puts the top-left corner of the text at the point and fills the text's box with the
// brush first, in a font about 13 px high. Coordinates are 64-bit: a curve point far off the picture is
// clipped, not wrapped.
#pragma once

#include <cstdint>
#include <string>

namespace roz {

struct Kolor {
    std::uint8_t r, g, b;
    bool operator==(const Kolor&) const = default;
};
constexpr Kolor kBialy{255, 255, 255};
constexpr Kolor kCzarny{0, 0, 0};
constexpr Kolor kZielony{0, 128, 0};
constexpr Kolor kLimonka{0, 255, 0};
constexpr Kolor kCzerwony{192, 0, 0};
constexpr Kolor kSzary{128, 128, 128};

using Wsp = std::int64_t;  // a pixel coordinate

class Plotno {
  public:
    virtual ~Plotno() = default;
    virtual Wsp szerokosc() const = 0;
    virtual Wsp wysokosc() const = 0;

    virtual void kolor_piora(Kolor k) = 0;
    virtual void grubosc_piora(int piksele) = 0;
    virtual void kolor_pedzla(Kolor k) = 0;

    virtual void wypelnij(Wsp x1, Wsp y1, Wsp x2, Wsp y2) = 0;
    virtual void przesun_do(Wsp x, Wsp y) = 0;
    virtual void linia_do(Wsp x, Wsp y) = 0;
    virtual void prostokat(Wsp x1, Wsp y1, Wsp x2, Wsp y2) = 0;
    virtual void elipsa(Wsp x1, Wsp y1, Wsp x2, Wsp y2) = 0;
    virtual void okrag(Wsp x1, Wsp y1, Wsp x2, Wsp y2) = 0;
    virtual void luk(Wsp x1, Wsp y1, Wsp x2, Wsp y2, Wsp xs, Wsp ys, Wsp xk, Wsp yk) = 0;
    virtual void tekst(Wsp x, Wsp y, const std::string& t) = 0;
};

}  // namespace roz
