// Picture box context menu.
#include "menu_obrazka.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace roz {

TMenuObrazka::TMenuObrazka(QWidget* obrazek, std::function<TOznacz_Jezyk()> jezyk)
    : QObject(obrazek), obrazek_(obrazek), jezyk_(std::move(jezyk)) {
    obrazek_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(obrazek_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& gdzie) { menu().popup(obrazek_->mapToGlobal(gdzie)); });
}

void TMenuObrazka::dodaj(Napis nazwa, std::function<void()> akcja, std::function<bool()> dostepna) {
    pozycje_.push_back({nazwa, std::move(akcja), std::move(dostepna)});
}

void TMenuObrazka::dodaj_separator() {
    pozycje_.push_back({});
}

QMenu& TMenuObrazka::menu() {
    if (!menu_) menu_ = new QMenu(obrazek_);
    menu_->clear();
    const TOznacz_Jezyk L = jezyk_();
    for (const Pozycja& p : pozycje_) {
        if (!p.akcja) {
            menu_->addSeparator();
            continue;
        }
        QAction* a = menu_->addAction(napis(p.nazwa, L), this, p.akcja);
        a->setEnabled(!p.dostepna || p.dostepna());
    }
    return *menu_;
}

}  // namespace roz
