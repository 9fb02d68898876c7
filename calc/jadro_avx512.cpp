// The stages' fast paths on eights of doubles with AVX-512, chosen at run time where the processor
// has it. Only the functions below the target switch use AVX-512: everything from the headers keeps
// the build's baseline, so no shared inline function is ever compiled for AVX-512 alone.
#include <cmath>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "jadro.h"
#include "wspolczynniki.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ROZ_JADRO_AVX512 1
#else
#define ROZ_JADRO_AVX512 0
#endif

namespace roz::jadro {

#if ROZ_JADRO_AVX512

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx512f"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f")
#endif

namespace {

#define ROZ_JADRO_ISA 3
using V = double __attribute__((vector_size(64)));
#include "jadro.inc"

}  // namespace

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

const Jadro* avx512() {
    return __builtin_cpu_supports("avx512f") ? &kJadro : nullptr;
}

#else

const Jadro* avx512() {
    return nullptr;
}

#endif

}  // namespace roz::jadro
