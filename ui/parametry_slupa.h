// The column and material parameters: αcc, the net section, the minimum eccentricity of 6.1(4), the
// member data of 5.8 (l0, φef, rm, c, ei) and whether the member is a wall, with λ and λlim of the
// design point shown while they are typed.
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
    // What the dialog sets: of the section (αcc, the net section: they change the curve) and of
    // the member.
    struct Parametry {
        double alfa_cc = 1;
        bool netto = false;
        DaneSlupa slup;
    };

    // `smuklosc` gives the line of λ and λlim for αcc and member data as typed (empty when there is
    // nothing to show); `przyjmij` takes what was typed when it is accepted.
    TParametrySlupa(QWidget* okno, std::function<QString(double, const DaneSlupa&)> smuklosc,
                    std::function<void(const Parametry&)> przyjmij);

    // Fills the fields with the values in use, sets the texts in the language, and opens (not
    // modal: the window stays usable and the dialog can stay open).
    void pokaz(const Parametry& p, TOznacz_Jezyk jezyk);

    // What the fields hold, read with the decimal comma and checked (sprawdz_alfa_cc,
    // sprawdz_dane_slupa); the first error's text in the language instead.
    std::pair<std::optional<Parametry>, QString> odczytaj() const;

    // OK: what was typed, if it reads, goes to the window and the dialog closes; else the error
    // is shown in it and it stays open.
    void accept() override;

    QLineEdit *edt_AlfaCc_, *edt_L0_, *edt_FiEf_, *edt_Rm_, *edt_C_, *edt_Ei_;
    QCheckBox *chk_E0_, *chk_Netto_, *chk_Sciana_, *chk_Usztywniony_;
    QLabel *lbl_Smuklosc_, *lbl_Blad_, *lbl_Uwaga_;
    QDialogButtonBox* przyciski_;

  private:
    void odswiez_smuklosc();
    void ustaw_teksty();

    std::function<QString(double, const DaneSlupa&)> smuklosc_;
    std::function<void(const Parametry&)> przyjmij_;
    TOznacz_Jezyk jezyk_ = pl;
    QLabel *lbl_AlfaCc_, *lbl_L0_, *lbl_FiEf_, *lbl_Rm_, *lbl_C_, *lbl_Ei_;
};

}  // namespace roz
