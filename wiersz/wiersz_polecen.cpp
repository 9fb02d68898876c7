// The command line: reading it, the help, and the batch modes that compute section files and
// write the M-N export of one or judge the load combinations of each.
#include "wiersz_polecen.h"

#include "uruchom.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "bledy.h"
#include "dobor.h"
#include "eksport.h"
#include "kombinacje.h"
#include "liczby.h"
#include "obliczenia.h"
#include "ocena_przekroju.h"
#include "os_z.h"
#include "plik.h"
#include "plik_przekroju.h"
#include "rysunki.h"
#include "slup.h"
#include "werdykt.h"
#include "wsadowe.h"
#include "zapis_atomowy.h"

namespace roz {

namespace {

enum class Tryb { Okno, Eksport, Sprawdz, Dobierz, Pomoc, Wersja };

struct Polecenie {
    Tryb tryb = Tryb::Okno;
    std::string eksport;                    // --eksport: the file the M-N export goes to
    std::optional<std::string> kombinacje;  // --kombinacje: the combinations judged for every section
    // The section files; with --sprawdz and no --kombinacje, the second of two may be the
    // combinations file instead (see sprawdz); with --dobierz the second is the combinations file.
    std::vector<std::string> pliki;
    std::optional<std::string> warstwy;  // --warstwy: the layers --dobierz changes, "1,5"
    std::optional<std::string> zapisz;   // --zapisz: the section file with the designed areas
    std::optional<std::string> sily;     // --sily: a frame analysis's forces file, rows per element
    std::optional<Os> os;                // --os: the axis of --eksport's curve, y unless given
};

Polecenie rozbierz(int argc, char** argv) {
    Polecenie p;
    auto tryb = [&p](Tryb t) {
        if (p.tryb != Tryb::Okno)
            throw blad_uzycia("tylko jedna z opcji --eksport, --sprawdz i --dobierz, raz",
                              "only one of the options --eksport, --sprawdz and --dobierz, once");
        p.tryb = t;
    };
    // The name an option takes: "--opcja=NAZWA", or the next argument; empty when there is none.
    auto nazwa_opcji = [argc, argv](std::string_view a, int& i) -> std::string {
        const std::size_t rowna_sie = a.find('=');
        if (rowna_sie != std::string_view::npos) return std::string(a.substr(rowna_sie + 1));
        return i + 1 < argc ? argv[++i] : std::string();
    };
    bool opcje = true;  // until "--"
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (!opcje || a == kStandardoweWejscie || !a.starts_with('-')) {
            p.pliki.emplace_back(a);
        } else if (a == "--") {
            opcje = false;
        } else if (a == "--help" || a == "-h") {
            return {Tryb::Pomoc, {}, {}, {}, {}, {}, {}, {}};
        } else if (a == "--version") {
            return {Tryb::Wersja, {}, {}, {}, {}, {}, {}, {}};
        } else if (a == "--sprawdz") {
            tryb(Tryb::Sprawdz);
        } else if (a == "--dobierz") {
            tryb(Tryb::Dobierz);
        } else if (a == "--warstwy" || a.starts_with("--warstwy=")) {
            if (p.warstwy) throw blad_uzycia("opcja --warstwy tylko raz", "the option --warstwy only once");
            p.warstwy = nazwa_opcji(a, i);
            if (p.warstwy->empty() || p.warstwy->starts_with('-'))
                throw blad_uzycia("opcja --warstwy wymaga numerów warstw, np. 1,5",
                                  "the option --warstwy needs the numbers of layers, e.g. 1,5");
        } else if (a == "--zapisz" || a.starts_with("--zapisz=")) {
            if (p.zapisz) throw blad_uzycia("opcja --zapisz tylko raz", "the option --zapisz only once");
            p.zapisz = nazwa_opcji(a, i);
            if (p.zapisz->empty() || p.zapisz->starts_with('-'))
                throw blad_uzycia("opcja --zapisz wymaga nazwy nowego pliku przekroju",
                                  "the option --zapisz needs the name of the new section file");
        } else if (a == "--eksport" || a.starts_with("--eksport=")) {
            tryb(Tryb::Eksport);
            p.eksport = nazwa_opcji(a, i);
            // A name that looks like an option is more likely a forgotten name.
            if (p.eksport.empty() || p.eksport.starts_with('-'))
                throw blad_uzycia("opcja --eksport wymaga nazwy pliku wyników",
                                  "the option --eksport needs the name of the results file");
        } else if (a == "--sily" || a.starts_with("--sily=")) {
            if (p.sily) throw blad_uzycia("opcja --sily tylko raz", "the option --sily only once");
            p.sily = nazwa_opcji(a, i);
            if (p.sily->empty() || (p.sily->starts_with('-') && *p.sily != kStandardoweWejscie))
                throw blad_uzycia("opcja --sily wymaga nazwy pliku sił albo „-”",
                                  "the option --sily needs the name of a forces file or “-”");
        } else if (a == "--os" || a.starts_with("--os=")) {
            if (p.os) throw blad_uzycia("opcja --os tylko raz", "the option --os only once");
            const std::string os = nazwa_opcji(a, i);
            if (os != "y" && os != "z")
                throw blad_uzycia("opcja --os wymaga osi y albo z", "the option --os needs the axis y or z");
            p.os = os == "z" ? Os::Z : Os::Y;
        } else if (a == "--kombinacje" || a.starts_with("--kombinacje=")) {
            if (p.kombinacje)
                throw blad_uzycia("opcja --kombinacje tylko raz", "the option --kombinacje only once");
            p.kombinacje = nazwa_opcji(a, i);
            if (p.kombinacje->empty() ||
                (p.kombinacje->starts_with('-') && *p.kombinacje != kStandardoweWejscie))
                throw blad_uzycia("opcja --kombinacje wymaga nazwy pliku kombinacji albo „-”",
                                  "the option --kombinacje needs the name of a combinations file or “-”");
        } else {
            const std::string o = skrot(a);
            throw blad_uzycia("nieznana opcja „" + o + "”", "unknown option “" + o + "”");
        }
    }

    if (p.kombinacje && p.tryb != Tryb::Sprawdz)
        throw blad_uzycia("opcja --kombinacje działa tylko z --sprawdz",
                          "the option --kombinacje goes only with --sprawdz");
    if (p.sily && p.tryb != Tryb::Sprawdz)
        throw blad_uzycia("opcja --sily działa tylko z --sprawdz",
                          "the option --sily goes only with --sprawdz");
    if (p.os && p.tryb != Tryb::Eksport)
        throw blad_uzycia("opcja --os działa tylko z --eksport", "the option --os goes only with --eksport");
    if ((p.warstwy || p.zapisz) && p.tryb != Tryb::Dobierz)
        throw blad_uzycia("opcje --warstwy i --zapisz działają tylko z --dobierz",
                          "the options --warstwy and --zapisz go only with --dobierz");
    if (p.tryb != Tryb::Okno && p.pliki.empty()) throw blad_brak_przekroju();
    // --sprawdz judges any number of sections; --dobierz takes one and its combinations, the
    // export and the window one.
    const std::size_t najwiecej = p.tryb == Tryb::Sprawdz ? p.pliki.size() : p.tryb == Tryb::Dobierz ? 2 : 1;
    if (p.pliki.size() > najwiecej) throw blad_za_duzo_argumentow(p.pliki[najwiecej]);
    const auto wejscia = std::count(p.pliki.begin(), p.pliki.end(), kStandardoweWejscie) +
                         (p.kombinacje == kStandardoweWejscie ? 1 : 0) +
                         (p.sily == kStandardoweWejscie ? 1 : 0);
    if (p.tryb == Tryb::Okno && wejscia > 0)
        throw blad_uzycia("okno nie czyta standardowego wejścia", "the window does not read standard input");
    if (wejscia > 1) throw blad_wejscie_dwa_razy();
    return p;
}

std::string pomoc(TOznacz_Jezyk j) {
    if (j == en)
        return "Usage: rozuvoduz [SECTION.rnm]\n"
               "       rozuvoduz --eksport RESULTS.txt SECTION.rnm [--os z]\n"
               "       rozuvoduz --sprawdz SECTION.rnm [COMBINATIONS.csv | -]\n"
               "       rozuvoduz --sprawdz SECTION.rnm... [--kombinacje COMBINATIONS.csv]\n"
               "       rozuvoduz --sprawdz SECTION.rnm... --sily FORCES.csv\n"
               "       rozuvoduz --raport REPORT.pdf SECTION.rnm [COMBINATIONS.csv | -]\n"
               "       rozuvoduz --dobierz SECTION.rnm [COMBINATIONS.csv | -] [--warstwy 1,5]\n"
               "                 [--zapisz NEW.rnm]\n"
               "N-M interaction curves of rectangular reinforced-concrete sections (EN 1992-1-1).\n"
               "\n"
               "Without options the window opens, with SECTION.rnm computed when it is given.\n"
               "  --eksport RESULTS.txt  compute the section and write the points of its M-N curve\n"
               "                         to RESULTS.txt, as the window's \"Zapisz M-N\" does\n"
               "  --os z                 the export of the curve about the minor axis z (N-Mz,\n"
               "                         bending in the plane of b; the bars in plan needed)\n"
               "  --sprawdz              compute each section and judge its design point (the line\n"
               "                         \"(NEd, MEd)\"), its load combinations, then those of\n"
               "                         --kombinacje (the same for every section); one line\n"
               "                         each on standard output after a header and a comment\n"
               "                         on the concrete section (gross or net):\n"
               "                         name; NEd; MEd; η; MRd+; MRd−; verdict; MEd; notes\n"
               "                         (the moment as given, then the one judged after 6.1(4),\n"
               "                         5.2(7) in the unfavourable direction and 5.8.8, and\n"
               "                         the rules applied, or why a load cannot be judged);\n"
               "                         with several section files each line begins with its\n"
               "                         file's name: SECTION.rnm; name; NEd; ...\n"
               "                         Loads that give Mz as well are judged about both axes\n"
               "                         (5.8.9) and the lines have the columns of z:\n"
               "                         name; NEd; MEd; Mz; η; MRd+; MRd−; MRdz+; MRdz−;\n"
               "                         verdict; MEd; MEdz; a; η′; notes\n"
               "  --sily FILE            a frame analysis's forces (\"-\": standard input): each\n"
               "                         element's rows judged with the section file whose [slup]\n"
               "                         elementy name it, each line after its element, then a\n"
               "                         line an element: element; file; governing; η; verdict\n"
               "  --kombinacje FILE      the combinations file of --sprawdz (\"-\": standard input);\n"
               "                         after one section file it may stand without the option\n"
               "                         when it has no [przekroj] part\n"
               "  --raport REPORT.pdf    compute the section, judge its design point and its\n"
               "                         combinations and write the calculation report (A4 PDF)\n"
               "  --dobierz              design the reinforcement: the smallest factor on the areas\n"
               "                         of the chosen layers with which every combination (the\n"
               "                         file's own, then COMBINATIONS.csv) and the section's NEd\n"
               "                         and MEd are carried under the column checks, within\n"
               "                         As,min and As,max of EN 1992-1-1 9.5.2 (9.6.2 for a\n"
               "                         wall); one line a layer:\n"
               "                         layer; a [m]; A before [cm²]; A designed [cm²], then As\n"
               "                         and ρ, and the governing combination's line of results\n"
               "  --warstwy 1,5          the layers --dobierz changes (all with an area > 0 unless\n"
               "                         given)\n"
               "  --zapisz NEW.rnm       write the section with the designed areas to NEW.rnm\n"
               "  -h, --help             show this help\n"
               "  --version              show the version\n"
               "\n"
               "Numbers have a decimal comma. Exit status: 0 every combination carried (or the\n"
               "export written, or a design found), 1 some combination not carried (or the\n"
               "section too small even at As,max: nothing is written), 2 an error or no verdict\n"
               "(fck outside the model's range, a load or a check that cannot be computed, an\n"
               "element of --sily no section file names).\n"
               "Every file is read and computed before anything\n"
               "is printed: after an error in any of them standard output stays empty.\n"
               "Messages are in Polish when the first of LC_ALL, LC_MESSAGES and LANG that is set\n"
               "starts with \"pl\", in English otherwise.\n";
    return "Użycie: rozuvoduz [PLIK.rnm]\n"
           "        rozuvoduz --eksport WYNIKI.txt PLIK.rnm [--os z]\n"
           "        rozuvoduz --sprawdz PLIK.rnm [KOMBINACJE.csv | -]\n"
           "        rozuvoduz --sprawdz PLIK.rnm... [--kombinacje KOMBINACJE.csv]\n"
           "        rozuvoduz --sprawdz PLIK.rnm... --sily SILY.csv\n"
           "        rozuvoduz --raport RAPORT.pdf PLIK.rnm [KOMBINACJE.csv | -]\n"
           "        rozuvoduz --dobierz PLIK.rnm [KOMBINACJE.csv | -] [--warstwy 1,5]\n"
           "                  [--zapisz NOWY.rnm]\n"
           "Krzywa interakcji N-M przekroju prostokątnego żelbetowego (EN 1992-1-1).\n"
           "\n"
           "Bez opcji otwiera się okno, z obliczonym przekrojem PLIK.rnm, jeśli jest podany.\n"
           "  --eksport WYNIKI.txt  oblicz przekrój i zapisz punkty jego krzywej M-N do pliku\n"
           "                        WYNIKI.txt, tak jak „Zapisz M-N” w oknie\n"
           "  --os z                eksport krzywej względem osi słabszej z (N-Mz, zginanie\n"
           "                        w płaszczyźnie b; potrzebne pręty w planie)\n"
           "  --sprawdz             oblicz każdy przekrój i oceń jego punkt projektowy (wiersz\n"
           "                        „(NEd, MEd)”), jego kombinacje obciążeń, a po nich\n"
           "                        kombinacje z --kombinacje (te same dla każdego\n"
           "                        przekroju); po nagłówku i komentarzu o przekroju betonu\n"
           "                        (brutto albo netto) jeden wiersz każdej na standardowym\n"
           "                        wyjściu:\n"
           "                        nazwa; NEd; MEd; η; MRd+; MRd−; werdykt; MEd; uwagi\n"
           "                        (moment podany, potem oceniany wg 6.1(4), 5.2(7)\n"
           "                        w niekorzystnym kierunku i 5.8.8 oraz zastosowane\n"
           "                        reguły albo powód, dla którego nie da się go ocenić);\n"
           "                        przy kilku plikach przekrojów każdy wiersz zaczyna się\n"
           "                        nazwą swojego pliku: PLIK.rnm; nazwa; NEd; ...\n"
           "                        Obciążenia podające też Mz są oceniane względem obu osi\n"
           "                        (5.8.9), a wiersze mają kolumny osi z:\n"
           "                        nazwa; NEd; MEd; Mz; η; MRd+; MRd−; MRdz+; MRdz−;\n"
           "                        werdykt; MEd; MEdz; a; η′; uwagi\n"
           "  --sily PLIK           siły z analizy ramy („-”: standardowe wejście): wiersze\n"
           "                        każdego elementu oceniane z plikiem przekroju, którego\n"
           "                        elementy w [slup] go wymieniają, każdy wiersz po nazwie\n"
           "                        elementu, potem wiersz na element:\n"
           "                        element; plik; decyduje; η; werdykt\n"
           "  --kombinacje PLIK     plik kombinacji dla --sprawdz („-”: standardowe wejście);\n"
           "                        po jednym pliku przekroju może stać bez opcji, jeśli nie\n"
           "                        ma części [przekroj]\n"
           "  --raport RAPORT.pdf   oblicz przekrój, oceń punkt projektowy i kombinacje\n"
           "                        i zapisz raport obliczeń (PDF A4)\n"
           "  --dobierz             dobierz zbrojenie: najmniejszy mnożnik pól wybranych warstw,\n"
           "                        przy którym każda kombinacja (własne pliku, potem\n"
           "                        z KOMBINACJE.csv) oraz NEd i MEd przekroju są przeniesione\n"
           "                        przy sprawdzeniach słupa, w granicach As,min i As,max\n"
           "                        EN 1992-1-1 9.5.2 (9.6.2 dla ściany); po wierszu na\n"
           "                        warstwę:\n"
           "                        warstwa; a [m]; A przed [cm²]; A dobrane [cm²], potem As\n"
           "                        i ρ oraz wiersz wyników kombinacji decydującej\n"
           "  --warstwy 1,5         warstwy, które zmienia --dobierz (domyślnie każda z polem > 0)\n"
           "  --zapisz NOWY.rnm     zapisz przekrój z dobranymi polami do pliku NOWY.rnm\n"
           "  -h, --help            pokaż tę pomoc\n"
           "  --version             pokaż wersję\n"
           "\n"
           "Liczby z przecinkiem dziesiętnym. Kod wyjścia: 0 każda kombinacja przeniesiona (albo\n"
           "eksport zapisany, albo zbrojenie dobrane), 1 któraś kombinacja nie jest przeniesiona\n"
           "(albo przekrój za mały nawet przy As,max: nic nie jest zapisane), 2 błąd albo brak\n"
           "werdyktu (fck poza zakresem modelu, obciążenie albo sprawdzenie, którego nie da\n"
           "się obliczyć, element z --sily bez pliku przekroju). Każdy plik jest wczytany\n"
           "i obliczony, zanim\n"
           "cokolwiek zostanie wypisane: po błędzie\n"
           "w którymkolwiek z nich standardowe wyjście pozostaje puste.\n"
           "Komunikaty są po polsku, gdy pierwsza ustawiona z LC_ALL, LC_MESSAGES i LANG zaczyna\n"
           "się od „pl”, inaczej po angielsku.\n";
}

[[noreturn]] void blad_wyjscia(TOznacz_Jezyk j) {
    const OpisBledu powod = opis_bledu_systemu(errno);
    const std::string nazwa = j == en ? "standard output" : "standardowe wyjście";
    throw BladDwujezyczny(nazwa + ": " + powod.pl, nazwa + ": " + powod.en);
}

// Writes all of `tekst` to an output stream, or throws; wypisz_koniec sends what is buffered.
void wypisz(std::FILE* strumien, std::string_view tekst, TOznacz_Jezyk j) {
    if (std::fwrite(tekst.data(), 1, tekst.size(), strumien) != tekst.size()) blad_wyjscia(j);
}

void wypisz_koniec(std::FILE* strumien, TOznacz_Jezyk j) {
    if (std::fflush(strumien) != 0) blad_wyjscia(j);
}

int eksportuj(const Polecenie& polecenie, TOznacz_Jezyk j) {
    nazwa_do_zapisu(polecenie.eksport);
    nie_na_wejscie(polecenie.eksport, {plik_przekroju(polecenie.pliki[0])}, "eksport", "the export");
    const std::string nazwa = nazwa_pliku(polecenie.pliki[0], j);
    const std::unique_ptr<Przekroj> p = wczytaj_przekroj(czytaj(polecenie.pliki[0], j), nazwa);
    oblicz(*p, nazwa);
    std::string tekst;
    if (polecenie.os == Os::Z) {
        try {
            tekst = tekst_eksportu(oblicz_os_z(p->stan, p->plik.model, p->plik.prety));
        } catch (const Blad& e) {
            throw blad_pliku(nazwa, 0, komunikat_w_jezyku(e, pl), komunikat_w_jezyku(e, en));
        }
    } else {
        tekst = tekst_eksportu(p->stan);
    }
    QSaveFile plik(QFile::decodeName(QByteArray::fromStdString(polecenie.eksport)));
    try {
        zapisz_atomowo(plik, tekst);
    } catch (const BladPliku&) {
        throw;  // it names the file already
    } catch (const Blad& e) {
        throw blad_pliku(polecenie.eksport, 0, e.komunikat(pl), e.komunikat(en));
    }
    return kNosnoscWystarczajaca;
}

// A line of results for a terminal or a pipe: LF where the results file has CR LF.
void wypisz_wiersz(std::string wiersz, TOznacz_Jezyk j) {
    if (wiersz.ends_with("\r\n")) wiersz.erase(wiersz.size() - 2, 1);
    wypisz(stdout, wiersz, j);
}

// A computed section and its loads, judged; the calculation's own state (a few hundred kB) is not
// kept, so that a thousand sections fit easily.
struct Oceniany {
    std::string nazwa;  // the file's name, as messages and the lines give it
    OcenaPrzekroju ocena;
    NaglowekKombinacji naglowek;        // of its [kombinacje] part
    std::vector<std::string> elementy;  // of a forces file it is for ([slup] elementy)
};

// The section's design point, its own combinations and then the common ones (file `nazwa_wspolnych`)
// that are its rows (wiersze_przekroju), judged. With `sily` (a forces file follows) a section for
// elements has its checks about both axes made ready, for rows that may give Mz (a section without
// its bars keeps what they lack, to say for each such row).
Oceniany policz(Przekroj& p, const std::string& nazwa, const std::vector<Kombinacja>& wspolne,
                const std::string& nazwa_wspolnych, bool sily) {
    oblicz(p, nazwa);
    std::vector<Kombinacja> kombinacje = std::move(p.plik.kombinacje);
    for (Kombinacja& k : wiersze_przekroju(p.plik.elementy, wspolne, nazwa_wspolnych))
        kombinacje.push_back(std::move(k));
    std::optional<UkladPretow> prety;
    if (potrzebne_prety(kombinacje, p.plik.slup, p.plik.prety) || (sily && !p.plik.elementy.empty()))
        prety = p.plik.prety;
    try {
        return {nazwa,
                OcenaPrzekroju(SprawdzenieSlupa(p.stan, p.plik.model, p.plik.slup, prety), p.stan.sila,
                               p.stan.moment, std::move(kombinacje)),
                p.plik.naglowek_kombinacji, std::move(p.plik.elementy)};
    } catch (const BladPliku&) {
        throw;
    } catch (const Blad& e) {
        // Loads that do not go with the member data (end moments with rm typed).
        throw blad_pliku(nazwa, 0, e.komunikat(pl), e.komunikat(en));
    }
}

// A name that begins a line of results must not break it.
void sprawdz_nazwe_w_wierszu(const std::string& nazwa) {
    if (nazwa.find_first_of(";\r\n") != std::string::npos)
        throw blad_uzycia(
            "nazwa pliku „" + skrot(nazwa) + "” zawiera „;” albo koniec wiersza, a zaczyna wiersz wyników",
            "the file name “" + skrot(nazwa) +
                "” holds a “;” or a line break, and it begins lines of results");
}

// The comment under the results' header: the concrete section of the curves, or, when the
// sections differ, which of them are net.
std::string komentarz_przekrojow(const std::vector<Oceniany>& przekroje, TOznacz_Jezyk j) {
    std::vector<std::string> netto;
    for (const Oceniany& o : przekroje)
        if (o.ocena.sprawdzenie().przekroj().netto) netto.push_back(widoczne(o.nazwa));
    if (netto.empty() || netto.size() == przekroje.size()) return komentarz_przekroju(!netto.empty(), j);
    std::string t = j == en ? "# net section (the bars' areas deducted from the concrete): "
                            : "# przekrój netto (pola prętów odjęte od betonu): ";
    for (std::size_t i = 0; i < netto.size(); ++i)
        t += (i ? ", " : "") + netto[i];
    return t + (j == en ? "; the others gross\r\n" : "; pozostałe brutto\r\n");
}

// The members of a forces file: each element's rows, in the order the file first names it, and
// the section file that is for it.
struct ElementSil {
    std::string nazwa;
    std::vector<Kombinacja> wiersze;
    std::size_t przekroj = 0;  // index of the section file
};

// The rows of a forces file by element, each given the one section file whose elementy name it.
// A row without an element, or an element two section files name, is refused naming both; the
// elements none names go to bez_przekroju.
std::vector<ElementSil> elementy_sil(std::vector<Kombinacja> wiersze, const std::string& plik,
                                     const std::vector<Oceniany>& przekroje,
                                     std::vector<std::string>& bez_przekroju) {
    std::vector<ElementSil> e;
    std::unordered_map<std::string, std::size_t> indeks;
    for (Kombinacja& k : wiersze) {
        if (k.element.empty())
            throw blad_pliku(plik, k.wiersz, "wiersz bez elementu (kolumna element)",
                             "a row without an element (the column element)");
        auto [i, nowy] = indeks.try_emplace(k.element, e.size());
        if (nowy) e.push_back({k.element, {}, 0});
        e[i->second].wiersze.push_back(std::move(k));
    }
    std::vector<ElementSil> objete;
    for (ElementSil& el : e) {
        std::optional<std::size_t> ktory;
        for (std::size_t i = 0; i < przekroje.size(); ++i) {
            if (!obejmuje(przekroje[i].elementy, el.nazwa)) continue;
            if (ktory)
                throw blad_pliku(plik, el.wiersze.front().wiersz,
                                 "element „" + skrot(el.nazwa) + "” obejmują dwa pliki przekroju: " +
                                     przekroje[*ktory].nazwa + " i " + przekroje[i].nazwa,
                                 "the element “" + skrot(el.nazwa) + "” is in two section files: " +
                                     przekroje[*ktory].nazwa + " and " + przekroje[i].nazwa);
            ktory = i;
        }
        if (!ktory) {
            bez_przekroju.push_back(el.nazwa);
            continue;
        }
        el.przekroj = *ktory;
        objete.push_back(std::move(el));
    }
    return objete;
}

// What one element comes to: its lines of results (LF), its warnings, its line of the summary and
// its status.
struct WynikElementu {
    std::string linie;
    std::vector<std::string> ostrzezenia;
    std::string podsumowanie;
    StanWerdyktu stan = StanWerdyktu::Przeniesione;
};

// A building's summary line of a result after `przed` (the element and the file): the governing
// load and section, its η, and the verdict of all its loads.
std::string podsumowanie(const std::string& przed, const OcenaPrzekroju& ocena, TOznacz_Jezyk j) {
    std::string t = przed;
    if (const auto d = ocena.decydujaca()) {
        Werdykt g = ocena.oceny()[*d].werdykt;
        t += widoczne(ocena.obciazenia()[*d].nazwa);
        if (const PrzekrojPreta p = ocena.oceny()[*d].punkt.przekroj_preta; p != PrzekrojPreta::Jeden)
            t += std::string(" (") + slowo_przekroju(p, j) + ")";
        t += "; " + (g.eta ? format_eta(*g.eta, 4) : std::string()) + "; ";
        g.nosnosc = ocena.przeniesione();
        g.ustalony = ocena.werdykt_dany();
        t += slowo_werdyktu(g, j);
    } else {
        t += std::string("; ; ") + (j == en ? "no verdict" : "brak werdyktu");
    }
    return t + "\n";
}

// The element's rows judged on the section file `plik`'s checks: each line of results after the
// element's and the file's names, and its summary line. Reads nothing shared but the checks, so
// that elements may be judged at once on several threads.
WynikElementu ocen_element(ElementSil& e, const std::string& plik,
                           const std::shared_ptr<const SprawdzenieSlupa>& sprawdzenie, TOznacz_Jezyk j,
                           bool kolumny_z) {
    WynikElementu w;
    const OcenaPrzekroju ocena(sprawdzenie, std::nullopt, std::move(e.wiersze));
    const std::string przed = widoczne(e.nazwa) + "; " + widoczne(plik) + "; ";
    for (std::size_t i = 0; i < ocena.obciazenia().size(); ++i) {
        std::string t = wiersz_wyniku(ocena, i, j, kolumny_z);
        if (const std::string& n = ocena.obciazenia()[i].nazwa; ma_sterujace(n))
            t = widoczne(n) + t.substr(n.size());
        t.erase(t.size() - 2, 1);  // LF alone, as every line the program prints
        w.linie += przed + t;
    }
    for (const std::string& t : ocena.ostrzezenia(j))
        w.ostrzezenia.push_back(e.nazwa + " (" + plik + "): " + t);
    w.stan = ocena.stan();
    w.podsumowanie = podsumowanie(przed, ocena, j);
    return w;
}

// f(0) ... f(n − 1), shared among as many threads as the machine has cores; an exception of any is
// thrown again here once all have ended.
template <class F>
void na_rdzeniach(std::size_t n, F&& f) {
    const std::size_t watki = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, n);
    std::atomic<std::size_t> nastepny{0};
    std::exception_ptr blad;
    std::mutex blad_m;
    auto praca = [&] {
        try {
            for (std::size_t i; (i = nastepny++) < n;)
                f(i);
        } catch (...) {
            const std::lock_guard l(blad_m);
            if (!blad) blad = std::current_exception();
            nastepny = n;
        }
    };
    {
        std::vector<std::jthread> pomocnicy;
        for (std::size_t t = 1; t < watki; ++t)
            pomocnicy.emplace_back(praca);
        praca();
    }
    if (blad) std::rethrow_exception(blad);
}

// The most rows a forces file may hold: a building's elements each with their combinations.
constexpr std::size_t kMaksWierszySil = 2000000;

// Every section file is read, computed and judged, in the order given, before anything is
// printed: an error in any file ends the run with standard output empty. The combinations for every
// section are read after the first section file, where the single file of the two-argument form
// always was. Each section's lines are its design point's "(NEd, MEd)", then its own combinations,
// then the common ones; a load that cannot be judged is a line with no verdict and its reason.
// With a forces file (--sily) every line begins with its element (empty for a section's own loads),
// each element's rows are judged on the section file that names it, one element after another,
// and a summary of the elements follows.
int sprawdz(const Polecenie& polecenie, TOznacz_Jezyk j) {
    std::vector<std::string> sciezki = polecenie.pliki;
    const std::string nazwa_pierwszego = nazwa_pliku(sciezki[0], j);
    std::unique_ptr<Przekroj> pierwszy = wczytaj_przekroj(czytaj(sciezki[0], j), nazwa_pierwszego);

    std::vector<Kombinacja> wspolne;
    std::string nazwa_wspolnych;
    std::vector<std::string> o_naglowkach;  // said with the results, after every file has read
    std::optional<std::string> drugi;  // the bytes of the second of two arguments, read to learn what it is
    std::optional<std::string> sciezka_kombinacji = polecenie.kombinacje;
    if (!sciezka_kombinacji && !polecenie.sily && sciezki.size() == 2) {
        // Two arguments: the second is the combinations file unless it is a section file.
        if (sciezki[1] != kStandardoweWejscie) drugi = czytaj(sciezki[1], j);
        if (!drugi || !ma_czesc_przekroju(*drugi)) {
            sciezka_kombinacji = sciezki[1];
            sciezki.pop_back();
        }
    }
    if (sciezka_kombinacji) {
        nazwa_wspolnych = nazwa_pliku(*sciezka_kombinacji, j);
        NaglowekKombinacji naglowek;
        wspolne = wczytaj_kombinacje(drugi ? std::move(*drugi) : czytaj(*sciezka_kombinacji, j),
                                     nazwa_wspolnych, &naglowek);
        o_naglowkach = o_naglowku(nazwa_wspolnych, naglowek, j);
        drugi.reset();
    }

    std::vector<Oceniany> przekroje;
    przekroje.reserve(sciezki.size());
    const bool sily = polecenie.sily.has_value();
    przekroje.push_back(policz(*pierwszy, nazwa_pierwszego, wspolne, nazwa_wspolnych, sily));
    pierwszy.reset();
    for (std::size_t i = 1; i < sciezki.size(); ++i) {
        const std::string nazwa = nazwa_pliku(sciezki[i], j);
        const std::unique_ptr<Przekroj> p =
            wczytaj_przekroj(drugi ? std::move(*drugi) : czytaj(sciezki[i], j), nazwa);
        drugi.reset();
        przekroje.push_back(policz(*p, nazwa, wspolne, nazwa_wspolnych, sily));
    }
    const bool z_plikiem = przekroje.size() > 1 || polecenie.sily;
    if (z_plikiem)
        for (const Oceniany& o : przekroje)
            sprawdz_nazwe_w_wierszu(o.nazwa);

    std::vector<ElementSil> elementy;
    std::vector<std::string> bez_przekroju;
    std::string nazwa_sil;
    if (polecenie.sily) {
        nazwa_sil = nazwa_pliku(*polecenie.sily, j);
        NaglowekKombinacji naglowek;
        std::vector<Kombinacja> wiersze =
            wczytaj_kombinacje(czytaj(*polecenie.sily, j), nazwa_sil, &naglowek, kMaksWierszySil);
        for (std::string& t : o_naglowku(nazwa_sil, naglowek, j))
            o_naglowkach.push_back(std::move(t));
        elementy = elementy_sil(std::move(wiersze), nazwa_sil, przekroje, bez_przekroju);
        // Loads that cannot go with a section's member data are refused before anything is
        // printed, as a section's own are.
        for (const ElementSil& e : elementy)
            try {
                sprawdz_obciazenia(przekroje[e.przekroj].ocena.sprawdzenie().slup(), e.wiersze);
            } catch (const Blad& b) {
                throw blad_pliku(przekroje[e.przekroj].nazwa, 0, b.komunikat(pl), b.komunikat(en));
            }
    }

    // Nothing has been written before this point, so an error leaves standard output empty. The
    // lines go out in large blocks, not a system call each. What goes to standard error follows
    // what was written before it, on a terminal too.
    static char bufor[1 << 16];
    std::setvbuf(stdout, bufor, _IOFBF, sizeof bufor);
    auto powiedz = [](const std::string& t) {
        std::fflush(stdout);
        zglos(t);
    };
    const std::string przed_elementem = polecenie.sily ? "; " : "";  // a section's own lines: no element
    // The columns of z when any load of the run gives Mz.
    bool kolumny_z = false;
    for (const Oceniany& o : przekroje)
        kolumny_z = kolumny_z || o.ocena.dwukierunkowe();
    for (const ElementSil& e : elementy)
        kolumny_z = kolumny_z || dwukierunkowe(e.wiersze);
    std::string naglowek = z_plikiem ? naglowek_wynikow_plikow(j, kolumny_z) : naglowek_wynikow(j, kolumny_z);
    if (polecenie.sily) naglowek = "element; " + naglowek;
    wypisz_wiersz(naglowek, j);
    wypisz_wiersz(komentarz_przekrojow(przekroje, j), j);
    StanWerdyktu stan = StanWerdyktu::Przeniesione;
    for (const std::string& t : o_naglowkach)
        powiedz(t);
    // The lines of a result, each after `przed` (the element and the file, as they stand).
    auto wypisz_wyniki = [&](const std::string& przed, const OcenaPrzekroju& o) {
        for (std::size_t i = 0; i < o.obciazenia().size(); ++i) {
            std::string w = wiersz_wyniku(o, i, j, kolumny_z);
            // A name with a control character in it is written with its escapes.
            if (const std::string& n = o.obciazenia()[i].nazwa; ma_sterujace(n))
                w = widoczne(n) + w.substr(n.size());
            wypisz_wiersz(przed + w, j);
        }
    };
    for (const Oceniany& o : przekroje) {
        for (const std::string& t : o_naglowku(o.nazwa, o.naglowek, j))
            powiedz(t);
        wypisz_wyniki(przed_elementem + (z_plikiem ? widoczne(o.nazwa) + "; " : std::string()), o.ocena);
        // Outside the model's range every line says "brak werdyktu"; the reason is said once, with
        // every other warning, after the section's lines.
        for (const std::string& t : o.ocena.ostrzezenia(j))
            powiedz(z_plikiem ? o.nazwa + ": " + t : t);
        stan = std::max(stan, o.ocena.stan());
    }

    // The elements in batches, each element judged and its lines made on one of the machine's cores,
    // then printed in order and dropped: a building's million rows are never all judged at once.
    // The sections' own loads (their design points) weigh in the building's status, so each has its
    // summary line too, without an element.
    std::vector<std::string> podsumowania;
    if (polecenie.sily)
        for (const Oceniany& o : przekroje)
            podsumowania.push_back(podsumowanie("; " + widoczne(o.nazwa) + "; ", o.ocena, j));
    std::vector<std::shared_ptr<const SprawdzenieSlupa>> sprawdzenia;
    for (const Oceniany& o : przekroje)
        sprawdzenia.push_back(std::make_shared<const SprawdzenieSlupa>(o.ocena.sprawdzenie()));
    constexpr std::size_t kElementowWPartii = 64;
    std::vector<WynikElementu> wyniki(std::min(kElementowWPartii, elementy.size()));
    for (std::size_t od = 0; od < elementy.size(); od += kElementowWPartii) {
        const std::size_t ile = std::min(kElementowWPartii, elementy.size() - od);
        na_rdzeniach(ile, [&](std::size_t i) {
            ElementSil& e = elementy[od + i];
            wyniki[i] = ocen_element(e, przekroje[e.przekroj].nazwa, sprawdzenia[e.przekroj], j, kolumny_z);
        });
        for (std::size_t i = 0; i < ile; ++i) {
            wypisz(stdout, wyniki[i].linie, j);
            for (const std::string& t : wyniki[i].ostrzezenia)
                powiedz(t);
            stan = std::max(stan, wyniki[i].stan);
            podsumowania.push_back(std::move(wyniki[i].podsumowanie));
        }
    }
    if (polecenie.sily) {
        wypisz_wiersz(j == en ? "# elements: the governing combination and section of each\n"
                              : "# elementy: kombinacja i przekrój decydujące każdego\n",
                      j);
        wypisz_wiersz(
            j == en ? "element; file; governing; η; verdict\n" : "element; plik; decyduje; η; werdykt\n", j);
        for (const std::string& p : podsumowania)
            wypisz_wiersz(p, j);
    }
    // The elements no section file is for: each said, after everything else, and the run has no
    // verdict for the building.
    for (const std::string& e : bez_przekroju)
        powiedz(blad_pliku(nazwa_sil, 0,
                           "element „" + skrot(e) + "” bez pliku przekroju (żaden nie ma go w elementy)",
                           "the element “" + skrot(e) + "” has no section file (none names it in elementy)")
                    .komunikat(j));
    if (!bez_przekroju.empty()) stan = StanWerdyktu::BrakWerdyktu;
    // The names a section file gives in elementy that no row matches: a member the engineer would
    // believe checked. Every element matching a section's name is that section's (two would have
    // been refused), so its own elements are enough to look through.
    if (polecenie.sily) {
        std::vector<std::vector<const std::string*>> wlasne(przekroje.size());
        for (const ElementSil& e : elementy)
            wlasne[e.przekroj].push_back(&e.nazwa);
        for (std::size_t i = 0; i < przekroje.size(); ++i)
            for (const std::string& n : przekroje[i].elementy) {
                const std::vector<std::string> jeden = {n};
                if (std::any_of(wlasne[i].begin(), wlasne[i].end(),
                                [&](const std::string* e) { return obejmuje(jeden, *e); }))
                    continue;
                powiedz(blad_pliku(przekroje[i].nazwa, 0,
                                   "elementy: „" + skrot(n) + "” – brak wierszy w pliku sił " + nazwa_sil,
                                   "elementy: “" + skrot(n) + "” – no rows in the forces file " + nazwa_sil)
                            .komunikat(j));
                stan = StanWerdyktu::BrakWerdyktu;
            }
    }
    wypisz_koniec(stdout, j);
    return static_cast<int>(stan);
}

// The layers of --warstwy: numbers 1 to 5 separated by commas, "1,5".
WarstwyDoboru czytaj_warstwy(const std::string& tekst) {
    WarstwyDoboru w{};
    std::string_view reszta = tekst;
    for (;;) {
        const std::size_t przecinek = reszta.find(',');
        const std::string_view n = reszta.substr(0, przecinek);
        if (n.size() != 1 || n[0] < '1' || n[0] > '0' + kWarstwy)
            throw blad_uzycia(
                "opcja --warstwy: „" + skrot(tekst) + "” – numery warstw od 1 do 5 po przecinku",
                "the option --warstwy: “" + skrot(tekst) +
                    "” – numbers of layers from 1 to 5 separated by commas");
        w[static_cast<std::size_t>(n[0] - '0')] = true;
        if (przecinek == std::string_view::npos) return w;
        reszta.remove_prefix(przecinek + 1);
    }
}

// The section's reinforcement designed for its own combinations, those of the second file and its
// design point (NEd, MEd), as the window's dialog designs it. Everything is read, designed and
// written before a line is printed: an error leaves standard output empty and writes nothing.
int dobierz(const Polecenie& polecenie, TOznacz_Jezyk j) {
    if (polecenie.zapisz) {
        nazwa_do_zapisu(*polecenie.zapisz);
        // A new file: the section read keeps its areas (and its comments) for the next design.
        nie_na_wejscie(*polecenie.zapisz, przekroj_i_kombinacje(polecenie.pliki), "zapis doboru",
                       "the design's save");
    }
    const std::string nazwa = nazwa_pliku(polecenie.pliki[0], j);
    const std::unique_ptr<Przekroj> p = wczytaj_przekroj(czytaj(polecenie.pliki[0], j), nazwa);
    std::vector<Kombinacja> kombinacje = p->plik.kombinacje;
    std::vector<std::string> naglowki =
        o_naglowku(nazwa, p->plik.naglowek_kombinacji, j);  // said with the results
    if (polecenie.pliki.size() == 2) {
        const std::string nazwa_kombinacji = nazwa_pliku(polecenie.pliki[1], j);
        NaglowekKombinacji naglowek;
        std::vector<Kombinacja> k = wiersze_przekroju(
            p->plik.elementy, wczytaj_kombinacje(czytaj(polecenie.pliki[1], j), nazwa_kombinacji, &naglowek),
            nazwa_kombinacji);
        for (std::string& t : o_naglowku(nazwa_kombinacji, naglowek, j))
            naglowki.push_back(std::move(t));
        kombinacje.insert(kombinacje.end(), std::make_move_iterator(k.begin()),
                          std::make_move_iterator(k.end()));
    }
    oblicz(*p, nazwa);
    const WarstwyDoboru warstwy =
        polecenie.warstwy ? czytaj_warstwy(*polecenie.warstwy) : warstwy_z_polem(p->formularz);
    WynikDoboru w;
    try {
        w = dobierz_zbrojenie(p->formularz, p->plik.slup, kombinacje, warstwy, {}, p->plik.prety);
    } catch (const Blad& e) {
        throw blad_pliku(nazwa, 0, komunikat_w_jezyku(e, pl), komunikat_w_jezyku(e, en));
    }
    if (w.znaleziony && polecenie.zapisz) {
        PlikPrzekroju nowy = p->plik;
        // The bars the design judged the loads about both axes with, so that the file saved gives them.
        if (w.prety_ukosne) nowy.prety = *w.prety_ukosne;
        for (int k = 1; k <= kWarstwy; ++k)
            ustaw_pole_warstwy(nowy, k, w.teksty[k]);
        QSaveFile plik(QFile::decodeName(QByteArray::fromStdString(*polecenie.zapisz)));
        try {
            zapisz_atomowo(plik, zapisz_plik_przekroju(nowy));
        } catch (const BladPliku&) {
            throw;  // it names the file already
        } catch (const Blad& e) {
            throw blad_pliku(*polecenie.zapisz, 0, e.komunikat(pl), e.komunikat(en));
        }
    }

    for (const std::string& t : naglowki)
        zglos(t);
    // What the section at the designed areas (or at As,max) still has to be said of.
    auto ostrzezenia = [&] {
        for (const std::string& t : w.ocena->ostrzezenia(j))
            zglos(t);
    };
    if (!w.znaleziony) {
        wypisz(stdout, opis_za_malego(w, j) + "\n", j);
        wypisz_koniec(stdout, j);
        ostrzezenia();
        return kNosnoscPrzekroczona;
    }
    std::string t = j == en ? "layer; a [m]; A before [cm²]; A designed [cm²]; bars that fit\n"
                            : "warstwa; a [m]; A przed [cm²]; A dobrane [cm²]; pręty, które się mieszczą\n";
    for (int k = 1; k <= kWarstwy; ++k) {
        // A layer given by its bars holds their exact area (n·π·φ²/4): shown to 0,01 cm².
        const std::string& przed = p->plik.teksty[static_cast<std::size_t>(pole_A(k))];
        const bool z_pretow = p->plik.prety.warstwy[static_cast<std::size_t>(k)].has_value();
        t += std::to_string(k) + "; " + p->plik.teksty[static_cast<std::size_t>(pole_a(k))] + "; " +
             (z_pretow ? format_stale(parsuj_liczbe(przed), 2) : przed) + "; " + w.teksty[k] + ";" +
             (w.warstwy[k] ? " " + opis_pretow(w.prety[k], j) : std::string()) + "\n";
    }
    t += "As = " + format_stale(w.As, 2) + " cm²; ρ = As/Ac = " + format_stale(w.rho * 100, 2) + " %";
    if (w.As_min_decyduje) {
        const bool sciana = p->plik.slup.element == Element::Sciana;
        t += (sciana ? "; As,vmin = " : "; As,min = ") + format_stale(*w.As_min, 2) +
             (j == en ? " cm² governs (" : " cm² decyduje (") + (sciana ? "9.6.2(1))" : "9.5.2(2))");
    }
    t += "\n";
    wypisz(stdout, t, j);
    const bool kolumny_z = w.ocena->dwukierunkowe();
    std::string wiersz = wiersz_wyniku(*w.ocena, w.decydujaca, j, kolumny_z);
    if (const std::string& n = w.ocena->obciazenia()[w.decydujaca].nazwa; ma_sterujace(n))
        wiersz = widoczne(n) + wiersz.substr(n.size());
    wypisz_wiersz(naglowek_wynikow(j, kolumny_z), j);
    wypisz_wiersz(wiersz, j);
    wypisz_koniec(stdout, j);
    ostrzezenia();
    return kNosnoscWystarczajaca;
}

int wykonaj(const Polecenie& p, TOznacz_Jezyk j) {
    // The texts are read and written as the window reads and writes them.
    ustaw_separator_dziesietny(',');
    switch (p.tryb) {
        case Tryb::Pomoc:
            wypisz(stdout, pomoc(j), j);
            wypisz_koniec(stdout, j);
            return kNosnoscWystarczajaca;
        case Tryb::Wersja:
            wypisz(stdout, "Rozuvoduz N-M " ROZ_WERSJA "\n", j);
            wypisz_koniec(stdout, j);
            return kNosnoscWystarczajaca;
        case Tryb::Eksport:
            return eksportuj(p, j);
        case Tryb::Sprawdz:
            return sprawdz(p, j);
        case Tryb::Dobierz:
            return dobierz(p, j);
        case Tryb::Okno:
            break;
    }
    return kBladWiersza;
}

}  // namespace

TOznacz_Jezyk jezyk_systemu() {
    return komunikaty_po_polsku() ? pl : en;
}

Wywolanie wiersz_polecen(int argc, char** argv) {
    const TOznacz_Jezyk j = jezyk_systemu();
    try {
        const Polecenie p = rozbierz(argc, argv);
        if (p.tryb == Tryb::Okno)
            return {std::nullopt, p.pliki.empty() ? QString() : QFile::decodeName(p.pliki[0].c_str())};
        return {wykonaj(p, j), {}};
    } catch (const Blad& e) {
        zglos(e.komunikat(j));
    } catch (const std::exception& e) {
        zglos(e.what());
    }
    return {kBladWiersza, {}};
}

}  // namespace roz
