#pragma once

#include <QString>

class GlobalSettings;
class ItemTranslator;
class PcInfoManager;
class ScannerEngine;

// The program-wide objects that code in every folder may reach, kept at the
// bottom so that reaching them needs neither the application object nor any
// window. The application object makes them and installs them here; tests
// install their own. A getter returns what was installed (null until then)
// and never creates anything; nothing here owns what it holds.
class ProgramObjects
{
public:
    ProgramObjects() = delete;

    // The current settings object.
    static GlobalSettings *getSettings();
    static void setSettings(GlobalSettings *settings);

    // The translator of scanned items; with none, every translation fails
    // at once.
    static ItemTranslator *getTranslator();
    static void setTranslator(ItemTranslator *translator);

    // The engine link.
    static ScannerEngine *getScannerEngine();
    static void setScannerEngine(ScannerEngine *engine);

    // The machine-information and maker-service object.
    static PcInfoManager *getPcInfoManager();
    static void setPcInfoManager(PcInfoManager *info);

    // The current interface locale name, "en_US" until one is stored.
    static QString getCurrentLanguage();
    static void setCurrentLanguage(const QString &locale);
};
