// The interface languages and the table of every text that changes with them.
#pragma once

#include <QString>

#include "jezyk.h"

namespace roz {

// What each text of the table is for; every role has a Polish and an English text.
enum class Napis {
    TytulOkna,               // the window caption
    Metoda,                  // caption of the group box gpb_Metoda_
    Oblicz,                  // btn_Oblicz_
    Kropka,                  // btn_Kropa_
    ZapiszMN,                // btn_ZapiszMN_
    Przekroj,                // btn_Przekr_
    Wydruk,                  // btn_Wydruk_
    Koniec,                  // btn_Koniec_
    SkokN,                   // label of lbe_skN_
    SkokM,                   // label of lbe_skM_
    Srednica,                // bar diameter, concrete cover and number of bars: in the table, on no control
    Otulina,                 //
    LiczbaPretow,            //
    Metoda1,                 // rdb_Met1_
    Metoda2,                 // rdb_Met2_
    Metoda3,                 // rdb_Met3_ (the same text in both languages)
    Wersja,                  // lbl_Wersja_
    OProgramie,              // the About message of img_LogoVorel_Click
    PodpowiedzLogo,          // hint of img_LogoVorel_
    SkrotKropki,             // hint of btn_Kropa_: its key
    NazwaWykresu,            // what a screen reader calls img_Wykres_ and img_Przekroj_
    NazwaPrzekroju,          //
    OpisBezKrzywej,          // img_Wykres_ described with no current curve
    OpisKrzywej,             // ... with one: %1 the method, %2 … %5 the N and M ranges
    OpisPrzekroju,           // img_Przekroj_ described: %1 b, %2 h, %3 layers with an area
    WczytajKombinacje,       // the diagram's menu, and the titles of their dialogs
    UsunKombinacje,          //
    ZapiszWynikiKombinacji,  //
    FiltrKombinacji,         // file types of the combinations' dialogs
    FiltrWszystkie,          //
    PozaZakresemN,           // the design point's hint when NEd lies beyond the curve's N
    OtworzPrzekroj,          // the window's menu, and the titles of the section file's dialogs
    ZapiszPrzekroj,          //
    ZapiszPrzekrojJako,      //
    FiltrPrzekrojow,         // file type of those dialogs
    KopiujRysunek,           // the picture boxes' menus, and the title of the save dialog
    ZapiszRysunek,           //
    FiltryRysunku,           // its file types, in the order of kRodzajeZapisu, separated by ";;"
    MaksEta,                 // the verdict area: the governing combination's η
    ParametrySlupa,          // the window's menu: the column and material parameters' dialog
    WynikiKombinacji,        // the window's and the diagram's menus: the results' table
    DobierzZbrojenie,        // the window's menu: the reinforcement design's dialog
    CofnijDobor,             // ... and undoing the design last applied
    PytanieOZmiany,          // the question before unsaved changes of the section file are dropped:
                             // %1 the file's name
    Zapisz,                  // ... its buttons
    Odrzuc,                  //
    Anuluj,                  //
    Raport,                  // the window's menu: the report saved as PDF, its dialog's title
    DrukujRaport,            // ... the report sent to a printer
    OpisRaportu,             // ... the title block's dialog, and its title
    Projekt,                 // ... its fields
    ElementKonstrukcji,      //
    Autor,                   //
    Rewizja,                 //
    Sprawdzil,               //
    Zatwierdzil,             //
    FiltrPdf,                // file type of the report's save dialog
    WidokNMy,                // the diagram's menu: the N-My curve, the N-Mz curve, the My-Mz contour
    WidokNMz,                //
    WidokMyMz,               //
    LiczbaRol                // not a role: how many there are
};

// The text of a role in a language.
const QString& napis(Napis rola, TOznacz_Jezyk jezyk);

// A text of one feature's own (a dialog's captions), Polish and English, kept beside its code.
struct TekstWlasny {
    const char* polski;
    const char* angielski;
    QString w(TOznacz_Jezyk j) const { return QString::fromUtf8(j == en ? angielski : polski); }
};

// The version shown in the version label, e.g. "2.1".
QString wersja_programu();

}  // namespace roz
