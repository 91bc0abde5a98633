#include "app/MacUtils.h"

#include "platform/Autostart.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QtDebug>

Autostart *MacUtils::s_autostart = nullptr;

void MacUtils::setAutostart(Autostart *autostart)
{
    s_autostart = autostart;
}

bool MacUtils::isLaunchAtStartup()
{
    return s_autostart && s_autostart->isEnabled();
}

void MacUtils::setRunAtStartup(bool on)
{
    if (!s_autostart) {
        qWarning() << "MacUtils::setRunAtStartup: no login-start mechanism installed";
        return;
    }
    if (s_autostart->isEnabled() != on)
        s_autostart->setEnabled(on);
}

QString MacUtils::getCurrentLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            continue;
        return value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    }
    return QLocale::system().name();
}

int MacUtils::getMenuBarHeight()
{
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    if (!screen)
        return 0;
    return screen->availableGeometry().top() - screen->geometry().top();
}
