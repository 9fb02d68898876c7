// The section file (.rnm): the concrete model, the twenty texts of the window's fields and,
// optionally, load combinations; UTF-8 text that can be read and written by hand:
//
//   # Rozuvoduz N-M
//   [przekroj]
//   model = 1
//   fck = 50
//   ...            (fyd, Es, gamma_C, b, h, a1 ... a5, A1 ... A5, NEd, MEd, skok_N, skok_M)
//   alfa_cc = 0,85          (optional, 1 when absent)
//   fyk = 500               (optional, with gamma_S, in place of fyd: fyd = fyk/γS)
//   gamma_S = 1,15
//   netto = tak             (optional, tak/nie: the net concrete section; absent: nie, the gross one)
//   a_b = 0,05              (optional: the bars in plan, prety.h; the side cover [m])
//   n1 = 3                  (optional, with fi1: layer 1's bars, their count and diameter [mm];
//   fi1 = 20                 likewise n2 ... n5, fi2 ... fi5)
//   [slup]                  (optional: the member and the minimum eccentricity)
//   l0 = 6                  (empty or absent: the section alone)
//   fi_ef = 1,5
//   rm = -0,5
//   c = 10
//   ei =                    (empty or absent: l0/400)
//   e0 = tak                (tak/nie; absent: tak)
//   element = sciana        (slup/sciana: a column or a wall; absent: slup)
//   usztywniony = nie       (tak/nie: a braced member or not; absent: tak)
//   elementy = S1, S2, S7*  (the elements of a forces file the section is for; a trailing * any ending)
//   l0z = 4                 (the effective length about z; empty or absent: l0)
//   ukosne = dokladnie      (5.39/dokladnie: the verdict's method for loads about both axes; absent: 5.39)
//   [opis]                  (optional: the calculation report's title block)
//   projekt = Hala magazynowa
//   element = Słup S1
//   autor = J. Kowalski
//   rewizja = B
//   sprawdzil = A. Nowak
//   zatwierdzil = M. Wiśniewska
//   [kombinacje]
//   K1; 1500; 150
//
// Every one of the 21 keys of [przekroj] but alfa_cc and netto once (fyd, or fyk and gamma_S), in
// any order; blanks around keys and
// texts are not part of them, and a text with blanks at its ends is written between double
// quotes, which reading removes (a text is otherwise kept as typed, numbers or not). The
// [kombinacje] part is optional and holds lines of the combinations file (kombinacje.h), numbered
// as lines of the whole file. Lines starting with '#' are comments; LF or CR LF (a CR anywhere else,
// in a comment too, is an error; UTF-16 and lines ending in CR alone are refused as a whole);
// a UTF-8 byte-order mark is dropped. alfa_cc, a_b, fi1 ... fi5 and the numbers of [slup] are
// numbers as the window's fields read them (a decimal comma), n1 ... n5 counts in digits, each key
// at most once; so are fyk and gamma_S, whose fyd = fyk/γS (the shortest text that reads back to
// it) stands in for the fyd field's text. A layer that gives its bars has the bars' area: its A must
// agree with them (sprawdz_pole_warstwy), and reading puts the bars' exact area in its text.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formularz.h"
#include "kombinacje.h"
#include "prety.h"
#include "slup.h"

namespace roz {

// The report's title block: who and what the section is for, its revision, and who checked and
// approved it. Each key of [opis] is optional and may be empty; a text with blanks at its ends is
// written between quotes, as the fields' texts. A text holds at most kNajdluzszyTekstOpisu
// characters (UTF-16 code units, as the window's fields count them).
constexpr int kNajdluzszyTekstOpisu = 200;
struct OpisPrzekroju {
    std::string projekt, element, autor;  // UTF-8, no line breaks
    std::string rewizja, sprawdzil, zatwierdzil;
    bool pusty() const {
        return projekt.empty() && element.empty() && autor.empty() && rewizja.empty() && sprawdzil.empty() &&
               zatwierdzil.empty();
    }
    bool operator==(const OpisPrzekroju&) const = default;
};

struct PlikPrzekroju {
    int model = 1;                               // the radio button: concrete model 1, 2 or 3
    std::array<std::string, kLiczbaPol> teksty;  // the edit fields, indexed by Pole
    double alfa_cc = 1;                          // αcc, 0 < αcc ≤ 1
    // The steel as its characteristic strength fyk [MPa] and partial factor γS, when the file gives
    // them in place of fyd: then teksty[Pole::Fyd] is fyk/γS written exactly. Both or neither.
    std::optional<double> fyk, gamma_S;
    bool netto = false;  // the net concrete section (Formularz::netto)
    UkladPretow prety;   // the bars in plan, where the layers give them
    DaneSlupa slup;      // the member data and the minimum eccentricity
    OpisPrzekroju opis;  // the report's title block
    std::vector<Kombinacja> kombinacje;
    // The line of each field's key in the file read, from 1, so that an error in a text can be
    // traced to its line; all 0 for a section not read from a file.
    std::array<int, kLiczbaPol> wiersze{};
    // The header of the [kombinacje] part, where it has one.
    NaglowekKombinacji naglowek_kombinacji;
    // The elements of a forces file this section is for ([slup] elementy), as patterns.
    std::vector<std::string> elementy;
    // The line of each key of [slup] read, in the order l0, fi_ef, rm, c, ei, e0, element,
    // usztywniony, elementy, l0z, ukosne; 0 for a key not in the file. See wiersz_klucza_slupa.
    std::array<int, 11> wiersze_slupa{};
    int wiersz_slupa = 0;  // of the [slup] line itself
};

// The line a message about the member datum `klucz` ("l0", "fi_ef", …) points at: its key's line,
// or the [slup] part's when the key is not in the file; 0 for a section not read from a file.
int wiersz_klucza_slupa(const PlikPrzekroju& p, std::string_view klucz);

// The form the calculation reads, filled from a section file: its texts and its model. It
// refers to the file's contents, which must outlive it.
class FormularzPliku : public Formularz {
  public:
    explicit FormularzPliku(const PlikPrzekroju& p) : p_(p) {}
    std::string tekst(Pole pole) const override { return p_.teksty[static_cast<std::size_t>(pole)]; }
    bool model_wybrany(int model) const override { return model == p_.model; }
    double alfa_cc() const override { return p_.alfa_cc; }
    bool netto() const override { return p_.netto; }

  private:
    const PlikPrzekroju& p_;
};

// Layer j's area field set to `tekst` (a design's area, say): the layer's bars are dropped unless
// they still agree with it (sprawdz_pole_warstwy), so that the section never holds bars that say
// another area than the one it computes with.
void ustaw_pole_warstwy(PlikPrzekroju& p, int j, std::string tekst);

// The key of a field in the file: "fck", "gamma_C", "a1", "A1", "skok_N", ...
std::string_view klucz_pola(Pole pole);

// Whether `element` is one of `elementy`: a name equal, or beginning with what stands before a
// trailing '*'.
bool obejmuje(const std::vector<std::string>& elementy, std::string_view element);

// The rows of a combinations or forces file `plik` that a section takes, in every front end alike:
// each row that names no element, and of the rows that name one, those of `elementy` (the
// section's [slup] elementy, or the one the engineer chose), or all of them where it is empty.
// A file with element rows none of which is the section's is refused: the design point alone
// would pass for a verdict on the file.
std::vector<Kombinacja> wiersze_przekroju(const std::vector<std::string>& elementy,
                                          std::vector<Kombinacja> wiersze, const std::string& plik);

// Whether some line of the bytes, blanks aside, is "[przekroj]": what tells a section file from a
// combinations file (whose lines never read so) when a name could stand for either. Never throws:
// the bytes are only looked at, not read as either kind of file.
bool ma_czesc_przekroju(std::string_view bajty);

// Reads a section file's bytes; `plik` is the name the messages give it. A file that is not
// such a file (not UTF-8, a line outside the parts, an unknown part or key, a
// part or key twice, a missing key, a model other than 1, 2 or 3, a text (of a field or of [opis])
// longer than a field of the window holds (kNajdluzszyTekstPola), a text of [opis] longer than
// kNajdluzszyTekstOpisu, alfa_cc, fyk, gamma_S or a number of [slup] that is not a number or refused
// by sprawdz_alfa_cc, fyd_ze_stali or sprawdz_dane_slupa, fyd given with fyk or gamma_S, fyk
// without gamma_S or the other way round, e0 other than tak or nie, ukosne other than 5.39 or dokladnie, a
// layer's n without its fi or the other way round, bars refused by sprawdz_prety_warstwy or sprawdz_a_b, an
// area that disagrees with its layer's bars, a bad combination line) throws one BladPliku naming the file,
// the line and what is wrong, in both languages.
PlikPrzekroju czytaj_plik_przekroju(std::string_view bajty, const std::string& plik);

// The file's text, in the form above with LF line ends; alfa_cc only when it is not 1, fyk and
// gamma_S in place of fyd when given, netto only when tak, a_b and the bars' keys only where given
// (and the area of a layer with bars written from them), the [slup] part (its six keys, and
// element for a wall) only when the member data are not the defaults, the [opis] part (its six
// keys) only when one of them is not empty, the [kombinacje] part only when there are
// combinations, their numbers written exactly (the shortest text that reads back to the same
// double, with the process-wide decimal separator). Reading it gives back every text, the model,
// the description and the combinations exactly. What no file can hold throws BladDwujezyczny: a
// model other than 1 to 3, a text (of a field or of [opis]) with a line break or not UTF-8, a text
// of [opis] too long, fyk or gamma_S alone, refused by fyd_ze_stali, or whose fyk/γS is not the
// fyd text, a combination name that is empty, has blanks at its ends, holds ';' or a line break,
// or starts with '#', or forces that are not finite, bars that a file could not be read with.
std::string zapisz_plik_przekroju(const PlikPrzekroju& p);

}  // namespace roz
