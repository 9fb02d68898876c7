// The report's fonts, read from their TrueType files: what a text's glyphs are and how wide, for
// laying out the pages, and the glyphs a document uses as a font of their own, for embedding.
// Plain C++: the report's program draws its pages without a GUI toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace roz {

using Glif = std::uint16_t;  // a glyph index of the font

// Code points of a UTF-8 text; a byte that does not start a valid sequence stands for U+FFFD. And
// code points back as UTF-8.
std::u32string kody_utf8(std::string_view t);
std::string utf8(std::u32string_view kody);

class CzcionkaTrueType {
  public:
    // Reads the font in `bajty` (a TrueType file, glyphs in the 'glyf' table). A file that is not
    // one, or lacks a table the report needs, throws BladDwujezyczny naming `nazwa`.
    CzcionkaTrueType(std::string bajty, std::string nazwa);

    const std::string& nazwa() const { return nazwa_; }  // "DejaVuSans"
    const std::string& bajty() const { return bajty_; }  // the file as read

    // The glyph of a code point; 0 (the missing glyph) where the font has none.
    Glif glif(char32_t c) const;
    // The advance of a glyph, in units of the em (1 = the font's size).
    double szerokosc(Glif g) const;
    // The advance of a text at `rozmiar` points.
    double szerokosc(std::string_view utf8, double rozmiar) const;

    // Above and below the baseline, and the line gap, in ems (the hhea table); the font's box,
    // its capital height, in ems.
    double wznios() const { return wznios_; }
    double zejscie() const { return zejscie_; }
    double przerwa() const { return przerwa_; }
    std::array<double, 4> ramka() const { return ramka_; }
    double wysokosc_wersalikow() const { return wersaliki_; }
    int jednostki() const { return jednostki_; }  // units per em

    // A TrueType font of the glyphs `glify` alone (the missing glyph and the parts of composite
    // glyphs added), numbered 0, 1, 2 … in the order of `glify` after the missing glyph: the
    // returned map gives each glyph of this font its number there.
    struct Podzbior {
        std::string bajty;
        std::map<Glif, Glif> numery;
    };
    Podzbior podzbior(const std::vector<Glif>& glify) const;

  private:
    std::string_view tabela(const char* znacznik) const;
    std::string bajty_, nazwa_;
    std::vector<std::uint16_t> szerokosci_;  // advances, font units, by glyph
    std::vector<Glif> bmp_;                  // glyph of each code point below U+10000
    std::map<char32_t, Glif> reszta_;        // glyphs of code points beyond it
    int jednostki_ = 1000;
    double wznios_ = 0, zejscie_ = 0, przerwa_ = 0, wersaliki_ = 0;
    std::array<double, 4> ramka_{};
    int format_loca_ = 0;
    std::size_t glifow_ = 0;
};

// The report's two faces: DejaVu Sans and DejaVu Sans Bold (the drawings' font too, with every
// symbol the report writes), read once from the first of these folders that holds both: those
// given by dodaj_katalog_czcionek, the one the build found them in (ROZ_KATALOG_CZCIONEK) and the
// usual folders of Linux systems. Not
// found: BladDwujezyczny naming the folders looked in.
struct CzcionkiRaportu {
    std::shared_ptr<const CzcionkaTrueType> zwykla, gruba;
    std::string katalog;  // where they were found
};
const CzcionkiRaportu& czcionki_raportu();
// A folder looked in before all others (the one beside the program that ships the fonts); call it
// before the first czcionki_raportu().
void dodaj_katalog_czcionek(std::string katalog);

}  // namespace roz
