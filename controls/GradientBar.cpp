/*
 * Paints a position within a range as a shaded strip and tells screen readers the same value. The
 * setters keep min <= pos <= max, so fraction() stays between 0 and 1; the fill in paintEvent and
 * the spoken percentage both come from it. The constructor registers a factory through which Qt's
 * accessibility layer obtains an adapter, and that adapter reads the bar afresh at each query.
 */
#include "controls/GradientBar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>

namespace {

// What a screen reader sees: a progress bar with its range, its position and
// the share done as its value text.
class GradientBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit GradientBarAccessible(GradientBar *bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    {
    }

    GradientBar *bar() const { return static_cast<GradientBar *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The value interface is a second base class, so its address can differ from this; the
        // static_cast adjusts the pointer before it turns into void*.
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            //: The share done of a progress bar; put the sign where your language puts it.
            return GradientBar::tr("%1%").arg(QLocale().toString(qRound(bar()->fraction() * 100)));
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return bar()->position(); }
    void setCurrentValue(const QVariant &) override {} // shows progress, takes none
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 0; }
};

QAccessibleInterface *accessibleBar(const QString &className, QObject *object)
{
    // A null answer leaves the object to Qt's other accessibility factories.
    if (className == QLatin1String("GradientBar") && object && object->isWidgetType())
        return new GradientBarAccessible(static_cast<GradientBar *>(object));
    return nullptr;
}

} // namespace

GradientBar::GradientBar(QWidget *parent, Look barLook)
    : QWidget(parent)
    , look(barLook)
{
    static const bool accessibleOnce = [] {
        QAccessible::installFactory(accessibleBar);
        return true;
    }();
    Q_UNUSED(accessibleOnce);
    if (look == Look::Thin) {
        start = end = QColor(255, 255, 255);
        background = QColor(128, 128, 128);
    } else {
        start = QColor(0, 102, 255);
        end = QColor(0, 36, 91);
        background = QColor(0, 0, 0);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientBar::setRange(qint64 minimum, qint64 maximum)
{
    min = minimum;
    // The maximum is raised first because qBound needs min <= max. Going from 0..100 to 0..50 with
    // pos at 80 leaves pos at 50.
    max = qMax(minimum, maximum);
    pos = qBound(min, pos, max);
    update();
}

void GradientBar::setPosition(qint64 value)
{
    const qint64 clamped = qBound(min, value, max);
    // Comparing after clamping keeps repeated values past the end from repainting and notifying
    // again.
    if (clamped == pos)
        return;
    pos = clamped;
    update();
    QAccessibleValueChangeEvent changed(this, pos);
    QAccessible::updateAccessibility(&changed);
}

double GradientBar::fraction() const
{
    // An empty range would divide by zero; it counts as nothing done.
    if (max <= min)
        return 0.0;
    return double(pos - min) / double(max - min);
}

void GradientBar::setColors(const QColor &startColor, const QColor &endColor)
{
    start = startColor;
    end = endColor;
    update();
}

void GradientBar::setBackgroundColor(const QColor &color)
{
    background = color;
    update();
}

QSize GradientBar::sizeHint() const
{
    return look == Look::Thin ? QSize(104, 9) : QSize(775, 20);
}

void GradientBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect whole = rect();
    // WA_OpaquePaintEvent means Qt does not clear the widget beforehand, so this fill has to cover
    // all of it before the early return below.
    p.fillRect(whole, background);

    // The thin bar is a plain strip; the smooth one has a one-pixel inset so
    // the shading stands off the background.
    const QRect track = look == Look::Thin ? whole : whole.adjusted(1, 1, -1, -1);
    // Rounds down: a smooth bar 775 wide has a track of 773, and half done fills 386 pixels.
    const int filled = int(track.width() * fraction());
    if (filled <= 0)
        return;
    // The shade spans the whole track, not the filled part, so colours stay in place as the bar
    // grows.
    QLinearGradient shade(track.topLeft(), track.topRight());
    shade.setColorAt(0, start);
    shade.setColorAt(1, end);
    p.fillRect(QRect(track.left(), track.top(), filled, track.height()), shade);
}
