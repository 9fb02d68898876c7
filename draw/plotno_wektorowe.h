// The canvas drawn as vectors through a QPainter, in logical pixels on a device of any
// resolution: a high-density screen, a printer, an SVG or PDF file.
#pragma once

#include <QFont>
#include <QImage>
#include <QTransform>
#include <utility>
#include <vector>

#include "plotno.h"
#include "rysunek.h"

class QPainter;

namespace roz {

// Every element covers the same logical pixels as on the bitmap canvas (PlotnoQt), drawn at the
// device's resolution: lines along the axes, fills, rectangles and text boxes are whole device
// pixels (a line as thick as its width times the scale, rounded, at least one pixel), slanted
// lines, the arc, the disc and the glyphs are antialiased. Lines that follow each other without a
// move are one path, joined without gaps.
class PlotnoWektorowe : public Plotno {
  public:
    // Draws with `p` on a canvas of w × h logical pixels; `p`'s state is restored afterwards.
    PlotnoWektorowe(QPainter& p, Wsp w, Wsp h, const QFont& czcionka);
    ~PlotnoWektorowe() override;  // finishes a pending polyline

    Wsp szerokosc() const override { return w_; }
    Wsp wysokosc() const override { return h_; }
    void kolor_piora(Kolor k) override;
    void grubosc_piora(int piksele) override;
    void kolor_pedzla(Kolor k) override;

    void wypelnij(Wsp x1, Wsp y1, Wsp x2, Wsp y2) override;
    void przesun_do(Wsp x, Wsp y) override;
    void linia_do(Wsp x, Wsp y) override;
    void prostokat(Wsp x1, Wsp y1, Wsp x2, Wsp y2) override;
    void elipsa(Wsp x1, Wsp y1, Wsp x2, Wsp y2) override;
    void okrag(Wsp x1, Wsp y1, Wsp x2, Wsp y2) override;
    void luk(Wsp x1, Wsp y1, Wsp x2, Wsp y2, Wsp xs, Wsp ys, Wsp xk, Wsp yk) override;
    void tekst(Wsp x, Wsp y, const std::string& t) override;

  private:
    void elipsa_z_pedzlem(Wsp x1, Wsp y1, Wsp x2, Wsp y2, bool wypelniona);
    using Punkt = std::pair<Wsp, Wsp>;
    void dokoncz_lamana();
    void odcinek_osiowy(Punkt a, Punkt b);
    void sciezka();
    // The device pixels nearest to the logical rectangle (device coordinates, whole numbers), and
    // filling them.
    QRectF piksele(double x1, double y1, double x2, double y2) const;
    void wypelnij_piksele(const QRectF& urzadzenie, const QColor& kolor);
    // A line along an axis: whole device pixels along it from `od` to `do_`, and across it a band
    // from the pixel edge nearest to `poczatek`, as thick as `grubosc` scaled and rounded, at least one.
    void pas(double od, double do_, double poczatek, double grubosc, bool poziomy);
    double margines() const;

    QPainter& p_;
    Wsp w_, h_;
    QFont czcionka_;
    QTransform do_urzadzenia_, z_urzadzenia_;
    QColor pioro_{0, 0, 0}, pedzel_{255, 255, 255};
    int grubosc_ = 1;
    Wsp x_ = 0, y_ = 0;          // current point
    std::vector<Punkt> lamana_;  // lines drawn since the last move, from their start point
};

// Draws the recorded picture with `p` in logical pixels, each drawing clipped to what still shows
// of it. The background is left as it is.
void rysuj_wektorowo(QPainter& p, const Rysunek& r, const QFont& czcionka);

// The picture of a box of `rozmiar` logical pixels, on white, at `skala` device pixels to the
// logical one (the image carries it as its device pixel ratio).
QImage obraz_wektorowy(const Rysunek& r, QSize rozmiar, double skala, const QFont& czcionka);

}  // namespace roz
