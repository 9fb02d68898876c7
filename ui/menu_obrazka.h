// The context menu of a picture box: entries with a Polish and an English text, shown in the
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
    void dodaj(const QString& polski, const QString& angielski, std::function<void()> akcja,
               std::function<bool()> dostepna = {});
    void dodaj_separator();

    // The menu as it opens now, with its texts in the current language.
    QMenu& menu();

  private:
    struct Pozycja {
        QString tekst[2];  // by TOznacz_Jezyk; both empty for a separator
        std::function<void()> akcja;
        std::function<bool()> dostepna;
    };
    QWidget* obrazek_;
    std::function<TOznacz_Jezyk()> jezyk_;
    std::vector<Pozycja> pozycje_;
    QMenu* menu_ = nullptr;  // the box's child
};

}  // namespace roz
