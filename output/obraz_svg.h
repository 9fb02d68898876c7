// The picture as SVG, which needs Qt's SVG module: obraz_svg.cpp writes it, obraz_bez_svg.cpp
// stands in a build whose Qt has no such module (the Windows build when Debian's archive has no
// source of it), where SVG is neither offered nor put on the clipboard. The build compiles one.
#pragma once

#include <QByteArray>
#include <QString>

class QPainter;
class QSize;

namespace roz {

class Rysunek;

// Whether this build writes SVG.
bool jest_zapis_svg();

// The picture `r` as SVG, the size of its box in pixels at 96 dpi, `tytul` its title; never called
// where jest_zapis_svg() is false.
QByteArray svg(const Rysunek& r, QSize rozmiar, const QString& tytul);

// What the SVG and PDF writers share (obraz.cpp): the picture drawn on white, and the end of a
// painter, which reports the writer's failure only there (thrown, naming `format`).
void rysuj_na_bialym(QPainter& p, const Rysunek& r, QSize rozmiar);
void skoncz(QPainter& p, const char* format);

}  // namespace roz
