/*
 * Checks the exact strings PcInfoManager builds to describe the machine, the program and the
 * scanner. The inputs are fixed by fakes: the processor comes from a FakeHostHardware passed to
 * each constructor, the operating system from an installed FakeSystemInfo, the rest from settings
 * loaded fresh for each run. Whole documents are compared, so element order counts as much as
 * content. The last tests cover the two joined forms, one cut together from the three documents
 * and one flat list of elements.
 */
#include "support/DefaultSettings.h"
#include "support/FakeHostHardware.h"
#include "support/FakeSystemInfo.h"
#include "support/ScopedPlatformObject.h"

#include "services/PcInfoManager.h"
#include "settings/GlobalSettings.h"

#include <QtTest>

#include <memory>

namespace {
// Its length also serves as the offset at which combinedDescriptionHasNoDeclaration() cuts each
// document.
const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\"?>");
}

// The descriptions of computer, program and scanner sent to the registrar.
class TestPcInfoManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void numberOfProcessors_data();
    void numberOfProcessors();
    void machineDocumentEscapesItsTexts();
    void softwareDocument_data();
    void softwareDocument();
    void hardwareDocument();
    void combinedDescriptionHasNoDeclaration();
    void flatPartsKeepTextsUnescaped();

private:
    // Valid only between init() and cleanup(), since the pointer behind it is empty outside them.
    GlobalSettings *settings() const { return m_settings->get(); }

    std::unique_ptr<DefaultSettings> m_settings;
    // Declared before m_systemInstalled, which is built from it, so it is constructed first and
    // destroyed last. The first three texts are joined without separators into the OS version, and
    // the "&" in the third shows whether a document escapes it.
    FakeSystemInfo m_system{QStringLiteral("Debian GNU/Linux"), QStringLiteral("12"), QStringLiteral("R&D"),
                            QStringLiteral("en_US")};
    const ScopedPlatformObject<SystemInfo> m_systemInstalled{m_system};
};

// Runs before each test function and each data row, so a setting changed by one test does not
// reach the next.
void TestPcInfoManager::init()
{
    m_settings = std::make_unique<DefaultSettings>();
    QVERIFY(m_settings->load());
}

void TestPcInfoManager::cleanup()
{
    m_settings.reset();
}

// A count of 0 stands for an unknown number and is described as 1; other counts pass through, so 8
// stays 8.
void TestPcInfoManager::numberOfProcessors_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("described");
    QTest::newRow("unknown") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("eight") << 8 << 8;
}

void TestPcInfoManager::numberOfProcessors()
{
    QFETCH(int, count);
    QFETCH(int, described);
    const PcInfoManager info(FakeHostHardware(QStringLiteral("cpu"), count));
    QCOMPARE(info.getNumberOfProcessors(), described);
    QVERIFY(info.getMachineXml().contains(QStringLiteral("<NumOfProcessors>%1</NumOfProcessors>").arg(described)));
}

// The getter returns the OS version as plain text, while the document turns "&" into "&amp;" and
// "<i5>" into "&lt;i5&gt;".
void TestPcInfoManager::machineDocumentEscapesItsTexts()
{
    const PcInfoManager info(FakeHostHardware(QStringLiteral("Core <i5>"), 4));
    QCOMPARE(info.getOsVersion(), QStringLiteral("Debian GNU/Linux12R&D"));
    QCOMPARE(info.getMachineXml(),
             kDeclaration
                 + QStringLiteral("<Machine><OSVersion>Debian GNU/Linux12R&amp;D</OSVersion><WordSize>0</WordSize>"
                                  "<ProcessorType>Core &lt;i5&gt;</ProcessorType>"
                                  "<NumOfProcessors>4</NumOfProcessors></Machine>"));
}

void TestPcInfoManager::softwareDocument_data()
{
    QTest::addColumn<bool>("readAloud");
    QTest::addColumn<QString>("sayOutLoud");
    QTest::newRow("read-aloud on") << true << QStringLiteral("True");
    QTest::newRow("read-aloud off") << false << QStringLiteral("False");
}

void TestPcInfoManager::softwareDocument()
{
    QFETCH(bool, readAloud);
    QFETCH(QString, sayOutLoud);
    // The setter gets this separate variable, so readAloud remains the value to compare with.
    bool on = readAloud;
    settings()->setTtsEngineEnabled(on);
    // Confirms that the setting took effect, so a later mismatch points to the document and not to
    // the settings.
    QCOMPARE(settings()->ttsEnabled(), readAloud);
    const PcInfoManager info(FakeHostHardware(QStringLiteral("cpu"), 2));
    const EngineLanguageMeta language = settings()->getSelectedEngineLanguage();
    QCOMPARE(info.getSoftwareXml(),
             kDeclaration + QStringLiteral("<Software><ProductVersion>") + settings()->getPackageVersion()
                 + QStringLiteral("</ProductVersion><LanguageID>") + language.id
                 + QStringLiteral("</LanguageID><LanguageName>") + language.name
                 + QStringLiteral("</LanguageName><SerialNumber></SerialNumber><SayOutLoud>") + sayOutLoud
                 + QStringLiteral("</SayOutLoud><Log><![CDATA[N/A]]></Log><ErrorLog><![CDATA[N/A]]></ErrorLog>"
                                  "</Software>"));
}

void TestPcInfoManager::hardwareDocument()
{
    const PcInfoManager info(FakeHostHardware(QStringLiteral("cpu"), 2));
    QCOMPARE(info.getHardwareXml(),
             kDeclaration
                 + QStringLiteral("<Hardware><ScannerVersion>?\?\?</ScannerVersion>"
                                  "<ScannerDriverVersion>?\?\?</ScannerDriverVersion></Hardware>"));
}

// The expected value drops the declaration from each document with mid() and joins the remainders
// in the order machine, software, hardware.
void TestPcInfoManager::combinedDescriptionHasNoDeclaration()
{
    const PcInfoManager info(FakeHostHardware(QStringLiteral("cpu"), 2));
    const int declaration = kDeclaration.size();
    QCOMPARE(info.getInfo(), info.getMachineXml().mid(declaration) + info.getSoftwareXml().mid(declaration)
                                 + info.getHardwareXml().mid(declaration));
    QVERIFY(info.getInfo().startsWith(QStringLiteral("<Machine>")));
    QVERIFY(!info.getInfo().contains(QStringLiteral("<?xml")));
}

// In contrast to the machine document, "Pen <7>" and "R&D" appear here exactly as given. The
// processor count of 0 again becomes 1.
void TestPcInfoManager::flatPartsKeepTextsUnescaped()
{
    settings()->setStatisticsScannerName(QStringLiteral("Pen <7>"));
    const PcInfoManager info(FakeHostHardware(QStringLiteral("Core i5"), 0));
    QCOMPARE(info.getPcInfoParts(),
             QStringLiteral("<ScannerName>Pen <7></ScannerName><OSVersion>Debian GNU/Linux12R&D</OSVersion>"
                            "<WordSize>0</WordSize><ProcessorType>Core i5</ProcessorType>"
                            "<NumOfProcessors>1</NumOfProcessors><ProductVersion>")
                 + settings()->getPackageVersion() + QStringLiteral("</ProductVersion>"));
}

QTEST_GUILESS_MAIN(TestPcInfoManager)
#include "tst_pcinfomanager.moc"
