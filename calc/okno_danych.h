// What the calculation and the drawings need of the window: its texts, its model choice, the
// design-point button and an immediate repaint.
#pragma once

#include <string>

namespace roz {

// The edit fields, in the order the calculation reads them, then the two grid steps.
enum class Pole {
    Fck,     // lbe_Fck_, fck [MPa]
    Fyd,     // lbe_Fyd_, fyd [MPa]
    Es,      // lbe_Es_, Es [GPa]
    GammaC,  // lbe_GammaC_
    Sze,     // lbe_Sze_, b [m]
    Wys,     // lbe_Wys_, h [m]
    Ha1,     // lbe_Ha1_ ... lbe_Ha5_, a1 ... a5 [m]
    Ha2,
    Ha3,
    Ha4,
    Ha5,
    PA1,  // lbe_PA1_ ... lbe_PA5_, A1 ... A5 [cm2]
    PA2,
    PA3,
    PA4,
    PA5,
    Sil,  // lbe_Sil_, NEd [kN]
    Mom,  // lbe_Mom_, MEd [kNm]
    SkN,  // lbe_skN_, N grid step [kN]
    SkM,  // lbe_skM_, M grid step [kNm]
};
constexpr int kLiczbaPol = 20;

// Layer j = 1 ... 5 of the height and area fields.
constexpr Pole pole_a(int j) {
    return static_cast<Pole>(static_cast<int>(Pole::Ha1) + j - 1);
}
constexpr Pole pole_A(int j) {
    return static_cast<Pole>(static_cast<int>(Pole::PA1) + j - 1);
}

class OknoDanych {
  public:
    virtual ~OknoDanych() = default;
    // The current text of an edit field.
    virtual std::string tekst(Pole pole) const = 0;
    // Whether the radio button of concrete model 1, 2 or 3 (rdb_Met1_ ... rdb_Met3_) is checked.
    virtual bool model_wybrany(int model) const = 0;
    // Enables the design-point button btn_Kropa_.
    virtual void wlacz_kropke() = 0;
    // Repaints the window now: the paint handler has run when this returns.
    virtual void odswiez() = 0;
};

// The number in an edit field. A text that is not a number throws BladKonwersji, which names the
// field, so that the window can take the user back to it.
double liczba_pola(const OknoDanych& okno, Pole pole);

}  // namespace roz
