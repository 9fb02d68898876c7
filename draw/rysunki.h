// The interaction diagram, the design point and the cross-section sketch, drawn on a canvas.
//
// Each takes the numbers it draws, read from the form by the caller (czytaj_kroki, czytaj_punkt,
// czytaj_wymiary), and keeps nothing between calls; a floating-point fault ends it where it occurs.
#pragma once

#include "formularz.h"
#include "obliczenia.h"
#include "plotno.h"
#include "prety.h"
#include "werdykt.h"
#include "zginanie_589.h"

#include <optional>
#include <string>
#include <vector>

namespace roz {

// The grid steps of the diagram [kN, kNm], kept in single precision.
struct KrokiSiatki {
    float sN, sM;
};
// The steps as the form holds them (lbe_skN_, then lbe_skM_): a text that is not a number, or a
// value beyond single precision, throws naming its field.
KrokiSiatki czytaj_kroki(const Formularz& formularz);

// The diagram's scale on a picture W × H px: grid steps sN and sM [kN, kNm] kept in single
// precision, grid indices (top nT, bottom nB, right mR, left mL), R rows and C columns of ch × cw
// px. It is worked out afresh from the curve arrays and the grid steps at every drawing.
struct SkalaWykresu {
    float sN, sM;
    Wsp nT, nB, mR, mL, R, C, ch, cw;

    // The pixel of a moment [kNm] and of an axial force [kN]; a value too far off for a
    // coordinate is a floating-point fault.
    Wsp x(double M) const;
    Wsp y(double N) const;
};
SkalaWykresu skala_wykresu(Wsp W, Wsp H, GaleziNM s, KrokiSiatki kroki);

// Whether the diagram of the computed `s` can be drawn with the steps of `formularz`, as the window
// finds when it draws it: the steps read (czytaj_kroki) and the scale worked out from them. What
// fails throws naming its field: the N step when the rows of the grid cannot be worked out, the M
// step otherwise. For the command line, which draws nothing and judges the same section files; the
// scale's faults do not depend on the picture's size.
void sprawdz_kroki(const Formularz& formularz, GaleziNM s);

// Fills the picture white: what a drawing that clears leaves when its numbers cannot be read.
void Czyszczenie(Plotno& p);

// The numbers of a drawing that clears its picture, read by `czytaj` (czytaj_kroki, czytaj_wymiary)
// just before it draws: a text that cannot be read leaves the picture white, as a drawing that
// cleared it and then met the text would.
template <class Czytaj>
auto przed_rysunkiem(Plotno& p, Czytaj&& czytaj) {
    try {
        return czytaj();
    } catch (...) {
        Czyszczenie(p);
        throw;
    }
}

// Which grid lines the diagram labels: the rows whose value is a multiple of co_N grid steps of N
// and the columns whose value is a multiple of co_M steps of M (0 among them wherever it lies).
// Every one, as the window draws it, unless a picture's labels would run together at its size (a
// page of the report picks the steps so that they fit).
struct EtykietySiatki {
    Wsp co_N = 1, co_M = 1;  // ≥ 1
    // A blank between a label's number and its unit, "4000 kN", as a printed page writes it; the
    // window's boxes write "4000kN".
    bool odstep_jednostki = false;
};

// Clears the picture and draws the grid, the axes, the labels and both curve branches: of the N-My
// curve, or of the N-Mz curve (its Mz along the axis of M).
void Rysowanie_Wykresu(Plotno& p, GaleziNM s, KrokiSiatki kroki, EtykietySiatki etykiety = {});

// A load combination on the diagram: where it lies (its judged point), whether the section carries
// it, and the name beside it (empty for all but the governing one).
struct ZnacznikKombinacji {
    double M, N;  // kNm, kN
    bool nosna;
    std::string podpis;
    bool bez_werdyktu = false;  // outside the model's range: drawn neutral, whatever `nosna` says
    bool wyrozniony = false;    // selected in the results' table: a second, wider ring around it
};

// Where a combination's marker stands on a picture W × H px drawn at scale k. A combination whose
// pixel lies on the picture stands there. One beyond an edge (however far, even beyond any pixel
// coordinate) stands set in from that edge, or from both at a corner, with an arrow of the marker's
// colour from it towards where the combination lies: (kx, ky) is the arrow's direction, each -1, 0
// or 1, and (0, 0) for a marker at its own pixel. None only for a place that no side can be told of.
struct MiejsceZnacznika {
    Wsp x, y;
    int kx = 0, ky = 0;

    static constexpr Wsp kWciecie = 20;   // the marker's centre from the edge it points past
    static constexpr Wsp kStrzalka = 18;  // the arrow's tip from the centre, along each axis it points on

    bool strzalka() const { return kx != 0 || ky != 0; }
    // The arrow's tip; the centre for a marker without one.
    Wsp x_grotu() const { return x + kx * kStrzalka; }
    Wsp y_grotu() const { return y + ky * kStrzalka; }
    // Where a name beside the marker starts (its top left), clear of the arrow: below a marker
    // whose arrow points up, above any other; from well left of a marker at the right edge.
    Wsp x_podpisu() const { return strzalka() && kx > 0 ? x - 20 : x + 7; }
    Wsp y_podpisu() const { return !strzalka() ? y - 15 : ky < 0 ? y + 7 : y - 20; }
    // The pixel (px, py) lies within 5 px of the marker, or of its arrow.
    bool obejmuje(Wsp px, Wsp py) const;
};
std::optional<MiejsceZnacznika> miejsce_znacznika(const SkalaWykresu& k, Wsp W, Wsp H, double M, double N);

// Draws the combinations on the diagram's scale, over the curve, each where miejsce_znacznika puts
// it: a circle for each one carried (with a black arrow for one off the picture), a grey circle
// (and arrow) for each one without a verdict, then a red cross for each one not carried (with a
// red arrow, two pixels wide), then a ring around each selected one, then the governing one's name
// beside its marker, clear of its arrow. Nothing at all for an empty list.
void Rysowanie_Kombinacji(Plotno& p, GaleziNM s, KrokiSiatki kroki,
                          const std::vector<ZnacznikKombinacji>& znaczniki);

// The design point (MEd, NEd) as the form holds it, read as it is drawn on picture p: the scale
// from the steps first, then lbe_Mom_ and the point's column, then lbe_Sil_ and its row, so that
// whichever of them fails first is the error.
PunktNM czytaj_punkt(const Formularz& formularz, const Plotno& p, GaleziNM s, KrokiSiatki kroki);

// Draws the design point as a green disc on the diagram's scale; clears nothing. When the point
// judged differs from it (the minimum eccentricity, the member's second-order moment), a ring at
// the judged point, joined to the disc by a thin line, goes under the disc.
void Rysowanie_Kropki(Plotno& p, GaleziNM s, KrokiSiatki kroki, PunktNM punkt,
                      std::optional<PunktNM> oceniany = std::nullopt);

// What the sketch shows: b and h [m], each layer's height above the lower edge [m] and area [m²],
// index 1 ... 5, and the bars in plan where the layers give them (prety_podane): a layer with bars
// shows them as dots at their places instead of its mark.
struct WymiaryPrzekroju {
    double b = 0, h = 0;
    tab_kru a{}, A{};
    std::vector<Pret> prety;
};
// The twelve texts in the calculation's order (b, h, a1 ... a5, A1 ... A5); the first that is not a
// number throws naming its field.
WymiaryPrzekroju czytaj_wymiary(const Formularz& formularz);

// Clears the picture and draws the section b × h with its dimensions, the M and N symbols, a mark
// for each layer with an area and no bars given, and a black dot for each bar given, as wide as
// the bar at the sketch's scale and at least 4 px across.
void Rysowanie_Przekroju(Plotno& p, const WymiaryPrzekroju& w);

// The My-Mz section of the resistance at one NEd (KonturMyMz) on a picture of its own: My to the
// right, Mz up, one scale for both about the picture's centre, so that the contour keeps its true
// shape, the largest moment of the contours and the markers at 45 % of the smaller side. The axes
// black with their names and that moment at their ends, "NEd = … kN" at the top left; the exact
// contour black, two pixels wide; the curve of 5.39 grey; each load a marker at its judged (MEd,
// MEdz): a black ring when carried, a red cross when not. Clears first; a section with no point of
// either contour and no marker leaves the picture white.
struct ZnacznikMyMz {
    double My, Mz;  // kNm
    bool nosna;
};
struct SkalaKonturu {
    double piksele_na_kNm;
    Wsp x0, y0;  // the pixel of My = Mz = 0
    Wsp x(double My) const;
    Wsp y(double Mz) const;
};
// The scale of that picture, W × H px; none when there is nothing to draw.
std::optional<SkalaKonturu> skala_konturu(Wsp W, Wsp H, const KonturMyMz& k,
                                          const std::vector<ZnacznikMyMz>& znaczniki);
void Rysowanie_Konturu(Plotno& p, const KonturMyMz& k, const std::vector<ZnacznikMyMz>& znaczniki);

}  // namespace roz
