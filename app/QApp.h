#pragma once

#include <QApplication>
#include <QJsonDocument>
#include <QString>

class GlobalSettings;
class ItemTranslator;
class QWidget;

// The application object. Program-wide objects are its static members,
// created before main and reached through the static accessors below.
class QApp : public QApplication
{
    Q_OBJECT
public:
    // The current settings object; replaced at most once, by the start-up
    // work when the loaded settings are not valid.
    static GlobalSettings *getSettings() { return s_settings; }
    // Installs the settings object that getSettings answers (not owned).
    static void setSettings(GlobalSettings *settings) { s_settings = settings; }

    // The program's translator of scanned items: the translation gateway's
    // unless another is installed; with none, every translation fails at
    // once.
    static ItemTranslator *getTranslator() { return s_translator; }
    // Installs the translator that getTranslator answers (not owned).
    static void setTranslator(ItemTranslator *translator) { s_translator = translator; }

    // The current interface locale name, "en_US" until a language is loaded.
    static QString getCurrentLanguage() { return s_currentLanguage; }
    // Stores the current interface locale name; the language loading stores
    // it after switching the translator, tests set it directly.
    static void setCurrentLanguage(const QString &locale) { s_currentLanguage = locale; }

    // The application bundle path, set once by main.
    static QString getAppPath() { return s_appPath; }
    static void setAppPath(const QString &path) { s_appPath = path; }

    // The application object; null until it is constructed.
    static QApp *getInstance() { return s_instance; }

    // Registers the types that travel through queued signals.
    static void initTypes();

    // Replaces the colour-map tokens in the style sheets of the widget and
    // every widget below it, and in the texts of labels, by the edition's
    // values, then re-polishes them so the new sheets take effect.
    static void HandleStyleChange(QWidget *widget);

    // Hands a statistics envelope to the statistics sender on the GUI
    // thread, through sendStatisticsSignal; nothing happens before the
    // application object exists. Any thread.
    static void sendStatistics(bool isQaMode, const QJsonDocument &doc);

signals:
    void sendStatisticsSignal(bool isQaMode, QJsonDocument json_doc);

private:
    static GlobalSettings *s_settings;
    static ItemTranslator *s_translator;
    static QString s_currentLanguage;
    static QString s_appPath;
    static QApp *s_instance;
};
