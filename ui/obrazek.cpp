// Picture box.
#include "obrazek.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>

#include "plotno_qt.h"
#include "plotno_wektorowe.h"

namespace roz {

TObrazek::TObrazek(QWidget* rodzic, Dopasowanie d) : QWidget(rodzic), dopasowanie_(d) {
    // It paints every pixel itself, so updates stop here and never repaint the window behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TObrazek::rysuj(const std::function<void(Plotno&)>& rysowanie) {
    PlotnoPrzebiegu zapis(bitmapa.width(), bitmapa.height(), zapas_);
    auto dolacz = [&] {
        zapas_ = std::max(zapas_, zapis.przebieg.operacje.size());
        PlotnoQt plotno(bitmapa, czcionka_rysunkow());
        for (const Operacja& op : zapis.przebieg.operacje)
            wykonaj(op, plotno);
        if (rysunek_.dodaj(std::move(zapis.przebieg))) zmieniony();
    };
    try {
        rysowanie(zapis);
    } catch (...) {
        dolacz();
        throw;
    }
    dolacz();
}

void TObrazek::wyczysc() {
    bitmapa.fill(Qt::white);
    if (rysunek_.wyczysc()) zmieniony();
    update();
}

void TObrazek::dopasuj_bitmape() {
    if (bitmapa.size() == size()) return;
    QImage nowa(size(), QImage::Format_RGB32);
    nowa.fill(Qt::white);
    if (!bitmapa.isNull()) {
        for (int y = 0; y < std::min(nowa.height(), bitmapa.height()); ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(bitmapa.constScanLine(y)),
                        std::min(nowa.width(), bitmapa.width()), reinterpret_cast<QRgb*>(nowa.scanLine(y)));
    }
    bitmapa = std::move(nowa);
    rysunek_.przytnij(width(), height());
    zmieniony();
}

void TObrazek::zmieniony() {
    podglad_ = QImage();
}

void TObrazek::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (bitmapa.isNull()) return;
    switch (dopasowanie_) {
        case Dopasowanie::Brak:
            if (!maluj_rysunek(p)) p.drawImage(0, 0, bitmapa);
            break;
        case Dopasowanie::Rozciagnij:
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect(), bitmapa);
            break;
        case Dopasowanie::Proporcjonalnie: {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            const QSize s = bitmapa.size().scaled(size(), Qt::KeepAspectRatio);
            p.drawImage(QRect(QPoint(0, 0), s), bitmapa);
            break;
        }
    }
}

// On a printer or into a vector file the operations are drawn straight into it; on a raster of
// another density, from an image at that density kept until the picture, the box's size or the
// density changes (a window moved to another screen paints at the new one). False where the
// bitmap itself is what the device shows.
bool TObrazek::maluj_rysunek(QPainter& p) {
    if (p.paintEngine()->type() != QPaintEngine::Raster) {
        rysuj_wektorowo(p, rysunek_, czcionka_rysunkow());
        return true;
    }
    const double skala = p.deviceTransform().m11();
    if (skala == 1) return false;
    if (podglad_.isNull() || podglad_.devicePixelRatio() != skala)
        podglad_ = obraz_wektorowy(rysunek_, bitmapa.size(), skala, czcionka_rysunkow());
    p.drawImage(QPointF(0, 0), podglad_);
    return true;
}

void TObrazek::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit klikniety();
    QWidget::mouseReleaseEvent(e);
}

}  // namespace roz
