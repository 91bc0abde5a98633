/*
 * Sends mouse, enter and leave events to three small widgets and reads back their signals, dynamic
 * properties, palette and size. QMouseFrame watches its child widgets, reports clicks on them as
 * its own and keeps its marks in the properties "hovered" and "urgent", which style sheets can
 * select on. QMousePushButton only has to report enter and leave, and QResizePB has to take the
 * size of its text.
 */
#include "widgets/QMouseFrame.h"
#include "widgets/QMousePushButton.h"
#include "widgets/QResizePB.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

namespace {

// Delivered directly to the widget, so neither a real pointer nor a shown window is needed.
void sendEnter(QWidget *widget)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(widget, &event);
}

void sendLeave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestHoverControls : public QObject
{
    Q_OBJECT
private slots:
    void frameReleaseOnChildClicksSeveralTimes();
    void frameSingleClickSwallowsRelease();
    void frameWatchesChildrenAddedLater();
    void frameReleaseClearsUrgentOfSetChecked();
    void frameSetCheckedMirrorsChildButton();
    void frameStyleFollowsUrgent();
    void frameHoverMarksItselfAndChildren();
    void frameForgetsRemovedChildren();
    void pushButtonReportsEnterAndLeave();
    void resizeButtonTakesTextWidth_data();
    void resizeButtonTakesTextWidth();
    void resizeButtonKeepsSizeForSameWidth();
};

// Pins the count of the default mode, without disableMultiClickEvents(). It depends on the child:
// a plain QLabel does not accept the release, so Qt offers it to the frame as well, while a
// QPushButton would keep it.
void TestHoverControls::frameReleaseOnChildClicksSeveralTimes()
{
    QMouseFrame frame;
    frame.resize(200, 40);
    auto *label = new QLabel(QStringLiteral("row"), &frame);
    QSignalSpy clicks(&frame, &QMouseFrame::click);
    QTest::mouseClick(label, Qt::LeftButton);
    // The label's filter, the frame's filter once the label passes the
    // release on, and the frame's own release handling.
    QCOMPARE(clicks.count(), 3);
}

void TestHoverControls::frameSingleClickSwallowsRelease()
{
    QMouseFrame frame;
    frame.resize(200, 40);
    auto *button = new QPushButton(QStringLiteral("go"), &frame);
    frame.disableMultiClickEvents();
    QSignalSpy clicks(&frame, &QMouseFrame::click);
    QSignalSpy buttonClicks(button, &QPushButton::clicked);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    // The button's own release handling (which emits clicked) never ran.
    QCOMPARE(buttonClicks.count(), 0);

    // A click on the frame itself is also reported just once, which takes the total from 1 to 2.
    QTest::mouseClick(&frame, Qt::LeftButton, Qt::NoModifier, QPoint(190, 30));
    QCOMPARE(clicks.count(), 2);
}

void TestHoverControls::frameWatchesChildrenAddedLater()
{
    QMouseFrame frame;
    frame.resize(200, 40);
    frame.disableMultiClickEvents();
    // Created after the mode was switched, so the frame has to start watching the button and apply
    // the single-click mode to it as well. A frame that missed it would report 0 clicks.
    auto *late = new QPushButton(QStringLiteral("late"), &frame);
    QSignalSpy clicks(&frame, &QMouseFrame::click);
    QTest::mouseClick(late, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}

void TestHoverControls::frameReleaseClearsUrgentOfSetChecked()
{
    QMouseFrame frame;
    frame.resize(100, 30);
    frame.setChecked(true);
    QCOMPARE(frame.property("urgent").toBool(), true);
    // The press must leave the mark alone; it is the release that clears it.
    QTest::mousePress(&frame, Qt::LeftButton);
    QCOMPARE(frame.property("urgent").toBool(), true);
    QTest::mouseRelease(&frame, Qt::LeftButton);
    QCOMPARE(frame.property("urgent").toBool(), false);
}

void TestHoverControls::frameSetCheckedMirrorsChildButton()
{
    QMouseFrame frame;
    auto *button = new QPushButton(&frame);
    // Qt ignores setChecked() on a button that is not checkable, so the mirrored state could not
    // be seen without this.
    button->setCheckable(true);
    frame.setChildBtn(button);
    frame.setChecked(true);
    QVERIFY(button->isChecked());
    QCOMPARE(button->property("urgent").toBool(), true);
    QCOMPARE(frame.property("urgent").toBool(), true);
    frame.setChecked(false);
    QVERIFY(!button->isChecked());
    QCOMPARE(button->property("urgent").toBool(), false);
}

// The style sheet restyles the frame whenever its mark changes, whichever
// way it was changed; marking it again as it is changes nothing.
void TestHoverControls::frameStyleFollowsUrgent()
{
    QMouseFrame frame;
    frame.resize(100, 30);
    // Qt does not evaluate a property selector again when the property changes, so the colour only
    // follows if the frame has itself styled anew on every change.
    frame.setStyleSheet(QStringLiteral("QMouseFrame { color: #000000; } "
                                       "QMouseFrame[urgent=\"true\"] { color: #ff0000; }"));
    // A widget that was never shown has not been styled yet; without this the first colour would
    // be that of the default palette.
    frame.ensurePolished();
    // Reads the palette afresh on each call, since the style sheet's colour arrives there as the
    // window text colour.
    const auto colour = [&frame] { return frame.palette().color(QPalette::WindowText); };
    QCOMPARE(colour(), QColor(Qt::black));
    frame.setChecked(true);
    QCOMPARE(colour(), QColor(Qt::red));
    QTest::mousePress(&frame, Qt::LeftButton);
    QCOMPARE(colour(), QColor(Qt::red));
    QTest::mouseRelease(&frame, Qt::LeftButton);
    QCOMPARE(colour(), QColor(Qt::black));
    // Marked once more so that the second way of clearing, setChecked(false), is tried as well as
    // the release.
    frame.setChecked(true);
    QCOMPARE(colour(), QColor(Qt::red));
    frame.setChecked(false);
    QCOMPARE(colour(), QColor(Qt::black));
}

void TestHoverControls::frameHoverMarksItselfAndChildren()
{
    QMouseFrame frame;
    auto *label = new QLabel(&frame);
    auto *button = new QPushButton(&frame);
    QSignalSpy hovered(&frame, &QMouseFrame::hovered);
    QSignalSpy unhovered(&frame, &QMouseFrame::unhovered);
    QTest::mouseMove(&frame); // any event lets the frame find its children

    sendEnter(&frame);
    QCOMPARE(hovered.count(), 1);
    // The casts give all entries one type, which a braced list in a range-based for needs.
    for (QWidget *w : {static_cast<QWidget *>(&frame), static_cast<QWidget *>(label), static_cast<QWidget *>(button)})
        QCOMPARE(w->property("hovered").toBool(), true);

    sendLeave(&frame);
    QCOMPARE(unhovered.count(), 1);
    for (QWidget *w : {static_cast<QWidget *>(&frame), static_cast<QWidget *>(label), static_cast<QWidget *>(button)})
        QCOMPARE(w->property("hovered").toBool(), false);
}

void TestHoverControls::frameForgetsRemovedChildren()
{
    QMouseFrame frame;
    auto *gone = new QLabel(&frame);
    auto *moved = new QLabel(&frame);
    // Lets the frame find both labels while they are still its children; otherwise there would be
    // nothing for it to forget.
    QTest::mouseMove(&frame);
    delete gone;
    QWidget elsewhere;
    moved->setParent(&elsewhere);
    sendEnter(&frame); // must touch neither the deleted nor the moved label
    // Asks for isValid() rather than the value: a property that was never written is invalid,
    // while one written as false would pass a toBool() check.
    QVERIFY(!moved->property("hovered").isValid());
    QCOMPARE(frame.property("hovered").toBool(), true);
}

void TestHoverControls::pushButtonReportsEnterAndLeave()
{
    QMousePushButton button(QStringLiteral("b"));
    // Without mouse tracking Qt sends move events only while a button is held.
    QVERIFY(button.testAttribute(Qt::WA_MouseTracking));
    QSignalSpy hovered(&button, &QMousePushButton::hovered);
    QSignalSpy unhovered(&button, &QMousePushButton::unhovered);
    sendEnter(&button);
    QCOMPARE(hovered.count(), 1);
    QCOMPARE(unhovered.count(), 0);
    sendLeave(&button);
    QCOMPARE(unhovered.count(), 1);
}

void TestHoverControls::resizeButtonTakesTextWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("Settings...");
    // The tags and the entity must not count towards the width, so measuring the raw string would
    // give a button far too wide.
    QTest::newRow("rich") << QStringLiteral("<b>English</b> &gt; <i>Deutsch</i>");
    QTest::newRow("two lines") << QStringLiteral("first<br/>second line");
}

void TestHoverControls::resizeButtonTakesTextWidth()
{
    QFETCH(QString, text);
    QResizePB button;
    // Starts from a width that no text here has, because setText leaves the size alone when the
    // width already fits.
    button.resize(3, 3);
    button.setText(text);

    // Works out the expected size separately, with the button's own font and paint device so that
    // the text is measured at the same resolution. The width gets 8 pixels more and both values
    // are cut, not rounded: a document 61.7 wide gives 69.
    QTextDocument document;
    document.setDefaultFont(button.font());
    document.documentLayout()->setPaintDevice(&button);
    document.setHtml(text);
    document.adjustSize();
    QCOMPARE(button.size(), QSize(int(document.size().width() + 8), int(document.size().height())));
    QCOMPARE(button.text(), text);
}

void TestHoverControls::resizeButtonKeepsSizeForSameWidth()
{
    QResizePB button;
    const QString text = QStringLiteral("Okay");
    const QSize hint = button.sizeHint(text);
    // The width already fits and only the height is 17 too large, so setText has to leave both as
    // they are.
    button.resize(hint.width(), hint.height() + 17);
    button.setText(text);
    QCOMPARE(button.size(), QSize(hint.width(), hint.height() + 17));
    // Now the width differs, so the whole size is taken from the hint and the extra 17 pixels
    // disappear.
    button.setText(QStringLiteral("A much longer text"));
    QCOMPARE(button.size(), button.sizeHint(QStringLiteral("A much longer text")));
}

QTEST_MAIN(TestHoverControls)
#include "tst_hovercontrols.moc"
