/*
 * Decides whether a newer release exists and offers its download. makeUpdateReq stores this
 * program's version and sends it out by signal; the reply enters through
 * updateReqResultReadyHandler, which stores the server's version and address and then lets
 * showUpdateWindow decide. The request has to come first, because the comparison reads the version
 * that makeUpdateReq stored.
 */
#include "services/AutoUpdate.h"

#include "platform/LinkOpener.h"
#include "platform/SystemInfo.h"
#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"

#include "ui_AutoUpdate.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QUrl>
#include <QVersionNumber>
#include <QXmlStreamReader>

namespace {
Q_LOGGING_CATEGORY(lcUpdate, "quovi.services.update")

const char kProgramVersion[] = "4.0.8";
} // namespace

AutoUpdate::AutoUpdate(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::AutoUpdate>())
{
    // Flags before widgets: a window that has its widgets goes through all
    // of them again when its flags change.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    // Also connects the on_..._clicked slots by object name, so renaming such a slot or its widget
    // in the form cuts the connection.
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    ui->checkBox->hide();
}

AutoUpdate::~AutoUpdate() = default;

bool AutoUpdate::isAutoUpdateChecked() const
{
    return ui->checkBox->isChecked();
}

void AutoUpdate::setUpdateCheckbox(bool checked)
{
    // setChecked does not emit clicked, so on_checkBox_clicked stays quiet and a value received
    // from outside is not sent back.
    ui->checkBox->setChecked(checked);
}

void AutoUpdate::updateCheckBoxHandler(bool status)
{
    setUpdateCheckbox(status);
}

bool AutoUpdate::isServerVersionHigher(const QString &current, const QString &server)
{
    // With "4.0.8" as current, "4.0.10" is higher because 10 > 8, though it sorts lower as text.
    // An equal version or an empty server text gives false.
    const QVersionNumber serverVersion = QVersionNumber::fromString(server);
    return !serverVersion.isNull()
        && QVersionNumber::compare(serverVersion, QVersionNumber::fromString(current)) > 0;
}

void AutoUpdate::checkForUpdatesHandler()
{
    makeUpdateReq();
}

void AutoUpdate::makeUpdateReq()
{
    m_currentVersion = QLatin1String(kProgramVersion);
    emit sendUpdateRequest(m_currentVersion, SystemInfo::platformName(), QStringLiteral("quovi"), QString());
}

void AutoUpdate::updateReqResultReadyHandler(QString response, bool isError)
{
    qCDebug(lcUpdate).noquote() << "the response is: " << response;
    // After an error the fields keep what they held. showUpdateWindow still runs, since ticking
    // the box on the first start does not depend on the reply.
    if (!isError)
        parseResponse(response);
    showUpdateWindow();
}

bool AutoUpdate::isUpdateAvialabe() const
{
    return isServerVersionHigher(m_currentVersion, m_serverVersion);
}

void AutoUpdate::on_updateButton_clicked()
{
    // The address comes from a network reply: only a web address goes to
    // the desktop, never a local file or another program's scheme.
    const QUrl url(m_url);
    if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        LinkOpener::instance().open(url);
    else
        qCWarning(lcUpdate) << "the download address is not a web address; not opened";
    close();
}

void AutoUpdate::on_cancelButton_clicked()
{
    close();
}

void AutoUpdate::on_checkBox_clicked()
{
    emit updateLookForUpdateCB(ui->checkBox->isChecked());
}

void AutoUpdate::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void AutoUpdate::parseResponse(const QString &response)
{
    // Malformed XML ends the loop, and values read before the error stay in the fields.
    QXmlStreamReader reader(response);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = reader.name();
        if (name == QLatin1String("ErrorMessage")) {
            qCDebug(lcUpdate).noquote() << "an error had occurred\t" << reader.readElementText();
        } else if (name == QLatin1String("Version")) {
            m_serverVersion = reader.readElementText();
            qCDebug(lcUpdate).noquote() << "\t" << m_serverVersion;
        } else if (name == QLatin1String("Url")) {
            m_url = reader.readElementText();
            qCDebug(lcUpdate).noquote() << "\t" << m_url;
        }
    }
}

void AutoUpdate::showUpdateWindow()
{
    // Comes before the test below so that the first run can already show the dialog. The signal is
    // emitted by hand because setting the box from code does not run the click slot.
    if (ProgramObjects::getSettings() && ProgramObjects::getSettings()->getIsFirstStart()) {
        setUpdateCheckbox(true);
        emit updateLookForUpdateCB(true);
    }
    if (!isAutoUpdateChecked() || !isUpdateAvialabe())
        return;
    show();
    setFixedSize(size());
}
