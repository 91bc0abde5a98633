#pragma once

#include "settings/LangageCommon.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class GlobalSettings;
class QWidget;

// Helpers shared by the mini window's tests.
namespace MiniWindowTestKit {

// Registers the built-in resources and installs a fresh settings object
// with its built-in defaults as the program's settings (owned by the kit,
// replaced on the next call).
GlobalSettings *freshSettings();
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

} // namespace MiniWindowTestKit
