#include "onboarding/FirstStartAccessibilityDialog.h"

#include "app/MacUtils.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FirstStartAccessibilityDialog::FirstStartAccessibilityDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FirstStartAccessibilityDialog"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(tr("To type scanned text into other applications, allow this program in the "
                               "accessibility settings."),
                            this);
    text->setWordWrap(true);
    auto *open = new QPushButton(tr("Open accessibility settings"), this);
    layout->addWidget(text);
    layout->addWidget(open);
    connect(open, &QPushButton::clicked, this, [] { MacUtils::openAccessibilityPreferencePane(); });
}

void FirstStartAccessibilityDialog::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    emit onClose();
}
