/*
 * Makes an authority and a server certificate signed by it by running openssl in a temporary
 * folder, then keeps only the parsed objects in memory. The constructor creates the folder, and
 * make() writes the extension file, runs the steps and loads the results. An empty m_errorString
 * stands for success throughout, so each failing path has to leave a text in it.
 */
#include "support/TestCertificates.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
// An unreadable file gives an empty array, from which the certificate and key classes build null
// objects; make() checks for those.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Runs openssl in the folder; the error text is empty on success.
QString runOpenssl(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // Merging the channels brings what openssl prints on either stream into readAll(), and so into
    // the error text.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // The wait also fails when the program could not be started, so a missing openssl is reported
    // here through errorString().
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("openssl %1 failed: %2 %3")
            .arg(arguments.value(0), process.errorString(), QString::fromLocal8Bit(process.readAll()));
    return QString();
}

// Shared by the two steps that create keys. With -nodes the key files stay unencrypted, so openssl
// asks for no passphrase and QSslKey needs none to read them.
const QStringList kEcKey = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
} // namespace

const TestCertificates &TestCertificates::instance()
{
    // Built on the first call and reused afterwards, so the openssl steps run at most once per
    // process, and a failure is kept as well.
    static const TestCertificates certificates;
    return certificates;
}

TestCertificates::TestCertificates()
{
    // The folder is deleted when the constructor returns, so make() must load what is needed
    // before that.
    QTemporaryDir folder;
    if (!folder.isValid())
        m_errorString = QStringLiteral("no temporary folder: ") + folder.errorString();
    else
        make(folder.path());
}

bool TestCertificates::make(const QString &folder)
{
    // Peer verification matches the host a client connects to against subjectAltName, so both the
    // address and the name are listed.
    const QByteArray serverExtensions = "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                                        "basicConstraints=critical,CA:FALSE\n"
                                        "keyUsage=critical,digitalSignature\n"
                                        "extendedKeyUsage=serverAuth\n";
    if (!writeFile(folder + QStringLiteral("/server.ext"), serverExtensions)) {
        m_errorString = QStringLiteral("cannot write into ") + folder;
        return false;
    }
    // The order matters: the first step writes ca.key and ca.crt, the second server.key and
    // server.csr, and the third signs that request with the files of the first.
    const QList<QStringList> steps = {
        QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + kEcKey
            + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                          QStringLiteral("ca.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                          QStringLiteral("-subj"), QStringLiteral("/CN=Quovi Test CA"),
                          QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                          QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
        QStringList{QStringLiteral("req"), QStringLiteral("-new")} + kEcKey
            + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                          QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
        QStringList{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                    QStringLiteral("-CA"), QStringLiteral("ca.crt"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                    QStringLiteral("-set_serial"), QStringLiteral("2"), QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-extfile"), QStringLiteral("server.ext"), QStringLiteral("-out"),
                    QStringLiteral("server.crt")},
    };
    for (const QStringList &step : steps) {
        // A successful step stores an empty text, so the loop ends at the first failure with its
        // message kept.
        m_errorString = runOpenssl(folder, step);
        if (!m_errorString.isEmpty())
            return false;
    }
    m_ca = QSslCertificate(readFile(folder + QStringLiteral("/ca.crt")));
    m_serverCertificate = QSslCertificate(readFile(folder + QStringLiteral("/server.crt")));
    // QSslKey has to be told the algorithm; it must match the key type in kEcKey.
    m_serverKey = QSslKey(readFile(folder + QStringLiteral("/server.key")), QSsl::Ec);
    if (m_ca.isNull() || m_serverCertificate.isNull() || m_serverKey.isNull())
        m_errorString = QStringLiteral("the certificates made by openssl could not be read");
    return isValid();
}

QSslConfiguration TestCertificates::clientConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // This replaces the list, so the system's authorities drop out.
    configuration.setCaCertificates({m_ca});
    return configuration;
}

void TestCertificates::trustInProcess() const
{
    // The default stays changed until another one is set; a request that carries its own
    // configuration does not use it.
    QSslConfiguration::setDefaultConfiguration(clientConfiguration());
}
