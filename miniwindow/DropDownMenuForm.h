#pragma once

#include "widgets/QCloseableWidget.h"

// The drop-down menu of one side form of the mini window.
class DropDownMenuForm : public QCloseableWidget
{
    Q_OBJECT
public:
    explicit DropDownMenuForm(QWidget *parent = nullptr);
};
