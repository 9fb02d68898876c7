// The answer to "does the section carry the loads?" in the window: the load combinations and their
// verdicts on the current curve, the verdict area under the flags, and the hints of the diagram's
// points.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <span>

#include "kombinacje.h"
#include "obliczenia.h"
#include "ocena_przekroju.h"
#include "rysunki.h"
#include "slup.h"
#include "werdykt.h"

class QFont;
class QLabel;
class QWidget;

namespace roz {

class TWerdyktKombinacji {
  public:
    // The area is a child of `okno`, the warnings' strip of `wykres` (the diagram's panel, across
    // whose top it lies); the verdicts are of the curve in `stan`, computed with the concrete model
    // `formularz` has chosen.
    TWerdyktKombinacji(QWidget* okno, QWidget* wykres, const StanObliczen& stan, const Formularz& formularz);
    ~TWerdyktKombinacji();

    // Where the area lies in the window as laid out (it keeps its distance from the bottom).
    static constexpr QRect kObszarWerdyktu{5, 448, 117, 50};
    QLabel* obszar() const { return lbl_Werdykt_; }
    // The warnings that withhold or qualify the verdict (the model's range, the reinforcement
    // limits), whole, over the top of the diagram; hidden while there are none.
    QLabel* ostrzezenia() const { return lbl_Ostrzezenia_; }

    // The section under its loads on the current curve (the design point and every combination
    // judged, the governing load, the warnings), made again when a calculation has run or the
    // member data or the combinations have changed since; none while the curve does not belong to
    // the inputs.
    const OcenaPrzekroju* ocena();
    const KrzywaNM* krzywa();

    // The member data the loads are judged with (the minimum eccentricity on by default).
    const DaneSlupa& slup() const { return slup_; }
    void ustaw_slup(const DaneSlupa& slup);

    const std::vector<Kombinacja>& kombinacje() const { return kombinacje_; }
    // Replaces the combinations (read whole from a file, or none).
    void ustaw_kombinacje(std::vector<Kombinacja> kombinacje);
    // The combinations judged on the current curve, in order; empty while it is not current.
    std::span<const OcenaObciazenia> oceny();
    // Changes whenever what oceny() gives may have changed (read after oceny()).
    unsigned long long zmiana() const { return zmiany_ * 2 + (stan_.obliczone ? 0 : 1); }
    // There are combinations and a current curve to judge them on: their results can be saved.
    bool wyniki_gotowe();
    // The results file's text (wyniki_przekroju): the section, a line for the design point and
    // each combination, in the language, then each warning as a line starting with "# ".
    std::string wyniki(TOznacz_Jezyk jezyk);

    // The combinations as the diagram marks them, at their judged points; none while the curve is
    // not current. The combination chosen by wyroznij has a ring around it.
    std::vector<ZnacznikKombinacji> znaczniki();
    void wyroznij(std::optional<std::size_t> kombinacja) { wyrozniona_ = kombinacja; }

    // The design point where the diagram last drew it, none when it did not: what the area shows
    // and the hint tells. The design point judged is this one, or while none is shown the NEd and
    // MEd the last calculation read.
    void ustaw_punkt_pokazany(std::optional<PunktNM> punkt);
    // The design point judged on the current curve; none while it is not current.
    const OcenaObciazenia* ocena_punktu();

    // Sets the area's text and the warnings' strip in the language, `czcionka` being the window's
    // font: the design point's η and verdict, the governing combination; the warnings whole.
    void pokaz(TOznacz_Jezyk jezyk, const QFont& czcionka);

    // The hint at a point p of the diagram drawn at `skala` on a picture of size `obraz`: the design
    // point's (at its disc or its judged point) or a combination's (at its marker, or at its arrow
    // on the edge), or nothing.
    QString podpowiedz(QPoint p, const SkalaWykresu& skala, QSize obraz, TOznacz_Jezyk jezyk);

    // The folder the combinations' dialogs open in: the one a file was last chosen in.
    QString katalog;

  private:
    // The warnings of the result (OcenaPrzekroju::ostrzezenia), none while it is not current.
    std::vector<std::string> teksty_ostrzezen(TOznacz_Jezyk jezyk);
    PunktNM punkt_projektowy() const;

    const StanObliczen& stan_;
    const Formularz& formularz_;
    QLabel* lbl_Werdykt_;
    QLabel* lbl_Ostrzezenia_;
    std::vector<Kombinacja> kombinacje_;
    DaneSlupa slup_;
    std::optional<OcenaPrzekroju> ocena_;  // of the calculation numbered rewizja_krzywej_
    bool ocena_nieaktualna_ = true;        // the member data or the combinations changed since
    unsigned long long rewizja_krzywej_ = 0;
    std::optional<PunktNM> punkt_pokazany_;
    std::optional<std::size_t> wyrozniona_;
    unsigned long long zmiany_ = 0;  // of ocena_
};

}  // namespace roz
