// The one path by which errors reach the user, and the program's modal message box.
#pragma once

#include <QString>
#include <exception>
#include <functional>

#include "jezyk.h"

class QObject;
class QWidget;

namespace roz {

extern const QString kTytulAplikacji;  // "Rozuvoduz N-M", the caption of every message box
extern const QString kPrefiksBledu;    // the Polish prefix of every error message

// Shows `tekst` in a modal box with one OK button and no icon, captioned with the application
// title. Tests replace the presentation (see prezentacja_komunikatow) to read the text instead.
void pokaz_komunikat(QWidget* rodzic, const QString& tekst);
using Prezentacja = std::function<void(QWidget* rodzic, const QString& tekst)>;
Prezentacja& prezentacja_komunikatow();
Prezentacja domyslna_prezentacja();  // the modal box itself

// The message of an error as the user sees it after the prefix, in the interface language where
// it has one.
QString komunikat_bledu(const std::exception& e, TOznacz_Jezyk jezyk = pl);

// Receives every error that escapes an event handler and shows it; the handler has been
// abandoned where it failed.
class TExcept {
  public:
    void ObslugaWyjatku(QObject* Sender, const std::exception& E);
    void ObslugaWyjatku(QObject* Sender, const QString& komunikat);
};

}  // namespace roz
