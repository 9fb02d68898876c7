// The application object: hands every error that escapes event delivery to the error handler.
#pragma once

#include <QApplication>

namespace roz {

class TExcept;

class TAplikacja : public QApplication {
  public:
    TAplikacja(int& argc, char** argv, TExcept& obsluga);
    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
    // Errors that escaped an event past the window's own handlers (none are expected).
    int uciekle_wyjatki() const { return uciekle_wyjatki_; }

  private:
    TExcept& obsluga_;
    int uciekle_wyjatki_ = 0;
};

}  // namespace roz
