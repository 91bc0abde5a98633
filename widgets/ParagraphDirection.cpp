#include "widgets/ParagraphDirection.h"

#include <QEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>
#include <QWidget>

namespace {

const QChar kRightToLeftMark(0x200F);
const QString kRichMark = QStringLiteral(" dir=\"rtl\"");

} // namespace

ParagraphDirection::ParagraphDirection(QWidget *root)
    : QObject(root)
    , m_root(root)
{
    root->installEventFilter(this);
}

void ParagraphDirection::keepOwnDirection(QLabel *label)
{
    m_ownDirection.insert(label);
}

bool ParagraphDirection::showsRichText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// A whole document carries the direction on its body; a fragment is put in a
// block of that direction (a block round a whole document would end where the
// document's body begins).
QString ParagraphDirection::rightToLeft(const QString &text, bool richText)
{
    if (text.isEmpty())
        return text;
    if (!richText)
        return text.startsWith(kRightToLeftMark) ? text : kRightToLeftMark + text;
    if (text.contains(kRichMark))
        return text;
    static const QRegularExpression body(QStringLiteral("<body\\b"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = body.match(text);
    if (match.hasMatch())
        return QString(text).insert(match.capturedEnd(), kRichMark);
    return QStringLiteral("<div%1>%2</div>").arg(kRichMark, text);
}

void ParagraphDirection::apply()
{
    m_applyPending = false;
    for (QLabel *label : m_root->findChildren<QLabel *>()) {
        if (!m_ownDirection.contains(label))
            applyTo(label);
    }
}

void ParagraphDirection::applyTo(QLabel *label)
{
    const auto known = m_marked.constFind(label);
    const bool marked = known != m_marked.constEnd() && label->text() == known->marked;
    if (!label->isRightToLeft()) {
        if (marked)
            label->setText(known->original);
        m_marked.remove(label);
        return;
    }
    if (marked)
        return;
    // A label showing a picture or an animation has an empty text: it stays.
    const QString original = label->text();
    const QString text = rightToLeft(original, showsRichText(label));
    if (text == original) {
        m_marked.remove(label);
        return;
    }
    m_marked.insert(label, {original, text});
    label->setText(text);
}

// The root's own handling of a change (retranslating its form, say) runs
// after this filter, so the marks wait for it.
void ParagraphDirection::applyLater()
{
    if (m_applyPending)
        return;
    m_applyPending = true;
    QMetaObject::invokeMethod(
        this, [this]() { if (m_applyPending) apply(); }, Qt::QueuedConnection);
}

bool ParagraphDirection::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_root) {
        switch (event->type()) {
        case QEvent::LanguageChange:
        case QEvent::LayoutDirectionChange: applyLater(); break;
        case QEvent::Show: apply(); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}
