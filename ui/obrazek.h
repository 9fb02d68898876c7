// A picture box: shows a bitmap that the program draws on, or a fixed picture fitted into it.
#pragma once

#include <QImage>
#include <QWidget>

namespace roz {

class TObrazek : public QWidget {
    Q_OBJECT
  public:
    enum class Dopasowanie { Brak, Proporcjonalnie, Rozciagnij };
    explicit TObrazek(QWidget* rodzic, Dopasowanie d = Dopasowanie::Brak);

    // The bitmap; for the drawing boxes it has the box's size and the drawings paint into it.
    QImage bitmapa;

  signals:
    void klikniety();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    Dopasowanie dopasowanie_;
};

}  // namespace roz
