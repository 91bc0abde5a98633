#pragma once

#include <QApplication>
#include <QString>

class GlobalSettings;
class QWidget;

// The application object. Program-wide objects are its static members,
// created before main and reached through the static accessors below.
class QApp : public QApplication
{
public:
    // The current settings object; replaced at most once, by the start-up
    // work when the loaded settings are not valid.
    static GlobalSettings *getSettings() { return s_settings; }
    // Installs the settings object that getSettings answers (not owned).
    static void setSettings(GlobalSettings *settings) { s_settings = settings; }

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

private:
    static GlobalSettings *s_settings;
    static QString s_currentLanguage;
    static QString s_appPath;
    static QApp *s_instance;
};
