// Reading and writing the section file.
#include "plik_przekroju.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <tuple>

#include "bledy.h"
#include "kodowanie.h"
#include "liczby.h"
#include "materialy.h"

namespace roz {

namespace {

// The keys of the fields, in the order of Pole.
constexpr std::array<std::string_view, kLiczbaPol> kKlucze = {
    "fck", "fyd", "Es", "gamma_C", "b",  "h",  "a1",  "a2",  "a3",     "a4",
    "a5",  "A1",  "A2", "A3",      "A4", "A5", "NEd", "MEd", "skok_N", "skok_M",
};
// A key short of the fields would stand empty at the end.
static_assert(!kKlucze.back().empty(), "a key for every field");
// Required key of [przekroj]: its value must be exactly "1", "2" or "3", and a file without it is
// refused after reading.
constexpr std::string_view kModel = "model";
// Optional key: it is written back only when its value is other than 1, and each value read is
// checked on its own line by sprawdz_alfa_cc.
constexpr std::string_view kAlfaCc = "alfa_cc";
// The steel as engineers give it, in place of fyd.
constexpr std::string_view kFyk = "fyk", kGammaS = "gamma_S";
// A yes/no key that is written only when it is true; a false value leaves the key out of the file.
constexpr std::string_view kNetto = "netto";
// Optional number for the bars; checked by sprawdz_a_b both when read and when written.
constexpr std::string_view kAB = "a_b";
// The keys of a layer's bars, index 1 ... 5 (0 unused).
constexpr std::array<std::string_view, kWarstwy + 1> kKluczeN = {"", "n1", "n2", "n3", "n4", "n5"};
// Parallel to kKluczeN, so layer j's two keys share index j; lookups begin at index 1, so the
// empty entry at 0 never matches a key.
constexpr std::array<std::string_view, kWarstwy + 1> kKluczeFi = {"", "fi1", "fi2", "fi3", "fi4", "fi5"};
// The part headers are compared with the whole line after trimming, so "[ przekroj ]" is not a
// header of this name.
constexpr std::string_view kCzescPrzekroju = "[przekroj]";
constexpr std::string_view kCzescSlupa = "[slup]";
constexpr std::string_view kCzescKombinacji = "[kombinacje]";
constexpr std::string_view kCzescOpisu = "[opis]";
// The keys of [opis], in the order they are written, and their texts.
constexpr std::array<std::string_view, 6> kKluczeOpisu = {"projekt", "element",   "autor",
                                                          "rewizja", "sprawdzil", "zatwierdzil"};
// Pointers to the members that hold each [opis] text, at the same index as its key, so reading and
// writing reach a key's text by one index.
constexpr std::array<std::string OpisPrzekroju::*, kKluczeOpisu.size()> kTekstyOpisu = {
    &OpisPrzekroju::projekt, &OpisPrzekroju::element,   &OpisPrzekroju::autor,
    &OpisPrzekroju::rewizja, &OpisPrzekroju::sprawdzil, &OpisPrzekroju::zatwierdzil};
// The keys of [slup], in the order they are written; element, usztywniony, elementy, l0z and ukosne
// only where they are not the defaults.
constexpr std::array<std::string_view, 11> kKluczeSlupa = {
    "l0", "fi_ef", "rm", "c", "ei", "e0", "element", "usztywniony", "elementy", "l0z", "ukosne"};
// Ties the count of [slup] keys to the array of their line numbers that PlikPrzekroju keeps, which
// wiersz_klucza_slupa indexes by a key's position.
static_assert(kKluczeSlupa.size() == std::tuple_size_v<decltype(PlikPrzekroju::wiersze_slupa)>,
              "a line for every key of [slup]");
// The only two spellings a yes/no key accepts; "Tak", "yes" or "1" are refused.
constexpr std::string_view kTak = "tak", kNie = "nie";
constexpr std::string_view kSlup = "slup", kSciana = "sciana";
// The verdict's method for loads about both axes (MetodaUkosna).
constexpr std::string_view k539 = "5.39", kDokladnie = "dokladnie";

// A key that says yes or no.
bool tak_albo_nie(std::string_view klucz, std::string_view wartosc, const std::string& plik, int nr,
                  std::string_view linia) {
    if (wartosc != kTak && wartosc != kNie) {
        const std::string k(klucz);
        throw blad_wiersza(plik, nr, linia, k + " musi być „tak” albo „nie”", k + " must be “tak” or “nie”");
    }
    return wartosc == kTak;
}

// Needs at least two characters, so a lone '"' is a text of its own and not an empty quoted one.
bool w_cudzyslowie(std::string_view t) {
    return t.size() >= 2 && t.front() == '"' && t.back() == '"';
}

// A text as it stands in the file: between quotes when reading would otherwise lose its blanks
// or its own quotes.
std::string zapisany_tekst(const std::string& t) {
    // Reading trims blanks and strips one pair of outer quotes, so " ab" is written as "\" ab\"",
    // and a text that is already "\"x\"" gets one more pair; either way, reading it back gives the
    // same text.
    if (bez_odstepow(t) != t || w_cudzyslowie(t)) return '"' + t + '"';
    return t;
}

// Trims first, then removes only the outermost pair of quotes; quotes inside the text stay as they
// are.
std::string_view odczytany_tekst(std::string_view t) {
    t = bez_odstepow(t);
    return w_cudzyslowie(t) ? t.substr(1, t.size() - 2) : t;
}

// The length of valid UTF-8 text as the window's field counts it, in UTF-16 code units: one for
// each character, two for one beyond U+FFFF (a four-byte sequence).
std::size_t dlugosc_utf16(std::string_view t) {
    // Counts every byte that is not a continuation byte (10xxxxxx), because each character starts
    // with exactly one such byte.
    std::size_t n = 0;
    for (const char c : t) {
        const auto b = static_cast<unsigned char>(c);
        // A lead byte of 0xF0 or more starts a four-byte sequence, which is two UTF-16 units. "zł"
        // plus one emoji: 1 + 1 + 2 = 4.
        if ((b & 0xC0) != 0x80) n += b >= 0xF0 ? 2 : 1;
    }
    return n;
}

// A text longer than a field of the window holds would be cut there, and another section computed
// (or, of [opis], a title block of megabytes laid out): refused, not cut.
void nie_dluzszy_niz_pole(std::string_view wartosc, const std::string& plik, int nr, std::string_view linia) {
    // The length is compared in UTF-16 units, the same measure as dlugosc_utf16, not in bytes; an
    // "ł" is one unit though it is two bytes.
    if (dlugosc_utf16(wartosc) <= static_cast<std::size_t>(kNajdluzszyTekstPola)) return;
    throw blad_wiersza(
        plik, nr, linia,
        "tekst dłuższy niż " + std::to_string(kNajdluzszyTekstPola) + " znaków, które mieści pole okna",
        "a text longer than the " + std::to_string(kNajdluzszyTekstPola) +
            " characters a field of the window holds");
}

// Either byte counts as a line end, so a lone CR is refused too, since it would split the line
// that is written.
bool ma_koniec_wiersza(std::string_view t) {
    return t.find_first_of("\r\n") != std::string_view::npos;
}

// A quantity that may be left out: its exact text, or nothing.
std::string liczba_albo_nic(std::optional<double> v) {
    // An empty string for a missing value; the writer then puts "key =" with nothing after it,
    // which reading takes as a value not given.
    return v ? format_dokladny(*v) : std::string();
}

// The value of a key that holds a number, as the window's fields read it.
double liczba_klucza(const std::string& plik, int nr, std::string_view linia, const std::string& klucz,
                     std::string_view wartosc) {
    // Any Blad from parsuj_liczbe becomes an error on this line that names the key, in place of
    // its own message.
    try {
        return parsuj_liczbe(wartosc);
    } catch (const Blad&) {
        throw blad_wiersza(plik, nr, linia, "„" + klucz + "” nie jest liczbą",
                           "“" + klucz + "” is not a number");
    }
}

// "S1, S2, S7*": the names of elements, each with at least one character and no ';' (a trailing
// '*' matches any ending).
std::vector<std::string> elementy(std::string_view wartosc, const std::string& plik, int nr,
                                  std::string_view linia) {
    std::vector<std::string> e;
    // An empty value names no elements; that is the same as when the key is absent.
    if (wartosc.empty()) return e;
    for (;;) {
        const std::size_t przecinek = wartosc.find(',');
        // Each name is taken up to the next comma and trimmed: "S1, S2" gives "S1" and "S2".
        // "S1,,S2" and "S1," both yield an empty name and are refused.
        const std::string_view n = bez_odstepow(wartosc.substr(0, przecinek));
        if (n.empty() || n.find(';') != std::string_view::npos)
            throw blad_wiersza(plik, nr, linia, "elementy: nazwy po przecinku, bez pustych i bez „;”",
                               "elementy: names separated by commas, none empty and none with “;”");
        e.emplace_back(n);
        if (przecinek == std::string_view::npos) return e;
        wartosc.remove_prefix(przecinek + 1);
    }
}

// One line "key = value" of [slup] into the member data.
void klucz_slupa(PlikPrzekroju& p, std::string_view klucz, std::string_view wartosc, const std::string& plik,
                 int nr, std::string_view linia) {
    // The yes/no and choice keys are set and return at once; only the numeric keys reach the
    // single-key check further down.
    DaneSlupa& slup = p.slup;
    const std::string k(klucz);
    if (klucz == "e0") {
        slup.e0 = tak_albo_nie(klucz, wartosc, plik, nr, linia);
        return;
    }
    if (klucz == "usztywniony") {
        slup.usztywniony = tak_albo_nie(klucz, wartosc, plik, nr, linia);
        return;
    }
    if (klucz == "elementy") {
        p.elementy = elementy(wartosc, plik, nr, linia);
        return;
    }
    if (klucz == "ukosne") {
        if (wartosc != k539 && wartosc != kDokladnie)
            throw blad_wiersza(plik, nr, linia, "ukosne musi być „5.39” albo „dokladnie”",
                               "ukosne must be “5.39” or “dokladnie”");
        slup.metoda = wartosc == kDokladnie ? MetodaUkosna::Dokladna : MetodaUkosna::Kryterium539;
        return;
    }
    if (klucz == "element") {
        if (wartosc != kSlup && wartosc != kSciana)
            throw blad_wiersza(plik, nr, linia, "element musi być „slup” albo „sciana”",
                               "element must be “slup” or “sciana”");
        slup.element = wartosc == kSciana ? Element::Sciana : Element::Slup;
        return;
    }
    // An empty value is a quantity not given (l0: the section alone; ei: l0/400).
    std::optional<double> v;
    // An empty value leaves v without a value; anything else must parse as a number.
    if (!wartosc.empty()) v = liczba_klucza(plik, nr, linia, k, wartosc);
    // c alone must have a value; ustaw dereferences v for c, and this check runs before that
    // happens.
    if (klucz == "c" && !v) throw blad_wiersza(plik, nr, linia, "brak wartości c", "no value of c");
    // Sets the field named by the key from v. It is applied twice: once to the member data that is
    // kept, and once to the scratch copy that is checked.
    auto ustaw = [&](DaneSlupa& d) {
        if (klucz == "l0") d.l0 = v;
        if (klucz == "fi_ef") d.fi_ef = v;
        if (klucz == "rm") d.rm = v;
        if (klucz == "ei") d.ei = v;
        if (klucz == "c") d.c = *v;
        if (klucz == "l0z") d.l0z = v;
    };
    ustaw(slup);
    // This key alone, so that a refusal of its value is of its line; as a member's (l0 given), so
    // that the keys' order does not matter.
    DaneSlupa sama;
    // With l0 given, a check made on this key alone does not fail because of a rule that only the
    // keys together can break (see the check after the loop).
    sama.l0 = 0.0;
    ustaw(sama);
    try {
        sprawdz_dane_slupa(sama);
    } catch (const Blad& e) {
        // The check's message is kept in both languages and tied to this key's line.
        throw blad_wiersza(plik, nr, linia, e.komunikat(pl), e.komunikat(en));
    }
}

// The line `nr` of the text, for a message that quotes it.
std::string_view wiersz_tekstu(std::string_view tekst, int nr) {
    // Lines are counted from 1, as nastepny_wiersz gives them; for 0 or a number past the end the
    // result is an empty view.
    std::string_view reszta = tekst, linia;
    for (int i = 1; nastepny_wiersz(reszta, linia); ++i)
        if (i == nr) return linia;
    return {};
}

// fyd, or fyk and gamma_S in its place: fyd = fyk/γS becomes the fyd field's text, the line of fyk
// that of the field. Either key of the pair alone, or with fyd, is refused on its line.
void stal(PlikPrzekroju& p, const std::string& plik, std::string_view tekst, int& wiersz_fyd, int wiersz_fyk,
          int wiersz_gamma_S) {
    // Neither fyk nor gamma_S was given: fyd stands as written, or as missing, and its own
    // presence is checked later.
    if (!wiersz_fyk && !wiersz_gamma_S) return;
    // Errors about the pair go on fyk's line, or on gamma_S's line when fyk is absent.
    const int nr = wiersz_fyk ? wiersz_fyk : wiersz_gamma_S;
    const std::string_view linia = wiersz_tekstu(tekst, nr);
    if (wiersz_fyd)
        throw blad_wiersza(plik, nr, linia,
                           "fyd podano razem z fyk i gamma_S (fyd = fyk/γS): podaj jedno albo drugie",
                           "fyd given with fyk and gamma_S (fyd = fyk/γS): give one or the other");
    // Only one key of the pair was given; the message names which of the two is missing.
    if (!wiersz_fyk || !wiersz_gamma_S)
        throw blad_wiersza(plik, nr, linia,
                           wiersz_fyk ? "fyk bez gamma_S: fyd = fyk/γS wymaga obu"
                                      : "gamma_S bez fyk: fyd = fyk/γS wymaga obu",
                           wiersz_fyk ? "fyk without gamma_S: fyd = fyk/γS needs both"
                                      : "gamma_S without fyk: fyd = fyk/γS needs both");
    double fyd = 0;
    try {
        fyd = fyd_ze_stali(*p.fyk, *p.gamma_S);
    } catch (const Blad& e) {
        // Which line to blame is chosen from the Polish message: one that starts with "fyk" goes
        // on fyk's line, and any other goes on gamma_S's.
        const bool fyk = e.komunikat(pl).starts_with("fyk");
        const int gdzie = fyk ? wiersz_fyk : wiersz_gamma_S;
        throw blad_wiersza(plik, gdzie, wiersz_tekstu(tekst, gdzie), e.komunikat(pl), e.komunikat(en));
    }
    // The computed fyd becomes the field's text, as if the file had said "fyd = …", so it is
    // computed the same way as a fyd that was written.
    p.teksty[static_cast<std::size_t>(Pole::Fyd)] = format_dokladny(fyd);
    // wiersz_fyd refers to p.wiersze at Fyd. Setting it marks fyd as present for the required-key
    // loop that follows, and refers later messages about fyd to fyk's line.
    wiersz_fyd = wiersz_fyk;
}

std::string elementy_tekst(const std::vector<std::string>& e) {
    std::string t;
    for (const std::string& n : e) {
        // A name is refused when reading could not give it back: empty, with blanks at its ends
        // (these are trimmed), holding ';' or ',' (used as separators), holding a line end, or not
        // valid UTF-8.
        if (n.empty() || bez_odstepow(n) != n || n.find_first_of(";,\r\n") != std::string::npos ||
            pierwszy_blad_utf8(n) != std::string_view::npos)
            throw BladDwujezyczny("elementu „" + skrot(n) + "” nie da się zapisać w pliku",
                                  "the element “" + skrot(n) + "” cannot be written to the file");
        // Names are joined with ", ": {"S1", "S7*"} gives "S1, S7*", which elementy splits back
        // into the same two names.
        t += (t.empty() ? "" : ", ") + n;
    }
    return t;
}

// A count of bars: digits alone, as the file writes it.
int liczba_pretow(const std::string& plik, int nr, std::string_view linia, const std::string& klucz,
                  std::string_view wartosc) {
    int n = 0;
    const auto [koniec, blad] = std::from_chars(wartosc.data(), wartosc.data() + wartosc.size(), n);
    // from_chars alone would accept "-1"; the check for digits only refuses a sign, a blank or a
    // point. "007" is accepted as 7.
    const bool cyfry =
        std::all_of(wartosc.begin(), wartosc.end(), [](char c) { return c >= '0' && c <= '9'; });
    // An empty value is refused first. A value too big for int, such as "99999999999", fails with
    // result_out_of_range even though it is all digits.
    if (wartosc.empty() || !cyfry || blad != std::errc() || koniec != wartosc.data() + wartosc.size())
        throw blad_wiersza(plik, nr, linia, "„" + klucz + "” nie jest liczbą prętów",
                           "“" + klucz + "” is not a number of bars");
    return n;
}

// One of the bars' keys of [przekroj] into the bars, each value checked on its own line.
void klucz_pretow(UkladPretow& u, std::string_view klucz, std::string_view wartosc, const std::string& plik,
                  int nr, std::string_view linia) {
    const std::string k(klucz);
    try {
        // a_b is checked as soon as it is read, so its error goes on its own line.
        if (klucz == kAB) {
            u.a_b = liczba_klucza(plik, nr, linia, k, wartosc);
            sprawdz_a_b(*u.a_b);
            return;
        }
        for (int j = 1; j <= kWarstwy; ++j) {
            auto& p = u.warstwy[static_cast<std::size_t>(j)];
            if (klucz != kKluczeN[static_cast<std::size_t>(j)] &&
                klucz != kKluczeFi[static_cast<std::size_t>(j)])
                continue;
            // The layer gets its bars at the first of its two keys; the other part keeps
            // PretyWarstwy's default until its own key comes. After reading, a layer that has only
            // one of the two keys is refused.
            if (!p) p = PretyWarstwy{};
            // This key alone, the other one standing at a value it accepts.
            PretyWarstwy sam{1, 1.0};
            // Only the first letter is tested; by this point the key is already one of this
            // layer's two keys, "nj" or "fij".
            if (klucz.front() == 'n')
                p->n = sam.n = liczba_pretow(plik, nr, linia, k, wartosc);
            else
                p->fi = sam.fi = liczba_klucza(plik, nr, linia, k, wartosc);
            // Only the value of this key is checked, with the other part standing at 1 bar or a
            // diameter of 1.0, so an error names this key's line and does not depend on which key
            // comes first.
            sprawdz_prety_warstwy(j, sam);
            return;
        }
    } catch (const BladPliku&) {
        // A line error that is already built passes through as it is; it must be caught before the
        // Blad case below, or it would be wrapped again.
        throw;
    } catch (const Blad& e) {
        throw blad_wiersza(plik, nr, linia, e.komunikat(pl), e.komunikat(en));
    }
}

// The text of layer j's area once it agrees with the layer's bars (sprawdz_pole_warstwy): the bars'
// area, exactly.
std::string pole_z_pretow(const std::string& tekst_A, int j, const PretyWarstwy& p) {
    // A text that is not a number cannot be compared with the bars, so it is refused with a
    // message that names the layer's area key.
    double A = 0;
    try {
        A = parsuj_liczbe(tekst_A);
    } catch (const BladKonwersji&) {
        const std::string k = "A" + std::to_string(j);
        throw BladDwujezyczny("„" + k + "” nie jest liczbą, a warstwa podaje pręty",
                              "“" + k + "” is not a number, and the layer gives bars");
    }
    // The given area must agree with the bars according to sprawdz_pole_warstwy; the result is
    // then the bars' own area, formatted exactly, not the text that was given.
    sprawdz_pole_warstwy(j, A, p);
    return format_dokladny(pole_warstwy(p));
}

bool domyslne(const DaneSlupa& s) {
    // Compares with a default-constructed DaneSlupa field by field. The writer uses it to decide
    // whether [slup] is written at all.
    const DaneSlupa d;
    return s.l0 == d.l0 && s.fi_ef == d.fi_ef && s.rm == d.rm && s.c == d.c && s.ei == d.ei && s.e0 == d.e0 &&
           s.element == d.element && s.usztywniony == d.usztywniony && s.l0z == d.l0z && s.metoda == d.metoda;
}

}  // namespace

void ustaw_pole_warstwy(PlikPrzekroju& p, int j, std::string tekst) {
    auto& prety = p.prety.warstwy[static_cast<std::size_t>(j)];
    // pole_z_pretow is used only as a check here, and its result is discarded. An area that is not
    // a number, or that disagrees with the bars, drops the layer's bars; the new text is kept
    // either way.
    if (prety) {
        try {
            pole_z_pretow(tekst, j, *prety);
        } catch (const Blad&) {
            prety.reset();
        }
    }
    p.teksty[static_cast<std::size_t>(pole_A(j))] = std::move(tekst);
}

std::string_view klucz_pola(Pole pole) {
    // Indexes by the enum's value, which relies on kKlucze listing the keys in the order of Pole.
    return kKlucze[static_cast<std::size_t>(pole)];
}

int wiersz_klucza_slupa(const PlikPrzekroju& p, std::string_view klucz) {
    const auto k = std::find(kKluczeSlupa.begin(), kKluczeSlupa.end(), klucz);
    // A key that is not in the list, or one that was not given, falls back to the line of the
    // [slup] header; without [slup], that line is 0.
    const int nr =
        k == kKluczeSlupa.end() ? 0 : p.wiersze_slupa[static_cast<std::size_t>(k - kKluczeSlupa.begin())];
    return nr ? nr : p.wiersz_slupa;
}

bool ma_czesc_przekroju(std::string_view bajty) {
    // Skips a BOM and looks only for a line that is "[przekroj]" after trimming; nothing else in
    // the text is checked.
    std::string_view reszta = bez_bom(bajty), linia;
    while (nastepny_wiersz(reszta, linia))
        if (bez_odstepow(linia) == kCzescPrzekroju) return true;
    return false;
}

PlikPrzekroju czytaj_plik_przekroju(std::string_view bajty, const std::string& plik) {
    sprawdz_zapis_tekstu(bajty, plik);
    const std::string_view tekst = bez_bom(bajty);
    // The text is checked for UTF-8 once, as a whole, so later length counts and comparisons work
    // on valid text.
    const std::size_t zly = pierwszy_blad_utf8(tekst);
    if (zly != std::string_view::npos) {
        const int nr = 1 + static_cast<int>(std::count(tekst.begin(), tekst.begin() + zly, '\n'));
        throw blad_pliku(plik, nr, "tekst nie jest w UTF-8", "the text is not UTF-8");
    }

    PlikPrzekroju p;
    // The part of the file the current line belongs to; any content line seen while it is still
    // Zadna is refused.
    enum class Czesc { Zadna, Przekroj, Slup, Opis, Kombinacje } czesc = Czesc::Zadna;
    // Where each part starts; 0 while not seen.
    int wiersz_przekroju = 0, wiersz_opisu = 0, wiersz_kombinacji = 0;
    // These references store line numbers directly in p, so the result keeps them for later
    // messages (see wiersz_klucza_slupa).
    int& wiersz_slupa = p.wiersz_slupa;
    int wiersz_modelu = 0, wiersz_alfa_cc = 0, wiersz_netto = 0, wiersz_a_b = 0, wiersz_fyk = 0,
        wiersz_gamma_S = 0;
    std::array<int, kWarstwy + 1> wiersz_n{}, wiersz_fi{};
    std::array<int, kKluczeSlupa.size()>& wiersze_kluczy_slupa = p.wiersze_slupa;
    std::array<int, kKluczeOpisu.size()> wiersz_klucza_opisu{};
    std::array<int, kLiczbaPol>& wiersz_pola = p.wiersze;  // where each key stands; 0 while not seen
    CzytnikKombinacji czytnik(plik);

    int nr = 0;
    std::string_view reszta = tekst, linia;
    while (nastepny_wiersz_tresci(reszta, linia, nr, plik)) {
        const std::string_view tresc = bez_odstepow(linia);

        // Every bracketed line must be one of the four known headers; any other one is refused
        // rather than read as a key.
        if (tresc.front() == '[' && tresc.back() == ']') {
            int* poczatek = tresc == kCzescPrzekroju    ? &wiersz_przekroju
                            : tresc == kCzescSlupa      ? &wiersz_slupa
                            : tresc == kCzescOpisu      ? &wiersz_opisu
                            : tresc == kCzescKombinacji ? &wiersz_kombinacji
                                                        : nullptr;
            if (!poczatek) throw blad_wiersza(plik, nr, linia, "nieznana część", "unknown part");
            // Each part may appear only once; a second header names the line of the first.
            if (*poczatek)
                throw blad_wiersza(plik, nr, linia,
                                   "część powtórzona, pierwszy raz w wierszu " + std::to_string(*poczatek),
                                   "part repeated, first on line " + std::to_string(*poczatek));
            *poczatek = nr;
            // Maps the counter that was set back to its part; the last branch can only be
            // [kombinacje], since nullptr was refused above.
            czesc = poczatek == &wiersz_przekroju ? Czesc::Przekroj
                    : poczatek == &wiersz_slupa   ? Czesc::Slup
                    : poczatek == &wiersz_opisu   ? Czesc::Opis
                                                  : Czesc::Kombinacje;
            continue;
        }

        if (czesc == Czesc::Zadna)
            throw blad_wiersza(plik, nr, linia, "wiersz poza częściami [przekroj] i [kombinacje]",
                               "line outside the [przekroj] and [kombinacje] parts");
        // Lines of [kombinacje] go to the combinations reader untrimmed, with their line numbers,
        // and are not split at '='.
        if (czesc == Czesc::Kombinacje) {
            czytnik.wiersz(linia, nr);
            continue;
        }

        // The split is at the first '=', so a value may itself hold '='.
        const std::size_t rowna_sie = linia.find('=');
        if (rowna_sie == std::string_view::npos)
            throw blad_wiersza(plik, nr, linia, "oczekiwano: klucz = tekst", "expected: key = text");
        const std::string_view klucz = bez_odstepow(linia.substr(0, rowna_sie));
        // The key is only trimmed. The value is trimmed and then loses one pair of outer quotes,
        // the inverse of zapisany_tekst.
        const std::string_view wartosc = odczytany_tekst(linia.substr(rowna_sie + 1));
        const std::string k(klucz);
        const auto pole = std::find(kKlucze.begin(), kKlucze.end(), klucz);
        const auto klucz_s = std::find(kKluczeSlupa.begin(), kKluczeSlupa.end(), klucz);
        const auto klucz_o = std::find(kKluczeOpisu.begin(), kKluczeOpisu.end(), klucz);
        // A key is looked up only among its current part's keys. "element" belongs to both [slup]
        // and [opis], and the part decides which one is meant.
        int* gdzie = nullptr;
        if (czesc == Czesc::Slup) {
            if (klucz_s != kKluczeSlupa.end())
                gdzie = &wiersze_kluczy_slupa[static_cast<std::size_t>(klucz_s - kKluczeSlupa.begin())];
        } else if (czesc == Czesc::Opis) {
            if (klucz_o != kKluczeOpisu.end())
                gdzie = &wiersz_klucza_opisu[static_cast<std::size_t>(klucz_o - kKluczeOpisu.begin())];
        } else {
            // Bar keys are searched from index 1, so the empty placeholder at 0 cannot match.
            const auto n = std::find(kKluczeN.begin() + 1, kKluczeN.end(), klucz);
            const auto fi = std::find(kKluczeFi.begin() + 1, kKluczeFi.end(), klucz);
            gdzie = klucz == kModel         ? &wiersz_modelu
                    : klucz == kAlfaCc      ? &wiersz_alfa_cc
                    : klucz == kFyk         ? &wiersz_fyk
                    : klucz == kGammaS      ? &wiersz_gamma_S
                    : klucz == kNetto       ? &wiersz_netto
                    : klucz == kAB          ? &wiersz_a_b
                    : n != kKluczeN.end()   ? &wiersz_n[static_cast<std::size_t>(n - kKluczeN.begin())]
                    : fi != kKluczeFi.end() ? &wiersz_fi[static_cast<std::size_t>(fi - kKluczeFi.begin())]
                    : pole != kKlucze.end() ? &wiersz_pola[static_cast<std::size_t>(pole - kKlucze.begin())]
                                            : nullptr;
        }
        // An unknown key is quoted through skrot.
        if (!gdzie)
            throw blad_wiersza(plik, nr, linia, "nieznany klucz „" + skrot(k) + "”",
                               "unknown key “" + skrot(k) + "”");
        // Each part keeps its own counters, so "element" may appear once in [slup] and once in
        // [opis]; a second one within a part names the first line.
        if (*gdzie)
            throw blad_wiersza(
                plik, nr, linia,
                "klucz „" + k + "” powtórzony, pierwszy raz w wierszu " + std::to_string(*gdzie),
                "key “" + k + "” repeated, first on line " + std::to_string(*gdzie));
        *gdzie = nr;
        // A value is checked only after its line is recorded, and a refusal throws at once, so the
        // recorded line matters only for a value that is accepted.
        if (czesc == Czesc::Slup) {
            klucz_slupa(p, klucz, wartosc, plik, nr, linia);
        } else if (czesc == Czesc::Opis) {
            // A title block's box holds a line or two; a longer text is refused, not cut.
            if (dlugosc_utf16(wartosc) > static_cast<std::size_t>(kNajdluzszyTekstOpisu))
                throw blad_wiersza(
                    plik, nr, linia,
                    "„" + k + "”: tekst dłuższy niż " + std::to_string(kNajdluzszyTekstOpisu) + " znaków",
                    "“" + k + "”: a text longer than " + std::to_string(kNajdluzszyTekstOpisu) +
                        " characters");
            // Stores the text through the member pointer at the same index as its key.
            p.opis.*kTekstyOpisu[static_cast<std::size_t>(klucz_o - kKluczeOpisu.begin())] =
                std::string(wartosc);
        } else if (gdzie == &wiersz_fyk || gdzie == &wiersz_gamma_S) {
            (gdzie == &wiersz_fyk ? p.fyk : p.gamma_S) = liczba_klucza(plik, nr, linia, k, wartosc);
        } else if (gdzie == &wiersz_alfa_cc) {
            // fyk and gamma_S above are only parsed here; whether the pair is whole and gives a
            // valid fyd is settled after the loop, in stal.
            p.alfa_cc = liczba_klucza(plik, nr, linia, k, wartosc);
            try {
                sprawdz_alfa_cc(p.alfa_cc);
            } catch (const Blad& e) {
                throw blad_wiersza(plik, nr, linia, e.komunikat(pl), e.komunikat(en));
            }
        } else if (gdzie == &wiersz_netto) {
            // A duplicate is refused above, so this value is the only one for the key.
            p.netto = tak_albo_nie(klucz, wartosc, plik, nr, linia);
        } else if (gdzie == &wiersz_modelu) {
            // Exactly one digit: "01", "1.0" and " 1" inside quotes are all refused. Since only
            // '1' to '3' pass, front() - '0' gives 1 to 3.
            if (wartosc != "1" && wartosc != "2" && wartosc != "3")
                throw blad_wiersza(plik, nr, linia, "model musi być 1, 2 albo 3",
                                   "the model must be 1, 2 or 3");
            p.model = wartosc.front() - '0';
        } else if (pole == kKlucze.end()) {
            // Of the keys of [przekroj] that are not fields, only a_b and the bar keys reach this
            // point.
            klucz_pretow(p.prety, klucz, wartosc, plik, nr, linia);
        } else {
            // Field texts are kept as text and are not parsed here; only their length is checked.
            nie_dluzszy_niz_pole(wartosc, plik, nr, linia);
            p.teksty[static_cast<std::size_t>(pole - kKlucze.begin())] = std::string(wartosc);
        }
    }

    if (!wiersz_przekroju) throw blad_pliku(plik, 0, "brak części [przekroj]", "no [przekroj] part");
    auto brak = [&](std::string_view klucz) {
        const std::string k(klucz);
        return blad_pliku(plik, wiersz_przekroju, "brak klucza „" + k + "” w części [przekroj]",
                          "key “" + k + "” missing from the [przekroj] part");
    };
    // The order of checks sets the order of messages: model first, then the steel, then the fields
    // in the order of Pole.
    if (!wiersz_modelu) throw brak(kModel);
    // stal must run before the field loop, so that a fyd computed from fyk and gamma_S counts as
    // present.
    stal(p, plik, tekst, wiersz_pola[static_cast<std::size_t>(Pole::Fyd)], wiersz_fyk, wiersz_gamma_S);
    // The first missing field, in the order of Pole, is reported on the line of the [przekroj]
    // header.
    for (std::size_t i = 0; i < kKlucze.size(); ++i)
        if (!wiersz_pola[i]) throw brak(kKlucze[i]);
    // Each key of [slup] was checked on its line; what only the keys together can break (member
    // data without l0) is told on the line of the key the message names, "ei = 0,01 m: …".
    if (wiersz_slupa) {
        // Runs only when [slup] was given; the key that the error names picks the line through
        // wiersz_klucza_slupa.
        try {
            sprawdz_dane_slupa(p.slup);
        } catch (const BladDanychSlupa& e) {
            throw blad_pliku(plik, wiersz_klucza_slupa(p, e.klucz()), e.komunikat(pl), e.komunikat(en));
        }
    }
    // A layer's bars are its count and its diameter together, and they agree with its area.
    for (std::size_t j = 1; j <= kWarstwy; ++j) {
        // A layer has bars only if at least one of its two keys was read.
        if (!p.prety.warstwy[j]) continue;
        // The error goes on the line of the key that is present and names the one that is missing.
        if (!wiersz_n[j] || !wiersz_fi[j]) {
            const bool jest_n = wiersz_n[j] != 0;
            const std::string jest(jest_n ? kKluczeN[j] : kKluczeFi[j]),
                brak(jest_n ? kKluczeFi[j] : kKluczeN[j]);
            throw blad_pliku(plik, jest_n ? wiersz_n[j] : wiersz_fi[j], jest + " bez klucza " + brak,
                             jest + " without the key " + brak);
        }
        std::string& tekst_A = p.teksty[static_cast<std::size_t>(pole_A(static_cast<int>(j)))];
        const int wiersz_A = wiersz_pola[static_cast<std::size_t>(pole_A(static_cast<int>(j)))];
        try {
            // The area text is replaced by the bars' exact area. Every A key is required above, so
            // the line an error is reported on is never 0.
            tekst_A = pole_z_pretow(tekst_A, static_cast<int>(j), *p.prety.warstwy[j]);
        } catch (const Blad& e) {
            throw blad_pliku(plik, wiersz_A, e.komunikat(pl), e.komunikat(en));
        }
    }
    p.kombinacje = std::move(czytnik.kombinacje());
    p.naglowek_kombinacji = czytnik.naglowek();
    return p;
}

std::string zapisz_plik_przekroju(const PlikPrzekroju& p) {
    // The model number is checked first, before anything is written.
    if (p.model < 1 || p.model > 3)
        throw BladDwujezyczny("model " + std::to_string(p.model) + " nie istnieje",
                              "there is no model " + std::to_string(p.model));
    // A fixed comment line opens every file that is written.
    std::string t = "# Rozuvoduz N-M\n";
    // A layer that gives its bars has their area, once its text agrees with them.
    std::array<std::string, kLiczbaPol> teksty = p.teksty;
    // Works on a copy, so p is left unchanged; each area text in the copy is checked against its
    // layer's bars and replaced by their area.
    for (std::size_t j = 1; j <= kWarstwy; ++j)
        if (const auto& w = p.prety.warstwy[j]) {
            sprawdz_prety_warstwy(static_cast<int>(j), *w);
            std::string& tekst_A = teksty[static_cast<std::size_t>(pole_A(static_cast<int>(j)))];
            tekst_A = pole_z_pretow(tekst_A, static_cast<int>(j), *w);
        }
    t += kCzescPrzekroju;
    t += "\nmodel = " + std::to_string(p.model) + "\n";
    // A file holding only one of fyk and gamma_S could not be read back, so writing it is refused.
    if (p.fyk.has_value() != p.gamma_S.has_value())
        throw BladDwujezyczny("fyk i gamma_S tylko razem", "fyk and gamma_S only together");
    for (std::size_t i = 0; i < kKlucze.size(); ++i) {
        const std::string& tekst = teksty[i];
        const std::string klucz(kKlucze[i]);
        if (p.fyk && i == static_cast<std::size_t>(Pole::Fyd)) {
            // The steel as given; the field's text must be what it gives, or the file would compute
            // another section than the one it was written from.
            if (format_dokladny(fyd_ze_stali(*p.fyk, *p.gamma_S)) != tekst)
                throw BladDwujezyczny("fyd = " + skrot(tekst) + " nie jest równe fyk/γS",
                                      "fyd = " + skrot(tekst) + " is not fyk/γS");
            // In place of fyd, its two sources are written. Reading computes fyd from them again,
            // so it is checked above to format exactly as the field's text.
            t += std::string(kFyk) + " = " + format_dokladny(*p.fyk) + "\n" + std::string(kGammaS) + " = " +
                 format_dokladny(*p.gamma_S) + "\n";
            continue;
        }
        // A line end would split the line "key = text", and the rest would be read as another
        // line.
        if (ma_koniec_wiersza(tekst))
            throw BladDwujezyczny("tekst pola " + klucz + " zawiera koniec wiersza",
                                  "the text of " + klucz + " holds a line break");
        if (pierwszy_blad_utf8(tekst) != std::string_view::npos)
            throw BladDwujezyczny("tekst pola " + klucz + " nie jest w UTF-8",
                                  "the text of " + klucz + " is not UTF-8");
        // An empty text is written as "key =", which reads back as empty.
        t += klucz + (tekst.empty() ? " =" : " = " + zapisany_tekst(tekst)) + "\n";
    }
    sprawdz_alfa_cc(p.alfa_cc);
    // alfa_cc is checked even when it is not written; a value other than 1 is written exactly.
    if (p.alfa_cc != 1) t += std::string(kAlfaCc) + " = " + format_dokladny(p.alfa_cc) + "\n";
    if (p.netto) t += std::string(kNetto) + " = " + std::string(kTak) + "\n";
    if (p.prety.a_b) {
        sprawdz_a_b(*p.prety.a_b);
        t += std::string(kAB) + " = " + format_dokladny(*p.prety.a_b) + "\n";
    }
    // n is written as plain digits, the only form liczba_pretow accepts.
    for (std::size_t j = 1; j <= kWarstwy; ++j)
        if (const auto& w = p.prety.warstwy[j]) {
            t += std::string(kKluczeN[j]) + " = " + std::to_string(w->n) + "\n";
            t += std::string(kKluczeFi[j]) + " = " + format_dokladny(w->fi) + "\n";
        }
    // [slup] is written when the data differ from the defaults, or when elements are named with
    // default data.
    if (!domyslne(p.slup) || !p.elementy.empty()) {
        sprawdz_dane_slupa(p.slup);
        const DaneSlupa& d = p.slup;
        // One value for each key in kKluczeSlupa, in its order; the static_assert below keeps the
        // two counts equal.
        const std::string wartosci[] = {liczba_albo_nic(d.l0),
                                        liczba_albo_nic(d.fi_ef),
                                        liczba_albo_nic(d.rm),
                                        format_dokladny(d.c),
                                        liczba_albo_nic(d.ei),
                                        std::string(d.e0 ? kTak : kNie),
                                        std::string(d.element == Element::Sciana ? kSciana : kSlup),
                                        std::string(d.usztywniony ? kTak : kNie),
                                        elementy_tekst(p.elementy),
                                        liczba_albo_nic(d.l0z),
                                        std::string(d.metoda == MetodaUkosna::Dokladna ? kDokladnie : k539)};
        static_assert(std::size(wartosci) == kKluczeSlupa.size());
        t += kCzescSlupa;
        t += "\n";
        // l0, fi_ef, rm, c, ei and e0 are always written once [slup] is; empty values appear as
        // "key =".
        for (std::size_t i = 0; i < kKluczeSlupa.size(); ++i) {
            // A braced column of no elements, the default, is left unsaid: files written before
            // these keys stay as they were.
            if (kKluczeSlupa[i] == "element" && d.element == Element::Slup) continue;
            if (kKluczeSlupa[i] == "usztywniony" && d.usztywniony) continue;
            if (kKluczeSlupa[i] == "elementy" && p.elementy.empty()) continue;
            if (kKluczeSlupa[i] == "l0z" && !d.l0z) continue;
            if (kKluczeSlupa[i] == "ukosne" && d.metoda == MetodaUkosna::Kryterium539) continue;
            t += std::string(kKluczeSlupa[i]) + (wartosci[i].empty() ? " =" : " = " + wartosci[i]) + "\n";
        }
    }
    // Once [opis] is written, all six keys appear, with the empty ones as "key =".
    if (!p.opis.pusty()) {
        t += kCzescOpisu;
        t += "\n";
        for (std::size_t i = 0; i < kKluczeOpisu.size(); ++i) {
            const std::string klucz(kKluczeOpisu[i]);
            const std::string& tekst = p.opis.*kTekstyOpisu[i];
            if (ma_koniec_wiersza(tekst))
                throw BladDwujezyczny("tekst „" + klucz + "” zawiera koniec wiersza",
                                      "the text of " + klucz + " holds a line break");
            if (pierwszy_blad_utf8(tekst) != std::string_view::npos)
                throw BladDwujezyczny("tekst „" + klucz + "” nie jest w UTF-8",
                                      "the text of " + klucz + " is not UTF-8");
            // The same limit as on reading, so a file that is written always reads back.
            if (dlugosc_utf16(tekst) > static_cast<std::size_t>(kNajdluzszyTekstOpisu))
                throw BladDwujezyczny(
                    "„" + klucz + "”: tekst dłuższy niż " + std::to_string(kNajdluzszyTekstOpisu) + " znaków",
                    "“" + klucz + "”: a text longer than " + std::to_string(kNajdluzszyTekstOpisu) +
                        " characters");
            t += klucz + (tekst.empty() ? " =" : " = " + zapisany_tekst(tekst)) + "\n";
        }
    }
    // With no combinations, the file ends without a [kombinacje] part.
    if (p.kombinacje.empty()) return t;

    t += kCzescKombinacji;
    t += "\n";
    return t + tekst_kombinacji(p.kombinacje);
}

bool obejmuje(const std::vector<std::string>& elementy, std::string_view element) {
    return std::any_of(elementy.begin(), elementy.end(), [&](const std::string& e) {
        // A trailing '*' matches by prefix: "S7*" covers "S7", "S71" and "S7a", and "*" alone
        // covers every name. Without a star, only an equal name matches.
        return e.ends_with('*') ? element.starts_with(std::string_view(e).substr(0, e.size() - 1))
                                : element == e;
    });
}

std::vector<Kombinacja> wiersze_przekroju(const std::vector<std::string>& elementy,
                                          std::vector<Kombinacja> wiersze, const std::string& plik) {
    // An empty list keeps every row.
    if (elementy.empty()) return wiersze;
    const bool z_elementami =
        std::any_of(wiersze.begin(), wiersze.end(), [](const Kombinacja& k) { return !k.element.empty(); });
    // Rows with no element are always kept; a row that names an element is kept only if the list
    // covers that element.
    std::erase_if(wiersze,
                  [&](const Kombinacja& k) { return !k.element.empty() && !obejmuje(elementy, k.element); });
    // Refused only when some rows named elements and no row at all remains. With the list {"S1"}
    // and rows for "S3" and "S4" only, this throws; one extra row with no element avoids it.
    if (z_elementami && wiersze.empty())
        throw blad_pliku(plik, 0,
                         "brak wierszy elementów przekroju (elementy w [slup] lub w parametrach słupa)",
                         "no rows of the section's elements (elementy of [slup] or of the member data)");
    return wiersze;
}

}  // namespace roz
