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

#include "kombinacje.h"
#include "obliczenia.h"
#include "rysunki.h"
#include "werdykt.h"

class QFont;
class QLabel;
class QWidget;

namespace roz {

class TWerdyktKombinacji {
  public:
    // The area is a child of `okno`; the verdicts are of the curve in `stan`.
    TWerdyktKombinacji(QWidget* okno, const StanObliczen& stan);
    ~TWerdyktKombinacji();

    // Where the area lies in the window as laid out (it keeps its distance from the bottom).
    static constexpr QRect kObszarWerdyktu{5, 448, 117, 50};
    QLabel* obszar() const { return lbl_Werdykt_; }

    // The polygon of the current curve, made again when a calculation has run since it was made;
    // none while the curve does not belong to the inputs.
    const KrzywaNM* krzywa();

    const std::vector<Kombinacja>& kombinacje() const { return kombinacje_; }
    // Replaces the combinations (read whole from a file, or none).
    void ustaw_kombinacje(std::vector<Kombinacja> kombinacje);
    // There are combinations and a current curve to judge them on: their results can be saved.
    bool wyniki_gotowe();
    // The results file's text: a line for each combination, in the language.
    std::string wyniki(TOznacz_Jezyk jezyk);

    // The combinations as the diagram marks them; none while the curve is not current.
    std::vector<ZnacznikKombinacji> znaczniki();

    // The design point where the diagram last drew it, none when it did not: what the area judges
    // and the hint tells.
    void ustaw_punkt_pokazany(std::optional<PunktNM> punkt) { punkt_pokazany_ = punkt; }

    // Sets the area's text in the language, `czcionka` being the window's font: the design point's
    // η and verdict, the governing combination, a fck outside the range of `model`.
    void pokaz(TOznacz_Jezyk jezyk, int model, const QFont& czcionka);

    // The hint at a point p of the diagram drawn at `skala` on a picture of size `obraz`: the design
    // point's or a combination's (at its marker, or at its arrow on the edge), or nothing.
    QString podpowiedz(QPoint p, const SkalaWykresu& skala, QSize obraz, TOznacz_Jezyk jezyk);

    // The folder the combinations' dialogs open in: the one a file was last chosen in.
    QString katalog;

  private:
    const StanObliczen& stan_;
    QLabel* lbl_Werdykt_;
    std::vector<Kombinacja> kombinacje_;
    std::vector<Werdykt> werdykty_;     // of kombinacje_ on krzywa_, when made
    std::unique_ptr<KrzywaNM> krzywa_;  // of the calculation numbered rewizja_krzywej_
    unsigned long long rewizja_krzywej_ = 0;
    std::optional<PunktNM> punkt_pokazany_;
};

}  // namespace roz
