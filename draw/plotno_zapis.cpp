// Recording canvas.
#include "plotno_zapis.h"

#include <initializer_list>

namespace roz {

namespace {

std::string lista(std::initializer_list<Wsp> liczby) {
    std::string t;
    for (Wsp v : liczby) {
        if (!t.empty()) t += ',';
        t += std::to_string(v);
    }
    return t;
}

std::string kolor(Kolor k) {
    return lista({k.r, k.g, k.b});
}

}  // namespace

void PlotnoZapis::kolor_piora(Kolor k) {
    operacje.push_back("pen " + kolor(k));
}
void PlotnoZapis::grubosc_piora(int piksele) {
    operacje.push_back("width " + std::to_string(piksele));
}
void PlotnoZapis::kolor_pedzla(Kolor k) {
    operacje.push_back("brush " + kolor(k));
}
void PlotnoZapis::wypelnij(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    operacje.push_back("fill " + lista({x1, y1, x2, y2}));
}
void PlotnoZapis::przesun_do(Wsp x, Wsp y) {
    operacje.push_back("move " + lista({x, y}));
}
void PlotnoZapis::linia_do(Wsp x, Wsp y) {
    operacje.push_back("line " + lista({x, y}));
}
void PlotnoZapis::prostokat(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    operacje.push_back("rect " + lista({x1, y1, x2, y2}));
}
void PlotnoZapis::elipsa(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    operacje.push_back("ellipse " + lista({x1, y1, x2, y2}));
}
void PlotnoZapis::luk(Wsp x1, Wsp y1, Wsp x2, Wsp y2, Wsp xs, Wsp ys, Wsp xk, Wsp yk) {
    operacje.push_back("arc " + lista({x1, y1, x2, y2, xs, ys, xk, yk}));
}
void PlotnoZapis::tekst(Wsp x, Wsp y, const std::string& t) {
    operacje.push_back("text " + lista({x, y}) + " " + t);
}

}  // namespace roz
