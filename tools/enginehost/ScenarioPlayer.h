#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

// Plays an engine scenario: a text of one command per line ("word
// argument"); blank lines and lines starting with "#" are skipped. Each
// part of the simulator adds the commands it serves; the player itself
// serves "wait MS", "hang" and "exit CODE". A command runs until it calls
// next(); the following line then runs from the event loop.
class ScenarioPlayer : public QObject
{
    Q_OBJECT
public:
    using Command = std::function<void(const QString &argument)>;

    explicit ScenarioPlayer(QObject *parent = nullptr);

    void addCommand(const QString &word, const Command &command);
    // Reads the script; false with a message naming the line when a line
    // has a word no part serves.
    bool load(const QString &script, QString *error);
    void start();
    // The running command is done.
    void next();
    // Ends the simulator with exit code 2 and the message on standard error.
    void fail(const QString &message);

signals:
    // Every line has been played.
    void finished();

private:
    struct Step {
        int line;
        QString word;
        QString argument;
    };

    void runStep();
    void wait(const QString &argument);
    void exitWith(const QString &argument);

    QHash<QString, Command> m_Commands;
    QVector<Step> m_Steps;
    int m_Current = -1;
};
