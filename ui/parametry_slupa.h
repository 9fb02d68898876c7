// The column and material parameters: αcc, the minimum eccentricity of 6.1(4) and the member data
// of 5.8 (l0, φef, rm, c, ei), with λ and λlim of the design point shown while they are typed.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "jezyk.h"
#include "slup.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace roz {

class TParametrySlupa : public QDialog {
  public:
    // `smuklosc` gives the line of λ and λlim for αcc and member data as typed (empty when there is
    // nothing to show); `przyjmij` takes what was typed when it is accepted.
    TParametrySlupa(QWidget* okno, std::function<QString(double, const DaneSlupa&)> smuklosc,
                    std::function<void(double, const DaneSlupa&)> przyjmij);

    // Fills the fields with the values in use, sets the texts in the language, and opens (not
    // modal: the window stays usable and the dialog can stay open).
    void pokaz(double alfa_cc, const DaneSlupa& slup, TOznacz_Jezyk jezyk);

    // What the fields hold, read with the decimal comma and checked (sprawdz_alfa_cc,
    // sprawdz_dane_slupa); the first error's text in the language instead.
    std::pair<std::optional<std::pair<double, DaneSlupa>>, QString> odczytaj() const;

    // OK: what was typed, if it reads, goes to the window and the dialog closes; else the error
    // is shown in it and it stays open.
    void accept() override;

    QLineEdit *edt_AlfaCc_, *edt_L0_, *edt_FiEf_, *edt_Rm_, *edt_C_, *edt_Ei_;
    QCheckBox* chk_E0_;
    QLabel *lbl_Smuklosc_, *lbl_Blad_, *lbl_Uwaga_;
    QDialogButtonBox* przyciski_;

  private:
    void odswiez_smuklosc();
    void ustaw_teksty();

    std::function<QString(double, const DaneSlupa&)> smuklosc_;
    std::function<void(double, const DaneSlupa&)> przyjmij_;
    TOznacz_Jezyk jezyk_ = pl;
    QLabel *lbl_AlfaCc_, *lbl_L0_, *lbl_FiEf_, *lbl_Rm_, *lbl_C_, *lbl_Ei_;
};

}  // namespace roz
