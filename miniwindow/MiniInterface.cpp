#include "miniwindow/MiniInterface.h"

#include "miniwindow/MiniMasterForm.h"
#include "miniwindow/MiniUiRef.h"
#include "platform/FloatingWindowHints.h"
#include "settings/GlobalSettings.h"
#include "settings/ProgramObjects.h"
#include "widgets/BalloonWidget.h"
#include "widgets/ColourTokens.h"
#include "widgets/QMouseFrame.h"
#include "widgets/QMousePushButton.h"
#include "widgets/QResizePB.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Between the word before the translation language and the language.
constexpr int kTargetLanguageGap = 2;

} // namespace

MiniInterface::MiniInterface(QWidget *parent)
    : QCloseableWidget(parent)
{
    // Beyond the frameless stay-on-top window: the user types into another
    // application while this window is shown, so it must never take the
    // keyboard focus, neither when shown nor when clicked. Set before the
    // form makes its widgets: a window that has them goes through all of
    // them again when its flags change.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
}

MiniInterface::~MiniInterface() = default;

void MiniInterface::setController(MiniMasterForm *ctl)
{
    m_controller = ctl;
    if (ctl)
        ctl->m_uiRef = m_uiRef.get();
}

void MiniInterface::setupUiRefrence()
{
    m_uiRef.reset(setupUiRef());
    MiniUiRef &ui = *m_uiRef;
    raiseMaximaToMinima();

    connect(ui.miniFrame, &QMouseFrame::click, this, &MiniInterface::on_pbMaximize_clicked);
    connect(ui.miniFrame, &QMouseFrame::unhovered, this, &MiniInterface::repaintMini);
    connect(ui.frameSmall, &QMouseFrame::unhovered, this, &MiniInterface::repaintMini);
    connect(ui.frameBalloon, &BalloonWidget::mouseClicked, this, &MiniInterface::showGuide);

    for (QWidget *watched : {static_cast<QWidget *>(ui.pbCopyOcr), static_cast<QWidget *>(ui.pbDeleteOcr),
                             static_cast<QWidget *>(ui.pbShowTranslation), static_cast<QWidget *>(ui.pbAlert)})
        watched->installEventFilter(this);
    // Balloons change the painted parts of the window when they come and go.
    for (BalloonWidget *balloon : {ui.frameBalloon, ui.frameBalloonSettings, ui.frameBalloonActionText,
                                   ui.frameBalloonMinimize, ui.frameBalloonBattery, ui.frameBalloonExternal,
                                   ui.frameBalloonInternal})
        balloon->installEventFilter(this);

    ui.lblOcrStack->setText(QStringLiteral("%1/%2").arg(0).arg(0));
    m_targetLanguageEdge = m_popupDir == Qt::RightToLeft ? ui.lblToLanguage->geometry().right()
                                                         : ui.pbDestLanguage->geometry().left();
    ui.miniFrame->disableMultiClickEvents();

    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_AlwaysShowToolTips, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setLayoutDirection(Qt::RightToLeft);
}

// Several designer limits have a maximum below the minimum (the header and
// text blocks, the block joint, the panel switch). Layouts then place such a
// widget by its smaller maximum while the widget keeps its minimum size: the
// header block sits 16 pixels below the text block, and on the right form it
// is pushed past the screen edge. A maximum raised to the minimum keeps every
// widget at its designed size and in its cell.
void MiniInterface::raiseMaximaToMinima()
{
    for (QWidget *child : findChildren<QWidget *>()) {
        const QSize minimum = child->minimumSize();
        const QSize maximum = child->maximumSize();
        if (minimum.width() > maximum.width() || minimum.height() > maximum.height())
            child->setMaximumSize(maximum.expandedTo(minimum));
    }
}

void MiniInterface::addPopup(QWidget *popup)
{
    if (m_popups.contains(popup))
        return;
    m_popups.append(popup);
    popup->installEventFilter(this);
}

// A widget paints only within its parents: on the right form the text
// panel's container is 2 pixels wider than its page, and the header block
// at its far end loses those 2 pixels (which lie beyond the screen's edge).
QRect MiniInterface::shownPart(const QWidget *surface) const
{
    QRect shown = surface->rect();
    for (const QWidget *widget = surface; widget != this && widget->parentWidget();
         widget = widget->parentWidget())
        shown = shown.translated(widget->pos()) & widget->parentWidget()->rect();
    return shown;
}

void MiniInterface::placeTargetLanguage()
{
    if (!m_uiRef)
        return;
    QLabel *word = m_uiRef->lblToLanguage;
    word->ensurePolished();
    QRect button = m_uiRef->pbDestLanguage->geometry();
    QRect box(word->pos(), QSize(word->fontMetrics().horizontalAdvance(word->text()) + 1, word->height()));
    // Centred on the button's middle, which moves as the button grows to its
    // text: both texts centred on one line share their baseline.
    box.moveTop(button.center().y() - box.height() / 2);
    const bool wordFirst = QGuiApplication::layoutDirection() != Qt::RightToLeft;
    if (m_popupDir == Qt::RightToLeft) {
        // The pair ends at the block's inside edge, the word or the button last.
        if (wordFirst) {
            button.moveRight(m_targetLanguageEdge);
            box.moveRight(button.left() - 1 - kTargetLanguageGap);
        } else {
            box.moveRight(m_targetLanguageEdge);
            button.moveRight(box.left() - 1 - kTargetLanguageGap);
        }
    } else {
        button.moveLeft(m_targetLanguageEdge);
        if (wordFirst)
            box.moveRight(button.left() - 1 - kTargetLanguageGap);
        else
            box.moveLeft(button.right() + 1 + kTargetLanguageGap);
    }
    m_uiRef->pbDestLanguage->setGeometry(button);
    word->setFixedWidth(box.width());
    word->setGeometry(box);
    word->setAlignment((wordFirst ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter);
}

QRegion MiniInterface::paintedRegion() const
{
    QRegion region;
    if (!m_uiRef)
        return region;
    const MiniUiRef &ui = *m_uiRef;
    const QList<QWidget *> surfaces{ui.miniFrame,
                                    ui.frameMain,
                                    ui.f1,
                                    ui.midOCRFrameTriangle,
                                    ui.f2,
                                    ui.endOCRFrameTriangle,
                                    ui.frameBalloon,
                                    ui.frameBalloonSettings,
                                    ui.frameBalloonActionText,
                                    ui.frameBalloonMinimize,
                                    ui.frameBalloonBattery,
                                    ui.frameBalloonExternal,
                                    ui.frameBalloonInternal};
    for (const QWidget *surface : surfaces) {
        if (!surface->isVisibleTo(this))
            continue;
        // A balloon's box is transparent around its rounded body and arrow.
        if (const auto *balloon = qobject_cast<const BalloonWidget *>(surface))
            region += balloon->paintedRegion().translated(balloon->mapTo(this, QPoint(0, 0))) & shownPart(balloon);
        else
            region += shownPart(surface);
    }
    for (const QPointer<QWidget> &popup : m_popups) {
        if (popup && popup->parentWidget() == this && popup->isVisibleTo(this))
            region += popup->geometry();
    }
    return region;
}

void MiniInterface::updateInputShape()
{
    // Before the window shows it takes its shape at once, so it maps shaped.
    if (!isVisible()) {
        applyShape();
        return;
    }
    if (m_shapePending)
        return;
    m_shapePending = true;
    QMetaObject::invokeMethod(this, &MiniInterface::applyShape, Qt::QueuedConnection);
}

void MiniInterface::applyShape()
{
    m_shapePending = false;
    if (!m_uiRef)
        return;
    // Layouts place their widgets lazily; the shape needs the places now.
    for (QLayout *layout : {static_cast<QLayout *>(m_uiRef->gridLayout_5),
                            static_cast<QLayout *>(m_uiRef->horizontalLayout_5)})
        layout->activate();
    const QRegion region = paintedRegion();
    // An empty mask would make the whole window take the mouse.
    if (!region.isEmpty() && region != mask())
        setMask(region);
}

void MiniInterface::showToolTips()
{
    if (m_controller)
        m_controller->showToolTips();
}

void MiniInterface::hideToolTips()
{
    if (m_controller)
        m_controller->hideToolTips();
}

void MiniInterface::repaintMini()
{
    if (m_controller)
        m_controller->repaintMini();
}

void MiniInterface::showGuide()
{
    if (m_controller)
        m_controller->showGuide();
}

void MiniInterface::on_pbtnPrevOcr_clicked()
{
    if (m_controller)
        m_controller->on_pbtnPrevOcr_clicked();
}

void MiniInterface::on_pbtnNextOcr_clicked()
{
    if (m_controller)
        m_controller->on_pbtnNextOcr_clicked();
}

void MiniInterface::on_pbMaximize_clicked()
{
    if (m_controller)
        m_controller->on_pbMaximize_clicked();
}

void MiniInterface::on_pbCloseTranslation_clicked()
{
    if (m_controller)
        m_controller->setIsTranslationActive(false);
}

void MiniInterface::on_pbMinimize_clicked()
{
    if (m_controller)
        m_controller->setMode(OCR_WINDOW_MINIMIZED);
}

void MiniInterface::on_pbAlert_clicked(bool checked)
{
    if (m_controller)
        m_controller->on_pbAlert_clicked(checked);
}

void MiniInterface::on_pbOpenHideOcrAndTrans_clicked(bool checked)
{
    if (!m_controller)
        return;
    emit m_controller->hidePopup();
    m_controller->setIsOCRControlsVisable(checked);
}

void MiniInterface::on_pbQuickStartModeShowPopUp_clicked(bool checked)
{
    if (!m_controller)
        return;
    if (checked)
        emit m_controller->showPopup(m_uiRef->pbQuickStartModeShowPopUp, m_popupDir);
    else
        emit m_controller->hidePopup();
}

void MiniInterface::on_pbCopyOcr_clicked()
{
    if (m_controller)
        m_controller->pasteOCR(true);
}

void MiniInterface::on_pbSayOutAloudTranslation_clicked(bool checked)
{
    if (m_controller)
        m_controller->on_pbSayOutAloudTranslation_clicked(checked);
}

void MiniInterface::on_pbSayOutAloud_clicked(bool checked)
{
    if (m_controller)
        m_controller->on_pbSayOutAloud_clicked(checked);
}

void MiniInterface::on_pbShowInfo_clicked()
{
    if (m_controller)
        emit scanningTipsRequested();
}

void MiniInterface::on_pbDeleteOcr_clicked()
{
    if (m_controller)
        m_controller->on_pbDeleteOcr_clicked();
}

void MiniInterface::on_pbtnLastOcr_clicked()
{
    if (m_controller)
        m_controller->on_pbtnLastOcr_clicked();
}

void MiniInterface::on_pbtnFirstOcr_clicked()
{
    if (m_controller)
        m_controller->on_pbtnFirstOcr_clicked();
}

void MiniInterface::on_pbtnNewPage_clicked()
{
    if (m_controller)
        emit m_controller->requestCreateCustomScan();
}

void MiniInterface::on_pbShowTranslation_clicked(bool checked)
{
    if (m_controller)
        m_controller->setIsTranslationActive(checked);
}

bool MiniInterface::isBalloon(const QObject *object) const
{
    return m_uiRef && qobject_cast<const BalloonWidget *>(object) && object->parent()
        && (object->parent() == this || object->parent() == m_uiRef->page1);
}

bool MiniInterface::isPopup(const QObject *object) const
{
    for (const QPointer<QWidget> &popup : m_popups) {
        if (popup == object)
            return popup->parent() == this;
    }
    return false;
}

bool MiniInterface::eventFilter(QObject *watched, QEvent *event)
{
    if (isBalloon(watched) || isPopup(watched)) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            updateInputShape();
            break;
        case QEvent::Paint:
            // A balloon places its arrow when it paints.
            if (isBalloon(watched))
                updateInputShape();
            break;
        default:
            break;
        }
    } else if (m_controller) {
        m_controller->eventFilter(watched, event);
    }
    return QObject::eventFilter(watched, event);
}

void MiniInterface::mousePressEvent(QMouseEvent *event)
{
    if (!m_controller)
        return;
    m_controller->m_pressY = qRound(event->localPos().y());
    emit m_controller->hidePopup();
    m_controller->repaintMini();
}

void MiniInterface::mouseMoveEvent(QMouseEvent *event)
{
    if (m_controller)
        m_controller->moveWindow(qRound(event->screenPos().y()) - m_controller->m_pressY);
}

void MiniInterface::changeEvent(QEvent *event)
{
    if (m_controller)
        m_controller->changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        applyProgramColourTokens(this);
    QCloseableWidget::changeEvent(event);
}

void MiniInterface::showEvent(QShowEvent *event)
{
    QCloseableWidget::showEvent(event);
    FloatingWindowHints::instance().keepOutOfTaskbar(this);
    applyShape();
}
