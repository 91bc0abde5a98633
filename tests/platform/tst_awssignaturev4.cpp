/*
 * Checks AwsSignatureV4 both as a whole and stage by stage, with a fixed key pair and a fixed
 * clock so that the results repeat exactly. The table test signs complete requests and compares
 * the full Authorization value. Separate tests pin the canonical request, the string to sign and
 * the signing key, so a table failure can be traced to the stage that broke. The last test covers
 * temporary credentials.
 */
#include "platform/net/AwsSignatureV4.h"

#include <QtTest>

// Cases of the published Signature Version 4 test suite and the IAM example.
class TestAwsSignatureV4 : public QObject
{
    Q_OBJECT

private:
    // Holds no session token, which is why the table rows expect no x-amz-security-token among the
    // signed headers.
    static AwsSignatureV4::Credentials exampleCredentials()
    {
        return {QStringLiteral("AKIDEXAMPLE"), QStringLiteral("wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY"), {}};
    }
    // Must be UTC: the signer writes this instant as 20150830T123600Z and its date into the
    // credential scope, and both feed the signature.
    static QDateTime exampleTime() { return QDateTime(QDate(2015, 8, 30), QTime(12, 36), Qt::UTC); }

private slots:
    // Values are streamed in column order and must match the column types exactly. Plain literals
    // would be stored as QString, hence the explicit QByteArray around each one.
    void suite_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<AwsSignatureV4::Headers>("headers");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("signedHeaders");
        QTest::addColumn<QByteArray>("signature");

        const QByteArray host = "example.amazonaws.com";
        const QString service = QStringLiteral("service");
        // Only Host is passed in; x-amz-date appears in the signed list because sign() adds it.
        QTest::newRow("get-vanilla") << service << QByteArray("GET") << QByteArray("/") << QByteArray()
                                     << AwsSignatureV4::Headers{{"Host", host}} << QByteArray()
                                     << QByteArray("host;x-amz-date")
                                     << QByteArray("5fa00fa31553b73ebf1942676e86291e8372ff2a2260956d9b8aae1d763fbf31");
        // Differs from get-vanilla in the method alone, so the method must reach the hash.
        QTest::newRow("post-vanilla") << service << QByteArray("POST") << QByteArray("/") << QByteArray()
                                      << AwsSignatureV4::Headers{{"Host", host}} << QByteArray()
                                      << QByteArray("host;x-amz-date")
                                      << QByteArray("5da7c1a2acd57cee7505fc6676e4e544621c30862966e37dddb68e92efbe5d6b");
        // The parameters arrive out of order; the signature holds only if they are sorted to
        // Param1=value1&Param2=value2 before hashing.
        QTest::newRow("get-vanilla-query-order-key-case")
            << service << QByteArray("GET") << QByteArray("/") << QByteArray("Param2=value2&Param1=value1")
            << AwsSignatureV4::Headers{{"Host", host}} << QByteArray() << QByteArray("host;x-amz-date")
            << QByteArray("b97d918cfa904a5beff61c982a1b6f458b799221646efd99d3219ec94cdf2500");
        // The path is already percent-encoded. Encoding it again, to /%25E1%2588%25B4, would give
        // another signature.
        QTest::newRow("get-utf8") << service << QByteArray("GET") << QByteArray("/%E1%88%B4") << QByteArray()
                                  << AwsSignatureV4::Headers{{"Host", host}} << QByteArray()
                                  << QByteArray("host;x-amz-date")
                                  << QByteArray("8318018e0b0f223aa2bbf98705b62bb787dc9c0e678f255a891fd03141be5d85");
        // The leading space of " value1" must go, and inner runs of spaces shrink to one even
        // between quotes: "a   b   c" is signed as "a b c".
        QTest::newRow("get-header-value-trim")
            << service << QByteArray("GET") << QByteArray("/") << QByteArray()
            << AwsSignatureV4::Headers{{"Host", host}, {"My-Header1", " value1"}, {"My-Header2", "\"a   b   c\""}}
            << QByteArray() << QByteArray("host;my-header1;my-header2;x-amz-date")
            << QByteArray("acc3ed3afb60bb290fc8d2dd0098b9911fcaa05412b367055dee359757a9c736");
        // The one row with a body, so the one that shows its content entering the payload hash.
        QTest::newRow("post-x-www-form-urlencoded")
            << service << QByteArray("POST") << QByteArray("/") << QByteArray()
            << AwsSignatureV4::Headers{{"Content-Type", "application/x-www-form-urlencoded"}, {"Host", host}}
            << QByteArray("Param1=value1") << QByteArray("content-type;host;x-amz-date")
            << QByteArray("ff11897932ad3f4e8b18135d722051e5ac45fc38421b1da7b9d196a0fe09473a");
        QTest::newRow("iam-list-users")
            << QStringLiteral("iam") << QByteArray("GET") << QByteArray("/")
            << QByteArray("Action=ListUsers&Version=2010-05-08")
            << AwsSignatureV4::Headers{{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"},
                                       {"Host", "iam.amazonaws.com"}}
            << QByteArray() << QByteArray("content-type;host;x-amz-date")
            << QByteArray("5d672d79c15b13162d9279b0855cfba6789a8edb4c82c400e06b5924a6f2b5d7");
    }

    void suite()
    {
        QFETCH(QString, service);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, query);
        // A local copy that sign() extends, so one row's added headers do not reach another.
        QFETCH(AwsSignatureV4::Headers, headers);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, signedHeaders);
        QFETCH(QByteArray, signature);

        const AwsSignatureV4 signer(exampleCredentials(), QStringLiteral("us-east-1"), service);
        const QByteArray authorization = signer.sign(method, path, query, headers, body, exampleTime());

        QCOMPARE(authorization,
                 "AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20150830/us-east-1/" + service.toLatin1()
                     + "/aws4_request, SignedHeaders=" + signedHeaders + ", Signature=" + signature);
        // The caller has to send the date that was signed, so sign() must leave it in the list,
        // spelled exactly like this.
        QVERIFY(headers.contains({QByteArray("X-Amz-Date"), QByteArray("20150830T123600Z")}));
    }

    void canonicalRequestAndStringToSign()
    {
        // The date is supplied by hand because canonicalRequest() is called directly, without
        // sign() to add it.
        const AwsSignatureV4::Headers headers{{"Host", "example.amazonaws.com"}, {"X-Amz-Date", "20150830T123600Z"}};
        const QByteArray canonical = AwsSignatureV4::canonicalRequest(
            "GET", "/", "", headers, AwsSignatureV4::signedHeaderNames(headers), QByteArray());
        // The empty third line is the empty query, the later one closes the header block, and the
        // final line is the hash of the empty body.
        QCOMPARE(canonical, QByteArray("GET\n/\n\nhost:example.amazonaws.com\nx-amz-date:20150830T123600Z\n\n"
                                       "host;x-amz-date\n"
                                       "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
        QCOMPARE(AwsSignatureV4::stringToSign(canonical, exampleTime(), "20150830/us-east-1/service/aws4_request"),
                 QByteArray("AWS4-HMAC-SHA256\n20150830T123600Z\n20150830/us-east-1/service/aws4_request\n"
                            "bb579772317eb040ac9ed261061d46c1f17a8133879d6129b6e1c25292927e63"));
    }

    void signingKeyOfTheIamExample()
    {
        const AwsSignatureV4 signer(exampleCredentials(), QStringLiteral("us-east-1"), QStringLiteral("iam"));
        // The key is raw bytes, turned into hex only for comparison. It depends on date, region
        // and service but not on the request, so it also serves the iam-list-users row.
        QCOMPARE(signer.signingKey(exampleTime()).toHex(),
                 QByteArray("c4afb1cc5771d871763a393e44b703571b55cc28424d1a5e86da6ed3c154a4b9"));
    }

    void sessionTokenIsSentAndSigned()
    {
        AwsSignatureV4::Credentials credentials = exampleCredentials();
        credentials.sessionToken = QStringLiteral("token");
        const AwsSignatureV4 signer(credentials, QStringLiteral("us-east-1"), QStringLiteral("service"));
        AwsSignatureV4::Headers headers{{"Host", "example.amazonaws.com"}};
        const QByteArray authorization = signer.sign("POST", "/", "", headers, QByteArray(), exampleTime());

        QVERIFY(headers.contains({QByteArray("X-Amz-Security-Token"), QByteArray("token")}));
        // The trailing comma proves that the list ends here, with the token sorted after the date.
        QVERIFY(authorization.contains("SignedHeaders=host;x-amz-date;x-amz-security-token,"));
    }
};

QTEST_GUILESS_MAIN(TestAwsSignatureV4)
#include "tst_awssignaturev4.moc"
