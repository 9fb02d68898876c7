// The system's error numbers that not every system has, for the Polish causes in bledy.cpp; the
// build puts this folder (posix/, Linux) or windows/ on the calculation's include path.
#pragma once

#include <cerrno>

namespace roz {

// A disk quota used up.
inline constexpr int kBladPrzydzialu = EDQUOT;

}  // namespace roz
