/*
 * Rewrites the HTML of rich-text labels so that their paragraphs carry the requested direction.
 * The widget overload hands the root and the labels below it to the label overload, which parses
 * the text into a scratch document and writes it back only if a paragraph changed.
 */
#include "widgets/ParagraphDirection.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

void ParagraphDirection::apply(QWidget *root, Qt::LayoutDirection direction)
{
    if (auto *label = qobject_cast<QLabel *>(root))
        apply(label, direction);
    for (QLabel *label : root->findChildren<QLabel *>())
        apply(label, direction);
}

void ParagraphDirection::apply(QLabel *label, Qt::LayoutDirection direction)
{
    const QString text = label->text();
    if (direction == Qt::LayoutDirectionAuto || label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(text))
        return;
    // The rewritten text names the label's font as its default: it must be
    // the font the label's style gives it.
    label->ensurePolished();
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setHtml(text);
    bool changed = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // textDirection() resolves an automatic paragraph from its words, so one that already runs
        // the right way is left alone.
        if (block.textDirection() == direction)
            continue;
        // setBlockFormat replaces the whole format; starting from a copy keeps margins and
        // alignment.
        QTextBlockFormat format = block.blockFormat();
        format.setLayoutDirection(direction);
        QTextCursor(block).setBlockFormat(format);
        changed = true;
    }
    if (changed)
        label->setText(document.toHtml());
}
