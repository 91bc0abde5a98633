// The application object's style sheets, colour tokens, layout direction and
// interface language.
#include "app/QApp.h"

#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniRightForm.h"
#include "onboarding/TourForm.h"
#include "preferences/PreferencesForm.h"
#include "settings/GlobalSettings.h"
#include "widgets/QCloseableWidget.h"

#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QLoggingCategory>
#include <QStyle>

Q_LOGGING_CATEGORY(lcLanguage, "quovi.app.language")

namespace {

const char kTranslationPrefix[] = "/kavri_";
const char kTranslationSuffix[] = ".qm";

// The sheet for a layout direction with the edition's values in place of the
// colour-map tokens; empty when the direction has no sheet or the resource
// does not open.
QString styleSheetFor(Qt::LayoutDirection direction)
{
    QString resource;
    if (direction == Qt::RightToLeft)
        resource = QStringLiteral(":/StyleSheetRTL.qss");
    else if (direction == Qt::LeftToRight)
        resource = QStringLiteral(":/StyleSheetLTR.qss");
    else
        return QString();
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    const QString sheet = QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
    return GlobalSettings::applyColorMap(sheet, QApp::getSettings()->getColorMap());
}

void repolishAndRepaint(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->repaint();
}

void setSheet(QWidget *widget, const QString &sheet)
{
    widget->setStyleSheet(sheet);
    repolishAndRepaint(widget);
}

} // namespace

void QApp::HandleStyleChange(QWidget *widget)
{
    const ColorMapTable colorMap = getSettings()->getColorMap();
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.append(widget);
    // Every sheet is replaced before any widget is polished or painted, so
    // no widget is ever styled with a sheet that still holds tokens.
    for (QWidget *current : qAsConst(widgets)) {
        if (auto *label = qobject_cast<QLabel *>(current)) {
            // Setting a label's text drops its picture, so only a text with
            // tokens is set again.
            const QString text = GlobalSettings::applyColorMap(label->text(), colorMap);
            if (text != label->text()) {
                label->setText(QString());
                label->setText(text);
            }
        }
        const QString sheet = GlobalSettings::applyColorMap(current->styleSheet(), colorMap);
        if (sheet != current->styleSheet())
            current->setStyleSheet(sheet);
    }
    for (QWidget *current : qAsConst(widgets))
        repolishAndRepaint(current);
    repolishAndRepaint(widget);
}

void QApp::applayStyles()
{
    for (QCloseableWidget *window : qAsConst(m_CloseHooks))
        HandleStyleChange(window);
}

void QApp::setLayoutDir(Qt::LayoutDirection direction)
{
    setLayoutDirection(direction);
    m_PreferencesForm->setLayoutDirection(direction);
    m_MiniForm->setLayoutDirection(direction);
    m_MiniRightForm->setLayoutDirection(direction);
    m_TourForm->setLayoutDirection(direction);

    const QString sheet = styleSheetFor(direction);
    if (!sheet.isEmpty()) {
        setStyleSheet(sheet);
        setSheet(m_TourForm.get(), sheet);
        QString tourSheet = sheet;
        m_TourForm->setLayoutStyle(&tourSheet);
        setSheet(m_PreferencesForm.get(), sheet);
        setSheet(m_MiniForm.get(), sheet);
        setSheet(m_MiniRightForm.get(), sheet);
        m_MiniForm->setLayoutStyle();
        m_MiniRightForm->setLayoutStyle();
    }
    applayStyles();
}

void QApp::loadLanguage(QLocale &locale)
{
    qCDebug(lcLanguage) << "Locale:" << locale;
    QLocale::setDefault(locale);
    switchTranslator(m_Translator, GlobalSettings::s_ApplicationPath + QLatin1String(kTranslationPrefix)
                                       + locale.name() + QLatin1String(kTranslationSuffix));
    s_currentLanguage = locale.name();
    setLayoutDir(locale.language() == QLocale::Hebrew ? Qt::RightToLeft : locale.textDirection());
}

void QApp::switchTranslator(QTranslator &translator, const QString &fileName)
{
    qCDebug(lcLanguage).noquote() << "File name for translation is " + fileName;
    removeTranslator(&translator);
    if (translator.load(fileName))
        installTranslator(&translator);
}
