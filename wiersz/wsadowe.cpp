// What the batch modes share: reading and computing a section file, messages, files to write.
#include "wsadowe.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "plik.h"
#include "rysunki.h"
#include "slup.h"

namespace roz {

namespace {

bool sterujacy(char c) {
    return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F;
}

}  // namespace

BladDwujezyczny blad_uzycia(const std::string& polski, const std::string& angielski) {
    return BladDwujezyczny(polski + " (rozuvoduz --help)", angielski + " (rozuvoduz --help)");
}

BladDwujezyczny blad_brak_przekroju() {
    return blad_uzycia("brak pliku przekroju (.rnm)", "no section file (.rnm) given");
}

BladDwujezyczny blad_za_duzo_argumentow(const std::string& argument) {
    return blad_uzycia("za dużo argumentów: „" + skrot(argument) + "”",
                       "too many arguments: “" + skrot(argument) + "”");
}

BladDwujezyczny blad_wejscie_dwa_razy() {
    return blad_uzycia("standardowe wejście można czytać tylko raz", "standard input can be read only once");
}

bool ma_sterujace(std::string_view tekst) {
    return std::any_of(tekst.begin(), tekst.end(), sterujacy);
}

std::string widoczne(std::string_view tekst) {
    if (!ma_sterujace(tekst)) return std::string(tekst);
    std::string t;
    t.reserve(tekst.size() + 16);
    for (const char c : tekst) {
        if (!sterujacy(c)) {
            t += c;
            continue;
        }
        const auto b = static_cast<unsigned char>(c);
        t += "\\x";
        t += "0123456789abcdef"[b >> 4];
        t += "0123456789abcdef"[b & 0xF];
    }
    return t;
}

void zglos(const std::string& komunikat) {
    const std::string wiersz = "rozuvoduz: " + widoczne(komunikat) + "\n";
    std::fwrite(wiersz.data(), 1, wiersz.size(), stderr);
}

std::string nazwa_pliku(const std::string& sciezka, TOznacz_Jezyk j) {
    if (sciezka != kStandardoweWejscie) return sciezka;
    return j == en ? "standard input" : "standardowe wejście";
}

std::string czytaj(const std::string& sciezka, TOznacz_Jezyk j) {
    return czytaj_plik_lub_wejscie(sciezka, nazwa_pliku(sciezka, j));
}

std::unique_ptr<Przekroj> wczytaj_przekroj(std::string_view bajty, const std::string& nazwa) {
    return std::make_unique<Przekroj>(czytaj_plik_przekroju(bajty, nazwa));
}

void oblicz(Przekroj& p, const std::string& nazwa) {
    try {
        p.stan.btn_Oblicz_Click();
        sprawdz_kroki(p.formularz, p.stan);
    } catch (const Blad& e) {
        const std::string polski = komunikat_w_jezyku(e, pl), angielski = komunikat_w_jezyku(e, en);
        const std::optional<Pole> pole = e.pole();
        if (!pole) throw blad_pliku(nazwa, 0, polski, angielski);
        const std::size_t i = static_cast<std::size_t>(*pole);
        std::string klucz;
        if (dynamic_cast<const BladZmiennoprzecinkowy*>(&e))
            klucz = std::string(klucz_pola(*pole)) + " = " + skrot(p.plik.teksty[i]) + ": ";
        throw blad_pliku(nazwa, p.plik.wiersze[i], klucz + polski, klucz + angielski);
    }
    // The member data are the section's too: a fault they cause is told here, on the key's line,
    // not later at the line of whichever load meets it first.
    try {
        double N_max = 0;
        for (const ZakresGalezi& z : zakres_galezi(p.stan))
            N_max = std::max(N_max, z.n_max);
        sprawdz_slup_na_przekroju(przekroj_slupa(p.stan), p.plik.slup, N_max);
    } catch (const BladDanychSlupa& e) {
        throw blad_pliku(nazwa, wiersz_klucza_slupa(p.plik, e.klucz()), e.komunikat(pl), e.komunikat(en));
    }
}

Wejscie plik_przekroju(const std::string& sciezka) {
    return {sciezka, "plik przekroju", "the section file"};
}

std::vector<Wejscie> przekroj_i_kombinacje(const std::vector<std::string>& pliki) {
    std::vector<Wejscie> w = {plik_przekroju(pliki.at(0))};
    if (pliki.size() > 1) w.push_back({pliki[1], "plik kombinacji", "the combinations file"});
    return w;
}

void nie_na_wejscie(const std::string& wyjscie, const std::vector<Wejscie>& wejscia, const std::string& co_pl,
                    const std::string& co_en) {
    struct stat w {};
    if (stat(wyjscie.c_str(), &w) != 0) return;  // a new file replaces nothing
    for (const Wejscie& we : wejscia) {
        const bool standardowe = we.sciezka == kStandardoweWejscie;
        struct stat opis {};
        if ((standardowe ? fstat(STDIN_FILENO, &opis) : stat(we.sciezka.c_str(), &opis)) != 0) continue;
        if (w.st_dev != opis.st_dev || w.st_ino != opis.st_ino) continue;
        const std::string pl = we.co_pl + (standardowe ? " (standardowe wejście)" : ""),
                          en = we.co_en + (standardowe ? " (standard input)" : "");
        throw blad_pliku(wyjscie, 0, "to jest " + pl + ", " + co_pl + " by go zastąpił; nic nie zapisano",
                         "it is " + en + ", " + co_en + " would replace it; nothing was written");
    }
}

void nazwa_do_zapisu(const std::string& nazwa) {
    const QByteArray bajty(nazwa.data(), static_cast<qsizetype>(nazwa.size()));
    if (QFile::encodeName(QFile::decodeName(bajty)) != bajty)
        throw blad_pliku(nazwa, 0, "nazwa pliku nie jest w UTF-8, a pod inną nie zapisze; nic nie zapisano",
                         "the file name is not UTF-8, and it would be written under another; nothing was "
                         "written");
}

std::vector<std::string> o_naglowku(const std::string& plik, const NaglowekKombinacji& n, TOznacz_Jezyk j) {
    std::vector<std::string> t;
    if (!n.wiersz) return t;
    if (!n.kolumny) {
        t.push_back(blad_pliku(plik, n.wiersz, "wiersz bez cyfr pominięty jako nagłówek",
                               "a line without digits skipped as a header")
                        .komunikat(j));
        return t;
    }
    for (const std::string& k : n.nieznane)
        t.push_back(blad_pliku(plik, n.wiersz, "nieznana kolumna „" + skrot(k) + "” pominięta",
                               "unknown column “" + skrot(k) + "” ignored")
                        .komunikat(j));
    return t;
}

}  // namespace roz
