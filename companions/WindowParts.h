#pragma once
// Pieces shared by the borderless picture windows (companion downloads, help).
#include <QAbstractButton>
#include <QLabel>
#include <QPoint>

// The window's artwork. Pressing any mouse button on it drags the window.
// What it says in pictures reaches a screen reader as the picture's name
// (its heading) and description (the rest).
class DragPicture : public QLabel {
    Q_OBJECT
public:
    DragPicture(const QString &resource, QWidget *parent, const QString &heading = QString(),
                const QString &words = QString());

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Where the press was, relative to the window, while the window is moved
    // by hand (no window manager to do it).
    QPoint grabOffset;
    bool movingByHand = false;
};

// An invisible click area over a button drawn in the artwork.
class ClickArea : public QAbstractButton {
    Q_OBJECT
public:
    ClickArea(const QRect &geometry, QWidget *parent);

protected:
    // Nothing of its own but, when Tab has brought it the focus, a ring
    // round the picture of its button.
    void paintEvent(QPaintEvent *) override;
    // Enter presses it as Space does, as on the program's other buttons.
    void keyPressEvent(QKeyEvent *event) override;
};

// Centres a window on the screen of another window's monitor (or on the
// primary screen when there is none).
void centreOnScreenOf(QWidget *window, QWidget *reference);
