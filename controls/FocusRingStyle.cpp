/*
 * Draws the keyboard focus frame as an amber ring and passes other primitives on to QProxyStyle.
 */
#include "controls/FocusRingStyle.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

void FocusRingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    // As the platform's style: only once the keyboard has moved the focus.
    if (element != PE_FrameFocusRect || !(option->state & State_KeyboardFocusChange)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(0xff, 0xc4, 0x3d), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The two-pixel pen reaches one pixel to each side of its path, so this inset keeps the ring
    // within the rect.
    painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

void FocusRingStyle::install(QWidget *widget)
{
    auto *style = new FocusRingStyle;
    // QWidget::setStyle takes no ownership; the parent is what frees the style.
    style->setParent(widget);
    widget->setStyle(style);
}
