// The context menu of a picture box: entries named by roles of the language table, shown in the
// interface's language.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "napisy.h"

class QMenu;
class QWidget;

namespace roz {

// Opens at a right click on its box. The menu itself is made when it first opens; its texts are
// set each time it opens, so entries may be added at any time and follow the language.
class TMenuObrazka : public QObject {
    Q_OBJECT
  public:
    // `jezyk` tells the interface's language when the menu opens.
    TMenuObrazka(QWidget* obrazek, std::function<TOznacz_Jezyk()> jezyk);

    // An entry; `dostepna`, when given, tells at each opening whether it can be chosen.
    void dodaj(Napis nazwa, std::function<void()> akcja, std::function<bool()> dostepna = {});
    void dodaj_separator();

    // The menu as it opens now, with its texts in the current language.
    QMenu& menu();

  private:
    struct Pozycja {
        Napis nazwa{};
        std::function<void()> akcja;  // none for a separator
        std::function<bool()> dostepna;
    };
    QWidget* obrazek_;
    std::function<TOznacz_Jezyk()> jezyk_;
    std::vector<Pozycja> pozycje_;
    QMenu* menu_ = nullptr;  // the box's child
};

}  // namespace roz
