// The combinations' results as a table beside the window: every combination readable, not only
// the governing one, sortable by any column; the row chosen is ringed on the diagram.
#pragma once

#include <QDialog>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "jezyk.h"
#include "kombinacja.h"
#include "slup.h"

class QSortFilterProxyModel;
class QTableView;

namespace roz {

class TTabelaWynikow : public QDialog {
  public:
    // `wybrana` is told the combination whose row is selected (its index in the list), or none.
    TTabelaWynikow(QWidget* okno, std::function<void(std::optional<std::size_t>)> wybrana);
    ~TTabelaWynikow() override;

    // The rows: the combinations and their results, of equal length (both empty while there is no
    // current curve), which the table reads where they lie until the next call; `zmiana` counts
    // their changes, so that an unchanged list keeps its sorting and selection.
    void ustaw(const std::vector<Kombinacja>& kombinacje, std::span<const OcenaObciazenia> oceny,
               unsigned long long zmiana, TOznacz_Jezyk jezyk);

    QTableView* tabela() const { return tabela_; }
    // The row of the view (as sorted) that shows combination i, -1 for none.
    int wiersz_kombinacji(std::size_t i) const;

  private:
    class Model;
    Model* model_;
    QSortFilterProxyModel* sortowanie_;
    QTableView* tabela_;
    std::function<void(std::optional<std::size_t>)> wybrana_;
    unsigned long long zmiana_ = ~0ULL;
    TOznacz_Jezyk jezyk_ = pl;
};

}  // namespace roz
