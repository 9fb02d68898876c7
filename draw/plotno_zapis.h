// A canvas that records its operations as text, so tests compare exact coordinates and texts.
#pragma once

#include <string>
#include <vector>

#include "plotno.h"

namespace roz {

class PlotnoZapis : public Plotno {
  public:
    PlotnoZapis(Wsp w, Wsp h) : w_(w), h_(h) {}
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
    void luk(Wsp x1, Wsp y1, Wsp x2, Wsp y2, Wsp xs, Wsp ys, Wsp xk, Wsp yk) override;
    void tekst(Wsp x, Wsp y, const std::string& t) override;

    // One entry per operation, e.g. "pen 0,0,0", "width 2", "fill 0,0,546,518", "move 0,431",
    // "line 546,431", "rect ...", "ellipse ...", "arc ...", "text 2,2 5000kN".
    std::vector<std::string> operacje;

  private:
    Wsp w_, h_;
};

}  // namespace roz
