#pragma once
// Pieces shared by the borderless picture windows (companion downloads, help).
#include <QAbstractButton>
#include <QColor>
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

// How words are drawn over the artwork: the pictures' face, DejaVu Sans, at
// a pixel size, plain or bold, in a colour.
struct PictureFont {
    int pixelSize;
    bool bold;
    QColor colour;
};

// Words over the artwork: a label whose first line stands on the baseline at
// the given point of the picture and wraps within width. Presses on it reach
// the picture beneath, which drags the window.
QLabel *pictureWords(QWidget *parent, const QString &text, const PictureFont &font,
                     QPoint baseline, int width);

// The face of a button on the artwork: a rounded box with a rim, and its
// caption centred in white bold.
struct ButtonFace {
    QColor fill;
    QColor rim;
    int radius;
    int pixelSize;
};

// A button on the artwork at its place in the picture. A caption longer than
// the place makes it grow to the side given by growth (left: to the right,
// right: to the left, centre: both ways), never cut off.
class ClickArea : public QAbstractButton {
    Q_OBJECT
public:
    ClickArea(const QRect &geometry, QWidget *parent, const QString &caption,
              const ButtonFace &face, Qt::Alignment growth = Qt::AlignLeft);

protected:
    // Its face and caption and, when Tab has brought it the focus, a ring
    // round them.
    void paintEvent(QPaintEvent *) override;
    // Enter presses it as Space does, as on the program's other buttons.
    void keyPressEvent(QKeyEvent *event) override;

private:
    ButtonFace face;
};

// Centres a window on the screen of another window's monitor (or on the
// primary screen when there is none).
void centreOnScreenOf(QWidget *window, QWidget *reference);
