#pragma once

#include "widgets/BorderlessWindow.h"

// The support request form; created, never shown.
class ContactUsForm : public BorderlessWindow
{
    Q_OBJECT
public:
    explicit ContactUsForm(QWidget *parent = nullptr);
};
