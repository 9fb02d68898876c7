// Numbers of the concrete laws and of the sweep of neutral-axis positions.
#pragma once

namespace roz {

// Parabola-rectangle law with εc2 = 2 ‰ and εcu2 = 3.5 ‰ (εc2/εcu2 = 4/7): the block's fullness
// 1 − (1/3)(4/7), the depth of its resultant as a fraction of x, and the terms of ω and ζ once the
// whole section is compressed about the pivot at 3/7 of h.
constexpr double k17_21 = 17.0 / 21.0;
constexpr double k99_238 = 99.0 / 238.0;
constexpr double k4_21 = 4.0 / 21.0;
constexpr double k99_14 = 99.0 / 14.0;
constexpr double k24_7 = 24.0 / 7.0;
constexpr double k3_7 = 3.0 / 7.0;

// Relative depths of the first and the last position of the sweep, and the step between.
constexpr double kKsiPierwsze = 0.0001;
constexpr double kKsiOstatnie = 5000.0;
constexpr double kKrokKsi = 0.01;

}  // namespace roz
