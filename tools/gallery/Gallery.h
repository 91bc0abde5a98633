#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QApp;
class QPushButton;
class ScreenChecks;

// Opens the program's windows and pages one after another, as a user meets
// them, and keeps a picture of the screen around each: NN-name.png in the
// output folder, with NN-name.txt beside it listing the shown texts. The
// pictures come from the X server, so they show what the window's shape
// lets through, not what the widgets paint.
class Gallery
{
public:
    // checks, when given, run on every scene; they must outlive the gallery.
    Gallery(QApp &app, const QDir &out, const QString &prefix, const ScreenChecks *checks);

    // Every scene in turn; the number of pictures written.
    int shootAll();
    // The mini window with a scanned line and the settings window stay open
    // while the user picks another interface language in the settings
    // window, en -> de -> he -> en, then docks the mini window to the other
    // side and goes round again: pictures after each step, with the
    // drop-down, a message box and the error popup. The number of pictures
    // written.
    int shootLiveSwitch();
    // The checks' findings, each line led by its picture's name.
    QStringList problems() const { return m_problems; }

private:
    void shootMiniWindow();
    void shootMiniPopups();
    void shootScanToAppHint();
    void shootSettings();
    void shootLanguagePicker();
    void shootTour();
    void shootHelpWindows();
    void shootErrorPopup();
    void shootScannedLine();
    void shootLanguageMenu(const QString &name, QPushButton *button);
    void shootCheckSettings();
    void shootInstallation();
    void shootFirstStart();
    void shootBarcodeDialog();
    void shootModal(const QString &name, QWidget *window, const std::function<void()> &open);
    void chooseInterfaceLanguage(const QString &locale);
    void shootLiveStep(const QString &name);

    // Every page of the window's visible page stacks, one picture each.
    void shootPages(const QString &name, QWidget *window);
    void shoot(const QString &name);
    void waitForLayouts();
    // The shown windows still not on the screen after a generous wait.
    static QStringList waitUntilMapped();
    static void settle(int ms = 400);
    static void hideAll();

    QApp &m_app;
    QDir m_out;
    QString m_prefix;
    const ScreenChecks *m_checks;
    QWidget m_backdrop;
    int m_count = 0;
    QStringList m_problems;
};
