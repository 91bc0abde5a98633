#pragma once

#include "platform/Autostart.h"

// Login start through an XDG autostart entry: "quovi.desktop" in the
// "autostart" folder of $XDG_CONFIG_HOME (~/.config when unset), whose Exec
// line names the executable.
class XdgAutostart : public Autostart
{
public:
    explicit XdgAutostart(const QString &executablePath);

    bool isEnabled() const override;
    void setEnabled(bool enabled) override;

    // The full path of the entry file, as the environment names it now.
    static QString entryPath();

private:
    QByteArray execLine() const;
    QByteArray entryText() const;

    QString m_executablePath;
};
