#pragma once

// Returns true once every event posted to the main thread before the call
// (queued signals and calls, deferred work) has been handled: whatever those
// events would set off has happened by then. False only if the event loop is
// stuck for timeoutMs.
bool handlePostedEvents(int timeoutMs = 30000);
