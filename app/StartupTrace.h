#pragma once

// Marks the end of a start-up phase in the log, for the start-up benchmark:
// a debug line of the category "quovi.app.startup" (off unless the log rules
// switch it on), "phase NAME NANOSECONDS", with the time read from the
// monotonic clock that every process of the machine shares.
namespace StartupTrace {

void mark(const char *phase);

} // namespace StartupTrace
