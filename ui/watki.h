// The process's other threads as the system lists them, and waits for them to be gone.
//
// Qt starts its threads detached and never joins them: the QThread::wait() that ends one returns
// while the system is still taking the thread down. The sanitizer build's leak check stops every
// thread at exit, and a thread that goes away meanwhile can crash it; so the exit must wait until
// the system's own list, /proc/self/task, holds the main thread alone.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace roz {

// Every thread of the process but the calling one, as "name (id)".
std::vector<std::string> inne_watki();

// Waits, at most `limit`, until the calling thread is the process's only one; returns the threads
// still there after it, none when the wait succeeded.
std::vector<std::string> czekaj_na_jedyny_watek(std::chrono::milliseconds limit);

// Called at the start of main: the exit then waits, at most `limit`, for the process to be down to
// one thread, after the exit-time teardown of everything made later (Qt's own included) and before
// the last steps of the exit, the leak check among them.
void przy_wyjsciu_czekaj_na_jedyny_watek(std::chrono::milliseconds limit);

}  // namespace roz
