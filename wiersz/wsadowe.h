// What the batch modes share, `rozuvoduz-wiersz`'s and the report's program in output/: reading a
// section file or standard input and computing it as the window would, the one-line messages on
// standard error with a user's text made visible, and the checks of a file to be written.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bledy.h"
#include "jezyk.h"
#include "kombinacje.h"
#include "obliczenia.h"
#include "plik_przekroju.h"

namespace roz {

// A mistake in the command line itself, pointing at the help.
BladDwujezyczny blad_uzycia(const std::string& polski, const std::string& angielski);
// The usage errors every batch program has: no section file, an argument too many (quoted), and
// standard input named twice.
BladDwujezyczny blad_brak_przekroju();
BladDwujezyczny blad_za_duzo_argumentow(const std::string& argument);
BladDwujezyczny blad_wejscie_dwa_razy();

// A user's text (a combination's name, a file's name, a quoted value) as a terminal may show it:
// each C0 control but the tab, and DEL, written as a visible escape ("\x1b"), so that no escape
// sequence of a file reaches the terminal (to set its title, move the cursor, clear the screen)
// and no line break splits a line.
bool ma_sterujace(std::string_view tekst);
std::string widoczne(std::string_view tekst);

// One line on standard error, "rozuvoduz: " and the message, whatever the message holds: every
// control character in it came with a user's text, and is written visibly.
void zglos(const std::string& komunikat);

// A file's name as messages give it: "standard input" ("standardowe wejście") for "-".
std::string nazwa_pliku(const std::string& sciezka, TOznacz_Jezyk j);
// The bytes of a file or of standard input ("-").
std::string czytaj(const std::string& sciezka, TOznacz_Jezyk j);

// A section file and its calculation, made as the window makes it from the same texts.
struct Przekroj {
    explicit Przekroj(PlikPrzekroju p) : plik(std::move(p)) {}
    PlikPrzekroju plik;
    FormularzPliku formularz{plik};
    StanObliczen stan{formularz};
};
std::unique_ptr<Przekroj> wczytaj_przekroj(std::string_view bajty, const std::string& nazwa);

// Computes the section and checks its grid steps as the window's diagram reads them, so that a
// section file the window refuses is refused here too; an error is told as one of the file's, on
// the line of the key whose text caused it where there is one. A fault of the arithmetic that a
// value caused says which: "fck = 1e308: Floating point overflow".
void oblicz(Przekroj& p, const std::string& nazwa);

// A file a batch mode reads: its name as given ("-" for standard input) and what it is to the mode,
// in each language ("plik przekroju", "the section file").
struct Wejscie {
    std::string sciezka;
    std::string co_pl, co_en;
};
Wejscie plik_przekroju(const std::string& sciezka);
// The section file and, when there is a second name, the combinations file of a mode's arguments.
std::vector<Wejscie> przekroj_i_kombinacje(const std::vector<std::string>& pliki);

// A file written over a file it is made from would destroy it: the output is refused, before
// anything is written, when it is one of the inputs by whatever name (the same device and inode,
// after links; standard input through its descriptor, whatever file the shell gave it). The message
// names the input and what would replace it, `co_pl`, `co_en` ("eksport", "the export"):
// "K.csv: it is the combinations file (standard input), the report would replace it; nothing was
// written".
void nie_na_wejscie(const std::string& wyjscie, const std::vector<Wejscie>& wejscia, const std::string& co_pl,
                    const std::string& co_en);

// The writer names files as the toolkit's text, which holds UTF-8 names only: a name of other bytes
// would be written under another name (each bad byte as U+FFFD), so it is refused instead.
void nazwa_do_zapisu(const std::string& nazwa);

// What is said on standard error of a combinations list's header: a line skipped as a header, so
// that a first combination taken for one cannot pass unseen; each column of a header naming
// columns that is not known and so ignored, once.
std::vector<std::string> o_naglowku(const std::string& plik, const NaglowekKombinacji& naglowek,
                                    TOznacz_Jezyk j);

}  // namespace roz
