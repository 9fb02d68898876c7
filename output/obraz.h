// A drawing box's picture as the bytes of a file or of the clipboard: PNG at a chosen scale, and
// SVG and PDF with the lines as paths and the texts as text.
#pragma once

#include <QByteArray>
#include <QString>

class QImage;
class QMimeData;
class QSize;

namespace roz {

class Rysunek;

enum class FormatRysunku { Png, Svg, Pdf };

struct RodzajZapisu {
    FormatRysunku format;
    int skala;  // device pixels per pixel of a PNG
    bool operator==(const RodzajZapisu&) const = default;
};

// What the save dialog offers, in its order: PNG at 1×, 2× and 4×, SVG, PDF.
inline constexpr RodzajZapisu kRodzajeZapisu[] = {
    {FormatRysunku::Png, 1}, {FormatRysunku::Png, 2}, {FormatRysunku::Png, 4},
    {FormatRysunku::Svg, 1}, {FormatRysunku::Pdf, 1},
};

// The file name extension of a format, lower case without the dot: "png", "svg", "pdf".
QString rozszerzenie(FormatRysunku f);

// The kind of file to write at `sciezka`: the one its extension names (png, svg, pdf, in any
// case), the PNG at the chosen scale if that was a PNG too; otherwise the one chosen.
RodzajZapisu rodzaj_pliku(const QString& sciezka, RodzajZapisu wybrany);

// The picture `r` of a box whose bitmap is `bitmapa`: a PNG at scale 1 is the bitmap itself, at
// any other scale the picture drawn anew; SVG and PDF are the size of the box, in pixels at 96 dpi
// (the PDF's page rounded up to whole points).
// `tytul` goes into the SVG and PDF.
QByteArray bajty_rysunku(const Rysunek& r, const QImage& bitmapa, RodzajZapisu rodzaj, const QString& tytul);

// For the clipboard: the picture as PNG at twice its size (image/png) and as SVG (image/svg+xml).
QMimeData* dane_schowka(const Rysunek& r, const QImage& bitmapa, const QString& tytul);

}  // namespace roz
