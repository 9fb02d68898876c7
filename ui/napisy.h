// The interface languages and the table of every text that changes with them.
#pragma once

#include <QString>

#include "jezyk.h"

namespace roz {

constexpr int kLiczbaNapisow = 38;

// Polish/English pairs: the text of a role is napisy(2·role + language). Entries 20 to 25 (bar
// diameter, cover, number of bars) belong to the table but to no control of this window.
const QString& napisy(int indeks);

// The version shown in the version label, e.g. "2.0".
QString wersja_programu();

}  // namespace roz
