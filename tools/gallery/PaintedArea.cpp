/*
 * Works out the rectangle a widget paints from its style, font metrics and text layout, so the
 * screen checks can compare painted areas instead of widget boxes. of() picks a rule by the
 * widget's type and leaves labels, indicators and sliders to the helpers at the top; inWindow()
 * moves that result to window coordinates and cuts it parent by parent. An empty rectangle means
 * nothing is painted. No state is kept between calls, but the results follow the current size,
 * font and style, so widgets must be laid out first.
 */
#include "PaintedArea.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextEdit>
#include <QtMath>

namespace {

// A plain text is laid out in its own direction, a rich text's paragraphs
// in theirs; the label's alignment turns with that direction.
QRect labelTextRect(const QLabel *label)
{
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QString text = label->text();
    if (!Qt::mightBeRichText(text)) {
        const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        int flags = int(QStyle::visualAlignment(direction, label->alignment()));
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        // Cut to the room, so an overlong text counts only as far as the label can show it.
        return label->fontMetrics().boundingRect(room, flags, text) & room;
    }
    QTextDocument document;
    document.setDefaultFont(label->font());
    // The document's default margin would be added to the measured size.
    document.setDocumentMargin(0);
    document.setHtml(text);
    const Qt::LayoutDirection direction = document.toPlainText().isRightToLeft() ? Qt::RightToLeft
                                                                                 : Qt::LeftToRight;
    // The width must be set before the sizes are read; without wrapping the document stays as wide
    // as its longest line.
    if (label->wordWrap())
        document.setTextWidth(room.width());
    const QSize size(qMin(qCeil(document.idealWidth()), room.width()),
                     qMin(qCeil(document.size().height()), room.height()));
    // Rich text starts at the top unless centred or put at the bottom.
    Qt::Alignment alignment = label->alignment();
    if (!(alignment & (Qt::AlignVCenter | Qt::AlignBottom)))
        alignment = (alignment & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
    return QStyle::alignedRect(direction, alignment, size, room);
}

// The indicator and the text of a check box or radio button, as the style
// places them; false for other buttons.
bool indicatorAndText(const QAbstractButton *button, QRect *indicator, QRect *text)
{
    QStyle::SubElement indicatorElement;
    QStyle::SubElement contentsElement;
    if (qobject_cast<const QCheckBox *>(button)) {
        indicatorElement = QStyle::SE_CheckBoxIndicator;
        contentsElement = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton *>(button)) {
        indicatorElement = QStyle::SE_RadioButtonIndicator;
        contentsElement = QStyle::SE_RadioButtonContents;
    } else {
        // Both rectangles stay untouched here, so callers read them only after a true result.
        return false;
    }
    const QStyleOptionButton option = PaintedArea::buttonOption(button);
    *indicator = button->style()->subElementRect(indicatorElement, &option, button);
    const QRect contents = button->style()->subElementRect(contentsElement, &option, button);
    const QFontMetrics metrics = button->fontMetrics();
    // Only the size of this rectangle is used; alignedRect then mirrors the place. A text 60 wide
    // in contents at x 20, 100 wide, starts at 20 left to right and at 60 right to left.
    const QRect shown = metrics.boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter,
                                             PaintedArea::shownText(button->text()));
    *text = QStyle::alignedRect(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, shown.size(),
                                contents);
    return true;
}

// An empty text box under a banner is its backdrop: it shows nothing the
// banner could cover.
bool paintsWhole(const QWidget *widget)
{
    // A QTextEdit is also a QAbstractScrollArea, so it must be tested first or an empty one would
    // count as painted.
    if (const auto *edit = qobject_cast<const QTextEdit *>(widget))
        return !edit->document()->isEmpty();
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QAbstractScrollArea *>(widget);
}

// A slider paints its groove and handle; the rest of its box is empty.
QRect sliderRect(const QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    // For a horizontal slider, right-to-left layout and inverted appearance cancel each other out;
    // either one alone puts the minimum on the right.
    option.upsideDown = slider->invertedAppearance() != (slider->orientation() == Qt::Horizontal
                                                         && slider->layoutDirection() == Qt::RightToLeft);
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.pageStep = slider->pageStep();
    option.singleStep = slider->singleStep();
    const QStyle *style = slider->style();
    return style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider)
        | style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

} // namespace

QStyleOptionButton PaintedArea::buttonOption(const QAbstractButton *button)
{
    QStyleOptionButton option;
    // initFrom knows only general widget state, so the text and icon are copied by hand. The text
    // keeps its "&" marks.
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

QString PaintedArea::shownText(QString text)
{
    // Doubled marks are parked as \x01 so that removing the lone ones spares them: "Save && &Quit"
    // ends as "Save & Quit".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(
        QLatin1Char('\x01'), QLatin1Char('&'));
}

QRect PaintedArea::of(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            return label->rect();
        return label->text().trimmed().isEmpty() ? QRect() : labelTextRect(label);
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        QRect indicator;
        QRect text;
        if (indicatorAndText(button, &indicator, &text))
            return button->text().isEmpty() ? indicator : indicator | text;
        return button->text().isEmpty() && button->icon().isNull() ? QRect() : button->rect();
    }
    if (const auto *slider = qobject_cast<const QSlider *>(widget))
        return sliderRect(slider);
    return paintsWhole(widget) ? widget->rect() : QRect();
}

// The parts of a list or edit box (a list's own edit line) belong to it.
QRect PaintedArea::inWindow(const QWidget *window, const QWidget *widget)
{
    QRect area = of(widget).translated(widget->mapTo(window, QPoint(0, 0)));
    // The loop stops before the window itself, so a part that sticks out of the window stays in
    // the result, and checkContent relies on that. A child spanning x 90 to 139 in a parent
    // spanning 10 to 109 is cut to 90 to 109.
    for (const QWidget *parent = widget->parentWidget(); parent && parent != window;
         parent = parent->parentWidget()) {
        if (paintsWhole(parent))
            return QRect();
        area &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    }
    return area;
}

bool PaintedArea::indicatorGap(const QAbstractButton *button, int *gap)
{
    QRect indicator;
    QRect text;
    if (button->text().trimmed().isEmpty() || !indicatorAndText(button, &indicator, &text))
        return false;
    // QRect::right() is the last pixel inside, hence the extra 1: an indicator ending at 15 and a
    // text starting at 20 are 4 apart, a text starting at 14 gives -2.
    const bool textOnRight = text.center().x() >= indicator.center().x();
    *gap = textOnRight ? text.left() - indicator.right() - 1 : indicator.left() - text.right() - 1;
    return true;
}

bool PaintedArea::indicatorInside(const QAbstractButton *button)
{
    QRect indicator;
    QRect text;
    // The helper must run first, as it fills the indicator. One 16 pixels high cannot fit a button
    // 12 high, so the result is false.
    return !indicatorAndText(button, &indicator, &text) || button->rect().contains(indicator);
}
