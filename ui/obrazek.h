// A picture box: shows a bitmap that the program draws on, or a fixed picture fitted into it.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "plotno.h"
#include "rysunek.h"

namespace roz {

class TObrazek : public QWidget {
    Q_OBJECT
  public:
    enum class Dopasowanie { Brak, Proporcjonalnie, Rozciagnij };
    explicit TObrazek(QWidget* rodzic, Dopasowanie d = Dopasowanie::Brak);

    // The bitmap; for the drawing boxes it has the box's size and the drawings paint into it.
    QImage bitmapa;

    // A drawing box keeps, beside its bitmap, what was drawn on it as canvas operations, and shows
    // the bitmap where one pixel is one device pixel, the operations drawn anew at the device's
    // resolution everywhere else (a denser screen, a printer, a vector file).
    //
    // One drawing on the box: `rysowanie` draws on a canvas of the bitmap's size, as if on the
    // bitmap itself. What it drew goes to the bitmap and to the recorded picture also when it
    // ends with an error, which passes on. Repainting the box is the caller's to ask for.
    void rysuj(const std::function<void(Plotno&)>& rysowanie);
    // The whole box white.
    void wyczysc();
    // The bitmap takes the box's size: what it held stays in the top-left corner, the rest is
    // white, and what fell outside stays cut off if the box grows again.
    void dopasuj_bitmape();
    const Rysunek& rysunek() const { return rysunek_; }

  signals:
    void klikniety();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    bool maluj_rysunek(QPainter& p);
    void zmieniony();

    Dopasowanie dopasowanie_;
    Rysunek rysunek_;
    // The most operations one drawing on the box has taken: room made for the next at once.
    std::size_t zapas_ = 0;
    // The picture at the screen's ratio when that is not 1, for the bitmap's size it was drawn at.
    QImage podglad_;
};

}  // namespace roz
