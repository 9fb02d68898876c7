// Designing the reinforcement: the smallest factor k on the areas of chosen layers (the others
// stay) such that every load is carried under the column checks of slup.h, within the limits of
// 9.5.2(2) and (3); with bars that fit each designed layer as a hint (prety.h).
//
// Units of the form: areas in cm² as the fields hold them, forces kN, moments kNm. The search is
// a pure function of its arguments: it keeps no state between calls and may run on any thread,
// many at once, as long as the form it is given is not changed meanwhile.
#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dobor_pretow.h"
#include "formularz.h"
#include "jezyk.h"
#include "kombinacja.h"
#include "obliczenia.h"
#include "ocena_przekroju.h"
#include "slup.h"

namespace roz {

// The relative precision of k: the search ends once the factor found and the largest one known not
// to carry lie within 0.1 % of the factor.
constexpr double kPrecyzjaDoboru = 0.001;

// Which layers may change: [j] for layer j = 1 ... 5, [0] unused.
using WarstwyDoboru = std::array<bool, kWarstwy + 1>;

// The layers a design changes unless told otherwise: every layer with an area > 0 in the form
// (a text that is not a number throws BladKonwersji naming its field).
WarstwyDoboru warstwy_z_polem(const Formularz& formularz);

// The design found, or why there is none.
struct WynikDoboru {
    // A design that carries everything (true), or a section too small even at As,max (false):
    // then the areas and the governing load are those at As,max, and nothing is to be applied.
    bool znaleziony = false;
    double k = 0;  // the factor on the chosen layers' areas (found to kPrecyzjaDoboru)
    // The areas before and the designed ones, cm², per layer; the designed ones are those shown:
    // k times the area before, rounded up to 0.01 cm² (down, where up would pass As,max), in
    // teksty (the texts for the fields, "12,57"), and unchanged, as typed, for the layers that were
    // not chosen.
    tab_kru A_przed{}, A{};
    std::array<std::string, kWarstwy + 1> teksty;
    WarstwyDoboru warstwy{};
    double As = 0, Ac = 0, rho = 0;  // As = ΣA [cm²], Ac = b·h [cm²], ρ = As/Ac
    std::optional<double> As_min;    // 9.5.2(2) or 9.6.2(1) [cm²], when it applies
    double As_max = 0;               // 9.5.2(3) or 9.6.2(1) [cm²]
    bool As_min_decyduje = false;    // k was raised to reach As,min
    std::size_t decydujaca = 0;      // index of the governing load among the loads of `ocena`
    // The section at the areas shown (at As,max when none was found) under every load: the design
    // point and the combinations judged, the governing load, the warnings.
    std::optional<OcenaPrzekroju> ocena;
    std::optional<double> eta_max;  // the governing load's η; none on a curve that has no η
    // For each chosen layer of a design found, the bars that fit its designed area (dobierz_prety),
    // a wall's per metre; empty for the others.
    std::array<std::vector<DobranePrety>, kWarstwy + 1> prety;
    // The bars the loads about both axes were judged with at the areas shown: each chosen layer's
    // count at the diameter of its area (o_polu), what a section file saved with those areas must
    // give for the same verdict; none when no load gives a moment about z.
    std::optional<UkladPretow> prety_ukosne;
    int obliczenia = 0;  // the full calculations (curve and every load) it took
    int ponowienia = 0;  // the search went on after a check at its answer failed
    // The governing load's judged point and verdict.
    const OcenaObciazenia& decydujaca_ocena() const { return ocena->oceny()[decydujaca]; }
};

// The design was stopped through its progress callback.
class DoborPrzerwany : public std::exception {
  public:
    const char* what() const noexcept override { return "dobór przerwany"; }
};

// Progress of a running design, from 0 to 1, called between calculations (and within one every
// few thousand loads); returning false stops the design, which then throws DoborPrzerwany.
using PostepDoboru = std::function<bool(double)>;

// The smallest k ≥ 0 such that, with the chosen layers' areas multiplied by k, every load (the
// loads of OcenaPrzekroju: the form's design point NEd, MEd and the combinations) is carried under
// the checks of SprawdzenieSlupa (6.1(4), 5.2(7), 5.8.3, 5.8.8), i.e. the largest η ≤ 1; then
// raised so that ΣA ≥ As,min (a column's 9.5.2(2) when some load compresses, a wall's 9.6.2(1)),
// within As,max = 0.04·Ac of 9.5.2(3) or 9.6.2(1). Areas that reach As,max exactly are a design. The areas
// shown (each rounded up to 0.01 cm²) are verified by one more full calculation: η ≤ 1 exactly, with no
// tolerance; if they do not carry (η is not monotonic in k for every section: ω raises the curvature through
// Kr of 5.8.8.3(3)), the search goes on upward. And 0.99·k is checked not to carry unless As,min governs;
// where it carries, the search goes on below it.
//
// Loads that give a moment about z are judged about both axes (5.8.9) with the section's bars in
// plan `prety`: a chosen layer's bars keep their count and take the diameter of its area (o_polu).
//
// Errors throw: those of the form and the calculation (bledy.h), the member data refused, no
// layer chosen or a chosen one of area 0 ("A3 = 0 cm²: warstwa bez pola zbrojenia, nie ma czego
// skalować"), layers not chosen whose areas alone pass As,max, and a section as typed that has no
// verdict (outside its model's range, a load or As,min not computed: OcenaPrzekroju::werdykt_dany),
// so that no design can be promised, each BladDwujezyczny in both languages.
WynikDoboru dobierz_zbrojenie(const Formularz& formularz, const DaneSlupa& slup,
                              const std::vector<Kombinacja>& kombinacje, const WarstwyDoboru& warstwy,
                              const PostepDoboru& postep = {}, const UkladPretow& prety = {});

// "przekrój za mały: przy As,max = 64,0 cm² maks. η = 1,37" / "section too small: at As,max =
// 64,0 cm² max. η = 1,37" for a design that was not found (η rounded up; "As,min = … > As,max = …"
// when the minimum itself exceeds the maximum; "poza krzywą" / "outside the curve" with no η).
std::string opis_za_malego(const WynikDoboru& w, TOznacz_Jezyk jezyk);

}  // namespace roz
