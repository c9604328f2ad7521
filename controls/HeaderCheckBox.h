#pragma once

#include <QHeaderView>

// A column header with a check box in its first section: a click on the box
// flips it and reports the new state, so that the list can tick or clear all
// of its rows.
class HeaderCheckBox : public QHeaderView
{
    Q_OBJECT

public:
    explicit HeaderCheckBox(QWidget *parent = nullptr);

    bool isChecked() const { return checked; }
    // Sets the box without reporting it (for clearing it from code).
    void setChecked(bool on);
    // Where the box sits, in the header's viewport coordinates.
    QRect checkBoxRect() const;

signals:
    void toggled(bool checked);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    QRect boxInSection(const QRect &section) const;
    QSize boxSize() const;

    bool checked = false;
    bool pressedOnBox = false;
    bool hoverOnBox = false;
};
