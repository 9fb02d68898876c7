// The process's other threads as the system lists them, and waits for them to be gone.
//
// Qt starts its threads detached and never joins them: the QThread::wait() that ends one returns
// while the system is still taking the thread down. The sanitizer build's leak check stops every
// thread at exit, and a thread that goes away meanwhile can crash it; so the exit must wait until
// the system's own list, /proc/self/task, holds the main thread alone.
#pragma once

// Set in a build with AddressSanitizer, whose leak check runs at the very end of the exit.
#if defined(__SANITIZE_ADDRESS__)
#define ROZ_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROZ_ASAN 1
#endif
#endif

#include <chrono>
#include <string>
#include <vector>

namespace roz {

// Every thread of the process but the calling one, as "name (id)".
std::vector<std::string> inne_watki();

// Waits, at most `limit`, until the calling thread is the process's only one; returns the threads
// still there after it, none when the wait succeeded.
std::vector<std::string> czekaj_na_jedyny_watek(std::chrono::milliseconds limit);

// Called at the start of main: in a build with the leak check, the exit then waits, at most
// `limit`, for the process to be down to one thread, after the exit-time teardown of everything
// made later (Qt's own included) and before the leak check. Other builds have nothing to protect
// and do not wait.
void przy_wyjsciu_czekaj_na_jedyny_watek(std::chrono::milliseconds limit);

}  // namespace roz
