// The command line run as the program itself, with no display of any kind: exit statuses, one-line
// errors, the export's bytes against the window's, the results on standard output, several section
// files in one run, standard input, the language of the locale, and where the program finds the
// window's program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "dobor.h"
#include "eksport.h"
#include "kombinacje.h"
#include "liczby.h"
#include "obliczenia.h"
#include "okno_testowe.h"
#include "plik_przekroju.h"
#include "plik_testowy.h"
#include "slup.h"
#include "werdykt.h"

namespace roz {
namespace {

using Wynik = test::WynikProgramu;

// The default section of the window, as a section file holds it.
PlikPrzekroju domyslny() {
    PlikPrzekroju p;
    p.teksty = test::OknoTestowe().teksty;
    return p;
}

std::string& tekst(PlikPrzekroju& p, Pole pole) {
    return p.teksty[static_cast<std::size_t>(pole)];
}

// The window's own calculation of the same texts.
std::string eksport_okna(const PlikPrzekroju& p) {
    test::OknoTestowe okno;
    okno.teksty = p.teksty;
    okno.model = p.model;
    auto s = std::make_unique<StanObliczen>(okno);
    s->btn_Oblicz_Click();
    return tekst_eksportu(*s);
}

bool jeden_wiersz(const std::string& t) {
    return t.starts_with("rozuvoduz: ") && std::count(t.begin(), t.end(), '\n') == 1 && t.ends_with('\n');
}

class WierszPolecen : public ::testing::Test {
  protected:
    void SetUp() override {
        ustaw_separator_dziesietny(',');
        ASSERT_TRUE(katalog.isValid());
        PlikPrzekroju p = domyslny();
        p.kombinacje = {{"K1", 1500, 150, 0}, {"K2", 800, -120, 0}};
        zapisz("domyslny.rnm", zapisz_plik_przekroju(p));
    }

    void zapisz(const QString& nazwa, const std::string& bajty) {
        test::zapisz(katalog.filePath(nazwa), QByteArray::fromStdString(bajty));
    }

    std::string plik(const QString& nazwa) const { return test::plik(katalog.filePath(nazwa)); }

    // Runs the program in the folder with no display, no platform and no locale but `zmienne`.
    // `wyjscie_do`: a file that takes standard output in place of the pipe.
    Wynik uruchom(const QStringList& argumenty, const std::string& wejscie = {},
                  const QStringList& zmienne = {}, const QString& wyjscie_do = {}) const {
        return test::uruchom(program, katalog.path(), argumenty, wejscie, zmienne, wyjscie_do);
    }

    QTemporaryDir katalog;
    QString program = QStringLiteral(ROZ_PROGRAM);
};

// Every way the program ends: 0 when every combination is carried, 1 when one is not, 2 on any
// error, which is one line on standard error naming the file and its line, and nothing on
// standard output.
TEST_F(WierszPolecen, ExitStatusesAndOneLineErrors) {
    auto przekroj = [this](const QString& nazwa, Pole pole, const char* t) {
        PlikPrzekroju p = domyslny();
        tekst(p, pole) = t;
        zapisz(nazwa, zapisz_plik_przekroju(p));
    };
    przekroj(QStringLiteral("punkt_nosny.rnm"), Pole::Sil, "1500");
    przekroj(QStringLiteral("punkt_za_duzy.rnm"), Pole::Sil, "7300");  // beyond N of the curve, within As,min
    przekroj(QStringLiteral("zly_tekst.rnm"), Pole::Fck, "5x0");
    przekroj(QStringLiteral("ujemna_szerokosc.rnm"), Pole::Sze, "-0,35");
    przekroj(QStringLiteral("gamma_zero.rnm"), Pole::GammaC, "0");
    przekroj(QStringLiteral("-minus.rnm"), Pole::Mom, "10");
    przekroj(QStringLiteral("a;b.rnm"), Pole::Sil, "1500");
    zapisz(QStringLiteral("zly_przekroj.rnm"), "[przekroj]\nmodel = 4\n");
    zapisz(QStringLiteral("nosne_i_nie.csv"), "A; 100; 10\nB; 7300; 0\n");
    zapisz(QStringLiteral("puste.csv"), "# nothing yet\n");
    ASSERT_TRUE(QDir(katalog.path()).mkdir(QStringLiteral("katalog")));
    // A FIFO no one writes to, which must not hold any mode, and names that lead to the section file.
    ASSERT_EQ(mkfifo(QFile::encodeName(katalog.filePath(QStringLiteral("fifo.rnm"))).constData(), 0644), 0);
    ASSERT_TRUE(
        QFile::link(QStringLiteral("domyslny.rnm"), katalog.filePath(QStringLiteral("dowiazanie.rnm"))));
    const std::string przekroj_przed = plik(QStringLiteral("domyslny.rnm"));
    const std::string z_wejscia = zapisz_plik_przekroju(domyslny());  // NEd = MEd = 0

    const struct {
        QStringList argumenty;
        std::string wejscie;
        int status;
        std::string bledy;  // the start of the one line, or nothing for no error
    } przypadki[] = {
        {{"--sprawdz", "domyslny.rnm"}, "", 0, ""},
        {{"--sprawdz", "domyslny.rnm", "nosne_i_nie.csv"}, "", 1, ""},
        {{"--sprawdz", "domyslny.rnm", "-"}, "C; 800; 400\n", 1, ""},
        {{"--sprawdz", "punkt_nosny.rnm"}, "", 0, ""},
        {{"--sprawdz", "punkt_za_duzy.rnm"}, "", 1, ""},
        {{"--sprawdz", "--", "-minus.rnm"}, "", 0, ""},
        {{"--sprawdz", "-"}, z_wejscia, 0, ""},
        {{"--eksport", "z_wejscia.txt", "-"}, z_wejscia, 0, ""},
        {{"--eksport", "w.txt", "domyslny.rnm"}, "", 0, ""},
        {{"--eksport=w2.txt", "domyslny.rnm"}, "", 0, ""},
        {{"--help"}, "", 0, ""},
        {{"--version"}, "", 0, ""},
        {{"--pomoc"}, "", 2, "rozuvoduz: unknown option “--pomoc” (rozuvoduz --help)\n"},
        {{"-x", "domyslny.rnm"}, "", 2, "rozuvoduz: unknown option “-x” (rozuvoduz --help)\n"},
        {{"--eksport"}, "", 2, "rozuvoduz: the option --eksport needs the name of the results file"},
        {{"--eksport", "--sprawdz", "domyslny.rnm"}, "", 2, "rozuvoduz: the option --eksport needs the name"},
        {{"--eksport", "w.txt"}, "", 2, "rozuvoduz: no section file (.rnm) given (rozuvoduz --help)\n"},
        {{"--sprawdz"}, "", 2, "rozuvoduz: no section file (.rnm) given"},
        // Three arguments are three section files, read in their order.
        {{"--sprawdz", "a.rnm", "b.csv", "c"}, "", 2, "rozuvoduz: a.rnm: cannot read the file"},
        {{"--eksport", "w.txt", "a.rnm", "b.csv"}, "", 2, "rozuvoduz: too many arguments: “b.csv”"},
        {{"a.rnm", "b.rnm"}, "", 2, "rozuvoduz: too many arguments: “b.rnm”"},
        {{"-"}, "", 2, "rozuvoduz: the window does not read standard input"},
        {{"--sprawdz", "-", "-"}, "", 2, "rozuvoduz: standard input can be read only once"},
        {{"--eksport", "w.txt", "--sprawdz", "domyslny.rnm"}, "", 2, "rozuvoduz: only one of the options"},
        {{"--sprawdz", "--sprawdz", "domyslny.rnm"}, "", 2, "rozuvoduz: only one of the options"},
        {{"--sprawdz", "brak.rnm"},
         "",
         2,
         "rozuvoduz: brak.rnm: cannot read the file: No such file or directory\n"},
        {{"--sprawdz", "katalog"}, "", 2, "rozuvoduz: katalog: cannot read the file: Is a directory\n"},
        {{"--sprawdz", "domyslny.rnm", "brak.csv"}, "", 2, "rozuvoduz: brak.csv: cannot read the file"},
        {{"--sprawdz", "zly_przekroj.rnm"},
         "",
         2,
         "rozuvoduz: zly_przekroj.rnm, line 2: “model = 4” – the model must be 1, 2 or 3\n"},
        {{"--sprawdz", "domyslny.rnm", "-"},
         "A; 1; 2\nB; 1,5; x\n",
         2,
         "rozuvoduz: standard input, line 2: “B; 1,5; x” – MEd is not a number\n"},
        {{"--sprawdz", "domyslny.rnm", "puste.csv"}, "", 2, "rozuvoduz: puste.csv: no combinations\n"},
        {{"--sprawdz", "-"},
         "fck = 50\n",
         2,
         "rozuvoduz: standard input, line 1: “fck = 50” – line outside the [przekroj] and [kombinacje] "
         "parts\n"},
        // Several section files in one run: each judged, the status covers them all; two arguments
        // are two sections when the second has a [przekroj] part.
        {{"--sprawdz", "domyslny.rnm", "punkt_nosny.rnm"}, "", 0, ""},
        {{"--sprawdz", "domyslny.rnm", "punkt_nosny.rnm", "punkt_za_duzy.rnm"}, "", 1, ""},
        {{"--sprawdz", "punkt_za_duzy.rnm", "domyslny.rnm", "punkt_nosny.rnm"}, "", 1, ""},
        {{"--sprawdz", "-", "punkt_nosny.rnm", "--", "-minus.rnm"}, z_wejscia, 0, ""},
        {{"--sprawdz", "domyslny.rnm", "punkt_nosny.rnm", "--kombinacje", "nosne_i_nie.csv"}, "", 1, ""},
        {{"--sprawdz", "punkt_nosny.rnm", "domyslny.rnm", "--kombinacje=-"}, "A; 100; 10\n", 0, ""},
        {{"--sprawdz", "--kombinacje", "nosne_i_nie.csv", "punkt_nosny.rnm"}, "", 1, ""},
        {{"--sprawdz", "a;b.rnm"}, "", 0, ""},  // one file: its name begins no line
        // An error in any of them: its one line, and no results of the others.
        {{"--sprawdz", "domyslny.rnm", "zly_przekroj.rnm", "punkt_nosny.rnm"},
         "",
         2,
         "rozuvoduz: zly_przekroj.rnm, line 2: “model = 4” – the model must be 1, 2 or 3\n"},
        {{"--sprawdz", "domyslny.rnm", "zly_przekroj.rnm"},
         "",
         2,
         "rozuvoduz: zly_przekroj.rnm, line 2: “model = 4” – the model must be 1, 2 or 3\n"},
        {{"--sprawdz", "domyslny.rnm", "gamma_zero.rnm", "punkt_nosny.rnm"},
         "",
         2,
         "rozuvoduz: gamma_zero.rnm, line 7: gamma_C = 0: Floating point division by zero\n"},
        {{"--sprawdz", "domyslny.rnm", "punkt_nosny.rnm", "brak.rnm"},
         "",
         2,
         "rozuvoduz: brak.rnm: cannot read"},
        {{"--sprawdz", "domyslny.rnm", "punkt_nosny.rnm", "--kombinacje", "puste.csv"},
         "",
         2,
         "rozuvoduz: puste.csv: no combinations\n"},
        {{"--sprawdz", "domyslny.rnm", "a;b.rnm"},
         "",
         2,
         "rozuvoduz: the file name “a;b.rnm” holds a “;” or a line break, and it begins lines of results"},
        {{"--kombinacje", "nosne_i_nie.csv", "domyslny.rnm"},
         "",
         2,
         "rozuvoduz: the option --kombinacje goes only with --sprawdz (rozuvoduz --help)\n"},
        {{"--eksport", "w4.txt", "domyslny.rnm", "--kombinacje=nosne_i_nie.csv"},
         "",
         2,
         "rozuvoduz: the option --kombinacje goes only with --sprawdz"},
        {{"--sprawdz", "domyslny.rnm", "--kombinacje"},
         "",
         2,
         "rozuvoduz: the option --kombinacje needs the name"},
        {{"--sprawdz", "domyslny.rnm", "--kombinacje", "-x"},
         "",
         2,
         "rozuvoduz: the option --kombinacje needs"},
        {{"--sprawdz", "domyslny.rnm", "--kombinacje=a.csv", "--kombinacje=b.csv"},
         "",
         2,
         "rozuvoduz: the option --kombinacje only once"},
        {{"--sprawdz", "-", "--kombinacje", "-"}, "", 2, "rozuvoduz: standard input can be read only once"},
        // Errors of the calculation: a text on the line of its key, other faults the file alone.
        {{"--sprawdz", "zly_tekst.rnm"},
         "",
         2,
         "rozuvoduz: zly_tekst.rnm, line 4: '5x0' is not a valid floating point value\n"},
        {{"--eksport", "w3.txt", "ujemna_szerokosc.rnm"},
         "",
         2,
         "rozuvoduz: ujemna_szerokosc.rnm, line 8: b = -0,35 m: negative section width, b < 0\n"},
        {{"--sprawdz", "gamma_zero.rnm"},
         "",
         2,
         "rozuvoduz: gamma_zero.rnm, line 7: gamma_C = 0: Floating point division by zero\n"},
        {{"--eksport", "brak/w.txt", "domyslny.rnm"}, "", 2, "rozuvoduz: brak/w.txt: "},
        // Only regular files are read, and only regular files are replaced.
        {{"--sprawdz", "fifo.rnm"}, "", 2, "rozuvoduz: fifo.rnm: not a regular file\n"},
        {{"--sprawdz", "domyslny.rnm", "fifo.rnm"}, "", 2, "rozuvoduz: fifo.rnm: not a regular file\n"},
        {{"--sprawdz", "domyslny.rnm", "--kombinacje", "fifo.rnm"},
         "",
         2,
         "rozuvoduz: fifo.rnm: not a regular file\n"},
        {{"--eksport", "w5.txt", "fifo.rnm"}, "", 2, "rozuvoduz: fifo.rnm: not a regular file\n"},
        {{"--sprawdz", "/dev/zero"}, "", 2, "rozuvoduz: /dev/zero: not a regular file\n"},
        {{"--eksport", "fifo.rnm", "domyslny.rnm"},
         "",
         2,
         "rozuvoduz: fifo.rnm: not a regular file, nothing was written\n"},
        {{"--eksport", "/dev/null", "domyslny.rnm"},
         "",
         2,
         "rozuvoduz: /dev/null: not a regular file, nothing was written\n"},
        {{"--eksport", "katalog", "domyslny.rnm"},
         "",
         2,
         "rozuvoduz: katalog: not a regular file, nothing was written\n"},
        // The export over its own section file, by any name.
        {{"--eksport", "domyslny.rnm", "domyslny.rnm"},
         "",
         2,
         "rozuvoduz: domyslny.rnm: it is the section file, the export would replace it; nothing was "
         "written\n"},
        {{"--eksport", "dowiazanie.rnm", "domyslny.rnm"},
         "",
         2,
         "rozuvoduz: dowiazanie.rnm: it is the section file, the export would replace it; nothing was "
         "written\n"},
        {{"--eksport=./domyslny.rnm", "dowiazanie.rnm"},
         "",
         2,
         "rozuvoduz: ./domyslny.rnm: it is the section file, the export would replace it; nothing was "
         "written\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(QLatin1Char(' ')).toStdString());
        const Wynik w = uruchom(p.argumenty, p.wejscie);
        EXPECT_EQ(w.status, p.status);
        if (p.bledy.empty()) {
            EXPECT_EQ(w.bledy, "");
            const bool pisze = p.argumenty.constFirst() != QStringLiteral("--eksport") &&
                               !p.argumenty.constFirst().startsWith(QStringLiteral("--eksport="));
            EXPECT_EQ(w.wyjscie.empty(), !pisze);
        } else {
            EXPECT_TRUE(jeden_wiersz(w.bledy)) << w.bledy;
            EXPECT_TRUE(w.bledy.starts_with(p.bledy)) << w.bledy;
            EXPECT_EQ(w.wyjscie, "");
        }
    }
    EXPECT_FALSE(QFile::exists(katalog.filePath(QStringLiteral("w3.txt"))));
    EXPECT_FALSE(QFile::exists(katalog.filePath(QStringLiteral("w4.txt"))));
    EXPECT_FALSE(QFile::exists(katalog.filePath(QStringLiteral("w5.txt"))));
    EXPECT_EQ(plik(QStringLiteral("z_wejscia.txt")), eksport_okna(domyslny()));
    // What was refused is as it was: the FIFO, /dev/null, the folder, the section file.
    struct stat opis {};
    ASSERT_EQ(stat(QFile::encodeName(katalog.filePath(QStringLiteral("fifo.rnm"))).constData(), &opis), 0);
    EXPECT_TRUE(S_ISFIFO(opis.st_mode));
    ASSERT_EQ(stat("/dev/null", &opis), 0);
    EXPECT_TRUE(S_ISCHR(opis.st_mode));
    EXPECT_TRUE(QDir(katalog.filePath(QStringLiteral("katalog"))).isEmpty());
    EXPECT_EQ(plik(QStringLiteral("domyslny.rnm")), przekroj_przed);
    EXPECT_TRUE(QFileInfo(katalog.filePath(QStringLiteral("dowiazanie.rnm"))).isSymLink());
}

// A section file is valid or not as the window finds it: the grid steps, which only the diagram
// reads, are read here too, and a value that makes the arithmetic fail as soon as it enters it is
// named with its key and line. --sprawdz and --eksport refuse alike, and the export writes nothing.
TEST_F(WierszPolecen, ASectionFileIsRefusedAsTheWindowRefusesIt) {
    const struct {
        Pole pole;
        const char* tekst;
        std::string bledy;  // after "rozuvoduz: p.rnm, line "
    } przypadki[] = {
        {Pole::Fck, "1e308", "4: fck = 1e308: Floating point overflow\n"},
        {Pole::Fck, "1,7E306", "4: fck = 1,7E306: Floating point overflow\n"},
        {Pole::GammaC, "1e-306", "7: gamma_C = 1e-306: Floating point overflow\n"},
        {Pole::Fyd, "1e306", "5: fyd = 1e306: Floating point overflow\n"},
        {Pole::Es, "1E307", "6: Es = 1E307: Floating point overflow\n"},
        {Pole::SkN, "abc", "22: 'abc' is not a valid floating point value\n"},
        {Pole::SkN, "0", "22: skok_N = 0: Floating point division by zero\n"},
        {Pole::SkN, "1e-300", "22: skok_N = 1e-300: Floating point division by zero\n"},
        {Pole::SkM, "1E300", "23: skok_M = 1E300: Floating point overflow\n"},
        {Pole::SkM, "1E-30", "23: skok_M = 1E-30: Invalid floating point operation\n"},
        {Pole::SkM, "", "23: '' is not a valid floating point value\n"},
        // A fault deep in the stages is the value's that caused it; b = 0 and b > 100 m are refused.
        {Pole::Wys, "1e308", "9: h = 1e308: Floating point overflow\n"},
        {Pole::PA1, "1e308", "15: A1 = 1e308: Floating point overflow\n"},
        {Pole::Es, "0", "6: Es = 0: Floating point division by zero\n"},
        {Pole::GammaC, "0", "7: gamma_C = 0: Floating point division by zero\n"},
        {Pole::Ha1, "0,50", "10: a1 = 0,50: Floating point division by zero\n"},
        {Pole::Sze, "0", "8: b = 0 m: a section without concrete, b = 0\n"},
        {Pole::Sze, "1e308", "8: b = 1E308 m: section width above 100 m, b > 100 m\n"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::string(klucz_pola(c.pole)) + " = " + c.tekst);
        PlikPrzekroju p = domyslny();
        tekst(p, c.pole) = c.tekst;
        zapisz(QStringLiteral("p.rnm"), zapisz_plik_przekroju(p));
        for (const QStringList& argumenty :
             {QStringList{"--sprawdz", "p.rnm"}, QStringList{"--eksport", "w.txt", "p.rnm"}}) {
            const Wynik w = uruchom(argumenty);
            EXPECT_EQ(w.status, 2);
            EXPECT_EQ(w.bledy, "rozuvoduz: p.rnm, line " + c.bledy);
            EXPECT_EQ(w.wyjscie, "");
        }
        EXPECT_FALSE(QFile::exists(katalog.filePath(QStringLiteral("w.txt"))));
    }
    // Fine steps the window draws are fine here too.
    PlikPrzekroju p = domyslny();
    tekst(p, Pole::SkN) = "1e-10";
    zapisz(QStringLiteral("p.rnm"), zapisz_plik_przekroju(p));
    EXPECT_EQ(uruchom({"--sprawdz", "p.rnm"}).status, 0);
}

// What a second break test found, each a command against the real programs: a CR that would hide
// the rest of its line, outputs onto the files read (by a link, through standard input, named
// /dev/stdin), a file still being written, file names the toolkit would take for its options, a
// description of megabytes, and faults of the member data told on their keys' lines, in Polish
// under a Polish locale. The status, the one line on standard error, and the files read untouched.
TEST_F(WierszPolecen, NoLineHiddenNoInputOverwrittenNoAbort) {
    const std::string przekroj = plik(QStringLiteral("domyslny.rnm"));
    const std::string bez_kombinacji = przekroj.substr(0, przekroj.find("[kombinacje]"));  // 23 lines
    zapisz(QStringLiteral("S.rnm"), przekroj);
    zapisz(QStringLiteral("K.csv"), "K1; 1000; 100\nK2; 5000; 500\n");
    ASSERT_TRUE(QFile::link(QStringLiteral("K.csv"), katalog.filePath(QStringLiteral("L.csv"))));
    zapisz(QStringLiteral("K_cr.csv"), "K1; 1000; 100\n# z arkusza\rK2; 5000; 500\n");
    zapisz(QStringLiteral("S_cr.rnm"), bez_kombinacji + "[slup]\n# dane\rl0 = 12\n");
    zapisz(QStringLiteral("W.csv"), "K1; 1000; 100\nK2; 5000; 15");  // "157" as far as it was written
    zapisz(QStringLiteral("-platform"), przekroj);
    zapisz(QStringLiteral("xcb"), "K3; 100; 10\n");
    zapisz(QStringLiteral("O.rnm"), bez_kombinacji + "[opis]\nautor = " + std::string(40000, 'x') + "\n");
    auto slup = [&](const QString& nazwa, const std::string& czesc) {
        zapisz(nazwa, bez_kombinacji + czesc);
    };
    slup(QStringLiteral("l0.rnm"), "[slup]\nl0 = 1e308\n");
    slup(QStringLiteral("fi.rnm"), "[slup]\nl0 = 6\nfi_ef = 1e308\n");
    slup(QStringLiteral("ei.rnm"), "[slup]\nl0 = 6\nei = 1e308\n");
    slup(QStringLiteral("alfa.rnm"), "alfa_cc = 1e-320\n");
    std::string bez_stali = bez_kombinacji;
    for (const char* A : {"A1 = 3,015", "A2 = 4,02", "A3 = 0,00", "A4 = 4,02", "A5 = 6,04"})
        bez_stali.replace(bez_stali.find(A), std::string_view(A).size(), std::string(A, 2) + " = 0");
    zapisz(QStringLiteral("bez_stali.rnm"), bez_stali + "[slup]\nl0 = 6\n");
    const QString S = katalog.filePath(QStringLiteral("S.rnm")),
                  K = katalog.filePath(QStringLiteral("K.csv"));

    const struct {
        QStringList argumenty;
        QString wejscie_z;  // standard input, as "< FILE"
        QStringList zmienne;
        int status;
        std::string bledy;  // the start of the one line; empty: none
    } przypadki[] = {
        {{"--sprawdz", "S.rnm", "K_cr.csv"},
         {},
         {},
         2,
         "rozuvoduz: K_cr.csv, line 2: a CR character inside the line\n"},
        {{"--sprawdz", "S_cr.rnm"},
         {},
         {},
         2,
         "rozuvoduz: S_cr.rnm, line 25: a CR character inside the line\n"},
        {{"--raport", "K.csv", "S.rnm", "K.csv"},
         {},
         {},
         2,
         "rozuvoduz: K.csv: it is the combinations file, the report would replace it; nothing was written\n"},
        {{"--raport", "L.csv", "S.rnm", "K.csv"},
         {},
         {},
         2,
         "rozuvoduz: L.csv: it is the combinations file, the report would replace it; nothing was written\n"},
        {{"--raport", "S.rnm", "-"},
         S,
         {},
         2,
         "rozuvoduz: S.rnm: it is the section file (standard input), the report would replace it; nothing "
         "was "
         "written\n"},
        {{"--eksport", "S.rnm", "-"},
         S,
         {},
         2,
         "rozuvoduz: S.rnm: it is the section file (standard input), the export would replace it; nothing "
         "was "
         "written\n"},
        {{"--dobierz", "S.rnm", "-", "--zapisz", "K.csv"},
         K,
         {},
         2,
         "rozuvoduz: K.csv: it is the combinations file (standard input), the design's save would replace "
         "it; "
         "nothing was written\n"},
        {{"--eksport", "/dev/stdin", "-"},
         S,
         {},
         2,
         "rozuvoduz: /dev/stdin: it is the section file (standard input), the export would replace it"},
        {{"--sprawdz", "S.rnm", "W.csv"},
         {},
         {},
         2,
         "rozuvoduz: W.csv, line 2: a line without an end in a file changed a moment ago: the file may still "
         "be "
         "being written"},
        {{"--sprawdz", "S.rnm", "-"},
         katalog.filePath(QStringLiteral("W.csv")),
         {},
         2,
         "rozuvoduz: standard input, line 2: a line without an end in a file changed a moment ago"},
        // Names of files that Qt would read as its own options, given to the report's program.
        {{"--raport", "r.pdf", "--", "-platform", "xcb"}, {}, {}, 0, ""},
        {{"--raport", "o.pdf", "O.rnm"}, {}, {}, 2, "rozuvoduz: O.rnm, line 25: “autor = xxxxx"},
        {{"--sprawdz", "l0.rnm", "K.csv"},
         {},
         {},
         2,
         "rozuvoduz: l0.rnm, line 25: l0 = 1E308 m: Floating point overflow\n"},
        {{"--sprawdz", "fi.rnm", "K.csv"},
         {},
         {},
         2,
         "rozuvoduz: fi.rnm, line 26: fi_ef = 1E308: Floating point overflow\n"},
        {{"--sprawdz", "ei.rnm", "K.csv"},
         {},
         {},
         2,
         "rozuvoduz: ei.rnm, line 26: ei = 1E308 m: Floating point overflow\n"},
        {{"--sprawdz", "alfa.rnm"},
         {},
         {},
         2,
         "rozuvoduz: alfa.rnm, line 24: “alfa_cc = 1e-320” – alfa_cc = "},
        {{"--sprawdz", "bez_stali.rnm", "K.csv"},
         {},
         {},
         2,
         "rozuvoduz: bez_stali.rnm, line 25: l0 = 6 m: no reinforcement for the slenderness check"},
        {{"--sprawdz", "l0.rnm", "K.csv"},
         {},
         {"LANG=pl_PL.UTF-8"},
         2,
         "rozuvoduz: l0.rnm, wiersz 25: l0 = 1E308 m: nadmiar zmiennoprzecinkowy\n"},
    };
    const std::string S_przed = plik(QStringLiteral("S.rnm")), K_przed = plik(QStringLiteral("K.csv"));
    const QByteArray W = QFile::encodeName(katalog.filePath(QStringLiteral("W.csv")));
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(QLatin1Char(' ')).toStdString());
        // W.csv is "still being written" for each case, however long the cases before took.
        ASSERT_EQ(utimes(W.constData(), nullptr), 0);
        const Wynik w = test::uruchom(program, katalog.path(), p.argumenty, {}, p.zmienne, {}, p.wejscie_z);
        EXPECT_EQ(w.status, p.status) << w.bledy;
        if (p.bledy.empty()) {
            EXPECT_EQ(w.bledy, "");
        } else {
            EXPECT_TRUE(jeden_wiersz(w.bledy)) << w.bledy;
            EXPECT_TRUE(w.bledy.starts_with(p.bledy)) << w.bledy;
            EXPECT_EQ(w.wyjscie, "");
        }
    }
    EXPECT_EQ(plik(QStringLiteral("S.rnm")), S_przed);
    EXPECT_EQ(plik(QStringLiteral("K.csv")), K_przed);
    EXPECT_TRUE(QFileInfo(katalog.filePath(QStringLiteral("L.csv"))).isSymLink());
    EXPECT_TRUE(plik(QStringLiteral("r.pdf")).starts_with("%PDF"));
    EXPECT_FALSE(QFile::exists(katalog.filePath(QStringLiteral("o.pdf"))));

    // The same file once it has not changed for a while is whole: judged on both its lines.
    const timeval dawno[2] = {{std::time(nullptr) - 10, 0}, {std::time(nullptr) - 10, 0}};
    ASSERT_EQ(utimes(W.constData(), dawno), 0);
    const Wynik stary = uruchom({"--sprawdz", "S.rnm", "W.csv"});
    EXPECT_EQ(stary.status, 0) << stary.bledy;
    EXPECT_NE(stary.wyjscie.find("\nK2; 5000; 15; "), std::string::npos) << stary.wyjscie;
}

// The README's first commands on the examples it ships: a slender column with its combinations,
// judged, reported and designed, and a strip of a wall, judged and designed by a wall's limits.
// Each ends with 0 and says nothing on standard error.
TEST_F(WierszPolecen, TheExamplesRunAsTheReadmeShowsThem) {
    const QString slup = QStringLiteral(ROZ_PRZYKLADY "/slup.rnm"),
                  sciana = QStringLiteral(ROZ_PRZYKLADY "/sciana.rnm");
    const struct {
        QStringList argumenty;
        std::string wyjscie;  // a part of standard output
    } przypadki[] = {
        {{"--sprawdz", slup}, "; capacity sufficient; 274,136; ei = 15,0 mm, λ > λlim, e2 = 54,0 mm\n"},
        {{"--raport", "slup.pdf", slup}, ""},
        {{"--dobierz", slup}, "As = 24,00 cm²; ρ = As/Ac = 1,50 %\n"},
        {{"--sprawdz", sciana}, "\nW3 ściskanie minimalne; 300; 35; "},
        {{"--dobierz", sciana}, "; As,vmin = 4,00 cm² governs (9.6.2(1))\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(QLatin1Char(' ')).toStdString());
        const Wynik w = uruchom(p.argumenty);
        EXPECT_EQ(w.status, 0);
        EXPECT_EQ(w.bledy, "");
        EXPECT_NE(w.wyjscie.find(p.wyjscie), std::string::npos) << w.wyjscie;
    }
    EXPECT_TRUE(plik(QStringLiteral("slup.pdf")).starts_with("%PDF"));
}

// Standard input at a terminal ends at the first end of input (Ctrl-D at the start of a line), as it
// does for `cat`: a pseudo-terminal gives the program a line and one Ctrl-D, and it must end.
TEST_F(WierszPolecen, OneCtrlDEndsStandardInputAtATerminal) {
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    QProcess p;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.remove(QStringLiteral("LANG"));
    srodowisko.remove(QStringLiteral("LC_ALL"));
    p.setProcessEnvironment(srodowisko);
    p.setWorkingDirectory(katalog.path());
    p.setStandardInputFile(QString::fromLocal8Bit(ptsname(terminal)));
    p.start(program, {"--sprawdz", "domyslny.rnm", "-"});
    ASSERT_TRUE(p.waitForStarted());
    const std::string wpisane = "K9; 100; 10\n\x04";  // a line, then Ctrl-D once
    ASSERT_EQ(write(terminal, wpisane.data(), wpisane.size()), static_cast<ssize_t>(wpisane.size()));
    const bool skonczyl = p.waitForFinished(20000);
    if (!skonczyl) {
        (void)!write(terminal, "\x04", 1);  // the second Ctrl-D the old reading waited for
        p.waitForFinished(5000);
    }
    close(terminal);
    EXPECT_TRUE(skonczyl) << "it waited for a second Ctrl-D";
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_NE(p.readAllStandardOutput().toStdString().find("\nK9; 100; 10; "), std::string::npos);
}

// A control character of a user's text (an escape sequence that would set the terminal's title, a
// bell, a NUL, DEL, a line break in a file's name) is written as a visible escape on standard output
// and standard error; a tab stays a tab.
TEST_F(WierszPolecen, ControlCharactersAreWrittenAsEscapes) {
    zapisz(QStringLiteral("k.csv"), std::string("\x1b[1mK1\x1b[0m; 100; 10\nA\tB\x7f; 200; 20\n"));
    zapisz(QStringLiteral("zly.csv"), std::string("K1; 1; 2\n\x1b]0;pwned\x07\0; 1; x\n", 27));
    const QString z_escape = QString::fromLatin1("a\x1b[31mb.rnm"),
                  z_koncem = QString::fromLatin1("a\x1b[31mb\nc.rnm");
    for (const QString& nazwa : {z_escape, z_koncem})
        ASSERT_TRUE(QFile::copy(katalog.filePath(QStringLiteral("domyslny.rnm")), katalog.filePath(nazwa)));
    const struct {
        QStringList argumenty;
        std::string wyjscie;  // a line of standard output it holds; none for an error
        std::string bledy;
    } przypadki[] = {
        {{"--sprawdz", "domyslny.rnm", "k.csv"}, "\n\\x1b[1mK1\\x1b[0m; 100; 10; ", ""},
        {{"--sprawdz", "domyslny.rnm", "k.csv"}, "\nA\tB\\x7f; 200; 20; ", ""},
        {{"--sprawdz", "domyslny.rnm", z_escape}, "\na\\x1b[31mb.rnm; K1; 1500; 150; ", ""},
        {{"--sprawdz", "domyslny.rnm", "zly.csv"},
         "",
         "rozuvoduz: zly.csv, line 2: “\\x1b]0;pwned\\x07\\x00; 1; x” – expected: name; NEd; MEd or NEd; "
         "MEd\n"},
        {{"--sprawdz", "domyslny.rnm", z_koncem},
         "",
         "rozuvoduz: the file name “a\\x1b[31mb\\x0ac.rnm” holds a “;” or a line break, and it begins lines "
         "of "
         "results (rozuvoduz --help)\n"},
        {{"--sprawdz", "nie\x1b]0;x\x07.rnm"},
         "",
         "rozuvoduz: nie\\x1b]0;x\\x07.rnm: cannot read the file: No such file or directory\n"},
        {{"--x\x1by"}, "", "rozuvoduz: unknown option “--x\\x1by” (rozuvoduz --help)\n"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.argumenty.join(QLatin1Char(' ')).toStdString());
        const Wynik w = uruchom(c.argumenty);
        EXPECT_EQ(w.bledy, c.bledy);
        if (c.wyjscie.empty()) {
            EXPECT_EQ(w.wyjscie, "");
        } else {
            EXPECT_NE(w.wyjscie.find(c.wyjscie), std::string::npos) << w.wyjscie;
        }
        for (const std::string* t : {&w.wyjscie, &w.bledy})
            EXPECT_EQ(
                std::count_if(t->begin(), t->end(),
                              [](char z) {
                                  return (static_cast<unsigned char>(z) < 0x20 && z != '\n' && z != '\t') ||
                                         z == 0x7F;
                              }),
                0);
    }
}

// A user's text in a message is quoted up to 60 characters and "…": a line of 10 MB, a value of
// 30 kB, a key or an argument of a thousand characters each make one short line on standard error.
TEST_F(WierszPolecen, LongTextsAreQuotedCut) {
    const std::string x60(60, 'x');
    PlikPrzekroju p = domyslny();
    tekst(p, Pole::Fck) = "5" + std::string(30000, '0') + "x";
    zapisz(QStringLiteral("dluga_wartosc.rnm"), zapisz_plik_przekroju(p));
    std::string klucz = zapisz_plik_przekroju(domyslny());
    klucz.insert(klucz.find("model"), std::string(1000, 'x') + " = 1\n");
    zapisz(QStringLiteral("dlugi_klucz.rnm"), klucz);
    zapisz(QStringLiteral("dlugi_wiersz.csv"), "K1; 1; 2\nK2; 1; " + std::string(10'000'000, '9') + "x\n");
    const QString dluga_nazwa = QString(1000, QLatin1Char('x'));
    const struct {
        QStringList argumenty;
        std::string bledy;
    } przypadki[] = {
        {{"--sprawdz", "dluga_wartosc.rnm"},
         "rozuvoduz: dluga_wartosc.rnm, line 4: '5" + std::string(59, '0') +
             "…' is not a valid floating point value\n"},
        {{"--sprawdz", "dlugi_klucz.rnm"},
         "rozuvoduz: dlugi_klucz.rnm, line 3: “" + x60 + "…” – unknown key “" + x60 + "…”\n"},
        {{"--sprawdz", "domyslny.rnm", "dlugi_wiersz.csv"},
         "rozuvoduz: dlugi_wiersz.csv, line 2: “K2; 1; " + std::string(53, '9') +
             "…” – MEd is not a number\n"},
        {{"--" + dluga_nazwa},
         "rozuvoduz: unknown option “--" + std::string(58, 'x') + "…” (rozuvoduz --help)\n"},
        {{"--eksport", "w.txt", "domyslny.rnm", dluga_nazwa},
         "rozuvoduz: too many arguments: “" + x60 + "…” (rozuvoduz --help)\n"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.argumenty.constFirst().left(80).toStdString());
        const Wynik w = uruchom(c.argumenty);
        EXPECT_EQ(w.status, 2);
        EXPECT_EQ(w.bledy, c.bledy);
    }
}

// Results that cannot be written (a full disk) are an error too, whatever was written before.
TEST_F(WierszPolecen, AFullDiskIsAnError) {
    if (!QFile::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
    for (const QStringList& argumenty : {QStringList{"--sprawdz", "domyslny.rnm"}, QStringList{"--help"}}) {
        const Wynik w = uruchom(argumenty, {}, {}, QStringLiteral("/dev/full"));
        EXPECT_EQ(w.status, 2);
        EXPECT_EQ(w.bledy, "rozuvoduz: standard output: No space left on device\n");
    }
    const Wynik po_polsku =
        uruchom({"--sprawdz", "domyslny.rnm"}, {}, {"LANG=pl_PL.UTF-8"}, QStringLiteral("/dev/full"));
    EXPECT_EQ(po_polsku.bledy, "rozuvoduz: standardowe wyjście: brak miejsca na urządzeniu\n");
}

// The export is the window's "Zapisz M-N" of the same texts, byte for byte: the reference file for
// the default section, and the window's calculation for sections of every model and for texts
// with blanks that the number format allows.
TEST_F(WierszPolecen, TheExportHasTheWindowsBytes) {
    ASSERT_EQ(uruchom({"--eksport", "domyslny_M-N.txt", "domyslny.rnm"}).status, 0);
    EXPECT_EQ(plik(QStringLiteral("domyslny_M-N.txt")),
              test::plik(QStringLiteral(ROZ_DANE_TESTOWE "/wyniki_M-N_domyslne.txt")));

    PlikPrzekroju wysoki = domyslny();  // high-strength concrete, model 2
    wysoki.model = 2;
    tekst(wysoki, Pole::Fck) = "70";
    PlikPrzekroju parabola = domyslny();  // parabola-rectangle, a wall with two layers
    parabola.model = 3;
    tekst(parabola, Pole::Sze) = "1,0";
    tekst(parabola, Pole::Wys) = "0,25";
    tekst(parabola, Pole::Ha1) = "0,04";
    tekst(parabola, Pole::Ha5) = "0,21";
    for (int j = 2; j <= 4; ++j)
        tekst(parabola, pole_A(j)) = "0";
    PlikPrzekroju odstepy = domyslny();
    tekst(odstepy, Pole::Sze) = "  0,40 ";
    tekst(odstepy, Pole::PA5) = "1,2E1";
    for (const PlikPrzekroju& p : {wysoki, parabola, odstepy}) {
        SCOPED_TRACE(zapisz_plik_przekroju(p));
        zapisz(QStringLiteral("p.rnm"), zapisz_plik_przekroju(p));
        const Wynik w = uruchom({"--eksport", "p_M-N.txt", "p.rnm"});
        EXPECT_EQ(w.status, 0) << w.bledy;
        EXPECT_EQ(plik(QStringLiteral("p_M-N.txt")), eksport_okna(p));
    }
}

// A calculation that fails writes nothing: the old file stays whole and no temporary file is left.
TEST_F(WierszPolecen, AFailedCalculationLeavesTheOldExport) {
    zapisz(QStringLiteral("stary.txt"), "the old curve\r\n");
    PlikPrzekroju p = domyslny();
    tekst(p, Pole::Ha1) = "0,6";  // layer 1 above the section
    zapisz(QStringLiteral("p.rnm"), zapisz_plik_przekroju(p));
    const Wynik w = uruchom({"--eksport", "stary.txt", "p.rnm"});
    EXPECT_EQ(w.status, 2);
    EXPECT_TRUE(w.bledy.starts_with("rozuvoduz: p.rnm, line 10: a1 = 0,6 m: layer 1 above")) << w.bledy;
    EXPECT_EQ(plik(QStringLiteral("stary.txt")), "the old curve\r\n");
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files).size(), 3);  // domyslny.rnm, p.rnm, stary.txt

    ASSERT_EQ(uruchom({"--eksport", "stary.txt", "domyslny.rnm"}).status, 0);
    EXPECT_EQ(plik(QStringLiteral("stary.txt")), eksport_okna(domyslny()));
}

// The results: a header, the section file's combinations, then those read from standard input,
// each the results file's line with LF. A point of the curve has η = 1 exactly, twice that point
// η = 2, the origin η = 0 (judged as given: the minimum eccentricity is off in this file).
TEST_F(WierszPolecen, ResultsOnStandardOutput) {
    PlikPrzekroju bez_e0 = domyslny();
    bez_e0.kombinacje = {{"K1", 1500, 150, 0}, {"K2", 800, -120, 0}};
    bez_e0.slup.e0 = false;
    zapisz(QStringLiteral("bez_e0.rnm"), zapisz_plik_przekroju(bez_e0));
    test::OknoTestowe okno;
    auto s = std::make_unique<StanObliczen>(okno);
    s->btn_Oblicz_Click();
    // A vertex of branch 1, as a text reads it back.
    const std::string N = format_ogolny(s->tsil1[250]), M = format_ogolny(s->tmom1[250]);
    const std::string N2 = format_ogolny(2 * s->tsil1[250]), M2 = format_ogolny(2 * s->tmom1[250]);
    const std::string wejscie = "Nazwa\tNEd\tMEd\r\nna krzywej\t" + N + "\t" + M + "\r\ndwa razy\t" + N2 +
                                "\t" + M2 + "\r\n\t0\t0\r\n";
    const Wynik w = uruchom({"--sprawdz", "bez_e0.rnm", "-"}, wejscie);
    EXPECT_EQ(w.status, 1);
    // Twice the force of a vertex near the top of the curve asks for more steel than there is.
    EXPECT_TRUE(
        w.bledy.starts_with("rozuvoduz: standard input, line 1: a line without digits skipped as a "
                            "header\nrozuvoduz: ⚠ As = 17,10 cm² < As,min = "))
        << w.bledy;

    const std::vector<Kombinacja> kombinacje = {{"K1", 1500, 150, 0},
                                                {"K2", 800, -120, 0},
                                                {"na krzywej", parsuj_liczbe(N), parsuj_liczbe(M), 0},
                                                {"dwa razy", parsuj_liczbe(N2), parsuj_liczbe(M2), 0},
                                                {"4", 0, 0, 0}};  // an empty name is the line's number
    // The design point's line first (the file's NEd = MEd = 0), then every combination: the
    // result of the section under its loads, as the window's results file has it.
    const OcenaPrzekroju ocena(SprawdzenieSlupa(*s, 1, bez_e0.slup), 0, 0, kombinacje);
    std::string oczekiwane = wyniki_przekroju(ocena, en);
    oczekiwane.erase(oczekiwane.find("\r\n# ⚠"));  // the warnings go to standard error
    oczekiwane.erase(std::remove(oczekiwane.begin(), oczekiwane.end(), '\r'), oczekiwane.end());
    EXPECT_EQ(w.wyjscie, oczekiwane + "\n");
    EXPECT_TRUE(w.wyjscie.starts_with(
        "name; NEd [kN]; MEd [kNm]; η; MRd+ [kNm]; MRd− [kNm]; verdict; MEd [kNm]; notes\n"
        "# gross section: the bars' areas not deducted from the concrete\n"
        "(NEd, MEd); 0; 0; 0,0000; "));

    auto wiersz = [&w](const std::string& poczatek) {
        const std::size_t od = w.wyjscie.find("\n" + poczatek);
        return od == std::string::npos ? std::string()
                                       : w.wyjscie.substr(od + 1, w.wyjscie.find('\n', od + 1) - od);
    };
    EXPECT_TRUE(wiersz("na krzywej; ").starts_with("na krzywej; " + N + "; " + M + "; 1,0000; "));
    EXPECT_TRUE(
        wiersz("na krzywej; ").ends_with("; capacity sufficient; " + format_3(parsuj_liczbe(M)) + "; \n"));
    EXPECT_TRUE(wiersz("dwa razy; ").starts_with("dwa razy; " + N2 + "; " + M2 + "; 2,0000; "));
    EXPECT_TRUE(
        wiersz("dwa razy; ").ends_with("; capacity exceeded; " + format_3(parsuj_liczbe(M2)) + "; \n"));
    EXPECT_TRUE(wiersz("4; ").starts_with("4; 0; 0; 0,0000; "));
}

// Several section files in one run print what each run alone prints, the header once, each line
// after the name of its file: with each section's design point and own combinations, and with
// the combinations of --kombinacje judged for every section as the two-argument form judges them
// for one. A warning names its file; a combination of any file not carried makes the status 1.
TEST_F(WierszPolecen, SeveralSectionFilesAreTheRunsOfEachUnderItsName) {
    PlikPrzekroju wysoki = domyslny();  // no combinations; fck outside model 2's range
    wysoki.model = 2;
    tekst(wysoki, Pole::Fck) = "30";
    tekst(wysoki, Pole::Sil) = "900";
    zapisz(QStringLiteral("wysoki.rnm"), zapisz_plik_przekroju(wysoki));
    PlikPrzekroju za_slaby = domyslny();
    za_slaby.kombinacje = {{"S1", 100, 10, 0}, {"S2", 7300, 0, 0}};  // S2 beyond N of the curve
    zapisz(QStringLiteral("za_slaby.rnm"), zapisz_plik_przekroju(za_slaby));
    zapisz(QStringLiteral("k.csv"), "X; 100; 10\nY; -200; 40\n");
    const QStringList pliki = {"domyslny.rnm", "wysoki.rnm", "za_slaby.rnm"};

    // The lines of one file's own run, without the header and the comment, each after the file's
    // name.
    auto pod_nazwa = [this](const QString& plik, const QStringList& kombinacje) {
        const Wynik w = uruchom(QStringList{"--sprawdz", plik} + kombinacje);
        std::string t;
        for (std::size_t od = w.wyjscie.find("\n(NEd, MEd)") + 1; od < w.wyjscie.size();) {
            const std::size_t koniec = w.wyjscie.find('\n', od) + 1;
            t += plik.toStdString() + "; " + w.wyjscie.substr(od, koniec - od);
            od = koniec;
        }
        return t;
    };
    for (const bool wspolne : {false, true}) {
        SCOPED_TRACE(wspolne ? "with --kombinacje" : "each with its own");
        const QStringList kombinacje = wspolne ? QStringList{"k.csv"} : QStringList{};
        std::string oczekiwane =
            "file; name; NEd [kN]; MEd [kNm]; η; MRd+ [kNm]; MRd− [kNm]; verdict; MEd [kNm]; notes\n"
            "# gross section: the bars' areas not deducted from the concrete\n";
        for (const QString& plik : pliki)
            oczekiwane += pod_nazwa(plik, kombinacje);
        const Wynik w = uruchom(QStringList{"--sprawdz"} + pliki +
                                (wspolne ? QStringList{"--kombinacje", "k.csv"} : QStringList{}));
        // A section outside its model's range has lines but no verdict: the status is 2 whatever
        // the others get, the reason said once, under its file's name.
        EXPECT_EQ(w.status, 2);
        EXPECT_EQ(w.wyjscie, oczekiwane);
        EXPECT_EQ(
            w.bledy,
            "rozuvoduz: wysoki.rnm: ⚠ fck = 30 MPa outside the model's range (fck > 50 MPa): no verdict\n");
        // The lines the arithmetic above expects: the header and the comment, each file's design
        // point, 2 + 0 + 2 own, and 3 × 2 common.
        EXPECT_EQ(std::count(w.wyjscie.begin(), w.wyjscie.end(), '\n'), wspolne ? 15 : 9);
        EXPECT_NE(
            w.wyjscie.find(wspolne ? "\nwysoki.rnm; Y; -200; 40; " : "\nwysoki.rnm; (NEd, MEd); 900; 0; "),
            std::string::npos);
    }
    EXPECT_TRUE(uruchom(QStringList{"--sprawdz"} + pliki, {}, {"LANG=pl_PL.UTF-8"})
                    .wyjscie.starts_with("plik; nazwa; NEd [kN]; MEd [kNm]; η; "));
    EXPECT_EQ(uruchom({"--sprawdz", "domyslny.rnm", "za_slaby.rnm"}).status, 1);
    // Carried everywhere, the status is 0.
    EXPECT_EQ(uruchom({"--sprawdz", "domyslny.rnm", "domyslny.rnm"}).status, 0);
}

// Two arguments keep their old meaning, a section and the combinations to judge with it, unless the
// second is a section file: told by a line "[przekroj]", blanks and a byte-order mark aside, in a file
// of either encoding.
TEST_F(WierszPolecen, TheSecondOfTwoIsTheCombinationsFileUnlessItIsASection) {
    const std::string sekcja = zapisz_plik_przekroju(domyslny());
    const struct {
        const char* nazwa;
        std::string bajty;
        bool przekroj;
    } przypadki[] = {
        {"k_utf8.csv", "Nazwa; NEd; MEd\nA; 100; 10\n", false},
        {"k_cp1250.csv",
         "Obci\xB9\xBF"
         "enie; NEd; MEd\n\xA3uk; 100; 10\r\n",
         false},
        {"k_przekroj_w_nazwie.csv", "[przekroj]x; 100; 10\n", false},
        {"s.rnm", sekcja, true},
        {"s_bom_odstepy.rnm",
         "\xEF\xBB\xBF" + sekcja.substr(0, sekcja.find('\n') + 1) + "  [przekroj]\t\r\n" +
             sekcja.substr(sekcja.find("model")),
         true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString nazwa = QString::fromLatin1(p.nazwa);
        zapisz(nazwa, p.bajty);
        const Wynik dwa = uruchom({"--sprawdz", "domyslny.rnm", nazwa});
        // A combinations file's header is said; nothing else goes to standard error.
        const bool z_naglowkiem = p.bajty.find("NEd; MEd\n") != std::string::npos;
        EXPECT_EQ(dwa.bledy, z_naglowkiem ? "rozuvoduz: " + std::string(p.nazwa) +
                                                ", line 1: a line without digits skipped as a header\n"
                                          : "");
        if (p.przekroj) {
            // Two sections: the second's line is its design point, under its name.
            EXPECT_TRUE(dwa.wyjscie.starts_with("file; name; ")) << dwa.wyjscie;
            EXPECT_NE(dwa.wyjscie.find("\n" + std::string(p.nazwa) + "; (NEd, MEd); 0; 0; "),
                      std::string::npos);
        } else {
            EXPECT_EQ(dwa.wyjscie, uruchom({"--sprawdz", "domyslny.rnm", "--kombinacje", nazwa}).wyjscie);
            EXPECT_TRUE(dwa.wyjscie.starts_with("name; ")) << dwa.wyjscie;
        }
    }
}

// The section's own design forces are always judged, the first line, named "(NEd, MEd)": alone
// when there are no combinations, and before them when there are.
TEST_F(WierszPolecen, TheDesignPointIsTheFirstLineJudged) {
    for (const auto& [NEd, MEd, status] : {std::tuple{"1500", "150", 0}, std::tuple{"1500", "800", 1}})
        for (const bool z_kombinacja : {false, true}) {
            SCOPED_TRACE(::testing::Message() << MEd << (z_kombinacja ? ", with K1" : ""));
            PlikPrzekroju p = domyslny();
            tekst(p, Pole::Sil) = NEd;
            tekst(p, Pole::Mom) = MEd;
            if (z_kombinacja) p.kombinacje = {{"K1", 100, 10, 0}};
            zapisz(QStringLiteral("p.rnm"), zapisz_plik_przekroju(p));
            const Wynik w = uruchom({"--sprawdz", "p.rnm"});
            EXPECT_EQ(w.status, status);
            const std::size_t od = w.wyjscie.find("\n(NEd, MEd)") + 1;
            ASSERT_EQ(std::count(w.wyjscie.begin(), w.wyjscie.begin() + od, '\n'), 2);  // header, comment
            EXPECT_TRUE(
                w.wyjscie.substr(od).starts_with("(NEd, MEd); " + std::string(NEd) + "; " + MEd + "; "))
                << w.wyjscie;
            EXPECT_EQ(std::count(w.wyjscie.begin(), w.wyjscie.end(), '\n'), z_kombinacja ? 4 : 3);
        }
}

// The language is that of the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty:
// Polish when it starts with "pl". The results, the help and the errors follow it.
TEST_F(WierszPolecen, PolishOrEnglishByTheLocale) {
    const struct {
        QStringList zmienne;
        bool polski;
    } przypadki[] = {
        {{}, false},
        {{"LANG=pl_PL.UTF-8"}, true},
        {{"LANG=en_GB.UTF-8"}, false},
        {{"LC_ALL=C", "LANG=pl_PL.UTF-8"}, false},
        {{"LC_ALL=pl_PL.UTF-8", "LC_MESSAGES=en_US", "LANG=en_US"}, true},
        {{"LC_MESSAGES=pl_PL", "LANG=en_US.UTF-8"}, true},
        {{"LC_ALL=", "LC_MESSAGES=en_US", "LANG=pl_PL"}, false},
        {{"LC_ALL=", "LC_MESSAGES=", "LANG=pl"}, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zmienne.join(QLatin1Char(' ')).toStdString());
        const Wynik w = uruchom({"--sprawdz", "domyslny.rnm"}, {}, p.zmienne);
        EXPECT_TRUE(w.wyjscie.starts_with(p.polski ? "nazwa; NEd [kN]" : "name; NEd [kN]")) << w.wyjscie;
        EXPECT_NE(w.wyjscie.find(p.polski ? "; nośność wystarczająca; " : "; capacity sufficient; "),
                  std::string::npos);
        EXPECT_TRUE(uruchom({"--help"}, {}, p.zmienne).wyjscie.starts_with(p.polski ? "Użycie:" : "Usage:"));
        const Wynik blad = uruchom({"--sprawdz", "brak.rnm"}, {}, p.zmienne);
        EXPECT_EQ(blad.bledy, p.polski
                                  ? "rozuvoduz: brak.rnm: nie można odczytać pliku: nie ma takiego pliku\n"
                                  : "rozuvoduz: brak.rnm: cannot read the file: No such file or directory\n");
    }
    // A message of the file reader in the language, on its line.
    zapisz(QStringLiteral("zly.csv"), "K; 1; 2\nK; 1,5; x\n");
    EXPECT_EQ(uruchom({"--sprawdz", "domyslny.rnm", "zly.csv"}, {}, {"LANG=pl_PL.UTF-8"}).bledy,
              "rozuvoduz: zly.csv, wiersz 2: „K; 1,5; x” – MEd nie jest liczbą\n");
}

// Outside the model's range the lines stand with "no verdict", the reason goes to standard error
// once, and the status is 2 though the point lies well inside the curve.
TEST_F(WierszPolecen, OutsideTheModelsRangeThereIsNoVerdict) {
    PlikPrzekroju p = domyslny();
    p.model = 2;
    tekst(p, Pole::Fck) = "30";
    tekst(p, Pole::Sil) = "100";
    zapisz(QStringLiteral("p.rnm"), zapisz_plik_przekroju(p));
    const Wynik w = uruchom({"--sprawdz", "p.rnm"});
    EXPECT_EQ(w.status, 2);
    EXPECT_EQ(w.bledy, "rozuvoduz: ⚠ fck = 30 MPa outside the model's range (fck > 50 MPa): no verdict\n");
    EXPECT_TRUE(w.wyjscie.starts_with("name; ")) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("\n(NEd, MEd); 100; 0; 0,0"), std::string::npos) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("; no verdict; "), std::string::npos) << w.wyjscie;
    EXPECT_EQ(w.wyjscie.find("capacity"), std::string::npos) << w.wyjscie;
}

// The column checks through a section file: the published slender column (the worked check of
// test_slup) with its [slup] part and αcc = 0,85 gives MEd = 150,8 kNm (c = 8); a section whose
// reinforcement is below As,min of 9.5.2 is warned on standard error, the verdict still given.
TEST_F(WierszPolecen, TheColumnChecksOfASectionFile) {
    PlikPrzekroju p = domyslny();
    const std::pair<Pole, const char*> teksty[] = {
        {Pole::Fck, "35"},   {Pole::Fyd, "435"},  {Pole::Es, "200"},    {Pole::GammaC, "1,5"},
        {Pole::Sze, "0,4"},  {Pole::Wys, "0,4"},  {Pole::Ha1, "0,048"}, {Pole::Ha5, "0,352"},
        {Pole::PA1, "6,03"}, {Pole::PA2, "0"},    {Pole::PA3, "0"},     {Pole::PA4, "0"},
        {Pole::PA5, "6,03"}, {Pole::Sil, "2000"}, {Pole::Mom, "20"},
    };
    for (const auto& [pole, t] : teksty)
        tekst(p, pole) = t;
    p.alfa_cc = 0.85;
    p.slup.l0 = 6;
    p.slup.fi_ef = 1.5;
    p.slup.rm = -0.5;
    p.slup.c = 8;
    p.slup.ei = 0.01061;
    zapisz(QStringLiteral("slup.rnm"), zapisz_plik_przekroju(p));
    Wynik w = uruchom({"--sprawdz", "slup.rnm"});
    EXPECT_EQ(w.status, 0) << w.bledy;
    EXPECT_EQ(w.bledy, "");
    EXPECT_NE(w.wyjscie.find("\n(NEd, MEd); 2000; 20; 0,83"), std::string::npos) << w.wyjscie;
    EXPECT_TRUE(w.wyjscie.ends_with("; capacity sufficient; 150,765; ei = 10,6 mm, λ > λlim, e2 = 54,8 mm\n"))
        << w.wyjscie;

    tekst(p, Pole::PA1) = "0,1";
    tekst(p, Pole::PA5) = "0,1";
    p.slup = DaneSlupa{};
    tekst(p, Pole::Sil) = "500";
    zapisz(QStringLiteral("malo_stali.rnm"), zapisz_plik_przekroju(p));
    w = uruchom({"--sprawdz", "malo_stali.rnm"});
    // As,min = max(0,1·500/435000 m², 0,002·0,16 m²) = 3,20 cm².
    EXPECT_EQ(w.bledy, "rozuvoduz: ⚠ As = 0,20 cm² < As,min = 3,20 cm² (9.5.2)\n");
    EXPECT_NE(w.wyjscie.find("; 500; 20; "), std::string::npos) << w.wyjscie;

    // A member with no reinforcement has no curvature to compute (is = √(0/0)): refused with the
    // section, on the line of l0, and nothing is printed, not even the lines judged before it.
    for (int j = 1; j <= kWarstwy; ++j)
        tekst(p, pole_A(j)) = "0";
    p.slup.l0 = 6;
    p.kombinacje = {{"K1", -1, 0, 0}, {"K2", 2000, 10, 0}};
    zapisz(QStringLiteral("bez_stali.rnm"), zapisz_plik_przekroju(p));
    w = uruchom({"--sprawdz", "bez_stali.rnm"});
    EXPECT_EQ(w.status, 2);
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_EQ(w.bledy,
              "rozuvoduz: bez_stali.rnm, line 26: l0 = 6 m: no reinforcement for the slenderness check (d = "
              "h/2 + is, 5.8.8.3(2))\n");
}

// The design about both axes: the bars it hints at keep the count it judged (more, thinner bars
// across the width would carry less about z), and the section with the hinted bars carries the
// loads as the design said.
TEST_F(WierszPolecen, TheBarsHintedForLoadsAboutBothAxesCarryThem) {
    const std::string przekroj =
        "[przekroj]\nmodel = 1\nfck = 30\nfyd = 435\nEs = 200\ngamma_C = 1,4\nalfa_cc = 0,85\nb = 0,30\n"
        "h = 0,30\na1 = 0,05\na2 = 0,25\na3 = 0,15\na4 = 0,15\na5 = 0,15\nA1 = 9,82\nA2 = 9,82\nA3 = 0\n"
        "A4 = 0\nA5 = 0\na_b = 0,05\nn1 = 2\nfi1 = 25\nn2 = 2\nfi2 = 25\nNEd = 1620\nMEd = 32,4\n"
        "skok_N = 1000\nskok_M = 100\n[slup]\nl0 = 4\n";
    zapisz(QStringLiteral("s.rnm"), przekroj);
    zapisz(QStringLiteral("k.csv"), "nazwa; NEd; My; Mz\nA; 1620; 32,4; 38,5\nB; 1000; 10; 60\n");
    const Wynik d = uruchom({"--dobierz", "s.rnm", "k.csv"});
    ASSERT_EQ(d.status, 0) << d.bledy;
    std::string z_podpowiedzi = przekroj;
    for (const char* warstwa : {"\n1; 0,05; ", "\n2; 0,25; "}) {
        const std::size_t w = d.wyjscie.find(warstwa);
        ASSERT_NE(w, std::string::npos) << d.wyjscie;
        const std::string linia = d.wyjscie.substr(w + 1, d.wyjscie.find('\n', w + 1) - w - 1);
        // "1; 0,05; 9,82; 13,50; 2 φ32 = 16,08 cm²": the count judged, a diameter of the list.
        const std::size_t fi = linia.find(" φ");
        ASSERT_NE(fi, std::string::npos) << linia;
        EXPECT_EQ(linia.substr(fi - 1, 2), "2 ") << linia;
        const std::string srednica = linia.substr(fi + std::string(" φ").size(),
                                                  linia.find(' ', fi + 2) - fi - std::string(" φ").size());
        const std::string pole =
            linia.substr(linia.find("= ") + 2, linia.find(" cm²") - linia.find("= ") - 2);
        const char j = warstwa[1];
        for (const auto& [klucz, wartosc] :
             {std::pair{std::string("fi") + j, srednica}, std::pair{std::string("A") + j, pole}}) {
            const std::size_t k = z_podpowiedzi.find("\n" + klucz + " = ");
            z_podpowiedzi.replace(k + 1, z_podpowiedzi.find('\n', k + 1) - k - 1, klucz + " = " + wartosc);
        }
    }
    zapisz(QStringLiteral("z_podpowiedzi.rnm"), z_podpowiedzi);
    const Wynik s = uruchom({"--sprawdz", "z_podpowiedzi.rnm", "k.csv"});
    EXPECT_EQ(s.status, 0) << s.bledy << s.wyjscie << z_podpowiedzi;
}

// A whole building from one forces file: each element's rows judged on the section file whose
// elementy name it, the lines after the element, a summary line each; an element no file names is
// said after everything and makes the status 2; one that two files name is refused.
TEST_F(WierszPolecen, ABuildingFromOneForcesFile) {
    PlikPrzekroju a = domyslny();
    a.slup.l0 = 4;
    a.elementy = {"S1", "S2*"};
    zapisz(QStringLiteral("a.rnm"), zapisz_plik_przekroju(a));
    PlikPrzekroju b = domyslny();
    b.elementy = {"T1"};
    zapisz(QStringLiteral("b.rnm"), zapisz_plik_przekroju(b));
    zapisz(QStringLiteral("sily.csv"),
           "element; nazwa; NEd [kN]; M_top [kNm]; M_bottom [kNm]; l0 [m]; uwaga\n"
           "S1; K1; 1500; -40; 45; ; a\nS2a; K1; 900; -20; 10; 3; b\nT1; K1; 8000; 10; 10; ; c\n"
           "S1; K2; 1200; 30; 20; ; d\nX9; K1; 1; 0; 0; ; e\n");
    const Wynik w = uruchom({"--sprawdz", "a.rnm", "b.rnm", "--sily", "sily.csv"});
    EXPECT_EQ(w.status, 2);
    const std::vector<std::string> l = [&] {
        std::vector<std::string> t;
        for (std::size_t od = 0; od < w.wyjscie.size();) {
            const std::size_t k = w.wyjscie.find('\n', od);
            t.push_back(w.wyjscie.substr(od, k - od));
            od = k + 1;
        }
        return t;
    }();
    ASSERT_EQ(l.size(), 15u) << w.wyjscie;
    EXPECT_TRUE(l[0].starts_with("element; file; name; NEd [kN]; "));
    EXPECT_TRUE(l[2].starts_with("; a.rnm; (NEd, MEd); 0; 0; "));  // the sections' own lines
    EXPECT_TRUE(l[3].starts_with("; b.rnm; (NEd, MEd); 0; 0; "));
    EXPECT_TRUE(l[4].starts_with("S1; a.rnm; K1; 1500; 45; ")) << l[4];
    // The default section is stronger bent one way: the top end, −40 − 15 kNm, governs.
    EXPECT_NE(l[4].find("; -55,000; top, M01 = -40,0 kNm, M02 = 45,0 kNm"), std::string::npos) << l[4];
    EXPECT_TRUE(l[5].starts_with("S1; a.rnm; K2; 1200; 30; "));
    EXPECT_NE(l[6].find("S2a; a.rnm; K1; 900; -20; "), std::string::npos);
    EXPECT_NE(l[6].find("ei = -7,5 mm"), std::string::npos) << l[6];  // its own l0 = 3 m
    EXPECT_TRUE(l[7].starts_with("T1; b.rnm; K1; 8000; 10; ")) << l[7];
    EXPECT_EQ(l[8], "# elements: the governing combination and section of each");
    EXPECT_EQ(l[9], "element; file; governing; η; verdict");
    // The sections' own loads weigh in the status: their summary lines come first.
    EXPECT_EQ(l[10], "; a.rnm; (NEd, MEd); 0,0000; capacity sufficient");
    EXPECT_EQ(l[11], "; b.rnm; (NEd, MEd); 0,0000; capacity sufficient");
    EXPECT_TRUE(l[12].starts_with("S1; a.rnm; K")) << l[12];
    EXPECT_TRUE(l[13].starts_with("S2a; a.rnm; K1 (")) << l[13];
    EXPECT_TRUE(l[14].starts_with("T1; b.rnm; K1 (")) << l[14];
    EXPECT_NE(w.wyjscie.find("; capacity exceeded\n"), std::string::npos);  // T1: 8000 kN
    EXPECT_TRUE(w.bledy.starts_with("rozuvoduz: sily.csv, line 1: unknown column “uwaga” ignored\n"))
        << w.bledy;
    EXPECT_TRUE(w.bledy.ends_with(
        "rozuvoduz: sily.csv: the element “X9” has no section file (none names it in elementy)\n"))
        << w.bledy;

    // Every element named: the status is the verdict's.
    zapisz(QStringLiteral("sily2.csv"),
           "element; NEd; M_gora; M_dol\nS1; 1500; -40; 45\nS2b; 900; -20; 10\nT1; 8000; 10; 10\n");
    EXPECT_EQ(uruchom({"--sprawdz", "a.rnm", "b.rnm", "--sily", "sily2.csv"}).status, 1);
    // A name of elementy that no row matches is a member the engineer would believe checked: said,
    // and no verdict for the building.
    zapisz(QStringLiteral("sily3.csv"), "element; NEd; M_gora; M_dol\nS1; 1500; -40; 45\nT1; 100; 10; 10\n");
    const Wynik bez_wierszy = uruchom({"--sprawdz", "a.rnm", "b.rnm", "--sily", "sily3.csv"});
    EXPECT_EQ(bez_wierszy.status, 2);
    EXPECT_EQ(bez_wierszy.bledy,
              "rozuvoduz: a.rnm: elementy: “S2*” – no rows in the forces file sily3.csv\n");
    // Named by two files: refused before anything is printed.
    b.elementy = {"S1"};
    zapisz(QStringLiteral("b.rnm"), zapisz_plik_przekroju(b));
    const Wynik dwa = uruchom({"--sprawdz", "a.rnm", "b.rnm", "--sily", "sily2.csv"});
    EXPECT_EQ(dwa.status, 2);
    EXPECT_EQ(dwa.wyjscie, "");
    EXPECT_EQ(dwa.bledy,
              "rozuvoduz: sily2.csv, line 2: the element “S1” is in two section files: a.rnm and b.rnm\n");
}

// Loads about both axes at the command line: --sprawdz writes the columns of z when a load gives
// Mz (a load about y alone in the same run leaves them empty), --eksport --os z writes the curve
// about z, which for a section 0,3 × 0,5 is the curve of the section turned, 0,5 × 0,3 typed with its
// rows of bars, and --dobierz designs for the biaxial verdict and saves the bars it judged with.
TEST_F(WierszPolecen, LoadsAboutBothAxes) {
    PlikPrzekroju p = domyslny();
    const std::pair<Pole, const char*> teksty[] = {
        {Pole::Fck, "30"},   {Pole::GammaC, "1,5"}, {Pole::Sze, "0,3"},  {Pole::Wys, "0,5"},
        {Pole::Ha1, "0,05"}, {Pole::Ha3, "0,25"},   {Pole::Ha5, "0,45"}, {Pole::PA2, "0"},
        {Pole::PA4, "0"},    {Pole::Sil, "800"},    {Pole::Mom, "40"},
    };
    for (const auto& [pole, t] : teksty)
        tekst(p, pole) = t;
    p.prety.a_b = 0.05;
    for (const auto& [j, n] : {std::pair{1, 3}, {3, 2}, {5, 3}}) {
        p.prety.warstwy[j] = PretyWarstwy{n, 20};
        tekst(p, pole_A(j)) = format_dokladny(pole_warstwy(*p.prety.warstwy[j]));
    }
    p.kombinacje = {{"K1", 1500, 150, 0}};
    zapisz(QStringLiteral("ukosny.rnm"), zapisz_plik_przekroju(p));
    zapisz(QStringLiteral("z.csv"), "nazwa; NEd; My; Mz\nZ1; 1200; 90; 50\nZ2; 900; 60; \n");

    Wynik w = uruchom({"--sprawdz", "ukosny.rnm", "z.csv"});
    EXPECT_EQ(w.status, 0) << w.bledy;
    std::string naglowek = naglowek_wynikow(en, true);
    naglowek.erase(naglowek.size() - 2, 1);
    EXPECT_TRUE(w.wyjscie.starts_with(naglowek)) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("\nK1; 1500; 150; ; 0,"), std::string::npos) << w.wyjscie;
    const std::size_t z1 = w.wyjscie.find("\nZ1; 1200; 90; 50; 0,");
    ASSERT_NE(z1, std::string::npos) << w.wyjscie;
    const std::string wiersz_z1 = w.wyjscie.substr(z1 + 1, w.wyjscie.find('\n', z1 + 1) - z1 - 1);
    // NRd = 0,15 m²·20 MPa + 25,13 cm²·435 MPa = 4093 kN, NEd/NRd = 0,293: a = 1,16.
    EXPECT_TRUE(wiersz_z1.ends_with("; 5.39, a = 1,16")) << wiersz_z1;
    EXPECT_NE(w.wyjscie.find("\nZ2; 900; 60; ; "), std::string::npos) << w.wyjscie;
    // Without a load about z the lines are today's.
    EXPECT_TRUE(uruchom({"--sprawdz", "ukosny.rnm"}).wyjscie.starts_with("name; NEd [kN]; MEd [kNm]; η;"));
    // A building's rows about z on a section without its bars: not judged, the layer named.
    PlikPrzekroju bez = domyslny();
    bez.elementy = {"S1"};
    zapisz(QStringLiteral("bez.rnm"), zapisz_plik_przekroju(bez));
    zapisz(QStringLiteral("sily.csv"), "element; NEd; M; Mz\nS1; 800; 40; 20\n");
    w = uruchom({"--sprawdz", "bez.rnm", "--sily", "sily.csv"});
    EXPECT_EQ(w.status, 2);
    EXPECT_NE(w.bledy.find(": ⚠ 1 combination: biaxial bending: layer 1 (A1 = "), std::string::npos)
        << w.bledy;

    // The curve about z is the turned section's.
    PlikPrzekroju obrocony = p;
    obrocony.prety = UkladPretow{};
    const std::pair<Pole, const char*> obrocone[] = {
        {Pole::Sze, "0,5"},  {Pole::Wys, "0,3"}, {Pole::Ha1, "0,05"}, {Pole::Ha2, "0,1"},
        {Pole::Ha3, "0,15"}, {Pole::Ha4, "0,2"}, {Pole::Ha5, "0,25"},
    };
    for (const auto& [pole, t] : obrocone)
        tekst(obrocony, pole) = t;
    tekst(obrocony, Pole::PA1) = tekst(obrocony, Pole::PA5) = format_dokladny(pole_warstwy({3, 20}));
    tekst(obrocony, Pole::PA3) = format_dokladny(pole_warstwy({2, 20}));
    w = uruchom({"--eksport", "z_M-N.txt", "ukosny.rnm", "--os", "z"});
    EXPECT_EQ(w.status, 0) << w.bledy;
    EXPECT_EQ(plik(QStringLiteral("z_M-N.txt")), eksport_okna(obrocony));
    ASSERT_EQ(uruchom({"--eksport", "y_M-N.txt", "ukosny.rnm", "--os=y"}).status, 0);
    EXPECT_EQ(plik(QStringLiteral("y_M-N.txt")), eksport_okna(p));
    const struct {
        QStringList argumenty;
        const char* blad;
    } zle[] = {
        {{"--eksport", "a.txt", "ukosny.rnm", "--os", "x"},
         "rozuvoduz: the option --os needs the axis y or z"},
        {{"--sprawdz", "ukosny.rnm", "--os", "z"}, "rozuvoduz: the option --os goes only with --eksport"},
        {{"--eksport", "a.txt", "domyslny.rnm", "--os", "z"}, nullptr},
    };
    for (const auto& c : zle) {
        SCOPED_TRACE(c.argumenty.join(' ').toStdString());
        const Wynik r = uruchom(c.argumenty);
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(jeden_wiersz(r.bledy)) << r.bledy;
        if (c.blad) {
            EXPECT_TRUE(r.bledy.starts_with(c.blad)) << r.bledy;
        }
    }

    // The design: the biaxial verdict passes at the areas shown, and the file saved gives the bars
    // it was judged with, so that it checks the same.
    zapisz(QStringLiteral("mocno.csv"), "nazwa; NEd; My; Mz\nZ3; 1800; 180; 90\n");
    w = uruchom({"--dobierz", "ukosny.rnm", "mocno.csv", "--zapisz", "nowy.rnm"});
    EXPECT_EQ(w.status, 0) << w.bledy;
    EXPECT_NE(w.wyjscie.find(naglowek), std::string::npos) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("\nZ3; 1800; 180; 90; 0,99"), std::string::npos) << w.wyjscie;
    const PlikPrzekroju nowy = czytaj_plik_przekroju(plik(QStringLiteral("nowy.rnm")), "nowy.rnm");
    ASSERT_TRUE(nowy.prety.warstwy[1]) << plik(QStringLiteral("nowy.rnm"));
    EXPECT_EQ(nowy.prety.warstwy[1]->n, 3);
    EXPECT_NE(nowy.prety.warstwy[1]->fi, 20);  // the designed area, 3 bars of its diameter
    EXPECT_NEAR(pole_warstwy(*nowy.prety.warstwy[1]), liczba_pola(FormularzPliku(nowy), Pole::PA1), 1e-9);
    const Wynik sprawdzony = uruchom({"--sprawdz", "nowy.rnm", "mocno.csv"});
    EXPECT_EQ(sprawdzony.status, 0) << sprawdzony.wyjscie << sprawdzony.bledy;
}

// `rozuvoduz` starts the window's program found from where it lies itself: beside it, as in the
// build tree, or in the package's private folder; never one on PATH. The arguments go over as
// they were given. A program it cannot find or start is one line and status 1.
TEST_F(WierszPolecen, TheWindowsProgramIsFoundFromWhereTheProgramLies) {
    QDir d(katalog.path());
    const QString bin = QStringLiteral("usr/bin/"), prywatny = bin + QStringLiteral(ROZ_OKNO_ZAINSTALOWANE);
    ASSERT_TRUE(d.mkpath(bin) && d.mkpath(QFileInfo(d.filePath(prywatny)).path()) &&
                d.mkpath(QStringLiteral("na_sciezce")));
    program = d.filePath(bin + QStringLiteral("rozuvoduz"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ROZ_PROGRAM), program));
    // The command line's program beside it, as in the build tree: the line below is not the plain
    // window's, so `rozuvoduz` hands it to that program, which hands on the window.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(ROZ_PROGRAM_WIERSZA), d.filePath(bin + QStringLiteral(ROZ_WIERSZ))));
    // A stand-in for the window's program that says which it is and what it was given.
    auto zastepca = [&](const QString& gdzie, const char* kto, bool wykonywalny = true) {
        const QString sciezka = d.filePath(gdzie);
        QFile::remove(sciezka);
        zapisz(gdzie, std::string("#!/bin/sh\nprintf '") + kto + "'\nprintf ' [%s]' \"$@\"\necho\n");
        QFile::Permissions prawa = QFile::ReadOwner | QFile::WriteOwner;
        if (wykonywalny) prawa |= QFile::ExeOwner;
        QFile::setPermissions(sciezka, prawa);
        return sciezka;
    };
    zastepca(QStringLiteral("na_sciezce/" ROZ_OKNO), "on PATH");
    const QStringList ekran = {"QT_QPA_PLATFORM=offscreen",
                               "PATH=" + d.filePath(QStringLiteral("na_sciezce")) + ":/usr/bin:/bin"};
    const QStringList argumenty = {"--", "-dziwna nazwa.rnm"};

    Wynik w = uruchom(argumenty, {}, ekran);
    EXPECT_EQ(w.status, 1);
    EXPECT_EQ(w.bledy, "Rozuvoduz N-M: the window's program is missing (no " +
                           d.filePath(bin + QStringLiteral(ROZ_OKNO)).toStdString() + " nor " +
                           d.filePath(prywatny).toStdString() + "); install the program again.\n");
    EXPECT_EQ(w.wyjscie, "");

    zastepca(prywatny, "installed");
    w = uruchom(argumenty, {}, ekran);
    EXPECT_EQ(w.status, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie, "installed [--] [-dziwna nazwa.rnm]\n");

    const QString obok = zastepca(bin + QStringLiteral(ROZ_OKNO), "beside");
    EXPECT_EQ(uruchom(argumenty, {}, ekran).wyjscie, "beside [--] [-dziwna nazwa.rnm]\n");
    // The plain window, with or without a section, goes to the window's program straight away.
    EXPECT_EQ(uruchom({"słup A1.rnm"}, {}, ekran).wyjscie, "beside [słup A1.rnm]\n");
    EXPECT_EQ(uruchom({}, {}, ekran).wyjscie, "beside []\n");

    zastepca(bin + QStringLiteral(ROZ_OKNO), "not executable", false);
    w = uruchom(argumenty, {}, ekran);
    EXPECT_EQ(w.status, 1);
    EXPECT_EQ(w.bledy, "Rozuvoduz N-M: cannot start the window's program " + obok.toStdString() +
                           ": Permission denied\n");
    EXPECT_EQ(w.wyjscie, "");
}

// A first line without digits is skipped as a header, and said to be; a first combination written
// with decimal points is judged like any other.
TEST_F(WierszPolecen, AHeaderSkippedIsSaidAndDecimalPointsAreRead) {
    zapisz(QStringLiteral("k.csv"), "Nazwa;NEd;MEd\nK1;4900.5;100.5\n");
    const Wynik w = uruchom({"--sprawdz", "domyslny.rnm", "k.csv"});
    EXPECT_EQ(w.bledy, "rozuvoduz: k.csv, line 1: a line without digits skipped as a header\n");
    EXPECT_NE(w.wyjscie.find("\nK1; 4900,5; 100,5; "), std::string::npos) << w.wyjscie;
    zapisz(QStringLiteral("k.csv"), "K1;4900.5;100.5\n");
    const Wynik bez = uruchom({"--sprawdz", "domyslny.rnm", "k.csv"});
    EXPECT_EQ(bez.bledy, "");
    EXPECT_EQ(bez.wyjscie, w.wyjscie);
}

// The batch modes create no GUI application: a platform that does not exist and a display that
// does not answer change nothing, where the window cannot even start.
TEST_F(WierszPolecen, NoDisplayIsNeeded) {
    const QStringList bez_ekranu = {"QT_QPA_PLATFORM=nie-ma-takiej", "DISPLAY=:4321"};
    const Wynik sprawdzenie = uruchom({"--sprawdz", "domyslny.rnm"}, {}, bez_ekranu);
    EXPECT_EQ(sprawdzenie.status, 0);
    EXPECT_EQ(sprawdzenie.wyjscie, uruchom({"--sprawdz", "domyslny.rnm"}).wyjscie);
    EXPECT_EQ(sprawdzenie.bledy, "");
    const Wynik eksport = uruchom({"--eksport", "w.txt", "domyslny.rnm"}, {}, bez_ekranu);
    EXPECT_EQ(eksport.status, 0);
    EXPECT_EQ(eksport.bledy, "");
    EXPECT_EQ(plik(QStringLiteral("w.txt")), eksport_okna(domyslny()));

    EXPECT_NE(uruchom({}, {}, bez_ekranu).status, 0);
}

// The window with no display to show it on ends with 2, as any run that could not do what it was
// asked, never with 1, which says a combination is not carried; with no display at all and with one
// that does not answer, with and without a section file.
TEST_F(WierszPolecen, TheWindowWithoutADisplayEndsWithTwo) {
    for (const QStringList& zmienne : {QStringList{}, QStringList{"DISPLAY=:4321"}})
        for (const QStringList& argumenty : {QStringList{}, QStringList{"domyslny.rnm"}}) {
            SCOPED_TRACE((zmienne + argumenty).join(QLatin1Char(' ')).toStdString());
            const Wynik w = uruchom(argumenty, {}, zmienne);
            EXPECT_EQ(w.status, 2);
            EXPECT_TRUE(w.bledy.starts_with("Rozuvoduz N-M: no graphical display")) << w.bledy;
            EXPECT_EQ(w.wyjscie, "");
        }
}

// A name for the export that is not UTF-8 cannot be kept through the writer, which names files in
// the toolkit's text: it is refused and nothing is written under any name. Names of UTF-8 are kept
// byte for byte.
TEST_F(WierszPolecen, AnExportNameThatIsNotUtf8IsRefusedNotChanged) {
    const QByteArray latin2("wyniki_\xb3uk.txt"), utf8("wyniki_łuk.txt");
    auto eksport = [this](const QByteArray& nazwa) {
        // The argument's bytes as they are (QProcess would encode a QString as UTF-8): made by the
        // shell's printf from octal escapes.
        QString osemkowo;
        for (const char c : nazwa)
            osemkowo += QStringLiteral("\\%1").arg(static_cast<unsigned char>(c), 3, 8, QLatin1Char('0'));
        return test::uruchom(
            QStringLiteral("/bin/sh"), katalog.path(),
            {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --eksport \"$(printf \"$1\")\" domyslny.rnm"),
             program, osemkowo});
    };
    const Wynik zly = eksport(latin2);
    EXPECT_EQ(zly.status, 2);
    EXPECT_EQ(
        zly.bledy,
        "rozuvoduz: " + latin2.toStdString() +
            ": the file name is not UTF-8, and it would be written under another; nothing was written\n");
    EXPECT_EQ(QDir(katalog.path()).entryList(QDir::Files), QStringList{QStringLiteral("domyslny.rnm")});

    const Wynik dobry = eksport(utf8);
    EXPECT_EQ(dobry.status, 0) << dobry.bledy;
    struct stat opis {};
    EXPECT_EQ(stat((QFile::encodeName(katalog.path()) + "/" + utf8).constData(), &opis), 0);
}

// Without the command line's program `rozuvoduz` says so in one line and ends as any failed batch
// run does.
TEST_F(WierszPolecen, AMissingCommandLineProgramIsOneLine) {
    QDir d(katalog.path());
    ASSERT_TRUE(d.mkpath(QStringLiteral("bin")));
    program = d.filePath(QStringLiteral("bin/rozuvoduz"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ROZ_PROGRAM), program));
    const Wynik w = uruchom({"--version"}, {}, {"LC_ALL=pl_PL.UTF-8"});
    EXPECT_EQ(w.status, 2);
    EXPECT_EQ(w.bledy, "Rozuvoduz N-M: brak programu wiersza poleceń (nie ma " +
                           d.filePath(QStringLiteral("bin/" ROZ_WIERSZ)).toStdString() + " ani " +
                           d.filePath(QStringLiteral("bin/" ROZ_WIERSZ_ZAINSTALOWANY)).toStdString() +
                           "); zainstaluj program ponownie.\n");
    EXPECT_EQ(w.wyjscie, "");
}

// --dobierz: one line a layer with the areas before and designed (those of the design itself, for
// the same loads: the file's combinations, the second file's, and the design point), As and ρ, then
// the governing combination's line of results; --zapisz writes the section with those areas, which
// --sprawdz then finds carried. Too small: status 1, the one line, nothing written. Errors: status
// 2, one line on standard error, standard output empty, nothing written.
TEST_F(WierszPolecen, TheReinforcementDesigned) {
    PlikPrzekroju p = domyslny();
    const std::pair<Pole, const char*> teksty[] = {
        {Pole::Fck, "30"},   {Pole::GammaC, "1,4"}, {Pole::Sze, "0,40"}, {Pole::Wys, "0,40"},
        {Pole::Ha1, "0,05"}, {Pole::Ha5, "0,35"},   {Pole::PA1, "10"},   {Pole::PA2, "0"},
        {Pole::PA3, "0"},    {Pole::PA4, "0"},      {Pole::PA5, "10"},
    };
    for (const auto& [pole, t] : teksty)
        tekst(p, pole) = t;
    p.kombinacje = {{"K1", 1500, 150, 0}, {"K2", 900, -220, 0}};
    p.slup.l0 = 4;
    zapisz(QStringLiteral("slup.rnm"), zapisz_plik_przekroju(p));
    zapisz(QStringLiteral("wiecej.csv"), "K3; 2000; 60\n");
    zapisz(QStringLiteral("za_duzo.csv"), "K9; 8000; 0\n");

    // The design the window would make of the same section and loads.
    auto oczekiwany = [&](std::vector<Kombinacja> obc, const WarstwyDoboru& warstwy) {
        test::OknoTestowe f;
        f.teksty = p.teksty;
        return dobierz_zbrojenie(f, p.slup, obc, warstwy);
    };
    auto linie = [&](const WynikDoboru& w) {
        std::string t = "layer; a [m]; A before [cm²]; A designed [cm²]; bars that fit\n";
        // Bars only for a layer designed: in b = 0,40 m with the corner bars 0,05 m from the sides
        // (a1 = 0,05, h − a5 = 0,05).
        for (int j = 1; j <= kWarstwy; ++j)
            t +=
                std::to_string(j) + "; " + tekst(p, pole_a(j)) + "; " + tekst(p, pole_A(j)) + "; " +
                w.teksty[j] + ";" +
                (w.warstwy[j] ? " " + opis_pretow(dobierz_prety(MiejsceNaPrety{w.A[j], 0.40, 0.05, 0.40}), en)
                              : "") +
                "\n";
        return t + "As = " + format_stale(w.As, 2) + " cm²; ρ = As/Ac = " + format_stale(w.rho * 100, 2) +
               " %\n";
    };
    struct Przypadek {
        QStringList argumenty;
        std::vector<Kombinacja> obc;  // the loads besides the design point
        WarstwyDoboru warstwy;
    } const przypadki[] = {
        {{"--dobierz", "slup.rnm"}, p.kombinacje, {false, true, false, false, false, true}},
        {{"--dobierz", "slup.rnm", "wiecej.csv"},
         {p.kombinacje[0], p.kombinacje[1], {"K3", 2000, 60, 1}},
         {false, true, false, false, false, true}},
        {{"--dobierz", "slup.rnm", "--warstwy", "5"},
         p.kombinacje,
         {false, false, false, false, false, true}},
        {{"--dobierz", "slup.rnm", "-", "--warstwy=1,5"},
         {p.kombinacje[0], p.kombinacje[1], {"K3", 2000, 60, 1}},
         {false, true, false, false, false, true}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.argumenty.join(QLatin1Char(' ')).toStdString());
        const WynikDoboru w = oczekiwany(c.obc, c.warstwy);
        ASSERT_TRUE(w.znaleziony);
        const Wynik r = uruchom(c.argumenty, "K3; 2000; 60\n");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.bledy, "");
        const std::string naglowek =
            "name; NEd [kN]; MEd [kNm]; η; MRd+ [kNm]; MRd− [kNm]; verdict; MEd [kNm]; notes\n";
        EXPECT_TRUE(r.wyjscie.starts_with(linie(w) + naglowek)) << r.wyjscie;
        const std::string decydujaca = w.ocena->obciazenia()[w.decydujaca].nazwa + "; ";
        EXPECT_EQ(r.wyjscie.find(decydujaca, linie(w).size() + naglowek.size()),
                  linie(w).size() + naglowek.size())
            << r.wyjscie;
        EXPECT_TRUE(r.wyjscie.ends_with("; capacity sufficient; " + format_3(w.decydujaca_ocena().punkt.MEd) +
                                        "; " + uwagi_punktu(w.decydujaca_ocena().punkt, en) + "\n"))
            << r.wyjscie;
    }

    // Written: the areas designed, every other text and part as it was; and --sprawdz finds it carried.
    const Wynik zapis = uruchom({"--dobierz", "slup.rnm", "wiecej.csv", "--zapisz", "nowy.rnm"});
    ASSERT_EQ(zapis.status, 0) << zapis.bledy;
    const PlikPrzekroju nowy = czytaj_plik_przekroju(plik(QStringLiteral("nowy.rnm")), "nowy.rnm");
    const WynikDoboru w = oczekiwany({p.kombinacje[0], p.kombinacje[1], {"K3", 2000, 60, 1}},
                                     {false, true, false, false, false, true});
    PlikPrzekroju spodziewany = p;
    for (int j = 1; j <= kWarstwy; ++j)
        tekst(spodziewany, pole_A(j)) = w.teksty[j];
    EXPECT_EQ(zapisz_plik_przekroju(nowy), zapisz_plik_przekroju(spodziewany));
    EXPECT_NE(w.teksty[1], "10");
    EXPECT_EQ(uruchom({"--sprawdz", "nowy.rnm", "wiecej.csv"}).status, 0);

    // Too small: 8000 kN is beyond the squash load at As,max = 64 cm².
    const Wynik maly =
        uruchom({"--dobierz", "slup.rnm", "za_duzo.csv", "--zapisz", "maly.rnm"}, {}, {"LANG=pl_PL.UTF-8"});
    EXPECT_EQ(maly.status, 1);
    EXPECT_EQ(maly.bledy, "");
    EXPECT_TRUE(maly.wyjscie.starts_with("przekrój za mały: przy As,max = 64,0 cm² maks. η = 1,"))
        << maly.wyjscie;
    EXPECT_EQ(std::count(maly.wyjscie.begin(), maly.wyjscie.end(), '\n'), 1);
    EXPECT_FALSE(QFileInfo::exists(katalog.filePath(QStringLiteral("maly.rnm"))));

    PlikPrzekroju poza = p;
    tekst(poza, Pole::Fck) = "60";
    zapisz(QStringLiteral("poza.rnm"), zapisz_plik_przekroju(poza));
    struct Blad {
        QStringList argumenty;
        std::string bledy;
    } const bledy[] = {
        {{"--dobierz", "slup.rnm", "--warstwy", "2", "--zapisz", "b.rnm"},
         "rozuvoduz: slup.rnm: A2 = 0 cm²: a layer with no reinforcement area, there is nothing to scale\n"},
        {{"--dobierz", "slup.rnm", "--warstwy", "1,6"},
         "rozuvoduz: the option --warstwy: “1,6” – numbers of layers from 1 to 5 separated by commas "
         "(rozuvoduz --help)\n"},
        {{"--dobierz", "poza.rnm", "--zapisz", "b.rnm"},
         "rozuvoduz: poza.rnm: ⚠ fck = 60 MPa outside the model's range (fck ≤ 50 MPa): no verdict: no "
         "reinforcement can be designed\n"},
        {{"--sprawdz", "slup.rnm", "--zapisz", "b.rnm"},
         "rozuvoduz: the options --warstwy and --zapisz go only with --dobierz (rozuvoduz --help)\n"},
        {{"--dobierz", "slup.rnm", "wiecej.csv", "trzeci.csv"},
         "rozuvoduz: too many arguments: “trzeci.csv” (rozuvoduz --help)\n"},
        {{"--dobierz", "--sprawdz", "slup.rnm"},
         "rozuvoduz: only one of the options --eksport, --sprawdz and --dobierz, once (rozuvoduz --help)\n"},
        // The design's save never replaces a file it reads.
        {{"--dobierz", "slup.rnm", "--zapisz", "slup.rnm"},
         "rozuvoduz: slup.rnm: it is the section file, the design's save would replace it; nothing was "
         "written\n"},
        {{"--dobierz", "slup.rnm", "wiecej.csv", "--zapisz", "wiecej.csv"},
         "rozuvoduz: wiecej.csv: it is the combinations file, the design's save would replace it; nothing "
         "was written\n"},
    };
    for (const Blad& b : bledy) {
        SCOPED_TRACE(b.argumenty.join(QLatin1Char(' ')).toStdString());
        const Wynik r = uruchom(b.argumenty);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.bledy, b.bledy);
        EXPECT_EQ(r.wyjscie, "");
    }
    EXPECT_FALSE(QFileInfo::exists(katalog.filePath(QStringLiteral("b.rnm"))));
}

}  // namespace
}  // namespace roz

int main(int argc, char** argv) {
    QCoreApplication aplikacja(argc, argv);  // for QProcess; the program under test has none
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
