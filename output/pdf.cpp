// The PDF writer: objects of PDF 1.4 (ISO 32000-1 as far as it goes back), the fonts as Type 0 fonts
// over CIDFontType2 with Identity-H encoding, so that a text is its glyph numbers and ToUnicode maps
// them back to letters.
#include "pdf.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "bledy.h"
#include "czcionka.h"
#include "geometria.h"
#include "plotno_zapis.h"

namespace roz {

namespace {

// ---- numbers and strings as PDF writes them ----

std::string liczba(double v) {
    // PDF has no notation for infinities or NaN, so such a value is written as 0.
    if (!std::isfinite(v)) v = 0;
    char b[64];
    // Three fixed decimals, then trailing zeros and a bare point are trimmed. 1.500 becomes "1.5"
    // and 2.000 becomes "2". -0.0004 becomes "-0.000", then "-0", and is returned as "0".
    const auto w = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, 3);
    std::string t(b, w.ptr);
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0')
            t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    return t == "-0" ? "0" : t;
}

// Components of 0–255 are scaled to the 0–1 range the rg and RG operators take, so 255 gives "1"
// and 128 gives "0.502".
std::string kolor(Kolor k) {
    return liczba(k.r / 255.0) + " " + liczba(k.g / 255.0) + " " + liczba(k.b / 255.0);
}

// The low 16 bits as four upper-case hex digits, filled from the right. Any higher bits are lost,
// and 0x41 gives "0041".
std::string hex4(unsigned v) {
    static const char* cyfry = "0123456789ABCDEF";
    std::string t(4, '0');
    for (int i = 3; i >= 0; --i, v >>= 4)
        t[static_cast<std::size_t>(i)] = cyfry[v & 0xF];
    return t;
}

// A text string as UTF-16BE with its byte-order mark, in hex.
std::string tekst_pdf(const std::string& utf8) {
    std::string t = "<FEFF";
    for (const char32_t c : kody_utf8(utf8)) {
        // A code point above U+FFFF becomes a surrogate pair. For U+1F600, 0x1F600 − 0x10000 =
        // 0xF600, whose top ten bits give D83D and whose low ten give DE00.
        if (c >= 0x10000) {
            t += hex4(0xD800 + ((c - 0x10000) >> 10));
            t += hex4(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            t += hex4(c);
        }
    }
    return t + ">";
}

std::string skompresowane(const std::string& dane) {
    // compressBound is the largest size compress2 can need, so the buffer cannot be too short. On
    // success n holds the real length, to which the string is cut.
    uLongf n = compressBound(static_cast<uLong>(dane.size()));
    std::string wynik(n, '\0');
    if (compress2(reinterpret_cast<Bytef*>(wynik.data()), &n, reinterpret_cast<const Bytef*>(dane.data()),
                  static_cast<uLong>(dane.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw BladDwujezyczny("nie udało się skompresować strumienia PDF",
                              "a PDF stream could not be compressed");
    wynik.resize(n);
    return wynik;
}

// ---- the fonts as the document uses them ----

struct UzytaCzcionka {
    // Borrowed, not owned: it points at one of the report's fonts.
    const CzcionkaTrueType* czcionka;
    std::vector<Glif> glify;         // in the order first used
    std::map<Glif, char32_t> znaki;  // the letter each glyph was first used for
    // Made by dokument_pdf only after every text has been gathered into glify. glify_hex looks
    // each glyph's new number up here, so it must not run before that.
    CzcionkaTrueType::Podzbior podzbior;

    // Each glyph is recorded once, with the letter it was first reached from. A later letter
    // mapping to the same glyph adds nothing, so ToUnicode reads that glyph back as the first
    // letter.
    void uzyj(const std::string& t) {
        for (const char32_t c : kody_utf8(t)) {
            const Glif g = czcionka->glif(c);
            // A letter the font lacks is its missing glyph, read back as U+FFFD whatever it was.
            if (znaki.emplace(g, g == 0 ? U'\uFFFD' : c).second) glify.push_back(g);
        }
    }
    // The text as the subset's glyph numbers, in hex.
    std::string glify_hex(const std::string& t) const {
        std::string h = "<";
        for (const char32_t c : kody_utf8(t))
            h += hex4(podzbior.numery.at(czcionka->glif(c)));
        return h + ">";
    }
};

// ---- a drawing as PDF's path operators ----

// The canvas of a picture box in logical pixels, y downwards (the page's transformation flips it):
// the same pixels the bitmap canvas covers, as PlotnoWektorowe draws them, without a device's grid.
class PlotnoPdf : public Plotno {
  public:
    // The canvas appends to a string it holds by reference, so it must not outlive that string.
    // The width and height bound what it draws.
    PlotnoPdf(std::string& tresc, Wsp w, Wsp h, const UzytaCzcionka& czcionka)
        : t_(tresc), w_(w), h_(h), f_(czcionka) {}
    // Ending the pending polyline here means a drawing whose last operations were linia_do calls
    // is still written. ZawartoscStron therefore destroys each canvas before it writes the closing
    // Q.
    ~PlotnoPdf() override { dokoncz_lamana(); }

    Wsp szerokosc() const override { return w_; }
    Wsp wysokosc() const override { return h_; }
    // Every change of pen or brush first ends the polyline. The points gathered so far are thus
    // stroked with the pen that was set when they were added.
    void kolor_piora(Kolor k) override {
        dokoncz_lamana();
        pioro_ = k;
    }
    void grubosc_piora(int piksele) override {
        dokoncz_lamana();
        grubosc_ = piksele;
    }
    void kolor_pedzla(Kolor k) override {
        dokoncz_lamana();
        pedzel_ = k;
    }
    void wypelnij(Wsp x1, Wsp y1, Wsp x2, Wsp y2) override {
        dokoncz_lamana();
        prostokat_pelny(d(x1), d(y1), d(x2), d(y2), pedzel_);
    }
    void przesun_do(Wsp x, Wsp y) override {
        dokoncz_lamana();
        x_ = x;
        y_ = y;
    }
    void linia_do(Wsp x, Wsp y) override {
        // The first linia_do starts the polyline at the current point. Later calls extend the same
        // polyline until any other operation ends it.
        if (lamana_.empty()) lamana_.push_back({x_, y_});
        lamana_.push_back({x, y});
        x_ = x;
        y_ = y;
    }
    // The rim one pixel wide in the pen's colour, the inside in the brush's.
    void prostokat(Wsp x1, Wsp y1, Wsp x2, Wsp y2) override {
        dokoncz_lamana();
        // An empty or inverted box draws nothing. For (0,0)–(10,5) the pen fills 0..10 × 0..5,
        // then the brush fills 1..9 × 1..4. A box two pixels wide or narrower stays wholly in the
        // pen's colour.
        if (x2 <= x1 || y2 <= y1) return;
        prostokat_pelny(d(x1), d(y1), d(x2), d(y2), pioro_);
        if (x2 - x1 > 2 && y2 - y1 > 2) prostokat_pelny(d(x1) + 1, d(y1) + 1, d(x2) - 1, d(y2) - 1, pedzel_);
    }
    void elipsa(Wsp x1, Wsp y1, Wsp x2, Wsp y2) override { owal(x1, y1, x2, y2, true); }
    void okrag(Wsp x1, Wsp y1, Wsp x2, Wsp y2) override { owal(x1, y1, x2, y2, false); }
    void luk(Wsp x1, Wsp y1, Wsp x2, Wsp y2, Wsp xs, Wsp ys, Wsp xk, Wsp yk) override {
        dokoncz_lamana();
        // Unlike owal, the arc's ellipse uses the whole box, with no half-pixel inset.
        if (luk_poza_zasiegiem(x1, y1, x2, y2)) return;
        const KatyLuku k = katy_luku(x1, y1, x2, y2, xs, ys, xk, yk);
        const double cx = (d(x1) + d(x2)) / 2, cy = (d(y1) + d(y2)) / 2, rx = (d(x2) - d(x1)) / 2,
                     ry = (d(y2) - d(y1)) / 2;
        // 0 J gives butt caps and 1 j round joins, the same settings sciezka uses for slanted
        // lines.
        t_ += kolor(pioro_) + " RG " + liczba(grubosc_) + " w 0 J 1 j ";
        sciezka_luku(cx, cy, rx, ry, k.poczatek, k.rozpietosc, true);
        t_ += "S\n";
    }
    // The text's box filled with the brush, then the text in black, its top-left corner at the point.
    void tekst(Wsp x, Wsp y, const std::string& t) override {
        dokoncz_lamana();
        if (tekst_poza_zasiegiem(x, y, w_, h_) || t.empty()) return;
        const double szer = f_.czcionka->szerokosc(t, kCzcionkaRysunku);
        // The box is kWierszRysunku high and as wide as the font measures the text at
        // kCzcionkaRysunku.
        prostokat_pelny(d(x), d(y), d(x) + szer, d(y) + kWierszRysunku, pedzel_);
        // The baseline lies below the top by the ascent, rounded to a whole pixel. The 1 0 0 -1
        // matrix turns the glyphs upright again inside the drawing's flipped y axis.
        const double wznios = std::round(f_.czcionka->wznios() * kCzcionkaRysunku);
        t_ += "BT /F1 " + liczba(kCzcionkaRysunku) + " Tf 0 0 0 rg 1 0 0 -1 " + liczba(d(x)) + " " +
              liczba(d(y) + wznios) + " Tm " + f_.glify_hex(t) + " Tj ET\n";
    }

  private:
    static double d(Wsp v) { return static_cast<double>(v); }
    double margines() const { return margines_ciecia(grubosc_); }

    // Coordinates are clamped to the canvas widened by the pen's margin from margines_ciecia.
    // Far-off values therefore do not reach the file, and anything clamped away to nothing is
    // skipped.
    void prostokat_pelny(double x1, double y1, double x2, double y2, Kolor k) {
        const double m = margines();
        x1 = std::max(x1, -m), y1 = std::max(y1, -m);
        x2 = std::min(x2, d(w_) + m), y2 = std::min(y2, d(h_) + m);
        if (x2 <= x1 || y2 <= y1) return;
        t_ += kolor(k) + " rg " + liczba(x1) + " " + liczba(y1) + " " + liczba(x2 - x1) + " " +
              liczba(y2 - y1) + " re f\n";
    }

    using Punkt = std::pair<Wsp, Wsp>;
    // A polyline of fewer than two points draws nothing. Axis-parallel polylines become filled
    // rectangles, so they cover whole pixels; any other polyline becomes one stroked path.
    void dokoncz_lamana() {
        if (lamana_.size() >= 2) {
            if (lamana_osiowa(lamana_))
                for (std::size_t k = 1; k < lamana_.size(); ++k)
                    odcinek_osiowy(lamana_[k - 1], lamana_[k]);
            else
                sciezka();
        }
        lamana_.clear();
    }
    // Along an axis: one pixel wide, the pixels from the start up to the end, which is left out;
    // wider, a band centred on the line (on the pixel's centre for an odd width), [min, max) along it.
    void odcinek_osiowy(Punkt a, Punkt b) {
        if (a == b) return;
        const bool poziomy = a.second == b.second;
        const double s = d(poziomy ? a.first : a.second), k = d(poziomy ? b.first : b.second);
        const double poprzek = d(poziomy ? a.second : a.first);
        double od, do_, p0, g;
        if (grubosc_ <= 1) {
            // One pixel wide, the end pixel is left out in either direction. s=2, k=6 covers
            // [2,6). s=6, k=2 covers [3,7), that is pixels 3 to 6.
            od = k > s ? s : k + 1;
            do_ = k > s ? k : s + 1;
            p0 = poprzek;
            g = 1;
        } else {
            g = grubosc_;
            od = std::min(s, k);
            do_ = std::max(s, k);
            p0 = poprzek + (grubosc_ % 2) / 2.0 - g / 2;
        }
        if (poziomy)
            prostokat_pelny(od, p0, do_, p0 + g, pioro_);
        else
            prostokat_pelny(p0, od, p0 + g, do_, pioro_);
    }
    // Slanted lines through the pixels' centres, half a step short at both ends when one pixel wide.
    void sciezka() {
        std::vector<std::pair<double, double>> p;
        for (const Punkt& q : lamana_) {
            const std::pair<double, double> pt{d(q.first), d(q.second)};
            // Repeated consecutive points are dropped, so no segment has zero length. pol_kroku
            // below would otherwise divide by zero.
            if (p.empty() || p.back() != pt) p.push_back(pt);
        }
        if (p.size() < 2) return;
        const bool cienka = grubosc_ <= 1;
        // An offset of 0.5 puts a one-pixel or odd-width line on the pixels' centres. An even
        // width stays on the grid lines, where its band covers whole pixels.
        const double o = cienka ? 0.5 : (grubosc_ % 2) / 2.0;
        for (auto& [x, y] : p)
            x += o, y += o;
        if (cienka) {
            auto pol_kroku = [](std::pair<double, double> a, std::pair<double, double> b) {
                const double dx = b.first - a.first, dy = b.second - a.second;
                // The half step runs along the longer axis. For (0.5,0.5)–(4.5,2.5), n = 8 and the
                // step is (0.5,0.25). The first point moves back to (0,0.25), and the last moves
                // toward its predecessor, to (4,2.25).
                const double n = 2 * std::max(std::fabs(dx), std::fabs(dy));
                return std::pair{dx / n, dy / n};
            };
            const std::size_t n = p.size();
            const auto pierwszy = pol_kroku(p[0], p[1]), ostatni = pol_kroku(p[n - 2], p[n - 1]);
            p[0].first -= pierwszy.first, p[0].second -= pierwszy.second;
            p[n - 1].first -= ostatni.first, p[n - 1].second -= ostatni.second;
        }
        const double m = margines();
        std::string droga;
        bool w_drodze = false;
        double xd = 0, yd = 0;
        for (std::size_t k = 1; k < p.size(); ++k) {
            double x0 = p[k - 1].first, y0 = p[k - 1].second, x1 = p[k].first, y1 = p[k].second;
            // Each segment is clipped to the widened canvas. A segment wholly outside is dropped
            // and breaks the path, so the next visible one starts afresh.
            if (!przytnij(x0, y0, x1, y1, -m, -m, d(w_) + m, d(h_) + m)) {
                w_drodze = false;
                continue;
            }
            // A new moveto is written only after a break, or when clipping moved the segment's
            // start away from where the previous one ended.
            if (!w_drodze || xd != x0 || yd != y0) droga += liczba(x0) + " " + liczba(y0) + " m ";
            droga += liczba(x1) + " " + liczba(y1) + " l ";
            xd = x1, yd = y1;
            w_drodze = true;
        }
        if (droga.empty()) return;
        t_ += kolor(pioro_) + " RG " + liczba(cienka ? 1 : grubosc_) + " w 0 J 1 j " + droga + "S\n";
    }
    // An ellipse in its box less half a pixel at each edge, its rim one pixel wide; the disc filled.
    void owal(Wsp x1, Wsp y1, Wsp x2, Wsp y2, bool pelny) {
        dokoncz_lamana();
        if (x2 <= x1 || y2 <= y1 || luk_poza_zasiegiem(x1, y1, x2, y2)) return;
        // For the box 0..10 the centre is 5 and the radius 4.5. The one-pixel rim then runs from
        // 0.5 to 9.5, the centres of the box's outer pixels.
        const double cx = (d(x1) + d(x2)) / 2, cy = (d(y1) + d(y2)) / 2, rx = (d(x2) - d(x1) - 1) / 2,
                     ry = (d(y2) - d(y1) - 1) / 2;
        t_ += kolor(pioro_) + " RG 1 w ";
        if (pelny) t_ += kolor(pedzel_) + " rg ";
        sciezka_luku(cx, cy, rx, ry, 0, 360, true);
        // h closes the path; B both fills it with the brush and strokes it with the pen.
        t_ += pelny ? "h B\n" : "h S\n";
    }
    // The arc from `poczatek` through `rozpietosc` degrees, counter-clockwise on the screen, as
    // Bézier curves of at most 90° each.
    void sciezka_luku(double cx, double cy, double rx, double ry, double poczatek, double rozpietosc,
                      bool przesun) {
        // y is subtracted because the canvas's y runs downwards. Growing angles thus turn
        // counter-clockwise on the screen.
        auto punkt = [&](double a) { return std::pair{cx + rx * std::cos(a), cy - ry * std::sin(a)}; };
        // The derivative of punkt with respect to the angle; scaled by k it gives the Bézier
        // control points.
        auto styczna = [&](double a) { return std::pair{-rx * std::sin(a), -ry * std::cos(a)}; };
        const double stopien = std::numbers::pi / 180;
        // 360° needs 4 curves and 100° needs 2. The 1e-9 keeps exactly 90° at one curve despite
        // rounding. A span of 0 still gives one curve, of zero length.
        const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(rozpietosc) / 90 - 1e-9)));
        const double krok = rozpietosc * stopien / n;
        // The control distance 4/3·tan(θ/4) is about 0.5523 of the radius for a 90° curve.
        const double k = 4.0 / 3 * std::tan(krok / 4);
        double a = poczatek * stopien;
        const auto p0 = punkt(a);
        // Without przesun the curves would continue the current path; both callers here pass true.
        if (przesun) t_ += liczba(p0.first) + " " + liczba(p0.second) + " m ";
        for (int i = 0; i < n; ++i, a += krok) {
            const auto p1 = punkt(a), t1 = styczna(a), p2 = punkt(a + krok), t2 = styczna(a + krok);
            t_ += liczba(p1.first + k * t1.first) + " " + liczba(p1.second + k * t1.second) + " " +
                  liczba(p2.first - k * t2.first) + " " + liczba(p2.second - k * t2.second) + " " +
                  liczba(p2.first) + " " + liczba(p2.second) + " c ";
        }
    }

    std::string& t_;
    Wsp w_, h_;
    const UzytaCzcionka& f_;
    Kolor pioro_ = kCzarny, pedzel_ = kBialy;
    int grubosc_ = 1;
    Wsp x_ = 0, y_ = 0;
    std::vector<Punkt> lamana_;
};

// ---- a page's content ----

class ZawartoscStron {
  public:
    ZawartoscStron(const UzytaCzcionka& zwykla, const UzytaCzcionka& gruba)
        : zwykla_(zwykla), gruba_(gruba) {}
    // The one buffer is cleared for each page and returned as a copy.
    std::string strona(const Strona& s) {
        t_.clear();
        for (const ElementStrony& e : s.elementy)
            std::visit([this](const auto& x) { rysuj(x); }, e);
        return t_;
    }

  private:
    // Pages are laid out with y downward from the top of an A4 sheet, while PDF measures y upward
    // from the bottom.
    static double y(double v) { return kWysokoscA4 - v; }
    void rysuj(const TekstStrony& t) {
        const UzytaCzcionka& f = t.gruby ? gruba_ : zwykla_;
        // F1 and F2 are the names dokument_pdf gives the regular and bold fonts in the shared
        // resource dictionary.
        t_ += "BT /" + std::string(t.gruby ? "F2 " : "F1 ") + liczba(t.rozmiar) + " Tf " + kolor(t.kolor) +
              " rg 1 0 0 1 " + liczba(t.x) + " " + liczba(y(t.y)) + " Tm " + f.glify_hex(t.tekst) +
              " Tj ET\n";
    }
    void rysuj(const LiniaStrony& l) {
        t_ += kolor(l.kolor) + " RG " + liczba(l.grubosc) + " w 0 J " + liczba(l.x1) + " " + liczba(y(l.y1)) +
              " m " + liczba(l.x2) + " " + liczba(y(l.y2)) + " l S\n";
    }
    void rysuj(const ProstokatStrony& p) {
        // After the flip, the rectangle's lower-left corner is at its top y plus its height.
        const std::string r =
            liczba(p.x) + " " + liczba(y(p.y + p.h)) + " " + liczba(p.w) + " " + liczba(p.h) + " re ";
        if (p.tlo) t_ += kolor(*p.tlo) + " rg " + r + "f\n";
        if (p.ramka) t_ += kolor(*p.ramka) + " RG " + liczba(p.grubosc) + " w 0 j " + r + "S\n";
    }
    void rysuj(const RysunekStrony& r) {
        if (!r.rysunek) return;
        // The state is saved and the drawing is clipped to its box. The matrix scales by skala,
        // negates y and puts the origin at the box's top-left, so canvases draw in pixels with y
        // downward. Every q here is matched by a Q.
        t_ += "q " + liczba(r.x) + " " + liczba(y(r.y + r.h)) + " " + liczba(r.w) + " " + liczba(r.h) +
              " re W n " + liczba(r.skala) + " 0 0 " + liczba(-r.skala) + " " + liczba(r.x) + " " +
              liczba(y(r.y)) + " cm\n";
        for (const Rysunek::Przebieg& p : r.rysunek->przebiegi()) {
            // Each pass is clipped to its own size in drawing pixels before its operations run.
            t_ += "q 0 0 " + liczba(static_cast<double>(p.szerokosc)) + " " +
                  liczba(static_cast<double>(p.wysokosc)) + " re W n\n";
            {
                // The inner block ends the canvas, writing its last polyline, before the pass's Q.
                // Drawings use the regular face, the one dokument_pdf gathers their texts into.
                PlotnoPdf pl(t_, p.szerokosc, p.wysokosc, zwykla_);
                for (const Operacja& op : p.operacje)
                    wykonaj(op, pl);
            }
            t_ += "Q\n";
        }
        t_ += "Q\n";
    }

    const UzytaCzcionka &zwykla_, &gruba_;
    std::string t_;
};

// ---- the file ----

class Plik {
  public:
    // Reserves an object's number; its body is given later.
    int nowy() {
        // Object numbers start at 1, and object n sits at index n−1. Reserving a number lets other
        // objects refer to it before its body exists.
        obiekty_.emplace_back();
        return static_cast<int>(obiekty_.size());
    }
    // nr must be a number nowy or dodaj returned.
    void ustaw(int nr, std::string tresc) { obiekty_[static_cast<std::size_t>(nr - 1)] = std::move(tresc); }
    int dodaj(std::string tresc) {
        const int nr = nowy();
        ustaw(nr, std::move(tresc));
        return nr;
    }
    int strumien(const std::string& dane, const std::string& slownik = {}) {
        const std::string z = skompresowane(dane);
        // /Length is the compressed size, which is what lies between stream and endstream.
        return dodaj("<< /Length " + std::to_string(z.size()) + " /Filter /FlateDecode" + slownik +
                     " >>\nstream\n" + z + "\nendstream");
    }
    std::string bajty(int katalog, int info) const {
        // The second line's bytes above 127 mark the file as binary, as PDF readers expect.
        std::string f = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
        std::vector<std::size_t> polozenia;
        for (std::size_t i = 0; i < obiekty_.size(); ++i) {
            // The byte offset at which each object starts, for the cross-reference table.
            polozenia.push_back(f.size());
            f += std::to_string(i + 1) + " 0 obj\n" + obiekty_[i] + "\nendobj\n";
        }
        const std::size_t xref = f.size();
        // Entry 0 is the head of the free list, with generation 65535. Every entry is exactly 20
        // bytes: a 10-digit offset, a 5-digit generation, the type letter and a two-byte end of
        // line.
        f += "xref\n0 " + std::to_string(obiekty_.size() + 1) + "\n0000000000 65535 f \n";
        for (const std::size_t p : polozenia) {
            std::string n = std::to_string(p);
            f += std::string(10 - n.size(), '0') + n + " 00000 n \n";
        }
        // /Size counts object 0 as well, hence one more than the objects written.
        f += "trailer\n<< /Size " + std::to_string(obiekty_.size() + 1) + " /Root " +
             std::to_string(katalog) + " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" +
             std::to_string(xref) + "\n%%EOF\n";
        return f;
    }

  private:
    std::vector<std::string> obiekty_;
};

// A subset's name: six capitals from its glyphs, then the font's.
std::string nazwa_podzbioru(const UzytaCzcionka& f) {
    // The 32-bit FNV offset basis and prime, applied here to whole glyph numbers in first-use
    // order. The same glyphs in the same order always give the same name.
    std::uint32_t h = 2166136261u;
    for (const Glif g : f.glify)
        h = (h ^ g) * 16777619u;
    std::string t;
    // Six base-26 digits of the hash, lowest first, each turned into a capital.
    for (int i = 0; i < 6; ++i, h /= 26)
        t += static_cast<char>('A' + h % 26);
    return t + "+" + f.czcionka->nazwa();
}

int czcionka_pdf(Plik& p, const UzytaCzcionka& f, bool gruba) {
    const CzcionkaTrueType& c = *f.czcionka;
    const std::string nazwa = "/" + nazwa_podzbioru(f);
    // /Length1 is the font program's size before compression.
    const int plik = p.strumien(f.podzbior.bajty, " /Length1 " + std::to_string(f.podzbior.bajty.size()));
    // Metrics in fractions of the em become PDF's thousandths, so 0.8 becomes "800".
    const auto em = [](double v) { return liczba(v * 1000); };
    const auto r = c.ramka();
    // Flag 32 marks the font as nonsymbolic, that is, using standard Latin characters.
    const int opis =
        p.dodaj("<< /Type /FontDescriptor /FontName " + nazwa + " /Flags 32 /FontBBox [" + em(r[0]) + " " +
                em(r[1]) + " " + em(r[2]) + " " + em(r[3]) + "] /ItalicAngle 0 /Ascent " + em(c.wznios()) +
                " /Descent " + em(-c.zejscie()) + " /CapHeight " + em(c.wysokosc_wersalikow()) + " /StemV " +
                (gruba ? "120" : "80") + " /FontFile2 " + std::to_string(plik) + " 0 R >>");
    // Each glyph's width by its number in the subset, and the letter it stands for.
    std::vector<std::pair<Glif, Glif>> kolejne(f.podzbior.numery.begin(), f.podzbior.numery.end());
    // The W entry "0 [w0 w1 …]" gives widths to CIDs 0, 1, 2… in turn. The glyphs are therefore
    // sorted by their number in the subset.
    std::sort(kolejne.begin(), kolejne.end(), [](auto a, auto b) { return a.second < b.second; });
    std::string szerokosci = "[0 [";
    std::string znaki;
    int znakow = 0;
    std::string bloki;
    for (const auto& [stary, nowy] : kolejne) {
        szerokosci += em(c.szerokosc(stary)) + " ";
        const auto z = f.znaki.find(stary);
        // A subset glyph with no recorded letter still gets its width but has no ToUnicode entry.
        if (z == f.znaki.end()) continue;
        const char32_t u = z->second;
        std::string utf16 =
            u >= 0x10000 ? hex4(0xD800 + ((u - 0x10000) >> 10)) + hex4(0xDC00 + ((u - 0x10000) & 0x3FF))
                         : hex4(u);
        znaki += "<" + hex4(nowy) + "> <" + utf16 + ">\n";
        // A CMap allows at most 100 entries in one beginbfchar block, so the entries are written
        // in blocks of that size.
        if (++znakow == 100) {
            bloki += "100 beginbfchar\n" + znaki + "endbfchar\n";
            znaki.clear();
            znakow = 0;
        }
    }
    if (znakow) bloki += std::to_string(znakow) + " beginbfchar\n" + znaki + "endbfchar\n";
    szerokosci += "]]";
    // The codespace <0000>–<FFFF> makes every code two bytes, matching the four hex digits
    // glify_hex writes per glyph.
    const int unicode = p.strumien(
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n" +
        bloki + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
    // With /CIDToGIDMap /Identity a CID is the glyph's index in the embedded subset.
    const int cid = p.dodaj("<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + nazwa +
                            " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> "
                            "/FontDescriptor " +
                            std::to_string(opis) + " 0 R /CIDToGIDMap /Identity /W " + szerokosci + " >>");
    // /Identity-H makes each two-byte code in a string the CID itself.
    return p.dodaj("<< /Type /Font /Subtype /Type0 /BaseFont " + nazwa +
                   " /Encoding /Identity-H /DescendantFonts [" + std::to_string(cid) + " 0 R] /ToUnicode " +
                   std::to_string(unicode) + " 0 R >>");
}

}  // namespace

std::string dokument_pdf(const std::vector<Strona>& strony, const OpisPdf& opis) {
    const CzcionkiRaportu& cz = czcionki_raportu();
    // Every text is gathered before anything is written, because the subsets and their numbering
    // must be fixed before the first page's content is made.
    UzytaCzcionka zwykla{cz.zwykla.get(), {}, {}, {}}, gruba{cz.gruba.get(), {}, {}, {}};
    // The glyphs every text uses, the drawings' in the regular face.
    std::set<const Rysunek*> rysunki;
    for (const Strona& s : strony)
        for (const ElementStrony& e : s.elementy) {
            if (const auto* t = std::get_if<TekstStrony>(&e)) (t->gruby ? gruba : zwykla).uzyj(t->tekst);
            if (const auto* r = std::get_if<RysunekStrony>(&e);
                r && r->rysunek && rysunki.insert(r->rysunek.get()).second)
                for (const Rysunek::Przebieg& p : r->rysunek->przebiegi())
                    for (const Operacja& op : p.operacje)
                        if (op.rodzaj == Operacja::Rodzaj::Tekst) zwykla.uzyj(op.tekst);
        }
    zwykla.podzbior = zwykla.czcionka->podzbior(zwykla.glify);
    gruba.podzbior = gruba.czcionka->podzbior(gruba.glify);

    Plik p;
    // The catalogue and page tree are reserved first, as objects 1 and 2. The pages can then name
    // their parent before the tree's body, which lists them, is known.
    const int katalog = p.nowy(), drzewo = p.nowy();
    const int f1 = czcionka_pdf(p, zwykla, false), f2 = czcionka_pdf(p, gruba, true);
    const int zasoby =
        p.dodaj("<< /Font << /F1 " + std::to_string(f1) + " 0 R /F2 " + std::to_string(f2) + " 0 R >> >>");
    ZawartoscStron tresc(zwykla, gruba);
    std::string dzieci;
    for (const Strona& s : strony) {
        // Each page gets its own compressed content stream, and all pages share one resource
        // dictionary.
        const int zawartosc = p.strumien(tresc.strona(s));
        const int strona =
            p.dodaj("<< /Type /Page /Parent " + std::to_string(drzewo) + " 0 R /MediaBox [0 0 " +
                    liczba(kSzerokoscA4) + " " + liczba(kWysokoscA4) + "] /Resources " +
                    std::to_string(zasoby) + " 0 R /Contents " + std::to_string(zawartosc) + " 0 R >>");
        dzieci += std::to_string(strona) + " 0 R ";
    }
    p.ustaw(drzewo, "<< /Type /Pages /Kids [" + dzieci + "] /Count " + std::to_string(strony.size()) + " >>");
    p.ustaw(katalog, "<< /Type /Catalog /Pages " + std::to_string(drzewo) + " 0 R >>");
    // The creator text fills both /Creator and /Producer. UTF-16BE hex keeps any letter of the
    // title intact.
    const int info = p.dodaj("<< /Title " + tekst_pdf(opis.tytul) + " /Creator " + tekst_pdf(opis.tworca) +
                             " /Producer " + tekst_pdf(opis.tworca) + " >>");
    return p.bajty(katalog, info);
}

}  // namespace roz
