// What a picture box holds, as the canvas operations drawn on it since it was last cleared, so
// that it can be drawn again at any resolution: on a screen of any density, on paper, as a file.
#pragma once

#include <vector>

#include "plotno_zapis.h"

namespace roz {

class Rysunek {
  public:
    // One drawing on the box: it starts from a fresh canvas (black one-pixel pen, white brush,
    // current point at the origin), as each drawing on the box's bitmap does.
    struct Przebieg {
        // What of it still shows: the canvas it was drawn on, less any later shrinking of the box.
        Wsp szerokosc, wysokosc;
        std::vector<Operacja> operacje;
        bool operator==(const Przebieg&) const = default;
    };

    // Adds a drawing made on a canvas of its szerokosc × wysokosc. A fill of the whole canvas
    // covers everything before it, which is dropped; the drawing just made, made again, changes no
    // pixel and is not kept twice. Returns whether what the box shows may have changed.
    bool dodaj(Przebieg p);
    // The box filled white.
    bool wyczysc();
    // The box is now w × h: what lay beyond stays cut off even if the box grows again.
    bool przytnij(Wsp w, Wsp h);

    const std::vector<Przebieg>& przebiegi() const { return przebiegi_; }

  private:
    std::vector<Przebieg> przebiegi_;
};

// Records one drawing, to be added to a Rysunek.
class PlotnoPrzebiegu : public PlotnoNagrywajace {
  public:
    // With room for zapas operations from the start. A list that grows while a diagram is drawn
    // (a thousand operations and more) is moved to fresh memory again and again, and that costs
    // more than the drawing itself.
    PlotnoPrzebiegu(Wsp w, Wsp h, std::size_t zapas = 0) : PlotnoNagrywajace(w, h), przebieg{w, h, {}} {
        przebieg.operacje.reserve(zapas);
    }
    Rysunek::Przebieg przebieg;

  protected:
    void dopisz(Operacja op) override { przebieg.operacje.push_back(std::move(op)); }
};

}  // namespace roz
