// Reading an edit field as a number.
#include "okno_danych.h"

#include "bledy.h"
#include "liczby.h"

namespace roz {

double liczba_pola(const OknoDanych& okno, Pole pole) {
    try {
        return parsuj_liczbe(okno.tekst(pole));
    } catch (Blad& e) {
        e.przypisz_pole(pole);
        throw;
    }
}

}  // namespace roz
