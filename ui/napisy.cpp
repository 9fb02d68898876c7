// The bilingual text table; the version and the contact address come from the build settings.
#include "napisy.h"

#include <array>

namespace roz {

namespace {

using Para = std::array<QString, 2>;  // Polish, English

// A switch without a default: a role added to the enum and forgotten here fails the build.
Para teksty(Napis rola) {
    switch (rola) {
        case Napis::TytulOkna:
            return {QStringLiteral("Krzywa interakcji N-M, przekrój prostokątny"),
                    QStringLiteral("N-M interaction curve, rectangular section")};
        case Napis::Metoda:
            return {QStringLiteral("Metoda obliczeń"), QStringLiteral("Method of calculation")};
        case Napis::Oblicz:
            return {QStringLiteral("Obliczenia"), QStringLiteral("Calculate")};
        case Napis::Kropka:
            return {QStringLiteral("Pokaż (NEd, MEd)"), QStringLiteral("Draw (NEd, MEd)")};
        case Napis::ZapiszMN:
            return {QStringLiteral("Zapisz M-N"), QStringLiteral("Save M-N")};
        case Napis::Przekroj:
            return {QStringLiteral("Pokaż przekrój"), QStringLiteral("Draw section")};
        case Napis::Wydruk:
            return {QStringLiteral("Drukowanie"), QStringLiteral("Print")};
        case Napis::Koniec:
            return {QStringLiteral("Koniec"), QStringLiteral("Exit")};
        case Napis::SkokN:
            return {QStringLiteral("Skok N [kN]"), QStringLiteral("Grid N [kN]")};
        case Napis::SkokM:
            return {QStringLiteral("Skok M [kNm]"), QStringLiteral("Grid M [kNm]")};
        case Napis::Srednica:
            return {QStringLiteral("Średnica [m]"), QStringLiteral("Diameter [m]")};
        case Napis::Otulina:
            return {QStringLiteral("Otulina (a) [m]"), QStringLiteral("Cover (a) [m]")};
        case Napis::LiczbaPretow:
            return {QStringLiteral("Liczba prętów"), QStringLiteral("Bars number")};
        case Napis::Metoda1:
            return {QStringLiteral("fck <= 50MPa, prostokąt"), QStringLiteral("fck <= 50MPa, rectangle")};
        case Napis::Metoda2:
            return {QStringLiteral("fck > 50MPa, prostokąt"), QStringLiteral("fck > 50MPa, rectangle")};
        case Napis::Metoda3:
            return {QStringLiteral("fck <= 50MPa, parabola"), QStringLiteral("fck <= 50MPa, parabola")};
        case Napis::Wersja:
            return {QStringLiteral("wersja ") + wersja_programu(),
                    QStringLiteral("version ") + wersja_programu()};
        case Napis::OProgramie: {
            // Five lines joined by CR LF, none after the last.
            const QString kontakt = QStringLiteral(ROZ_KONTAKT);
            return {QStringLiteral("Program został wykonany w \r\nVorel\r\nQuesna.\r\n"
                                   "Uwagi, zauważone błędy - proszę przesłać info na\r\n") +
                        kontakt,
                    QStringLiteral("Programm designed by\r\nVorel\r\nQuesna.\r\n"
                                   "Comments, bugs - please send info to\r\n") +
                        kontakt};
        }
        case Napis::PodpowiedzLogo:
            return {QStringLiteral("Vorel Quesna, kliknij po info"),
                    QStringLiteral("Vorel Quesna, click for info")};
        case Napis::SkrotKropki:
            return {QStringLiteral("Enter w polu NEd lub MEd"), QStringLiteral("Enter in NEd or MEd")};
        case Napis::NazwaWykresu:
            return {QStringLiteral("Wykres interakcji N-M"), QStringLiteral("N-M interaction diagram")};
        case Napis::NazwaPrzekroju:
            return {QStringLiteral("Szkic przekroju"), QStringLiteral("Section sketch")};
        case Napis::OpisBezKrzywej:
            return {QStringLiteral("Brak krzywej aktualnych danych."),
                    QStringLiteral("No curve of the current data.")};
        case Napis::OpisKrzywej:
            return {QStringLiteral("Metoda %1. N od %2 do %3 kN, M od %4 do %5 kNm."),
                    QStringLiteral("Method %1. N from %2 to %3 kN, M from %4 to %5 kNm.")};
        case Napis::OpisPrzekroju:
            return {QStringLiteral("Przekrój b = %1 m, h = %2 m, warstwy zbrojenia: %3."),
                    QStringLiteral("Section b = %1 m, h = %2 m, reinforcement layers: %3.")};
        case Napis::WczytajKombinacje:
            return {QStringLiteral("Wczytaj kombinacje obciążeń…"),
                    QStringLiteral("Load load combinations…")};
        case Napis::UsunKombinacje:
            return {QStringLiteral("Usuń kombinacje"), QStringLiteral("Remove combinations")};
        case Napis::ZapiszWynikiKombinacji:
            return {QStringLiteral("Zapisz wyniki kombinacji…"), QStringLiteral("Save combination results…")};
        case Napis::FiltrKombinacji:
            return {QStringLiteral("Kombinacje obciążeń (*.csv *.txt)"),
                    QStringLiteral("Load combinations (*.csv *.txt)")};
        case Napis::FiltrWszystkie:
            return {QStringLiteral("Wszystkie pliki (*)"), QStringLiteral("All files (*)")};
        case Napis::PozaZakresemN:
            return {QStringLiteral("NEd poza zakresem N krzywej"),
                    QStringLiteral("NEd beyond the curve's range of N")};
        case Napis::OtworzPrzekroj:
            return {QStringLiteral("Otwórz przekrój…"), QStringLiteral("Open section…")};
        case Napis::ZapiszPrzekroj:
            return {QStringLiteral("Zapisz przekrój"), QStringLiteral("Save section")};
        case Napis::ZapiszPrzekrojJako:
            return {QStringLiteral("Zapisz przekrój jako…"), QStringLiteral("Save section as…")};
        case Napis::FiltrPrzekrojow:
            return {QStringLiteral("Przekroje (*.rnm)"), QStringLiteral("Sections (*.rnm)")};
        case Napis::WidokNMy:
            return {QStringLiteral("Wykres N-My"), QStringLiteral("N-My diagram")};
        case Napis::WidokNMz:
            return {QStringLiteral("Wykres N-Mz (oś słabsza z)"),
                    QStringLiteral("N-Mz diagram (minor axis z)")};
        case Napis::WidokMyMz:
            return {QStringLiteral("Kontur My-Mz przy NEd decydującej"),
                    QStringLiteral("My-Mz contour at the governing NEd")};
        case Napis::KopiujRysunek:
            return {QStringLiteral("Kopiuj rysunek"), QStringLiteral("Copy picture")};
        case Napis::ZapiszRysunek:
            return {QStringLiteral("Zapisz rysunek…"), QStringLiteral("Save picture…")};
        case Napis::FiltryRysunku:
            return {QStringLiteral("Obraz PNG (*.png);;Obraz PNG, 2× (*.png);;Obraz PNG, 4× (*.png);;"
                                   "Rysunek SVG (*.svg);;Dokument PDF (*.pdf)"),
                    QStringLiteral("PNG image (*.png);;PNG image, 2× (*.png);;PNG image, 4× (*.png);;"
                                   "SVG drawing (*.svg);;PDF document (*.pdf)")};
        case Napis::MaksEta:
            return {QStringLiteral("maks. η"), QStringLiteral("max. η")};
        case Napis::ParametrySlupa:
            return {QStringLiteral("Parametry słupa i materiału…"),
                    QStringLiteral("Column and material parameters…")};
        case Napis::WynikiKombinacji:
            return {QStringLiteral("Wyniki kombinacji"), QStringLiteral("Combination results")};
        case Napis::DobierzZbrojenie:
            return {QStringLiteral("Dobierz zbrojenie…"), QStringLiteral("Design reinforcement…")};
        case Napis::CofnijDobor:
            return {QStringLiteral("Cofnij dobór zbrojenia"),
                    QStringLiteral("Undo the reinforcement design")};
        case Napis::PytanieOZmiany:
            return {QStringLiteral("Przekrój „%1” ma niezapisane zmiany. Zapisać je?"),
                    QStringLiteral("The section “%1” has unsaved changes. Save them?")};
        case Napis::Zapisz:
            return {QStringLiteral("Zapisz"), QStringLiteral("Save")};
        case Napis::Odrzuc:
            return {QStringLiteral("Odrzuć"), QStringLiteral("Discard")};
        case Napis::Anuluj:
            return {QStringLiteral("Anuluj"), QStringLiteral("Cancel")};
        case Napis::Raport:
            return {QStringLiteral("Raport…"), QStringLiteral("Report…")};
        case Napis::DrukujRaport:
            return {QStringLiteral("Drukuj raport…"), QStringLiteral("Print report…")};
        case Napis::OpisRaportu:
            return {QStringLiteral("Opis do raportu…"), QStringLiteral("Report title block…")};
        case Napis::Projekt:
            return {QStringLiteral("Projekt:"), QStringLiteral("Project:")};
        case Napis::ElementKonstrukcji:
            return {QStringLiteral("Element:"), QStringLiteral("Element:")};
        case Napis::Autor:
            return {QStringLiteral("Autor:"), QStringLiteral("Author:")};
        case Napis::Rewizja:
            return {QStringLiteral("Rewizja:"), QStringLiteral("Revision:")};
        case Napis::Sprawdzil:
            return {QStringLiteral("Sprawdził:"), QStringLiteral("Checked by:")};
        case Napis::Zatwierdzil:
            return {QStringLiteral("Zatwierdził:"), QStringLiteral("Approved by:")};
        case Napis::FiltrPdf:
            return {QStringLiteral("Dokument PDF (*.pdf)"), QStringLiteral("PDF document (*.pdf)")};
        case Napis::LiczbaRol:
            break;
    }
    return {};
}

constexpr int kRole = static_cast<int>(Napis::LiczbaRol);

}  // namespace

const QString& napis(Napis rola, TOznacz_Jezyk jezyk) {
    // napisy: every role's pair, in the order of the roles.
    static const std::array<Para, kRole> napisy = [] {
        std::array<Para, kRole> t;
        for (int r = 0; r < kRole; ++r)
            t[static_cast<std::size_t>(r)] = teksty(static_cast<Napis>(r));
        return t;
    }();
    return napisy.at(static_cast<std::size_t>(rola))[jezyk == en ? 1 : 0];
}

QString wersja_programu() {
    return QStringLiteral(ROZ_WERSJA);
}

}  // namespace roz
