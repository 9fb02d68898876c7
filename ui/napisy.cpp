// The bilingual text table; the version and the contact address come from the build settings.
#include "napisy.h"

#include <array>

namespace roz {

namespace {

std::array<QString, kLiczbaNapisow> utworz() {
    const QString kontakt = QStringLiteral(ROZ_KONTAKT);
    const QString wersja = wersja_programu();
    return {
        QStringLiteral("Krzywa interakcji N-M, przekrój prostokątny"),
        QStringLiteral("N-M interaction curve, rectangular section"),
        QStringLiteral("Metoda obliczeń"),
        QStringLiteral("Method of calculation"),
        QStringLiteral("Obliczenia"),
        QStringLiteral("Calculate"),
        QStringLiteral("Pokaż (NEd, MEd)"),
        QStringLiteral("Draw (NEd, MEd)"),
        QStringLiteral("Zapisz M-N"),
        QStringLiteral("Save M-N"),
        QStringLiteral("Pokaż przekrój"),
        QStringLiteral("Draw section"),
        QStringLiteral("Drukowanie"),
        QStringLiteral("Print"),
        QStringLiteral("Koniec"),
        QStringLiteral("Exit"),
        QStringLiteral("Skok N [kN]"),
        QStringLiteral("Grid N [kN]"),
        QStringLiteral("Skok M [kNm]"),
        QStringLiteral("Grid M [kNm]"),
        QStringLiteral("Średnica [m]"),
        QStringLiteral("Diameter [m]"),
        QStringLiteral("Otulina (a) [m]"),
        QStringLiteral("Cover (a) [m]"),
        QStringLiteral("Liczba prętów"),
        QStringLiteral("Bars number"),
        QStringLiteral("fck <= 50MPa, prostokąt"),
        QStringLiteral("fck <= 50MPa, rectangle"),
        QStringLiteral("fck > 50MPa, prostokąt"),
        QStringLiteral("fck > 50MPa, rectangle"),
        QStringLiteral("fck <= 50MPa, parabola"),
        QStringLiteral("fck <= 50MPa, parabola"),
        QStringLiteral("wersja ") + wersja,
        QStringLiteral("version ") + wersja,
        QStringLiteral("Program został wykonany w \r\nVorel\r\nQuesna.\r\n"
                       "Uwagi, zauważone błędy - proszę przesłać info na\r\n") +
            kontakt,
        QStringLiteral(
            "Programm designed by\r\nVorel\r\nQuesna.\r\nComments, bugs - please send info to\r\n") +
            kontakt,
        QStringLiteral("Vorel Quesna, kliknij po info"),
        QStringLiteral("Vorel Quesna, click for info"),
    };
}

}  // namespace

const QString& napisy(int indeks) {
    static const std::array<QString, kLiczbaNapisow> tabela = utworz();
    return tabela.at(static_cast<std::size_t>(indeks));
}

QString wersja_programu() {
    return QStringLiteral(ROZ_WERSJA);
}

}  // namespace roz
