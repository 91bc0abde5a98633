#include "settings/ProgramObjects.h"

namespace {

// Plain pointers are initialised before any code runs, so objects made
// during static initialisation elsewhere can be installed in any order.
GlobalSettings *s_settings = nullptr;
ItemTranslator *s_translator = nullptr;
ScannerEngine *s_engine = nullptr;
PcInfoManager *s_info = nullptr;

// Made on first use: it may be asked for during static initialisation.
QString &currentLanguage()
{
    static QString locale = QStringLiteral("en_US");
    return locale;
}

} // namespace

GlobalSettings *ProgramObjects::getSettings()
{
    return s_settings;
}

void ProgramObjects::setSettings(GlobalSettings *settings)
{
    s_settings = settings;
}

ItemTranslator *ProgramObjects::getTranslator()
{
    return s_translator;
}

void ProgramObjects::setTranslator(ItemTranslator *translator)
{
    s_translator = translator;
}

ScannerEngine *ProgramObjects::getScannerEngine()
{
    return s_engine;
}

void ProgramObjects::setScannerEngine(ScannerEngine *engine)
{
    s_engine = engine;
}

PcInfoManager *ProgramObjects::getPcInfoManager()
{
    return s_info;
}

void ProgramObjects::setPcInfoManager(PcInfoManager *info)
{
    s_info = info;
}

QString ProgramObjects::getCurrentLanguage()
{
    return currentLanguage();
}

void ProgramObjects::setCurrentLanguage(const QString &locale)
{
    currentLanguage() = locale;
}
