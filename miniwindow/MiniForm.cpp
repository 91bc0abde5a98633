#include "miniwindow/MiniForm.h"

#include "miniwindow/MiniUiRef.h"
#include "miniwindow/SideFormStyles.h"
#include "widgets/Repolish.h"
#include "ui_MiniForm.h"

#include "app/QApp.h"
#include "settings/GlobalSettings.h"

#include "miniwindow/MiniWindowLog.h"

#include <QGuiApplication>

MiniForm::MiniForm(QWidget *parent)
    : MiniInterface(parent)
{
    setPopupDir(Qt::LeftToRight);
    setupUiRefrence();
    // Left to right from the start, as the application keeps it: a change of
    // direction once laid out moves the content away from the left edge.
    setLayoutDirection(Qt::LeftToRight);
    setLayoutStyle();
}

MiniForm::~MiniForm() = default;

MiniUiRef *MiniForm::setupUiRef()
{
    ui = std::make_unique<Ui::MiniForm>();
    ui->setupUi(this);
    MiniUiRef *ref = makeMiniUiRef(*ui);
    ref->layoutWidget1 = ui->layoutWidget1;
    ref->layoutWidget2 = ui->layoutWidget2;
    ref->widget1 = ui->widget1;
    return ref;
}

// The strip takes the left-edge picture in every language: it hangs from
// the left screen edge, and the right-edge picture would paint the strip at
// the far end of the form, outside its shape. The blocks open to the right:
// their teal edge is on the right in every language.
void MiniForm::setLayoutStyle()
{
    setStyleSheetIfChanged(ui->frameSmall, SideFormStyles::leftStrip());
    setStyleSheetIfChanged(ui->endOCRFrameTriangle, SideFormStyles::blockEnd(QStringLiteral("LTR")));
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
        setStyleSheetIfChanged(ui->pbOpenHideOcrAndTrans, SideFormStyles::panelSwitch(QString()));
}

void MiniForm::onTtsErrorEvent(TtsBase::TtsErrors ttsError)
{
    const char *text = nullptr;
    switch (ttsError) {
    case TtsBase::NO_INTERNET_CONNECTION:
        text = QT_TRANSLATE_NOOP("MiniForm", "TtsError::NO_INTERNET_CONNECTION");
        break;
    case TtsBase::LANGUAGE_NOT_SUPPORTED:
        text = QT_TRANSLATE_NOOP("MiniForm", "TtsError::LANGUAGE_NOT_SUPPORTED");
        break;
    case TtsBase::NOT_SET_UP:
        text = QT_TRANSLATE_NOOP("MiniForm", "TtsError::NOT_SET_UP");
        break;
    case TtsBase::GENERAL_ERROR:
        qCDebug(lcMiniWindow) << "General TTS error";
        text = QT_TRANSLATE_NOOP("MiniForm", "TtsError::GENERAL_ERROR");
        break;
    }
    if (!text)
        return;
    emit ttsErrorMessageRequested(QApp::getSettings()->getMiniFormSide(),
                                  QCoreApplication::translate("MiniForm", text));
}
