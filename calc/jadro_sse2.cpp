// The stages' fast paths on pairs of doubles, for every processor.
#include <cmath>
#include <cstring>

#include "jadro.h"
#include "wspolczynniki.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define ROZ_JADRO_ISA 1
#else
#define ROZ_JADRO_ISA 0
#endif

namespace roz::jadro {
namespace {

using V = double __attribute__((vector_size(16)));
#include "jadro.inc"

}  // namespace

const Jadro& podstawowe() {
    return kJadro;
}

}  // namespace roz::jadro
