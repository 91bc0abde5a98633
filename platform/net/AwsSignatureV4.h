#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

// AWS Signature Version 4 over one HTTP request, as the cloud speech
// service expects it in the Authorization header. Every header handed to
// sign() is signed; the names and values are those that go on the wire.
class AwsSignatureV4
{
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Credentials {
        QString accessKeyId;
        QString secretKey;
        // Temporary credentials only; empty otherwise.
        QString sessionToken;
    };

    AwsSignatureV4(const Credentials &credentials, const QString &region, const QString &service);

    // Adds "X-Amz-Date" for time (and "X-Amz-Security-Token" when the
    // credentials carry one) to headers and returns the value of the
    // Authorization header for the request. path is the encoded path as
    // sent, query the encoded query as sent (without "?").
    QByteArray sign(const QByteArray &method, const QByteArray &path, const QByteArray &query, Headers &headers,
                    const QByteArray &body, const QDateTime &time) const;

    // The signature (lower-case hex) of a canonical request made at time.
    QByteArray signature(const QByteArray &canonicalRequest, const QDateTime &time) const;

    // The canonical request: method, path, query items sorted, the headers
    // named in signedHeaders (lower-case, ";"-separated, sorted) with their
    // values trimmed and inner runs of blanks folded, and the body's hash.
    static QByteArray canonicalRequest(const QByteArray &method, const QByteArray &path, const QByteArray &query,
                                       const Headers &headers, const QByteArray &signedHeaders,
                                       const QByteArray &body);
    // The sorted lower-case names of the headers, ";"-separated.
    static QByteArray signedHeaderNames(const Headers &headers);
    static QByteArray stringToSign(const QByteArray &canonicalRequest, const QDateTime &time, const QByteArray &scope);
    // "DATE/REGION/SERVICE/aws4_request".
    QByteArray scope(const QDateTime &time) const;
    // HMAC-SHA256 chain from "AWS4" + secret over date, region, service and
    // "aws4_request".
    QByteArray signingKey(const QDateTime &time) const;

    static QByteArray amzDate(const QDateTime &time);

private:
    Credentials m_credentials;
    QByteArray m_region;
    QByteArray m_service;
};
