#pragma once

#include "miniwindow/MiniInterface.h"
#include "settings/SettingsTypes.h"
#include "speech/TtsBase.h"

#include <memory>

namespace Ui {
class MiniForm;
}

// The side form of the mini window docked to the left screen edge.
class MiniForm : public MiniInterface
{
    Q_OBJECT
public:
    explicit MiniForm(QWidget *parent = nullptr);
    ~MiniForm() override;

    MiniUiRef *setupUiRef() override;
    int getInterfaceLayoutDirection() override { return 0; }
    void setLayoutStyle() override;

public slots:
    // Asks for the text of a speech error beside the configured docking
    // side (ttsErrorMessageRequested); other codes show nothing.
    void onTtsErrorEvent(TtsBase::TtsErrors ttsError);

signals:
    // A speech error's text is to be shown in the scan-tip popup on that
    // side.
    void ttsErrorMessageRequested(WidgetSide side, QString text);

private:
    std::unique_ptr<Ui::MiniForm> ui;
};
