/*
 * Runs a frameless popup from show to hide and turns the way it ends into an integer. showModal()
 * presets the result, blocks the parent or the application and waits in m_Loop; a button click or
 * done() stores another result and then closes or hides the popup. setVisible() is where hiding
 * meets the loop: it passes m_Result to exit(), so a result has to be stored before the hide. One
 * event filter serves the blocked objects, the header and the buttons, in that order.
 */
#include "widgets/BorderlessWindow.h"

#include "widgets/HeaderDrag.h"
#include "widgets/PaintedShape.h"
#include "widgets/ScreenCentre.h"
#include "widgets/TrPair.h"

#include <QApplication>
#include <QCloseEvent>

namespace {

const int kResultClosed = 2;
const int kResultDone = 1;

// The events a modal run keeps away from the blocked windows. Paint, timer,
// resize and similar events still pass, so the blocked windows stay drawn
// and alive.
bool isInputOrFocusEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

BorderlessWindow::BorderlessWindow(QWidget *parent)
    : QCloseableWidget(parent)
    , m_Shape(new PaintedShape(this))
{
    // Centred when it first shows: here the form has not given the popup
    // its size yet.
    openCentred();
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Both attributes are set before the first show creates the native window, because Qt chooses
    // a surface with an alpha channel at that moment. Pixels the form leaves unpainted are then
    // see-through.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

void BorderlessWindow::moveToScreenCentre()
{
    ScreenCentre::centre(this);
}

PaintedShape *BorderlessWindow::shape() const
{
    return m_Shape;
}

void BorderlessWindow::setHeader(QWidget *header)
{
    if (m_Header)
        m_Header->removeEventFilter(this);
    m_Header = header;
    if (m_Header)
        m_Header->installEventFilter(this);
}

void BorderlessWindow::setButtons(const QList<QWidget *> &buttons)
{
    // The old buttons lose the filter before the map is cleared, as the map is the sole record of
    // them. A null entry is kept as a key but gets no filter, hence the check here.
    for (auto it = m_Buttons.constBegin(); it != m_Buttons.constEnd(); ++it) {
        if (it.key())
            it.key()->removeEventFilter(this);
    }
    m_Buttons.clear();
    for (QWidget *button : buttons) {
        m_Buttons.insert(button, 0);
        if (button)
            button->installEventFilter(this);
    }
}

void BorderlessWindow::setVisible(bool visible)
{
    // A repeated show or hide stops here, so the hooks run once per real change and a second hide
    // cannot send another exit to the loop.
    if (isVisible() == visible)
        return;
    if (!onVisiblityChanging(visible))
        return;
    QCloseableWidget::setVisible(visible);
    if (visible) {
        onShow();
        return;
    }
    // exit() merely asks the loop to stop; exec() returns after this call has unwound. onHide()
    // therefore still runs before showModal() hands the result to its caller.
    if (m_IsModal)
        m_Loop.exit(m_Result);
    onHide();
}

void BorderlessWindow::done()
{
    // Stored first, because hide() reaches setVisible(), which reads m_Result for the loop.
    m_Result = kResultDone;
    hide();
}

int BorderlessWindow::onButtonClick(QWidget *)
{
    return 0;
}

void BorderlessWindow::onLanguageChange()
{
    TrPair::TranslateGlobal();
}

void BorderlessWindow::onLocaleChange()
{
    // A locale built from the name carries Qt's own data for that language and country, without
    // the user's customised system formats that QLocale::system() itself would bring.
    setLocale(QLocale(QLocale::system().name()));
}

void BorderlessWindow::onLayoutDirectionChange()
{
}

void BorderlessWindow::onStyle()
{
}

void BorderlessWindow::onStyleChange()
{
}

bool BorderlessWindow::onVisiblityChanging(bool)
{
    return true;
}

void BorderlessWindow::onHide()
{
}

void BorderlessWindow::onShow()
{
    QApplication::setActiveWindow(this);
}

int BorderlessWindow::showModal(QPoint *position, QWidget *parent)
{
    // Preset before show(), so that a hide from within onShow() or a veto already finds the value
    // to return, and no result of an earlier run survives.
    m_Result = kResultClosed;
    m_IsModal = true;
    m_BlockingParent = parent;
    if (parent)
        blockParent(parent);
    else
        setWindowModality(Qt::ApplicationModal);

    show();
    setAttribute(Qt::WA_ShowModal, true);
    if (position)
        move(*position);
    else
        moveToScreenCentre();

    // Something may have hidden (or refused to show) the popup already; its
    // exit request came before the loop ran and would be lost.
    const int result = isVisible() ? m_Loop.exec() : m_Result;

    if (parent)
        unblockParent();
    else
        setWindowModality(Qt::NonModal);
    m_IsModal = false;
    setAttribute(Qt::WA_ShowModal, false);
    return result;
}

void BorderlessWindow::blockParent(QWidget *parent)
{
    parent->setEnabled(false);
    parent->installEventFilter(this);
    m_BlockedObjects.append(parent);
    const QObjectList children = parent->children();
    for (QObject *child : children) {
        // The parent is already in the list, and an object must not be entered twice. Deeper
        // descendants get no filter; as ordinary child widgets they are disabled along with the
        // parent.
        if (m_BlockedObjects.contains(child))
            continue;
        child->installEventFilter(this);
        m_BlockedObjects.append(child);
    }
}

void BorderlessWindow::unblockParent()
{
    if (m_BlockingParent)
        m_BlockingParent->setEnabled(true);
    for (const QPointer<QObject> &object : qAsConst(m_BlockedObjects)) {
        if (object)
            object->removeEventFilter(this);
    }
    m_BlockedObjects.clear();
}

bool BorderlessWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Blocked objects come first, since theirs are the events that get swallowed. Header and
    // button events are merely observed: the widgets still handle them, and one that is both
    // header and button gets both treatments.
    if (filterBlocked(watched, event))
        return true;
    if (watched == m_Header)
        HeaderDrag::follow(this, event, HeaderDrag::Top::BelowMenuBar);
    if (m_Buttons.contains(watched))
        filterButton(watched, event);
    return false;
}

bool BorderlessWindow::filterBlocked(QObject *watched, QEvent *event)
{
    if (!m_IsModal || !isVisible() || !m_BlockingParent || !m_BlockedObjects.contains(watched))
        return false;
    if (!isInputOrFocusEvent(event->type()))
        return false;
    // A click on the blocked parent thus brings the popup forward instead of reaching the parent.
    setFocus(Qt::OtherFocusReason);
    raise();
    return true;
}

void BorderlessWindow::filterButton(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_Buttons[watched] = 1;
        break;
    case QEvent::MouseButtonRelease: {
        QWidget *button = static_cast<QWidget *>(watched);
        // A release counts only when a press came before it with no Enter or Leave in between:
        // press then release gives a click, press, Leave, release gives none. A disabled button
        // still passes through this filter, so its state is checked here.
        if (m_Buttons.value(watched) != 1 || !button->isEnabled())
            break;
        const int result = onButtonClick(button);
        if (result != 0) {
            m_Result = result;
            windowClose();
        }
        break;
    }
    case QEvent::Enter:
    case QEvent::Leave:
        m_Buttons[watched] = 0;
        break;
    default:
        break;
    }
}

void BorderlessWindow::closeEvent(QCloseEvent *event)
{
    // Hiding goes through setVisible(), so the veto, the loop's exit and onHide() apply to a close
    // as well. Ignoring the event keeps QWidget::close() from hiding the widget itself or deleting
    // it under Qt::WA_DeleteOnClose.
    hide();
    event->ignore();
}

void BorderlessWindow::changeEvent(QEvent *event)
{
    if (event) {
        switch (event->type()) {
        case QEvent::LocaleChange:
            onLocaleChange();
            break;
        case QEvent::LanguageChange:
            onLanguageChange();
            break;
        case QEvent::LayoutDirectionChange:
            onLayoutDirectionChange();
            break;
        case QEvent::Style:
            onStyle();
            break;
        case QEvent::StyleChange:
            onStyleChange();
            break;
        default:
            break;
        }
    }
    QWidget::changeEvent(event);
}

void BorderlessWindow::handleFormChangeEvent(QEvent *event, const std::function<void()> &retranslateForm)
{
    if (event->type() == QEvent::LocaleChange) {
        setLocale(QLocale(QLocale::system().name()));
    } else if (event->type() == QEvent::LanguageChange) {
        retranslateForm();
        TrPair::TranslateGlobal();
    }
    // Calls QWidget directly, past BorderlessWindow::changeEvent(): its dispatch would run
    // onLanguageChange() and translate the registry a second time.
    QWidget::changeEvent(event);
}
