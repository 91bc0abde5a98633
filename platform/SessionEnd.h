#pragma once

#include <QObject>
#include <QString>

// The ways the desktop session ends the program from outside its windows:
// a termination signal (a logout, a system shut-down, Ctrl+C in a terminal)
// and the loss of the display (the X server going away).
class SessionEnd : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The platform's implementation; one per program, on the GUI thread,
    // made once the application object exists.
    static SessionEnd *create(QObject *parent = nullptr);
    // Catches the termination signals from now on, before the application
    // object exists (first thing in main): a signal caught before start()
    // is kept and reaches quitRequested once start() has run and the event
    // loop turns. False (with a log line) when they could not be caught;
    // start() then tries again.
    static bool catchSignalsEarly();
    // Sees the display's loss from now on (first thing in main), through
    // Qt's messages: before start() has run it ends the program at once
    // with exit code 0, as nothing has been loaded yet that a save would
    // keep; a display that could not be reached at all, or that went away
    // while Qt was still connecting to it, ends it with exit code 1 and a
    // log line, never by a signal. Before the application object exists:
    // it also keeps the program's windows off OpenGL. Call it again after
    // installing a message handler of the program's own, which the watch
    // then passes every message on to.
    static void watchDisplayEarly();

    // Starts watching. From then on no termination signal ends the program
    // by itself. False (with a log line) when a mechanism could not be set
    // up; the others still work.
    virtual bool start() = 0;

signals:
    // A termination signal arrived (its name, e.g. "SIGTERM"). Delivered
    // through the event loop, once per signal, so the receiver may quit in
    // order; a signal arriving during that quit only comes here again.
    void quitRequested(QString reason);
    // The display is gone: the event loop cannot go on. Emitted on the GUI
    // thread through a direct call, once: the receivers save what must not
    // be lost before they return. The program then ends at once with exit
    // code 0, without further events or destructors.
    void displayLost();
};
