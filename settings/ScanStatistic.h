#pragma once

#include <QMetaType>
#include <QString>

// The counter of one kind of scan: scan type, OCR and translation language
// and read-aloud choice.
struct ScanStatistic
{
    ScanStatistic() = default;
    // The two flags come in the opposite order of their declaration.
    ScanStatistic(const QString &type, const QString &langFrom, const QString &langTo, bool hasLangTo, bool isSayAloud,
                  int count);

    // The counter's key: scans of the same type, languages and read-aloud
    // choice share it.
    QString toString() const;

    QString type;
    QString langFrom;
    QString langTo;
    bool isSayAloud = false;
    bool hasLangTo = false;
    qint32 count = 0;
};

Q_DECLARE_METATYPE(ScanStatistic)
