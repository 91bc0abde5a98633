#pragma once

// How long a test waits for something that does come: an answer over a
// bus or a socket, a child process, a signal from another thread. Tests
// run in parallel beside builds, so the wait is generous; it only runs out
// when a test is failing anyway.
constexpr int kAnswerTimeoutMs = 30000;
