/*
 * Drives an ErrorMessageForm through its real buttons and its blocking ShowMessage call, then
 * reads texts, heights and geometry back from the named parts of the form. The anonymous helpers
 * find and click those parts; showMessage runs a test's callback from inside the modal run, so a
 * callback has to end that run itself. The mirroring test changes the layout direction of the
 * whole application, which cleanup() puts back after each test function.
 */
#include "widgets/ErrorMessageForm.h"

#include "resources/QuoviResources.h"
#include "support/FormPart.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

void click(QWidget &form, const char *button)
{
    QTest::mouseClick(formPart<QPushButton>(form, button), Qt::LeftButton);
}

// Shows the popup with ShowMessage and runs `during` inside its modal run;
// returns whether ShowMessage came back.
bool showMessage(ErrorMessageForm &form, QWidget *parent, const std::function<void()> &during)
{
    // Set only when the timer had to end the run, so a popup that nothing closed becomes a failed
    // QVERIFY in the caller instead of a test program that hangs.
    bool rescued = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    // The lambda refers to locals, but the timer is a local too: once ShowMessage returns in time,
    // the timer is destroyed with this function and can no longer fire.
    QObject::connect(&rescue, &QTimer::timeout, [&]() {
        rescued = true;
        form.hide();
    });
    // Both timers have to be started before ShowMessage, which blocks. They fire from its event
    // loop: the callback as soon as that loop runs, the rescue after five seconds.
    rescue.start(5000);
    QTimer::singleShot(0, during);
    // The details come first, then the text above and the text below; showMessageFillsTexts relies
    // on this order.
    form.ShowMessage(parent, QStringLiteral("engine exited with 3"), QStringLiteral("<b>Problem</b>"),
                     QStringLiteral("Try again"));
    return !rescued;
}

// -1 when the part's middle lies in the popup's left half, 1 in its right.
int halfOf(const QWidget &form, const char *name)
{
    // The middle is mapped to the popup because a part's own coordinates start at its own corner.
    // In a popup 600 wide a middle at x 89 gives -1, and one at exactly 300 gives 1.
    const QWidget *part = formPart<QWidget>(form, name);
    return part->mapTo(&form, part->rect().center()).x() < form.width() / 2 ? -1 : 1;
}

// The parts whose side the direction decides, with their half of the popup
// in a left-to-right language.
const QList<QPair<const char *, int>> kPartHalves{{"frameText", -1},     {"lblBook", 1}, {"pbErrorClose", 1},
                                                  {"pbShowDetails", -1}, {"pbOk", 1}};

// Every text of the popup's context in capitals.
class ShoutingTranslator : public QTranslator
{
public:
    // A null string for another context makes Qt go on to the next translator or the source text,
    // so only the popup's own texts change. "Okay" becomes "OKAY".
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QByteArray(context) == "ErrorMessageForm" ? QString::fromUtf8(source).toUpper() : QString();
    }
    // A QTranslator without loaded data counts as empty, and installing an empty one sends no
    // LanguageChange event. The popup would then never hear of the new language.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestErrorMessageForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startsCollapsed();
    void buttonsFollowTheLanguage();
    void detailsToggleHeightAndText();
    void showMessageFillsTexts();
    void showMessageEnds_data();
    void showMessageEnds();
    void detailsLeftOpenStayOpen();
    void nullParentBlocksTheApplication();
    void mirrorsWithTheLanguage_data();
    void mirrorsWithTheLanguage();
    void cleanup();
};

// Runs even when a QCOMPARE has left a test function early, so a failed right-to-left row does not
// mirror the tests after it.
void TestErrorMessageForm::cleanup()
{
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestErrorMessageForm::initTestCase()
{
    initQuoviResources();
}

// A fresh popup shows its two buttons whole and keeps the details folded
// away, where they cannot be edited either.
void TestErrorMessageForm::startsCollapsed()
{
    ErrorMessageForm form;
    form.show();
    QVERIFY(formPart<QPlainTextEdit>(form, "plainTextEdit")->isHidden());
    QVERIFY(formPart<QPlainTextEdit>(form, "plainTextEdit")->isReadOnly());
    QCOMPARE(formPart<QPushButton>(form, "pbShowDetails")->text(), QStringLiteral("Show Details"));
    for (const char *name : {"pbOk", "pbShowDetails"}) {
        const QWidget *button = formPart<QPushButton>(form, name);
        QVERIFY2(button->isVisible(), name);
        // The whole rectangle has to fit, not just the corner: a button cut off at the popup's
        // lower edge fails here although it counts as visible.
        QVERIFY2(form.rect().contains(QRect(button->mapTo(&form, QPoint(0, 0)), button->size())), name);
    }
}

// A popup made before the interface language was loaded shows its buttons
// in that language.
void TestErrorMessageForm::buttonsFollowTheLanguage()
{
    ErrorMessageForm form;
    ShoutingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The application passes LanguageChange on to its windows as posted events, so without this
    // the texts would be compared before the popup has been told.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(formPart<QPushButton>(form, "pbOk")->text(), QStringLiteral("OKAY"));
    QCOMPARE(formPart<QPushButton>(form, "pbShowDetails")->text(), QStringLiteral("SHOW DETAILS"));
    // Removing the translator announces a language change again, and the popup has to find its way
    // back to the source texts.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(formPart<QPushButton>(form, "pbOk")->text(), QStringLiteral("Okay"));
}

void TestErrorMessageForm::detailsToggleHeightAndText()
{
    ErrorMessageForm form;
    form.show();
    click(form, "pbShowDetails");
    QVERIFY(form.isVisible());
    // Opening adds 75 pixels to the collapsed height of 380, and the second click below has to
    // take away exactly as many.
    QCOMPARE(form.height(), 455);
    QVERIFY(!formPart<QPlainTextEdit>(form, "plainTextEdit")->isHidden());
    QCOMPARE(formPart<QPushButton>(form, "pbShowDetails")->text(), QStringLiteral("Hide Details"));
    QCOMPARE(formPart<QPushButton>(form, "pbShowDetails")->geometry(), QRect(30, 405, 120, 30));
    QCOMPARE(formPart<QLabel>(form, "lblLine")->geometry(), QRect(1, 381, 598, 2));

    click(form, "pbShowDetails");
    QCOMPARE(form.height(), 380);
    QCOMPARE(formPart<QPushButton>(form, "pbShowDetails")->text(), QStringLiteral("Show Details"));
}

void TestErrorMessageForm::showMessageFillsTexts()
{
    ErrorMessageForm form;
    // The texts are collected during the run and compared after it. A failing QCOMPARE inside the
    // callback would leave only the callback, before the click that ends the run.
    QString top, bottom, details;
    QVERIFY(showMessage(form, nullptr, [&]() {
        top = formPart<QLabel>(form, "lblTopText")->text();
        bottom = formPart<QLabel>(form, "lblBottomText")->text();
        details = formPart<QPlainTextEdit>(form, "plainTextEdit")->toPlainText();
        click(form, "pbOk");
    }));
    QCOMPARE(top, QStringLiteral("<b>Problem</b>"));
    QCOMPARE(bottom, QStringLiteral("Try again"));
    QCOMPARE(details, QStringLiteral("engine exited with 3"));
}

void TestErrorMessageForm::showMessageEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("okay") << QStringLiteral("pbOk");
    QTest::newRow("close button") << QStringLiteral("pbErrorClose");
    // Without a button name the test calls close() on the form, as a request from the window
    // system would.
    QTest::newRow("close request") << QString();
}

void TestErrorMessageForm::showMessageEnds()
{
    QFETCH(QString, how);
    ErrorMessageForm form;
    QVERIFY(showMessage(form, nullptr, [&]() {
        if (how.isEmpty())
            form.close();
        else
            click(form, how.toLatin1().constData());
    }));
    QVERIFY(form.isHidden());
}

// The same form is shown twice, and the second run does not touch the details button, so the
// height it reads is the state left by the first.
void TestErrorMessageForm::detailsLeftOpenStayOpen()
{
    ErrorMessageForm form;
    QVERIFY(showMessage(form, nullptr, [&]() {
        click(form, "pbShowDetails");
        click(form, "pbOk");
    }));
    int height = 0;
    QVERIFY(showMessage(form, nullptr, [&]() {
        height = form.height();
        click(form, "pbErrorClose");
    }));
    QCOMPARE(height, 455);
}

void TestErrorMessageForm::nullParentBlocksTheApplication()
{
    QWidget other;
    other.show();
    ErrorMessageForm form;
    QWidget *modal = nullptr;
    QVERIFY(showMessage(form, nullptr, [&]() {
        // Asked during the run, because once it is over there is no modal widget left to compare
        // with.
        modal = QApplication::activeModalWidget();
        click(form, "pbOk");
    }));
    QCOMPARE(modal, &form);
}

void TestErrorMessageForm::mirrorsWithTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("detailsOpen");
    // Each locale gives two rows, "en_US" and "en_US, details open" for example, so both layouts
    // go through the change of direction.
    for (const QString &locale : {QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("he_IL")}) {
        QTest::addRow("%s", qPrintable(locale)) << locale << false;
        QTest::addRow("%s, details open", qPrintable(locale)) << locale << true;
    }
}

// The popup is laid out in the language's direction, also when the language
// changes while it is shown and when the details open or close afterwards:
// in a right-to-left language the texts start at the right, aligned right,
// with the picture to their left, and the buttons change sides.
void TestErrorMessageForm::mirrorsWithTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(bool, detailsOpen);
    ErrorMessageForm form;
    form.show();
    if (detailsOpen)
        click(form, "pbShowDetails");

    // Only the direction is taken from the locale, no translation is loaded. Hebrew gives
    // right-to-left, the other two left-to-right.
    const Qt::LayoutDirection direction = QLocale(locale).textDirection();
    QApplication::setLayoutDirection(direction);
    QCOMPARE(form.layoutDirection(), direction);
    // Turns the expected halves round: pbOk, listed with 1, is expected at -1 for he_IL.
    const int mirrored = direction == Qt::RightToLeft ? -1 : 1;
    // The first round checks the layout as the change of direction left it. The click at its end
    // opens or closes the details, so the second round checks the other layout in the same
    // direction.
    for (int toggle = 0; toggle < 2; ++toggle) {
        for (const auto &part : kPartHalves)
            QCOMPARE(halfOf(form, part.first), part.second * mirrored);
        for (const char *name : {"lblTopText", "lblBottomText"}) {
            const QLabel *label = formPart<QLabel>(form, name);
            // Qt swaps a plain left or right alignment when it draws right to left, so the stored
            // value alone does not tell which side the text is on.
            const Qt::Alignment shown = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            QCOMPARE(bool(shown & Qt::AlignRight), direction == Qt::RightToLeft);
        }
        for (const char *name : {"pbOk", "pbShowDetails", "lblLine"}) {
            const QWidget *part = formPart<QWidget>(form, name);
            QVERIFY2(form.rect().contains(QRect(part->mapTo(&form, QPoint(0, 0)), part->size())), name);
        }
        click(form, "pbShowDetails");
    }

    // Not just tidying up: the popup is still shown and has to follow the way back as well.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    for (const auto &part : kPartHalves)
        QCOMPARE(halfOf(form, part.first), part.second);
}

QTEST_MAIN(TestErrorMessageForm)
#include "tst_errormessageform.moc"
