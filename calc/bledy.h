// Errors of the calculation, the number texts and the files; each carries the exact text the user sees.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "formularz.h"
#include "jezyk.h"

namespace roz {

// The most characters of a user's text (a number field, a line or value of a file, an argument) that
// a message quotes: a text of megabytes would make a line of standard error or a message box
// taller than the screen.
constexpr std::size_t kNajdluzszyCytat = 60;
// At most `znaki` characters of UTF-8 text, "…" standing for the rest.
std::string skrot(std::string_view tekst, std::size_t znaki = kNajdluzszyCytat);

// Every error that an action can end with; the window shows komunikat() after its fixed prefix.
class Blad : public std::runtime_error {
  public:
    explicit Blad(std::string komunikat) : std::runtime_error(komunikat), komunikat_(std::move(komunikat)) {}
    // The whole message; what() ends at the first NUL, which a quoted text may contain.
    const std::string& komunikat() const noexcept { return komunikat_; }
    // The message in the interface language. The messages of the number texts and of the
    // floating-point faults are one text in both languages, so by default it is komunikat().
    virtual std::string komunikat(TOznacz_Jezyk) const { return komunikat_; }
    // The edit field the error is about, where there is one.
    std::optional<Pole> pole() const noexcept { return pole_; }
    void przypisz_pole(Pole p) noexcept { pole_ = p; }

  private:
    std::string komunikat_;
    std::optional<Pole> pole_;
};

// A text that is not a number in the program's format, quoted cut to kNajdluzszyCytat characters.
class BladKonwersji : public Blad {
  public:
    explicit BladKonwersji(std::string_view tekst);
    // The text as the message quotes it, cut.
    const std::string& cytat() const noexcept { return cytat_; }

  private:
    std::string cytat_;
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

// The message in `jezyk` as the command line and the report's program say it: the words of the
// number texts and of the floating-point faults, fixed in English for the window (after its Polish
// prefix, whatever the interface's language), follow the language there ("„5x0” nie jest
// poprawną liczbą", "nadmiar zmiennoprzecinkowy"); every other message is komunikat(jezyk).
std::string komunikat_w_jezyku(const Blad& e, TOznacz_Jezyk jezyk);

// An error whose message has a Polish and an English text; komunikat() is the Polish one, as
// the window's prefix is Polish in both languages.
class BladDwujezyczny : public Blad {
  public:
    BladDwujezyczny(std::string polski, std::string angielski)
        : Blad(std::move(polski)), angielski_(std::move(angielski)) {}
    using Blad::komunikat;
    std::string komunikat(TOznacz_Jezyk jezyk) const override {
        return jezyk == en ? angielski_ : komunikat();
    }

  private:
    std::string angielski_;
};

// A failure that the platform describes in its own words (a file that cannot be written, as the
// system says it): those words have one language, so the message is the same text in both.
inline BladDwujezyczny blad_platformy(const std::string& opis) {
    return BladDwujezyczny(opis, opis);
}

// What the system says of an error number, in both languages: English is the C library's own text
// (strerror), Polish the same said in Polish for the causes a user meets with files (no such file,
// no permission, a full disk, a read-only file system, …) and the English text for any other.
struct OpisBledu {
    std::string pl, en;
};
OpisBledu opis_bledu_systemu(int numer);
// The same for a text the platform gave in place of a number (a toolkit's error string): Polish
// where it is the C library's text of one of those causes, the text itself otherwise.
OpisBledu opis_bledu_systemu(const std::string& tekst);

// A section that cannot exist (a negative size or strength, a layer beyond the edge that gives
// a negative effective depth), found after the inputs are read and before anything is computed.
class BladPrzekroju : public BladDwujezyczny {
  public:
    BladPrzekroju(Pole pole, std::string polski, std::string angielski)
        : BladDwujezyczny(std::move(polski), std::move(angielski)) {
        przypisz_pole(pole);
    }
};

// A file that cannot be read as what it should be: the message names the file, the line (when
// there is one) and what is wrong.
class BladPliku : public BladDwujezyczny {
  public:
    BladPliku(std::string plik, int wiersz, std::string polski, std::string angielski)
        : BladDwujezyczny(std::move(polski), std::move(angielski)), plik_(std::move(plik)), wiersz_(wiersz) {}
    const std::string& plik() const noexcept { return plik_; }
    int wiersz() const noexcept { return wiersz_; }  // 1 upwards; 0 when the fault is the whole file

  private:
    std::string plik_;
    int wiersz_;
};

// "plik, wiersz 7: „K1; 1.5; 2” – co" / "file, line 7: “K1; 1.5; 2” – what": the line's text
// quoted, cut to 60 characters.
BladPliku blad_wiersza(const std::string& plik, int wiersz, std::string_view tekst, std::string_view co_pl,
                       std::string_view co_en);
// "plik, wiersz 7: co", or "plik: co" for the whole file (wiersz 0).
BladPliku blad_pliku(const std::string& plik, int wiersz, std::string_view co_pl, std::string_view co_en);
// "plik: nie można zapisać pliku: brak miejsca na urządzeniu" / "plik: cannot write the file: No
// space left on device": a save that failed, with the system's reason.
BladPliku blad_zapisu(const std::string& plik, const OpisBledu& powod);

}  // namespace roz
