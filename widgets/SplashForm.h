#pragma once

#include "widgets/BorderlessWindow.h"

#include <QMovie>

#include <memory>

namespace Ui {
class SplashForm;
}

// The start-up splash: versions, a loading animation and a text naming the
// phase of start-up that is running. Shown without a modal run; closing it
// only hides it.
class SplashForm : public BorderlessWindow
{
    Q_OBJECT
public:
    explicit SplashForm(QWidget *parent = nullptr);
    ~SplashForm() override;

public slots:
    void showMe();
    // Shows "Loading <txt>, please wait..." (without the blank for an empty
    // txt) in the current interface language.
    void setLoadingText(const QString &txt);

protected:
    // Replaces the base's dispatch: locale and language changes are handled
    // here, the base's hooks are not called.
    void changeEvent(QEvent *event) override;

private:
    QMovie m_Movie;
    std::unique_ptr<Ui::SplashForm> ui;
};
