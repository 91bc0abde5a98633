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
    // Shows "Loading <phase>, please wait..." (without the blank for an
    // empty phase) in the current interface language, and again in each new
    // one. phase is untranslated, as the settings announce their loading
    // phases.
    void setLoadingText(const QString &phase);

protected:
    // Replaces the base's dispatch: locale and language changes are handled
    // here, the base's hooks are not called.
    void changeEvent(QEvent *event) override;

private:
    void showLoadingText();

    QString m_Phase;
    QMovie m_Movie;
    std::unique_ptr<Ui::SplashForm> ui;
};
