/*
 * Checks the tip dialog by handing showGuide() scan results made by makeItem() and reading back
 * texts, video address, picture and position. One dialog, built in initTestCase(), serves nearly
 * all tests, so what one call leaves behind is there for the next. Tests that depend on an earlier
 * state therefore set it up themselves with a showGuide() call. Without a translator the texts are
 * the translation keys, which lets the tests see which key was chosen for a status.
 */
#include "support/FakeTranslator.h"
#include "support/TitleArea.h"

#include "engine/ProcessedImageData.h"
#include "onboarding/GuideForm.h"

#include <QApplication>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QVideoWidget>
#include <QtTest>

namespace {

using Item = QSharedPointer<ProcessedImageData>;

// A default QSize is empty, so callers that leave it out get an item without a picture. Otherwise
// the buffer holds one byte per pixel, each 0x80: a 200 by 30 scan takes 6000 bytes.
Item makeItem(enumValidationResultStatus status, QSize picture = QSize())
{
    auto item = Item::create();
    item->set_ScanCorrection(status);
    if (!picture.isEmpty()) {
        const QByteArray bytes(picture.width() * picture.height(), char(0x80));
        item->set_ProcessedImage(&bytes, picture.width(), picture.height());
    }
    return item;
}

} // namespace

// The scanning-tip dialog: the tip and video per scan-quality result, the
// scan's picture, closing and dragging.
class TestGuideForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noPlayerBeforeTheFirstTip();
    void tip_data();
    void tip();
    void resultWithoutTipKeepsThePrevious();
    void translationsNameTheTexts();
    void picture_data();
    void picture();
    void closing_data();
    void closing();
    void closeButtonAtTheHeadersEnd_data();
    void closeButtonAtTheHeadersEnd();
    void dragging_data();
    void dragging();

private:
    QString text(const char *name) const;
    QString shownVideo() const;
    QLabel *errorLabel() const;

    // Kept for the whole run and not rebuilt between tests, so its texts, video and visibility
    // carry over.
    std::unique_ptr<GuideForm> m_form;
};

void TestGuideForm::initTestCase()
{
    m_form = std::make_unique<GuideForm>();
}

// Reads the text as a property, which works for labels and buttons alike. The name must exist in
// the form, as the found object is used unchecked.
QString TestGuideForm::text(const char *name) const
{
    const QObject *widget = m_form->findChild<QObject *>(QLatin1String(name));
    return widget->property("text").toString();
}

// Reaches the player through the video widget it is bound to, so the answer is what that widget
// would show. Before a player is bound the cast gives null and the result is an empty string.
QString TestGuideForm::shownVideo() const
{
    auto *video = m_form->findChild<QVideoWidget *>();
    auto *player = qobject_cast<QMediaPlayer *>(video->mediaObject());
    return player ? player->currentMedia().request().url().toLocalFile() : QString();
}

// Takes the first label found inside the animation frame, so another label placed there could be
// picked up instead.
QLabel *TestGuideForm::errorLabel() const
{
    return m_form->findChild<QWidget *>(QStringLiteral("frameAnimationHolder"))->findChild<QLabel *>();
}

// A dialog never shown holds no media pipeline.
void TestGuideForm::noPlayerBeforeTheFirstTip()
{
    // Uses a dialog of its own, since the shared one may already have a player from another test.
    GuideForm form;
    QVERIFY(form.findChildren<QMediaPlayer *>().isEmpty());
    form.showGuide(makeItem(enumValidationResultStatus::SLOW_BAD));
    QCOMPARE(form.findChildren<QMediaPlayer *>().size(), 1);
}

void TestGuideForm::tip_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("key");
    // The position follows the enum's numbers, shifted by one because status 1 comes first: status
    // 4 takes keys[3], "SLOW_JERKY_BAD". A change in the enum's order has to be repeated here.
    const char *keys[] = {"SLOW_BAD",         "JERKY_BAD",         "TEXTOUT_BAD",           "SLOW_JERKY_BAD",
                          "SLOW_TEXTOUT_BAD", "JERKY_TEXTOUT_BAD", "SLOW_JERKY_TEXTOUT_BAD"};
    for (int status = 1; status <= 7; ++status)
        QTest::newRow(keys[status - 1]) << status << QString::fromLatin1(keys[status - 1]);
}

// Without a translation loaded every key stands for itself, the video file
// name included; no such video exists, so the player reports an error.
void TestGuideForm::tip()
{
    QFETCH(int, status);
    QFETCH(QString, key);
    m_form->showGuide(makeItem(enumValidationResultStatus(status)));

    QVERIFY(m_form->isVisible());
    QCOMPARE(text("labelScanProblem"), QStringLiteral("GUIDE_PROBLEM_") + key);
    QCOMPARE(text("labelScanSolution"), QStringLiteral("GUIDE_SOLUTION_") + key);
    // The file name is itself a translated text, appended to the program's directory. For status 1
    // and no translator it ends in "/SLOW_BAD_FILE".
    QCOMPARE(shownVideo(), QCoreApplication::applicationDirPath() + QStringLiteral("/") + key + QStringLiteral("_FILE"));
    QCOMPARE(text("lbGuideHeader"), QStringLiteral("SCANNING TIP"));
    QCOMPARE(text("label_3"), QStringLiteral("Your actual scan:"));
    QCOMPARE(text("pbOk"), QStringLiteral("Ok, Got it!"));
    // The player reports its error some time after the call, so the label is polled for up to 30
    // seconds. The next check makes sure that a reason follows the prefix.
    QTRY_VERIFY_WITH_TIMEOUT(errorLabel()->text().startsWith(QLatin1String("Error: ")), 30000);
    QVERIFY(errorLabel()->text().size() > int(qstrlen("Error: ")));
}

void TestGuideForm::resultWithoutTipKeepsThePrevious()
{
    m_form->showGuide(makeItem(enumValidationResultStatus::JERKY_BAD));
    const QString video = shownVideo();
    // Hidden in between, so the visibility check below proves that a result without a tip still
    // opens the dialog.
    m_form->hide();
    m_form->showGuide(makeItem(enumValidationResultStatus::OK));
    QVERIFY(m_form->isVisible());
    QCOMPARE(text("labelScanProblem"), QStringLiteral("GUIDE_PROBLEM_JERKY_BAD"));
    QCOMPARE(text("labelScanSolution"), QStringLiteral("GUIDE_SOLUTION_JERKY_BAD"));
    QCOMPARE(shownVideo(), video);
}

// Each interface language names its own video; the texts come from the
// translation, header and button included, on every call.
void TestGuideForm::translationsNameTheTexts()
{
    FakeTranslator translator;
    translator.add("GuideForm", "GUIDE_PROBLEM_TEXTOUT_BAD", QStringLiteral("Out of the line"));
    translator.add("GuideForm", "GUIDE_SOLUTION_TEXTOUT_BAD", QStringLiteral("Keep the tip on the line"));
    translator.add("GuideForm", "TEXTOUT_BAD_FILE", QStringLiteral("tips/out-of-line.mp4"));
    translator.add("GuideForm", "SCANNING TIP", QStringLiteral("SCAN-TIPP"));
    translator.add("GuideForm", "Ok, Got it!", QStringLiteral("Verstanden"));
    QCoreApplication::installTranslator(&translator);
    m_form->showGuide(makeItem(enumValidationResultStatus::TEXTOUT_BAD));
    // The translator is gone before the texts are read, so they must have been fetched during the
    // showGuide() call. The translated video name holds a subdirectory, which is kept in the path
    // under the program's directory.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(text("labelScanProblem"), QStringLiteral("Out of the line"));
    QCOMPARE(text("labelScanSolution"), QStringLiteral("Keep the tip on the line"));
    QCOMPARE(shownVideo(), QCoreApplication::applicationDirPath() + QStringLiteral("/tips/out-of-line.mp4"));
    QCOMPARE(text("lbGuideHeader"), QStringLiteral("SCAN-TIPP"));
    QCOMPARE(text("pbOk"), QStringLiteral("Verstanden"));
    m_form->hide();
}

void TestGuideForm::picture_data()
{
    QTest::addColumn<QSize>("scan");
    QTest::newRow("scan picture") << QSize(200, 30);
    QTest::newRow("no picture") << QSize();
}

void TestGuideForm::picture()
{
    QFETCH(QSize, scan);
    m_form->showGuide(makeItem(enumValidationResultStatus::SLOW_BAD, scan));
    auto *holder = m_form->findChild<QLabel *>(QStringLiteral("lblScanHolder"));
    // Returned by value, so a holder without a picture gives a null pixmap of size 0 by 0. That
    // row comes after the one with a scan on the same dialog, so it also shows that the old
    // picture is removed. The 200 by 30 scan becomes 354 by 78, a factor of 1.77 across and 2.6
    // down.
    const QPixmap shown = holder->pixmap(Qt::ReturnByValue);
    // Stretched over the whole holder, whatever the scan's proportions.
    QCOMPARE(shown.size(), scan.isEmpty() ? QSize(0, 0) : QSize(354, 78));
}

void TestGuideForm::closing_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("got it") << "pbOk";
    // Despite its name, this button is the close picture in the header.
    QTest::newRow("close picture") << "pbShowCorrections";
}

void TestGuideForm::closing()
{
    QFETCH(QString, button);
    m_form->showGuide(makeItem(enumValidationResultStatus::SLOW_BAD));
    QTest::mouseClick(m_form->findChild<QPushButton *>(button), Qt::LeftButton);
    QVERIFY(m_form->isHidden());
}

void TestGuideForm::closeButtonAtTheHeadersEnd_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("left to right") << int(Qt::LeftToRight);
    QTest::newRow("right to left") << int(Qt::RightToLeft);
}

// The close button stands at the header's trailing end, clear of its title,
// also after a switch of direction while the dialog lives.
void TestGuideForm::closeButtonAtTheHeadersEnd()
{
    QFETCH(int, direction);
    QApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    m_form->showGuide(makeItem(enumValidationResultStatus::SLOW_BAD));
    const QRect close = m_form->findChild<QPushButton *>(QStringLiteral("pbShowCorrections"))->geometry();
    const QRect title = titleArea(*m_form->findChild<QLabel *>(QStringLiteral("lbGuideHeader")));
    // Set back before the checks, since a failing one returns early and the direction belongs to
    // the whole application.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(!close.intersects(title));
    QCOMPARE(close.center().x() < title.center().x(), direction == Qt::RightToLeft);
}

void TestGuideForm::dragging_data()
{
    QTest::addColumn<QString>("handle");
    QTest::addColumn<bool>("moves");
    QTest::newRow("header strip") << "lbGuideHeader" << true;
    QTest::newRow("elsewhere") << "label_3" << false;
}

void TestGuideForm::dragging()
{
    QFETCH(QString, handle);
    QFETCH(bool, moves);
    m_form->showGuide(makeItem(enumValidationResultStatus::SLOW_BAD));
    // Gives the drag a known start. With the grip at (30, 10) and the pointer let go at (400,
    // 300), the dialog must end at (370, 290), so the gripped point stays under the pointer.
    // Dragging on the other label must leave it at (100, 100).
    m_form->move(100, 100);
    auto *label = m_form->findChild<QWidget *>(handle);
    const QPoint grip(30, 10);
    const QPoint target(400, 300);
    // The three events are built before the first is sent, so their local positions refer to the
    // dialog's starting place, while the global ones give the path. A move names no button as its
    // cause but lists the left one as held; the release does the reverse.
    QMouseEvent press(QEvent::MouseButtonPress, grip, label->mapToGlobal(grip), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, label->mapFromGlobal(target), target, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, label->mapFromGlobal(target), target, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers at once, so the position can be compared without waiting.
    QCoreApplication::sendEvent(label, &press);
    QCoreApplication::sendEvent(label, &move);
    QCoreApplication::sendEvent(label, &release);
    QCOMPARE(m_form->pos(), moves ? target - grip : QPoint(100, 100));
    m_form->hide();
}

QTEST_MAIN(TestGuideForm)
#include "tst_guideform.moc"
