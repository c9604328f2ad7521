#include "companions/WindowParts.h"

#include "platform/ScreenDpi.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

DragPicture::DragPicture(const QString &resource, QWidget *parent)
    : QLabel(parent)
{
    setPixmap(pictureForScreen(resource, devicePixelRatioF()));
    setScaledContents(true);
}

void DragPicture::mousePressEvent(QMouseEvent *event)
{
    QWidget *w = window();
    if (w->windowHandle() && w->windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    movingByHand = true;
    grabOffset = event->globalPosition().toPoint() - w->frameGeometry().topLeft();
    event->accept();
}

void DragPicture::mouseMoveEvent(QMouseEvent *event)
{
    if (movingByHand)
        window()->move(event->globalPosition().toPoint() - grabOffset);
    event->accept();
}

void DragPicture::mouseReleaseEvent(QMouseEvent *event)
{
    movingByHand = false;
    event->accept();
}

ClickArea::ClickArea(const QRect &geometry, QWidget *parent)
    : QAbstractButton(parent)
{
    setGeometry(geometry);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ClickArea::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(QColor(0xff, 0xc4, 0x3d), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

void centreOnScreenOf(QWidget *window, QWidget *reference)
{
    QScreen *screen = reference ? reference->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect r(QPoint(), window->frameGeometry().size());
    r.moveCenter(screen->availableGeometry().center());
    window->move(r.topLeft());
}
