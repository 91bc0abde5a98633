#include "widgets/SystemErrorText.h"

#include <QCoreApplication>

QString systemErrorText(const QString &qtError)
{
    const QString separator = QStringLiteral(": ");
    const int split = qtError.lastIndexOf(separator);
    const QString call = split < 0 ? QString() : qtError.left(split + separator.size());
    const QString reason = split < 0 ? qtError : qtError.mid(split + separator.size());
    // Qt keeps these texts in the context of the device that reports them.
    return call + QCoreApplication::translate("QIODevice", reason.toUtf8().constData());
}
