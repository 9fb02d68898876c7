// The stages' fast paths on fours of doubles with AVX2, chosen at run time where the processor
// has it. Only the functions below the target switch use AVX2: everything from the headers keeps
// the build's baseline, so no shared inline function is ever compiled for AVX2 alone.
#include <cmath>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "jadro.h"
#include "wspolczynniki.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ROZ_JADRO_AVX2 1
#else
#define ROZ_JADRO_AVX2 0
#endif

namespace roz::jadro {

#if ROZ_JADRO_AVX2

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

namespace {

#define ROZ_JADRO_ISA 2
using V = double __attribute__((vector_size(32)));
#include "jadro.inc"

}  // namespace

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

const Jadro* avx2() {
    return __builtin_cpu_supports("avx2") ? &kJadro : nullptr;
}

#else

const Jadro* avx2() {
    return nullptr;
}

#endif

}  // namespace roz::jadro
