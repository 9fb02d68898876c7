// Picture box.
#include "obrazek.h"

#include <QMouseEvent>
#include <QPainter>

namespace roz {

TObrazek::TObrazek(QWidget* rodzic, Dopasowanie d) : QWidget(rodzic), dopasowanie_(d) {
    // It paints every pixel itself, so updates stop here and never repaint the window behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TObrazek::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (bitmapa.isNull()) return;
    switch (dopasowanie_) {
        case Dopasowanie::Brak:
            p.drawImage(0, 0, bitmapa);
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

void TObrazek::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit klikniety();
    QWidget::mouseReleaseEvent(e);
}

}  // namespace roz
