/*
 * Opens the Bluetooth settings by trying a fixed list of programs in order and leaving the first
 * one that starts running on its own.
 */
#include "platform/linux/DesktopBluetoothSettings.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

Q_LOGGING_CATEGORY(lcBluetoothSettings, "quovi.platform.bluetooth")

namespace {

struct Program {
    const char *name;
    const char *argument;
};

// The order is the order of preference; a null argument means the program is started without any.
const Program kPrograms[] = {
    {"gnome-control-center", "bluetooth"},
    {"blueman-manager", nullptr},
    {"kcmshell5", "bluetooth"},
};

} // namespace

std::unique_ptr<BluetoothSettings> BluetoothSettings::create()
{
    return std::make_unique<DesktopBluetoothSettings>();
}

bool DesktopBluetoothSettings::open()
{
    for (const Program &program : kPrograms) {
        const QString path = QStandardPaths::findExecutable(QLatin1String(program.name));
        if (path.isEmpty())
            continue;
        QStringList arguments;
        if (program.argument)
            arguments << QLatin1String(program.argument);
        // A program that is installed but fails to start does not end the search; the next one in
        // the list is tried.
        if (QProcess::startDetached(path, arguments))
            return true;
        qCWarning(lcBluetoothSettings) << "cannot start" << path;
    }
    qCWarning(lcBluetoothSettings) << "no Bluetooth settings program found";
    return false;
}
