// The calculation report as content: what each part of the pages says, built from the section's
// loads judged; the page engine (sklad.h) lays it out.
#include "raport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "bledy.h"
#include "czcionka.h"
#include "dobor_pretow.h"
#include "liczby.h"
#include "materialy.h"
#include "pdf.h"
#include "prety.h"
#include "rysunek.h"
#include "rysunki.h"
#include "werdykt.h"
#include "wzory.h"
#include "zginanie_589.h"

namespace roz {

namespace {

// ---- numbers and texts as an engineer writes them ----

std::string stale(double v, int miejsca) {
    // Every fixed-decimal helper below goes through this one call, so a change to how the report
    // writes fixed decimals reaches all of its tables at once.
    return format_stale(v, miejsca);
}
// No scaling: the value is written as it comes, with one decimal. Callers must therefore pass kN
// or kNm already, and forces and moments share this helper.
std::string kN(double v) {
    return stale(v, 1);
}
// This helper does no scaling either, so strains must arrive already in per mille, as the ‰
// columns of the tables expect.
std::string promile(double v) {
    return stale(v, 2);
}
// Takes metres and writes millimetres: 0.0125 m times 1000 is 12.5, written with one decimal.
std::string mm(double metry) {
    return stale(metry * 1000, 1);
}
// Takes square metres and writes square centimetres: 0.000314 m² times 10000 is 3.14, written with
// two decimals. Layer areas and reinforcement limits are held in m².
std::string cm2(double m2) {
    return stale(m2 * 10000, 2);
}

// "%1", "%2", … of `t` replaced by the texts given.
std::string zastap(std::string t, std::initializer_list<std::string> a) {
    // Markers are numbered by their place in the list, so the first text fills every "%1" and the
    // second every "%2". A marker absent from t leaves it as it was, and extra texts are ignored.
    // Example: "a %2 b %1" with {"x", "y"} gives "a y b x".
    int i = 1;
    for (const std::string& s : a) {
        const std::string znacznik = "%" + std::to_string(i++);
        // The search resumes after the inserted text. So a replacement that itself contains the
        // marker being replaced is not replaced again in this pass, while every earlier occurrence
        // of the marker is replaced.
        for (std::size_t p = t.find(znacznik); p != std::string::npos; p = t.find(znacznik, p + s.size()))
            t.replace(p, znacznik.size(), s);
    }
    return t;
}

// Of many warnings, the first `n` and a line that counts the rest: a hundred thousand loads not
// judged are a count on paper, the whole list on standard error and in the results file.
constexpr std::size_t kOstrzezenNaWykresie = 4, kOstrzezenWRamce = 20, kPowodowNaBanerze = 3;
// The result holds at most n + 1 lines. With 25 warnings and n = 20, the first 20 stay and a 21st
// line says 5 more follow. The count line is worded in the language given, which is Polish unless
// en is passed.
std::vector<std::string> najwyzej(std::vector<std::string> t, std::size_t n, TOznacz_Jezyk j = pl) {
    if (t.size() <= n) return t;
    const std::size_t reszta = t.size() - n;
    t.resize(n);
    t.push_back(j == en ? "… and " + std::to_string(reszta) + " more warnings"
                        : "… i " + std::to_string(reszta) + " dalszych ostrzeżeń");
    return t;
}

// The name cut to `n` characters, "…" where it is cut.
std::string skrocona(const std::string& nazwa, std::size_t n) {
    // The length is counted in code points from kody_utf8, not in bytes, so a Polish letter that
    // takes two bytes in UTF-8 counts once.
    const std::u32string k = kody_utf8(nazwa);
    if (k.size() <= n) return nazwa;
    // Keeping n − 1 code points and adding the single ellipsis makes the result exactly n long.
    // With n = 40, a 45-character name keeps 39 and ends in "…". Cutting between code points never
    // splits a UTF-8 sequence.
    return utf8(std::u32string_view(k).substr(0, n - 1)) + "…";
}

// ---- the pictures ----

// The diagram as wide as the text block, at 0.75 pt a pixel as a 96 dpi screen shows it.
constexpr Wsp kWykresW = 660, kWykresH = 500;
// These are sizes in pixels of the canvases the drawing routines draw on. The same numbers go to
// Rycina, which places the drawing on the page.
constexpr Wsp kSzkicW = 240, kSzkicH = 200;

// The labels' step of one axis: the smallest of 1, 2, 5, 10, 20, 50, … grid cells of `komorka`
// pixels that leaves `potrzeba` pixels for each label.
Wsp krok_etykiet(Wsp komorka, double potrzeba) {
    // Tries each decade's 1, 2 and 5 in rising order and returns the first number of cells whose
    // width in pixels reaches the space needed. Example: with 30 px cells and 70 px needed, 1
    // gives 30 and 2 gives 60, but 5 gives 150, so every fifth grid line is labelled. If no step
    // below 2^40 cells fits, 2^40 itself is returned.
    for (Wsp c = 1; c < (Wsp{1} << 40); c *= 10)
        for (Wsp m : {c, 2 * c, 5 * c})
            if (static_cast<double>(m * komorka) >= potrzeba) return m;
    return Wsp{1} << 40;
}

}  // namespace

std::string nazwa_na_stronie(const std::string& nazwa) {
    // Each character is examined as a code point and then written back as UTF-8.
    std::u32string t;
    for (const char32_t c : kody_utf8(nazwa)) {
        // These code points only set the direction of text: the Arabic letter mark, the
        // left-to-right and right-to-left marks, the embeddings and overrides, and the isolates.
        // They are dropped, so a name cannot reorder the text that stands after it on the page.
        const bool kierunek = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                              (c >= 0x2066 && c <= 0x2069);
        if (kierunek) continue;
        // C0 and C1 control codes, DEL, and the line and paragraph separators become U+FFFD. A
        // name therefore stays on one line, and the character that was there still shows as a mark
        // instead of vanishing.
        const bool sterujacy = c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
        t += sterujacy ? U'\uFFFD' : c;
    }
    return utf8(t);
}

// ---- the rows of the combinations' table ----

WybraneKombinacje kombinacje_w_tabeli(std::span<const OcenaObciazenia> oceny) {
    // Returns indices into oceny, the combinations without the design point, in ascending order,
    // so the table keeps the order in which the loads were read.
    WybraneKombinacje w;
    const std::size_t n = oceny.size();
    // Up to kPelnaTabela combinations, every one is a row and nothing is omitted.
    if (n <= kPelnaTabela) {
        for (std::size_t i = 0; i < n; ++i)
            w.pokazane.push_back(i);
        return w;
    }
    std::vector<std::size_t> kolejnosc(n);
    for (std::size_t i = 0; i < n; ++i)
        kolejnosc[i] = i;
    // A load with no η ranks as −1, below every real utilisation. It is therefore picked among the
    // largest only when too few loads have an η.
    auto eta = [&](std::size_t i) { return oceny[i].werdykt.eta.value_or(-1.0); };
    // Only the first kNajwiekszeEta places are sorted, not the whole of a list that may hold a
    // hundred thousand loads. Ties go to the lower index, so the same input always picks the same
    // rows. This needs n ≥ kNajwiekszeEta.
    std::partial_sort(
        kolejnosc.begin(), kolejnosc.begin() + kNajwiekszeEta, kolejnosc.end(),
        [&](std::size_t a, std::size_t b) { return eta(a) > eta(b) || (eta(a) == eta(b) && a < b); });
    // Picks are kept as flags by index rather than as a list. The final pass can then emit rows in
    // the order loaded, and a load picked twice (among the largest η and not carried) appears
    // once.
    std::vector<bool> pokaz(n, false);
    for (std::size_t k = 0; k < kNajwiekszeEta; ++k)
        pokaz[kolejnosc[k]] = true;
    // Counts every load whose nosnosc is false, with or without a verdict, to decide whether all
    // of them can be listed.
    const std::size_t nienosne = static_cast<std::size_t>(std::count_if(
        oceny.begin(), oceny.end(), [](const OcenaObciazenia& o) { return !o.werdykt.nosnosc; }));
    // Up to so many not carried, each is a row; beyond, the largest η stand for them.
    const bool wszystkie_nienosne = nienosne <= kPelnaTabela;
    // When the not-carried loads are within the limit, the rows are the top-η loads plus every
    // load whose nosnosc is false. Beyond the limit, only the top-η loads are rows, and the
    // not-carried loads with the largest η stand among them.
    for (std::size_t i = 0; i < n; ++i)
        if (pokaz[i] || (wszystkie_nienosne && !oceny[i].werdykt.nosnosc)) w.pokazane.push_back(i);
    // pominiete is the number the explanatory paragraph and the closing line report as not shown.
    // nienosne_pominiete chooses between that paragraph's wordings.
    w.pominiete = n - w.pokazane.size();
    w.nienosne_pominiete = !wszystkie_nienosne;
    return w;
}

// ---- what the report judged ----

struct Raport::Stan {
    // Everything the report prints is read from this structure. The members below bind to ocena,
    // which is declared before them, so the declaration order is what makes those references
    // valid.
    DaneRaportu d;
    // This is a reference, so the caller's StanObliczen must outlive the Raport. The content is
    // rebuilt from it each time tresc is called.
    const StanObliczen& stan;
    // Declared before ocena, so it is built from d.przekroj before the constructor hands the
    // combinations to ocen_przekroj. The sketch's dimensions and the diagram's grid steps are read
    // from it.
    FormularzPliku formularz{d.przekroj};
    // The section under its loads, as every front end judges it: the design point and every
    // combination, the governing load, the limits and the warnings.
    OcenaPrzekroju ocena;
    // A reference into ocena, valid because ocena is initialised first. A copied Stan would still
    // point into the original's ocena, and Raport keeps its single Stan behind a unique_ptr.
    const SprawdzenieSlupa& sprawdzenie = ocena.sprawdzenie();
    // Filled in the constructor from the moment and force of StanObliczen. The diagram draws it
    // beside the point as judged.
    PunktNM punkt{};  // the design point as typed
    // oceny() starts with the design point, followed by the combinations in order. Both this line
    // and the span below rely on that first entry being there.
    const OcenaObciazenia& ocena_punktu = ocena.oceny().front();
    // Index i here is combination i, while ocena.oceny() and ocena.obciazenia() hold the same
    // combination at i + 1.
    std::span<const OcenaObciazenia> oceny = std::span(ocena.oceny()).subspan(1);  // the combinations'
    // The governing load when it is a combination with a verdict, as an index among them.
    std::optional<std::size_t> decydujaca;
    // Empty where the result gives no reinforcement limits; the derived values table then lists
    // none.
    const std::optional<GraniceZbrojenia>& granice = ocena.granice();

    // The member initialisers run in declaration order, so d is filled before formularz and ocena
    // read from it. For the governing load, ocena.decydujaca() counts the design point as 0. A
    // result of 3 therefore becomes combination 2, and a result of 0, the design point itself,
    // leaves decydujaca empty.
    Stan(DaneRaportu dane, const StanObliczen& s)
        : d(std::move(dane)),
          stan(s),
          // The combinations move into the result, which keeps them beside their judgements: a hundred
          // thousand long names are not held twice.
          // With the bars in plan, as every front end judges loads about both axes.
          ocena(ocen_przekroj(s, d.przekroj.model, d.przekroj.slup, std::move(d.przekroj.kombinacje),
                              d.przekroj.prety)),
          punkt{s.moment, s.sila} {
        // A load without a verdict governs nothing on paper: no η ranks it, so it is neither named
        // governing, nor set in bold, nor labelled on the diagram.
        if (const auto i = ocena.decydujaca(); i && *i > 0 && ocena.oceny()[*i].werdykt.ustalony)
            decydujaca = *i - 1;
    }

    // Any language other than en gets the Polish text.
    std::string T(const char* polski, const char* angielski) const {
        return d.jezyk == en ? angielski : polski;
    }
    bool sciana() const { return d.przekroj.slup.element == Element::Sciana; }
    // Some combination gives the end moments: its member's sections are judged each.
    bool konce() const {
        // Looks through every load the result holds, including the design point at its head. It is
        // true when any one of them gives end moments, and the report then adds the Section column
        // and the end-moment wording.
        return std::any_of(ocena.obciazenia().begin(), ocena.obciazenia().end(),
                           [](const Kombinacja& k) { return k.konce(); });
    }
    // Combination i, as loaded.
    const Kombinacja& kombinacja(std::size_t i) const { return ocena.obciazenia()[i + 1]; }
    // The result's warnings, then its notes on the empty cells of MRd±.
    std::vector<std::string> ostrzezenia() const {
        // Only this list carries the notes. The diagram's strip and the large verdict line read
        // ocena.ostrzezenia alone, so the notes appear only in the Warnings section.
        std::vector<std::string> t = ocena.ostrzezenia(d.jezyk), u = ocena.uwagi(d.jezyk);
        t.insert(t.end(), u.begin(), u.end());
        return t;
    }
};

// The whole judgement of the section happens here, once. tresc, strony and pdf each rebuild the
// pages from this one Stan.
Raport::Raport(DaneRaportu dane, const StanObliczen& stan)
    : s_(std::make_unique<Stan>(std::move(dane), stan)) {}

// Defaulted here, where Stan is a complete type, as std::unique_ptr needs in order to destroy it.
Raport::~Raport() = default;

const OcenaPrzekroju& Raport::ocena() const {
    return s_->ocena;
}

std::string Raport::tytul() const {
    const OpisPrzekroju& o = s_->d.przekroj.opis;
    // Names the report after the element, else the project, else the file. With element "S-1" the
    // title is "Report — S-1"; with all three empty it is just "Report".
    const std::string co = !o.element.empty() ? o.element : !o.projekt.empty() ? o.projekt : s_->d.plik.nazwa;
    const std::string r = s_->T("Raport", "Report");
    return co.empty() ? r : r + " — " + nazwa_na_stronie(co);
}

namespace {

// The content of one report, part by part.
class Budowa {
  public:
    // Keeps a reference to the Stan, so a Budowa must not outlive the Raport that made it.
    explicit Budowa(const Raport::Stan& s) : s_(s) {}
    // Moves the content out, so each Budowa builds only once; Raport::tresc makes a new one on
    // every call.
    Tresc zbuduj();

  private:
    const Raport::Stan& s_;
    Tresc t_;
    // Only naglowek raises this number. The banner and the title block carry no number, and
    // smuklosc adds its heading only with member data, so without member data every later section
    // is numbered one lower.
    int rozdzial_ = 0;  // the number of the last heading

    std::string T(const char* polski, const char* angielski) const { return s_.T(polski, angielski); }
    bool po_angielsku() const { return s_.d.jezyk == en; }
    template <class E>
    void dodaj(E e) {
        t_.bloki.push_back(Blok{std::move(e)});
    }
    // The number is raised before it is used, so the first heading reads "1. …".
    void naglowek(const std::string& t) { dodaj(Naglowek{std::to_string(++rozdzial_) + ". " + t}); }
    void akapit(const std::string& t, Styl styl = Styl::Tekst, Barwa b = Barwa::Czarna,
                bool z_nastepnym = false) {
        dodaj(Akapit{t, styl, b, z_nastepnym});
    }
    std::string cudzyslow(const std::string& t) const {
        // Polish quotes open low („) and close high (”); English quotes open with “ and close with
        // ”.
        return po_angielsku() ? "“" + t + "”" : "„" + t + "”";
    }
    // The word of a verdict, "✔ nośność wystarczająca", and its colour.
    std::string slowo(const Werdykt& w) const {
        // A load without a verdict gets neither tick nor cross, only the word that slowo_werdyktu
        // gives.
        const std::string znak = !w.ustalony ? "" : w.nosnosc ? "✔ " : "✘ ";
        return znak + slowo_werdyktu(w, s_.d.jezyk);
    }
    static Barwa barwa(const Werdykt& w) {
        // Ostrzezenie is used for no verdict, Zielona for carried and Czerwona for not carried,
        // the same three cases that decide the mark in slowo.
        return !w.ustalony ? Barwa::Ostrzezenie : w.nosnosc ? Barwa::Zielona : Barwa::Czerwona;
    }
    // As the results file and --sprawdz write it: rounded up to four decimals; "—" where no verdict
    // is given, so that no number stands for a capacity the model does not cover.
    static std::string eta(const Werdykt& w) { return !w.ustalony || !w.eta ? "—" : format_eta(*w.eta, 4); }
    static std::string mrd(const Werdykt& w, bool plus) {
        // Follows the same rule as eta: a dash when there is no verdict or no capacity, otherwise
        // kNm with one decimal. plus picks MRd+, and false picks MRd−.
        return !w.ustalony || !w.mrd ? "—" : kN(plus ? w.mrd->plus : w.mrd->minus);
    }
    // A load's name cut for a table, with the section of the member its judged point is of.
    std::string nazwa_w_tabeli(std::size_t kombinacja) const {
        // The name is cut before the section's word is added, so the cut never removes that word.
        // slowo_przekroju gives an empty string where the point belongs to no section of a member,
        // and then nothing is appended.
        std::string t = skrocona(nazwa(kombinacja), kDlugoscNazwy);
        if (const char* p = slowo_przekroju(s_.oceny[kombinacja].punkt.przekroj_preta, s_.d.jezyk); *p)
            t += std::string(" (") + p + ")";
        return t;
    }
    std::string nazwa(std::size_t kombinacja) const {
        // Every combination name passes through nazwa_na_stronie before it reaches a page.
        return nazwa_na_stronie(s_.kombinacja(kombinacja).nazwa);
    }

    void baner();
    void tytul();
    void zalozenia();
    void dane();
    void prety();
    void pochodne();
    void smuklosc();
    void wykres();
    void werdykt();
    void kombinacje();
    void ostrzezenia();
};

// The order of these calls is the order of the report and of its heading numbers. The diagram
// comes before the slenderness table, and the bars table is added by dane, not here.
Tresc Budowa::zbuduj() {
    baner();
    tytul();
    zalozenia();
    dane();
    pochodne();
    wykres();
    smuklosc();
    werdykt();
    kombinacje();
    ostrzezenia();
    // Every page says what it belongs to: the element, the revision, the program, then the project,
    // which alone is cut when the line is full.
    const OpisPrzekroju& o = s_.d.przekroj.opis;
    std::string stopka;
    // Each part that is present is followed by " · ", and the program's name is always there, so
    // the footer never ends in a separator. Example: "S-1 · rev. B · Rozuvoduz N-M …", then the
    // project if one is given.
    if (!o.element.empty()) stopka += nazwa_na_stronie(o.element) + " · ";
    if (!o.rewizja.empty()) stopka += T("rew. ", "rev. ") + nazwa_na_stronie(o.rewizja) + " · ";
    // ROZ_WERSJA must expand to a string literal, because it is joined to the literal before it at
    // compile time.
    stopka += "Rozuvoduz N-M " ROZ_WERSJA;
    if (!o.projekt.empty()) stopka += " · " + nazwa_na_stronie(o.projekt);
    t_.stopka = stopka;
    const bool angielski = po_angielsku();
    // Captures only the bool, not this, so the numbering still works after the Budowa is gone. The
    // page engine calls it with the page's number and the page count, giving e.g. "page 2 of 7".
    t_.numer = [angielski](int i, int n) {
        return (angielski ? "page " : "strona ") + std::to_string(i) + (angielski ? " of " : " z ") +
               std::to_string(n);
    };
    // Moves the content out, leaving t_ empty.
    return std::move(t_);
}

// ---- 0. no verdict, said before anything else ----

void Budowa::baner() {
    const OcenaPrzekroju& o = s_.ocena;
    // When a verdict is given, the banner is left out altogether.
    if (o.werdykt_dany()) return;
    // Why, from the result: the model's range, a check of the section not computed, loads not judged.
    std::vector<std::string> powody;
    // The model's own reason comes first, worked out from the concrete model and fck of the
    // section as checked.
    if (auto p = powod_braku_werdyktu(s_.sprawdzenie.model(), s_.sprawdzenie.przekroj().fck, s_.d.jezyk))
        powody.push_back(std::move(*p));
    if (const auto& g = o.blad_granic()) powody.push_back(g->w(s_.d.jezyk));
    std::size_t nieocenione = 0;
    // Walks every load, including the design point at index 0, and counts each one not judged.
    // Only the first kPowodowNaBanerze of them are named.
    for (std::size_t i = 0; i < o.obciazenia().size(); ++i)
        if (const auto& n = o.nieoceniona(i); n && ++nieocenione <= kPowodowNaBanerze)
            powody.push_back(cudzyslow(skrocona(nazwa_na_stronie(o.obciazenia()[i].nazwa), kDlugoscNazwy)) +
                             ": " + n->w(s_.d.jezyk));
    // Relies on at least one reason being found whenever werdykt_dany() is false. The first reason
    // follows the capitals on one line, and the rest go on lines of their own.
    std::vector<std::string> linie = {T("BRAK WERDYKTU — ", "NO VERDICT — ") + powody.front()};
    linie.insert(linie.end(), powody.begin() + 1, powody.end());
    // Example: 5 loads not judged with 3 named adds a line saying 2 more.
    if (nieocenione > kPowodowNaBanerze)
        linie.push_back(zastap(T("… i %1 innych obciążeń, których nie oceniono (zob. Ostrzeżenia).",
                                 "… and %1 more loads not judged (see Warnings)."),
                               {std::to_string(nieocenione - kPowodowNaBanerze)}));
    // The closing line depends on whether the section's own check has a verdict. Without one, no
    // load can have a verdict; with one, something else was not computed.
    linie.push_back(
        !s_.sprawdzenie.werdykt_dany()
            ? T("Poza zakresem modelu betonu (3.1.2(2), 3.1.7, tablica 3.1) krzywa i wartości są "
                "obliczone, ale nie rozstrzygają o nośności: żadne obciążenie nie ma werdyktu.",
                "Outside the concrete model's range (3.1.2(2), 3.1.7, Table 3.1) the curve and the "
                "values are computed but decide nothing: no load has a verdict.")
            : T("Czego nie dało się obliczyć, to nie ma werdyktu, więc nie ma go przekrój: krzywa i "
                "pozostałe wartości są obliczone, ale nie rozstrzygają o nośności.",
                "What could not be computed has no verdict, so neither has the section: the curve and "
                "the other values are computed but decide nothing."));
    dodaj(Ramka{std::move(linie), Barwa::Ostrzezenie, true});
}

// ---- 1. the title block ----

void Budowa::tytul() {
    akapit(T("Raport obliczeń: nośność przekroju prostokątnego na ściskanie (rozciąganie) ze zginaniem",
             "Calculation report: resistance of a rectangular section to axial force and bending"),
           Styl::Tytul);
    akapit(T("Krzywa interakcji N-M przekroju żelbetowego wg EN 1992-1-1",
             "N-M interaction curve of a reinforced-concrete section after EN 1992-1-1"));
    const OpisPrzekroju& o = s_.d.przekroj.opis;
    // An empty field prints as a dash. Any other field passes through nazwa_na_stronie, like every
    // typed name.
    auto tekst = [](const std::string& t) { return t.empty() ? std::string("—") : nazwa_na_stronie(t); };
    const ChwilaRaportu& c = s_.d.chwila;
    // Pads to two digits: 7 becomes "07" and 12 stays "12". The year is written as it is.
    auto dwie = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    const std::string godzina = dwie(c.godzina) + ":" + dwie(c.minuta);
    // English puts year, month and day with hyphens and a space before the time. Polish puts day,
    // month and year with dots and a comma before the time.
    const std::string chwila =
        po_angielsku() ? std::to_string(c.rok) + "-" + dwie(c.miesiac) + "-" + dwie(c.dzien) + " " + godzina
                       : dwie(c.dzien) + "." + dwie(c.miesiac) + "." + std::to_string(c.rok) + ", " + godzina;
    auto plik = [&](const PlikRaportu& p) {
        // A section never saved has no file name. Pending changes are stated after the name.
        std::string n = p.nazwa.empty() ? T("(niezapisany)", "(not saved)") : nazwa_na_stronie(p.nazwa);
        if (p.niezapisany) n += T(" — niezapisane zmiany", " — changes not saved");
        return n;
    };
    auto skrot = [&](const PlikRaportu& p) {
        // Only the first kCyfrySkrotu characters of the hash are printed, and substr clips to the
        // string's length, so a shorter hash prints whole. With unsaved changes, the hash is that
        // of the section as it would be saved.
        std::string h = p.sha256.substr(0, kCyfrySkrotu);
        if (p.niezapisany)
            h += T(" (przekrój, jak zostałby zapisany)", " (the section as it would be saved)");
        return h;
    };
    std::vector<WierszTabeli> w = {
        {{T("Projekt", "Project"), tekst(o.projekt), T("Rewizja", "Revision"), tekst(o.rewizja)}},
        {{T("Element", "Element"), tekst(o.element), T("Data i godzina", "Date and time"), chwila}},
        {{T("Plik przekroju", "Section file"), plik(s_.d.plik), "SHA-256", skrot(s_.d.plik)}},
    };
    // The combinations file gets its own row only when one was loaded.
    if (const auto& k = s_.d.plik_kombinacji)
        w.push_back({{T("Plik kombinacji", "Combinations file"), plik(*k), "SHA-256", skrot(*k)}});
    w.push_back({{T("Program", "Program"), "Rozuvoduz N-M " ROZ_WERSJA, "", ""}});
    // Four columns share the whole width: 0.14 + 0.38 + 0.14 + 0.34 = 1.
    dodaj(Tabela{{{0.14}, {0.38}, {0.14}, {0.34}}, {}, std::move(w)});

    // Who prepared, checked and approved it, each with a box to sign and to date.
    constexpr double kPodpis = 24;  // points
    // Each row of the signature table is kPodpis points high, and its signature and date cells are
    // left empty to be filled in by hand.
    dodaj(Tabela{
        {{0.16}, {0.36}, {0.3}, {0.18}},
        {"", T("Imię i nazwisko", "Name"), T("Podpis", "Signature"), T("Data", "Date")},
        {{{T("Opracował", "Prepared by"), tekst(o.autor), "", ""}, Barwa::Czarna, false, kPodpis},
         {{T("Sprawdził", "Checked by"), tekst(o.sprawdzil), "", ""}, Barwa::Czarna, false, kPodpis},
         {{T("Zatwierdził", "Approved by"), tekst(o.zatwierdzil), "", ""}, Barwa::Czarna, false, kPodpis}}});
}

// ---- 2. the assumptions, and what is not checked ----

void Budowa::zalozenia() {
    naglowek(T("Założenia i zakres", "Assumptions and scope"));
    const PlikPrzekroju& p = s_.d.przekroj;
    const StanObliczen& st = s_.stan;
    const DaneSlupa& d = p.slup;
    // The model number selects the concrete text below: models 1 and 2 each have their own, and
    // every other value gets the parabola-rectangle.
    const int m = p.model;

    // Symbols and clause numbers read the same in both languages, so both texts are identical.
    std::string krajowe =
        zastap(T("αcc = %1 (3.1.6(1)); γC = %2 (2.4.2.4); ", "αcc = %1 (3.1.6(1)); γC = %2 (2.4.2.4); "),
               {stale(p.alfa_cc, 2), format_ogolny(st.gammaC)});
    // Without γS, the text states that fyd was given directly and not derived from fyk.
    krajowe += p.gamma_S
                   ? zastap(T("γS = %1 (2.4.2.4); ", "γS = %1 (2.4.2.4); "), {format_ogolny(*p.gamma_S)})
                   : T("γS nie podano: fyd podano wprost; ", "γS not given: fyd given as such; ");
    krajowe += d.e0 ? T("e0 = max(h/30; 20 mm) (6.1(4)); ", "e0 = max(h/30; 20 mm) (6.1(4)); ")
                    : T("mimośród minimalny e0 wyłączony (6.1(4) nie stosowano); ",
                        "minimum eccentricity e0 switched off (6.1(4) not applied); ");
    // The imperfection, λlim and the curvature factor c concern the member only, so without l0
    // they are left out.
    if (d.l0) {
        krajowe += d.ei
                       ? zastap(T("ei = %1 mm podano (5.2(7)); ", "ei = %1 mm given (5.2(7)); "), {mm(*d.ei)})
                       : T("ei = l0/400 (5.2(7): θ0 = 1/200, αh = 1); ",
                           "ei = l0/400 (5.2(7): θ0 = 1/200, αh = 1); ");
        krajowe += zastap(T("λlim = 20·A·B·C/√n (5.8.3.1(1)); c = %1 (5.8.8.2(4)); ",
                            "λlim = 20·A·B·C/√n (5.8.3.1(1)); c = %1 (5.8.8.2(4)); "),
                          {format_ogolny(d.c)});
    }
    // The closing limits differ: a wall's vertical reinforcement follows 9.6.2, while a column's
    // follows 9.5.2, whose minimum also depends on NEd.
    krajowe += s_.sciana()
                   ? T("ściana: As,vmin = 0,002·Ac, As,vmax = 0,04·Ac (9.6.2(1)).",
                       "a wall: As,vmin = 0,002·Ac, As,vmax = 0,04·Ac (9.6.2(1)).")
                   : T("słup: As,min = max(0,10·NEd/fyd; 0,002·Ac), As,max = 0,04·Ac (9.5.2(2), (3)).",
                       "a column: As,min = max(0,10·NEd/fyd; 0,002·Ac), As,max = 0,04·Ac (9.5.2(2), (3)).");

    std::string beton;
    // Model 1 has fixed factors written into its text. Model 2's λ_b, η_b and strains come from
    // StanObliczen, since they depend on fck.
    if (m == 1)
        beton = T(
            "prostokątny blok naprężeń (3.1.7(3)): głębokość λ_b·x = 0,8·x, naprężenie η_b·fcd = fcd; "
            "εcu3 = 3,5 ‰ na krawędzi ściskanej; przy ściskaniu całego przekroju obrót wokół punktu "
            "(1 − εc3/εcu3)·h = h/2 od krawędzi ściskanej, εc3 = 1,75 ‰ (6.1(5), tablica 3.1).",
            "rectangular stress block (3.1.7(3)): depth λ_b·x = 0,8·x, stress η_b·fcd = fcd; εcu3 = 3,5 ‰ at "
            "the compressed edge; with the whole section compressed, rotation about the point "
            "(1 − εc3/εcu3)·h = h/2 from the compressed edge, εc3 = 1,75 ‰ (6.1(5), Table 3.1).");
    else if (m == 2)
        beton = zastap(T("prostokątny blok naprężeń dla betonu wysokiej wytrzymałości (3.1.7(3)): λ_b = %1, "
                         "η_b = %2; εcu3 = "
                         "%3 ‰ na krawędzi ściskanej; przy ściskaniu całego przekroju obrót wokół punktu (1 "
                         "− εc3/εcu3)·h od "
                         "krawędzi ściskanej, εc3 = %4 ‰ (6.1(5), tablica 3.1).",
                         "rectangular stress block for high-strength concrete (3.1.7(3)): λ_b = %1, η_b = "
                         "%2; εcu3 = %3 ‰ at "
                         "the compressed edge; with the whole section compressed, rotation about the point "
                         "(1 − εc3/εcu3)·h "
                         "from the compressed edge, εc3 = %4 ‰ (6.1(5), Table 3.1)."),
                       {stale(st.lambda, 3), stale(st.eta, 3), promile(st.epscu3), promile(st.epsc3)});
    else
        beton = T(
            "parabola-prostokąt (3.1.7(1)): n = 2, εc2 = 2,0 ‰, εcu2 = 3,5 ‰ na krawędzi ściskanej; przy "
            "ściskaniu całego przekroju obrót wokół punktu 3/7·h od krawędzi ściskanej, εc2 = 2,0 ‰ "
            "(6.1(5)).",
            "parabola-rectangle (3.1.7(1)): n = 2, εc2 = 2,0 ‰, εcu2 = 3,5 ‰ at the compressed edge; with "
            "the "
            "whole section compressed, rotation about the point 3/7·h from the compressed edge, εc2 = 2,0 ‰ "
            "(6.1(5)).");
    // The prefix is added after the choice, so each model's text starts in lower case and serves
    // both prefixes.
    if (po_angielsku())
        beton = "Concrete: " + beton;
    else
        beton = "Beton: " + beton;

    // With l0, the typed M is the member's equivalent first-order moment, and the end sections are
    // checked on their own. Without l0, M is simply the section's moment.
    std::string moment =
        d.l0 ? T("M (oraz MEd punktu projektowego) to zastępczy moment I rzędu elementu M0e = 0,6·M02 + "
                 "0,4·M01 ≥ "
                 "0,4·M02 (5.8.8.2(2)), wyznaczony przed wpisaniem; przekroje końcowe sprawdza się osobno, "
                 "jako "
                 "przekroje bez danych słupa.",
                 "M (and MEd of the design point) is the member's equivalent first-order moment M0e = "
                 "0,6·M02 + "
                 "0,4·M01 ≥ 0,4·M02 (5.8.8.2(2)), worked out before it was typed; the end sections are "
                 "checked "
                 "separately, as sections without member data.")
             : T("M to moment w przekroju; bez danych słupa nie ma smukłości ani efektów II rzędu.",
                 "M is the moment in the section; without member data there is no slenderness and no "
                 "second-order "
                 "effect.");
    // Added only when some load gives end moments. A braced and an unbraced member are judged
    // differently at their ends, and the text says which was done.
    if (s_.konce())
        moment +=
            " " +
            (d.usztywniony
                 ? T("Kombinacje z momentami końcowymi (M02 większy co do wartości, M01 drugi): oceniono "
                     "oba końce pręta z ich momentami i imperfekcją, bez M2, oraz środek z M0e = "
                     "0,6·M02 + 0,4·M01 ≥ 0,4·M02, imperfekcją i M2 (5.8.8.2(2)); rm = (M01 + NEd·ei)/(M02 + "
                     "NEd·ei), z imperfekcją w kierunku M02, dla każdej kombinacji (5.8.3.1(1)).",
                     "Combinations with end moments (M02 the larger in magnitude, M01 the other): both "
                     "ends judged with their moments and the imperfection, no M2, and mid-height with "
                     "M0e = 0,6·M02 + 0,4·M01 ≥ 0,4·M02, the imperfection and M2 (5.8.8.2(2)); rm = (M01 + "
                     "NEd·ei)/(M02 + NEd·ei), the imperfection in the direction of M02, for each "
                     "combination (5.8.3.1(1)).")
                 : T("Pręt nieusztywniony: rm = 1 (5.8.3.1(1)); kombinacje z momentami końcowymi oceniono "
                     "na końcu z M02, z imperfekcją i M2, i na drugim końcu bez M2 (5.8.8.2).",
                     "An unbraced member: rm = 1 (5.8.3.1(1)); combinations with end moments judged at "
                     "the end with M02, with the imperfection and M2, and at the other end without M2 "
                     "(5.8.8.2)."));

    // Whether any load bends about both axes. This picks the scope text and also drops "biaxial
    // bending" from the list of what was not checked.
    const bool dwukierunkowe = s_.ocena.dwukierunkowe();
    // With the exact method, the verdict comes from the N-My-Mz check, and the value of 5.39 is
    // shown beside it. Otherwise 5.38a/5.38b and 5.39 decide, and the exact check is shown beside
    // them.
    const std::string zginanie =
        dwukierunkowe
            ? (p.slup.metoda == MetodaUkosna::Dokladna
                   ? T("zginanie w płaszczyźnie wysokości h (My) i, dla kombinacji z Mz, dwukierunkowe "
                       "(5.8.9): werdykt z dokładnego sprawdzenia N-My-Mz, obok wartość 5.39",
                       "bending in the plane of its depth h (My) and, for combinations with Mz, about both "
                       "axes (5.8.9): the verdict by the exact N-My-Mz check, the value of 5.39 beside it")
                   : T("zginanie w płaszczyźnie wysokości h (My) i, dla kombinacji z Mz, dwukierunkowe "
                       "(5.8.9): warunki 5.38a i 5.38b, inaczej kryterium 5.39 z wykładnikiem a; obok "
                       "wartość "
                       "dokładnego sprawdzenia N-My-Mz",
                       "bending in the plane of its depth h (My) and, for combinations with Mz, about both "
                       "axes (5.8.9): the tests 5.38a and 5.38b, otherwise the criterion 5.39 with its "
                       "exponent a; the exact N-My-Mz check's value beside it"))
            : T("zginanie w płaszczyźnie wysokości h (jednokierunkowe)",
                "bending in the plane of its depth h (uniaxial)");
    // In the Not checked row the markers appear in the text as %2 before %1, and zastap fills them
    // by number, not by position. %1 is the reinforcement clause for a wall or a column; %2 is
    // empty when biaxial bending was judged.
    std::vector<WierszTabeli> w = {
        {{T("Norma", "Code"), T("EN 1992-1-1:2004 (z AC:2010); przekrój prostokątny, ",
                                "EN 1992-1-1:2004 (with AC:2010); rectangular section, ") +
                                  zginanie +
                                  T(", przekroje płaskie (6.1(2)), beton nie przenosi rozciągania (6.1(2)).",
                                    ", plane sections (6.1(2)), no tensile strength of concrete (6.1(2)).")}},
        {{T("Parametry krajowe", "Nationally determined"), krajowe}},
        {{T("Materiały", "Materials"),
          beton + T(" Stal: wykres dwuliniowy z poziomą gałęzią górną, bez granicy odkształcenia εud "
                    "(3.2.7(2) b)), "
                    "jednakowy przy ściskaniu i rozciąganiu; fyd, Es jak w danych.",
                    " Steel: bilinear with a horizontal top branch, no strain limit εud (3.2.7(2) b)), the "
                    "same in "
                    "compression and tension; fyd, Es as in the data.")}},
        {{T("Przekrój", "Section"),
          p.netto
              ? T("netto: beton wyparty przez pręty odjęty, siła warstwy (σs − σc)·Ai, σc naprężenie betonu "
                  "na wysokości warstwy według modelu.",
                  "net: the concrete the bars displace deducted, a layer's force (σs − σc)·Ai, σc the "
                  "concrete's stress at the layer's height under the model.")
              : T("brutto: pola prętów nie są odejmowane od betonu (przy dużym ściskaniu i dużym stopniu "
                  "zbrojenia η jest nieco mniejsze niż dla przekroju netto, który daje ustawienie netto = "
                  "tak).",
                  "gross: the bars' areas are not deducted from the concrete (under high compression and "
                  "heavy reinforcement η is somewhat below the net section's, which the setting netto = tak "
                  "gives).")}},
        {{T("Moment", "Moment"), moment}},
        {{T("Nie sprawdzano", "Not checked"),
          zastap(
              T("ścinania i skręcania (6.2, 6.3), stanów granicznych użytkowalności (rozdział 7), odporności "
                "ogniowej (EN 1992-1-2), %2metody nominalnej sztywności (5.8.7), zbrojenia poprzecznego i "
                "szczegółów konstrukcyjnych poza %1 (zakłady, zakotwienia), długości efektywnej l0 i "
                "współczynnika φef (podane, nie wyznaczone).",
                "shear and torsion (6.2, 6.3), serviceability (section 7), fire resistance (EN 1992-1-2), "
                "%2the nominal stiffness method (5.8.7), transverse reinforcement and detailing beyond %1 "
                "(laps, anchorage), the effective length l0 and φef (given, not derived)."),
              {s_.sciana() ? "9.6.2" : "9.5.2",
               dwukierunkowe ? "" : T("zginania dwukierunkowego (5.8.9), ", "biaxial bending (5.8.9), ")})}},
    };
    // Two columns, label and text, share 0.18 + 0.82 of the width.
    dodaj(Tabela{{{0.18}, {0.82}}, {}, std::move(w), true});
}

// ---- 3. the inputs ----

void Budowa::dane() {
    naglowek(T("Dane wejściowe", "Input data"));
    const PlikPrzekroju& p = s_.d.przekroj;
    const StanObliczen& st = s_.stan;
    // Index 0 is an empty entry, so the model number indexes these arrays directly.
    const char* modele_pl[] = {"", "1: prostokątny blok naprężeń, fck ≤ 50 MPa (3.1.7(3))",
                               "2: prostokątny blok naprężeń, fck > 50 MPa (3.1.7(3))",
                               "3: parabola-prostokąt, fck ≤ 50 MPa (3.1.7(1))"};
    const char* modele_en[] = {"", "1: rectangular stress block, fck ≤ 50 MPa (3.1.7(3))",
                               "2: rectangular stress block, fck > 50 MPa (3.1.7(3))",
                               "3: parabola-rectangle, fck ≤ 50 MPa (3.1.7(1))"};
    // Clamped so the index stays within the arrays, whatever model number the file holds.
    const int m = std::clamp(p.model, 1, 3);
    // Only a class name starting with "C" is named as a class of Table 3.1. Any other fck is
    // described as a strength that is not a class.
    const std::string klasa = klasa_betonu(st.fck);
    std::vector<WierszTabeli> w = {
        {{T("Model betonu", "Concrete model"), std::to_string(m), "", T(modele_pl[m], modele_en[m])}},
        {{"fck", format_ogolny(st.fck), "MPa",
          klasa.starts_with("C") ? zastap(T("klasa %1 (tablica 3.1)", "class %1 (Table 3.1)"), {klasa})
                                 : T("wytrzymałość charakterystyczna, nie klasa EN 206",
                                     "characteristic strength, not a class of EN 206")}},
        {{"αcc", stale(p.alfa_cc, 2), "–", "3.1.6(1)"}},
        {{"γC", format_ogolny(st.gammaC), "–", "2.4.2.4"}},
    };
    // fyd is shown as derived only when both fyk and γS are known. Otherwise it is the typed
    // value, written with format_ogolny as given.
    if (p.fyk && p.gamma_S) {
        w.push_back({{"fyk", format_ogolny(*p.fyk), "MPa",
                      T("wytrzymałość charakterystyczna stali (3.2.2)",
                        "characteristic strength of steel (3.2.2)")}});
        w.push_back({{"γS", format_ogolny(*p.gamma_S), "–", "2.4.2.4"}});
        // st.fyd is held in kPa, and dividing by 1000 gives the MPa of the Unit column: 434783
        // becomes 434.78.
        w.push_back({{"fyd = fyk/γS", stale(st.fyd / 1000, 2), "MPa", "3.2.7(2)"}});
    } else {
        w.push_back({{"fyd", format_ogolny(st.fyd / 1000), "MPa",
                      T("obliczeniowa granica plastyczności stali, podana wprost (nie podano fyk i γS)",
                        "design yield strength of steel, given as such (fyk and γS not given)")}});
    }
    // Es, b, h and the design point follow in every case. st.es is divided by 1000 to give GPa.
    for (WierszTabeli r :
         std::vector<WierszTabeli>{{{"Es", format_ogolny(st.es / 1000), "GPa", "3.2.7(4)"}},
                                   {{"b", stale(st.szerokosc, 3), "m", T("szerokość", "width")}},
                                   {{"h", stale(st.wysokosc, 3), "m", T("wysokość", "depth")}},
                                   {{"NEd", kN(s_.punkt.N), "kN",
                                     T("siła osiowa punktu projektowego (ściskanie +)",
                                       "axial force of the design point (compression +)")}},
                                   {{"MEd", kN(s_.punkt.M), "kNm",
                                     T("moment punktu projektowego (ściska górną krawędź +)",
                                       "moment of the design point (upper edge compressed +)")}}})
        w.push_back(std::move(r));
    // The column shares add up to the whole width: 0.22 + 0.16 + 0.09 + 0.53 = 1.
    dodaj(Tabela{{{0.22, Wyrownanie::Lewo}, {0.16, Wyrownanie::Prawo}, {0.09}, {0.53}},
                 {T("Wielkość", "Quantity"), T("Wartość", "Value"), T("Jedn.", "Unit"), T("Uwagi", "Notes")},
                 std::move(w)});

    // Beside the sketch: the layers, then the member data.
    Obok o;
    // The left column, holding text and tables, takes 60% of the width; the sketch gets the rest.
    o.udzial_lewej = 0.6;
    o.lewa.push_back(
        Blok{Akapit{T("Warstwy zbrojenia: ai od dolnej krawędzi; d₁ = h − ai (przekrój jak "
                      "wprowadzony), d₂ = ai (przekrój odwrócony)",
                      "Reinforcement layers: ai above the lower edge; d₁ = h − ai (the section as "
                      "entered), d₂ = ai (the section turned over)"),
                    Styl::Drobny, Barwa::Czarna, true}});
    std::vector<WierszTabeli> warstwy;
    // Layers are numbered from 1 to kWarstwy, and the arrays of StanObliczen are read from index
    // 1. Example: h = 0.500 m and ai = 0.050 m give d₁ = 0.450 m and d₂ = 0.050 m. ta1 holds m²,
    // printed here in cm².
    for (int j = 1; j <= kWarstwy; ++j)
        warstwy.push_back({{std::to_string(j), stale(st.th1[j], 3), cm2(st.ta1[j]),
                            stale(st.wysokosc - st.th1[j], 3), stale(st.th1[j], 3)}});
    const KolumnaTabeli liczba{1, Wyrownanie::Prawo};
    o.lewa.push_back(Blok{Tabela{{{1}, liczba, liczba, liczba, liczba},
                                 {T("Warstwa", "Layer"), "ai [m]", "Ai [cm²]", "d₁ [m]", "d₂ [m]"},
                                 std::move(warstwy),
                                 true}});
    o.lewa.push_back(Blok{Akapit{
        (p.netto ? T("Przekrój netto: beton wyparty przez pręty odjęty (siła warstwy (σs − σc)·Ai).",
                     "Net section: the concrete the bars displace deducted (a layer's force (σs − σc)·Ai).")
                 : T("Przekrój brutto: pola prętów nie odjęte od betonu.",
                     "Gross section: the bars' areas not deducted from the concrete.")) +
            " " +
            (s_.sciana() ? T("Ściana: granice zbrojenia pionowego 9.6.2.",
                             "A wall: limits of the vertical reinforcement 9.6.2.")
                         : T("Słup: granice zbrojenia 9.5.2.", "A column: reinforcement limits 9.5.2.")),
        Styl::Drobny}});
    const DaneSlupa& d = p.slup;
    // Without an effective length there is no member, so one paragraph says so and states whether
    // e0 is applied.
    if (!d.l0) {
        o.lewa.push_back(Blok{
            Akapit{T("Element: sam przekrój, bez danych słupa (bez smukłości i efektów II rzędu).",
                     "Member: the section alone, no member data (no slenderness, no second-order effects).") +
                       " " +
                       (d.e0 ? T("Mimośród minimalny e0 stosowany (6.1(4)).",
                                 "Minimum eccentricity e0 applied (6.1(4)).")
                             : T("Mimośród minimalny e0 nie jest stosowany.",
                                 "Minimum eccentricity e0 not applied.")),
                   Styl::Drobny}});
    } else {
        o.lewa.push_back(Blok{Akapit{T("Dane słupa", "Member data"), Styl::Wyrozniony, Barwa::Czarna, true}});
        // An optional value prints with its decimals, or as "not given".
        auto albo = [&](const std::optional<double>& v, int miejsca) {
            return v ? stale(*v, miejsca) : T("nie podano", "not given");
        };
        // rm is 1 for an unbraced member, is worked out per combination when end moments are
        // given, and is otherwise the typed rm or "not given". ei is the given value or ei(l0),
        // labelled l0/400, so l0 = 4 m shows 10 mm.
        o.lewa.push_back(Blok{Tabela{
            {{0.2}, {0.2, Wyrownanie::Prawo}, {0.08}, {0.52}},
            {},
            {{{"l0", stale(*d.l0, 3), "m", T("długość efektywna (5.8.3.2)", "effective length (5.8.3.2)")}},
             {{"φef", albo(d.fi_ef, 2), "–",
               T("efektywny wsp. pełzania (5.8.4)", "effective creep ratio (5.8.4)")}},
             {{"rm",
               !d.usztywniony ? std::string("1")
               : s_.konce()   ? T("każdej kombinacji", "per combination")
                              : albo(d.rm, 2),
               "–",
               s_.konce()
                   ? T("(M01 + NEd·ei)/(M02 + NEd·ei), imperfekcja w kierunku M02 (5.8.3.1(1))",
                       "(M01 + NEd·ei)/(M02 + NEd·ei), the imperfection in M02's direction (5.8.3.1(1))")
                   : std::string("M01/M02 (5.8.3.1(1))")}},
             {{"c", format_ogolny(d.c), "–",
               T("rozkład krzywizny (5.8.8.2(4))", "curvature distribution (5.8.8.2(4))")}},
             {{"ei", mm(d.ei ? *d.ei : ei(*d.l0)), "mm",
               (d.ei ? std::string() : std::string("l0/400, ")) +
                   T("imperfekcja (5.2(7))", "imperfection (5.2(7))")}},
             {{"e0", d.e0 ? T("tak", "yes") : T("nie", "no"), "",
               T("mimośród minimalny (6.1(4))", "minimum eccentricity (6.1(4))")}},
             {{T("usztywniony", "braced"), d.usztywniony ? T("tak", "yes") : T("nie", "no"), "",
               T("pręt usztywniony (5.8.3.1, 5.8.8.2)", "a braced member (5.8.3.1, 5.8.8.2)")}}},
            true}});
    }
    // The sketch as the window's box draws it.
    WymiaryPrzekroju wym = czytaj_wymiary(s_.formularz);
    // The bars the file gives, as dots where they lie.
    wym.prety = prety_podane(p.prety, wym.b, wym.a);
    // The sketch is drawn as the window draws it, on a canvas of kSzkicW × kSzkicH pixels.
    PlotnoPrzebiegu szkic(kSzkicW, kSzkicH);
    Rysowanie_Przekroju(szkic, wym);
    auto rysunek = std::make_shared<Rysunek>();
    // The drawn path is moved into the shared Rysunek, and szkic is not used afterwards.
    rysunek->dodaj(std::move(szkic.przebieg));
    // The sketch goes in the right column, with no warning strip.
    o.prawa.push_back(Blok{Rycina{rysunek, kSzkicW, kSzkicH, {}}});
    o.prawa.push_back(
        Blok{Akapit{zastap(T("b × h = %1 × %2 m; zielone: warstwy o niezerowym polu; M > 0 ściska "
                             "górną krawędź, N > 0: ściskanie",
                             "b × h = %1 × %2 m; green: layers with an area; M > 0 compresses the "
                             "upper edge, N > 0: compression"),
                           {stale(wym.b, 3), stale(wym.h, 3)}),
                    Styl::Drobny}});
    // The side-by-side block is added first, and prety adds the bars table right after it.
    dodaj(std::move(o));
    prety();
}

// The bars that would give each layer's area: a hint, the areas are what the calculation uses.
void Budowa::prety() {
    const PrzekrojSlupa& p = s_.sprawdzenie.przekroj();
    const UkladPretow& podane = s_.d.przekroj.prety;
    std::vector<WierszTabeli> w;
    bool podpowiedz = false;
    for (int j = 1; j <= kWarstwy; ++j) {
        // Layers with no area are skipped. !(A > 0) also skips a NaN area, which a test of A <= 0
        // would let through.
        if (!(p.A[j] > 0)) continue;
        // Converts m² to cm²: 0.000628 m² becomes 6.28 cm².
        const double A = p.A[j] * 10000;
        // The bars the file gives are the layer's; where it gives none, those that would fit.
        if (const auto& b = podane.warstwy[static_cast<std::size_t>(j)]) {
            w.push_back({{std::to_string(j), stale(A, 2),
                          std::to_string(b->n) + " φ" + format_ogolny(b->fi) + T(" (podane)", " (given)")}});
            continue;
        }
        // Set once any layer's bars were chosen by dobierz_prety instead of being given. This adds
        // the hint text and the longer column heading.
        podpowiedz = true;
        w.push_back({{std::to_string(j), stale(A, 2),
                      opis_pretow(dobierz_prety(p, A, s_.sciana(), podane.a_b), s_.d.jezyk)}});
    }
    // If no layer has an area, neither the paragraph nor the table is added.
    if (w.empty()) return;
    // The corner bars' distance from the sides is the a_b given in the file, or else
    // odsuniecie_od_bokow of the section.
    const std::string boki =
        podane.a_b ? zastap(T("środki prętów narożnych a_b = %1 m od boków (podane)",
                              "the corner bars' centres a_b = %1 m from the sides (given)"),
                            {stale(*podane.a_b, 3)})
                   : zastap(T("środki prętów narożnych %1 m od boków (jak warstwy skrajne)",
                              "the corner bars' centres %1 m from the sides (as the outer layers)"),
                            {stale(odsuniecie_od_bokow(p), 3)});
    std::string t =
        T("Pręty warstw: podane w pliku przekroju", "The layers' bars: as the section file gives them");
    if (podpowiedz)
        t +=
            T(", a gdzie ich nie podano, te, które dają pole warstwy (podpowiedź; do obliczeń przyjęto pola "
              "Ai): "
              "jednej średnicy 10–40 mm, z odstępem w świetle ≥ max(φ; 20 mm; dg + 5 mm), dg = 16 mm "
              "(8.2(2)); ",
              ", and where it gives none, those that give the layer's area (a hint; the calculation uses the "
              "areas Ai): of one diameter of 10–40 mm, at a clear spacing ≥ max(φ; 20 mm; dg + 5 mm), dg = "
              "16 "
              "mm (8.2(2)); ") +
            (s_.sciana()
                 ? T("ściany: pręty na metr długości b, w rozstawie co 10 mm, nie większym niż 3·h i "
                     "400 mm (9.6.2(3))",
                     "a wall: bars per metre of its length b, at a spacing of whole 10 mm within 3·h and "
                     "400 mm (9.6.2(3))")
                 : T("słupa: co najmniej po jednym w narożach (9.5.2(4)), w szerokości b",
                     "a column: one in each corner at least (9.5.2(4)), within the width b"));
    t += "; " + boki + ".";
    akapit(t, Styl::Drobny, Barwa::Czarna, true);
    // Three columns share 0.1 + 0.13 + 0.77 of the width.
    dodaj(Tabela{{{0.1, Wyrownanie::Prawo}, {0.13, Wyrownanie::Prawo}, {0.77}},
                 {T("Warstwa", "Layer"), "Ai [cm²]",
                  podpowiedz ? T("Pręty (podane, albo układy, które się mieszczą, najmniejsze pole najpierw)",
                                 "Bars (given, or arrangements that fit, least area first)")
                             : T("Pręty", "Bars")},
                 std::move(w),
                 true});
}

// ---- 4. the derived values, each with its clause ----

void Budowa::pochodne() {
    naglowek(T("Wartości pochodne", "Derived values"));
    const StanObliczen& st = s_.stan;
    const int m = s_.d.przekroj.model;
    std::vector<WierszTabeli> w;
    auto wiersz = [&](const std::string& wielkosc, const std::string& wartosc, const std::string& jedn,
                      const std::string& klauzula) {
        w.push_back({{wielkosc, wartosc, jedn, klauzula}});
    };
    // st.fcd is held in kPa like fyd, hence the division by 1000 to give MPa.
    wiersz("fcd = αcc·fck/γC", stale(st.fcd / 1000, 2), "MPa", "3.1.6(1)");
    wiersz("εyd = fyd/Es", promile(st.epsyd), "‰", "3.2.7(2)");
    // The stress block's factors are λ_b and η_b: λ is the slenderness and η the utilisation.
    const std::string tablica = T("tablica 3.1", "Table 3.1");
    // Each model lists only its own factors. As in the assumptions, any model other than 1 and 2
    // gets the parabola-rectangle rows.
    if (m == 1) {
        wiersz(T("λ_b (głębokość bloku)", "λ_b (depth of the block)"), stale(0.8, 2), "–",
               "3.1.7(3), (3.19)");
        wiersz(T("η_b (wytrzymałość bloku)", "η_b (strength of the block)"), stale(1.0, 2), "–",
               "3.1.7(3), (3.21)");
    } else if (m == 2) {
        wiersz("λ_b = 0,8 − (fck − 50)/400", stale(st.lambda, 3), "–", "3.1.7(3), (3.20)");
        wiersz("η_b = 1,0 − (fck − 50)/200", stale(st.eta, 3), "–", "3.1.7(3), (3.22)");
        wiersz("εc3", promile(st.epsc3), "‰", tablica);
        wiersz("εcu3", promile(st.epscu3), "‰", tablica);
    } else {
        wiersz("εc2", promile(st.epsc2), "‰", tablica);
        wiersz("εcu2", promile(st.epscu2), "‰", tablica);
        wiersz("n", stale(2.0, 1), "–", "3.1.7(1), (3.17)");
    }
    // e0 appears only where the design point applied it.
    const PunktOceniany& pp = s_.ocena_punktu.punkt;
    if (pp.e0) wiersz("e0 = max(h/30; 20 mm)", mm(*pp.e0), "mm", "6.1(4)");
    // The reinforcement rows exist only where the result gives limits. A wall's bounds come from
    // 9.6.2; a column's come from 9.5.2, with a minimum that depends on the largest NEd.
    if (const auto& g = s_.granice) {
        wiersz("As = ΣAi", cm2(g->As), "cm²", "");
        if (g->element == Element::Sciana) {
            wiersz("As,vmin = 0,002·Ac", cm2(g->As_min), "cm²", "9.6.2(1)");
            wiersz("As,vmax = 0,04·Ac", cm2(g->As_max), "cm²", "9.6.2(1)");
        } else {
            wiersz("As,min = max(0,10·NEd,max/fyd; 0,002·Ac)", cm2(g->As_min), "cm²", "9.5.2(2)");
            wiersz("As,max = 0,04·Ac", cm2(g->As_max), "cm²", "9.5.2(3)");
        }
    }
    dodaj(Tabela{
        {{0.4}, {0.18, Wyrownanie::Prawo}, {0.1}, {0.32}},
        {T("Wielkość", "Quantity"), T("Wartość", "Value"), T("Jedn.", "Unit"), T("Klauzula", "Clause")},
        std::move(w)});
}

// ---- the member: slenderness and the second-order moment, for each load that governs ----

void Budowa::smuklosc() {
    // Without an effective length there is no slenderness. No heading is added, so no heading
    // number is used up.
    if (!s_.d.przekroj.slup.l0) return;
    naglowek(T("Smukłość i efekty II rzędu (metoda nominalnej krzywizny)",
               "Slenderness and second-order effects (nominal curvature method)"));
    const PunktOceniany& pp = s_.ocena_punktu.punkt;
    // The design point, the governing combination and the one with the largest axial force (the
    // most slender, λlim falling with n), those of them in compression, each once.
    std::vector<std::pair<std::string, const PunktOceniany*>> punkty;
    // A point has slup only where the result computed its slenderness, which the paragraph below
    // ties to compression.
    if (pp.slup) punkty.push_back({"(NEd, MEd)", &pp});
    // On a tie the first combination read is kept, since only a strictly larger NEd replaces it.
    std::optional<std::size_t> najwieksza_N;
    for (std::size_t i = 0; i < s_.oceny.size(); ++i)
        if (!najwieksza_N || s_.oceny[i].punkt.NEd > s_.oceny[*najwieksza_N].punkt.NEd) najwieksza_N = i;
    std::vector<std::size_t> kombinacje;
    // The governing combination comes first, then the one with the largest NEd, each only if it
    // has slenderness values and is not already listed. When one combination is both, it gets a
    // single column.
    for (const std::optional<std::size_t>& k : {s_.decydujaca, najwieksza_N})
        if (k && s_.oceny[*k].punkt.slup &&
            std::find(kombinacje.begin(), kombinacje.end(), *k) == kombinacje.end())
            kombinacje.push_back(*k);
    for (const std::size_t k : kombinacje)
        punkty.push_back({nazwa_w_tabeli(k), &s_.oceny[k].punkt});
    // With no compressed point at all, one sentence takes the place of the table.
    if (punkty.empty()) {
        akapit(T(
            "Żadne obciążenie nie ściska przekroju (NEd ≤ 0): smukłość i efekty II rzędu nie dotyczą.",
            "No load compresses the section (NEd ≤ 0): slenderness and second-order effects do not apply."));
        return;
    }
    struct Pozycja {
        std::string nazwa, jedn, klauzula;
        std::function<std::string(const PunktOceniany&)> wartosc;
    };
    // These are null where the part is absent: s for the slenderness and k2 for the second-order
    // values. Per the table's note, the second-order values are absent where λ < λlim, and each
    // affected row then shows "–".
    auto s = [](const PunktOceniany& p) { return p.slup ? &*p.slup : nullptr; };
    auto k2 = [](const PunktOceniany& p) { return p.drugi_rzad ? &*p.drugi_rzad : nullptr; };
    const std::string nd = "–";
    // Each row pairs a quantity with a function that reads it from a point. The lambdas capture s,
    // k2 and nd by reference and are called only within this method. The last two rows, M0Ed and
    // MEd, always have a value.
    const std::vector<Pozycja> pozycje = {
        {"ei", "mm", "5.2(7)", [&](const PunktOceniany& p) { return s(p) ? mm(s(p)->ei) : nd; }},
        {"i = h/√12", "mm", "5.8.3.2(1)", [&](const PunktOceniany& p) { return s(p) ? mm(s(p)->i) : nd; }},
        {"λ = l0/i", "–", "5.8.3.2(1)",
         [&](const PunktOceniany& p) { return s(p) ? stale(s(p)->lambda, 1) : nd; }},
        {"A", "–", "5.8.3.1(1)", [&](const PunktOceniany& p) { return s(p) ? stale(s(p)->A, 3) : nd; }},
        {"B = √(1 + 2ω)", "–", "5.8.3.1(1)",
         [&](const PunktOceniany& p) { return s(p) ? stale(s(p)->B, 3) : nd; }},
        {"C", "–", "5.8.3.1(1)", [&](const PunktOceniany& p) { return s(p) ? stale(s(p)->C, 3) : nd; }},
        {"n = NEd/(Ac·fcd)", "–", "5.8.3.1(1)",
         [&](const PunktOceniany& p) { return s(p) ? stale(s(p)->n, 3) : nd; }},
        {"λlim = 20·A·B·C/√n", "–", "5.8.3.1(1)",
         [&](const PunktOceniany& p) { return s(p) ? stale(s(p)->lambda_lim, 1) : nd; }},
        {"1/r0 = εyd/(0,45·d)", "1/m", "5.8.8.3(1)",
         [&](const PunktOceniany& p) { return k2(p) ? stale(k2(p)->krzywizna0, 5) : nd; }},
        {"Kr", "–", "5.8.8.3(3)", [&](const PunktOceniany& p) { return k2(p) ? stale(k2(p)->Kr, 3) : nd; }},
        {"Kφ = max(1; 1 + β·φef)", "–", "5.8.8.3(4)",
         [&](const PunktOceniany& p) { return k2(p) ? stale(k2(p)->Kfi, 3) : nd; }},
        {"1/r = Kr·Kφ·1/r0", "1/m", "5.8.8.3(1)",
         [&](const PunktOceniany& p) { return k2(p) ? stale(k2(p)->krzywizna, 5) : nd; }},
        {"e2 = (1/r)·l0²/c", "mm", "5.8.8.2(3)",
         [&](const PunktOceniany& p) { return k2(p) ? mm(k2(p)->e2) : nd; }},
        {"M2 = NEd·e2", "kNm", "5.8.8.2(3)",
         [&](const PunktOceniany& p) { return k2(p) ? kN(k2(p)->M2) : nd; }},
        {"M0Ed = M ± NEd·ei, |M0Ed| ≥ NEd·e0", "kNm", "5.2(7), 6.1(4)",
         [&](const PunktOceniany& p) { return kN(p.M0Ed); }},
        {"MEd = M0Ed + M2", "kNm", "5.8.8.2(1)", [&](const PunktOceniany& p) { return kN(p.MEd); }},
    };
    // The names take 0.27, the points share 0.5, and unit and clause take 0.08 and 0.15, which
    // together make 1. With three points, each value column gets about 0.167.
    std::vector<KolumnaTabeli> kol = {{0.27}};
    for (std::size_t i = 0; i < punkty.size(); ++i)
        kol.push_back({0.5 / static_cast<double>(punkty.size()), Wyrownanie::Prawo});
    kol.push_back({0.08});
    kol.push_back({0.15});
    std::vector<std::string> nagl = {T("Wielkość", "Quantity")};
    for (const auto& p : punkty)
        nagl.push_back(p.first);
    nagl.push_back(T("Jedn.", "Unit"));
    nagl.push_back(T("Klauzula", "Clause"));
    std::vector<WierszTabeli> wiersze;
    // One row per quantity, with one value per point column, in the order of punkty.
    for (const Pozycja& poz : pozycje) {
        WierszTabeli r;
        r.komorki.push_back(poz.nazwa);
        for (const auto& p : punkty)
            r.komorki.push_back(poz.wartosc(*p.second));
        r.komorki.push_back(poz.jedn);
        r.komorki.push_back(poz.klauzula);
        wiersze.push_back(std::move(r));
    }
    dodaj(Tabela{std::move(kol), std::move(nagl), std::move(wiersze), false, true});
    // %1 names the columns present, so the governing combination is mentioned only when there is
    // one.
    akapit(
        zastap(T("Kolumny: %1 kombinacja o największym NEd (λlim maleje z n), te z nich, "
                 "które ściskają przekrój. Efekty II rzędu pomija się, gdy λ < λlim (5.8.3.1(1)); w "
                 "przeciwnym razie MEd = M0Ed + M2 (5.8.8.2(1)). „–”: nie dotyczy (NEd ≤ 0 albo λ < λlim).",
                 "Columns: %1 the combination with the largest NEd (λlim falls with n), "
                 "those of them that compress the section. Second-order effects are ignored while λ < λlim "
                 "(5.8.3.1(1)); otherwise MEd = M0Ed + M2 (5.8.8.2(1)). “–”: does not apply (NEd ≤ 0 or "
                 "λ < λlim)."),
               {s_.decydujaca ? T("punkt projektowy, kombinacja decydująca i",
                                  "the design point, the governing combination and")
                              : T("punkt projektowy i", "the design point and")}),
        Styl::Drobny);
}

// ---- 5. the diagram ----

void Budowa::wykres() {
    naglowek(T("Wykres interakcji N-M", "N-M interaction diagram"));
    // The grid steps are read from the section's file in the same way the window reads them, so
    // the report's diagram uses the same grid.
    const KrokiSiatki kroki = czytaj_kroki(s_.formularz);
    const SkalaWykresu sk = skala_wykresu(kWykresW, kWykresH, s_.stan, kroki);
    // Labels at a step of the grid at which they fit, measured in the drawings' font.
    const CzcionkaTrueType& f = *czcionki_raportu().zwykla;
    double szer_etykiety = 0;
    // Four candidate columns are measured. Column j reads (mL + j)·sM kNm, so j = 0 and C − 1 are
    // the two ends, while −mL and −mL − 1 give 0 and −sM. Candidates outside 0…C − 1 are skipped.
    // Example: mL = −3, C = 8, sM = 50 gives −150, 200, 0 and −50 kNm.
    for (Wsp j : {Wsp{0}, sk.C - 1, -sk.mL, -sk.mL - 1})
        if (j >= 0 && j < sk.C)
            szer_etykiety = std::max(
                szer_etykiety, f.szerokosc(format_ogolny(static_cast<double>(sk.mL + j) * sk.sM) + " kNm",
                                           kCzcionkaRysunku));
    // A row label needs a text row plus 3 px, and a column label needs the widest label plus 14
    // px.
    const EtykietySiatki etykiety{krok_etykiet(sk.ch, kWierszRysunku + 3),
                                  krok_etykiet(sk.cw, szer_etykiety + 14), true};

    // Markers that fall on one pixel with the same look are one marker: a hundred thousand
    // combinations draw as the few thousand places they fill.
    std::vector<ZnacznikKombinacji> znaczniki;
    // Keyed by the pixel, the further place fields of miejsce_znacznika and the kind of marker. A
    // key already present means the marker would be drawn again on top of itself.
    std::map<std::tuple<Wsp, Wsp, int, int, int>, bool> zajete;
    std::optional<std::pair<MiejsceZnacznika, std::string>> podpis;
    for (std::size_t i = 0; i < s_.oceny.size(); ++i) {
        const OcenaObciazenia& o = s_.oceny[i];
        // decydujaca is an index among the combinations, the same index as i here.
        const bool decyduje = s_.decydujaca == i;
        ZnacznikKombinacji z{o.punkt.MEd, o.punkt.NEd, o.werdykt.nosnosc, {}, !o.werdykt.ustalony, false};
        const auto m = miejsce_znacznika(sk, kWykresW, kWykresH, z.M, z.N);
        // A marker off the canvas is neither drawn nor named.
        if (!m) continue;
        // The governing one's name is set below, where it fits.
        if (decyduje) podpis = {*m, skrocona(nazwa(i), kDlugoscNazwy)};
        // Carried, not carried and no verdict are drawn differently, so each kind keeps its own
        // marker even on a shared pixel.
        const int rodzaj = z.bez_werdyktu ? 2 : z.nosna ? 1 : 0;
        // The governing load is drawn whatever else is there. Because the test short-circuits, it
        // reserves no place, so a later marker on its pixel is still drawn.
        if (!decyduje && !zajete.emplace(std::tuple{m->x, m->y, m->kx, m->ky, rodzaj}, true).second) continue;
        znaczniki.push_back(std::move(z));
    }
    PlotnoPrzebiegu pl(kWykresW, kWykresH, 4096);
    // Drawn in layers: the curve and grid first, the markers over them, then the governing name,
    // and the design point last, on top.
    Rysowanie_Wykresu(pl, s_.stan, kroki, etykiety);
    Rysowanie_Kombinacji(pl, s_.stan, kroki, znaczniki);
    // The governing one's name where the window puts it, moved left as far as it must to end within
    // the diagram (the window's canvas cannot measure it); its box white, as the window's.
    if (podpis) {
        const double szer = f.szerokosc(podpis->second, kCzcionkaRysunku);
        // Clamped between 0 and the last start at which the text ends 2 px before the right edge.
        // Example: on a width of 660, a name 100.3 px wide rounds up to 101, so x is at most 557.
        // A name wider than the diagram starts at 0.
        const Wsp x = std::max<Wsp>(
            0, std::min<Wsp>(podpis->first.x_podpisu(), kWykresW - 2 - static_cast<Wsp>(std::ceil(szer))));
        pl.kolor_pedzla(kBialy);
        pl.tekst(x, podpis->first.y_podpisu(), podpis->second);
    }
    // A design point too far off for a pixel coordinate is in the tables alone.
    try {
        // Only Blad is caught here; any other exception still ends the building of the report.
        Rysowanie_Kropki(pl, s_.stan, kroki, s_.punkt,
                         PunktNM{s_.ocena_punktu.punkt.MEd, s_.ocena_punktu.punkt.NEd});
    } catch (const Blad&) {
    }
    auto rysunek = std::make_shared<Rysunek>();
    rysunek->dodaj(std::move(pl.przebieg));
    // Outside the model's range, and with the limits of 9.5.2 passed, the strip the window shows.
    std::vector<std::string> pasek =
        najwyzej(s_.ocena.ostrzezenia(s_.d.jezyk), kOstrzezenNaWykresie, s_.d.jezyk);
    dodaj(Rycina{rysunek, kWykresW, kWykresH, std::move(pasek)});
    // The grid steps in the caption are the same steps the diagram was drawn with.
    akapit(
        zastap(
            T("Wykres: M [kNm] poziomo, N [kN] pionowo (ściskanie w górę); zielona kropka: punkt projektowy "
              "(NEd, MEd), pierścień: punkt oceniany po uwzględnieniu e0, ei i M2; kółka: kombinacje "
              "przeniesione, czerwone krzyżyki: nieprzeniesione, szare: bez werdyktu; nazwa przy kombinacji "
              "decydującej. Siatka co %1 kN i %2 kNm.",
              "Diagram: M [kNm] horizontally, N [kN] vertically (compression up); green disc: the design "
              "point (NEd, MEd), ring: the point judged with e0, ei and M2; circles: combinations carried, "
              "red "
              "crosses: not carried, grey: no verdict; the governing one named. Grid of %1 kN and %2 kNm."),
            {format_ogolny(kroki.sN), format_ogolny(kroki.sM)}),
        Styl::Drobny);
}

// ---- 6. the verdict ----

void Budowa::werdykt() {
    naglowek(T("Werdykt", "Verdict"));
    akapit(T("η: wykorzystanie nośności wzdłuż promienia od początku układu do punktu (MEd, NEd) na krzywej "
             "interakcji (6.1); MRd+ i MRd−: momenty graniczne przy NEd. MEd: moment oceniany, z mimośrodem "
             "minimalnym (6.1(4)), imperfekcją (5.2(7)) i momentem II rzędu (5.8.8).",
             "η: utilisation along the ray from the origin through (MEd, NEd) to the interaction curve "
             "(6.1); MRd+ "
             "and MRd−: the moment capacities at NEd. MEd: the moment judged, with the minimum eccentricity "
             "(6.1(4)), the imperfection (5.2(7)) and the second-order moment (5.8.8)."),
           Styl::Drobny, Barwa::Czarna, true);
    // Each row gives the load's NEd, M as loaded and MEd as judged, then η, both capacities and
    // the verdict, coloured by barwa.
    auto wiersz = [&](const std::string& nazwa, const OcenaObciazenia& o) {
        const Werdykt& w = o.werdykt;
        return WierszTabeli{{nazwa, kN(o.punkt.NEd), kN(o.punkt.M), kN(o.punkt.MEd), eta(w), mrd(w, true),
                             mrd(w, false), slowo(w)},
                            barwa(w)};
    };
    // The design point always has a row. The governing combination follows it only when there is
    // one with a verdict.
    std::vector<WierszTabeli> w = {wiersz(T("punkt projektowy", "design point"), s_.ocena_punktu)};
    if (s_.decydujaca) w.push_back(wiersz(nazwa_w_tabeli(*s_.decydujaca), s_.oceny[*s_.decydujaca]));
    const KolumnaTabeli liczba{0.09, Wyrownanie::Prawo};
    dodaj(Tabela{
        {{0.15}, liczba, liczba, liczba, {0.08, Wyrownanie::Prawo}, liczba, liczba, {0.23}},
        {"", "NEd [kN]", "M [kNm]", "MEd [kNm]", "η", "MRd+ [kNm]", "MRd− [kNm]", T("Werdykt", "Verdict")},
        std::move(w)});
    if (s_.decydujaca)
        akapit(T("Decydująca spośród kombinacji (największe η): ",
                 "Governing among the combinations (largest η): ") +
               nazwa(*s_.decydujaca));
    // The whole verdict in one line, large: every load judged, or the first reason there is none.
    if (!s_.ocena.werdykt_dany()) {
        // Relies on the result giving at least one warning whenever there is no verdict. The first
        // warning is printed large, and the rest appear in the Warnings section.
        akapit(s_.ocena.ostrzezenia(s_.d.jezyk).front(), Styl::Werdykt, Barwa::Ostrzezenie);
        return;
    }
    std::size_t nie = 0;  // of every load, the design point among them
    // Counts every load whose nosnosc is false across oceny(), the design point included.
    for (const OcenaObciazenia& o : s_.ocena.oceny())
        nie += !o.werdykt.nosnosc;
    // The word and colour follow ocena.przeniesione(), not the count above.
    const bool nosnosc = s_.ocena.przeniesione();
    std::string t = nosnosc ? T("✔ nośność wystarczająca", "✔ capacity sufficient")
                            : T("✘ nośność przekroczona", "✘ capacity exceeded");
    // The counts are added only when there are combinations; a design point judged alone gets just
    // the word.
    if (!s_.oceny.empty())
        t += zastap(
            T(" — punkt projektowy i %1, nieprzeniesionych: %2", " — design point and %1, not carried: %2"),
            {ile_kombinacji(s_.oceny.size(), s_.d.jezyk), std::to_string(nie)});
    akapit(t, Styl::Werdykt, nosnosc ? Barwa::Zielona : Barwa::Czerwona);
}

// ---- 7. the combinations ----

void Budowa::kombinacje() {
    naglowek(T("Kombinacje obciążeń", "Load combinations"));
    // Only the design point was judged, so one sentence is added and no table.
    if (s_.oceny.empty()) {
        akapit(T("Brak kombinacji: oceniono punkt projektowy (NEd, MEd).",
                 "No combinations: the design point (NEd, MEd) was judged."));
        return;
    }
    std::size_t nosne = 0, nienosne = 0, bez = 0;
    // Each load is counted once: first by whether it has a verdict, then as carried or not. The
    // three counts add up to oceny.size().
    for (const OcenaObciazenia& o : s_.oceny)
        (!o.werdykt.ustalony ? bez : o.werdykt.nosnosc ? nosne : nienosne) += 1;
    akapit(
        zastap(T("Kombinacji: %1 — nośność wystarczająca: %2, nośność przekroczona: %3, brak werdyktu: %4.",
                 "Combinations: %1 — capacity sufficient: %2, capacity exceeded: %3, no verdict: %4."),
               {std::to_string(s_.oceny.size()), std::to_string(nosne), std::to_string(nienosne),
                std::to_string(bez)}),
        Styl::Tekst, Barwa::Czarna, true);
    const WybraneKombinacje wybrane = kombinacje_w_tabeli(s_.oceny);
    if (wybrane.pominiete) {
        // When a command is known, the full list is named as that command followed by ">
        // results.csv". Otherwise the window's menu item is named.
        const std::string lista = s_.d.polecenie_wynikow.empty()
                                      ? T("„Zapisz wyniki kombinacji…” w oknie programu",
                                          "“Save combination results…” in the program's window")
                                      : s_.d.polecenie_wynikow + " > " + T("wyniki.csv", "results.csv");
        // Chooses between four wordings, depending on whether the not-carried rows were themselves
        // cut (nienosne_pominiete) and whether any load lacks a verdict. %1 says where the full
        // list is, %2 is kNajwiekszeEta and %3 is kPelnaTabela.
        akapit(
            zastap(
                // Loads without a verdict are listed as those not carried are, and said apart: none
                // is called "not carried".
                wybrane.nienosne_pominiete
                    ? (bez ? T("Nieprzeniesionych lub bez werdyktu jest ponad %3: tabela podaje %2 o "
                               "największym η, w kolejności wczytania. Pełna lista z wynikiem każdej "
                               "kombinacji: plik wyników (%1).",
                               "More than %3 are not carried or have no verdict: the table gives the %2 "
                               "with the largest η, in the order loaded. The whole list with each "
                               "combination's result: the results file (%1).")
                           : T("Nieprzeniesionych jest ponad %3: tabela podaje %2 o największym η, w "
                               "kolejności wczytania. Pełna lista z wynikiem każdej kombinacji: plik "
                               "wyników (%1).",
                               "More than %3 are not carried: the table gives the %2 with the largest η, "
                               "in the order loaded. The whole list with each combination's result: the "
                               "results file (%1)."))
                    : (bez ? T("Tabela podaje %2 o największym η i każdą nieprzeniesioną lub bez werdyktu, "
                               "w kolejności wczytania. Pełna lista z wynikiem każdej kombinacji: plik "
                               "wyników (%1).",
                               "The table gives the %2 with the largest η and every one not carried or "
                               "without a verdict, in the order loaded. The whole list with each "
                               "combination's result: the results file (%1).")
                           : T("Tabela podaje %2 o największym η i każdą nieprzeniesioną, w kolejności "
                               "wczytania. Pełna lista z wynikiem każdej kombinacji: plik wyników (%1).",
                               "The table gives the %2 with the largest η and every one not carried, in "
                               "the order loaded. The whole list with each combination's result: the "
                               "results file (%1).")),
                {lista, std::to_string(kNajwiekszeEta), std::to_string(kPelnaTabela)}),
            Styl::Drobny, Barwa::Czarna, true);
    }
    std::vector<WierszTabeli> w;
    w.reserve(wybrane.pokazane.size());
    // Rows follow the loaded order. The number is the 1-based position, and the bold flag marks
    // the governing combination.
    for (const std::size_t i : wybrane.pokazane) {
        const Kombinacja& k = s_.kombinacja(i);
        const OcenaObciazenia& o = s_.oceny[i];
        // M is the combination's moment as loaded, and MEd is the moment as judged.
        WierszTabeli r{{std::to_string(i + 1), skrocona(nazwa(i), kDlugoscNazwy), kN(k.NEd), kN(k.MEd),
                        kN(o.punkt.MEd), eta(o.werdykt), slowo(o.werdykt)},
                       barwa(o.werdykt),
                       s_.decydujaca == i};
        // With end moments, the section of the member whose point governs the load.
        if (s_.konce())
            r.komorki.insert(r.komorki.begin() + 4, slowo_przekroju(o.punkt.przekroj_preta, s_.d.jezyk));
        // About both axes: the moment about z as given (M02 about z with end moments).
        if (s_.ocena.dwukierunkowe()) r.komorki.insert(r.komorki.begin() + 4, k.Mz ? kN(*k.Mz) : "–");
        w.push_back(std::move(r));
    }
    const KolumnaTabeli liczba{0.1, Wyrownanie::Prawo};
    // Seven columns share the width: 0.09 + 0.26 + 3 × 0.1 + 0.08 + 0.27 = 1.
    std::vector<KolumnaTabeli> kolumny = {{0.09, Wyrownanie::Prawo}, {0.26}, liczba, liczba, liczba,
                                          {0.08, Wyrownanie::Prawo}, {0.27}};
    std::vector<std::string> naglowki = {
        T("Lp.", "No."),        T("Nazwa", "Name"), "NEd [kN]", "M [kNm]", "MEd [kNm]", "η",
        T("Werdykt", "Verdict")};
    // Cells, widths and headings all get their extra columns at position 4, in the same order:
    // Section first, then Mz. The result is No., Name, NEd, M, Mz, Section, MEd, η, Verdict.
    // Changing one insertion without the others would put cells under the wrong headings.
    if (s_.konce()) {
        // The name column gives up 0.1 of the width to make room for the Section column.
        kolumny[1].udzial = 0.16;
        kolumny.insert(kolumny.begin() + 4, KolumnaTabeli{0.12});
        naglowki.insert(naglowki.begin() + 4, T("Przekrój", "Section"));
    }
    if (s_.ocena.dwukierunkowe()) {
        // Mz's 0.1 is taken from the verdict column, so the total of the shares is unchanged.
        kolumny.back().udzial -= 0.1;
        kolumny.insert(kolumny.begin() + 4, liczba);
        naglowki.insert(naglowki.begin() + 4, "Mz [kNm]");
    }
    dodaj(Tabela{std::move(kolumny), std::move(naglowki), std::move(w), false,
                 wybrane.pominiete > 0 || s_.decydujaca.has_value() || s_.konce()});
    // Closes the table with the number of rows not shown.
    if (wybrane.pominiete)
        akapit(zastap(T("… oraz %1 niepokazanych.", "… and %1 more, not shown."),
                      {ile_kombinacji(wybrane.pominiete, s_.d.jezyk)}),
               Styl::Wyrozniony);
    if (s_.konce())
        akapit(T("M: moment kombinacji, przy momentach końcowych M02; Przekrój: koniec (góra, dół) albo "
                 "środek pręta, "
                 "którego punkt decyduje o kombinacji (5.8.8.2).",
                 "M: the combination's moment, with end moments M02; Section: the end (top, bottom) or "
                 "mid-height of "
                 "the member whose point governs the combination (5.8.8.2)."),
               Styl::Drobny, Barwa::Czarna, s_.decydujaca.has_value());
    if (s_.ocena.dwukierunkowe()) {
        std::string t =
            T("M: moment względem osi y (My, w płaszczyźnie h); Mz: względem osi z (w płaszczyźnie "
              "b). η kombinacji z Mz według 5.8.9: każdy kierunek osobno, gdy spełnione są 5.38a i "
              "5.38b, inaczej kryterium 5.39; reguła każdej kombinacji w uwagach pliku wyników.",
              "M: the moment about y (My, in the plane of h); Mz: about z (in the plane of b). η of "
              "a combination with Mz by 5.8.9: each direction on its own where 5.38a and 5.38b "
              "hold, otherwise the criterion 5.39; each combination's rule in the results file's "
              "notes.");
        // The governing combination's rule is added only when that combination itself has Mz.
        if (s_.decydujaca && s_.kombinacja(*s_.decydujaca).dwukierunkowa())
            t += T(" Decydująca: ", " Governing: ") +
                 uwagi_dwukierunkowe(s_.oceny[*s_.decydujaca], s_.d.jezyk) + ".";
        akapit(t, Styl::Drobny, Barwa::Czarna, s_.decydujaca.has_value());
    }
    // The note on bold type appears only when a row is bold.
    if (s_.decydujaca)
        akapit(T("Pogrubiona: kombinacja decydująca (największe η). Nazwy dłuższe niż 40 znaków są skrócone.",
                 "In bold: the governing combination (largest η). Names longer than 40 characters are cut."),
               Styl::Drobny);
}

// ---- 8. the warnings ----

void Budowa::ostrzezenia() {
    naglowek(T("Ostrzeżenia", "Warnings"));
    // Holds the result's warnings and then its notes on MRd±, unlike the diagram's strip, which
    // shows warnings only.
    std::vector<std::string> o = s_.ostrzezenia();
    // An empty list is stated positively, naming the clause of the limits that were checked.
    if (o.empty()) {
        akapit(zastap(
            T("Brak ostrzeżeń: fck w zakresie modelu betonu (3.1.2(2)), zbrojenie w granicach %1.",
              "No warnings: fck within the concrete model's range (3.1.2(2)), reinforcement within the "
              "limits of %1."),
            {s_.sciana() ? "9.6.2" : "9.5.2"}));
        return;
    }
    // At most kOstrzezenWRamce lines are shown, plus one line counting the rest.
    dodaj(Ramka{najwyzej(std::move(o), kOstrzezenWRamce, s_.d.jezyk)});
}

}  // namespace

Tresc Raport::tresc() const {
    // A new Budowa on each call, so heading numbers start again at 1 and the content is built
    // afresh from the same Stan.
    return Budowa(*s_).zbuduj();
}

std::vector<Strona> Raport::strony() const {
    // skladaj lays the content out into pages.
    return skladaj(tresc());
}

std::string Raport::pdf() const {
    // Each call lays the pages out again. The report's title becomes the PDF's title, and the
    // program with its version becomes its creator.
    return dokument_pdf(strony(), {tytul(), "Rozuvoduz N-M " ROZ_WERSJA});
}

}  // namespace roz
