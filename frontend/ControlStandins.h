#pragma once
// Temporary: the header tick box and the gradient bar until the controls
// library has them. Removed when controls/HeaderCheckBox.h and
// controls/GradientBar.h land.
#include <QColor>
#include <QHeaderView>
#include <QWidget>

class HeaderCheckBox : public QHeaderView {
    Q_OBJECT
public:
    explicit HeaderCheckBox(Qt::Orientation orientation, QWidget *parent = nullptr);
    void setCheckBoxSection(int section) { m_section = section; viewport()->update(); }
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    QRect checkBoxRect() const;
signals:
    void toggled(bool checked);
protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
private:
    int m_section = -1;
    bool m_checked = false;
};

class GradientBar : public QWidget {
    Q_OBJECT
public:
    explicit GradientBar(QWidget *parent = nullptr) : QWidget(parent) {}
    void setRange(int minimum, int maximum) { m_min = minimum; m_max = maximum; update(); }
    void setColors(const QColor &from, const QColor &to) { m_from = from; m_to = to; update(); }
    int value() const { return m_value; }
    void setValue(int value);
protected:
    void paintEvent(QPaintEvent *event) override;
private:
    int m_min = 0, m_max = 100, m_value = 0;
    QColor m_from, m_to;
};
