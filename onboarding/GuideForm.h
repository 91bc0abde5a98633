#pragma once

#include "widgets/QCloseableWidget.h"

// The scanning-tip dialog: why a scan came out poorly and how to scan better.
class GuideForm : public QCloseableWidget
{
    Q_OBJECT
public:
    explicit GuideForm(QWidget *parent = nullptr);
};
