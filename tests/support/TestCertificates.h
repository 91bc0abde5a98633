#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

// A certificate authority and a server certificate for 127.0.0.1 and
// localhost, made with the openssl tool into a temporary folder the first
// time they are asked for, and kept for the life of the test process.
// Nothing outside the test process trusts them.
class TestCertificates
{
public:
    static const TestCertificates &instance();

    bool isValid() const { return m_errorString.isEmpty(); }
    // Why the certificates could not be made; empty when valid.
    QString errorString() const { return m_errorString; }

    QSslCertificate caCertificate() const { return m_ca; }
    QSslCertificate serverCertificate() const { return m_serverCertificate; }
    QSslKey serverKey() const { return m_serverKey; }

    // A client configuration that trusts the test authority alone; clients
    // verify their peer, as by default.
    QSslConfiguration clientConfiguration() const;
    // Makes clientConfiguration() the default of every TLS connection of
    // this process, so code that builds its own requests trusts the fake
    // server (and nothing else).
    void trustInProcess() const;

private:
    TestCertificates();
    bool make(const QString &folder);

    QSslCertificate m_ca;
    QSslCertificate m_serverCertificate;
    QSslKey m_serverKey;
    QString m_errorString;
};
