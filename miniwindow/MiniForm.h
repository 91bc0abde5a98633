#pragma once

#include "miniwindow/MiniInterface.h"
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
    // Shows the text of a speech error beside the configured docking side,
    // through the application object's slot
    // showMessageFormTtsError(WidgetSide, QString); other codes show nothing.
    void onTtsErrorEvent(TtsBase::TtsErrors ttsError);

private:
    std::unique_ptr<Ui::MiniForm> ui;
};
