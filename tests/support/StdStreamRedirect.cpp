/*
 * Swaps the file behind the stream's descriptor with dup2 and keeps a duplicate of the original
 * for the way back; a negative m_saved means that no redirect is active.
 */
#include "StdStreamRedirect.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

StdStreamRedirect::StdStreamRedirect(FILE *stream, const QString &path)
    : m_stream(stream)
{
    std::fflush(stream);
    const bool writing = stream != stdin;
    const int flags = writing ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY;
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0600);
    if (fd < 0)
        return;
    m_saved = ::dup(fileno(stream));
    ::dup2(fd, fileno(stream));
    ::close(fd);
}

StdStreamRedirect::~StdStreamRedirect()
{
    restore();
}

void StdStreamRedirect::restore()
{
    if (m_saved < 0)
        return;
    std::fflush(m_stream);
    ::dup2(m_saved, fileno(m_stream));
    ::close(m_saved);
    // A second call, such as the destructor's after an explicit restore(), then returns at once.
    m_saved = -1;
    // Reading the file to its end sets the stream's end-of-file mark, which would otherwise
    // outlive the swap.
    std::clearerr(m_stream);
}
