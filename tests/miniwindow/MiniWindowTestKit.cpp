/*
 * Supplies the mini window's tests with settings, style sheets, items and a pair of side forms,
 * and reads back what widgets show. freshSettings() comes first, since it registers the resources
 * and installs the settings that installApplicationSheet() reads. A fixture then goes through
 * makeWindow(), attach() and dropWindow() for each test.
 */
#include "MiniWindowTestKit.h"

#include "app/QApp.h"
#include "engine/ProcessedImageData.h"
#include "resources/QuoviResources.h"
#include "settings/GlobalSettings.h"
#include "support/ScopedProgramObject.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QXmlStreamReader>

#include <memory>
#include <optional>

namespace MiniWindowTestKit {

GlobalSettings *freshSettings()
{
    // Made in this order, the program's own settings object is installed
    // again before the kit's last one is deleted at exit.
    static std::unique_ptr<GlobalSettings> settings;
    static std::optional<ScopedSettings> installed;
    initQuoviResources();
    auto next = std::make_unique<GlobalSettings>();
    // Only the first call creates the scoped installer; later calls just swap the pointer, so the
    // installer lives until exit.
    if (installed)
        QApp::setSettings(next.get());
    else
        installed.emplace(next.get());
    // The move deletes the previous settings object, so it must follow the installation of the new
    // one. Pointers from earlier calls dangle from here on.
    settings = std::move(next);
    return settings.get();
}

void loadShowScanToAppMsg(GlobalSettings *settings, bool show)
{
    QXmlStreamReader reader(QStringLiteral("<Settings ver=\"14\"><showScanToAppMsg value=\"%1\"/></Settings>")
                                .arg(int(show)));
    if (!settings->readXml(reader))
        qFatal("the settings did not take the flag");
}

EngineLanguageMeta engineLanguage(const GlobalSettings *settings, const QString &id)
{
    for (const EngineLanguageMeta &language : settings->getEngineLanguages()) {
        if (language.id == id)
            return language;
    }
    return EngineLanguageMeta();
}

void installApplicationSheet(Qt::LayoutDirection direction)
{
    QFile file(direction == Qt::RightToLeft ? QStringLiteral(":/StyleSheetRTL.qss")
                                            : QStringLiteral(":/StyleSheetLTR.qss"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("no application style sheet");
    const QString sheet = QString::fromUtf8(file.readAll());
    qApp->setStyleSheet(GlobalSettings::applyColorMap(sheet, QApp::getSettings()->getColorMap()));
}

void addSides()
{
    QTest::addColumn<int>("side");
    QTest::newRow("left") << 0;
    QTest::newRow("right") << 1;
}

QList<QWidget *> widgetTree(QWidget *root)
{
    // findChildren() searches all levels but leaves out the root itself, so the root is put in
    // front.
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    return widgets;
}

QStringList textsWithTokens(QWidget *root)
{
    const QString token = QStringLiteral("#COLMAP_");
    QStringList found;
    for (QWidget *widget : widgetTree(root)) {
        if (widget->styleSheet().contains(token))
            found << widget->objectName() + QStringLiteral(": ") + widget->styleSheet();
        // Checked apart from the style, so one label can give two lines.
        if (auto *label = qobject_cast<QLabel *>(widget); label && label->text().contains(token))
            found << widget->objectName() + QStringLiteral(": ") + label->text();
    }
    return found;
}

void SideFormsFixture::makeWindow()
{
    m_left = std::make_unique<MiniForm>();
    m_right = std::make_unique<MiniRightForm>();
    m_controller = std::make_unique<MiniMasterForm>();
}

void SideFormsFixture::dropWindow()
{
    // m_form is set only by attach(), so a test that attached nothing skips the clearing. The
    // controller must still exist for this call and is then destroyed before the forms it was
    // given.
    if (m_form)
        m_controller->setCurrentData({});
    m_form = nullptr;
    m_controller.reset();
    m_left.reset();
    m_right.reset();
}

void SideFormsFixture::attach(int side)
{
    // The cast gives both branches one pointer type. Any non-zero side picks the right form, but
    // the number also becomes the WidgetSide, so pass 0 or 1.
    m_form = side ? static_cast<MiniInterface *>(m_right.get()) : m_left.get();
    m_controller->setUI(m_form, WidgetSide(side));
}

QSharedPointer<ProcessedImageData> item(const QString &text, enumValidationResultStatus quality)
{
    auto made = QSharedPointer<ProcessedImageData>::create();
    made->set_Text(&text);
    made->set_ScanCorrection(quality);
    return made;
}

QString pictureOf(const QPushButton *button)
{
    const QString sheet = button->styleSheet();
    // The order decides when a sheet names several pictures: one with both "help.png" and
    // "error.png" gives "error.png".
    for (const char *picture : {"error.png", "help-activated.png", "help.png"}) {
        if (sheet.contains(QLatin1String(picture)))
            return QLatin1String(picture);
    }
    return sheet;
}

} // namespace MiniWindowTestKit
