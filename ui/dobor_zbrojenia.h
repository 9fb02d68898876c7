// The reinforcement designed in a dialog of the window: the layers that may change, the areas the
// design gives (calc/dobor.h), As and ρ, the governing load at those areas and bars as a hint, and
// Apply, which hands the areas to the window. The design runs on a thread of its own, on a copy
// of the section, so that the window keeps painting while it runs; a long one shows its progress
// and can be stopped.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dobor.h"
#include "jezyk.h"
#include "kombinacja.h"
#include "plik_przekroju.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace roz {

class TDoborZbrojenia : public QDialog {
  public:
    // The area texts of layers 1 ... 5 ([0] unused).
    using Teksty = std::array<std::string, kWarstwy + 1>;
    // `zastosuj` takes the designed areas when Apply is pressed.
    TDoborZbrojenia(QWidget* okno, std::function<void(const Teksty&)> zastosuj);
    // Stops a design still running and waits for its thread.
    ~TDoborZbrojenia() override;

    // Opens for the section `przekroj` (the window's texts, model, αcc and member data) and the
    // combinations (the design point is the section's NEd and MEd), with every layer of an area > 0 ticked,
    // and starts the design. Modal to the window, which keeps painting but takes no input meanwhile.
    void pokaz(PlikPrzekroju przekroj, std::vector<Kombinacja> kombinacje, TOznacz_Jezyk jezyk);

    // A design is running.
    bool trwa() const { return watek_.joinable(); }
    // The last design finished: found or too small; none while one runs or after an error or a stop.
    const std::optional<WynikDoboru>& wynik() const { return wynik_; }

    // Cancel (the button, Esc, the title bar): a running design is stopped, nothing is applied.
    void reject() override;

    std::array<QCheckBox*, kWarstwy + 1> chk_Warstwa_{};  // [0] unused
    // One row a layer: the layer, a [m], A before, A designed [cm²], bars.
    QTableWidget* tbl_Warstwy_;
    QLabel *lbl_Suma_, *lbl_Decydujaca_, *lbl_Komunikat_;
    QProgressBar* prg_Postep_;
    QPushButton *btn_Przerwij_, *btn_Zastosuj_, *btn_Anuluj_;

  private:
    void licz();
    void zatrzymaj();
    void skonczone(unsigned pokolenie, std::shared_ptr<std::optional<WynikDoboru>> wynik, QString blad);
    void pokaz_wynik();
    void ustaw_teksty();

    std::function<void(const Teksty&)> zastosuj_;
    TOznacz_Jezyk jezyk_ = pl;
    std::shared_ptr<const PlikPrzekroju> przekroj_;
    std::shared_ptr<const std::vector<Kombinacja>> kombinacje_;
    std::optional<WynikDoboru> wynik_;
    QString blad_;       // the error the last design ended with, or "stopped"
    std::thread watek_;  // the running design, joinable while it runs
    std::atomic<bool> stop_{false};
    std::atomic<int> postep_{0};  // of the running design, in thousandths
    unsigned pokolenie_ = 0;      // a design's result arrives for the design it belongs to
    QTimer* zegar_;               // moves the progress bar while a design runs
};

}  // namespace roz
