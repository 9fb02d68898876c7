// The M-N export: the curve points of both branches as the text of the export file. Writing the
// file is the atomic writer's business (zapis_atomowy.h).
#pragma once

#include <string>

#include "obliczenia.h"

namespace roz {

// 503 lines "M1; N1; M2; N2" in "%8.3f" with the process-wide separator, CR LF after each: of the
// curve about y, or of the curve about z (its Mz in place of M).
std::string tekst_eksportu(GaleziNM s);

}  // namespace roz
