/*
 * Drives the support form through its own widgets, looked up by object name, and checks the alert
 * text, the recorded requests and the modal result. init() gives each test and each data row a new
 * form with a recorder on its request signal. The tests of sending fill the entries, then hand
 * their steps to run(), which plays them inside the form's modal loop. What the steps see is kept
 * in local variables and compared once the loop has ended. A direct call of helpReqResultReady()
 * plays the answer to a request.
 */
#include "support/SignalRecorder.h"
#include "support/TitleArea.h"

#include "onboarding/ContactUsForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// The support request form: its checks, what it announces, how it shows
// the result, and how it ends.
class TestContactUsForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void checks_data();
    void checks();
    void imageWanted_data();
    void imageWanted();
    void success();
    void errorLetsTheUserSendAgain();
    void sendingIgnoresCancel_data();
    void sendingIgnoresCancel();
    void tabLeavesTheDescription();
    void closeButtonAtTheHeadersEnd_data();
    void closeButtonAtTheHeadersEnd();

private:
    template<typename T>
    T *child(const char *name) const
    {
        // The lookup matches both object name and type and gives null when either differs. The
        // callers use the result unchecked, so renaming a widget in the form crashes the test
        // instead of failing a check.
        return m_form->findChild<T *>(QLatin1String(name));
    }
    QString alert() const { return child<QLabel>("lblContactAlert")->text(); }
    void fill(const QString &name, const QString &email, const QString &message);
    void press(const char *button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    // Runs the form modally; steps run in its loop. Returns its result.
    int run(const std::function<void()> &steps);

    std::unique_ptr<ContactUsForm> m_form;
    // Declared after the form it watches, so it is also destroyed before it, the same order
    // cleanup() uses.
    std::unique_ptr<SignalRecorder> m_requests;
};

void TestContactUsForm::init()
{
    m_form = std::make_unique<ContactUsForm>();
    m_requests = std::make_unique<SignalRecorder>();
    // SIGNAL() turns the signature into text that the compiler can't check against the form. The
    // check makes a failed connection show here, not later as a missing request.
    QVERIFY(m_requests->watch(m_form.get(), SIGNAL(sendHelpRequest(QString, QString, QString, bool))));
}

void TestContactUsForm::cleanup()
{
    m_requests.reset();
    m_form.reset();
}

void TestContactUsForm::fill(const QString &name, const QString &email, const QString &message)
{
    child<QLineEdit>("txtContactName")->setText(name);
    child<QLineEdit>("txtContactMail")->setText(email);
    child<QPlainTextEdit>("txtContactMessage")->setPlainText(message);
}

// The zero timer is queued before showModal() blocks, so it fires once the modal loop is running.
// The form is the timer's context object, which drops the call if the form is gone. Steps may
// capture the caller's locals by reference, because run() returns after the loop has ended.
int TestContactUsForm::run(const std::function<void()> &steps)
{
    QTimer::singleShot(0, m_form.get(), [this, steps] {
        steps();
        // Ends a run the steps left open.
        if (m_form->isVisible())
            m_form->hide();
    });
    return m_form->showModal(nullptr, nullptr);
}

// The alert column also tells whether a request is expected: the "Sending ..." rows must emit one,
// the others none. The texts are compared character for character with the form's label.
void TestContactUsForm::checks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("alert");
    const QString sending = QStringLiteral("Sending ...");
    const QString required = QStringLiteral("All fields required ...");
    const QString invalid = QStringLiteral("Vaild email required ...");
    QTest::newRow("name of one blank") << " " << "jo@mail.com" << "help" << sending;
    QTest::newRow("no name") << "" << "jo@mail.com" << "help" << required;
    QTest::newRow("no address") << "Jo" << "" << "help" << required;
    QTest::newRow("no description") << "Jo" << "jo@mail.com" << "" << required;
    // The accepted addresses mark the limits of the check: one character before the at sign is
    // enough, the last part may be as long as "photography", and dots and a plus may stand before
    // the at sign.
    QTest::newRow("one letter before the at sign") << "Jo" << "j@example.com" << "help" << sending;
    QTest::newRow("final part of 11 letters") << "Jo" << "jo@mail.photography" << "help" << sending;
    QTest::newRow("several dotted parts") << "Jo" << "jo.li+x@mail.dept.example.uk" << "help" << sending;
    // From here on, one rule is broken per row. "jo@mail." does have a dot after the at sign but
    // nothing behind it, so looking for a dot alone would let it through.
    QTest::newRow("no dot after the at sign") << "Jo" << "jo@mailcom" << "help" << invalid;
    QTest::newRow("nothing before the at sign") << "Jo" << "@mail.com" << "help" << invalid;
    QTest::newRow("two at signs") << "Jo" << "jo@home@mail.com" << "help" << invalid;
    QTest::newRow("no at sign") << "Jo" << "jo.mail.com" << "help" << invalid;
    QTest::newRow("empty part after a dot") << "Jo" << "jo@mail." << "help" << invalid;
    QTest::newRow("empty part before a dot") << "Jo" << "jo@.mail.com" << "help" << invalid;
    QTest::newRow("blank around the address") << "Jo" << " jo@mail.com" << "help" << invalid;
    QTest::newRow("blank inside the address") << "Jo" << "jo smith@mail.com" << "help" << invalid;
}

void TestContactUsForm::checks()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, alert);
    fill(name, email, message);
    // Read inside the steps, while the form is still up, because run() hides it afterwards.
    // Starting from true means a sending row fails if the steps didn't run.
    bool enabledAfter = true;
    run([&] {
        press("pbOk");
        enabledAfter = m_form->isEnabled();
    });
    const bool sent = alert == QLatin1String("Sending ...");
    QCOMPARE(this->alert(), alert);
    QCOMPARE(enabledAfter, !sent);
    QCOMPARE(m_requests->lines(),
             sent ? QStringList{QStringLiteral("sendHelpRequest(%1, %2, %3, true)").arg(name, email, message)}
                  : QStringList());
}

void TestContactUsForm::imageWanted_data()
{
    QTest::addColumn<bool>("checked");
    QTest::newRow("box checked") << true;
    QTest::newRow("box unchecked") << false;
}

void TestContactUsForm::imageWanted()
{
    QFETCH(bool, checked);
    // Checks the starting state of a new form before changing it; checks() counts on the same
    // default.
    QVERIFY(child<QCheckBox>("cbxContactSendImage")->isChecked());
    child<QCheckBox>("cbxContactSendImage")->setChecked(checked);
    fill(QStringLiteral("Jo"), QStringLiteral("jo@mail.com"), QStringLiteral("help"));
    run([&] { press("pbOk"); });
    // The count comes first because first() on an empty list is not allowed. Index 3 is the fourth
    // signal argument, the bool.
    QCOMPARE(m_requests->arguments().size(), 1);
    QCOMPARE(m_requests->arguments().first().at(3).toBool(), checked);
}

// The same button sends on the first press and closes on the second, once a result without error
// has arrived. The request count staying at 1 proves that the second press didn't send again, and
// result 1 tells this ending from a cancel, which gives 2. The text handed to helpReqResultReady()
// is not what the alert shows.
void TestContactUsForm::success()
{
    fill(QStringLiteral("Jo"), QStringLiteral("jo@mail.com"), QStringLiteral("help"));
    QString shownAfterResult;
    QString buttonAfterResult;
    const int result = run([&] {
        press("pbOk");
        m_form->helpReqResultReady(QStringLiteral("registrar text"), false);
        shownAfterResult = alert();
        buttonAfterResult = child<QPushButton>("pbOk")->text();
        press("pbOk");
    });
    QCOMPARE(result, 1);
    QCOMPARE(shownAfterResult, QStringLiteral("SUCCESS MSG ..."));
    QCOMPARE(buttonAfterResult, QStringLiteral("Close"));
    QCOMPARE(m_requests->lines().size(), 1);

    // The next showing starts editing again; the entries stay.
    QString shownOnShow;
    QString buttonOnShow;
    // fill() is not called again, so a second request can go out just because the entries
    // survived. The form is still sending when these steps end, and run() hides it.
    run([&] {
        shownOnShow = alert();
        buttonOnShow = child<QPushButton>("pbOk")->text();
        press("pbOk");
    });
    QCOMPARE(shownOnShow, QString());
    QCOMPARE(buttonOnShow, QStringLiteral("Submit"));
    QCOMPARE(m_requests->lines().size(), 2);
}

// After a failed request the form must be enabled again and the button must still send. The second
// press therefore raises the count to 2, where after a success it would close the form.
void TestContactUsForm::errorLetsTheUserSendAgain()
{
    fill(QStringLiteral("Jo"), QStringLiteral("jo@mail.com"), QStringLiteral("help"));
    QString shownAfterError;
    QString buttonAfterError;
    bool enabledAfterError = false;
    run([&] {
        press("pbOk");
        m_form->helpReqResultReady(QStringLiteral("Network transport error"), true);
        shownAfterError = alert();
        buttonAfterError = child<QPushButton>("pbOk")->text();
        enabledAfterError = m_form->isEnabled();
        press("pbOk");
    });
    QCOMPARE(shownAfterError, QStringLiteral("ERROR_MSG ..."));
    QCOMPARE(buttonAfterError, QStringLiteral("Submit"));
    QVERIFY(enabledAfterError);
    QCOMPARE(m_requests->lines().size(), 2);
}

void TestContactUsForm::sendingIgnoresCancel_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("cancel") << "pbCancel";
    QTest::newRow("close picture") << "pbClose";
}

void TestContactUsForm::sendingIgnoresCancel()
{
    QFETCH(QString, button);
    fill(QStringLiteral("Jo"), QStringLiteral("jo@mail.com"), QStringLiteral("help"));
    // A failed check inside the steps would leave just the lambda, not the test. The steps
    // therefore set flags, and the checks follow after the loop.
    bool stillShown = false;
    bool closesLater = false;
    const int result = run([&] {
        press("pbOk");
        press(button.toLatin1().constData());
        stillShown = m_form->isVisible();
        // Ends the sending state with an error, so that the same button, ignored a moment ago, now
        // has to close the form. closesLater is read before run() would hide the form itself, so
        // it reports the effect of the button.
        m_form->helpReqResultReady(QString(), true);
        press(button.toLatin1().constData());
        closesLater = !m_form->isVisible();
    });
    QVERIFY(stillShown);
    QVERIFY(closesLater);
    QCOMPARE(result, 2);
}

void TestContactUsForm::tabLeavesTheDescription()
{
    m_form->show();
    // Keyboard focus needs an active window, so the test waits for it before setting the focus.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    auto *message = child<QPlainTextEdit>("txtContactMessage");
    message->setFocus();
    QTRY_VERIFY(message->hasFocus());
    // A plain text edit inserts a tab character by default. The empty text proves that this didn't
    // happen, and the focus check that the key moved on to the picture box.
    QTest::keyClick(message, Qt::Key_Tab);
    QCOMPARE(message->toPlainText(), QString());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(child<QCheckBox>("cbxContactSendImage")));
    m_form->hide();
}

void TestContactUsForm::closeButtonAtTheHeadersEnd_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("left to right") << int(Qt::LeftToRight);
    QTest::newRow("right to left") << int(Qt::RightToLeft);
}

// The close button stands at the header's trailing end, clear of its title,
// also after a switch of direction while the form lives.
void TestContactUsForm::closeButtonAtTheHeadersEnd()
{
    QFETCH(int, direction);
    // The direction is set for the whole application after init() has built the form, so the form
    // has to follow a change while it exists.
    QApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    m_form->show();
    const QRect close = child<QPushButton>("pbClose")->geometry();
    const QRect title = titleArea(*child<QLabel>("labelContactHeader"));
    m_form->hide();
    // Restored before the checks, because a failing check returns at once and would leave the
    // later tests running right to left.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(!close.intersects(title));
    QCOMPARE(close.center().x() < title.center().x(), direction == Qt::RightToLeft);
}

// The test class is declared in a .cpp file, so the moc output has to be included after it for the
// Q_OBJECT parts to be built.
QTEST_MAIN(TestContactUsForm)
#include "tst_contactusform.moc"
