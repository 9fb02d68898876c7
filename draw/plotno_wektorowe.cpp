// Vector canvas. The bitmap canvas paints a one-pixel line from its start pixel up to, not
// including, its end pixel, one pixel per step of the longer axis; as a stroke through the pixel
// centres that is the path from the start centre less half a step to the end centre less half a
// step. Wider lines are QPainter's own strokes on the bitmap too, and are drawn as they are.
#include "plotno_wektorowe.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "geometria.h"

namespace roz {

namespace {

QColor kolor(Kolor k) {
    return QColor(k.r, k.g, k.b);
}

double zaokraglij(double v) {
    return std::floor(v + 0.5);
}

}  // namespace

PlotnoWektorowe::PlotnoWektorowe(QPainter& p, Wsp w, Wsp h, const QFont& czcionka)
    : p_(p), w_(w), h_(h), czcionka_(czcionka) {
    p_.save();
    czcionka_.setStyleStrategy(QFont::PreferAntialias);
    do_urzadzenia_ = p_.deviceTransform();
    z_urzadzenia_ = do_urzadzenia_.inverted();
}

PlotnoWektorowe::~PlotnoWektorowe() {
    dokoncz_lamana();
    p_.restore();
}

void PlotnoWektorowe::kolor_piora(Kolor k) {
    dokoncz_lamana();
    pioro_ = kolor(k);
}

void PlotnoWektorowe::grubosc_piora(int piksele) {
    dokoncz_lamana();
    grubosc_ = piksele;
}

void PlotnoWektorowe::kolor_pedzla(Kolor k) {
    dokoncz_lamana();
    pedzel_ = kolor(k);
}

double PlotnoWektorowe::margines() const {
    return margines_ciecia(grubosc_);
}

QRectF PlotnoWektorowe::piksele(double x1, double y1, double x2, double y2) const {
    const double m = margines();
    x1 = std::max(x1, -m), y1 = std::max(y1, -m);
    x2 = std::min(x2, static_cast<double>(w_) + m), y2 = std::min(y2, static_cast<double>(h_) + m);
    if (x2 <= x1 || y2 <= y1) return {};
    const QRectF d = do_urzadzenia_.mapRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
    return QRectF(QPointF(zaokraglij(d.left()), zaokraglij(d.top())),
                  QPointF(zaokraglij(d.right()), zaokraglij(d.bottom())));
}

void PlotnoWektorowe::wypelnij_piksele(const QRectF& d, const QColor& k) {
    if (d.isEmpty()) return;
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.fillRect(z_urzadzenia_.mapRect(d), k);
}

void PlotnoWektorowe::pas(double od, double do_, double poczatek, double grubosc, bool poziomy) {
    const double m = margines();
    const double rozmiar = static_cast<double>(poziomy ? w_ : h_);
    od = std::max(od, -m);
    do_ = std::min(do_, rozmiar + m);
    const double poprzeczny = static_cast<double>(poziomy ? h_ : w_);
    if (do_ <= od || poczatek > poprzeczny + m || poczatek + grubosc < -m) return;
    const QRectF logiczny =
        poziomy ? QRectF(od, poczatek, do_ - od, grubosc) : QRectF(poczatek, od, grubosc, do_ - od);
    const QRectF d = do_urzadzenia_.mapRect(logiczny);
    double x1 = zaokraglij(d.left()), y1 = zaokraglij(d.top());
    double x2 = zaokraglij(d.right()), y2 = zaokraglij(d.bottom());
    // Across the line: as thick as the scaled width, whole pixels, at least one.
    if (poziomy)
        y2 = y1 + std::max(1.0, zaokraglij(d.height()));
    else
        x2 = x1 + std::max(1.0, zaokraglij(d.width()));
    wypelnij_piksele(QRectF(QPointF(x1, y1), QPointF(x2, y2)), pioro_);
}

void PlotnoWektorowe::wypelnij(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    dokoncz_lamana();
    wypelnij_piksele(piksele(static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
                             static_cast<double>(y2)),
                     pedzel_);
}

void PlotnoWektorowe::przesun_do(Wsp x, Wsp y) {
    dokoncz_lamana();
    x_ = x;
    y_ = y;
}

void PlotnoWektorowe::linia_do(Wsp x, Wsp y) {
    if (lamana_.empty()) lamana_.push_back({x_, y_});
    lamana_.push_back({x, y});
    x_ = x;
    y_ = y;
}

void PlotnoWektorowe::dokoncz_lamana() {
    if (lamana_.size() >= 2) {
        if (lamana_osiowa(lamana_))
            for (std::size_t k = 1; k < lamana_.size(); ++k)
                odcinek_osiowy(lamana_[k - 1], lamana_[k]);
        else
            sciezka();
    }
    lamana_.clear();
}

// A line along an axis as a band of whole device pixels. One pixel wide it covers the pixels from
// its start up to its end, which it leaves out; wider, it is QPainter's flat-capped stroke, which
// covers [min, max) along the line and lies centred on the line across it (on the pixel centre
// for an odd width, on the pixel edge for an even one).
void PlotnoWektorowe::odcinek_osiowy(Punkt a, Punkt b) {
    if (a == b) return;
    const bool poziomy = a.second == b.second;
    const double s = static_cast<double>(poziomy ? a.first : a.second);
    const double k = static_cast<double>(poziomy ? b.first : b.second);
    const double poprzek = static_cast<double>(poziomy ? a.second : a.first);
    if (grubosc_ <= 1) {
        if (k > s)
            pas(s, k, poprzek, 1, poziomy);
        else
            pas(k + 1, s + 1, poprzek, 1, poziomy);
        return;
    }
    const double g = grubosc_;
    const double srodek = poprzek + (grubosc_ % 2) / 2.0;
    pas(std::min(s, k), std::max(s, k), srodek - g / 2, g, poziomy);
}

void PlotnoWektorowe::sciezka() {
    std::vector<QPointF> punkty;
    for (const Punkt& q : lamana_) {
        const QPointF pt(static_cast<double>(q.first), static_cast<double>(q.second));
        if (punkty.empty() || punkty.back() != pt) punkty.push_back(pt);
    }
    if (punkty.size() < 2) return;
    const bool cienka = grubosc_ <= 1;
    const double przesuniecie = cienka ? 0.5 : (grubosc_ % 2) / 2.0;
    for (QPointF& pt : punkty)
        pt += QPointF(przesuniecie, przesuniecie);
    if (cienka) {
        // Half a step back at both ends: the start pixel whole, the end pixel left out.
        auto pol_kroku = [](QPointF od, QPointF do_) {
            const QPointF d = do_ - od;
            return d / (2 * std::max(std::fabs(d.x()), std::fabs(d.y())));
        };
        const std::size_t n = punkty.size();
        const QPointF pierwszy = pol_kroku(punkty[0], punkty[1]);
        const QPointF ostatni = pol_kroku(punkty[n - 2], punkty[n - 1]);
        punkty[0] -= pierwszy;
        punkty[n - 1] -= ostatni;
    }
    const double m = margines();
    QPainterPath droga;
    bool w_drodze = false;
    for (std::size_t k = 1; k < punkty.size(); ++k) {
        double x0 = punkty[k - 1].x(), y0 = punkty[k - 1].y(), x1 = punkty[k].x(), y1 = punkty[k].y();
        const bool caly =
            przytnij(x0, y0, x1, y1, -m, -m, static_cast<double>(w_) + m, static_cast<double>(h_) + m);
        if (!caly) {
            w_drodze = false;
            continue;
        }
        if (!w_drodze || droga.currentPosition() != QPointF(x0, y0)) droga.moveTo(x0, y0);
        droga.lineTo(x1, y1);
        w_drodze = true;
    }
    if (droga.isEmpty()) return;
    // Round joins reach no further past a corner than half the pen, as the bitmap's separate
    // strokes do; mitres would lengthen the arrowheads' tips by up to two pixels.
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.strokePath(droga, QPen(pioro_, cienka ? 1.0 : grubosc_, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
}

// The rim is one pixel wide whatever the pen's width, as on the bitmap: the box in the pen's colour,
// and inside it, a pixel (the scale, rounded) in from each edge, the brush.
void PlotnoWektorowe::prostokat(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    dokoncz_lamana();
    if (x2 <= x1 || y2 <= y1) return;
    const QRectF zew = piksele(static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
                               static_cast<double>(y2));
    wypelnij_piksele(zew, pioro_);
    const double gx = std::max(1.0, zaokraglij(do_urzadzenia_.m11()));
    const double gy = std::max(1.0, zaokraglij(do_urzadzenia_.m22()));
    wypelnij_piksele(zew.adjusted(gx, gy, -gx, -gy), pedzel_);
}

// The disc fills its box less the right and bottom edges, with a one-pixel rim inside its edge;
// the circle is that rim alone.
void PlotnoWektorowe::elipsa(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    elipsa_z_pedzlem(x1, y1, x2, y2, true);
}

void PlotnoWektorowe::okrag(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    elipsa_z_pedzlem(x1, y1, x2, y2, false);
}

void PlotnoWektorowe::elipsa_z_pedzlem(Wsp x1, Wsp y1, Wsp x2, Wsp y2, bool wypelniona) {
    dokoncz_lamana();
    if (x2 <= x1 || y2 <= y1 || luk_poza_zasiegiem(x1, y1, x2, y2)) return;
    const QRectF ramka(static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2 - x1),
                       static_cast<double>(y2 - y1));
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setPen(QPen(pioro_, 1));
    if (wypelniona)
        p_.setBrush(pedzel_);
    else
        p_.setBrush(Qt::NoBrush);
    p_.drawEllipse(ramka.adjusted(0.5, 0.5, -0.5, -0.5));
}

void PlotnoWektorowe::luk(Wsp x1, Wsp y1, Wsp x2, Wsp y2, Wsp xs, Wsp ys, Wsp xk, Wsp yk) {
    dokoncz_lamana();
    if (luk_poza_zasiegiem(x1, y1, x2, y2)) return;
    const KatyLuku k = katy_luku(x1, y1, x2, y2, xs, ys, xk, yk);
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setPen(QPen(pioro_, grubosc_, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p_.setBrush(Qt::NoBrush);
    p_.drawArc(QRectF(static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2 - x1),
                      static_cast<double>(y2 - y1)),
               qRound(k.poczatek * 16), qRound(k.rozpietosc * 16));
}

// The box is measured in the logical font, as on the bitmap; the glyphs are drawn in the same
// font at the device's size.
void PlotnoWektorowe::tekst(Wsp x, Wsp y, const std::string& t) {
    dokoncz_lamana();
    if (tekst_poza_zasiegiem(x, y, w_, h_)) return;
    const QString napis = QString::fromStdString(t);
    const QFontMetrics miary(czcionka_);
    const double lx = static_cast<double>(x), ly = static_cast<double>(y);
    wypelnij_piksele(piksele(lx, ly, lx + miary.horizontalAdvance(napis), ly + miary.height()), pedzel_);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    p_.setFont(czcionka_);
    p_.setPen(QColor(0, 0, 0));
    p_.drawText(QPointF(lx, ly + miary.ascent()), napis);
}

void rysuj_wektorowo(QPainter& p, const Rysunek& r, const QFont& czcionka) {
    for (const Rysunek::Przebieg& przebieg : r.przebiegi()) {
        p.save();
        p.setClipRect(
            QRectF(0, 0, static_cast<double>(przebieg.szerokosc), static_cast<double>(przebieg.wysokosc)),
            Qt::IntersectClip);
        {
            PlotnoWektorowe plotno(p, przebieg.szerokosc, przebieg.wysokosc, czcionka);
            for (const Operacja& op : przebieg.operacje)
                wykonaj(op, plotno);
        }
        p.restore();
    }
}

QImage obraz_wektorowy(const Rysunek& r, QSize rozmiar, double skala, const QFont& czcionka) {
    QImage obraz(static_cast<int>(std::ceil(rozmiar.width() * skala)),
                 static_cast<int>(std::ceil(rozmiar.height() * skala)), QImage::Format_RGB32);
    obraz.setDevicePixelRatio(skala);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    rysuj_wektorowo(p, r, czcionka);
    return obraz;
}

}  // namespace roz
