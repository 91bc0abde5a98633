#pragma once

#include "widgets/QCloseableWidget.h"

class ScannerEngine;

// The quick-start tour, shown instead of the mini window until it has been
// completed once.
class TourForm : public QCloseableWidget
{
    Q_OBJECT
public:
    // engine: the engine link whose state the tour follows (not owned).
    explicit TourForm(ScannerEngine *engine, QWidget *parent = nullptr);

private:
    ScannerEngine *m_Engine;
};
