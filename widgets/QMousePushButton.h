#pragma once

#include <QPushButton>

// A push button that reports the mouse entering and leaving it.
class QMousePushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit QMousePushButton(QWidget *parent = nullptr);
    explicit QMousePushButton(const QString &text, QWidget *parent = nullptr);
    QMousePushButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

signals:
    void hovered();
    void unhovered();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
