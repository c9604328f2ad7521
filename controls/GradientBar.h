#pragma once

#include <QColor>
#include <QWidget>

// A progress bar without text: the part from the minimum to the position is
// filled, shading from the start colour at the left edge to the end colour
// at the right edge of the whole bar.
class GradientBar : public QWidget
{
    Q_OBJECT

public:
    enum class Look {
        Smooth,  // the single download's bar: blue shading to dark blue on black
        Thin,    // the installer download's bar: white on grey, about 104 x 9
    };

    explicit GradientBar(QWidget *parent = nullptr, Look look = Look::Smooth);

    qint64 minimum() const { return min; }
    qint64 maximum() const { return max; }
    // A maximum below the minimum is raised to it; the position is clamped.
    void setRange(qint64 minimum, qint64 maximum);
    void setMinimum(qint64 minimum) { setRange(minimum, qMax(minimum, max)); }
    void setMaximum(qint64 maximum) { setRange(qMin(min, maximum), maximum); }

    qint64 position() const { return pos; }
    // Values outside the range are clamped to it.
    void setPosition(qint64 value);

    // The filled share of the bar, 0 to 1.
    double fraction() const;

    QColor startColor() const { return start; }
    QColor endColor() const { return end; }
    QColor backgroundColor() const { return background; }
    void setColors(const QColor &startColor, const QColor &endColor);
    void setBackgroundColor(const QColor &color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look look;
    qint64 min = 0;
    qint64 max = 100;
    qint64 pos = 0;
    QColor start;
    QColor end;
    QColor background;
};
