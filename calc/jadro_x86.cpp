// The stages' fast paths on fours of doubles with AVX2 and on eights with AVX-512, chosen at run
// time where the processor has them. Only the functions between a target switch and its end use
// those instructions: everything from the headers keeps the build's baseline, so no shared inline
// function is ever compiled for AVX alone.
#include <cmath>
#include <cstring>

#include "jadro.h"
#include "wspolczynniki.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

#define ROZ_PRAGMA(x) _Pragma(#x)
#if defined(__clang__)
#define ROZ_CEL_POCZATEK(cel) \
    ROZ_PRAGMA(clang attribute push(__attribute__((target(cel))), apply_to = function))
#define ROZ_CEL_KONIEC ROZ_PRAGMA(clang attribute pop)
#else
#define ROZ_CEL_POCZATEK(cel) ROZ_PRAGMA(GCC push_options) ROZ_PRAGMA(GCC target(cel))
#define ROZ_CEL_KONIEC ROZ_PRAGMA(GCC pop_options)
#endif

namespace roz::jadro {

ROZ_CEL_POCZATEK("avx2")
namespace czworki {
namespace {
#define ROZ_JADRO_ISA 2
using V = double __attribute__((vector_size(32)));
#include "jadro.inc"
#undef ROZ_JADRO_ISA
}  // namespace
}  // namespace czworki
ROZ_CEL_KONIEC

ROZ_CEL_POCZATEK("avx512f")
namespace osemki {
namespace {
#define ROZ_JADRO_ISA 3
using V = double __attribute__((vector_size(64)));
#include "jadro.inc"
#undef ROZ_JADRO_ISA
}  // namespace
}  // namespace osemki
ROZ_CEL_KONIEC

const Jadro* avx2() {
    return __builtin_cpu_supports("avx2") ? &czworki::kJadro : nullptr;
}

const Jadro* avx512() {
    return __builtin_cpu_supports("avx512f") ? &osemki::kJadro : nullptr;
}

}  // namespace roz::jadro

#else

namespace roz::jadro {

const Jadro* avx2() {
    return nullptr;
}

const Jadro* avx512() {
    return nullptr;
}

}  // namespace roz::jadro

#endif
