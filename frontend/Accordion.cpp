#include "frontend/Accordion.h"

#include <QToolButton>
#include <QVBoxLayout>

Accordion::Accordion(QWidget *parent) : QWidget(parent)
{
    layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // Takes up what the open panels leave, so headers stay at the top.
    layout->addStretch(1);
}

int Accordion::addPanel(const QString &caption, QWidget *content, int expandedHeight)
{
    const int index = panels.size();
    auto *head = new QToolButton(this);
    head->setObjectName(QStringLiteral("accordionHeader"));
    head->setText(caption);
    head->setCheckable(true);
    head->setAutoRaise(true);
    head->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    head->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    head->setArrowType(Qt::RightArrow);
    QFont f = head->font();
    f.setBold(true);
    head->setFont(f);

    content->setParent(this);
    if (expandedHeight > 0)
        content->setFixedHeight(expandedHeight);
    content->hide();

    // Before the trailing stretch.
    const int at = layout->count() - 1;
    layout->insertWidget(at, head);
    layout->insertWidget(at + 1, content, expandedHeight > 0 ? 0 : 1);
    panels.append({head, content, expandedHeight});

    connect(head, &QToolButton::clicked, this, [this, index](bool checked) {
        if (checked)
            expand(index);
        else
            collapse(index);
    });
    return index;
}

bool Accordion::isExpanded(int index) const
{
    return index >= 0 && index < panels.size() && panels.at(index).header->isChecked();
}

QToolButton *Accordion::header(int index) const
{
    return panels.value(index).header;
}

QWidget *Accordion::content(int index) const
{
    return panels.value(index).content;
}

void Accordion::expand(int index)
{
    if (index < 0 || index >= panels.size())
        return;
    for (int i = 0; i < panels.size(); ++i)
        if (i != index && isExpanded(i))
            collapse(i);
    const bool was = panels.at(index).content->isVisibleTo(this);
    setOpen(index, true);
    if (!was)
        emit expanded(index);
}

void Accordion::collapse(int index)
{
    if (index < 0 || index >= panels.size())
        return;
    const bool was = panels.at(index).content->isVisibleTo(this);
    setOpen(index, false);
    if (was)
        emit collapsed(index);
}

void Accordion::setOpen(int index, bool open)
{
    const Panel &p = panels.at(index);
    p.header->setChecked(open);
    p.header->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    p.content->setVisible(open);
    updateFill();
}

void Accordion::updateFill()
{
    bool filled = false;
    for (const Panel &p : panels)
        filled = filled || (p.expandedHeight == 0 && p.header->isChecked());
    layout->setStretch(layout->count() - 1, filled ? 0 : 1);
}
