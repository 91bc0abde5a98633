#pragma once

// How long a test waits for something that does come: an answer over a
// bus or a socket, a child process, a signal from another thread. Tests
// run in parallel beside builds, so the wait is generous; it only runs out
// when a test is failing anyway.
constexpr int kAnswerTimeoutMs = 30000;

// How many times slower an instrumented build (QUOVI_SANITIZE) runs: the
// few time limits that a test itself checks are stretched by it.
#ifdef QUOVI_SANITIZED
constexpr int kSlowdown = 4;
#else
constexpr int kSlowdown = 1;
#endif
