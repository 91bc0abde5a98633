#include "ScreenChecks.h"
#include "PaintedArea.h"

#include "miniwindow/MiniForm.h"
#include "miniwindow/MiniRightForm.h"
#include "onboarding/QuestionMarkMenuForm.h"
#include "widgets/BalloonWidget.h"
#include "widgets/PaintedShape.h"
#include "widgets/ParagraphDirection.h"
#include "widgets/ShownRect.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QtMath>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Space between a button's icon and its text.
constexpr int kIconSpacing = 4;
// Fewer pixels between a check box's indicator and its text read as one
// blot.
constexpr int kIndicatorGap = 4;
// Darker than this in all three colours is the black of a pixel that
// nothing paints.
constexpr int kBlackLevel = 16;
// The least contrast of a text with its ground that reads at any size
// (WCAG 2, level AA).
constexpr qreal kLeastContrast = 4.5;

qreal luminance(const QColor &colour)
{
    const auto linear = [](qreal channel) {
        return channel <= 0.03928 ? channel / 12.92 : qPow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

qreal contrast(const QColor &first, const QColor &second)
{
    const qreal a = luminance(first);
    const qreal b = luminance(second);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// A grey between black and white: the ink of captions and notes, whose
// lightness is a choice to check (black, white and the edition's colours
// are not greys).
bool isGrey(const QColor &ink)
{
    return ink.hsvSaturation() < 26 && ink.lightness() > 0x30 && ink.lightness() < 0xe0;
}

// The colour most pixels of the area have: the ground a text stands on.
QColor groundOf(const QImage &area)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x)
            ++counts[area.pixel(x, y)];
    }
    QRgb most = qRgb(255, 255, 255);
    int mostCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor(most);
}

// The pixel of the area that stands out most from its ground: the ink as
// painted, which thin strokes smoothed at the edges never reach in full.
QColor paintedInk(const QImage &area, const QColor &ground)
{
    QColor ink = ground;
    qreal best = 1;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QColor pixel(area.pixel(x, y));
            const qreal ratio = contrast(pixel, ground);
            if (ratio > best) {
                best = ratio;
                ink = pixel;
            }
        }
    }
    return ink;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString plainText(const QLabel *label)
{
    if (!Qt::mightBeRichText(label->text()))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

QString describe(const QWidget *window, const QWidget *widget)
{
    const QString name = widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                                        : widget->objectName();
    return window->metaObject()->className() + QStringLiteral("/") + name;
}

// The width the style leaves the text of a button: inside its padding (the
// program styles many buttons by style sheet), beside its indicator or icon.
int buttonRoom(const QAbstractButton *button)
{
    const QStyleOptionButton option = PaintedArea::buttonOption(button);
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    int room = button->style()->subElementRect(contents, &option, button).width();
    if (contents == QStyle::SE_PushButtonContents && !button->icon().isNull())
        room -= button->iconSize().width() + kIconSpacing;
    return room;
}

QString labelFit(const QLabel *label)
{
    const QString text = plainText(label);
    if (text.trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        return QString();
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                     -label->margin());
    const QFontMetrics metrics = label->fontMetrics();
    if (label->wordWrap() || Qt::mightBeRichText(label->text())) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        if (Qt::mightBeRichText(label->text()))
            document.setHtml(label->text());
        else
            document.setPlainText(text);
        if (label->wordWrap())
            document.setTextWidth(room.width());
        const int needed = qCeil(document.size().height());
        if (needed > room.height() + 2 || (!label->wordWrap() && document.idealWidth() > room.width() + 1))
            return QStringLiteral("needs %1x%2, has %3x%4")
                .arg(qCeil(document.idealWidth()))
                .arg(needed)
                .arg(room.width())
                .arg(room.height());
        return QString();
    }
    const int widest = widestLine(metrics, text);
    const int height = metrics.height() * (text.count(QLatin1Char('\n')) + 1);
    if (widest > room.width() || height > room.height() + metrics.descent())
        return QStringLiteral("needs %1x%2, has %3x%4").arg(widest).arg(height).arg(room.width()).arg(room.height());
    return QString();
}

QString buttonFit(const QAbstractButton *button)
{
    const QString text = button->text();
    if (text.trimmed().isEmpty())
        return QString();
    const int needed = widestLine(button->fontMetrics(), PaintedArea::shownText(text));
    const int room = buttonRoom(button);
    if (needed > room)
        return QStringLiteral("needs %1, has %2").arg(needed).arg(room);
    return QString();
}

QImage paintedButton(const QPushButton *button, const QString &text, const QIcon &icon)
{
    QStyleOptionButton option = PaintedArea::buttonOption(button);
    option.text = text;
    option.icon = icon;
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->menu())
        option.features |= QStyleOptionButton::HasMenu;
    QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
    return image;
}

// The pixels the text alone paints, by painting the button with and
// without it.
QRect textPixels(const QImage &withText, const QImage &withoutText)
{
    QRect box;
    for (int y = 0; y < withText.height(); ++y) {
        for (int x = 0; x < withText.width(); ++x) {
            if (withText.pixel(x, y) != withoutText.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Two colours a reader takes for one.
bool sameColour(QRgb one, QRgb other)
{
    constexpr int kTolerance = 8;
    return qAbs(qRed(one) - qRed(other)) <= kTolerance && qAbs(qGreen(one) - qGreen(other)) <= kTolerance
        && qAbs(qBlue(one) - qBlue(other)) <= kTolerance && qAbs(qAlpha(one) - qAlpha(other)) <= kTolerance;
}

// A clear picture of the icon's size: the style lays the button out as with
// its icon, which a button without one would centre under its text.
QIcon invisibleIcon(const QPushButton *button)
{
    if (button->icon().isNull())
        return QIcon();
    QPixmap clear(button->icon().actualSize(button->iconSize()));
    clear.fill(Qt::transparent);
    return QIcon(clear);
}

// Under its text (and one pixel around it) a button paints each row in one
// colour (a plain or top-to-bottom shaded face); anything else there, an
// icon or an arrow, is on or against the text. The icon is looked for where
// the style puts it beside the text.
QString coveredText(const QAbstractButton *abstractButton)
{
    const auto *button = qobject_cast<const QPushButton *>(abstractButton);
    if (!button || PaintedArea::shownText(button->text()).trimmed().isEmpty())
        return QString();
    const QIcon placeholder = invisibleIcon(button);
    const QImage face = paintedButton(button, QString(), placeholder);
    const QImage withText = paintedButton(button, button->text(), placeholder);
    const QImage withIcon = paintedButton(button, button->text(), button->icon());
    const QRect text = textPixels(withText, face);
    if (text.isEmpty())
        return QString();
    const QRect under = text.adjusted(-1, -1, 1, 1) & face.rect();
    for (int y = under.top(); y <= under.bottom(); ++y) {
        const QRgb faceColour = face.pixel(under.left(), y);
        for (int x = under.left(); x <= under.right(); ++x) {
            if (!sameColour(face.pixel(x, y), faceColour) || withIcon.pixel(x, y) != withText.pixel(x, y))
                return QStringLiteral("at %1,%2 of its text %3,%4 %5x%6")
                    .arg(x)
                    .arg(y)
                    .arg(text.x())
                    .arg(text.y())
                    .arg(text.width())
                    .arg(text.height());
        }
    }
    return QString();
}

// The width the tab bar elides a tab's text to.
int tabTextRoom(const QTabBar *tabs, int index)
{
    QStyleOptionTab option;
    option.initFrom(tabs);
    option.rect = tabs->tabRect(index);
    option.text = tabs->tabText(index);
    option.shape = tabs->shape();
    return tabs->style()->subElementRect(QStyle::SE_TabBarTabText, &option, tabs).width();
}

// Tabs too narrow for their text are elided by the tab bar.
QStringList tabFits(const QWidget *window, const QTabBar *tabs)
{
    QStringList problems;
    for (int index = 0; index < tabs->count(); ++index) {
        const QString text = PaintedArea::shownText(tabs->tabText(index));
        const int needed = tabs->fontMetrics().horizontalAdvance(text);
        const int room = tabTextRoom(tabs, index);
        if (needed > room)
            problems << QStringLiteral("%1: tab %2 cut off (needs %3, has %4): \"%5\"")
                            .arg(describe(window, tabs))
                            .arg(index)
                            .arg(needed)
                            .arg(room)
                            .arg(text);
    }
    return problems;
}

bool hasRightToLeftLetter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar letter) {
        return letter.direction() == QChar::DirR || letter.direction() == QChar::DirAL;
    });
}

bool alignedLeft(Qt::Alignment alignment)
{
    return QStyle::visualAlignment(Qt::RightToLeft, alignment) & Qt::AlignLeft;
}

// How a label in a right-to-left window lays out a text with right-to-left
// letters, as QLabel does it: plain text in the direction of its first
// strong letter, rich text left to right unless its blocks say otherwise.
// Empty when every paragraph reads from the right and is not set against
// the left edge.
QString directionFault(const QLabel *label)
{
    if (!label->isRightToLeft() || !hasRightToLeftLetter(plainText(label)))
        return QString();
    if (!ParagraphDirection::showsRichText(label)) {
        if (!label->text().isRightToLeft())
            return QStringLiteral("reads from the left");
        return alignedLeft(label->alignment()) ? QStringLiteral("aligned left") : QString();
    }
    QTextDocument document;
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(label->alignment());
    document.setDefaultTextOption(option);
    document.setHtml(label->text());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text().trimmed().isEmpty())
            continue;
        if (block.textDirection() != Qt::RightToLeft)
            return QStringLiteral("reads from the left");
        const QTextBlockFormat format = block.blockFormat();
        if (alignedLeft(format.hasProperty(QTextFormat::BlockAlignment) ? format.alignment() : label->alignment()))
            return QStringLiteral("aligned left");
    }
    return QString();
}

} // namespace

bool ScreenChecks::loadSources(const QString &tsFile)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(file.readAll());
    QString source;
    LanguageTexts *texts = nullptr;
    while (reader.readNext() != QXmlStreamReader::EndDocument && !reader.hasError()) {
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("TS")) {
            texts = &m_languages[reader.attributes().value(QLatin1String("language")).toString()];
        } else if (!texts) {
            continue;
        } else if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
            texts->sources.insert(source);
        } else if (reader.name() == QLatin1String("translation")) {
            const QString translation = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!translation.isEmpty() && translation != source) {
                texts->translatedSources.insert(source);
                texts->translations.insert(translation);
            }
        }
    }
    if (reader.hasError())
        qWarning().noquote() << tsFile << reader.errorString();
    return !reader.hasError();
}

QStringList ScreenChecks::check(const QList<QWidget *> &windows) const
{
    QStringList problems;
    for (QWidget *window : windows) {
        problems << checkTexts(window) << checkContrast(window) << checkPlaces(window) << checkContent(window)
                 << checkDockedEdge(window) << checkOverlaps(window) << checkTitle(window)
                 << checkUnpaintedBlack(window, windows);
    }
    return problems;
}

QString ScreenChecks::textProblem(const QString &shown) const
{
    static const QRegularExpression key(QStringLiteral("^[A-Za-z]+(::|_)[A-Z0-9_:]+$"));
    // Direction marks are not part of what a translator wrote.
    const QString text = QString(shown).remove(QChar(0x200F)).remove(QChar(0x200E));
    const QString trimmed = text.trimmed();
    if (key.match(trimmed).hasMatch())
        return QStringLiteral("translation key shown");
    const LanguageTexts current = m_languages.value(QLocale().name());
    if (current.translatedSources.contains(text) || current.translatedSources.contains(trimmed)
        || qtTextUntranslated(trimmed))
        return QStringLiteral("untranslated");
    if (ofAnotherLanguage(text) || ofAnotherLanguage(trimmed))
        return QStringLiteral("in another language");
    return QString();
}

// Qt's texts that reach the user: its standard buttons, shown as they
// stand, and the system's error texts, shown within a sentence.
bool ScreenChecks::qtTextUntranslated(const QString &text)
{
    static const char *const kButtons[] = {"OK", "Cancel", "Yes", "No", "Close", "Apply", "Save", "Open"};
    static const char *const kErrors[] = {"No such file or directory", "Permission denied"};
    const QString plain = QString(text).remove(QLatin1Char('&'));
    for (const char *button : kButtons) {
        if (plain == QLatin1String(button) && QCoreApplication::translate("QPlatformTheme", button) != plain)
            return true;
    }
    for (const char *error : kErrors) {
        if (text.contains(QLatin1String(error)) && QCoreApplication::translate("QIODevice", error) != error)
            return true;
    }
    return false;
}

bool ScreenChecks::ofAnotherLanguage(const QString &text) const
{
    const QString currentName = QLocale().name();
    const LanguageTexts current = m_languages.value(currentName);
    const bool valid = current.translations.contains(text)
        || (current.sources.contains(text) && !current.translatedSources.contains(text));
    if (valid || text.isEmpty())
        return false;
    for (auto language = m_languages.cbegin(); language != m_languages.cend(); ++language) {
        if (language.key() != currentName && language.value().translations.contains(text))
            return true;
    }
    return false;
}

// Grey captions on their ground, as painted: a light grey on white reads
// as a blur to many eyes.
QStringList ScreenChecks::checkContrast(QWidget *window)
{
    QStringList problems;
    const QImage shot = window->grab().toImage();
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (!label->isVisible() || plainText(label).trimmed().isEmpty()
            || !label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        const QImage area = shot.copy(QRect(label->mapTo(window, QPoint()), label->size()) & shot.rect());
        const QColor ground = groundOf(area);
        const QColor painted = paintedInk(area, ground);
        if (!isGrey(painted))
            continue;
        const qreal ratio = contrast(painted, ground);
        if (ratio < kLeastContrast)
            problems << QStringLiteral("%1: hard to read (%2 on %3, %4:1): \"%5\"")
                            .arg(describe(window, label), painted.name(), ground.name(), QString::number(ratio, 'f', 1),
                                 plainText(label).simplified());
    }
    return problems;
}

QStringList ScreenChecks::checkTexts(QWidget *window) const
{
    QStringList problems;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (const QWidget *widget : qAsConst(widgets)) {
        if (!widget->isVisible() || widget->size().isEmpty())
            continue;
        QString text;
        QString fit;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            text = plainText(label);
            fit = labelFit(label);
            const QString fault = directionFault(label);
            if (!fault.isEmpty())
                problems << QStringLiteral("%1: laid out left to right (%2): \"%3\"")
                                .arg(describe(window, widget), fault, text.simplified());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            text = button->text();
            fit = buttonFit(button);
            const QString covered = coveredText(button);
            if (!covered.isEmpty())
                problems << QStringLiteral("%1: text covered by its own painting (%2): \"%3\"")
                                .arg(describe(window, widget), covered, text.simplified());
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            problems << tabFits(window, tabs);
            for (int index = 0; index < tabs->count(); ++index) {
                const QString wrong = textProblem(PaintedArea::shownText(tabs->tabText(index)));
                if (!wrong.isEmpty())
                    problems << QStringLiteral("%1: %2: \"%3\"").arg(describe(window, tabs), wrong,
                                                                     tabs->tabText(index));
            }
            continue;
        } else {
            continue;
        }
        const QString shown = text.simplified();
        if (!fit.isEmpty())
            problems << QStringLiteral("%1: cut off (%2): \"%3\"").arg(describe(window, widget), fit, shown);
        const QString wrong = textProblem(text);
        if (!wrong.isEmpty())
            problems << QStringLiteral("%1: %2: \"%3\"").arg(describe(window, widget), wrong, shown);
    }
    return problems;
}

// A popup on a shaped window (a balloon, the help menu) must lie inside the
// window's shape; what the window shows, inside the work area.
QStringList ScreenChecks::checkPlaces(QWidget *window) const
{
    QStringList problems;
    const QScreen *screen = window->screen();
    const QRect work = screen ? screen->availableGeometry() : QRect();
    const QRegion shape = window->mask();
    const QRect shown = shownRect(window);
    if (!work.isEmpty() && !work.contains(shown))
        problems << QStringLiteral("%1: outside the work area %2,%3 %4x%5")
                        .arg(describe(window, window))
                        .arg(work.x())
                        .arg(work.y())
                        .arg(work.width())
                        .arg(work.height());
    if (shape.isEmpty())
        return problems;
    QList<QWidget *> popups;
    for (BalloonWidget *balloon : window->findChildren<BalloonWidget *>())
        popups << balloon;
    for (QuestionMarkMenuForm *menu : window->findChildren<QuestionMarkMenuForm *>())
        popups << menu;
    for (const QWidget *child : qAsConst(popups)) {
        if (!child->isVisible() || child->size().isEmpty())
            continue;
        const QPoint at = child->mapTo(window, QPoint(0, 0));
        // A balloon's box is transparent around its body and arrow.
        const auto *balloon = qobject_cast<const BalloonWidget *>(child);
        const QRegion area = balloon ? balloon->paintedRegion().translated(at) : QRegion(QRect(at, child->size()));
        const QRegion visible = area - shape;
        if (!visible.isEmpty())
            problems << QStringLiteral("%1: outside the window's shape (%2 px)")
                            .arg(describe(window, child))
                            .arg(visible.boundingRect().width() * visible.boundingRect().height());
    }
    return problems;
}

// What a widget paints must lie inside its window and, for a shaped window,
// inside the shape: the rest is not shown. A widget in a page stack or a
// scroll area is cut to its parent's bounds already. A widget's box is only
// the outline of what it paints (a flat picture button paints its picture
// alone), so where the box leaves the shape its painted pixels decide.
QStringList ScreenChecks::checkContent(QWidget *window)
{
    QStringList problems;
    const QRegion shape = window->mask().isEmpty() ? QRegion(window->rect()) : window->mask() & window->rect();
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->isWindow() || widget->size().isEmpty())
            continue;
        const QRect area = PaintedArea::inWindow(window, widget);
        QRegion outside = QRegion(area) - shape;
        if (area.isEmpty() || outside.isEmpty())
            continue;
        outside &= PaintedShape::paintedRegion(widget).translated(widget->mapTo(window, QPoint(0, 0)));
        if (outside.isEmpty())
            continue;
        const QRect bounds = outside.boundingRect();
        problems << QStringLiteral("%1: leaves its window (%2x%3 px at %4,%5)")
                        .arg(describe(window, widget))
                        .arg(bounds.width())
                        .arg(bounds.height())
                        .arg(bounds.x())
                        .arg(bounds.y());
    }
    return problems;
}

// The mini window hangs from the screen edge it is docked to, in every mode
// and language.
QStringList ScreenChecks::checkDockedEdge(QWidget *window)
{
    const bool left = qobject_cast<MiniForm *>(window);
    if ((!left && !qobject_cast<MiniRightForm *>(window)) || !window->screen())
        return {};
    const QRect work = window->screen()->availableGeometry();
    const QRect shown = shownRect(window);
    const int gap = left ? shown.left() - work.left() : work.right() - shown.right();
    if (gap == 0)
        return {};
    return {QStringLiteral("%1: off its docking edge (%2 px from the %3 edge, shows %4..%5)")
                .arg(describe(window, window))
                .arg(gap)
                .arg(left ? QStringLiteral("left") : QStringLiteral("right"))
                .arg(shown.left())
                .arg(shown.right())};
}

QStringList ScreenChecks::checkTitle(const QWidget *window)
{
    const QString title = window->windowTitle();
    const bool placeholder = title == QLatin1String("Form") || title == QLatin1String(window->metaObject()->className())
        || (!title.isEmpty() && title == window->objectName());
    if (!placeholder)
        return {};
    return {QStringLiteral("%1: placeholder title: \"%2\"").arg(describe(window, window), title)};
}

// A translucent window's pixels that it leaves unpainted show what lies
// under it where a compositing manager blends them, and where its shape
// leaves them out; anywhere else they show black. Pixels under or over the
// program's other windows are theirs to show.
QStringList ScreenChecks::checkUnpaintedBlack(QWidget *window, const QList<QWidget *> &windows)
{
    if (!window->testAttribute(Qt::WA_TranslucentBackground) || !window->screen())
        return {};
    const QRect frame = window->geometry();
    const QImage painted = PaintedShape::rendered(window);
    const QImage shown = window->screen()
                             ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // Beyond the screen's edge nothing shows (a docked window reaches past it).
    QRegion others = QRegion(frame) - window->screen()->geometry();
    for (const QWidget *other : windows) {
        if (other != window)
            others += shownRect(other);
    }
    int count = 0;
    QPoint first;
    for (int y = 0; y < qMin(painted.height(), shown.height()); ++y) {
        const auto *paintedLine = reinterpret_cast<const QRgb *>(painted.constScanLine(y));
        const auto *shownLine = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        for (int x = 0; x < qMin(painted.width(), shown.width()); ++x) {
            const QRgb pixel = shownLine[x];
            if (qAlpha(paintedLine[x]) != 0 || qRed(pixel) > kBlackLevel || qGreen(pixel) > kBlackLevel
                || qBlue(pixel) > kBlackLevel || others.contains(frame.topLeft() + QPoint(x, y)))
                continue;
            if (count++ == 0)
                first = QPoint(x, y);
        }
    }
    if (count == 0)
        return {};
    return {QStringLiteral("%1: unpainted pixels show black: %2, the first at %3,%4")
                .arg(describe(window, window))
                .arg(count)
                .arg(first.x())
                .arg(first.y())};
}

// Two widgets, neither inside the other, that paint on the same pixels: a
// list over its caption, a caption over a caption, a check box's text on
// its indicator. Touching edges are not an overlap.
QStringList ScreenChecks::checkOverlaps(QWidget *window)
{
    QStringList problems;
    QList<QPair<const QWidget *, QRect>> painted;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible() || widget->isWindow() || widget->size().isEmpty())
            continue;
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            int gap = 0;
            if (PaintedArea::indicatorGap(button, &gap) && gap < kIndicatorGap)
                problems << QStringLiteral("%1: indicator touches its text (%2 px apart)")
                                .arg(describe(window, widget))
                                .arg(gap);
            if (!PaintedArea::indicatorInside(button))
                problems << QStringLiteral("%1: indicator cut off").arg(describe(window, widget));
        }
        const QRect area = PaintedArea::inWindow(window, widget);
        if (!area.isEmpty())
            painted.append({widget, area});
    }
    for (int first = 0; first < painted.size(); ++first) {
        for (int second = first + 1; second < painted.size(); ++second) {
            const QWidget *one = painted.at(first).first;
            const QWidget *other = painted.at(second).first;
            const QRect common = painted.at(first).second & painted.at(second).second;
            if (common.isEmpty() || one->isAncestorOf(other) || other->isAncestorOf(one))
                continue;
            problems << QStringLiteral("%1: overlaps %2 (%3x%4 px at %5,%6)")
                            .arg(describe(window, one), describe(window, other))
                            .arg(common.width())
                            .arg(common.height())
                            .arg(common.x())
                            .arg(common.y());
        }
    }
    return problems;
}
