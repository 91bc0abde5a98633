#pragma once

#include <QBrush>
#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QWidget>

class QPainter;
class QTextDocument;

// Where a balloon stands relative to its target.
enum BalloonPosition : int {
    Above = 0,   // arrow at the bottom edge, pointing down
    Below = 1,   // arrow at the top edge, pointing up
    LeftOf = 2,  // arrow at the right edge, pointing right
    RightOf = 3, // arrow at the left edge, pointing left
};

// A tooltip-like balloon with an arrow pointing at a target widget: a rounded
// body drawn from nine pictures and a rich text in "Open Sans". It places
// itself beside the target and stays within the primary screen's available
// width. A press on it is reported by mouseClicked(); it does not hide itself.
class BalloonWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BalloonWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Stores the rich text and repaints at once.
    void setText(const QString &text);
    QString text() const { return m_RichText; }
    // Callers set the text first. The target is not owned.
    void show(QWidget *target, BalloonPosition position, int fontSize);

    // Body pictures plus the laid-out text (and room for a sideways arrow).
    // Deliberately non-const, so it does not override QWidget::sizeHint.
    QSize sizeHint();
    // Moves the balloon beside its target and computes the arrow's place; does
    // nothing while the balloon is hidden or has no target.
    void CalcPosition();
    // The body and the arrow as the last paint placed them, in the balloon's
    // coordinates: the rest of its box is transparent.
    QRegion paintedRegion() const;

signals:
    void mouseClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutText(QTextDocument &document);
    // The body and the arrow; returns how far the text moves right for the
    // arrow.
    int drawBody(QPainter &painter) const;

    int m_FontSize;
    BalloonPosition m_Position = Below;
    QPoint m_ArrowPos;
    QWidget *m_Target = nullptr;
    QString m_RichText;
    QBrush m_Background;
    QPixmap m_Arrow;
    QPixmap m_TopEdge;
    QPixmap m_TopLeft;
    QPixmap m_TopRight;
    QPixmap m_LeftEdge;
    QPixmap m_RightEdge;
    QPixmap m_BottomLeft;
    QPixmap m_BottomRight;
    QPixmap m_BottomEdge;
};
