/*
 * Switches start at login on and off through XdgAutostart and checks the desktop entry it leaves
 * behind. Each test runs in a fresh, empty configuration folder set up by init. entryText and
 * writeEntry access the entry file directly, so the tests can compare the object's answers with
 * the actual file and prepare entries that it did not write.
 */
#include "platform/linux/XdgAutostart.h"

#include <QTemporaryDir>
#include <QtTest>

class TestXdgAutostart : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void onOffTwice();
    void otherCopyIsNotUs();
    void hiddenEntryIsOff();
    void pathNeedingQuotes();
    void unwritableFolder();

private:
    QString entryText() const;
    void writeEntry(const QByteArray &text) const;

    std::unique_ptr<QTemporaryDir> m_config;
};

void TestXdgAutostart::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    // Must be set before the entry path is used; it also keeps the tests out of the user's real
    // autostart folder.
    qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
}

QString TestXdgAutostart::entryText() const
{
    QFile file(m_config->filePath(QStringLiteral("autostart/quovi.desktop")));
    // A file that cannot be opened reads as an empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestXdgAutostart::writeEntry(const QByteArray &text) const
{
    QDir(m_config->path()).mkpath(QStringLiteral("autostart"));
    QFile file(m_config->filePath(QStringLiteral("autostart/quovi.desktop")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is closed, and its buffer written out, when it goes out of scope, before the caller
    // creates its XdgAutostart.
    file.write(text);
}

void TestXdgAutostart::onOffTwice()
{
    XdgAutostart autostart(QStringLiteral("/opt/quovi/bin/Quovi"));
    QCOMPARE(XdgAutostart::entryPath(), m_config->filePath(QStringLiteral("autostart/quovi.desktop")));
    QVERIFY(!autostart.isEnabled());
    autostart.setEnabled(true);
    QVERIFY(autostart.isEnabled());
    const QString written = entryText();
    QVERIFY(written.startsWith(QLatin1String("[Desktop Entry]\n")));
    QVERIFY(written.contains(QLatin1String("\nType=Application\n")));
    QVERIFY(written.contains(QLatin1String("\nExec=\"/opt/quovi/bin/Quovi\"\n")));

    // Switching to the state already reached changes nothing: the same text here, and still no
    // file after the second switch-off below.
    autostart.setEnabled(true);
    QCOMPARE(entryText(), written);

    autostart.setEnabled(false);
    QVERIFY(!autostart.isEnabled());
    QVERIFY(!QFile::exists(XdgAutostart::entryPath()));
    autostart.setEnabled(false);
    QVERIFY(!QFile::exists(XdgAutostart::entryPath()));
}

void TestXdgAutostart::otherCopyIsNotUs()
{
    const QByteArray other = "[Desktop Entry]\nType=Application\nExec=\"/home/u/old/Quovi\"\n";
    writeEntry(other);
    XdgAutostart autostart(QStringLiteral("/opt/quovi/bin/Quovi"));
    QVERIFY(!autostart.isEnabled());
    // Switching off leaves an entry that starts another path untouched, while switching on below
    // takes it over.
    autostart.setEnabled(false);
    QCOMPARE(entryText(), QString::fromUtf8(other));
    autostart.setEnabled(true);
    QVERIFY(autostart.isEnabled());
}

void TestXdgAutostart::hiddenEntryIsOff()
{
    // Hidden=true makes a desktop entry count as deleted, even though its Exec line matches;
    // switching on has to remove the key.
    writeEntry("[Desktop Entry]\nType=Application\nExec=\"/opt/quovi/bin/Quovi\"\nHidden=true\n");
    XdgAutostart autostart(QStringLiteral("/opt/quovi/bin/Quovi"));
    QVERIFY(!autostart.isEnabled());
    autostart.setEnabled(true);
    QVERIFY(autostart.isEnabled());
    QVERIFY(!entryText().contains(QLatin1String("Hidden")));
}

void TestXdgAutostart::pathNeedingQuotes()
{
    XdgAutostart autostart(QStringLiteral("/opt/My \"Q\" $app\\x/Quovi"));
    autostart.setEnabled(true);
    // Two layers of escaping add up. Quoting in Exec puts a backslash before a quote, a dollar
    // sign and a backslash, then the string value doubles each backslash. In the file a quote thus
    // has two backslashes before it, and the single backslash of the path becomes four.
    QVERIFY(entryText().contains(QLatin1String("\nExec=\"/opt/My \\\\\"Q\\\\\" \\\\$app\\\\\\\\x/Quovi\"\n")));
    QVERIFY(autostart.isEnabled());
    // The path differs only by the missing "\x", so the whole unescaped path has to be compared.
    QVERIFY(!XdgAutostart(QStringLiteral("/opt/My \"Q\" $app/Quovi")).isEnabled());
}

void TestXdgAutostart::unwritableFolder()
{
    // A file where the autostart folder should be.
    QFile blocker(m_config->filePath(QStringLiteral("autostart")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    XdgAutostart autostart(QStringLiteral("/opt/quovi/bin/Quovi"));
    // Also a check: Qt Test fails the function if the announced warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write the autostart entry")));
    autostart.setEnabled(true);
    QVERIFY(!autostart.isEnabled());
}

QTEST_GUILESS_MAIN(TestXdgAutostart)
#include "tst_xdgautostart.moc"
