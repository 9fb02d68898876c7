// The governing verdict and the verdict's words.
#include "kombinacja.h"

namespace roz {

const char* slowo_werdyktu(const Werdykt& w, TOznacz_Jezyk jezyk) {
    const bool polski = jezyk != en;
    if (!w.ustalony) return polski ? "brak werdyktu" : "no verdict";
    if (w.eta)
        return w.nosnosc ? (polski ? "nośność wystarczająca" : "capacity sufficient")
                         : (polski ? "nośność przekroczona" : "capacity exceeded");
    return w.nosnosc ? (polski ? "wewnątrz krzywej" : "inside the curve")
                     : (polski ? "poza krzywą" : "outside the curve");
}

std::optional<std::size_t> decydujaca(const std::vector<Werdykt>& werdykty) {
    if (werdykty.empty()) return std::nullopt;
    bool kazda_ma_eta = true;
    for (const Werdykt& w : werdykty)
        kazda_ma_eta = kazda_ma_eta && w.eta.has_value();
    std::size_t wybrana = 0;
    for (std::size_t i = 0; i < werdykty.size(); ++i) {
        if (kazda_ma_eta) {
            if (*werdykty[i].eta > *werdykty[wybrana].eta) wybrana = i;
        } else if (!werdykty[i].nosnosc) {
            return i;
        }
    }
    return wybrana;
}

}  // namespace roz
