#pragma once

#include "widgets/QCloseableWidget.h"

// The settings window.
class PreferencesForm : public QCloseableWidget
{
    Q_OBJECT
public:
    explicit PreferencesForm(QWidget *parent = nullptr);
};
