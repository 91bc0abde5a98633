#include "onboarding/TourForm.h"

TourForm::TourForm(ScannerEngine *engine, QWidget *parent)
    : QCloseableWidget(parent)
    , m_Engine(engine)
{
    setObjectName(QStringLiteral("TourForm"));
}
