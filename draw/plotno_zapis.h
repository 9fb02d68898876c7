// Canvases that record their operations: as structured entries that can be drawn again on any
// canvas, and as text, so tests compare exact coordinates and texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plotno.h"

namespace roz {

// One call on a canvas, with its arguments.
struct Operacja {
    enum class Rodzaj : std::uint8_t {
        Pioro,      // kolor
        Grubosc,    // grubosc
        Pedzel,     // kolor
        Wypelnij,   // w[0..3]: x1, y1, x2, y2
        Przesun,    // w[0..1]
        Linia,      // w[0..1]
        Prostokat,  // w[0..3]
        Elipsa,     // w[0..3]
        Okrag,      // w[0..3]
        Luk,        // w[0..7]: the box, the start point, the end point
        Tekst,      // w[0..1] and tekst
    };
    Rodzaj rodzaj;
    Kolor kolor{};
    int grubosc = 0;
    std::array<Wsp, 8> w{};
    std::string tekst{};

    bool operator==(const Operacja&) const = default;
};

// The operation as the text the tests compare: "pen 0,0,0", "width 2", "fill 0,0,546,518",
// "move 0,431", "line 546,431", "rect ...", "ellipse ...", "arc ...", "text 2,2 5000kN".
std::string opis(const Operacja& op);

// Makes the same call on `p`.
void wykonaj(const Operacja& op, Plotno& p);

// A canvas of a given size that turns every call into an Operacja and hands it to dopisz().
class PlotnoNagrywajace : public Plotno {
  public:
    PlotnoNagrywajace(Wsp w, Wsp h) : w_(w), h_(h) {}
    Wsp szerokosc() const final { return w_; }
    Wsp wysokosc() const final { return h_; }

    void kolor_piora(Kolor k) final;
    void grubosc_piora(int piksele) final;
    void kolor_pedzla(Kolor k) final;
    void wypelnij(Wsp x1, Wsp y1, Wsp x2, Wsp y2) final;
    void przesun_do(Wsp x, Wsp y) final;
    void linia_do(Wsp x, Wsp y) final;
    void prostokat(Wsp x1, Wsp y1, Wsp x2, Wsp y2) final;
    void elipsa(Wsp x1, Wsp y1, Wsp x2, Wsp y2) final;
    void okrag(Wsp x1, Wsp y1, Wsp x2, Wsp y2) final;
    void luk(Wsp x1, Wsp y1, Wsp x2, Wsp y2, Wsp xs, Wsp ys, Wsp xk, Wsp yk) final;
    void tekst(Wsp x, Wsp y, const std::string& t) final;

  protected:
    virtual void dopisz(Operacja op) = 0;

  private:
    Wsp w_, h_;
};

// Keeps every operation as its text.
class PlotnoZapis : public PlotnoNagrywajace {
  public:
    using PlotnoNagrywajace::PlotnoNagrywajace;

    std::vector<std::string> operacje;  // opis() of each

  protected:
    void dopisz(Operacja op) override { operacje.push_back(opis(op)); }
};

}  // namespace roz
