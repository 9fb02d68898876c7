// Qt's own texts (its file and print dialogs, the question before a file is replaced) in the
// interface's language.
#pragma once

#include <functional>

#include "napisy.h"

class QTranslator;

namespace roz {

// While it lives, Qt's dialogs speak `jezyk`. For Polish it installs Qt's Polish translation,
// loaded the first time it is needed (nothing at start-up), and takes it away again when it ends,
// so that the system's descriptions of failures that the program shows keep their wording. Qt's
// own texts are English; without the translation on the system the dialogs stay English.
class TJezykDialogowQt {
  public:
    explicit TJezykDialogowQt(TOznacz_Jezyk jezyk);
    ~TJezykDialogowQt();
    TJezykDialogowQt(const TJezykDialogowQt&) = delete;
    TJezykDialogowQt& operator=(const TJezykDialogowQt&) = delete;

  private:
    QTranslator* zainstalowany_ = nullptr;
};

// Runs a dialog of Qt's (`pokaz` shows it and is true when the user accepted it) in `jezyk`.
inline bool dialog_w_jezyku(TOznacz_Jezyk jezyk, const std::function<bool()>& pokaz) {
    const TJezykDialogowQt teksty(jezyk);
    return pokaz();
}

}  // namespace roz
