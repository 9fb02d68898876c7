// Whether the window can be shown at all.
#pragma once

#include "jezyk.h"

namespace roz {

// Whether a display takes the window: an X display that accepts this program's connection (it
// answers, and lets this user in), a Wayland socket that exists, or a platform other than X named
// for Qt, taken on trust. Without one the toolkit would abort with several lines of its own; this
// says so in one line on standard error instead, in the language `jezyk`, and returns false. The X
// connection it makes stays open until the program ends (see ekran.cpp).
bool ekran_odpowiada(TOznacz_Jezyk jezyk);

}  // namespace roz
