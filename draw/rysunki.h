// The interaction diagram, the design point and the cross-section sketch, drawn on a canvas.
//
// Each reads the texts it needs from the window when it draws and keeps nothing between calls;
// an error (a text that is not a number, a floating-point fault) ends it where it occurs.
#pragma once

#include "obliczenia.h"
#include "okno_danych.h"
#include "plotno.h"

#include <string>
#include <vector>

namespace roz {

// The diagram's scale on a picture W × H px: grid steps sN and sM [kN, kNm] kept in single
// precision, grid indices (top nT, bottom nB, right mR, left mL), R rows and C columns of ch × cw
// px. It is worked out afresh from the curve arrays and the grid-step texts at every drawing.
struct SkalaWykresu {
    float sN, sM;
    Wsp nT, nB, mR, mL, R, C, ch, cw;

    // The pixel of a moment [kNm] and of an axial force [kN]; a value too far off for a
    // coordinate is a floating-point fault.
    Wsp x(double M) const;
    Wsp y(double N) const;
};
SkalaWykresu skala_wykresu(Wsp W, Wsp H, const StanObliczen& s, const OknoDanych& okno);

// Clears the picture and draws the grid, the axes, the labels and both curve branches.
void Rysowanie_Wykresu(Plotno& p, const StanObliczen& s, const OknoDanych& okno);

// A load combination on the diagram: where it lies, whether the section carries it, and the
// name beside it (empty for all but the governing one).
struct ZnacznikKombinacji {
    double M, N;  // kNm, kN
    bool nosna;
    std::string podpis;
};

// Draws the combinations on the diagram's scale, over the curve: a circle for each one carried,
// then a red cross for each one not carried, then the governing one's name. A combination too
// far off the picture for a pixel coordinate is left out. Nothing at all for an empty list.
void Rysowanie_Kombinacji(Plotno& p, const StanObliczen& s, const OknoDanych& okno,
                          const std::vector<ZnacznikKombinacji>& znaczniki);

// Draws the design point (MEd, NEd) as a green disc on the diagram's scale; clears nothing.
void Rysowanie_Kropki(Plotno& p, const StanObliczen& s, const OknoDanych& okno);

// Clears the picture and draws the section b × h with its dimensions, the M and N symbols and a
// mark for each layer with an area; stores b and h in s.szerokosc and s.wysokosc as it reads them.
void Rysowanie_Przekroju(Plotno& p, StanObliczen& s, const OknoDanych& okno);

}  // namespace roz
