// The application object's interface language, layout direction and style
// sheets, on a whole application object with its real windows.
#include "app/QApp.h"
#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniRightForm.h"
#include "onboarding/TourForm.h"
#include "preferences/PreferencesForm.h"
#include "resources/QuoviResources.h"
#include "settings/GlobalSettings.h"
#include "tests/support/LogCapture.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

namespace {

const QString kTokenPrefix = QStringLiteral("#COLMAP_");
const QString kNoParse = QStringLiteral("Could not parse");

QString resourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString sheetWithColours(const QString &path)
{
    return GlobalSettings::applyColorMap(resourceText(path), QApp::getSettings()->getColorMap());
}

QString sheetPath(Qt::LayoutDirection direction)
{
    return direction == Qt::RightToLeft ? QStringLiteral(":/StyleSheetRTL.qss") : QStringLiteral(":/StyleSheetLTR.qss");
}

// The application object's one window of that class.
template<class Window>
Window *window()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<Window *>(widget))
            return found;
    }
    return nullptr;
}

// The right side form, the tour and the settings window are made when
// first asked for; the first row of the language table asks after its
// switch, so they are made in Hebrew and must come up right to left, with
// its sheet.
TourForm *tourForm()
{
    return QApp::getInstance()->getTourForm();
}

// The windows whose layout direction the language follows.
QList<QWidget *> directedWindows()
{
    return {QApp::getInstance()->getPreferencesForm(), QApp::getInstance()->getMiniRightForm(), tourForm()};
}

} // namespace

class TestInterfaceLanguage : public QObject
{
    Q_OBJECT
private slots:
    void languageTable_data();
    void languageTable();
    void localeWithoutFileLeavesNoTranslator();
    void germanReachesTheMiniWindow();
    void sameDirectionRestylesNothing();
    void sheetsParse_data();
    void sheetsParse();
    void namedSelectors_data();
    void namedSelectors();
    void sheetTokens();
    void automaticDirectionKeepsTheSheet();
    void hookedWindowsGetTheEditionColours();
    void cleanup();

private:
    QApp &app() { return *QApp::getInstance(); }
    void load(const QString &name)
    {
        QLocale locale(name);
        app().loadLanguage(locale);
    }
};

void TestInterfaceLanguage::cleanup()
{
    load(QStringLiteral("en_US"));
}

void TestInterfaceLanguage::languageTable_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");

    QTest::newRow("Hebrew") << "he_IL" << int(Qt::RightToLeft) << "QObject" << "Settings" << "הגדרות";
    QTest::newRow("English") << "en_US" << int(Qt::LeftToRight) << "MiniMasterForm"
                             << "CONNECTED_SCAN_SCANNING_TEXT" << "Scan a line of text to see it here";
    QTest::newRow("German") << "de_DE" << int(Qt::LeftToRight) << "QObject" << "Settings" << "Einstellungen";
    QTest::newRow("French, no file") << "fr_FR" << int(Qt::LeftToRight) << "MiniMasterForm"
                                     << "CONNECTED_SCAN_SCANNING_TEXT" << "CONNECTED_SCAN_SCANNING_TEXT";
    QTest::newRow("Arabic, no file, own direction") << "ar_EG" << int(Qt::RightToLeft) << "QObject" << "Settings"
                                                    << "Settings";
}

void TestInterfaceLanguage::languageTable()
{
    QFETCH(QString, locale);
    QFETCH(int, direction);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, shown);
    const auto layout = Qt::LayoutDirection(direction);

    load(locale);

    QCOMPARE(QApp::getCurrentLanguage(), locale);
    QCOMPARE(QLocale().name(), locale);
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source)), shown);
    QCOMPARE(QGuiApplication::layoutDirection(), layout);
    for (QWidget *window : directedWindows())
        QCOMPARE(window->layoutDirection(), layout);
    // The left form hangs from the left screen edge in every language.
    QCOMPARE(window<MiniForm>()->layoutDirection(), Qt::LeftToRight);
    const QString sheet = sheetWithColours(sheetPath(layout));
    QVERIFY(!sheet.isEmpty());
    QCOMPARE(app().styleSheet(), sheet);
    QVERIFY(!app().styleSheet().contains(kTokenPrefix));
    QCOMPARE(tourForm()->styleSheet(), sheet);
    QCOMPARE(tourForm()->findChild<QWidget *>(QStringLiteral("tourStackedWidget"))->styleSheet(), sheet);
    QCOMPARE(window<MiniForm>()->styleSheet(), sheet);
}

// The translator of the earlier language goes; the windows fall back to the
// source texts, which are mostly translation keys.
void TestInterfaceLanguage::localeWithoutFileLeavesNoTranslator()
{
    load(QStringLiteral("de_DE"));
    QCOMPARE(QCoreApplication::translate("QObject", "Battery"), QStringLiteral("Akku"));

    LogCapture log;
    load(QStringLiteral("pt_BR"));
    QCOMPARE(QCoreApplication::translate("QObject", "Battery"), QStringLiteral("Battery"));
    QCOMPARE(QCoreApplication::translate("MiniMasterForm", "DISCONNECTED_SCAN_SCANNING_TEXT"),
             QStringLiteral("DISCONNECTED_SCAN_SCANNING_TEXT"));
    QCOMPARE(log.count(QStringLiteral("File name for translation is ") + GlobalSettings::s_ApplicationPath
                       + QStringLiteral("/kavri_pt_BR.qm")),
             1);
}

void TestInterfaceLanguage::germanReachesTheMiniWindow()
{
    auto *placeholder = window<MiniForm>()->findChild<QLabel *>(QStringLiteral("lblScanningText"));
    QVERIFY(placeholder);
    load(QStringLiteral("en_US"));
    QTRY_COMPARE(placeholder->text(), QStringLiteral("Connect your scanner to start scanning"));

    load(QStringLiteral("de_DE"));
    QTRY_COMPARE(placeholder->text(),
                 QStringLiteral("Schließen Sie Ihren Scanner an,\num mit dem Scannen zu beginnen"));

    load(QStringLiteral("he_IL"));
    QTRY_COMPARE(placeholder->text(), QStringLiteral("חבר את הסורק כדי להתחיל לסרוק"));
}

namespace {

// Counts the style changes any widget receives while it lives.
class StyleChangeCounter : public QObject
{
public:
    StyleChangeCounter() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange && watched->isWidgetType())
            ++count;
        return false;
    }
};

} // namespace

// A language of the same direction keeps every sheet: no widget is styled
// again, while the texts follow the language.
void TestInterfaceLanguage::sameDirectionRestylesNothing()
{
    load(QStringLiteral("en_US"));
    StyleChangeCounter counter;
    load(QStringLiteral("de_DE"));
    QCOMPARE(counter.count, 0);
    QCOMPARE(QCoreApplication::translate("QObject", "Settings"), QStringLiteral("Einstellungen"));
    load(QStringLiteral("he_IL"));
    QVERIFY(counter.count > 0);
}

void TestInterfaceLanguage::sheetsParse_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("left to right") << "en_US";
    QTest::newRow("right to left") << "he_IL";
}

// Qt reports a sheet it cannot parse with a warning when a widget is
// polished with it; every window of the application is polished here.
void TestInterfaceLanguage::sheetsParse()
{
    QFETCH(QString, locale);
    LogCapture log;
    load(locale);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        window->ensurePolished();
        for (QWidget *child : window->findChildren<QWidget *>())
            child->ensurePolished();
    }
    QWidget probe;
    probe.ensurePolished();
    QCOMPARE(log.count(kNoParse), 0);
    // No token reaches the style sheet parser either.
    QCOMPARE(log.count(kTokenPrefix), 0);

    // The capture sees the warning of a sheet that does not parse.
    probe.setStyleSheet(QStringLiteral("QWidget#probe { color: "));
    probe.ensurePolished();
    QVERIFY(log.count(kNoParse) > 0);
}

void TestInterfaceLanguage::namedSelectors_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("selector");
    const QStringList both = {
        "QWidget#TourForm",
        "#tourStackedWidget",
        "#pbTourNext",
        "#pbTourBack",
        "#pbTranslateArrow",
        "#pbTourHeader",
        "QFrame#frameMain",
        "#frameMain[urgent=\"true\"]",
        "#frameMain[error=\"true\"]",
        "#frameSmall",
        "#midOCRFrameTriangle",
        "#endOCRFrameTriangle",
        "#pbMinimize",
        "#pbMaximize",
        "#pbShowInfo",
        "#pbShowInfo[error=\"true\"]",
        "#pbtnPrevOcr",
        "#pbtnPrevOcr:hover",
        "#pbtnPrevOcr:pressed",
        "#pbtnPrevOcr:disabled",
        "#pbtnNextOcr",
        "#pbtnNextOcr:hover",
        "#pbtnNextOcr:pressed",
        "#pbtnNextOcr:disabled",
        "#pbtnFirstOcr:hover",
        "#pbtnLastOcr:hover",
        "#pbOpenHideOcrAndTrans",
        "#pbInputLangMore",
        "#lblOcrStack",
    };
    const QStringList leftToRightOnly = {
        "#pbShowTranslation:hover",
        "#pbShowTranslation:checked",
        "#pbShowTranslation[enabled=\"false\"]",
    };
    for (const QString &selector : both) {
        QTest::addRow("LTR %s", qPrintable(selector)) << ":/StyleSheetLTR.qss" << selector;
        QTest::addRow("RTL %s", qPrintable(selector)) << ":/StyleSheetRTL.qss" << selector;
    }
    for (const QString &selector : leftToRightOnly)
        QTest::addRow("LTR %s", qPrintable(selector)) << ":/StyleSheetLTR.qss" << selector;
}

// Each selector heads a rule (possibly in a list of selectors).
void TestInterfaceLanguage::namedSelectors()
{
    QFETCH(QString, sheet);
    QFETCH(QString, selector);
    const QRegularExpression rule(QRegularExpression::escape(selector) + QStringLiteral("\\s*[,{]"));
    QVERIFY2(resourceText(sheet).contains(rule), qPrintable(selector));
}

// The left-to-right sheet takes its colours from the colour map; the
// right-to-left one has fixed colours only.
void TestInterfaceLanguage::sheetTokens()
{
    const QString ltr = resourceText(QStringLiteral(":/StyleSheetLTR.qss"));
    QSet<QString> tokens;
    const QRegularExpression token(QStringLiteral("#COLMAP_[A-Z]"));
    for (auto it = token.globalMatch(ltr); it.hasNext();)
        tokens.insert(it.next().captured());
    QCOMPARE(tokens, (QSet<QString>{"#COLMAP_A", "#COLMAP_B", "#COLMAP_E"}));
    const QString rtl = resourceText(QStringLiteral(":/StyleSheetRTL.qss"));
    QVERIFY(!rtl.isEmpty());
    QCOMPARE(sheetWithColours(QStringLiteral(":/StyleSheetRTL.qss")), rtl);
}

void TestInterfaceLanguage::automaticDirectionKeepsTheSheet()
{
    load(QStringLiteral("he_IL"));
    const QString sheet = app().styleSheet();
    window<MiniForm>()->setStyleSheet(window<MiniForm>()->styleSheet() + QStringLiteral("QLabel{color:#COLMAP_B;}"));

    app().setLayoutDir(Qt::LayoutDirectionAuto);

    QCOMPARE(app().styleSheet(), sheet);
    QCOMPARE(window<MiniForm>()->styleSheet(), sheet + QStringLiteral("QLabel{color:#2c3d4c;}"));
}

void TestInterfaceLanguage::hookedWindowsGetTheEditionColours()
{
    QWidget *tour = tourForm();
    auto *label = new QLabel(QStringLiteral("<span style=\"color:#COLMAP_A\">x</span>"), tour);
    tour->setStyleSheet(QStringLiteral("QWidget#TourForm{background:#COLMAP_B;}"));

    app().applayStyles();

    QCOMPARE(tour->styleSheet(), QStringLiteral("QWidget#TourForm{background:#2c3d4c;}"));
    QCOMPARE(label->text(), QStringLiteral("<span style=\"color:#00adbb\">x</span>"));
    delete label;
}

int main(int argc, char *argv[])
{
    initQuoviResources();
    QApp::initTypes();
    QApp app(QStringLiteral("tst_interfacelanguage"), argc, argv);
    // The folder the program finds its translation files in.
    GlobalSettings::s_ApplicationPath = QStringLiteral(QUOVI_TRANSLATIONS_DIR);
    TestInterfaceLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interfacelanguage.moc"
