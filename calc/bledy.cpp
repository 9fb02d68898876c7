// Messages of the calculation errors and of the file errors.
#include "bledy.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace roz {

BladKonwersji::BladKonwersji(std::string_view tekst)
    : Blad("'" + skrot(tekst) + "' is not a valid floating point value"), cytat_(skrot(tekst)) {}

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

std::string komunikat_w_jezyku(const Blad& e, TOznacz_Jezyk jezyk) {
    if (jezyk != pl) return e.komunikat(jezyk);
    if (const auto* k = dynamic_cast<const BladKonwersji*>(&e))
        return "„" + k->cytat() + "” nie jest poprawną liczbą";
    if (const auto* z = dynamic_cast<const BladZmiennoprzecinkowy*>(&e)) {
        switch (z->rodzaj()) {
            case BladZmiennoprzecinkowy::Rodzaj::DzieleniePrzezZero:
                return "dzielenie przez zero";
            case BladZmiennoprzecinkowy::Rodzaj::NiedozwolonaOperacja:
                return "niedozwolona operacja zmiennoprzecinkowa";
            case BladZmiennoprzecinkowy::Rodzaj::Nadmiar:
                return "nadmiar zmiennoprzecinkowy";
        }
    }
    return e.komunikat(jezyk);
}

namespace {

std::string miejsce(const std::string& plik, int wiersz, const char* slowo) {
    return wiersz > 0 ? plik + ", " + slowo + " " + std::to_string(wiersz) : plik;
}

}  // namespace

// A character starts at every byte that is not a continuation byte (10xxxxxx).
std::string skrot(std::string_view tekst, std::size_t znaki) {
    std::size_t liczba = 0;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if ((static_cast<std::uint8_t>(tekst[i]) & 0xC0) == 0x80) continue;
        if (liczba++ == znaki) return std::string(tekst.substr(0, i)) + "…";
    }
    return std::string(tekst);
}

BladPliku blad_wiersza(const std::string& plik, int wiersz, std::string_view tekst, std::string_view co_pl,
                       std::string_view co_en) {
    const std::string cytat = skrot(tekst);
    return BladPliku(plik, wiersz,
                     miejsce(plik, wiersz, "wiersz") + ": „" + cytat + "” – " + std::string(co_pl),
                     miejsce(plik, wiersz, "line") + ": “" + cytat + "” – " + std::string(co_en));
}

BladPliku blad_pliku(const std::string& plik, int wiersz, std::string_view co_pl, std::string_view co_en) {
    return BladPliku(plik, wiersz, miejsce(plik, wiersz, "wiersz") + ": " + std::string(co_pl),
                     miejsce(plik, wiersz, "line") + ": " + std::string(co_en));
}

namespace {

// The causes a user meets when a file is read or saved, in Polish.
struct PolskiOpis {
    int numer;
    const char* pl;
};
constexpr PolskiOpis kPoPolsku[] = {
    {ENOENT, "nie ma takiego pliku ani katalogu"},
    {EACCES, "brak uprawnień"},
    {EPERM, "operacja niedozwolona"},
    {ENOSPC, "brak miejsca na urządzeniu"},
    {EDQUOT, "przekroczony przydział miejsca na dysku"},
    {EROFS, "system plików tylko do odczytu"},
    {EFBIG, "plik za duży"},
    {ENOTDIR, "to nie jest katalog"},
    {EISDIR, "to jest katalog"},
    {ENAMETOOLONG, "nazwa pliku za długa"},
    {EIO, "błąd wejścia/wyjścia"},
};

}  // namespace

OpisBledu opis_bledu_systemu(int numer) {
    const std::string en = std::strerror(numer);
    for (const PolskiOpis& o : kPoPolsku)
        if (o.numer == numer) return {o.pl, en};
    return {en, en};
}

OpisBledu opis_bledu_systemu(const std::string& tekst) {
    for (const PolskiOpis& o : kPoPolsku)
        if (tekst == std::strerror(o.numer)) return {o.pl, tekst};
    return {tekst, tekst};
}

BladPliku blad_zapisu(const std::string& plik, const OpisBledu& powod) {
    return blad_pliku(plik, 0, "nie można zapisać pliku: " + powod.pl, "cannot write the file: " + powod.en);
}

}  // namespace roz
