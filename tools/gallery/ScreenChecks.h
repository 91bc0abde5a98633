#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

// What a picture cannot be trusted to show a reviewer, checked on the live
// widgets of the shown windows:
// - a label's or button's text wider (or a wrapped text taller) than the
//   widget, so part of it is cut off;
// - a push button's text on or against what the button paints besides it
//   (its icon, an arrow of its style sheet, its menu indicator);
// - a text that is a translation key ("APP_ENGINE_LNG_GERMAN") or, in a
//   translated language, the English source of a text that has a
//   translation, or Qt's own English text (a standard button, a system
//   error) that Qt's translations hold;
// - a text of another interface language than the current one (the
//   German text in a Hebrew interface), as left behind by a live switch;
// - in a right-to-left window, a label with right-to-left letters whose
//   paragraphs read from the left or stand against the left edge;
// - a popup or any other content that stands outside its window or the
//   window's shape (so it cannot be seen), or a window outside the screen's
//   work area;
// - a mini window docked to a screen edge that does not touch that edge of
//   the work area;
// - two visible widgets whose painted areas overlap (a list over a
//   caption, a text over a text), or a check box's or radio button's
//   indicator that touches its own text;
// - a grey text with less contrast than 4.5:1 with its ground;
// - a window titled with a form designer's placeholder ("Form", its class
//   or object name), which the task bar and window lists would show;
// - a translucent window whose unpainted pixels show black on the screen
//   (no compositing manager and no shape of what it paints).
// Each finding is one line naming the window, the widget and the text.
class ScreenChecks
{
public:
    // The translation source (.ts) of an interface language, one call per
    // language: while that language is the interface's, its English texts
    // that are translated to something else count as untranslated when
    // shown; while another is, its translations that the current language
    // does not share count as another language's. False when the file does
    // not read.
    bool loadSources(const QString &tsFile);

    QStringList check(const QList<QWidget *> &windows) const;

private:
    QStringList checkTexts(QWidget *window) const;
    QStringList checkPlaces(QWidget *window) const;
    static QStringList checkContent(QWidget *window);
    static QStringList checkDockedEdge(QWidget *window);
    static QStringList checkContrast(QWidget *window);
    static QStringList checkOverlaps(QWidget *window);
    static QStringList checkTitle(const QWidget *window);
    static QStringList checkUnpaintedBlack(QWidget *window, const QList<QWidget *> &windows);
    QString textProblem(const QString &shown) const;
    static bool qtTextUntranslated(const QString &text);
    bool ofAnotherLanguage(const QString &text) const;

    struct LanguageTexts
    {
        QSet<QString> sources;
        QSet<QString> translatedSources;
        QSet<QString> translations;
    };
    // By locale name ("de_DE").
    QHash<QString, LanguageTexts> m_languages;
};
