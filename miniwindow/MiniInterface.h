#pragma once

#include "widgets/QCloseableWidget.h"

#include <QPointer>

class MiniMasterForm;

// Abstract base of the two side forms of the mini window. A side form holds
// no state of the mini window; the controller attached to it does.
class MiniInterface : public QCloseableWidget
{
    Q_OBJECT
public:
    explicit MiniInterface(QWidget *parent = nullptr);

    // 0 for the left form, 1 for the right form.
    virtual int getInterfaceLayoutDirection() = 0;

    MiniMasterForm *controller() const;
    // The direction passed with every drop-down request.
    Qt::LayoutDirection popupDirection() const { return m_PopupDirection; }

public slots:
    // Attaches the controller (not owned); null detaches it.
    void setController(MiniMasterForm *ctl);

protected:
    Qt::LayoutDirection m_PopupDirection = Qt::LeftToRight;

private:
    QPointer<MiniMasterForm> m_Controller;
};
