// Raising the floating-point fault errors, kept out of line so the checks stay small.
#include "zmiennoprzecinkowe.h"

#include "bledy.h"

namespace roz {

void zglos_dzielenie(double dzielna) {
    if (!std::isfinite(dzielna)) zglos_nadmiar();
    throw BladZmiennoprzecinkowy(dzielna == 0.0 ? BladZmiennoprzecinkowy::Rodzaj::NiedozwolonaOperacja
                                                : BladZmiennoprzecinkowy::Rodzaj::DzieleniePrzezZero);
}

void zglos_nadmiar() {
    throw BladZmiennoprzecinkowy(BladZmiennoprzecinkowy::Rodzaj::Nadmiar);
}

}  // namespace roz
