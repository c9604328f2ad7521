#include "companions/WindowParts.h"

#include "platform/ScreenDpi.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

DragPicture::DragPicture(const QString &resource, QWidget *parent, const QString &heading,
                         const QString &words)
    : QLabel(parent)
{
    setPixmap(pictureForScreen(resource, devicePixelRatioF()));
    setScaledContents(true);
    setAccessibleName(heading);
    setAccessibleDescription(words);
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

void ClickArea::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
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
