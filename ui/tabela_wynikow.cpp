// The results' table: a model over the window's own lists, sorted by a proxy on numbers.
#include "tabela_wynikow.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "liczby.h"
#include "werdykt.h"

namespace roz {

namespace {

// The columns in the order shown. LiczbaKolumn is their count for columnCount, so a new column
// goes before it and needs a case in headerData and in both switches of data.
enum Kolumna { Nazwa, NEd, M, Przekroj, M01, M02, M0e, MEd, E2, Eta, Werdykt_, LiczbaKolumn };

// Sorting reads this role: numbers as numbers, words as words.
constexpr int kRolaSortowania = Qt::UserRole;

QString qs(const std::string& t) {
    return QString::fromStdString(t);
}

}  // namespace

// Holds a pointer to the window's combination list and a span over its assessments, not copies.
// Both must stay alive until ustaw replaces them, because the view reads them on every repaint.
class TTabelaWynikow::Model : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // A full reset, so the view drops its indexes and selection. The rows are the shorter list,
    // for example 5 combinations and 3 assessments give 3 rows.
    void ustaw(const std::vector<Kombinacja>& k, std::span<const OcenaObciazenia> o, TOznacz_Jezyk j) {
        beginResetModel();
        kombinacje_ = &k;
        oceny_ = o;
        wiersze_ = static_cast<int>(std::min(k.size(), o.size()));
        jezyk_ = j;
        endResetModel();
    }

    // A flat table: only the invisible root has rows or columns.
    int rowCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : wiersze_; }
    int columnCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : LiczbaKolumn; }

    // Only the horizontal display text is given, so rows get no header numbers. Only the name,
    // section and verdict headings are translated; the rest are symbols with units.
    QVariant headerData(int sekcja, Qt::Orientation o, int rola) const override {
        if (o != Qt::Horizontal || rola != Qt::DisplayRole) return {};
        const bool polski = jezyk_ != en;
        switch (sekcja) {
            case Nazwa:
                return polski ? QStringLiteral("nazwa") : QStringLiteral("name");
            case NEd:
                return QStringLiteral("NEd [kN]");
            case M:
                return QStringLiteral("M [kNm]");
            case MEd:
                return QStringLiteral("MEd [kNm]");
            case Przekroj:
                return polski ? QStringLiteral("przekrój") : QStringLiteral("section");
            case M01:
                return QStringLiteral("M01 [kNm]");
            case M02:
                return QStringLiteral("M02 [kNm]");
            case M0e:
                return QStringLiteral("M0e [kNm]");
            case E2:
                return QStringLiteral("e2 [mm]");
            case Eta:
                return QStringLiteral("η");
            case Werdykt_:
                return polski ? QStringLiteral("werdykt") : QStringLiteral("verdict");
        }
        return {};
    }

    QVariant data(const QModelIndex& i, int rola) const override {
        // The lists are the window's: a row past their end (between a change and the next call)
        // shows nothing.
        if (!i.isValid() || !kombinacje_ || static_cast<std::size_t>(i.row()) >= kombinacje_->size() ||
            static_cast<std::size_t>(i.row()) >= oceny_.size())
            return {};
        const Kombinacja& k = (*kombinacje_)[static_cast<std::size_t>(i.row())];
        const OcenaObciazenia& o = oceny_[static_cast<std::size_t>(i.row())];
        const auto& e2 = o.punkt.drugi_rzad;
        // The end moments of a load that gives them (M01, M02, M0e), and the section governing.
        const auto& konce = o.punkt.konce;
        const QString przekroj = QString::fromUtf8(slowo_przekroju(o.punkt.przekroj_preta, jezyk_));
        // Shared by the three end-moment columns. With no end moments, or a missing M0e, the cell
        // is empty and its sort key is 0, so such rows sort among zero moments.
        auto koniec = [&](auto pole) -> QVariant {
            if (!konce) return rola == kRolaSortowania ? QVariant(0.0) : QVariant(QString());
            const std::optional<double> v = pole(*konce);
            if (rola == kRolaSortowania) return v.value_or(0.0);
            return v ? qs(format_ogolny(*v)) : QString();
        };
        // M01 and M02 are always there once end moments exist; wrapping them in optional lets one
        // koniec also serve M0e, which may be absent.
        auto m01 = [](const MomentyKoncowe& m) { return std::optional(m.M01); };
        auto m02 = [](const MomentyKoncowe& m) { return std::optional(m.M02); };
        auto m0e = [](const MomentyKoncowe& m) { return m.M0e; };
        if (rola == Qt::TextAlignmentRole)
            return QVariant::fromValue(i.column() == Nazwa || i.column() == Werdykt_ || i.column() == Przekroj
                                           ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
        // Sort keys are the raw doubles, not the rounded display text, so 10 sorts after 9 and
        // values that display alike keep their exact order.
        if (rola == kRolaSortowania) {
            switch (i.column()) {
                case Nazwa:
                    return qs(k.nazwa);
                case NEd:
                    return k.NEd;
                case M:
                    return k.MEd;
                case Przekroj:
                    return przekroj;
                case M01:
                    return koniec(m01);
                case M02:
                    return koniec(m02);
                case M0e:
                    return koniec(m0e);
                case MEd:
                    return o.punkt.MEd;
                case E2:
                    return e2 ? e2->e2 : 0.0;
                case Eta:  // no η: after every number, inside before outside (ascending)
                    // With nosnosc set the key is max/2, otherwise max; both lie above any finite
                    // η.
                    return o.werdykt.eta ? *o.werdykt.eta
                                         : std::numeric_limits<double>::max() / (o.werdykt.nosnosc ? 2 : 1);
                case Werdykt_:
                    return QString::fromUtf8(slowo_werdyktu(o.werdykt, jezyk_));
            }
        }
        // Every other role, edit included, gets nothing, which matches the view's NoEditTriggers.
        if (rola != Qt::DisplayRole) return {};
        switch (i.column()) {
            case Nazwa:
                return qs(k.nazwa);
            case NEd:
                return qs(format_ogolny(k.NEd));
            case M:
                return qs(format_ogolny(k.MEd));
            case Przekroj:
                return przekroj;
            case M01:
                return koniec(m01);
            case M02:
                return koniec(m02);
            case M0e:
                return koniec(m0e);
            case MEd:
                return qs(format_3(o.punkt.MEd));
            case E2:
                // Shown ×1000 with one decimal, for example 0.0125 shows as 12.5, while the sort
                // key keeps the unscaled value, which orders the same.
                return e2 ? qs(format_stale(e2->e2 * 1000, 1)) : QString();
            case Eta:
                return o.werdykt.eta ? qs(format_eta(*o.werdykt.eta, 2)) : QString();
            case Werdykt_:
                return QString::fromUtf8(slowo_werdyktu(o.werdykt, jezyk_));
        }
        return {};
    }

  private:
    // Null until the first ustaw; data checks it, while rowCount relies on wiersze_ being 0 until
    // then.
    const std::vector<Kombinacja>* kombinacje_ = nullptr;
    std::span<const OcenaObciazenia> oceny_;
    int wiersze_ = 0;
    TOznacz_Jezyk jezyk_ = pl;
};

// The proxy sorts on kRolaSortowania, so the view shows the display text but orders rows by the
// numeric keys.
TTabelaWynikow::TTabelaWynikow(QWidget* okno, std::function<void(std::optional<std::size_t>)> wybrana)
    : QDialog(okno),
      model_(new Model(this)),
      sortowanie_(new QSortFilterProxyModel(this)),
      tabela_(new QTableView(this)),
      wybrana_(std::move(wybrana)) {
    setObjectName(QStringLiteral("dlg_WynikiKombinacji_"));
    setModal(false);
    sortowanie_->setSourceModel(model_);
    sortowanie_->setSortRole(kRolaSortowania);
    sortowanie_->setSortCaseSensitivity(Qt::CaseInsensitive);
    tabela_->setObjectName(QStringLiteral("tbl_Wyniki_"));
    tabela_->setModel(sortowanie_);
    tabela_->setSortingEnabled(true);
    tabela_->sortByColumn(-1, Qt::AscendingOrder);  // as loaded until a header is clicked
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->verticalHeader()->setDefaultSectionSize(tabela_->fontMetrics().height() + 6);
    tabela_->horizontalHeader()->setStretchLastSection(true);
    tabela_->horizontalHeader()->setResizeContentsPrecision(200);
    connect(tabela_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& obecny) {
                // The current row is mapped through the proxy to its index in the window's lists.
                // An invalid index, meaning no current row, reports nullopt.
                if (!obecny.isValid()) return wybrana_(std::nullopt);
                wybrana_(static_cast<std::size_t>(sortowanie_->mapToSource(obecny).row()));
            });
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(tabela_);
    resize(760, 420);
}

TTabelaWynikow::~TTabelaWynikow() = default;

// The title follows the language on every call. The model is reset only when the counter or the
// language differs, so equal values keep the selection and sort order.
void TTabelaWynikow::ustaw(const std::vector<Kombinacja>& kombinacje, std::span<const OcenaObciazenia> oceny,
                           unsigned long long zmiana, TOznacz_Jezyk jezyk) {
    setWindowTitle(jezyk == en ? QStringLiteral("Combination results") : QStringLiteral("Wyniki kombinacji"));
    if (zmiana == zmiana_ && jezyk == jezyk_) return;
    zmiana_ = zmiana;
    jezyk_ = jezyk;
    model_->ustaw(kombinacje, oceny, jezyk);
    tabela_->resizeColumnsToContents();  // from the first rows only, however many there are
    // After the reset no row is chosen, and the window is told so.
    wybrana_(std::nullopt);
}

// Turns model row i into its row in the sorted view. When i is past the rows, index gives an
// invalid index, which maps to row -1.
int TTabelaWynikow::wiersz_kombinacji(std::size_t i) const {
    return sortowanie_->mapFromSource(model_->index(static_cast<int>(i), 0)).row();
}

}  // namespace roz
