#include "frontend/ControlStandins.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

HeaderCheckBox::HeaderCheckBox(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    setSectionsClickable(true);
}

void HeaderCheckBox::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    viewport()->update();
}

QRect HeaderCheckBox::checkBoxRect() const
{
    if (m_section < 0)
        return {};
    QStyleOptionButton opt;
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
    const int top = (height() - box.height()) / 2;
    return QRect(sectionViewportPosition(m_section) + top, top, box.width(), box.height());
}

void HeaderCheckBox::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != m_section)
        return;
    QStyleOptionButton opt;
    opt.rect = checkBoxRect();
    opt.state = QStyle::State_Enabled | (m_checked ? QStyle::State_On : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, painter, this);
}

void HeaderCheckBox::mousePressEvent(QMouseEvent *event)
{
    if (m_section >= 0 && checkBoxRect().contains(event->position().toPoint())) {
        m_checked = !m_checked;
        viewport()->update();
        emit toggled(m_checked);
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void GradientBar::setValue(int value)
{
    value = qBound(m_min, value, m_max);
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void GradientBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(20, 20, 20));
    if (m_max <= m_min)
        return;
    const int w = int(width() * double(m_value - m_min) / (m_max - m_min));
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0, m_from);
    g.setColorAt(1, m_to);
    p.fillRect(QRect(0, 0, w, height()), g);
}
