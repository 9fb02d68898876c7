// The application object: hands every error that escapes event delivery to the error handler.
#pragma once

#include <QApplication>
#include <thread>

namespace roz {

class TExcept;

// Reads the font configuration and the list of installed fonts (fontconfig) in a thread of its
// own, started before the application object and joined once it stands: the toolkit would
// otherwise do it on the main thread at the first text measured, after it has connected to
// the display. Built first, as the application's first base.
class WczytanieCzcionek {
  protected:
    WczytanieCzcionek();
    ~WczytanieCzcionek();
    void zaczekaj_na_czcionki();

  private:
    std::thread watek_;
};

// The picture of a group box's frame that the toolkit's Fusion style draws; the application puts
// it in the pixmap cache, decoded without the image-format plugins.
extern const QString kRamkaGrupy;

class TAplikacja : private WczytanieCzcionek, public QApplication {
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
