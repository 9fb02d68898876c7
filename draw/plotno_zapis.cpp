// Recording canvases: operations as entries and as text, and drawing an entry again.
#include "plotno_zapis.h"

#include <initializer_list>

namespace roz {

namespace {

using R = Operacja::Rodzaj;

// Joins the numbers with commas and no spaces, as in "0,0,546,518"; an empty list gives an empty
// string.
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

// Each kind lists only the w entries its call takes, so the unused zeros never show. The text
// follows its point after one space, as it stands, so a text holding spaces or commas is not set
// apart. The return after the switch is reached only by a value outside the listed kinds.
std::string opis(const Operacja& op) {
    const auto& w = op.w;
    switch (op.rodzaj) {
        case R::Pioro:
            return "pen " + kolor(op.kolor);
        case R::Grubosc:
            return "width " + std::to_string(op.grubosc);
        case R::Pedzel:
            return "brush " + kolor(op.kolor);
        case R::Wypelnij:
            return "fill " + lista({w[0], w[1], w[2], w[3]});
        case R::Przesun:
            return "move " + lista({w[0], w[1]});
        case R::Linia:
            return "line " + lista({w[0], w[1]});
        case R::Prostokat:
            return "rect " + lista({w[0], w[1], w[2], w[3]});
        case R::Elipsa:
            return "ellipse " + lista({w[0], w[1], w[2], w[3]});
        case R::Okrag:
            return "circle " + lista({w[0], w[1], w[2], w[3]});
        case R::Luk:
            return "arc " + lista({w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]});
        case R::Tekst:
            return "text " + lista({w[0], w[1]}) + " " + op.tekst;
    }
    return {};
}

// Uses the same mapping of w entries to arguments as opis and the recording methods below.
// Replaying a recorded list in order on another canvas therefore repeats the original calls in
// order.
void wykonaj(const Operacja& op, Plotno& p) {
    const auto& w = op.w;
    switch (op.rodzaj) {
        case R::Pioro:
            return p.kolor_piora(op.kolor);
        case R::Grubosc:
            return p.grubosc_piora(op.grubosc);
        case R::Pedzel:
            return p.kolor_pedzla(op.kolor);
        case R::Wypelnij:
            return p.wypelnij(w[0], w[1], w[2], w[3]);
        case R::Przesun:
            return p.przesun_do(w[0], w[1]);
        case R::Linia:
            return p.linia_do(w[0], w[1]);
        case R::Prostokat:
            return p.prostokat(w[0], w[1], w[2], w[3]);
        case R::Elipsa:
            return p.elipsa(w[0], w[1], w[2], w[3]);
        case R::Okrag:
            return p.okrag(w[0], w[1], w[2], w[3]);
        case R::Luk:
            return p.luk(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
        case R::Tekst:
            return p.tekst(w[0], w[1], op.tekst);
    }
}

// Fields not named keep their defaults: kolor zero, grubosc 0, every unused w entry zero, and an
// empty text. So two records of the same call are equal under the defaulted ==, which
// Rysunek::dodaj relies on to spot a repeated drawing.
void PlotnoNagrywajace::kolor_piora(Kolor k) {
    dopisz({.rodzaj = R::Pioro, .kolor = k});
}
void PlotnoNagrywajace::grubosc_piora(int piksele) {
    dopisz({.rodzaj = R::Grubosc, .grubosc = piksele});
}
void PlotnoNagrywajace::kolor_pedzla(Kolor k) {
    dopisz({.rodzaj = R::Pedzel, .kolor = k});
}
void PlotnoNagrywajace::wypelnij(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    dopisz({.rodzaj = R::Wypelnij, .w = {x1, y1, x2, y2}});
}
void PlotnoNagrywajace::przesun_do(Wsp x, Wsp y) {
    dopisz({.rodzaj = R::Przesun, .w = {x, y}});
}
// Only the end point is kept. The start is the current point at replay time, so the entry means
// nothing without the moves and lines recorded before it.
void PlotnoNagrywajace::linia_do(Wsp x, Wsp y) {
    dopisz({.rodzaj = R::Linia, .w = {x, y}});
}
void PlotnoNagrywajace::prostokat(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    dopisz({.rodzaj = R::Prostokat, .w = {x1, y1, x2, y2}});
}
void PlotnoNagrywajace::elipsa(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    dopisz({.rodzaj = R::Elipsa, .w = {x1, y1, x2, y2}});
}
void PlotnoNagrywajace::okrag(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    dopisz({.rodzaj = R::Okrag, .w = {x1, y1, x2, y2}});
}
void PlotnoNagrywajace::luk(Wsp x1, Wsp y1, Wsp x2, Wsp y2, Wsp xs, Wsp ys, Wsp xk, Wsp yk) {
    dopisz({.rodzaj = R::Luk, .w = {x1, y1, x2, y2, xs, ys, xk, yk}});
}
void PlotnoNagrywajace::tekst(Wsp x, Wsp y, const std::string& t) {
    dopisz({.rodzaj = R::Tekst, .w = {x, y}, .tekst = t});
}

}  // namespace roz
