// The recorded picture of a box: clearing, repeated drawings, shrinking.
#include "rysunek.h"

#include <algorithm>

namespace roz {

namespace {

// Only a fill counts. For a 546 × 518 canvas, "fill 0,0,546,518" or "fill -1,-1,600,600" covers
// everything, while "fill 0,0,545,518" does not.
bool zakrywa_wszystko(const Operacja& op, Wsp w, Wsp h) {
    return op.rodzaj == Operacja::Rodzaj::Wypelnij && op.w[0] <= 0 && op.w[1] <= 0 && op.w[2] >= w &&
           op.w[3] >= h;
}

}  // namespace

// A drawing with no operations returns false and is not kept. A covering drawing that equals the
// only one kept changes nothing.
bool Rysunek::dodaj(Przebieg p) {
    if (p.operacje.empty()) return false;
    const bool czysci = std::any_of(p.operacje.begin(), p.operacje.end(), [&](const Operacja& op) {
        return zakrywa_wszystko(op, p.szerokosc, p.wysokosc);
    });
    if (czysci) {
        if (przebiegi_.size() == 1 && przebiegi_.front() == p) return false;
        przebiegi_.clear();
    } else if (!przebiegi_.empty() && przebiegi_.back() == p) {
        return false;
    }
    przebiegi_.push_back(std::move(p));
    return true;
}

bool Rysunek::wyczysc() {
    const bool byl = !przebiegi_.empty();
    przebiegi_.clear();
    return byl;
}

// Reports a change only if some drawing was larger than w × h. Drawings left with no width or
// height are removed.
bool Rysunek::przytnij(Wsp w, Wsp h) {
    bool zmiana = false;
    for (Przebieg& p : przebiegi_) {
        if (p.szerokosc > w || p.wysokosc > h) zmiana = true;
        p.szerokosc = std::min(p.szerokosc, w);
        p.wysokosc = std::min(p.wysokosc, h);
    }
    std::erase_if(przebiegi_, [](const Przebieg& p) { return p.szerokosc <= 0 || p.wysokosc <= 0; });
    return zmiana;
}

}  // namespace roz
