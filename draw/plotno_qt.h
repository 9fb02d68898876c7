// The canvas on a QImage, pixel-exact for the one-pixel pen and without antialiasing.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

#include "plotno.h"

namespace roz {

// The font of the picture boxes' texts: DejaVu Sans at 11 px, 13 px from line to line, without
// antialiasing so that a text is the same pixels on every machine.
QFont czcionka_rysunkow();

class PlotnoQt : public Plotno {
  public:
    // Paints into `obraz` (converted to RGB32 if it is not), texts in `czcionka`.
    PlotnoQt(QImage& obraz, const QFont& czcionka);

    Wsp szerokosc() const override { return obraz_.width(); }
    Wsp wysokosc() const override { return obraz_.height(); }
    void kolor_piora(Kolor k) override { pioro_ = qRgb(k.r, k.g, k.b); }
    void grubosc_piora(int piksele) override { grubosc_ = piksele; }
    void kolor_pedzla(Kolor k) override { pedzel_ = qRgb(k.r, k.g, k.b); }

    void wypelnij(Wsp x1, Wsp y1, Wsp x2, Wsp y2) override;
    void przesun_do(Wsp x, Wsp y) override;
    void linia_do(Wsp x, Wsp y) override;
    void prostokat(Wsp x1, Wsp y1, Wsp x2, Wsp y2) override;
    void elipsa(Wsp x1, Wsp y1, Wsp x2, Wsp y2) override;
    void okrag(Wsp x1, Wsp y1, Wsp x2, Wsp y2) override;
    void luk(Wsp x1, Wsp y1, Wsp x2, Wsp y2, Wsp xs, Wsp ys, Wsp xk, Wsp yk) override;
    void tekst(Wsp x, Wsp y, const std::string& t) override;

  private:
    void piksel(Wsp x, Wsp y, QRgb kolor);
    void linia_cienka(Wsp x0, Wsp y0, Wsp x1, Wsp y1);
    void linia_gruba(Wsp x0, Wsp y0, Wsp x1, Wsp y1);
    void elipsa_pikselami(Wsp x1, Wsp y1, Wsp x2, Wsp y2, bool wypelniona);

    QImage& obraz_;
    QFont czcionka_;
    QRgb pioro_ = qRgb(0, 0, 0);
    QRgb pedzel_ = qRgb(255, 255, 255);
    int grubosc_ = 1;
    Wsp x_ = 0, y_ = 0;  // current point
};

}  // namespace roz
