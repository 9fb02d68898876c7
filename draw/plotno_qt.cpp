// QImage canvas: one-pixel lines, fills, rectangles and ellipses are set pixel by pixel so that
// their extent is exact; wide lines, the arc and texts go through QPainter without antialiasing.
#include "plotno_qt.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "geometria.h"

namespace roz {

namespace {

using I128 = __int128;

// floor(a / b) for b > 0.
I128 podloga_dziel(I128 a, I128 b) {
    I128 q = a / b;
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}

}  // namespace

QFont czcionka_rysunkow() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

PlotnoQt::PlotnoQt(QImage& obraz, const QFont& czcionka) : obraz_(obraz), czcionka_(czcionka) {
    if (obraz_.format() != QImage::Format_RGB32) obraz_ = obraz_.convertToFormat(QImage::Format_RGB32);
}

void PlotnoQt::piksel(Wsp x, Wsp y, QRgb kolor) {
    if (x < 0 || y < 0 || x >= obraz_.width() || y >= obraz_.height()) return;
    reinterpret_cast<QRgb*>(obraz_.scanLine(static_cast<int>(y)))[x] = kolor;
}

void PlotnoQt::wypelnij(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    const Wsp xa = std::max<Wsp>(x1, 0), xb = std::min<Wsp>(x2, obraz_.width());
    const Wsp ya = std::max<Wsp>(y1, 0), yb = std::min<Wsp>(y2, obraz_.height());
    if (xa == 0 && ya == 0 && xb == obraz_.width() && yb == obraz_.height()) {
        obraz_.fill(pedzel_);  // the whole picture, as each drawing starts: the toolkit's own fill
        return;
    }
    for (Wsp y = ya; y < yb; ++y) {
        QRgb* wiersz = reinterpret_cast<QRgb*>(obraz_.scanLine(static_cast<int>(y)));
        std::fill(wiersz + xa, wiersz + std::max(xa, xb), pedzel_);
    }
}

void PlotnoQt::przesun_do(Wsp x, Wsp y) {
    x_ = x;
    y_ = y;
}

void PlotnoQt::linia_do(Wsp x, Wsp y) {
    if (grubosc_ <= 1)
        linia_cienka(x_, y_, x, y);
    else
        linia_gruba(x_, y_, x, y);
    x_ = x;
    y_ = y;
}

// A one-pixel line from (x0, y0) up to, not including, (x1, y1): one pixel per step of the
// longer axis, the other coordinate rounded half up. Only the steps that fall on the picture are
// visited, however far the ends lie.
void PlotnoQt::linia_cienka(Wsp x0, Wsp y0, Wsp x1, Wsp y1) {
    const I128 dx = I128(x1) - x0, dy = I128(y1) - y0;
    const bool poziomo = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const I128 dlugi = poziomo ? dx : dy, krotki = poziomo ? dy : dx;
    const I128 n = dlugi < 0 ? -dlugi : dlugi;
    if (n == 0) return;
    const int kierunek = dlugi < 0 ? -1 : 1;
    const I128 start = poziomo ? x0 : y0, start2 = poziomo ? y0 : x0;
    const I128 rozmiar = poziomo ? obraz_.width() : obraz_.height();
    // Steps t in [0, n) whose long coordinate start + kierunek·t lies in [0, rozmiar).
    I128 t_od = 0, t_do = n - 1;
    if (kierunek > 0) {
        t_od = std::max<I128>(t_od, -start);
        t_do = std::min<I128>(t_do, rozmiar - 1 - start);
    } else {
        t_od = std::max<I128>(t_od, start - (rozmiar - 1));
        t_do = std::min<I128>(t_do, start);
    }
    if (t_od > t_do) return;
    // The short coordinate's offset floor((2·t·krotki + n) / 2n), carried from step to step as a
    // quotient and a remainder: |krotki| <= n, so each step moves it by one at most.
    const I128 mianownik = 2 * n;
    I128 licznik = 2 * t_od * krotki + n;
    I128 q = podloga_dziel(licznik, mianownik);
    I128 r = licznik - q * mianownik;
    uchar* const bity = obraz_.bits();
    const qsizetype wiersz = obraz_.bytesPerLine();
    const I128 szer = obraz_.width(), wys = obraz_.height();
    for (I128 t = t_od; t <= t_do; ++t) {
        const I128 dlug = start + kierunek * t, krot = start2 + q;
        const I128 x = poziomo ? dlug : krot, y = poziomo ? krot : dlug;
        if (x >= 0 && y >= 0 && x < szer && y < wys)
            reinterpret_cast<QRgb*>(bity + static_cast<qsizetype>(y) * wiersz)[static_cast<qsizetype>(x)] =
                pioro_;
        r += 2 * krotki;
        if (r >= mianownik) {
            r -= mianownik;
            ++q;
        } else if (r < 0) {
            r += mianownik;
            --q;
        }
    }
}

void PlotnoQt::linia_gruba(Wsp x0, Wsp y0, Wsp x1, Wsp y1) {
    double ax = x0, ay = y0, bx = x1, by = y1;
    const double margines = margines_ciecia(grubosc_);
    if (!przytnij(ax, ay, bx, by, -margines, -margines, obraz_.width() + margines,
                  obraz_.height() + margines))
        return;
    QPainter p(&obraz_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(pioro_), grubosc_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawLine(QPointF(ax, ay), QPointF(bx, by));
}

void PlotnoQt::prostokat(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    if (x2 <= x1 || y2 <= y1) return;
    wypelnij(x1, y1, x2, y2);
    const Wsp xa = std::max<Wsp>(x1, -1), xb = std::min<Wsp>(x2 - 1, obraz_.width());
    const Wsp ya = std::max<Wsp>(y1, -1), yb = std::min<Wsp>(y2 - 1, obraz_.height());
    for (Wsp x = xa; x <= xb; ++x) {
        piksel(x, y1, pioro_);
        piksel(x, y2 - 1, pioro_);
    }
    for (Wsp y = ya; y <= yb; ++y) {
        piksel(x1, y, pioro_);
        piksel(x2 - 1, y, pioro_);
    }
}

// The pixels whose centres lie in the ellipse inscribed in [x1, x2) × [y1, y2): the brush inside
// (unless only the rim is wanted), the pen on those with a neighbour outside.
void PlotnoQt::elipsa(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    elipsa_pikselami(x1, y1, x2, y2, true);
}

void PlotnoQt::okrag(Wsp x1, Wsp y1, Wsp x2, Wsp y2) {
    elipsa_pikselami(x1, y1, x2, y2, false);
}

void PlotnoQt::elipsa_pikselami(Wsp x1, Wsp y1, Wsp x2, Wsp y2, bool wypelniona) {
    if (x2 <= x1 || y2 <= y1) return;
    const double cx = (static_cast<double>(x1) + static_cast<double>(x2) - 1) / 2;
    const double cy = (static_cast<double>(y1) + static_cast<double>(y2) - 1) / 2;
    const double rx = (static_cast<double>(x2) - static_cast<double>(x1)) / 2;
    const double ry = (static_cast<double>(y2) - static_cast<double>(y1)) / 2;
    auto wewnatrz = [&](Wsp x, Wsp y) {
        if (x < x1 || x >= x2 || y < y1 || y >= y2) return false;
        const double u = (static_cast<double>(x) - cx) / rx, v = (static_cast<double>(y) - cy) / ry;
        return u * u + v * v <= 1.0;
    };
    const Wsp xa = std::max<Wsp>(x1, 0), xb = std::min<Wsp>(x2, obraz_.width());
    const Wsp ya = std::max<Wsp>(y1, 0), yb = std::min<Wsp>(y2, obraz_.height());
    for (Wsp y = ya; y < yb; ++y)
        for (Wsp x = xa; x < xb; ++x) {
            if (!wewnatrz(x, y)) continue;
            const bool brzeg =
                !wewnatrz(x - 1, y) || !wewnatrz(x + 1, y) || !wewnatrz(x, y - 1) || !wewnatrz(x, y + 1);
            if (brzeg)
                piksel(x, y, pioro_);
            else if (wypelniona)
                piksel(x, y, pedzel_);
        }
}

void PlotnoQt::luk(Wsp x1, Wsp y1, Wsp x2, Wsp y2, Wsp xs, Wsp ys, Wsp xk, Wsp yk) {
    if (luk_poza_zasiegiem(x1, y1, x2, y2)) return;
    const KatyLuku k = katy_luku(x1, y1, x2, y2, xs, ys, xk, yk);
    QPainter p(&obraz_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(pioro_), grubosc_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawArc(QRectF(static_cast<double>(x1), static_cast<double>(y1),
                     static_cast<double>(x2) - static_cast<double>(x1),
                     static_cast<double>(y2) - static_cast<double>(y1)),
              qRound(k.poczatek * 16), qRound(k.rozpietosc * 16));
}

void PlotnoQt::tekst(Wsp x, Wsp y, const std::string& t) {
    if (tekst_poza_zasiegiem(x, y, obraz_.width(), obraz_.height())) return;
    const QString napis = QString::fromStdString(t);
    QPainter p(&obraz_);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(czcionka_);
    const QFontMetrics miary(czcionka_);
    const QRect ramka(static_cast<int>(x), static_cast<int>(y), miary.horizontalAdvance(napis),
                      miary.height());
    p.fillRect(ramka, QColor(pedzel_));
    p.setPen(QColor(0, 0, 0));
    p.drawText(ramka.x(), ramka.y() + miary.ascent(), napis);
}

}  // namespace roz
