// One section under its loads: the answer that the window, the command line, the report and the
// reinforcement design all show, made here once. Which loads are judged (the design point and
// every combination), each through SprawdzenieSlupa, the governing one, NEd,max and the limits of
// the reinforcement, every warning, the loads that could not be judged and why, and whether a
// verdict is given at all.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "jezyk.h"
#include "kombinacja.h"
#include "slup.h"

namespace roz {

// The name the design point (NEd, MEd) goes by among the loads, in every language.
inline constexpr const char* kPunktProjektowy = "(NEd, MEd)";

// What the answer comes to, as the batch modes' exit statuses say it.
enum class StanWerdyktu {
    Przeniesione = 0,  // a verdict, every load carried
    Przekroczone = 1,  // a verdict, some load not carried
    BrakWerdyktu = 2,  // no verdict: outside the model's range, or a load or a check not computed
};

class OcenaPrzekroju {
  public:
    // Every load judged on the section of s: the design point (NEd, M) first, then the
    // combinations in their order. Nothing throws for a load: one that cannot be judged (a
    // moment that overflows, a slender member without reinforcement) is kept as given, with no
    // verdict, and its reason. Loads that cannot go with the member data are refused
    // (sprawdz_obciazenia).
    OcenaPrzekroju(SprawdzenieSlupa s, double NEd, double M, std::vector<Kombinacja> kombinacje);
    // The same on checks shared by many results (a thousand members of one section), with the
    // design point `punkt` first where there is one: a member's loads from a frame analysis are
    // its rows alone.
    OcenaPrzekroju(std::shared_ptr<const SprawdzenieSlupa> s, std::optional<Kombinacja> punkt,
                   std::vector<Kombinacja> kombinacje);

    // Another design point; the combinations keep their judgements. Nothing without one.
    void ustaw_punkt(double NEd, double M);

    const SprawdzenieSlupa& sprawdzenie() const { return *s_; }
    // The loads: [0] the design point named kPunktProjektowy (line 0) where there is one
    // (z_punktem), then the combinations.
    const std::vector<Kombinacja>& obciazenia() const { return obciazenia_; }
    bool z_punktem() const { return z_punktem_; }
    // Some load gives a moment about z: the results have the columns of z.
    bool dwukierunkowe() const { return dwukierunkowe_; }
    // Each load judged, in the same order. A load that could not be judged is the load as given
    // (MEd = M), Werdykt::ustalony false, not carried, with MRd± at its NEd.
    const std::vector<OcenaObciazenia>& oceny() const { return oceny_; }
    // Why load i could not be judged; none when it was.
    const std::optional<Powod>& nieoceniona(std::size_t i) const { return nieocenione_[i]; }
    // The governing load (decydujaca): the largest η, the first of equal ones.
    std::optional<std::size_t> decydujaca() const { return decydujaca_; }
    // The largest NEd of the loads, for 9.5.2(2).
    double NEd_max() const { return NEd_max_; }
    // The limits of the reinforcement (9.5.2 or 9.6.2), none for a column with no load in
    // compression or when they could not be computed (then blad_granic says why).
    const std::optional<GraniceZbrojenia>& granice() const { return granice_; }
    const std::optional<Powod>& blad_granic() const { return blad_granic_; }

    // A verdict is given: fck lies within the model's range, and every load and every check
    // could be computed.
    bool werdykt_dany() const;
    // Every load is carried and a verdict is given.
    bool przeniesione() const { return stan() == StanWerdyktu::Przeniesione; }
    StanWerdyktu stan() const;

    // Every warning, in this order, in the language: the model's range (brak_werdyktu); member data
    // the checks cannot be made with (sprawdz_slup_na_przekroju; the loads it leaves unjudged are
    // not said one by one); a check
    // that could not be computed ("⚠ As,min (9.5.2): Floating point division by zero: brak
    // werdyktu"); the loads about both axes that could not be judged for want of the bars, once
    // ("⚠ 3 kombinacje: zginanie ukośne: warstwa 2 (A2 = 4,02 cm²) nie podaje prętów n2, fi2: brak
    // werdyktu"); each other load not judged ("⚠ „K1”: Floating point overflow: brak werdyktu");
    // the reinforcement outside its limits (ostrzezenia_zbrojenia). What withholds a verdict or
    // qualifies it: every front end says each of them.
    std::vector<std::string> ostrzezenia(TOznacz_Jezyk jezyk) const;
    // Notes on the numbers, where a table leaves a cell empty: the design point's NEd beyond the
    // curve's range of N, and how many combinations have theirs beyond it (no MRd±; such a load
    // is not carried, its line says so).
    std::vector<std::string> uwagi(TOznacz_Jezyk jezyk) const;

  private:
    void ocen(std::size_t i);
    void podsumuj();

    std::shared_ptr<const SprawdzenieSlupa> s_;
    bool z_punktem_ = true;
    bool dwukierunkowe_ = false;
    std::vector<Kombinacja> obciazenia_;
    std::vector<OcenaObciazenia> oceny_;
    std::vector<std::optional<Powod>> nieocenione_;
    std::size_t ile_nieocenionych_ = 0;
    std::optional<std::size_t> decydujaca_;
    double NEd_max_ = 0;
    std::optional<GraniceZbrojenia> granice_;
    std::optional<Powod> blad_granic_;
    std::optional<Powod> blad_slupa_;  // sprawdz_slup_na_przekroju refused the member data
};

// "1 kombinacja", "3 kombinacje", "12 kombinacji" / "1 combination", "3 combinations".
std::string ile_kombinacji(std::size_t n, TOznacz_Jezyk jezyk);

// The result for a section computed in `stan` (its design point the NEd and MEd its calculation
// read), concrete model `model`, member data `slup`, under `kombinacje`; with the bars in plan
// `prety` where a load gives a moment about z (none given: such loads are not judged, "zginanie
// ukośne: przekrój bez prętów w planie").
OcenaPrzekroju ocen_przekroj(const StanObliczen& stan, int model, const DaneSlupa& slup,
                             std::vector<Kombinacja> kombinacje, const UkladPretow& prety = {});

}  // namespace roz
