// Errors of the calculation and of the number texts; each carries the exact text the user sees.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "okno_danych.h"

namespace roz {

// Every error that an action can end with; the window shows komunikat() after its fixed prefix.
class Blad : public std::runtime_error {
  public:
    explicit Blad(std::string komunikat) : std::runtime_error(komunikat), komunikat_(std::move(komunikat)) {}
    // The whole message; what() ends at the first NUL, which a quoted text may contain.
    const std::string& komunikat() const noexcept { return komunikat_; }
    // The edit field the error is about, where there is one.
    std::optional<Pole> pole() const noexcept { return pole_; }
    void przypisz_pole(Pole p) noexcept { pole_ = p; }

  private:
    std::string komunikat_;
    std::optional<Pole> pole_;
};

// A text that is not a number in the program's format.
class BladKonwersji : public Blad {
  public:
    explicit BladKonwersji(std::string_view tekst);
};

// A floating-point fault, reported instead of carrying an infinity or a NaN onwards.
class BladZmiennoprzecinkowy : public Blad {
  public:
    enum class Rodzaj { DzieleniePrzezZero, NiedozwolonaOperacja, Nadmiar };
    explicit BladZmiennoprzecinkowy(Rodzaj r);
    Rodzaj rodzaj() const noexcept { return rodzaj_; }

  private:
    Rodzaj rodzaj_;
};

}  // namespace roz
