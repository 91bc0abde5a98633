/*
 * Builds the Authorization value of a signed request in stages: sign() completes the headers,
 * lists their names, reduces the request to one canonical text, hashes that into the string to
 * sign, and signs it with a key derived through a chain of HMACs. The receiver repeats these steps
 * on what arrives, so a difference in order, case or blanks gives another signature. The date
 * header, the scope and the key must all come from the same time, which sign() passes through.
 */
#include "platform/net/AwsSignatureV4.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QMap>

#include <algorithm>

namespace {

const QByteArray kAlgorithm = QByteArrayLiteral("AWS4-HMAC-SHA256");

QByteArray hmac(const QByteArray &key, const QByteArray &message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QByteArray sha256Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray dateStamp(const QDateTime &time)
{
    // UTC decides the day: 00:30 at UTC+2 gives the previous day's stamp. amzDate() converts the
    // same way, so the two agree.
    return time.toUTC().toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

// Query items sorted by name, then value, each kept in its sent encoding.
QByteArray canonicalQuery(const QByteArray &query)
{
    if (query.isEmpty())
        return {};
    QList<QByteArray> items = query.split('&');
    for (QByteArray &item : items) {
        // A name without a value is signed as "name=". This also ensures that the comparison below
        // finds a '=' in each item.
        if (!item.contains('='))
            item.append('=');
    }
    std::sort(items.begin(), items.end(), [](const QByteArray &a, const QByteArray &b) {
        const int ia = a.indexOf('=');
        const int ib = b.indexOf('=');
        const QByteArray na = a.left(ia);
        const QByteArray nb = b.left(ib);
        // Names are compared apart from their values because '-' sorts before '=': as whole items
        // a-b=1 would precede a=1, while by name a comes first.
        if (na != nb)
            return na < nb;
        return a.mid(ia + 1) < b.mid(ib + 1);
    });
    return items.join('&');
}

} // namespace

AwsSignatureV4::AwsSignatureV4(const Credentials &credentials, const QString &region, const QString &service)
    : m_credentials(credentials)
    , m_region(region.toUtf8())
    , m_service(service.toUtf8())
{
}

QByteArray AwsSignatureV4::amzDate(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMddTHHmmssZ")).toLatin1();
}

QByteArray AwsSignatureV4::signedHeaderNames(const Headers &headers)
{
    QList<QByteArray> names;
    for (const auto &header : headers) {
        const QByteArray name = header.first.toLower();
        // A repeated header is named once, matching the single joined line it gets in
        // canonicalRequest().
        if (!names.contains(name))
            names.append(name);
    }
    std::sort(names.begin(), names.end());
    return names.join(';');
}

QByteArray AwsSignatureV4::canonicalRequest(const QByteArray &method, const QByteArray &path,
                                            const QByteArray &query, const Headers &headers,
                                            const QByteArray &signedHeaders, const QByteArray &body)
{
    // Values are trimmed with inner runs of blanks folded; repeated headers join their values with "," in the order sent.
    QMap<QByteArray, QList<QByteArray>> values;
    for (const auto &header : headers)
        values[header.first.toLower()].append(header.second.simplified());

    QByteArray canonicalHeaders;
    for (const QByteArray &name : signedHeaders.split(';'))
        canonicalHeaders += name + ':' + values.value(name).join(',') + '\n';

    // canonicalHeaders already ends in a newline, so the one added after it leaves an empty line
    // before the signed names.
    return method + '\n' + (path.isEmpty() ? QByteArrayLiteral("/") : path) + '\n' + canonicalQuery(query) + '\n'
        + canonicalHeaders + '\n' + signedHeaders + '\n' + sha256Hex(body);
}

QByteArray AwsSignatureV4::scope(const QDateTime &time) const
{
    return dateStamp(time) + '/' + m_region + '/' + m_service + QByteArrayLiteral("/aws4_request");
}

QByteArray AwsSignatureV4::stringToSign(const QByteArray &canonicalRequest, const QDateTime &time,
                                        const QByteArray &scope)
{
    return kAlgorithm + '\n' + amzDate(time) + '\n' + scope + '\n' + sha256Hex(canonicalRequest);
}

QByteArray AwsSignatureV4::signingKey(const QDateTime &time) const
{
    // The raw digest of each step, not its hex form, is the key of the next. The result holds for
    // one UTC day, region and service.
    QByteArray key = hmac(QByteArrayLiteral("AWS4") + m_credentials.secretKey.toUtf8(), dateStamp(time));
    key = hmac(key, m_region);
    key = hmac(key, m_service);
    return hmac(key, QByteArrayLiteral("aws4_request"));
}

QByteArray AwsSignatureV4::signature(const QByteArray &canonicalRequest, const QDateTime &time) const
{
    return hmac(signingKey(time), stringToSign(canonicalRequest, time, scope(time))).toHex();
}

QByteArray AwsSignatureV4::sign(const QByteArray &method, const QByteArray &path, const QByteArray &query,
                                Headers &headers, const QByteArray &body, const QDateTime &time) const
{
    // Both headers are added before the names are collected, so that they are signed as well. They
    // stay in the caller's list, which is the one to send; signing the same list again would add a
    // second date.
    headers.append({QByteArrayLiteral("X-Amz-Date"), amzDate(time)});
    if (!m_credentials.sessionToken.isEmpty())
        headers.append({QByteArrayLiteral("X-Amz-Security-Token"), m_credentials.sessionToken.toUtf8()});

    const QByteArray signedHeaders = signedHeaderNames(headers);
    const QByteArray canonical = canonicalRequest(method, path, query, headers, signedHeaders, body);
    return kAlgorithm + " Credential=" + m_credentials.accessKeyId.toUtf8() + '/' + scope(time)
        + ", SignedHeaders=" + signedHeaders + ", Signature=" + signature(canonical, time);
}
