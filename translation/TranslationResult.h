#pragma once

#include "settings/LangageCommon.h"

#include <QByteArray>
#include <QObject>
#include <QRunnable>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

class GoogleTranslator;
class ProcessedImageData;

// One translation of a scanned item through the translation gateway, run
// once on a pool thread and then deleted by the pool. Each part of the text
// (each cell of a table row, else the whole text) is one blocking GET; the
// outcome goes to the item with ProcessedImageData::setTranslation.
class TranslationResult : public QObject, public QRunnable
{
    Q_OBJECT

public:
    static constexpr int kTimeoutMs = 5000;

    // Settles the item's empty text, and a target in the source language,
    // without the gateway.
    TranslationResult(GoogleTranslator *translator, QSharedPointer<ProcessedImageData> item,
                      const EngineLanguageMeta &source, const LanguageMeta &target);

    void run() override;

    // The text one reply carries: the plain text of every "translatedText"
    // of "data"."translations", in order; false when the reply is not that
    // JSON document.
    static bool resultReady(const QByteArray &reply, QString *text);

    // The gateway's translate call for one part: the query items token,
    // ocr_text (";" replaced by ","), ocr_lang and trans_lang, in this order,
    // every value percent-encoded.
    static QUrl requestUrl(const QString &gateway, const QString &token, const QString &part,
                           const QString &sourceId, const QString &targetId);

private:
    QStringList parts() const;
    // The translation of one part; false when its request failed.
    bool translatePart(const QString &part, QString *translation) const;

    GoogleTranslator *m_translator;
    QString m_gateway;
    QString m_token;
    EngineLanguageMeta m_source;
    LanguageMeta m_target;
    QSharedPointer<ProcessedImageData> m_item;
    QString m_translation;
    bool m_isError = false;
    bool m_settled = false;
};
