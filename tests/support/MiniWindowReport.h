#pragma once

#include <QHash>
#include <QPoint>
#include <QString>

#include <functional>

// What the program's mini window shows, as its capture keeps it in
// "mini-window.txt" of the folder named by QUOVI_MINIWINDOW_CAPTURE_DIR
// (see app/MiniWindowCapture.h), read from another process.
class MiniWindowReport
{
public:
    // The report in the folder now; invalid while there is none.
    static MiniWindowReport read(const QString &folder);
    // A report kept in a file of its own (the copy beside a picture).
    static MiniWindowReport fromFile(const QString &path);
    // Reads the report until it satisfies the condition, running the
    // event loop meanwhile; the last one read (check it again: it may be
    // the one that did not satisfy it in time).
    static MiniWindowReport waitFor(const QString &folder, const std::function<bool(const MiniWindowReport &)> &condition,
                                    int timeoutMs);

    bool isValid() const { return !m_values.isEmpty(); }
    // A line's value ("shown", "mode", "panel", "counter", "text",
    // "translation", "header", "battery", "window"), with "\n" and "\\"
    // decoded; empty when missing.
    QString value(const QString &key) const { return m_values.value(key); }
    // The centre of a shown button in screen coordinates; null when the
    // button is not shown.
    QPoint button(const QString &name) const { return m_buttons.value(name); }
    // Clicks the shown button with the pointer (xdotool), as a user would.
    bool click(const QString &name) const;

private:
    QHash<QString, QString> m_values;
    QHash<QString, QPoint> m_buttons;
};
