// Reading the combinations file and writing the results of judging its combinations.
#include "kombinacje.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "bledy.h"
#include "kodowanie.h"
#include "liczby.h"
#include "zginanie_589.h"

namespace roz {

namespace {

// The separator of a line's fields: `;`, or on a line without one, the tab.
char separator_pol(std::string_view tekst) {
    return tekst.find(';') != std::string_view::npos ? ';' : '\t';
}

// The fields of a line, blanks trimmed; `liczba_pol` of them, counted first, so that a line of a
// million separators is refused without a list of a million fields.
std::vector<std::string_view> pola(std::string_view tekst, char separator, std::size_t liczba_pol) {
    std::vector<std::string_view> p;
    p.reserve(liczba_pol);
    std::size_t poczatek = 0;
    while (true) {
        const std::size_t koniec = tekst.find(separator, poczatek);
        p.push_back(bez_odstepow(tekst.substr(poczatek, koniec - poczatek)));
        if (koniec == std::string_view::npos) break;
        poczatek = koniec + 1;
    }
    return p;
}

bool cyfra(char c) {
    return c >= '0' && c <= '9';
}

// A header holds no digit at all: "K1;4900.5;100.5" is data, however it is written.
bool bez_cyfr(std::string_view tekst) {
    return std::none_of(tekst.begin(), tekst.end(), cyfra);
}

}  // namespace

std::optional<double> liczba_kombinacji(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t cyfry = 0;
    bool separator = false;
    for (; i < t.size(); ++i) {
        if (cyfra(t[i]))
            ++cyfry;
        else if ((t[i] == ',' || t[i] == '.') && !separator)
            separator = true;
        else
            break;
    }
    if (cyfry == 0) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        const std::size_t od = i;
        while (i < t.size() && cyfra(t[i]))
            ++i;
        if (i == od) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    // The text is a number now; the program's own reading gives its value (and refuses only a
    // value beyond the double range), with the process-wide separator in place of either.
    std::string tekst(t);
    std::replace_if(
        tekst.begin(), tekst.end(), [](char c) { return c == ',' || c == '.'; }, separator_dziesietny());
    try {
        return parsuj_liczbe(tekst);
    } catch (const BladKonwersji&) {
        return std::nullopt;
    }
}

bool nastepny_wiersz_tresci(std::string_view& reszta, std::string_view& linia, int& nr,
                            const std::string& plik) {
    while (nastepny_wiersz(reszta, linia)) {
        ++nr;
        // A CR that ends no line hides what follows it: inside a text, unseen in any editor, or as
        // a line of its own inside a comment, which many editors show and this would skip.
        if (linia.find('\r') != std::string_view::npos)
            throw blad_pliku(plik, nr, "znak CR wewnątrz wiersza", "a CR character inside the line");
        const std::string_view tresc = bez_odstepow(linia);
        if (tresc.empty() || tresc.front() == '#') continue;
        return true;
    }
    return false;
}

namespace {

// A column's name as a header may write it: blanks, a unit in brackets and case aside.
std::string nazwa_kolumny(std::string_view t) {
    const std::size_t nawias = t.find_first_of("[(");
    if (nawias != std::string_view::npos) t = bez_odstepow(t.substr(0, nawias));
    std::string n(t);
    std::transform(n.begin(), n.end(), n.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return n;
}

constexpr struct {
    const char* nazwa;
    CzytnikKombinacji::Kolumna kolumna;
} kNazwyKolumn[] = {
    {"nazwa", CzytnikKombinacji::Nazwa},
    {"name", CzytnikKombinacji::Nazwa},
    {"element", CzytnikKombinacji::Element},
    {"ned", CzytnikKombinacji::NEd},
    {"n", CzytnikKombinacji::NEd},
    {"m", CzytnikKombinacji::M},
    {"med", CzytnikKombinacji::M},
    {"m_gora", CzytnikKombinacji::MGora},
    {"m_top", CzytnikKombinacji::MGora},
    {"m_dol", CzytnikKombinacji::MDol},
    {"m_bottom", CzytnikKombinacji::MDol},
    {"l0", CzytnikKombinacji::L0},
    {"my", CzytnikKombinacji::M},
    {"mz", CzytnikKombinacji::Mz},
    {"mz_gora", CzytnikKombinacji::MzGora},
    {"mz_top", CzytnikKombinacji::MzGora},
    {"mz_dol", CzytnikKombinacji::MzDol},
    {"mz_bottom", CzytnikKombinacji::MzDol},
};

std::optional<CzytnikKombinacji::Kolumna> kolumna(std::string_view t) {
    const std::string n = nazwa_kolumny(t);
    for (const auto& k : kNazwyKolumn)
        if (n == k.nazwa) return k.kolumna;
    return std::nullopt;
}

// The name a file is written with, and said in messages.
constexpr const char* kKlucze[] = {"nazwa", "element", "NEd", "M",       "M_gora",
                                   "M_dol", "l0",      "Mz",  "Mz_gora", "Mz_dol"};
static_assert(std::size(kKlucze) == CzytnikKombinacji::kLiczbaKolumn, "a name for every column");

// Whether the unit a header gives a column in brackets, if any, is the one its numbers are read in:
// "N [MN]" would read meganewtons as kilonewtons.
bool jednostka_zgodna(std::string_view t, CzytnikKombinacji::Kolumna k) {
    const std::size_t od = t.find_first_of("[(");
    if (od == std::string_view::npos) return true;
    const std::size_t do_ = t.find_first_of("])", od);
    std::string j(bez_odstepow(
        t.substr(od + 1, do_ == std::string_view::npos ? std::string_view::npos : do_ - od - 1)));
    std::erase_if(j, [](char c) { return c == ' ' || c == '*' || c == '.'; });
    std::transform(j.begin(), j.end(), j.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    if (j.empty()) return true;
    switch (k) {
        case CzytnikKombinacji::NEd:
            return j == "kn";
        case CzytnikKombinacji::M:
        case CzytnikKombinacji::MGora:
        case CzytnikKombinacji::MDol:
        case CzytnikKombinacji::Mz:
        case CzytnikKombinacji::MzGora:
        case CzytnikKombinacji::MzDol:
            return j == "knm" || j == "kn\xC2\xB7m";  // kNm, kN·m, kN m
        case CzytnikKombinacji::L0:
            return j == "m";
        default:
            return true;  // a name's or an element's "unit" is words
    }
}

constexpr const char* kJednostki[] = {"", "", "kN", "kNm", "kNm", "kNm", "m", "kNm", "kNm", "kNm"};
static_assert(std::size(kJednostki) == CzytnikKombinacji::kLiczbaKolumn, "a unit for every column");

}  // namespace

void CzytnikKombinacji::naglowek(std::string_view tekst, int nr, const std::vector<std::string_view>& p) {
    naglowek_.wiersz = nr;
    pole_.fill(-1);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto k = kolumna(p[i]);
        if (!k) {
            naglowek_.nieznane.emplace_back(p[i]);
            continue;
        }
        if (pole_[*k] >= 0)
            throw blad_wiersza(plik_, nr, tekst, std::string("kolumna ") + kKlucze[*k] + " dwa razy",
                               std::string("the column ") + kKlucze[*k] + " twice");
        if (!jednostka_zgodna(p[i], *k)) {
            const std::string kolumna(p[i]);
            throw blad_wiersza(
                plik_, nr, tekst,
                "kolumna „" + kolumna + "”: liczby czytane w " + kJednostki[*k] + ", nie inna jednostka",
                "the column “" + kolumna + "”: the numbers are read in " + kJednostki[*k] +
                    ", not another unit");
        }
        pole_[*k] = static_cast<int>(i);
    }
    // A header of today's columns where today's reading puts them ("Nazwa; NEd [kN]; MEd [kNm]",
    // "NEd; M", or words of its own) is skipped and the columns go by position, as they always did
    // (a line may leave its name out). One naming an analysis's columns (element, end moments, l0,
    // moments about z), or naming NEd, M or the name elsewhere ("N; V; M", "nazwa; M; NEd"), goes by the
    // names: by position it would read V as NEd.
    const std::size_t n = p.size();
    const bool na_miejscach = (n == 2 || n == 3) &&
                              (pole_[NEd] < 0 || pole_[NEd] == static_cast<int>(n) - 2) &&
                              (pole_[M] < 0 || pole_[M] == static_cast<int>(n) - 1) &&
                              (pole_[Nazwa] < 0 || (n == 3 && pole_[Nazwa] == 0));
    const bool analizy = pole_[Element] >= 0 || pole_[MGora] >= 0 || pole_[MDol] >= 0 || pole_[L0] >= 0 ||
                         pole_[Mz] >= 0 || pole_[MzGora] >= 0 || pole_[MzDol] >= 0;
    const bool znane = std::any_of(pole_.begin(), pole_.end(), [](int i) { return i >= 0; });
    if (!analizy && (na_miejscach || !znane)) {
        if (znane && n == 2) pola_bez_nazwy_ = 2;
        naglowek_.nieznane.clear();
        return;
    }
    naglowek_.kolumny = true;
    liczba_pol_ = p.size();
    // The missing column with every name it may have, so that a header of other words is mended
    // at once.
    auto brak = [&](const std::string& klucz, const std::string& inna) {
        return blad_wiersza(plik_, nr, tekst, "brak kolumny " + klucz + " (" + klucz + " albo " + inna + ")",
                            "no column " + klucz + " (" + klucz + " or " + inna + ")");
    };
    if (pole_[NEd] < 0) throw brak("NEd", "N");
    if (pole_[MGora] < 0 && pole_[MDol] >= 0) throw brak("M_gora", "M_top");
    if (pole_[MDol] < 0 && pole_[MGora] >= 0) throw brak("M_dol", "M_bottom");
    if (pole_[M] < 0 && pole_[MGora] < 0)
        throw blad_wiersza(plik_, nr, tekst, "brak kolumny M albo kolumn M_gora i M_dol",
                           "no column M nor the columns M_gora and M_dol");
    if (pole_[MzGora] < 0 && pole_[MzDol] >= 0) throw brak("Mz_gora", "Mz_top");
    if (pole_[MzDol] < 0 && pole_[MzGora] >= 0) throw brak("Mz_dol", "Mz_bottom");
}

void CzytnikKombinacji::wiersz(std::string_view tekst, int nr) {
    const bool pierwszy = przed_pierwszym_;
    przed_pierwszym_ = false;
    const char separator = separator_pol(tekst);
    const std::size_t liczba_pol =
        1 + static_cast<std::size_t>(std::count(tekst.begin(), tekst.end(), separator));
    if (pierwszy) {
        // A header names columns, or has no digit at all; a line of numbers has digits.
        const bool bez = bez_cyfr(tekst);
        // (A line of thousands of fields is no header: it is refused below, uncounted.)
        if (bez || liczba_pol <= kLiczbaKolumn + 16) {
            const std::vector<std::string_view> p = pola(tekst, separator, liczba_pol);
            // Digits in a header are in names ("l0"): no field of it is a number.
            const bool nazwana =
                std::any_of(p.begin(), p.end(), [](std::string_view t) { return kolumna(t).has_value(); }) &&
                std::none_of(p.begin(), p.end(),
                             [](std::string_view t) { return liczba_kombinacji(t).has_value(); });
            if (bez || nazwana) {
                naglowek(tekst, nr, p);
                return;
            }
        }
    }
    if (kombinacje_.size() == najwiecej_)
        throw blad_wiersza(plik_, nr, tekst, "ponad " + std::to_string(najwiecej_) + " kombinacji",
                           "more than " + std::to_string(najwiecej_) + " combinations");
    Kombinacja k;
    k.wiersz = nr;

    if (!naglowek_.kolumny) {
        if (pola_bez_nazwy_ != 0 && liczba_pol != pola_bez_nazwy_)
            throw blad_wiersza(
                plik_, nr, tekst,
                "oczekiwano 2 pól, jak w nagłówku (wiersz " + std::to_string(naglowek_.wiersz) + "): NEd; M",
                "expected 2 fields, as in the header (line " + std::to_string(naglowek_.wiersz) +
                    "): NEd; M");
        if (liczba_pol != 2 && liczba_pol != 3)
            throw blad_wiersza(plik_, nr, tekst, "oczekiwano: nazwa; NEd; MEd albo NEd; MEd",
                               "expected: name; NEd; MEd or NEd; MEd");
        const std::vector<std::string_view> p = pola(tekst, separator, liczba_pol);
        k.nazwa = p.size() == 3 && !p[0].empty() ? std::string(p[0]) : std::to_string(nr);
        const std::optional<double> N = liczba_kombinacji(p[p.size() - 2]);
        if (!N) throw blad_wiersza(plik_, nr, tekst, "NEd nie jest liczbą", "NEd is not a number");
        const std::optional<double> M = liczba_kombinacji(p[p.size() - 1]);
        if (!M) throw blad_wiersza(plik_, nr, tekst, "MEd nie jest liczbą", "MEd is not a number");
        k.NEd = *N;
        k.MEd = *M;
        kombinacje_.push_back(std::move(k));
        return;
    }

    if (liczba_pol != liczba_pol_)
        throw blad_wiersza(plik_, nr, tekst,
                           "oczekiwano " + std::to_string(liczba_pol_) + " pól, jak w nagłówku (wiersz " +
                               std::to_string(naglowek_.wiersz) + ")",
                           "expected " + std::to_string(liczba_pol_) + " fields, as in the header (line " +
                               std::to_string(naglowek_.wiersz) + ")");
    const std::vector<std::string_view> p = pola(tekst, separator, liczba_pol);
    auto pole = [&](Kolumna c) {
        return pole_[c] < 0 ? std::string_view() : p[static_cast<std::size_t>(pole_[c])];
    };
    // A number of column c; none for an empty cell.
    auto liczba = [&](Kolumna c) -> std::optional<double> {
        const std::string_view t = pole(c);
        if (t.empty()) return std::nullopt;
        const std::optional<double> v = liczba_kombinacji(t);
        if (!v)
            throw blad_wiersza(plik_, nr, tekst, std::string(kKlucze[c]) + " nie jest liczbą",
                               std::string(kKlucze[c]) + " is not a number");
        return v;
    };
    k.nazwa = pole(Nazwa).empty() ? std::to_string(nr) : std::string(pole(Nazwa));
    k.element = std::string(pole(Element));
    const std::optional<double> N = liczba(NEd);
    if (!N) throw blad_wiersza(plik_, nr, tekst, "brak NEd", "no NEd");
    k.NEd = *N;
    k.M_gora = liczba(MGora);
    k.M_dol = liczba(MDol);
    const std::optional<double> moment = liczba(M);
    if (k.M_gora.has_value() != k.M_dol.has_value())
        throw blad_wiersza(plik_, nr, tekst, "podano jeden moment końcowy, potrzebne oba: M_gora i M_dol",
                           "one end moment given, both are needed: M_gora and M_dol");
    if (k.konce() && moment)
        throw blad_wiersza(plik_, nr, tekst, "M albo momenty końcowe M_gora i M_dol, nie jedno i drugie",
                           "M or the end moments M_gora and M_dol, not both");
    if (!k.konce() && !moment)
        throw blad_wiersza(plik_, nr, tekst, "brak M albo momentów końcowych M_gora i M_dol",
                           "no M nor the end moments M_gora and M_dol");
    k.MEd = moment ? *moment : momenty_koncowe(*k.M_gora, *k.M_dol, true).M02;
    // About z as about y, but a row may give nothing about z: a load about y alone.
    k.Mz_gora = liczba(MzGora);
    k.Mz_dol = liczba(MzDol);
    const std::optional<double> Mz_ = liczba(Mz);
    if (k.Mz_gora.has_value() != k.Mz_dol.has_value())
        throw blad_wiersza(plik_, nr, tekst,
                           "podano jeden moment końcowy Mz, potrzebne oba: Mz_gora i Mz_dol",
                           "one end moment Mz given, both are needed: Mz_gora and Mz_dol");
    if (k.konce_z() && Mz_)
        throw blad_wiersza(plik_, nr, tekst, "Mz albo momenty końcowe Mz_gora i Mz_dol, nie jedno i drugie",
                           "Mz or the end moments Mz_gora and Mz_dol, not both");
    k.Mz = Mz_           ? Mz_
           : k.konce_z() ? std::optional(momenty_koncowe(*k.Mz_gora, *k.Mz_dol, true).M02)
                         : std::nullopt;
    k.l0 = liczba(L0);
    // A row's l0 is the member's length from an analysis: 0 there is a length not worked out, and
    // would drop the imperfection and the slenderness check unseen. An empty cell takes [slup]'s.
    if (k.l0 && !(*k.l0 > 0))
        throw blad_wiersza(plik_, nr, tekst,
                           "długość efektywna l0 ≤ 0 (pusta komórka: l0 z [slup] albo parametrów słupa)",
                           "effective length l0 ≤ 0 (an empty cell: l0 of [slup] or of the member data)");
    kombinacje_.push_back(std::move(k));
}

std::string tekst_kombinacji(const std::vector<Kombinacja>& kombinacje) {
    bool element = false, konce = false, moment = false, l0 = false, konce_z = false, moment_z = false;
    for (const Kombinacja& k : kombinacje) {
        element = element || !k.element.empty();
        konce = konce || k.konce();
        moment = moment || !k.konce();
        l0 = l0 || k.l0.has_value();
        konce_z = konce_z || k.konce_z();
        moment_z = moment_z || (k.Mz && !k.konce_z());
    }
    const bool kolumny = element || konce || l0 || konce_z || moment_z;
    auto tekst_wolny = [](const std::string& n, const char* co_pl, const char* co_en) {
        if (n.empty() || bez_odstepow(n) != n || n.find(';') != std::string::npos ||
            n.find_first_of("\r\n") != std::string::npos || n.front() == '#' ||
            pierwszy_blad_utf8(n) != std::string_view::npos)
            throw BladDwujezyczny(std::string(co_pl) + " „" + skrot(n) + "” nie da się zapisać w pliku",
                                  std::string(co_en) + " “" + skrot(n) + "” cannot be written to the file");
    };
    std::string t;
    if (kolumny) {
        t += "nazwa";
        if (element) t += "; element";
        t += "; NEd";
        if (moment) t += "; M";
        if (konce) t += "; M_gora; M_dol";
        if (l0) t += "; l0";
        if (moment_z) t += "; Mz";
        if (konce_z) t += "; Mz_gora; Mz_dol";
        t += "\n";
    }
    auto liczba = [](const std::optional<double>& v) { return v ? format_dokladny(*v) : std::string(); };
    for (const Kombinacja& k : kombinacje) {
        tekst_wolny(k.nazwa, "nazwy kombinacji", "the combination name");
        if (!k.element.empty()) tekst_wolny(k.element, "elementu", "the element");
        const double liczby[] = {k.NEd,
                                 k.MEd,
                                 k.M_gora.value_or(0),
                                 k.M_dol.value_or(0),
                                 k.l0.value_or(0),
                                 k.Mz.value_or(0),
                                 k.Mz_gora.value_or(0),
                                 k.Mz_dol.value_or(0)};
        if (!std::all_of(std::begin(liczby), std::end(liczby), [](double v) { return std::isfinite(v); }))
            throw BladDwujezyczny(
                "siły kombinacji „" + skrot(k.nazwa) + "” nie są liczbami skończonymi",
                "the forces of the combination “" + skrot(k.nazwa) + "” are not finite numbers");
        t += k.nazwa;
        if (element) t += "; " + k.element;
        t += "; " + format_dokladny(k.NEd);
        if (!kolumny) {
            t += "; " + format_dokladny(k.MEd) + "\n";
            continue;
        }
        if (moment) t += "; " + (k.konce() ? std::string() : format_dokladny(k.MEd));
        if (konce) t += "; " + liczba(k.M_gora) + "; " + liczba(k.M_dol);
        if (l0) t += "; " + liczba(k.l0);
        if (moment_z) t += "; " + (k.konce_z() ? std::string() : liczba(k.Mz));
        if (konce_z) t += "; " + liczba(k.Mz_gora) + "; " + liczba(k.Mz_dol);
        t += "\n";
    }
    return t;
}

namespace {

// A file that is not UTF-8 throughout is Windows-1250, unless some line is UTF-8 for certain: then
// it mixes the two, and either reading would garble one of them ("Łuk" as "Ĺ�uk"). The first line
// that is not UTF-8 is named.
void jedno_kodowanie(std::string_view bajty, const std::string& plik) {
    std::string_view reszta = bajty, linia;
    int nr = 0, pierwszy_zly = 0;
    bool utf8 = false;
    while (nastepny_wiersz(reszta, linia) && !(utf8 && pierwszy_zly)) {
        ++nr;
        if (!pierwszy_zly && pierwszy_blad_utf8(linia) != std::string_view::npos) pierwszy_zly = nr;
        utf8 = utf8 || na_pewno_utf8(linia);
    }
    if (utf8 && pierwszy_zly)
        throw blad_pliku(plik, pierwszy_zly,
                         "wiersz nie jest w UTF-8, a inne są: plik miesza kodowania UTF-8 i Windows-1250",
                         "the line is not UTF-8 while others are: the file mixes UTF-8 and Windows-1250");
}

}  // namespace

std::vector<Kombinacja> wczytaj_kombinacje(std::string_view bajty, const std::string& plik,
                                           NaglowekKombinacji* naglowek, std::size_t najwiecej) {
    sprawdz_zapis_tekstu(bajty, plik);
    const std::string_view bez = bez_bom(bajty);
    // UTF-8 is read where it lies; only Windows-1250 text is made anew.
    const bool utf8 = pierwszy_blad_utf8(bez) == std::string_view::npos;
    if (!utf8) jedno_kodowanie(bez, plik);
    const std::string z_cp = utf8 ? std::string() : z_cp1250(bez);
    std::string_view reszta = utf8 ? bez : std::string_view(z_cp), linia;
    CzytnikKombinacji czytnik(plik, najwiecej);
    int nr = 0;
    while (nastepny_wiersz_tresci(reszta, linia, nr, plik))
        czytnik.wiersz(linia, nr);
    if (czytnik.kombinacje().empty()) throw blad_pliku(plik, 0, "brak kombinacji", "no combinations");
    if (naglowek) *naglowek = czytnik.naglowek();
    return std::move(czytnik.kombinacje());
}

std::string wiersz_wyniku(const Kombinacja& k, const OcenaObciazenia& o, TOznacz_Jezyk jezyk,
                          const Powod* nieoceniona, bool kolumny_z) {
    const Werdykt& w = o.werdykt;
    // The columns of z where the load was judged about both axes.
    const OcenaDwukierunkowa* z = kolumny_z && !nieoceniona && o.z ? &*o.z : nullptr;
    // Appended piece by piece into one buffer: 100,000 lines are written at the command line.
    std::string t;
    t.reserve(k.nazwa.size() + (kolumny_z ? 240 : 160));
    t += k.nazwa;
    t += "; ";
    t += format_ogolny(k.NEd);
    t += "; ";
    t += format_ogolny(k.MEd);
    t += "; ";
    if (kolumny_z) {
        if (k.Mz) t += format_ogolny(*k.Mz);
        t += "; ";
    }
    if (w.eta) t += format_eta(*w.eta, 4);
    t += "; ";
    if (w.mrd) t += format_3(w.mrd->plus);
    t += "; ";
    if (w.mrd) t += format_3(w.mrd->minus);
    t += "; ";
    if (kolumny_z) {
        if (z && z->mrd_z) t += format_3(z->mrd_z->plus);
        t += "; ";
        if (z && z->mrd_z) t += format_3(z->mrd_z->minus);
        t += "; ";
    }
    t += slowo_werdyktu(w, jezyk);
    t += "; ";
    t += format_3(o.punkt.MEd);
    t += "; ";
    if (kolumny_z) {
        if (z) t += format_3(z->z.MEd);
        t += "; ";
        if (z) t += format_stale(z->a, 2);
        t += "; ";
        if (z)
            if (const auto druga = z->eta_druga()) t += format_eta(*druga, 4);
        t += "; ";
    }
    // A load not judged says why where the rules that made its moment would stand.
    t += nieoceniona ? nieoceniona->w(jezyk)
         : z         ? uwagi_dwukierunkowe(o, jezyk)
                     : uwagi_punktu(o.punkt, jezyk);
    t += "\r\n";
    return t;
}

std::string wiersz_wyniku(const OcenaPrzekroju& o, std::size_t i, TOznacz_Jezyk jezyk, bool kolumny_z) {
    const auto& powod = o.nieoceniona(i);
    return wiersz_wyniku(o.obciazenia()[i], o.oceny()[i], jezyk, powod ? &*powod : nullptr, kolumny_z);
}

std::string komentarz_przekroju(bool netto, TOznacz_Jezyk jezyk) {
    if (jezyk == en)
        return netto ? "# net section: the bars' areas deducted from the concrete\r\n"
                     : "# gross section: the bars' areas not deducted from the concrete\r\n";
    return netto ? "# przekrój netto: pola prętów odjęte od betonu\r\n"
                 : "# przekrój brutto: pola prętów nie odjęte od betonu\r\n";
}

std::string wyniki_przekroju(const OcenaPrzekroju& o, TOznacz_Jezyk jezyk) {
    const bool z = o.dwukierunkowe();
    std::string t = naglowek_wynikow(jezyk, z) + komentarz_przekroju(o.sprawdzenie().przekroj().netto, jezyk);
    for (std::size_t i = 0; i < o.obciazenia().size(); ++i)
        t += wiersz_wyniku(o, i, jezyk, z);
    for (const std::string& w : o.ostrzezenia(jezyk))
        t += "# " + w + "\r\n";
    return t;
}

std::string naglowek_wynikow(TOznacz_Jezyk jezyk, bool kolumny_z) {
    if (kolumny_z)
        return jezyk == en ? "name; NEd [kN]; MEd [kNm]; Mz [kNm]; η; MRd+ [kNm]; MRd− [kNm]; MRdz+ [kNm]; "
                             "MRdz− [kNm]; verdict; MEd [kNm]; MEdz [kNm]; a; η′ (other method); notes\r\n"
                           : "nazwa; NEd [kN]; MEd [kNm]; Mz [kNm]; η; MRd+ [kNm]; MRd− [kNm]; MRdz+ [kNm]; "
                             "MRdz− [kNm]; werdykt; MEd [kNm]; MEdz [kNm]; a; η′ (druga metoda); uwagi\r\n";
    return jezyk == en
               ? "name; NEd [kN]; MEd [kNm]; η; MRd+ [kNm]; MRd− [kNm]; verdict; MEd [kNm]; notes\r\n"
               : "nazwa; NEd [kN]; MEd [kNm]; η; MRd+ [kNm]; MRd− [kNm]; werdykt; MEd [kNm]; uwagi\r\n";
}

std::string naglowek_wynikow_plikow(TOznacz_Jezyk jezyk, bool kolumny_z) {
    return (jezyk == en ? "file; " : "plik; ") + naglowek_wynikow(jezyk, kolumny_z);
}

std::string wiersz_wyniku_pliku(const std::string& plik, const Kombinacja& k, const OcenaObciazenia& o,
                                TOznacz_Jezyk jezyk) {
    return plik + "; " + wiersz_wyniku(k, o, jezyk);
}

std::string wyniki_kombinacji(const std::vector<Kombinacja>& kombinacje,
                              const std::vector<OcenaObciazenia>& oceny, TOznacz_Jezyk jezyk) {
    std::string t;
    for (std::size_t i = 0; i < kombinacje.size() && i < oceny.size(); ++i)
        t += wiersz_wyniku(kombinacje[i], oceny[i], jezyk);
    return t;
}

}  // namespace roz
