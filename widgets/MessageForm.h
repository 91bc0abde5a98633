#pragma once

#include "settings/GlobalSettings.h"
#include "widgets/BorderlessWindow.h"

#include <QSharedPointer>
#include <QTimer>

#include <functional>
#include <memory>

class ParagraphDirection;
class ProcessedImageData;

namespace Ui {
class MessageForm;
}

// The scan-tip popup at the screen edge beside the mini window: it names a
// scanned item's scan-quality problem with a link to the scanning tips, or
// shows a speech error. It hides itself after a time-out, but not while the
// pointer rests on it.
class MessageForm : public BorderlessWindow
{
    Q_OBJECT
public:
    explicit MessageForm(QWidget *parent = nullptr);
    ~MessageForm() override;

    // Answers the mini window's side form in use (not owned), beside which
    // the popup shows. Without it, while it answers null, or while that
    // form is hidden, the popup shows nothing.
    using SideForm = std::function<QWidget *()>;
    void setSideForm(const SideForm &sideForm);

    // The scan tip of item beside side (left 0, right 1); a time-out of 0 or
    // below keeps the popup until it is hidden otherwise. A null item shows
    // nothing.
    void show(QSharedPointer<ProcessedImageData> item, WidgetSide side, int timeoutMs);
    // A speech error beside side, hidden after 4000 ms; the item of the last
    // scan tip is kept. The error already shown changes nothing, not even
    // the time-out.
    void showTtsError(WidgetSide side, const QString &text);

signals:
    // Connected to the scanning-tip dialog; the popup does not emit it.
    void showGuide(QSharedPointer<ProcessedImageData> item);
    // The link of a held scan tip was clicked: the scanning tips of the
    // preferences are wanted.
    void scanningTipsRequested();

public slots:
    // Hides the popup, or looks again in 2000 ms while the pointer is on it.
    void hideOnTimeout();
    // Opens the scanning tips of the preferences when a scan tip is held.
    void on_pushButton_clicked();

protected:
    // Replaces the base's dispatch: locale and language changes are handled
    // here, the base's hooks are not called.
    void changeEvent(QEvent *event) override;

private:
    void showMessage(const QString &text, WidgetSide side, int timeoutMs);
    // The end caps of the layout direction (the layout swaps their places).
    void showCaps();

    QSharedPointer<ProcessedImageData> m_TipItem;
    // The speech error the popup shows, empty while it shows a scan tip.
    QString m_TtsError;
    std::unique_ptr<Ui::MessageForm> ui;
    SideForm m_SideForm;
    ParagraphDirection *m_Paragraphs = nullptr;
    // One time-out for the popup, restarted by every showing, so an earlier
    // showing's time-out cannot hide a newer one.
    QTimer m_HideTimer;
};
