// A load combination, which of a list of verdicts governs, and the verdict's word. Loads are
// judged through SprawdzenieSlupa (slup.h), never on the bare curve. How combinations are read
// from and written to files is the formats' business (kombinacje.h there).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "jezyk.h"
#include "werdykt.h"

namespace roz {

struct Kombinacja {
    std::string nazwa;  // UTF-8
    double NEd = 0;     // kN
    // kNm: the moment of the load (with member data the member's equivalent first-order moment
    // M0e); with end moments the larger of them, M02, as the load is shown
    double MEd = 0;
    int wiersz = 0;  // line of the file, from 1
    // What a frame analysis exports per member and combination, where the file gives it:
    std::string element = {};                       // the member the row is of (UTF-8), empty when not given
    std::optional<double> M_gora = {}, M_dol = {};  // the end moments, kNm, signed about the axis of M
    std::optional<double> l0 = {};                  // the row's effective length, m, in place of [slup]'s
    bool konce() const { return M_gora.has_value() && M_dol.has_value(); }
};

// The verdict as a word of the language: "nośność wystarczająca" / "nośność przekroczona"
// ("capacity sufficient" / "capacity exceeded"), or with no η "wewnątrz krzywej" / "poza krzywą"
// ("inside the curve" / "outside the curve"); outside the model's range "brak werdyktu" ("no
// verdict").
const char* slowo_werdyktu(const Werdykt& w, TOznacz_Jezyk jezyk);

// The combination that governs: the largest η, the first of equal ones. Where a combination has
// no η (the origin is not strictly inside the curve, so nothing measures how near a point is to
// it), the first combination outside the curve governs, or the first of all when every one lies
// inside. None for an empty list.
std::optional<std::size_t> decydujaca(const std::vector<Werdykt>& werdykty);

}  // namespace roz
