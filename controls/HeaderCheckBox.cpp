/*
 * Adds a check box to logical section 0 of a horizontal header and keeps its mouse handling apart
 * from the header's own. checkBoxRect() serves as both hit area and repaint area, and shares
 * boxInSection() with paintSection, so the box is drawn where it is clicked. A press on the box
 * sets pressedOnBox, which claims the moves and the left release that follow; the release decides
 * whether the state flips and toggled is emitted.
 */
#include "controls/HeaderCheckBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

HeaderCheckBox::HeaderCheckBox(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    // The box shows a hover look like every other check box.
    setMouseTracking(true);
}

void HeaderCheckBox::setChecked(bool on)
{
    if (checked == on)
        return;
    checked = on;
    viewport()->update(checkBoxRect());
}

QSize HeaderCheckBox::boxSize() const
{
    QStyleOptionButton option;
    option.initFrom(this);
    const int w = style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this);
    const int h = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    return QSize(w, h);
}

// As far from the top as from the left, centred in the section's height.
QRect HeaderCheckBox::boxInSection(const QRect &section) const
{
    const QSize size = boxSize();
    const int top = qMax(0, (section.height() - size.height()) / 2);
    // The vertical margin doubles as the left one: a box 16 high in a section 24 high sits 4
    // pixels in from both edges.
    return QRect(section.left() + top, section.top() + top, size.width(), size.height());
}

QRect HeaderCheckBox::checkBoxRect() const
{
    // The null rectangle contains no point, so without a visible first section presses go to
    // QHeaderView.
    if (count() == 0 || isSectionHidden(0))
        return QRect();
    const QRect section(sectionViewportPosition(0), 0, sectionSize(0), viewport()->height());
    return boxInSection(section);
}

void HeaderCheckBox::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The base painting may leave the painter's settings changed, so they are restored before the
    // box is drawn.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != 0)
        return;

    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = boxInSection(rect);
    // initFrom describes the whole header; its hover and focus are dropped so that the box lights
    // up only for hoverOnBox.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    option.state |= checked ? QStyle::State_On : QStyle::State_Off;
    if (hoverOnBox)
        option.state |= QStyle::State_MouseOver;
    if (pressedOnBox)
        option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
}

void HeaderCheckBox::mousePressEvent(QMouseEvent *event)
{
    // A press on the box is the box's alone: it neither sorts nor selects.
    if (event->button() == Qt::LeftButton && checkBoxRect().contains(event->position().toPoint())) {
        pressedOnBox = true;
        viewport()->update(checkBoxRect());
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void HeaderCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (pressedOnBox && event->button() == Qt::LeftButton) {
        pressedOnBox = false;
        // Like any check box, it flips only when released where it was pressed.
        if (checkBoxRect().contains(event->position().toPoint())) {
            // The state changes before the signal, so a slot calling isChecked() sees the new
            // value.
            checked = !checked;
            emit toggled(checked);
        }
        viewport()->update(checkBoxRect());
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

void HeaderCheckBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click flips the box once more.
    if (event->button() == Qt::LeftButton && checkBoxRect().contains(event->position().toPoint())) {
        // Qt sends this event in place of the second press, so it has to arm the box for the
        // release that follows.
        pressedOnBox = true;
        viewport()->update(checkBoxRect());
        event->accept();
        return;
    }
    QHeaderView::mouseDoubleClickEvent(event);
}

void HeaderCheckBox::mouseMoveEvent(QMouseEvent *event)
{
    const bool over = checkBoxRect().contains(event->position().toPoint());
    if (over != hoverOnBox) {
        hoverOnBox = over;
        viewport()->update(checkBoxRect());
    }
    // The base class never saw the press, so it is not given the drag either.
    if (pressedOnBox) {
        event->accept();
        return;
    }
    QHeaderView::mouseMoveEvent(event);
}

bool HeaderCheckBox::viewportEvent(QEvent *event)
{
    // No move event arrives once the pointer is outside, so the hover look is cleared here; the
    // event still goes on to the base class.
    if (event->type() == QEvent::Leave && hoverOnBox) {
        hoverOnBox = false;
        viewport()->update(checkBoxRect());
    }
    return QHeaderView::viewportEvent(event);
}
