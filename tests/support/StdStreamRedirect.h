#pragma once

#include <QString>

#include <cstdio>

// Points standard input or standard output of the whole process at a file
// until restore() or destruction, so a test can feed or collect what code
// reads from or writes to the standard streams. Only one redirect per
// stream at a time; the test must not print in between.
class StdStreamRedirect
{
public:
    // stream is stdin (path is read) or stdout (path is created or truncated).
    StdStreamRedirect(FILE *stream, const QString &path);
    ~StdStreamRedirect();
    StdStreamRedirect(const StdStreamRedirect &) = delete;
    StdStreamRedirect &operator=(const StdStreamRedirect &) = delete;

    bool isActive() const { return m_saved >= 0; }
    // Flushes the stream and gives the process its own stream back.
    void restore();

private:
    FILE *m_stream;
    int m_saved = -1;
};
