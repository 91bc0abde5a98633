/*
 * Runs translation jobs from an item through GoogleTranslator to a local HTTPS server, then checks
 * the returned text, the announcements and the requests that arrived. A test builds an item with
 * makeItem, may replace the server's answer, and usually calls translate(), which blocks for the
 * text and then drains the global thread pool. init() starts a fresh server for each test and
 * points the shared global settings at its port before a job can start. Announcements has to be
 * constructed before the job it records, since it sees only signals emitted after it connects.
 */
#include "translation/GoogleTranslator.h"
#include "translation/TranslationResult.h"

#include "app/QApp.h"
#include "engine/ProcessedImageData.h"
#include "settings/GlobalSettings.h"
#include "support/FakeWebServer.h"
#include "support/ScopedProgramObject.h"
#include "support/TestCertificates.h"

#include <QMutex>
#include <QThreadPool>
#include <QtTest>

namespace {

using Item = QSharedPointer<ProcessedImageData>;
const QString kToken = QStringLiteral("abcdefghij0123456789");
const QString kPath = QStringLiteral("/prod/translate");

LanguageMeta french()
{
    LanguageMeta meta;
    meta.id = QStringLiteral("fr");
    return meta;
}

// With the default language, asking for French is a real translation; passing "fr" makes source
// and target equal, which is the case that needs no request.
Item makeItem(const QString &text, ScanType type = SCAN_TEXT, const QString &languageId = QStringLiteral("en"))
{
    Item item(new ProcessedImageData);
    EngineLanguageMeta language;
    language.id = languageId;
    item->setScanLanguage(language);
    item->setScanType(type);
    item->set_Text(&text);
    return item;
}

// What the item announces, recorded from the thread that announces it.
class Announcements
{
public:
    // The lambda keeps a pointer to this recorder while the connection lasts as long as the item,
    // so the recorder must still exist at the last emission. The tests wait for the global pool
    // before they leave its scope.
    explicit Announcements(const Item &item)
    {
        // A direct connection runs the lambda in the emitting thread, so a line is recorded
        // without an event loop having to run in the item's thread. That is also why the list
        // needs the mutex.
        QObject::connect(item.data(), &ProcessedImageData::processedImageTranslationReady, item.data(),
                         [this](QSharedPointer<ProcessedImageData>, LanguageMeta language, bool isError) {
                             QMutexLocker locker(&m_mutex);
                             m_lines.append(language.id + (isError ? QStringLiteral(" error") : QStringLiteral(" ok")));
                         }, Qt::DirectConnection);
    }
    QStringList lines() const
    {
        QMutexLocker locker(&m_mutex);
        return m_lines;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};

// The gateway's answer to one part: "T:" + the text, with its ampersands
// as HTML character references.
FakeWebServer::Response gatewayAnswer(const FakeWebServer::Request &request)
{
    QString text;
    // The last ocr_text wins if the name occurs twice; without one the text stays empty and the
    // answer is just "T:".
    for (const auto &item : request.queryItems()) {
        if (item.first == QLatin1String("ocr_text"))
            text = item.second;
    }
    FakeWebServer::Response response;
    response.headers = {{"Content-Type", "application/json"}};
    // Escaping also replaces double quotes with character references, so a quote in the text can't
    // end the JSON string early.
    response.body = R"({"data":{"translations":[{"translatedText":")"
        + QString(QStringLiteral("T:") + text).toHtmlEscaped().toUtf8() + R"("}]}})";
    return response;
}

} // namespace

// Jobs started through the translator against a fake gateway; the item's
// own waiting and storing do the rest, as in the program.
class TestTranslationResult : public QObject
{
    Q_OBJECT

private:
    // Asks the item for the French translation and waits for the outcome.
    QString translate(const Item &item)
    {
        const QString text = item->getTranslationTextBlocking(item, french());
        // Once the pool is idle, no job in it can still add a line or a request while the test
        // compares them, or run on when cleanup() deletes the server.
        QThreadPool::globalInstance()->waitForDone();
        return text;
    }

    GoogleTranslator m_translator;
    // Declared after m_translator, so it is constructed later and destroyed earlier: the pointer
    // it was given refers to a living translator for its whole lifetime.
    const ScopedTranslator m_installedTranslator{&m_translator};
    FakeWebServer *m_gateway = nullptr;

private slots:
    void initTestCase()
    {
        QApp::initTypes();
        // A failure in initTestCase() makes Qt Test skip the test functions, so a certificate
        // problem is reported once, with its text, and not as a series of failed translations.
        QVERIFY2(TestCertificates::instance().isValid(), qPrintable(TestCertificates::instance().errorString()));
        TestCertificates::instance().trustInProcess();
    }

    void init()
    {
        // A new server per test starts with an empty request list and drops any responder the
        // previous test installed.
        m_gateway = new FakeWebServer(FakeWebServer::Scheme::Https);
        QVERIFY(m_gateway->isListening());
        m_gateway->setResponder(gatewayAnswer);
        GlobalSettings *settings = QApp::getSettings();
        // The port is known only once the server listens, so the address is written after that
        // check, again for each test.
        settings->setServiceSetting(ServiceSetting::TranslationGatewayAddress,
                                    QStringLiteral("127.0.0.1:%1").arg(m_gateway->port()));
        // Written again each time because missingGatewaySettingsSendNothing() leaves an empty
        // token in the shared settings.
        settings->setServiceSetting(ServiceSetting::TranslationGatewayToken, kToken);
    }

    void cleanup()
    {
        delete m_gateway;
    }

    void sameLanguageNeedsNoRequest()
    {
        const Item item = makeItem(QStringLiteral("bonjour"), SCAN_TEXT, QStringLiteral("fr"));
        QCOMPARE(translate(item), QStringLiteral("bonjour"));
        QVERIFY(m_gateway->requests().isEmpty());
    }

    // An empty string is also what translate() returns for a failure, so this test starts the job
    // directly and relies on the announcement: "fr ok" tells an empty translation from an error.
    void emptyTextIsAnEmptyTranslation()
    {
        const Item item = makeItem(QString());
        Announcements announcements(item);
        item->retriveTranslation(item, french());
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(announcements.lines(), QStringList{QStringLiteral("fr ok")});
        QVERIFY(m_gateway->requests().isEmpty());
    }

    void requestCarriesTheItemsInOrder()
    {
        const Item item = makeItem(QStringLiteral("a;b&c+d"));
        Announcements announcements(item);

        // The semicolon is sent as a comma and so comes back as one; the ampersand and the plus
        // sign survive the round trip.
        QCOMPARE(translate(item), QStringLiteral("T:a,b&c+d"));

        QCOMPARE(announcements.lines(), QStringList{QStringLiteral("fr ok")});
        QCOMPARE(m_gateway->requests().size(), 1);
        const FakeWebServer::Request request = m_gateway->requests().at(0);
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, kPath.toUtf8());
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
        const QList<QPair<QString, QString>> expected{
            {"token", kToken}, {"ocr_text", "a,b&c+d"}, {"ocr_lang", "en"}, {"trans_lang", "fr"}};
        QCOMPARE(request.queryItems(), expected);
        // In form encoding a literal plus stands for a space, so the one in the text has to be
        // percent-encoded. The check uses the raw query because the decoded items no longer show
        // how it was written.
        QVERIFY(!request.rawQuery.contains('+'));
    }

    void characterReferencesAreDecoded()
    {
        // Removing the responder set by init() lets the fixed response below answer.
        m_gateway->setResponder({});
        m_gateway->setResponse(kPath, 200, R"({"data":{"translations":[{"translatedText":"R&amp;D"}]}})");
        QCOMPARE(translate(makeItem(QStringLiteral("R&D"))), QStringLiteral("R&D"));
    }

    // The number and the object without translatedText are skipped, not treated as errors. The two
    // remaining texts are joined without a separator and lose their tags, so "one " and "two" give
    // "one two".
    void everyEntryOfTheReplyIsTaken()
    {
        m_gateway->setResponder({});
        m_gateway->setResponse(
            kPath, 200,
            R"({"data":{"translations":[{"translatedText":"one "},7,{"other":1},{"translatedText":"<b>two</b>"}]}})");
        QCOMPARE(translate(makeItem(QStringLiteral("x"))), QStringLiteral("one two"));
    }

    void tableCellsAreTranslatedOneByOne()
    {
        // The item trims its processed text, so an empty cell can only be
        // an inner one.
        const Item item = makeItem(QStringLiteral("x\t\ty"), SCAN_TABLE);

        QCOMPARE(translate(item), QStringLiteral("T:x\tT:\tT:y"));

        const QList<FakeWebServer::Request> requests = m_gateway->requests();
        QCOMPARE(requests.size(), 3);
        QStringList cells;
        // Item 1 of the query is ocr_text, after the token. The empty middle cell gets its own
        // request, unlike an item whose whole text is empty.
        for (const FakeWebServer::Request &request : requests)
            cells.append(request.queryItems().value(1).second);
        QCOMPARE(cells, QStringList({"x", "", "y"}));
    }

    // Only the middle cell fails. The cell after it is still requested, which makes three
    // requests, but the table as a whole ends in a single error and the two good cells are not
    // kept.
    void failedCellStoresNothing()
    {
        m_gateway->setResponder([](const FakeWebServer::Request &request) {
            if (request.queryItems().value(1).second == QLatin1String("y")) {
                FakeWebServer::Response failure;
                failure.status = 500;
                return failure;
            }
            return gatewayAnswer(request);
        });
        const Item item = makeItem(QStringLiteral("x\ty\tz"), SCAN_TABLE);
        Announcements announcements(item);

        QCOMPARE(translate(item), QString());

        QCOMPARE(m_gateway->requests().size(), 3);
        QCOMPARE(announcements.lines(), QStringList{QStringLiteral("fr error")});
        QCOMPARE(item->getTranslationText(french()), QString());
    }

    // Each reply arrives with status 200, so the error has to come from reading the body.
    void unexpectedRepliesAreErrors_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("no translations") << QByteArray(R"({"data":{}})");
        QTest::newRow("empty body") << QByteArray();
    }

    void unexpectedRepliesAreErrors()
    {
        QFETCH(QByteArray, reply);
        m_gateway->setResponder({});
        m_gateway->setResponse(kPath, 200, reply);
        const Item item = makeItem(QStringLiteral("hello"));
        Announcements announcements(item);

        QCOMPARE(translate(item), QString());
        QCOMPARE(announcements.lines(), QStringList{QStringLiteral("fr error")});
    }

    void slowGatewayIsAnError()
    {
        m_gateway->setResponder([](const FakeWebServer::Request &request) {
            FakeWebServer::Response response = gatewayAnswer(request);
            // One second beyond the limit, so the client gives up before the answer is due; the
            // test therefore takes at least kTimeoutMs.
            response.delayMs = TranslationResult::kTimeoutMs + 1000;
            return response;
        });
        const Item item = makeItem(QStringLiteral("hello"));
        Announcements announcements(item);

        QCOMPARE(translate(item), QString());
        QCOMPARE(announcements.lines(), QStringList{QStringLiteral("fr error")});
    }

    void missingGatewaySettingsSendNothing()
    {
        // The address from init() stays set: a missing token alone is enough to stop the request,
        // and the waiting caller still gets an error.
        QApp::getSettings()->setServiceSetting(ServiceSetting::TranslationGatewayToken, QString());
        const Item item = makeItem(QStringLiteral("hello"));
        Announcements announcements(item);

        QCOMPARE(translate(item), QString());
        QCOMPARE(announcements.lines(), QStringList{QStringLiteral("fr error")});
        QVERIFY(m_gateway->requests().isEmpty());
    }
};

QTEST_MAIN(TestTranslationResult)
#include "tst_translationresult.moc"
