// The interaction diagram, the design point and the cross-section sketch, drawn on a canvas.
//
// Each reads the texts it needs from the window when it draws and keeps nothing between calls;
// an error (a text that is not a number, a floating-point fault) ends it where it occurs.
#pragma once

#include "obliczenia.h"
#include "okno_danych.h"
#include "plotno.h"

namespace roz {

// Clears the picture and draws the grid, the axes, the labels and both curve branches.
void Rysowanie_Wykresu(Plotno& p, const StanObliczen& s, const OknoDanych& okno);

// Draws the design point (MEd, NEd) as a green disc on the diagram's scale; clears nothing.
void Rysowanie_Kropki(Plotno& p, const StanObliczen& s, const OknoDanych& okno);

// Clears the picture and draws the section b × h with its dimensions, the M and N symbols and a
// mark for each layer with an area; stores b and h in s.szerokosc and s.wysokosc as it reads them.
void Rysowanie_Przekroju(Plotno& p, StanObliczen& s, const OknoDanych& okno);

}  // namespace roz
