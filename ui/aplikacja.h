// The application object: hands every error that escapes event delivery to the error handler.
#pragma once

#include <QApplication>

namespace roz {

class TExcept;

class TAplikacja : public QApplication {
  public:
    TAplikacja(int& argc, char** argv, TExcept& obsluga);
    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;

  private:
    TExcept& obsluga_;
};

}  // namespace roz
