// A form for the calculation tests: the default section of the program, one model.
#pragma once

#include <array>
#include <string>

#include "formularz.h"
#include "liczby.h"

namespace roz::test {

class OknoTestowe : public Formularz {
  public:
    OknoTestowe() {
        ustaw_separator_dziesietny(',');
        for (std::size_t i = 0; i < teksty.size(); ++i)
            teksty[i] = kTekstyDomyslne[i];
    }
    std::string tekst(Pole pole) const override { return teksty[static_cast<int>(pole)]; }
    bool model_wybrany(int m) const override { return m == model; }
    double alfa_cc() const override { return alfa; }
    bool netto() const override { return przekroj_netto; }

    std::string& operator[](Pole pole) { return teksty[static_cast<int>(pole)]; }

    std::array<std::string, kLiczbaPol> teksty;
    int model = kModelDomyslny;
    double alfa = 1;              // αcc
    bool przekroj_netto = false;  // the net concrete section
};

}  // namespace roz::test
