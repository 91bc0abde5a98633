#pragma once

#include "onboarding/ScanToAppMsgForm.h"
#include "settings/SettingsTypes.h"
#include "widgets/BalloonWidget.h"

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

class InternetStatus;
class MiniInterface;
class MiniScannerIndicators;
class ProcessedImageData;
class QEvent;
class QuestionMarkMenuForm;
class QWidget;
struct MiniUiRef;

// How the mini window explains itself and warns: tooltips as the window's
// own balloon, the alert for a poor scan or a switched-on online feature
// that is unavailable (beep, balloon, the scan-tip popup on the window's
// side), the help button's menu, the scanning guide, the once-a-run hint
// about scanning into other applications, help mode with its balloons, and
// the reason a scan was not typed. It keeps that state and draws on the
// attached side form; what lies beyond the form it asks for through its
// signals, which the controller connects directly.
//
// GUI thread only. The indicators, the internet status and the shown item
// are the controller's (borrowed, outliving this); the widgets belong to
// the attached side form. The help menu is this object's until the form it
// was moved into deletes it.
class MiniHelpPresenter : public QObject
{
    Q_OBJECT

public:
    MiniHelpPresenter(const MiniScannerIndicators &indicators, InternetStatus &internetStatus,
                      const QSharedPointer<ProcessedImageData> &shownItem, QObject *parent = nullptr);
    ~MiniHelpPresenter() override;

    // The form it draws on from now on (borrowed) and its side; help mode's
    // watch of the cursor starts over.
    void attach(MiniInterface *form, WidgetSide side);
    // Moves the help menu into the attached form, on the form's side.
    void moveMenuToForm();

    bool helpActivated() const { return m_isHelpActivated; }
    bool alertActivated() const { return m_isAlertActivated; }
    bool guideEnabled() const { return m_isGuideEnabled; }
    // An item is shown and its scan-quality check found a problem.
    bool scanError() const;
    // Held while the alert is evaluated; the controller's handler of feature
    // changes holds it as well.
    QRecursiveMutex &alertLock() { return m_alertLock; }

    // Every event of every widget of the attached form: a press closes the
    // help menu (and on the disconnected header opens the scanner's
    // connection); a tooltip becomes the balloon. True when it is consumed.
    bool filterFormEvent(QObject *watched, QEvent *event);
    // Events of the buttons the side form watches itself: their tooltips.
    bool filterOwnButtonEvent(QObject *watched, QEvent *event);

    // The balloon beside a widget; it hides itself after time milliseconds,
    // or stays when time is 0 or less.
    void showBalloon(QWidget *controlToBind, const QString &text, int size, BalloonPosition position, int time);
    // One under the mouse stays until the mouse leaves it, unless isInstant.
    void hideBalloon(bool isInstant);

    // Raises the alert for a poor scan of the shown item or a switched-on
    // online feature that is unavailable, and lowers it otherwise.
    void setAlert();
    // A raised alert beeps and shows its advice when it changes or when a
    // new item re-armed it.
    void setAlertActivated(bool active);
    // A new item is shown: the alert is re-armed and evaluated.
    void newItemShown();
    void setHelpActivated(bool active);
    void setGuideEnabled(bool isEnabled);
    // The help button: the alert's advice while it is raised, else the
    // help menu under the button.
    void alertClicked();
    // The alert's balloon was clicked: the guide for the shown item, when
    // the alert allows it.
    void guideClicked();
    // The drop-down menu's button: any open menu closes first, so a checked
    // button leaves exactly its own menu open.
    void dropDownClicked(bool checked, Qt::LayoutDirection direction);

    void showToolTips();
    void hideToolTips();
    // Help mode lasts while the cursor rests on the help button.
    void checkHelpMode();

    // The hint about scanning into other applications, offered once a run
    // while the window shows its panel, unless the settings say not to.
    void offerScanToAppHint(bool panelShown);
    void hideScanToAppHint();
    // The hint's "Don't show again" box; before the hint has been offered,
    // the loaded setting's negation.
    bool isDontShowExternalAppChecked() const;

    // Tells why scanned text was not typed (a TypingFailure) in the balloon
    // beside the help button; the strip has no room for it, so there it
    // waits for tellUntoldTypingFailure with the panel shown.
    void tellTypingFailure(int cause, bool panelShown);
    void tellUntoldTypingFailure(bool panelShown);

signals:
    // The scan-tip popup for the poor item, beside the form on that side.
    void scanAdviceWanted(QSharedPointer<ProcessedImageData> item, WidgetSide side);
    void guideWanted(QSharedPointer<ProcessedImageData> item);
    void dropDownWanted(QWidget *anchor, Qt::LayoutDirection direction);
    void dropDownHideWanted();
    // The window's y is below height: the hint above it needs that room.
    void roomAboveWanted(int height);
    void headerRefreshWanted();
    void repaintWanted();

private:
    bool showTooltip(QObject *watched, bool ownRowsOnly);
    void showHelpPicture();
    void showAlertAdvice();
    QString missingFeaturesText();
    void showHelpMenu();

    const MiniScannerIndicators &m_indicators;
    InternetStatus &m_internetStatus;
    const QSharedPointer<ProcessedImageData> &m_shownItem;
    MiniInterface *m_ui = nullptr;
    MiniUiRef *m_uiRef = nullptr;
    WidgetSide m_side = WIDGET_SIDE_LEFT;
    // Lives inside the attached form once moved there; the form deletes it
    // when it goes first.
    QPointer<QuestionMarkMenuForm> m_questionMarkMenu;
    ScanToAppMsgForm m_scanToAppForm;
    bool m_scanToAppShown = false;
    int m_untoldTypingFailure = -1; // a TypingFailure
    QTimer m_helpModeTimer;
    QMutex m_helpModeLock;
    QRecursiveMutex m_alertLock;
    QTimer m_balloonTimer;
    bool m_isHelpActivated = false;
    bool m_alertRefresh = false;
    bool m_isAlertActivated = false;
    bool m_isGuideEnabled = false;
};
