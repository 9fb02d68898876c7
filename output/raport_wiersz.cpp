// rozuvoduz-raport, the report's program: `rozuvoduz --raport RAPORT.pdf PLIK.rnm [KOMBINACJE.csv | -]`.
// `rozuvoduz` puts it in its place for a command line with --raport. It reads and computes the
// section file as --sprawdz does (the same messages, the same refusals), judges the design point
// and the combinations, and writes the report as a PDF, whole or not at all. It draws its pages
// itself, in the fonts it reads from their files: no display and no GUI toolkit, Qt Core at most.
// Exit status as --sprawdz's: 0 every load carried, 1 one is not, 2 an error (nothing written) or
// no verdict (fck outside the model's range, a load or a check not computed: the report says so,
// and is written). The loads are those of --sprawdz: the design point and every combination.
#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bledy.h"
#include "czcionka.h"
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

std::string sha256(const std::string& bajty) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bajty), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// A file's name as the title block shows it: without its folder; standard input by its name.
std::string bez_katalogu(const std::string& plik, const std::string& nazwa) {
    return plik == kStandardoweWejscie
               ? nazwa
               : QFileInfo(QFile::decodeName(QByteArray::fromStdString(plik))).fileName().toStdString();
}

// An argument as a shell reads it back: between single quotes when it holds anything but letters,
// digits and . _ / - + , =.
std::string w_powloce(const std::string& a) {
    const bool zwykly = !a.empty() && std::all_of(a.begin(), a.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("._/-+,=").find(c) != std::string_view::npos;
    });
    if (zwykly) return a;
    std::string t = "'";
    for (const char c : a)
        t += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return t + "'";
}

int raport(const PolecenieRaportu& polecenie, TOznacz_Jezyk j) {
    nazwa_do_zapisu(polecenie.raport);
    nie_na_wejscie(polecenie.raport, przekroj_i_kombinacje(polecenie.pliki), "raport", "the report");
    const std::string nazwa = nazwa_pliku(polecenie.pliki[0], j);
    const std::string bajty = czytaj(polecenie.pliki[0], j);
    const std::unique_ptr<Przekroj> p = wczytaj_przekroj(bajty, nazwa);
    std::vector<Kombinacja> dodane;
    std::vector<std::string> o_naglowkach = o_naglowku(nazwa, p->plik.naglowek_kombinacji, j);
    std::optional<PlikRaportu> plik_kombinacji;
    if (polecenie.pliki.size() == 2) {
        const std::string nazwa_kombinacji = nazwa_pliku(polecenie.pliki[1], j);
        NaglowekKombinacji naglowek;
        const std::string k = czytaj(polecenie.pliki[1], j);
        dodane = wiersze_przekroju(p->plik.elementy, wczytaj_kombinacje(k, nazwa_kombinacji, &naglowek),
                                   nazwa_kombinacji);
        for (std::string& t : o_naglowku(nazwa_kombinacji, naglowek, j))
            o_naglowkach.push_back(std::move(t));
        plik_kombinacji = PlikRaportu{bez_katalogu(polecenie.pliki[1], nazwa_kombinacji), sha256(k)};
    }
    oblicz(*p, nazwa);

    DaneRaportu dane;
    dane.przekroj = p->plik;
    dane.przekroj.kombinacje.insert(dane.przekroj.kombinacje.end(), std::make_move_iterator(dodane.begin()),
                                    std::make_move_iterator(dodane.end()));
    dane.plik = {bez_katalogu(polecenie.pliki[0], nazwa), sha256(bajty)};
    dane.plik_kombinacji = plik_kombinacji;
    const QDateTime teraz = QDateTime::currentDateTime();
    dane.chwila = {teraz.date().year(), teraz.date().month(), teraz.date().day(), teraz.time().hour(),
                   teraz.time().minute()};
    dane.jezyk = j;
    dane.polecenie_wynikow = "rozuvoduz --sprawdz";
    for (const std::string& plik : polecenie.pliki)
        dane.polecenie_wynikow += " " + w_powloce(plik);

    const Raport r(std::move(dane), p->stan);
    const std::string pdf = r.pdf();
    QSaveFile plik(QFile::decodeName(QByteArray::fromStdString(polecenie.raport)));
    try {
        zapisz_atomowo(plik, pdf);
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
        // The fonts the pages are set in, from the folder "fonts" beside the program where it has
        // one (the Windows build, whose machines have no DejaVu Sans), before the system's. Qt Core
        // tells where the program lies; it gets the program's name alone, never the user's names of
        // files, which it could take for its own options ("-- -platform xcb").
        int liczba_argumentow_qt = 1;
        char nazwa[] = "rozuvoduz-raport";
        char* argumenty_qt[] = {argc > 0 && argv[0] ? argv[0] : nazwa, nullptr};
        const QCoreApplication aplikacja(liczba_argumentow_qt, argumenty_qt);
        dodaj_katalog_czcionek(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fonts")).toStdString());
        const PolecenieRaportu p = rozbierz(argc, argv);
        if (p.pomoc) {
            const std::string t = pomoc(j);
            return std::fwrite(t.data(), 1, t.size(), stdout) == t.size() && std::fflush(stdout) == 0
                       ? kNosnoscWystarczajaca
                       : kBladWiersza;
        }
        return raport(p, j);
    } catch (const Blad& e) {
        zglos(e.komunikat(j));
    } catch (const std::exception& e) {
        zglos(e.what());
    }
    return kBladWiersza;
}
