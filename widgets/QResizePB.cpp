/*
 * Fits a push button to its text, measured by laying it out as HTML in a scratch document.
 */
#include "widgets/QResizePB.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

QResizePB::QResizePB(QWidget *parent)
    : QPushButton(parent)
{
}

void QResizePB::setText(const QString &text)
{
    QPushButton::setText(text);
    const QSize hint = sizeHint(text);
    if (width() != hint.width())
        resize(hint);
}

QSize QResizePB::sizeHint(const QString &text)
{
    QTextDocument document;
    document.setDefaultFont(font());
    document.documentLayout()->setPaintDevice(this);
    document.setHtml(text);
    document.adjustSize();
    const QSizeF size = document.size();
    // The casts drop fractions: a document 100.6 wide and 20.7 high gives 108 by 20.
    return QSize(int(size.width() + 8), int(size.height()));
}

QSize QResizePB::sizeHint()
{
    return sizeHint(text());
}
