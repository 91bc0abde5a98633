/*
 * Sets the directories before creating and installing the settings object, which stays without its
 * defaults until load() is called.
 */
#include "support/DefaultSettings.h"

#include "app/QApp.h"
#include "resources/QuoviResources.h"
#include "settings/GlobalSettings.h"

DefaultSettings::DefaultSettings()
    : m_previous(QApp::getSettings())
{
    QApp::initTypes();
    initQuoviResources();
    GlobalSettings::setDirectories(m_dirs.allUsersPath(), m_dirs.userPath());
    m_settings = new GlobalSettings;
    QApp::setSettings(m_settings);
}

DefaultSettings::~DefaultSettings()
{
    // The earlier object goes back first, so the program never holds a deleted one.
    QApp::setSettings(m_previous);
    delete m_settings;
}

bool DefaultSettings::load()
{
    return m_settings->init(true);
}
