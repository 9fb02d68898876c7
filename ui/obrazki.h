// The program's pictures, drawn from their geometry: icon, logo and the two flags.
#pragma once

#include <QIcon>
#include <QImage>

namespace roz {

QImage flaga_polska();     // 150 × 88: white over red
QImage flaga_brytyjska();  // 164 × 82: the Union Flag, 2:1
QImage logo();             // 110 × 50
QIcon ikona_programu();    // an interaction curve on a grid, at the sizes window managers use
QImage obraz_ikony(int rozmiar);

}  // namespace roz
