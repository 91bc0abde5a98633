/*
 * Turns environment variables into changes of the running program: extra certificate authorities
 * go into the process-wide default TLS configuration, and a capture object is attached to the mini
 * window. The two steps are independent, so an unusable certificate file is logged and the capture
 * is still set up.
 */
#include "app/TestEnvironment.h"

#include "app/MiniWindowCapture.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace {

Q_LOGGING_CATEGORY(lcTestEnvironment, "quovi.app.testenvironment")

} // namespace

void TestEnvironment::apply(MiniMasterForm *miniWindow, QObject *parent)
{
    const QString authorities = qEnvironmentVariable("QUOVI_TRUSTED_CA_FILE");
    if (!authorities.isEmpty())
        trustAuthorities(authorities);

    const QString captureFolder = qEnvironmentVariable("QUOVI_MINIWINDOW_CAPTURE_DIR");
    if (captureFolder.isEmpty())
        return;
    // mkpath() also succeeds when the folder already exists, so a later run can use the same one.
    if (!QDir().mkpath(captureFolder)) {
        qCWarning(lcTestEnvironment).noquote() << "cannot make the capture folder" << captureFolder;
        return;
    }
    qCInfo(lcTestEnvironment).noquote() << "capturing the mini window into" << captureFolder;
    new MiniWindowCapture(miniWindow, captureFolder, parent);
}

void TestEnvironment::trustAuthorities(const QString &path)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(path, QSsl::Pem);
    if (certificates.isEmpty()) {
        qCWarning(lcTestEnvironment).noquote() << "no certificate authority in" << path;
        return;
    }
    // The current default is extended and set back, so its existing authorities stay; sockets
    // created earlier keep their old configuration.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
    qCInfo(lcTestEnvironment).noquote() << "trusting" << certificates.size() << "more certificate authorities from"
                                        << path;
}
