#pragma once

#include "widgets/BorderlessWindow.h"

// The installation form; created, never shown.
class InstallationForm : public BorderlessWindow
{
    Q_OBJECT
public:
    explicit InstallationForm(QWidget *parent = nullptr);
};
