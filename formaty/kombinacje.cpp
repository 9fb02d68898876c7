// Reading the combinations file and writing the results of judging its combinations.
#include "kombinacje.h"

#include <algorithm>

#include "bledy.h"
#include "kodowanie.h"
#include "liczby.h"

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
bool naglowek(std::string_view tekst) {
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
        const std::string_view tresc = bez_odstepow(linia);
        if (tresc.empty() || tresc.front() == '#') continue;
        // A CR that ends no line would hide inside a text, unseen in any editor.
        if (linia.find('\r') != std::string_view::npos)
            throw blad_pliku(plik, nr, "znak CR wewnątrz wiersza", "a CR character inside the line");
        return true;
    }
    return false;
}

void CzytnikKombinacji::wiersz(std::string_view tekst, int nr) {
    const bool pierwszy = przed_pierwszym_;
    przed_pierwszym_ = false;
    if (pierwszy && naglowek(tekst)) {
        wiersz_naglowka_ = nr;
        return;
    }

    const char separator = separator_pol(tekst);
    const std::size_t liczba_pol =
        1 + static_cast<std::size_t>(std::count(tekst.begin(), tekst.end(), separator));
    if (liczba_pol != 2 && liczba_pol != 3)
        throw blad_wiersza(plik_, nr, tekst, "oczekiwano: nazwa; NEd; MEd albo NEd; MEd",
                           "expected: name; NEd; MEd or NEd; MEd");
    const std::vector<std::string_view> p = pola(tekst, separator, liczba_pol);
    if (kombinacje_.size() == kMaksKombinacji)
        throw blad_wiersza(plik_, nr, tekst, "ponad 100000 kombinacji", "more than 100000 combinations");
    Kombinacja k;
    k.wiersz = nr;
    k.nazwa = p.size() == 3 && !p[0].empty() ? std::string(p[0]) : std::to_string(nr);
    const std::string_view sila = p[p.size() - 2], moment = p[p.size() - 1];
    const std::optional<double> N = liczba_kombinacji(sila);
    if (!N) throw blad_wiersza(plik_, nr, tekst, "NEd nie jest liczbą", "NEd is not a number");
    const std::optional<double> M = liczba_kombinacji(moment);
    if (!M) throw blad_wiersza(plik_, nr, tekst, "MEd nie jest liczbą", "MEd is not a number");
    k.NEd = *N;
    k.MEd = *M;
    kombinacje_.push_back(std::move(k));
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
                                           int* wiersz_naglowka) {
    sprawdz_zapis_tekstu(bajty, plik);
    const std::string_view bez = bez_bom(bajty);
    // UTF-8 is read where it lies; only Windows-1250 text is made anew.
    const bool utf8 = pierwszy_blad_utf8(bez) == std::string_view::npos;
    if (!utf8) jedno_kodowanie(bez, plik);
    const std::string z_cp = utf8 ? std::string() : z_cp1250(bez);
    std::string_view reszta = utf8 ? bez : std::string_view(z_cp), linia;
    CzytnikKombinacji czytnik(plik);
    int nr = 0;
    while (nastepny_wiersz_tresci(reszta, linia, nr, plik))
        czytnik.wiersz(linia, nr);
    if (czytnik.kombinacje().empty()) throw blad_pliku(plik, 0, "brak kombinacji", "no combinations");
    if (wiersz_naglowka) *wiersz_naglowka = czytnik.wiersz_naglowka();
    return std::move(czytnik.kombinacje());
}

std::string wiersz_wyniku(const Kombinacja& k, const OcenaObciazenia& o, TOznacz_Jezyk jezyk,
                          const Powod* nieoceniona) {
    const Werdykt& w = o.werdykt;
    // Appended piece by piece into one buffer: 100,000 lines are written at the command line.
    std::string t;
    t.reserve(k.nazwa.size() + 160);
    t += k.nazwa;
    t += "; ";
    t += format_ogolny(k.NEd);
    t += "; ";
    t += format_ogolny(k.MEd);
    t += "; ";
    if (w.eta) t += format_eta(*w.eta, 4);
    t += "; ";
    if (w.mrd) t += format_3(w.mrd->plus);
    t += "; ";
    if (w.mrd) t += format_3(w.mrd->minus);
    t += "; ";
    t += slowo_werdyktu(w, jezyk);
    t += "; ";
    t += format_3(o.punkt.MEd);
    t += "; ";
    // A load not judged says why where the rules that made its moment would stand.
    t += nieoceniona ? nieoceniona->w(jezyk) : uwagi_punktu(o.punkt);
    t += "\r\n";
    return t;
}

std::string wiersz_wyniku(const OcenaPrzekroju& o, std::size_t i, TOznacz_Jezyk jezyk) {
    const auto& powod = o.nieoceniona(i);
    return wiersz_wyniku(o.obciazenia()[i], o.oceny()[i], jezyk, powod ? &*powod : nullptr);
}

std::string komentarz_przekroju(bool netto, TOznacz_Jezyk jezyk) {
    if (jezyk == en)
        return netto ? "# net section: the bars' areas deducted from the concrete\r\n"
                     : "# gross section: the bars' areas not deducted from the concrete\r\n";
    return netto ? "# przekrój netto: pola prętów odjęte od betonu\r\n"
                 : "# przekrój brutto: pola prętów nie odjęte od betonu\r\n";
}

std::string wyniki_przekroju(const OcenaPrzekroju& o, TOznacz_Jezyk jezyk) {
    std::string t = naglowek_wynikow(jezyk) + komentarz_przekroju(o.sprawdzenie().przekroj().netto, jezyk);
    for (std::size_t i = 0; i < o.obciazenia().size(); ++i)
        t += wiersz_wyniku(o, i, jezyk);
    for (const std::string& w : o.ostrzezenia(jezyk))
        t += "# " + w + "\r\n";
    return t;
}

std::string naglowek_wynikow(TOznacz_Jezyk jezyk) {
    return jezyk == en
               ? "name; NEd [kN]; MEd [kNm]; η; MRd+ [kNm]; MRd− [kNm]; verdict; MEd [kNm]; notes\r\n"
               : "nazwa; NEd [kN]; MEd [kNm]; η; MRd+ [kNm]; MRd− [kNm]; werdykt; MEd [kNm]; uwagi\r\n";
}

std::string naglowek_wynikow_plikow(TOznacz_Jezyk jezyk) {
    return (jezyk == en ? "file; " : "plik; ") + naglowek_wynikow(jezyk);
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
