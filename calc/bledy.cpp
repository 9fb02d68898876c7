// Messages of the calculation errors.
#include "bledy.h"

namespace roz {

BladKonwersji::BladKonwersji(std::string_view tekst)
    : Blad("'" + std::string(tekst) + "' is not a valid floating point value") {}

static const char* tekst_bledu(BladZmiennoprzecinkowy::Rodzaj r) {
    switch (r) {
        case BladZmiennoprzecinkowy::Rodzaj::DzieleniePrzezZero:
            return "Floating point division by zero";
        case BladZmiennoprzecinkowy::Rodzaj::NiedozwolonaOperacja:
            return "Invalid floating point operation";
        case BladZmiennoprzecinkowy::Rodzaj::Nadmiar:
            break;
    }
    return "Floating point overflow";
}

BladZmiennoprzecinkowy::BladZmiennoprzecinkowy(Rodzaj r) : Blad(tekst_bledu(r)), rodzaj_(r) {}

}  // namespace roz
