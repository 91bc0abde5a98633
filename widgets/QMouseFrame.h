#pragma once

#include <QFrame>
#include <QList>

class QPushButton;

// A frame used as one big button (a menu row, a link, a strip). It reports
// hover and click for the whole frame including its children and marks itself
// for the style sheet through the dynamic properties "hovered" and "urgent".
class QMouseFrame : public QFrame
{
    Q_OBJECT
public:
    explicit QMouseFrame(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // The child button that setChecked mirrors; not owned.
    void setChildBtn(QPushButton *button);
    // After this one release gives exactly one click(), and the release is
    // consumed at the first watched object that gets it.
    void disableMultiClickEvents();
    void setChecked(bool checked);

signals:
    void hovered();
    void unhovered();
    void click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void watchNewChildren();
    void setHovered(bool hovered);

    bool m_MultiClickEvents = true;
    QPushButton *m_ChildBtn = nullptr;
    // The frame first, then its direct children as they were found. A child
    // leaves the list when it is removed from the frame.
    QList<QObject *> m_Watched;
};
