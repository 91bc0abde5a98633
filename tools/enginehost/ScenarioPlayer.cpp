/*
 * Turns a script into steps and runs them one at a time, each through the function registered for
 * its word. load() checks words against those registered so far, so commands must be added before
 * it is called. start() puts the position before the first step; next() moves it on and leaves the
 * run to the event loop. A command that never leads to next() holds the scenario at its line,
 * which is all "hang" does.
 */
#include "tools/enginehost/ScenarioPlayer.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>

ScenarioPlayer::ScenarioPlayer(QObject *parent)
    : QObject(parent)
{
    addCommand(QStringLiteral("wait"), [this](const QString &argument) { wait(argument); });
    addCommand(QStringLiteral("hang"), [](const QString &) {});
    addCommand(QStringLiteral("exit"), [this](const QString &argument) { exitWith(argument); });
}

void ScenarioPlayer::addCommand(const QString &word, const Command &command)
{
    m_Commands.insert(word, command);
}

bool ScenarioPlayer::load(const QString &script, QString *error)
{
    static const QRegularExpression blank(QStringLiteral("\\s"));
    m_Steps.clear();
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int gap = line.indexOf(blank);
        const QString word = gap < 0 ? line : line.left(gap);
        if (!m_Commands.contains(word)) {
            *error = QStringLiteral("line %1: unknown command \"%2\"").arg(i + 1).arg(word);
            return false;
        }
        // Counts skipped lines too, so messages match the script's own numbering. "wait 500" has
        // its gap at 4 and gives "wait" and "500".
        m_Steps.append(Step{i + 1, word, gap < 0 ? QString() : line.mid(gap).trimmed()});
    }
    return true;
}

void ScenarioPlayer::start()
{
    // next() adds one, which makes step 0 the first.
    m_Current = -1;
    next();
}

void ScenarioPlayer::next()
{
    ++m_Current;
    // The running command returns before the following one starts, so a long script does not nest
    // calls.
    QTimer::singleShot(0, this, &ScenarioPlayer::runStep);
}

void ScenarioPlayer::runStep()
{
    if (m_Current >= m_Steps.size()) {
        emit finished();
        return;
    }
    const Step &step = m_Steps.at(m_Current);
    m_Commands.value(step.word)(step.argument);
}

void ScenarioPlayer::fail(const QString &message)
{
    const int line = m_Current < m_Steps.size() ? m_Steps.at(m_Current).line : 0;
    std::fprintf(stderr, "EngineHost: scenario line %d: %s\n", line, qPrintable(message));
    // exit() returns, so a command must itself return after fail() and not go on to next().
    QCoreApplication::exit(2);
}

void ScenarioPlayer::wait(const QString &argument)
{
    bool ok = false;
    const int ms = argument.toInt(&ok);
    if (!ok || ms < 0) {
        fail(QStringLiteral("wait needs a number of milliseconds"));
        return;
    }
    QTimer::singleShot(ms, this, &ScenarioPlayer::next);
}

void ScenarioPlayer::exitWith(const QString &argument)
{
    bool ok = false;
    const int code = argument.toInt(&ok);
    if (!ok) {
        fail(QStringLiteral("exit needs an exit code"));
        return;
    }
    QCoreApplication::exit(code);
}
