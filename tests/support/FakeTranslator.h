#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QTranslator>

// A translator answering from a table of (context, source text) pairs, for
// tests of language changes without translation files. Installing it in the
// application sends every widget a LanguageChange event.
class FakeTranslator : public QTranslator
{
public:
    void add(const char *context, const char *source, const QString &translation)
    {
        m_texts.insert(qMakePair(QByteArray(context), QByteArray(source)), translation);
    }

    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        return m_texts.value(qMakePair(QByteArray(context), QByteArray(source)));
    }

    bool isEmpty() const override { return m_texts.isEmpty(); }

private:
    QHash<QPair<QByteArray, QByteArray>, QString> m_texts;
};
