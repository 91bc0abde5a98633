#pragma once

#include "widgets/BorderlessWindow.h"

// The full language picker: every OCR and translation language as a button.
class LanguageSelectionForm : public BorderlessWindow
{
    Q_OBJECT
public:
    explicit LanguageSelectionForm(QWidget *parent = nullptr);
};
