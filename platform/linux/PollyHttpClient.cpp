/*
 * Sends one text to the speech service as a signed HTTPS request and returns the audio or a
 * classified error. synthesizeSpeech() looks synchronous but waits in a local event loop, while
 * abort() may come from another thread; the two share m_reply and m_aborted under m_mutex. init()
 * must come first, in the thread that will call synthesizeSpeech(), because the network manager
 * belongs to the thread that creates it.
 */
#include "platform/linux/PollyHttpClient.h"

#include <QDateTime>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

const QString kService = QStringLiteral("polly");
const QString kPath = QStringLiteral("/v1/speech");

QUrl serviceUrl(const SpeechSynthesisClient::ClientConfiguration &configuration)
{
    QUrl url = configuration.endpoint;
    if (url.isEmpty())
        url = QUrl(QStringLiteral("https://polly.%1.amazonaws.com").arg(configuration.region));
    url.setPath(kPath);
    return url;
}

QByteArray hostHeader(const QUrl &url)
{
    QByteArray host = QUrl::toAce(url.host());
    // The port is part of the header only if the URL names one: "localhost:8080", but plain
    // "localhost" without it. The value is signed, so it must be the same one that is sent.
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    return host;
}

QByteArray requestBody(const SpeechSynthesisClient::SynthesizeSpeechRequest &request)
{
    // SSML needs a <speak> root element, which is added here. The text goes in unescaped, so
    // callers pass markup without that root.
    const bool ssml = request.textType == QLatin1String("ssml");
    QJsonObject body{
        {QStringLiteral("OutputFormat"), request.outputFormat},
        {QStringLiteral("Text"), ssml ? QStringLiteral("<speak>%1</speak>").arg(request.text) : request.text},
        {QStringLiteral("TextType"), request.textType},
    };
    if (!request.voiceId.isEmpty())
        body.insert(QStringLiteral("VoiceId"), request.voiceId);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// The service explains its errors in a JSON member "message" (or "Message").
QString serviceMessage(const QByteArray &body)
{
    // A body that is not JSON parses to an empty object, so both lookups miss and the raw text
    // becomes the message.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    for (const QString &key : {QStringLiteral("message"), QStringLiteral("Message")}) {
        if (object.contains(key))
            return object.value(key).toString();
    }
    return QString::fromUtf8(body);
}

} // namespace

std::unique_ptr<SpeechSynthesisClient> SpeechSynthesisClient::create()
{
    return std::make_unique<PollyHttpClient>();
}

PollyHttpClient::PollyHttpClient() = default;
// Defined here and not in the header, because unique_ptr needs the complete QNetworkAccessManager
// to delete it.
PollyHttpClient::~PollyHttpClient() = default;

void PollyHttpClient::init()
{
    m_manager = std::make_unique<QNetworkAccessManager>();
}

void PollyHttpClient::shutdown()
{
    // Deleting the manager also deletes its replies, so this must not run while synthesizeSpeech()
    // is waiting for one. Afterwards requests fail with ErrorType::Client until init() is called
    // again.
    m_manager.reset();
}

QString PollyHttpClient::missingSetting(const Credentials &credentials, const ClientConfiguration &configuration)
{
    if (credentials.accessKeyId.isEmpty() || credentials.secretKey.isEmpty())
        return QStringLiteral("no credentials are configured");
    // The region is needed even with an endpoint of its own, since it is part of the signature.
    if (configuration.region.isEmpty())
        return QStringLiteral("no region is configured");
    return {};
}

SpeechSynthesisClient::Outcome PollyHttpClient::synthesizeSpeech(const Credentials &credentials,
                                                                 const ClientConfiguration &configuration,
                                                                 const SynthesizeSpeechRequest &request)
{
    Outcome outcome;
    const QString missing = missingSetting(credentials, configuration);
    if (!m_manager || !missing.isEmpty()) {
        outcome.error = m_manager ? ErrorType::NotConfigured : ErrorType::Client;
        outcome.message = m_manager ? missing : QStringLiteral("the client is not initialised");
        return outcome;
    }

    const QUrl url = serviceUrl(configuration);
    const QByteArray body = requestBody(request);
    AwsSignatureV4::Headers headers{
        {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")},
        {QByteArrayLiteral("Host"), hostHeader(url)},
    };
    const AwsSignatureV4 signer(credentials, configuration.region, kService);
    // The signature covers these headers and the exact bytes of the body, so the same body is
    // posted below and must not be built anew or changed in between.
    const QByteArray authorization = signer.sign(QByteArrayLiteral("POST"), url.path(QUrl::FullyEncoded).toLatin1(),
                                                 QByteArray(), headers, body, QDateTime::currentDateTimeUtc());

    QNetworkRequest networkRequest(url);
    for (const auto &header : qAsConst(headers))
        networkRequest.setRawHeader(header.first, header.second);
    networkRequest.setRawHeader(QByteArrayLiteral("Authorization"), authorization);
    // Qt applies this to the whole transfer, not just to connecting: the request is cancelled when
    // no data moves for this long.
    networkRequest.setTransferTimeout(configuration.connectTimeoutMs);

    QEventLoop loop;
    QNetworkReply *reply = m_manager->post(networkRequest, body);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    {
        // From here on abort() can reach the reply. Clearing m_aborted keeps an abort of an
        // earlier request from marking this one.
        QMutexLocker locker(&m_mutex);
        m_reply = reply;
        m_aborted = false;
    }
    // If the reply has finished already, its quit() came before exec() and had no effect, so the
    // loop would never end. User input is held back meanwhile, so a click cannot start something
    // else from inside this call.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    bool aborted = false;
    {
        // The pointer is cleared under the lock before the reply is deleted, so abort() cannot get
        // hold of a dead object.
        QMutexLocker locker(&m_mutex);
        m_reply = nullptr;
        aborted = m_aborted;
    }
    outcome = outcomeOf(reply, aborted);
    delete reply;
    return outcome;
}

void PollyHttpClient::abort()
{
    QMutexLocker locker(&m_mutex);
    // With no request in progress an abort has no effect, and it does not carry over to the next
    // request.
    if (!m_reply)
        return;
    m_aborted = true;
    // The reply belongs to the calling thread of synthesizeSpeech; a reply
    // deleted before the call arrives drops it.
    QMetaObject::invokeMethod(m_reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

SpeechSynthesisClient::Outcome PollyHttpClient::outcomeOf(QNetworkReply *reply, bool aborted) const
{
    Outcome outcome;
    const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Checked first because Qt reports an abort and a timeout with the same error code; only the
    // flag tells them apart. A timeout before any response ends as NetworkConnection below.
    if (aborted) {
        outcome.error = ErrorType::Aborted;
        outcome.message = QStringLiteral("aborted");
    } else if (reply->error() == QNetworkReply::NoError) {
        // An HTTP status means that the server has answered, so a 403 becomes a Service error such
        // as "403: ..." with the server's own text, and not a network error.
        outcome.audio = body;
    } else if (status.isValid()) {
        outcome.error = ErrorType::Service;
        outcome.message = QStringLiteral("%1: %2").arg(status.toInt()).arg(serviceMessage(body));
    } else if (reply->error() == QNetworkReply::SslHandshakeFailedError) {
        outcome.error = ErrorType::Client;
        outcome.message = reply->errorString();
    } else {
        outcome.error = ErrorType::NetworkConnection;
        outcome.message = reply->errorString();
    }
    return outcome;
}
