/*
 * Carries one item's text to the gateway and brings the translation back. The constructor takes
 * the gateway settings and settles the cases that need no request. run() then splits the text,
 * sends one request per part, joins the answers and ends with a single setTranslation call, on
 * success and on failure alike.
 */
#include "translation/TranslationResult.h"

#include "engine/ProcessedImageData.h"
#include "platform/net/WebRequests.h"
#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextDocument>

namespace {

const QString kPath = QStringLiteral("/prod/translate");

QByteArray queryItem(const char *name, const QString &value)
{
    // Encoding keeps "&", "=" and "+" inside a value from being read as query syntax: "a&b" goes
    // out as "a%26b".
    return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
}

} // namespace

TranslationResult::TranslationResult(GoogleTranslator *translator, QSharedPointer<ProcessedImageData> item,
                                     const EngineLanguageMeta &source, const LanguageMeta &target)
    : m_translator(translator)
    , m_source(source)
    , m_target(target)
    , m_item(item)
{
    const GlobalSettings *settings = ProgramObjects::getSettings();
    m_gateway = settings->getServiceSetting(ServiceSetting::TranslationGatewayAddress);
    m_token = settings->getServiceSetting(ServiceSetting::TranslationGatewayToken);
    // Empty text is a success with an empty translation, because m_isError stays false.
    if (m_item->get_Text().isEmpty()) {
        m_settled = true;
    } else if (m_source.id == m_target.id) {
        m_translation = m_item->get_Text();
        m_settled = true;
    }
}

QUrl TranslationResult::requestUrl(const QString &gateway, const QString &token, const QString &part,
                                   const QString &sourceId, const QString &targetId)
{
    QString text = part;
    text.replace(QLatin1Char(';'), QLatin1Char(','));
    const QByteArray query = queryItem("token", token) + '&' + queryItem("ocr_text", text) + '&'
        + queryItem("ocr_lang", sourceId) + '&' + queryItem("trans_lang", targetId);
    return QUrl::fromEncoded("https://" + gateway.toUtf8() + kPath.toUtf8() + '?' + query, QUrl::StrictMode);
}

void TranslationResult::run()
{
    if (!m_settled) {
        if (m_gateway.isEmpty() || m_token.isEmpty()) {
            m_isError = true;
        } else {
            QStringList translations;
            for (const QString &part : parts()) {
                QString translation;
                // translatePart stands first in the condition, so the remaining parts are still
                // requested after one has failed; a single failure marks the whole item.
                m_isError = !translatePart(part, &translation) || m_isError;
                // A failed part adds an empty string, which keeps later cells in their columns:
                // "a", "", "c" joins to three cells.
                translations.append(translation);
            }
            // Cells stay apart, so pasting can put the table separator
            // between them.
            m_translation = translations.join(QLatin1Char('\t'));
        }
    }
    m_item->setTranslation(m_item, m_target, &m_translation, m_isError);
}

QStringList TranslationResult::parts() const
{
    // split keeps empty cells, so a row with two tabs gives three parts even when the middle one
    // is blank.
    if (m_item->getScanType() == SCAN_TABLE)
        return m_item->get_Text().split(QLatin1Char('\t'));
    return {m_item->get_Text()};
}

bool TranslationResult::translatePart(const QString &part, QString *translation) const
{
    QNetworkRequest request(requestUrl(m_gateway, m_token, part, m_source.id, m_target.id));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    const std::unique_ptr<NetworkTaskResult> result = WebRequests::get(request, kTimeoutMs);
    return !result->isError && resultReady(result->data, translation);
}

bool TranslationResult::resultReady(const QByteArray &reply, QString *text)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    const QJsonValue translations = document.object().value(QStringLiteral("data")).toObject().value(
        QStringLiteral("translations"));
    // Unparsable JSON and missing keys end up here too, since each lookup then yields an undefined
    // value or an empty object.
    if (!translations.isArray())
        return false;
    const QJsonArray entries = translations.toArray();
    for (const QJsonValue &entry : entries) {
        if (!entry.isObject())
            continue;
        // The translated text is read as HTML, so an entity such as "&amp;" turns into the plain
        // character.
        QTextDocument html;
        html.setHtml(entry.toObject().value(QStringLiteral("translatedText")).toString());
        // Entries are joined without a separator: "ab" and "cd" give "abcd".
        text->append(html.toPlainText());
    }
    return true;
}
