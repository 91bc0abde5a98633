// The application object's style sheets, colour tokens, layout direction and
// interface language.
#include "app/QApp.h"

#include "app/AppWindows.h"

#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniRightForm.h"
#include "onboarding/TourForm.h"
#include "preferences/PreferencesForm.h"
#include "settings/GlobalSettings.h"
#include "widgets/ColourTokens.h"
#include "widgets/QCloseableWidget.h"
#include "widgets/Repolish.h"

#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>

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

} // namespace

bool QApp::installStartSheet()
{
    const QString sheet = styleSheetFor(layoutDirection());
    if (!sheet.isEmpty() && styleSheet() != sheet)
        setStyleSheet(sheet);
    return !sheet.isEmpty();
}

void QApp::HandleStyleChange(QWidget *widget)
{
    applyProgramColourTokens(widget);
}

void QApp::applayStyles()
{
    for (QCloseableWidget *window : m_Windows->hookedWindows())
        HandleStyleChange(window);
}

void QApp::setLayoutDir(Qt::LayoutDirection direction)
{
    m_InterfaceDirection = direction;
    setLayoutDirection(direction);
    const QString sheet = styleSheetFor(direction);
    if (!sheet.isEmpty() && styleSheet() != sheet)
        setStyleSheet(sheet);
    if (PreferencesForm *preferences = m_Windows->madePreferencesForm())
        directPreferencesForm(preferences, direction, sheet);
    // The left form hangs from the left screen edge in every language: laid
    // out right to left after it was shown, its content would stand at the
    // far end of its full-width frame, away from the edge.
    MiniForm *left = getMiniForm();
    left->setLayoutDirection(Qt::LeftToRight);
    if (MiniRightForm *right = m_Windows->madeMiniRightForm())
        directMiniRightForm(right, direction, sheet);
    if (TourForm *tour = m_Windows->madeTourForm())
        directTourForm(tour, direction, sheet);
    if (!sheet.isEmpty()) {
        setStyleSheetIfChanged(left, sheet);
        left->setLayoutStyle();
    }
    applayStyles();
}

void QApp::directPreferencesForm(PreferencesForm *preferences, Qt::LayoutDirection direction, const QString &sheet)
{
    preferences->setLayoutDirection(direction);
    if (!sheet.isEmpty())
        setStyleSheetIfChanged(preferences, sheet);
}

void QApp::directMiniRightForm(MiniRightForm *right, Qt::LayoutDirection direction, const QString &sheet)
{
    right->setLayoutDirection(direction);
    if (sheet.isEmpty())
        return;
    setStyleSheetIfChanged(right, sheet);
    right->setLayoutStyle();
}

void QApp::directTourForm(TourForm *tour, Qt::LayoutDirection direction, const QString &sheet)
{
    tour->setLayoutDirection(direction);
    if (sheet.isEmpty())
        return;
    setStyleSheetIfChanged(tour, sheet);
    QString tourSheet = sheet;
    tour->setLayoutStyle(&tourSheet);
}

// Made after the interface language was applied, a window takes the
// direction and sheet setLayoutDir gave the others; made before, it takes
// them from setLayoutDir.
void QApp::styleMadeWindow(MiniRightForm *right)
{
    if (m_InterfaceDirection)
        directMiniRightForm(right, *m_InterfaceDirection, styleSheetFor(*m_InterfaceDirection));
    HandleStyleChange(right);
}

void QApp::styleMadeWindow(PreferencesForm *preferences)
{
    if (m_InterfaceDirection)
        directPreferencesForm(preferences, *m_InterfaceDirection, styleSheetFor(*m_InterfaceDirection));
    HandleStyleChange(preferences);
}

void QApp::styleMadeWindow(TourForm *tour)
{
    if (m_InterfaceDirection)
        directTourForm(tour, *m_InterfaceDirection, styleSheetFor(*m_InterfaceDirection));
    HandleStyleChange(tour);
}

void QApp::loadLanguage(QLocale &locale)
{
    qCDebug(lcLanguage) << "Locale:" << locale;
    QLocale::setDefault(locale);
    // Qt's texts first: each switch retranslates every window, and the last
    // one must find both translations in place.
    switchTranslator(m_QtTranslator, QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QLatin1String("/qtbase_")
                                         + locale.name().section(QLatin1Char('_'), 0, 0)
                                         + QLatin1String(kTranslationSuffix));
    switchTranslator(m_Translator, GlobalSettings::s_ApplicationPath + QLatin1String(kTranslationPrefix)
                                       + locale.name() + QLatin1String(kTranslationSuffix));
    setCurrentLanguage(locale.name());
    setLayoutDir(locale.language() == QLocale::Hebrew ? Qt::RightToLeft : locale.textDirection());
}

void QApp::switchTranslator(QTranslator &translator, const QString &fileName)
{
    qCDebug(lcLanguage).noquote() << "File name for translation is " + fileName;
    removeTranslator(&translator);
    if (translator.load(fileName))
        installTranslator(&translator);
}
