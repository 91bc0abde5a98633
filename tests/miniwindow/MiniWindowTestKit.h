#pragma once

#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniRightForm.h"
#include "miniwindow/MiniUiRef.h"
#include "settings/LangageCommon.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QtGlobal>

#include <memory>

class GlobalSettings;
class ProcessedImageData;
class QPushButton;
class QWidget;

// Helpers shared by the mini window's tests.
namespace MiniWindowTestKit {

// Registers the built-in resources and installs a fresh settings object
// with its built-in defaults as the program's settings (owned by the kit,
// replaced on the next call).
GlobalSettings *freshSettings();
// Loads the stored "showScanToAppMsg" flag: whether the mini window may
// offer its hint about scanning into other applications.
void loadShowScanToAppMsg(GlobalSettings *settings, bool show);
// The catalogue's OCR language of that id; a default record when absent.
EngineLanguageMeta engineLanguage(const GlobalSettings *settings, const QString &id);
// Installs the application style sheet of the direction with the edition's
// colours, as the application object does when it loads a language.
void installApplicationSheet(Qt::LayoutDirection direction);
// The widget and every widget below it.
QList<QWidget *> widgetTree(QWidget *root);
// Every style text and label text of the tree that still holds a colour
// token, as "objectName: text" lines.
QStringList textsWithTokens(QWidget *root);
// A scanned item with this text and recognition quality.
QSharedPointer<ProcessedImageData> item(const QString &text, enumValidationResultStatus quality);
// The help button's picture its style names ("error.png", "help-activated.png"
// or "help.png"); the whole style text when it names none.
QString pictureOf(const QPushButton *button);

// The "side" column of a data table: the form docked left (0) and right (1).
void addSides();

// Both side forms and a controller, made afresh for each test function: a
// test class derives from it, calls makeWindow() in init() and dropWindow()
// in cleanup().
class SideFormsFixture
{
protected:
    void makeWindow();
    // The shown item is one per program: it is cleared before the window
    // goes, so the next test starts without one.
    void dropWindow();
    // Attaches the left (0) or right (1) form, which becomes m_form.
    void attach(int side);
    MiniUiRef &ui() { return *m_form->uiRef(); }

    std::unique_ptr<MiniForm> m_left;
    std::unique_ptr<MiniRightForm> m_right;
    MiniInterface *m_form = nullptr;
    std::unique_ptr<MiniMasterForm> m_controller;
};

} // namespace MiniWindowTestKit
