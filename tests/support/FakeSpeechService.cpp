/*
 * Plays the speech service on top of a FakeWebServer. Each request reaches answer(), which checks
 * method, path and signature first and then picks the failure set, the audio set or audio derived
 * from the text. That happens on the web server's thread while tests script and read from theirs,
 * so the script and the rejections share m_mutex. The signature check needs just the request and
 * the constants and runs outside that lock.
 */
#include "support/FakeSpeechService.h"

#include "platform/net/AwsSignatureV4.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QRegularExpression>

const QString FakeSpeechService::kAccessKeyId = QStringLiteral("AKIDEXAMPLE0TESTKEY0");
const QString FakeSpeechService::kSecretKey = QStringLiteral("wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY");
const QString FakeSpeechService::kRegion = QStringLiteral("eu-west-1");

FakeSpeechService::FakeSpeechService()
{
    m_server.setResponder([this](const FakeWebServer::Request &request) { return answer(request); });
}

// A status of 200 switches the failure off again, because answer() takes any other status as the
// sign that one is set; the body is then ignored.
void FakeSpeechService::setFailure(int status, const QByteArray &body)
{
    QMutexLocker locker(&m_mutex);
    m_failure.status = status;
    m_failure.body = body;
}

void FakeSpeechService::setAudio(const QByteArray &audio)
{
    QMutexLocker locker(&m_mutex);
    m_audio = audio;
}

QByteArray FakeSpeechService::audioFor(const QString &text)
{
    return "audio[" + text.toUtf8() + ']';
}

QList<QJsonObject> FakeSpeechService::bodies() const
{
    // Built from everything the web server recorded, refused calls included. A body that is not a
    // JSON object gives an empty object, so positions still match requests().
    QList<QJsonObject> result;
    for (const FakeWebServer::Request &request : m_server.requests())
        result.append(QJsonDocument::fromJson(request.body).object());
    return result;
}

QStringList FakeSpeechService::rejections() const
{
    QMutexLocker locker(&m_mutex);
    return m_rejections;
}

QString FakeSpeechService::checkSignature(const FakeWebServer::Request &request)
{
    // The captures are, in order: access key, scope date, region, service, signed header names and
    // signature. The checks below refer to them by these numbers.
    static const QRegularExpression pattern(QStringLiteral(
        "^AWS4-HMAC-SHA256 Credential=([^/]+)/(\\d{8})/([^/]+)/([^/]+)/aws4_request, "
        "SignedHeaders=([a-z0-9;-]+), Signature=([0-9a-f]{64})$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(request.header("Authorization")));
    if (!match.hasMatch())
        return QStringLiteral("malformed Authorization header");
    if (match.captured(1) != kAccessKeyId)
        return QStringLiteral("unknown access key");
    if (match.captured(3) != kRegion || match.captured(4) != QLatin1String("polly"))
        return QStringLiteral("wrong scope");
    const QByteArray signedHeaders = match.captured(5).toLatin1();
    const QList<QByteArray> names = signedHeaders.split(';');
    if (!names.contains("host") || !names.contains("x-amz-date"))
        return QStringLiteral("host and date are not signed");

    const QDateTime time = QDateTime::fromString(QString::fromLatin1(request.header("X-Amz-Date")),
                                                 QStringLiteral("yyyyMMddTHHmmssZ"));
    if (!time.isValid() || time.toString(QStringLiteral("yyyyMMdd")) != match.captured(2))
        return QStringLiteral("date does not match the scope");

    const AwsSignatureV4 signer({kAccessKeyId, kSecretKey, {}}, kRegion, QStringLiteral("polly"));
    const QByteArray canonical = AwsSignatureV4::canonicalRequest(request.method, request.path, request.rawQuery,
                                                                  request.headers, signedHeaders, request.body);
    // The time was parsed without a UTC mark, so its date and clock time are relabelled as UTC.
    // Converting it instead would shift the hour by the machine's offset and no signature would
    // match there.
    if (signer.signature(canonical, QDateTime(time.date(), time.time(), Qt::UTC)) != match.captured(6).toLatin1())
        return QStringLiteral("signature does not match");
    return {};
}

FakeWebServer::Response FakeSpeechService::answer(const FakeWebServer::Request &request)
{
    FakeWebServer::Response response;
    const QString rejection = request.method != "POST" || request.path != "/v1/speech"
        ? QStringLiteral("not a SynthesizeSpeech call")
        : checkSignature(request);
    QMutexLocker locker(&m_mutex);
    if (!rejection.isEmpty()) {
        m_rejections.append(rejection);
        response.status = 403;
        response.body = R"({"message":")" + rejection.toUtf8() + R"("})";
        return response;
    }
    // Looked at after the signature, so a badly signed call gets 403 even while a failure is set.
    if (m_failure.status != 200)
        return m_failure;
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    response.headers = {{"Content-Type", "audio/mpeg"}};
    // Tests for null, not empty: empty but non-null audio is sent as an empty body.
    response.body = m_audio.isNull() ? audioFor(body.value(QStringLiteral("Text")).toString()) : m_audio;
    return response;
}
