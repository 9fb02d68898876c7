// The load combinations' files: the combinations file read, and the lines of results written.
//
// The file is text, one combination a line: "name; NEd; MEd" or "NEd; MEd", separated by `;`
// (or, on a line without one, by tabs), NEd [kN] and MEd [kNm] as liczba_kombinacji reads them
// (a decimal comma or point), blanks around fields ignored. A first line with no digit at all is
// a header and is skipped; blank lines and lines starting with `#` are skipped; a missing name
// becomes the line number. Read in time linear in the file's size. UTF-8 (a byte-order
// mark is dropped), or Windows-1250 where the file is not valid UTF-8, unless a line of it is UTF-8
// for certain (na_pewno_utf8): a file that mixes the two is refused at its first line that is not
// UTF-8. LF or CR LF (a CR anywhere else, in a comment or a blank line too, is an error); UTF-16
// and lines ending in CR alone are refused (sprawdz_zapis_tekstu).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jezyk.h"
#include "kombinacja.h"
#include "ocena_przekroju.h"
#include "slup.h"
#include "werdykt.h"

namespace roz {

constexpr std::size_t kMaksKombinacji = 100000;

// The header of a list of combinations, where it has one: its first line with content, when that
// has no digit or names columns. It goes by the names of its columns, in any order, when it names
// a column of an analysis (element, an end moment, l0: then a field not known is an unknown
// column, ignored and said); otherwise it is skipped and the columns go by position as ever
// ("name; NEd; MEd" or "NEd; MEd"). The names:
//   nazwa / name, element, NEd / N, M / MEd / My, M_gora / M_top, M_dol / M_bottom, l0,
//   Mz, Mz_gora / Mz_top, Mz_dol / Mz_bottom
// (case and a unit in brackets ignored: "NEd [kN]", "m_top (kNm)"). NEd is needed, and per row M,
// or the two end moments M_gora and M_dol (then MEd is the larger of them, M02); a cell of l0 or
// element may be empty. Mz (or both end moments about z, Mz then their M02) makes the row a load
// about both axes; cells of Mz left empty, a load about y alone. A column not known is ignored (and
// said: nieznane).
struct NaglowekKombinacji {
    int wiersz = 0;                     // its line, 0 for none
    bool kolumny = false;               // it names the columns; else it was skipped
    std::vector<std::string> nieznane;  // the columns it names that are not known, as written
};

// The combinations of a file's bytes; `plik` is the name the messages give the file. Any bad
// line, more than kMaksKombinacji combinations, or a file with none, throws one BladPliku in both
// languages naming the file, the line and its text, and what is wrong; nothing is returned then.
// The header, where there is one, goes to *naglowek when it is given.
// `najwiecej` in place of kMaksKombinacji: a building's forces file holds more.
std::vector<Kombinacja> wczytaj_kombinacje(std::string_view bajty, const std::string& plik,
                                           NaglowekKombinacji* naglowek = nullptr,
                                           std::size_t najwiecej = kMaksKombinacji);

// A number of a combinations file: an optional sign, digits with at most one decimal separator,
// a comma or a point (spreadsheets write either; with no thousands separator nothing is
// ambiguous), at least one digit, an optional exponent (E or e, an optional sign, digits), and a
// value within the double range; none for anything else. The window's fields keep their own
// grammar, a comma alone. Checked without exceptions.
std::optional<double> liczba_kombinacji(std::string_view tekst);

// The line walk both text files share: the next line with content (neither blank nor a "#"
// comment) of reszta into linia, its number in the whole file in nr (counted on from the value it
// holds). A CR inside any line, a comment or a blank line too, throws BladPliku naming plik and the
// line.
bool nastepny_wiersz_tresci(std::string_view& reszta, std::string_view& linia, int& nr,
                            const std::string& plik);

// The lines with content of a list of combinations, one at a time, with the rules above; the combinations
// file and the [kombinacje] part of a section file share it. Lines are UTF-8 text without their
// line end, numbered as in the whole file.
class CzytnikKombinacji {
  public:
    explicit CzytnikKombinacji(std::string plik, std::size_t najwiecej = kMaksKombinacji)
        : plik_(std::move(plik)), najwiecej_(najwiecej) {}
    // Throws BladPliku for a bad line.
    void wiersz(std::string_view tekst, int nr);
    std::vector<Kombinacja>& kombinacje() { return kombinacje_; }
    const NaglowekKombinacji& naglowek() const { return naglowek_; }
    // The line skipped as a header (one naming no column), 0 for none.
    int wiersz_naglowka() const { return naglowek_.kolumny ? 0 : naglowek_.wiersz; }

    // The columns a header may name, in the order a file of them is written.
    enum Kolumna { Nazwa, Element, NEd, M, MGora, MDol, L0, Mz, MzGora, MzDol, kLiczbaKolumn };

  private:
    void naglowek(std::string_view tekst, int nr, const std::vector<std::string_view>& pola);

    std::string plik_;
    std::size_t najwiecej_;
    std::vector<Kombinacja> kombinacje_;
    bool przed_pierwszym_ = true;  // no line with content yet: the next one may be a header
    NaglowekKombinacji naglowek_;
    // With a header naming them: the field of each column (-1 where absent), and how many fields
    // every line has.
    std::array<int, kLiczbaKolumn> pole_{};
    std::size_t liczba_pol_ = 0;
    // A header "NEd; M" read by position: its lines have no name, so a line of three fields would
    // read the name as NEd. 0: no such header.
    std::size_t pola_bez_nazwy_ = 0;
};

// A list of combinations as a file holds it: with a header naming the columns when a combination
// has an element, end moments, an l0 or a moment about z ("nazwa; element; NEd; M; M_gora; M_dol;
// l0; Mz; Mz_gora; Mz_dol", the columns used only), and a line each, the numbers exact (format_dokladny) with
// the process-wide decimal separator; LF line ends. The names and elements must be such as a line can hold
// (neither empty names, nor ';', line breaks, blanks at the ends or a leading '#'): what cannot be written
// throws BladDwujezyczny.
std::string tekst_kombinacji(const std::vector<Kombinacja>& kombinacje);

// "name; NEd; MEd; η; MRd+; MRd−; verdict; MEd; notes" and CR LF: NEd and the M given in the
// general format; η of the judged point rounded up to four decimals, MRd± at NEd to three, each
// empty where there is none; the verdict a word of slowo_werdyktu; then the judged moment MEd to
// three decimals and the rules that made it (uwagi_punktu), or for a load that could not be judged
// the reason why. UTF-8, the process-wide decimal separator.
//
// With `kolumny_z` (the loads of the list give moments about z) the line has the columns of z too:
// "name; NEd; MEd; Mz; η; MRd+; MRd−; MRdz+; MRdz−; verdict; MEd; MEdz; a; η′; notes", Mz as
// given, MRdz± of the N-Mz curve at NEd, the judged MEdz, a of 5.39 and η′ the other method's η
// (OcenaDwukierunkowa::eta_druga), the notes those of both directions and the rule that gave η
// (uwagi_dwukierunkowe); each empty for a load about y alone.
std::string wiersz_wyniku(const Kombinacja& k, const OcenaObciazenia& o, TOznacz_Jezyk jezyk,
                          const Powod* nieoceniona = nullptr, bool kolumny_z = false);
// The line of load i of a section's result, with the columns of z as `kolumny_z` says.
std::string wiersz_wyniku(const OcenaPrzekroju& o, std::size_t i, TOznacz_Jezyk jezyk, bool kolumny_z);
// The comment under the header of a section's results, saying which concrete section its curve is of:
// "# przekrój brutto: pola prętów nie odjęte od betonu" / "# gross section: the bars' areas not
// deducted from the concrete", or the net one, and CR LF.
std::string komentarz_przekroju(bool netto, TOznacz_Jezyk jezyk);
// The results file of a section under its loads: the header, that comment, a line for every load
// (the design point first), then each warning as a line starting with "# "; with the columns of z
// when a load gives a moment about z.
std::string wyniki_przekroju(const OcenaPrzekroju& o, TOznacz_Jezyk jezyk);
// The column names of those lines, in the language, and CR LF; the columns of z with `kolumny_z`
// ("…; Mz [kNm]; η; …; MRdz+ [kNm]; MRdz− [kNm]; …; MEdz [kNm]; a; η′ (druga metoda); uwagi").
std::string naglowek_wynikow(TOznacz_Jezyk jezyk, bool kolumny_z = false);
// The same lines when the results of several section files stand in one list: the header begins
// with the column "plik; " ("file; "), each line with the name of its section file and "; ". A
// name holding ';' or a line break would break its line: the caller refuses such names.
std::string naglowek_wynikow_plikow(TOznacz_Jezyk jezyk, bool kolumny_z = false);
std::string wiersz_wyniku_pliku(const std::string& plik, const Kombinacja& k, const OcenaObciazenia& o,
                                TOznacz_Jezyk jezyk);
// wiersz_wyniku of every combination (no header).
std::string wyniki_kombinacji(const std::vector<Kombinacja>& kombinacje,
                              const std::vector<OcenaObciazenia>& oceny, TOznacz_Jezyk jezyk);

}  // namespace roz
