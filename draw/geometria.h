// Geometry shared by the vector canvases (QPainter's and the report's PDF): a segment cut to the
// part that can show, the angles of an arc given by its box and two points, and what lies too far
// off to draw.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "plotno.h"

namespace roz {

// Whether every segment of a polyline (points with .first and .second) runs along an axis: the
// vector canvases draw such a line pixel by pixel, as the raster one does, and any other as a path.
template <class Punkt>
bool lamana_osiowa(const std::vector<Punkt>& lamana) {
    for (std::size_t k = 1; k < lamana.size(); ++k)
        if (lamana[k].first != lamana[k - 1].first && lamana[k].second != lamana[k - 1].second) return false;
    return true;
}

// Keeps the part of the segment inside [xlo, xhi] × [ylo, yhi] (Liang-Barsky); false when nothing
// is left.
inline bool przytnij(double& x0, double& y0, double& x1, double& y1, double xlo, double ylo, double xhi,
                     double yhi) {
    double t0 = 0, t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x0 - xlo, xhi - x0, y0 - ylo, yhi - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
    const double ax = x0, ay = y0;
    x0 = ax + t0 * dx;
    y0 = ay + t0 * dy;
    x1 = ax + t1 * dx;
    y1 = ay + t1 * dy;
    return true;
}

// The arc of the box (x1, y1)–(x2, y2) from the ray through (xs, ys) to the ray through (xk, yk),
// both from the box's centre, counter-clockwise on the screen (y pointing down): its start and span
// in degrees as QPainter counts them, the span in (0, 360].
struct KatyLuku {
    double poczatek, rozpietosc;
};
inline KatyLuku katy_luku(Wsp x1, Wsp y1, Wsp x2, Wsp y2, Wsp xs, Wsp ys, Wsp xk, Wsp yk) {
    const double cx = (static_cast<double>(x1) + static_cast<double>(x2)) / 2;
    const double cy = (static_cast<double>(y1) + static_cast<double>(y2)) / 2;
    const double stopnie = 180.0 / std::numbers::pi;
    const double poczatek =
        std::atan2(-(static_cast<double>(ys) - cy), static_cast<double>(xs) - cx) * stopnie;
    const double koniec = std::atan2(-(static_cast<double>(yk) - cy), static_cast<double>(xk) - cx) * stopnie;
    double rozpietosc = koniec - poczatek;
    if (rozpietosc <= 0) rozpietosc += 360;
    return {poczatek, rozpietosc};
}

// How far past the picture's edges a line `grubosc` pixels wide is kept when it is cut: enough for
// its width and its joins, so that the cut never shows.
inline double margines_ciecia(int grubosc) {
    return 16.0 + std::max(grubosc, 1);
}

// A text whose top-left corner lies past the right or bottom edge of a w × h picture, or so far
// left or up that no label reaches back into it.
inline bool tekst_poza_zasiegiem(Wsp x, Wsp y, Wsp w, Wsp h) {
    const Wsp granica = 1 << 20;
    return x > w || y > h || x < -granica || y < -granica;
}

// An arc this large, or this far off, has nothing to show on a picture box.
inline bool luk_poza_zasiegiem(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    const double granica = 1e6;
    const double cx = (static_cast<double>(x1) + static_cast<double>(x2)) / 2;
    const double cy = (static_cast<double>(y1) + static_cast<double>(y2)) / 2;
    const double w = static_cast<double>(x2) - static_cast<double>(x1);
    const double h = static_cast<double>(y2) - static_cast<double>(y1);
    return std::fabs(cx) > granica || std::fabs(cy) > granica || std::fabs(w) > granica ||
           std::fabs(h) > granica;
}

}  // namespace roz
