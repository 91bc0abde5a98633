/*
 * Parses the mini window's text report into named values and button centres, and lets a test poll
 * it or click what it names. Both read() and waitFor() go through fromFile(), which takes one
 * entry per line: a key, a space and the rest. Each object is a snapshot, so click() aims at the
 * position known when the report was read.
 */
#include "support/MiniWindowReport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// Decodes in a single pass, so a decoded backslash is not looked at again: two backslashes
// followed by n give one backslash and an n, not a line break. A lone backslash at the end is
// kept.
QString unescaped(const QString &text)
{
    QString result;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size()) {
            ++i;
            result += text.at(i) == QLatin1Char('n') ? QLatin1Char('\n') : text.at(i);
        } else {
            result += text.at(i);
        }
    }
    return result;
}

} // namespace

MiniWindowReport MiniWindowReport::read(const QString &folder)
{
    return fromFile(QDir(folder).filePath(QStringLiteral("mini-window.txt")));
}

MiniWindowReport MiniWindowReport::fromFile(const QString &path)
{
    MiniWindowReport report;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return report;
    // Splitting comes before unescaping, so a line break encoded inside a value does not cut its
    // line in two.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QString key = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);
        if (key == QLatin1String("button")) {
            const QStringList parts = rest.split(QLatin1Char(' '));
            // The rest "close 120 40" puts QPoint(120, 40) under "close"; a button line with more
            // or fewer parts is dropped. Buttons do not enter m_values, so a report of button
            // lines alone is not valid.
            if (parts.size() == 3)
                report.m_buttons.insert(parts.at(0), QPoint(parts.at(1).toInt(), parts.at(2).toInt()));
        } else {
            report.m_values.insert(key, unescaped(rest));
        }
    }
    return report;
}

MiniWindowReport MiniWindowReport::waitFor(const QString &folder,
                                           const std::function<bool(const MiniWindowReport &)> &condition,
                                           int timeoutMs)
{
    MiniWindowReport report;
    const bool met = QTest::qWaitFor(
        [&] {
            // Each round replaces the whole report. The condition is asked only about a valid one,
            // so it need not cope with a file that is missing or empty.
            report = read(folder);
            return report.isValid() && condition(report);
        },
        timeoutMs);
    // The caller judges the last report; the log says why it may fall short.
    if (!met)
        qWarning("mini window report in %s: condition not met within %d ms", qPrintable(folder), timeoutMs);
    return report;
}

bool MiniWindowReport::click(const QString &name) const
{
    const QPoint centre = button(name);
    // A missing button comes back as the point (0, 0), so a centre at exactly that spot counts as
    // not shown too.
    if (centre.isNull())
        return false;
    // The pointer leaves first: a synchronised move to where the pointer
    // already is would wait for a motion that never comes.
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0"),
                              QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(centre.x()),
                              QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")})
        == 0;
}
