#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class MiniMasterForm;

// A demonstration and test aid (started by TestEnvironment only when asked
// for): it looks at the mini window five times a second and
//  - keeps "mini-window.txt" in its folder up to date with what the window
//    shows (see report()), so a test in another process can read it and
//    click the window's buttons;
//  - each time the shown text, translation, mode or visibility changes,
//    saves a picture of the window as "mini-window-NNN.png" beside a copy
//    of the report as "mini-window-NNN.txt" (NNN counting from 001).
// It only reads the window; the program behaves the same with it or
// without it. GUI thread.
class MiniWindowCapture : public QObject
{
    Q_OBJECT
public:
    MiniWindowCapture(MiniMasterForm *miniWindow, const QString &folder, QObject *parent = nullptr);

    // The report, one "key value" line each:
    //   "shown 1|0", "mode strip|panel", "panel open|closed", "counter
    //   N/M" (the history position the window shows), "text T" (the text panel's plain text), "translation T" (the
    //   translation area's plain text), T with "\" written "\\" and line
    //   breaks "\n"; "header T" (the header's action text), "battery N|none"
    //   (the battery picture's level, none while hidden), "window N" (the
    //   shown form's X window id, 0 before it has one); then "button NAME
    //   X Y" for every visible button, at its centre in screen coordinates.
    QString report() const;

private slots:
    void look();

private:
    // The part of the report whose change makes a new picture.
    QString shownContent() const;
    void savePicture(const QString &report);

    MiniMasterForm *m_miniWindow;
    QString m_folder;
    QTimer m_timer;
    QString m_lastReport;
    QString m_lastContent;
    int m_pictures = 0;
};
