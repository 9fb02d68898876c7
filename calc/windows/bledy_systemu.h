// The system's error numbers that not every system has, for the Polish causes in bledy.cpp;
// posix/bledy_systemu.h says them on Linux.
#pragma once

#include <cerrno>

namespace roz {

// Windows' C library reports a used-up disk quota as a full disk: the cause of ENOSPC, said
// before it in the list, is the one shown.
inline constexpr int kBladPrzydzialu = ENOSPC;

}  // namespace roz
