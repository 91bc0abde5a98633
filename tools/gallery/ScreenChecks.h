#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

// What a picture cannot be trusted to show a reviewer, checked on the live
// widgets of the shown windows:
// - a label's or button's text wider (or a wrapped text taller) than the
//   widget, so part of it is cut off;
// - a text that is a translation key ("APP_ENGINE_LNG_GERMAN") or, in a
//   translated language, the English source of a text that has a
//   translation;
// - in a right-to-left window, a label with right-to-left letters whose
//   paragraphs read from the left or stand against the left edge;
// - a popup that stands outside the mini window's shape (so it cannot be
//   seen) or a window outside the screen's work area;
// - two visible widgets whose painted areas overlap (a list over a
//   caption, a text over a text), or a check box's or radio button's
//   indicator that touches its own text;
// - a grey text with less contrast than 4.5:1 with its ground;
// - a window titled with a form designer's placeholder ("Form", its class
//   or object name), which the task bar and window lists would show.
// Each finding is one line naming the window, the widget and the text.
class ScreenChecks
{
public:
    // The translation source (.ts) of the interface language: its English
    // texts that are translated to something else count as untranslated
    // when shown. False when the file does not read.
    bool loadSources(const QString &tsFile);

    QStringList check(const QList<QWidget *> &windows) const;

private:
    QStringList checkTexts(QWidget *window) const;
    QStringList checkPlaces(QWidget *window) const;
    static QStringList checkContrast(QWidget *window);
    static QStringList checkOverlaps(QWidget *window);
    static QStringList checkTitle(const QWidget *window);
    QString textProblem(const QString &shown) const;

    QSet<QString> m_translatedSources;
};
