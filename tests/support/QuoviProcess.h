#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// The Quovi program run as a child process in a private environment of its
// own: home, XDG data folders (so the settings folders lie inside it) and
// runtime folder (so its single-instance lock is its own). Its network
// settings probe nothing (PreseededSettings sets a probe) and its debug
// lines are on. Two objects made
// with the same environment (withEnvironmentOf) see each other's instance.
// Window lookups and closes need the X display and window manager of
// scripts/with-display.
class QuoviProcess
{
public:
    // program: the executable; QUOVI_EXECUTABLE when empty.
    explicit QuoviProcess(const QString &program = QString());
    ~QuoviProcess();
    QuoviProcess(const QuoviProcess &) = delete;
    QuoviProcess &operator=(const QuoviProcess &) = delete;

    // Shares the other's environment, to run a second instance beside it.
    void withEnvironmentOf(const QuoviProcess &other);
    void setEnvironmentValue(const QString &name, const QString &value);
    // The program (and the engine it starts) use this bus as their session
    // and system bus.
    void useBus(const QString &address);
    QString root() const { return m_Root; }
    // The settings folders the program finds without folder arguments.
    QString userSettingsFolder() const;
    QString allUsersSettingsFolder() const;

    void start(const QStringList &arguments);
    // A port on 127.0.0.1 that nothing listens on now.
    static quint16 freePort();
    // The port the program listens on for its engine: a free one of its own,
    // so programs of tests that run side by side do not take each other's.
    quint16 enginePort() const { return m_EnginePort; }
    // The exit code, or -1 (with a warning saying which) when the program
    // crashed or did not end in time (it is killed then).
    int waitForExit(int timeoutMs);
    QProcess &process() { return m_Process; }
    qint64 pid() const { return m_Process.processId(); }
    // Everything the program wrote to standard error so far.
    QByteArray standardError();

    // The program's visible top-level windows, as X window ids; waits up to
    // timeoutMs for at least `count` of them. None once the program ended.
    QStringList waitForWindows(int count, int timeoutMs);
    // The visible top-level windows but those of the role (e.g. a hint the
    // program offers beside its windows); waits as waitForWindows.
    QStringList windowsExcept(const QString &role, int timeoutMs);
    // Asks the window manager to close the window, as the user would.
    static bool closeWindow(const QString &windowId);
    // The window that has the input focus.
    static QString activeWindow();
    // The window's title.
    static QString windowName(const QString &windowId);
    // The window's role (WM_WINDOW_ROLE); empty when it has none. Every
    // window of the program bears the program's name as its title; the
    // ones a test tells apart have a role.
    static QString windowRole(const QString &windowId);

private:
    static QString run(const QString &program, const QStringList &arguments);

    QTemporaryDir m_Dir;
    QString m_Root;
    QString m_Program;
    QProcessEnvironment m_Environment;
    quint16 m_EnginePort = 0;
    QProcess m_Process;
    QByteArray m_StandardError;
};
