// Checked floating-point arithmetic: a division by zero, 0/0 or an overflow becomes an error at once.
//
// Every number that enters the calculation is finite (the parser refuses overflowing texts), so a
// non-finite value can only be born in a division by zero or in an overflow. The calculation
// therefore divides through `dziel` and passes every value it stores through `skonczona`: both are
// a compare and a predicted branch on the hot path, and the fault is raised before the value is
// stored, so the arrays hold exactly what was computed before it.
#pragma once

#include <cmath>

namespace roz {

[[noreturn]] void zglos_dzielenie(double dzielna);
[[noreturn]] void zglos_nadmiar();

// The value itself when finite; an overflow error otherwise (a NaN here can only come from an
// intermediate that overflowed first, e.g. inf - inf).
inline double skonczona(double v) {
    if (!std::isfinite(v)) [[unlikely]]
        zglos_nadmiar();
    return v;
}

// a / b. b == 0 is a division by zero, or an invalid operation when a is 0 too; a non-finite
// operand comes from an overflow that happened first.
inline double dziel(double a, double b) {
    if (b == 0.0 || !std::isfinite(b)) [[unlikely]] {
        if (!std::isfinite(b) || !std::isfinite(a)) zglos_nadmiar();
        zglos_dzielenie(a);
    }
    return skonczona(a / b);
}

}  // namespace roz
