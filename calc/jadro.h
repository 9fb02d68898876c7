// The fast paths of the calculation stages, built once for each instruction set the program can
// use. Each computes whole groups of `grupa` consecutive positions, starting at position `od`, and
// stores them. It stops at the first group in which a divisor or a value came out non-finite,
// leaving that group unstored, or where fewer than `grupa` positions remain, and returns the
// position where it stopped; the caller computes that group on the checked path and goes on.
#pragma once

#include "obliczenia.h"

namespace roz::jadro {

using Galaz = StanObliczen::Galaz;

struct Jadro {
    int grupa;
    // ξ and x of positions 0 … 501, for a d whose x are all finite.
    void (*ksi)(Galaz& g, double d);
    int (*beton)(const StanObliczen& s, Galaz& g, int model, int od);
    int (*sila_betonu)(const StanObliczen& s, Galaz& g, int od);
    int (*odksztalcenia)(const StanObliczen& s, Galaz& g, int model, int od);
    int (*naprezenia)(const StanObliczen& s, Galaz& g, int od);
    int (*sily_stali)(Galaz& g, int od);
    int (*sila_i_moment)(const StanObliczen& s, Galaz& g, int nr, int od);
};

// Pairs of doubles: SSE2, which every x86-64 processor has (plain C++ elsewhere).
const Jadro& podstawowe();
// Fours of doubles with AVX2, and eights with AVX-512, when this processor and this build have
// them; null otherwise.
const Jadro* avx2();
const Jadro* avx512();

}  // namespace roz::jadro
