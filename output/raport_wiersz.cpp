// rozuvoduz-raport, the report's program: `rozuvoduz --raport RAPORT.pdf PLIK.rnm [KOMBINACJE.csv | -]`.
// `rozuvoduz` puts it in its place for a command line with --raport. It reads and computes the
// section file as --sprawdz does (the same messages, the same refusals), judges the design point
// and the combinations, and writes the report as a PDF, whole or not at all. The pages need fonts,
// so it runs Qt's offscreen platform, which it starts itself: no display, nothing the user sets.
// Exit status as --sprawdz's: 0 every load carried, 1 one is not, 2 an error (nothing written) or
// no verdict (fck outside the model's range: the report says so, and is written). The loads are
// the report's: the design point always, beside the combinations (--sprawdz judges the design
// point only when there are no combinations).
#include <QByteArray>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bledy.h"
#include "czcionki.h"
#include "kombinacje.h"
#include "liczby.h"
#include "plik.h"
#include "raport.h"
#include "uruchom.h"
#include "wiersz_polecen.h"
#include "wsadowe.h"
#include "zapis_atomowy.h"

namespace roz {
namespace {

struct PolecenieRaportu {
    bool pomoc = false;
    std::string raport;              // the PDF to write
    std::vector<std::string> pliki;  // the section file, then the combinations file or "-"
};

PolecenieRaportu rozbierz(int argc, char** argv) {
    PolecenieRaportu p;
    bool jest_raport = false, opcje = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (!opcje || a == kStandardoweWejscie || !a.starts_with('-')) {
            p.pliki.emplace_back(a);
        } else if (a == "--") {
            opcje = false;
        } else if (a == "--help" || a == "-h") {
            p.pomoc = true;
            return p;
        } else if (a == "--raport" || a.starts_with("--raport=")) {
            if (jest_raport) throw blad_uzycia("opcja --raport tylko raz", "the option --raport only once");
            jest_raport = true;
            const std::size_t rowna_sie = a.find('=');
            p.raport = rowna_sie != std::string_view::npos ? std::string(a.substr(rowna_sie + 1))
                       : i + 1 < argc                      ? argv[++i]
                                                           : std::string();
            if (p.raport.empty() || p.raport.starts_with('-'))
                throw blad_uzycia("opcja --raport wymaga nazwy pliku raportu (.pdf)",
                                  "the option --raport needs the name of the report file (.pdf)");
        } else {
            const std::string o = skrot(a);
            throw blad_uzycia("opcja „" + o + "” nie łączy się z --raport",
                              "the option “" + o + "” does not go with --raport");
        }
    }
    if (!jest_raport) throw blad_uzycia("brak opcji --raport", "no option --raport");
    if (p.pliki.empty()) throw blad_brak_przekroju();
    if (p.pliki.size() > 2) throw blad_za_duzo_argumentow(p.pliki[2]);
    if (p.pliki.size() == 2 && p.pliki[0] == kStandardoweWejscie && p.pliki[1] == kStandardoweWejscie)
        throw blad_wejscie_dwa_razy();
    return p;
}

std::string pomoc(TOznacz_Jezyk j) {
    if (j == en)
        return "Usage: rozuvoduz --raport REPORT.pdf SECTION.rnm [COMBINATIONS.csv | -]\n"
               "Computes the section, judges its design point (NEd, MEd) and its load combinations\n"
               "(those of the section file, then those of COMBINATIONS.csv; \"-\": standard input)\n"
               "and writes the calculation report as an A4 PDF, whole or not at all. No display is\n"
               "needed. Exit status: 0 every load carried, 1 one is not, 2 an error (nothing written)\n"
               "or no verdict (fck outside the model's range; the report is written and says so).\n"
               "The report is in Polish when the first of LC_ALL, LC_MESSAGES and LANG that is set\n"
               "starts with \"pl\", in English otherwise. More: rozuvoduz --help\n";
    return "Użycie: rozuvoduz --raport RAPORT.pdf PLIK.rnm [KOMBINACJE.csv | -]\n"
           "Oblicza przekrój, ocenia punkt projektowy (NEd, MEd) i kombinacje obciążeń (z pliku\n"
           "przekroju, potem z KOMBINACJE.csv; „-”: standardowe wejście) i zapisuje raport\n"
           "obliczeń jako PDF A4, w całości albo wcale. Nie potrzebuje ekranu. Kod wyjścia:\n"
           "0 każde obciążenie przeniesione, 1 któreś nie, 2 błąd (nic nie zapisano) albo brak\n"
           "werdyktu (fck poza zakresem modelu; raport jest zapisany i to mówi).\n"
           "Raport jest po polsku, gdy pierwsza ustawiona z LC_ALL, LC_MESSAGES i LANG zaczyna się\n"
           "od „pl”, inaczej po angielsku. Więcej: rozuvoduz --help\n";
}

int raport(const PolecenieRaportu& polecenie, TOznacz_Jezyk j, char* program) {
    nazwa_do_zapisu(polecenie.raport);
    nie_na_wejscie(polecenie.raport, przekroj_i_kombinacje(polecenie.pliki), "raport", "the report");
    const std::string nazwa = nazwa_pliku(polecenie.pliki[0], j);
    const std::unique_ptr<Przekroj> p = wczytaj_przekroj(czytaj(polecenie.pliki[0], j), nazwa);
    std::vector<Kombinacja> dodane;
    std::vector<std::string> o_naglowkach = o_naglowku(nazwa, p->plik.naglowek_kombinacji, j);
    if (polecenie.pliki.size() == 2) {
        const std::string nazwa_kombinacji = nazwa_pliku(polecenie.pliki[1], j);
        NaglowekKombinacji naglowek;
        dodane = wiersze_przekroju(
            p->plik.elementy, wczytaj_kombinacje(czytaj(polecenie.pliki[1], j), nazwa_kombinacji, &naglowek),
            nazwa_kombinacji);
        for (std::string& t : o_naglowku(nazwa_kombinacji, naglowek, j))
            o_naglowkach.push_back(std::move(t));
    }
    oblicz(*p, nazwa);

    DaneRaportu dane;
    dane.przekroj = p->plik;
    dane.przekroj.kombinacje.insert(dane.przekroj.kombinacje.end(), dodane.begin(), dodane.end());
    dane.plik = polecenie.pliki[0] == kStandardoweWejscie
                    ? nazwa
                    : QFileInfo(QFile::decodeName(QByteArray::fromStdString(polecenie.pliki[0])))
                          .fileName()
                          .toStdString();
    dane.data = QDate::currentDate();
    dane.jezyk = j;

    // The fonts of the pages come with Qt's offscreen platform, whatever the environment names. The
    // toolkit takes its own options (-platform, -display, …) from the arguments it is given, and
    // the user's names of files are not for it ("-- -platform xcb"): it gets the program's name and
    // the platform alone.
    char opcja_platformy[] = "-platform", platforma[] = "offscreen";
    char* argumenty_qt[] = {program, opcja_platformy, platforma, nullptr};
    int liczba_argumentow_qt = 3;
    QGuiApplication aplikacja(liczba_argumentow_qt, argumenty_qt);
    dolacz_czcionki();
    const Raport r(std::move(dane), p->stan);
    const QByteArray pdf = r.pdf();
    QSaveFile plik(QFile::decodeName(QByteArray::fromStdString(polecenie.raport)));
    try {
        zapisz_atomowo(plik, pdf.toStdString());
    } catch (const BladPliku&) {
        throw;  // it names the file already
    } catch (const Blad& e) {
        throw blad_pliku(polecenie.raport, 0, e.komunikat(pl), e.komunikat(en));
    }
    for (const std::string& t : o_naglowkach)
        zglos(t);
    // Every warning the pages hold, as --sprawdz says them; the status is the result's.
    for (const std::string& t : r.ocena().ostrzezenia(j))
        zglos(t);
    return static_cast<int>(r.ocena().stan());
}

}  // namespace
}  // namespace roz

int main(int argc, char** argv) {
    using namespace roz;
    przygotuj_konsole();
    // Standard error holds the program's own lines alone, not the toolkit's notes on its set-up.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const TOznacz_Jezyk j = jezyk_systemu();
    // The texts are read and written as the window reads and writes them.
    ustaw_separator_dziesietny(',');
    try {
        const PolecenieRaportu p = rozbierz(argc, argv);
        if (p.pomoc) {
            const std::string t = pomoc(j);
            return std::fwrite(t.data(), 1, t.size(), stdout) == t.size() && std::fflush(stdout) == 0
                       ? kNosnoscWystarczajaca
                       : kBladWiersza;
        }
        return raport(p, j, argv[0]);
    } catch (const Blad& e) {
        zglos(e.komunikat(j));
    } catch (const std::exception& e) {
        zglos(e.what());
    }
    return kBladWiersza;
}
