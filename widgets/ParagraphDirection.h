#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

class QLabel;
class QWidget;

// Lays the texts of a window's labels out in the labels' layout direction.
// Qt gives a plain-text label the direction of its first strong letter, so a
// Hebrew sentence that opens with a Latin name reads left to right, its full
// stop on the wrong side; and it lays rich text out left to right whatever
// its letters. Below a right-to-left root every label's text is therefore
// marked right to left: a leading RIGHT-TO-LEFT MARK for plain text,
// dir="rtl" for rich text, so the label's leading alignment shows at the
// right. Below a left-to-right root the marks it added come off again: those
// texts are exactly as they were set.
//
// The marks follow every change of language or direction the root receives
// (once the root has handled it), every show of the root and every apply().
// Labels that show content (a scan, a translation) rather than the interface
// keep the direction of their own letters. Lives as a child of the root; GUI
// thread only.
class ParagraphDirection : public QObject
{
    Q_OBJECT
public:
    explicit ParagraphDirection(QWidget *root);

    // The label shows content: its text is never marked.
    void keepOwnDirection(QLabel *label);
    // Marks or unmarks every label below the root now.
    void apply();

    // The text marked to read right to left; a text already marked, or
    // empty, comes back as it is.
    static QString rightToLeft(const QString &text, bool richText);
    // Whether the label shows its text as rich text.
    static bool showsRichText(const QLabel *label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyLater();
    void applyTo(QLabel *label);

    struct Marking {
        QString original;
        QString marked;
    };

    QWidget *m_root;
    QSet<QLabel *> m_ownDirection;
    // The labels whose text it marked, with the text before and after.
    QHash<QLabel *, Marking> m_marked;
    bool m_applyPending = false;
};
