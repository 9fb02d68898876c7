// The form the calculation reads: the texts of the edit fields and the concrete model chosen. The
// window is one such form, a section file another; the calculation never calls back into either.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace roz {

// The edit fields, in the order the calculation reads them, then the two grid steps. Every list
// indexed by field (the file's keys, the window's table, the defaults below) takes its length
// from kLiczbaPol and is checked against it where it is written.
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
constexpr int kLiczbaPol = static_cast<int>(Pole::SkM) + 1;

// Layer j = 1 ... 5 of the height and area fields.
constexpr Pole pole_a(int j) {
    return static_cast<Pole>(static_cast<int>(Pole::Ha1) + j - 1);
}
constexpr Pole pole_A(int j) {
    return static_cast<Pole>(static_cast<int>(Pole::PA1) + j - 1);
}

// The section the program starts with: a 35 × 50 cm C50/60 beam with four layers, model 1, no
// design forces, grid steps of 1000 kN and 200 kNm. The window, its tests and the calculation's
// tests all start from these texts.
constexpr int kModelDomyslny = 1;
constexpr std::array<std::string_view, kLiczbaPol> kTekstyDomyslne = {
    "50",    "435",   "200",  "1,4",  "0,35", "0,50", "0,045", "0,185", "0,250", "0,315",
    "0,455", "3,015", "4,02", "0,00", "4,02", "6,04", "0",     "0",     "1000",  "200",
};
static_assert(!kTekstyDomyslne.back().empty(), "a default text for every field");

// The longest text an edit field of the window holds, in UTF-16 code units (the toolkit's
// characters; a letter beyond U+FFFF counts twice): the window's fields are set to it, and a
// section file with a longer text is refused rather than cut to it.
constexpr int kNajdluzszyTekstPola = 32767;

class Formularz {
  public:
    virtual ~Formularz() = default;
    // The current text of an edit field.
    virtual std::string tekst(Pole pole) const = 0;
    // Whether the radio button of concrete model 1, 2 or 3 (rdb_Met1_ ... rdb_Met3_) is checked.
    virtual bool model_wybrany(int model) const = 0;
    // αcc, the coefficient of long-term effects on the concrete's strength, fcd = αcc·fck/γC
    // (3.1.6(1)): a number, set in the column's dialog or the section file, 1 unless given.
    virtual double alfa_cc() const { return 1.0; }
    // The net concrete section: the concrete the bars displace is deducted, each layer's force
    // being (σs − σc)·A with σc the concrete's stress at the layer's height under the chosen model.
    // False (the gross section, as the curve has always been computed) unless set.
    virtual bool netto() const { return false; }
};

// The number in an edit field. A text that is not a number throws BladKonwersji, which names the
// field, so that the window can take the user back to it.
double liczba_pola(const Formularz& formularz, Pole pole);

// The model checked (1, 2 or 3), 0 if none is.
int wybrany_model(const Formularz& formularz);

}  // namespace roz
