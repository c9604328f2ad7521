#include "controls/TjoyButton.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QtMath>

bool TjoyButton::ltouch = false;

namespace {

bool fromTouchScreen(const QMouseEvent *event)
{
    const QPointingDevice *device = event->pointingDevice();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

TjoyButton::TjoyButton(QWidget *parent)
    : QWidget(parent)
{
    // Touch presses arrive as mouse presses synthesised from the touch point;
    // accepting touch keeps the platform from holding them back as gestures.
    setAttribute(Qt::WA_AcceptTouchEvents);

    const QColor fontColor = palette().color(QPalette::Active, foregroundRole());
    fcolnormal = fontColor;
    fcoldown = fontColor;
    fcolover = fontColor;

    const QPixmap defaultStrip(QString::fromLatin1(DefaultStripPath));
    FGraphico = defaultStrip;
    FGraphico2 = defaultStrip;
    FGraphico3 = defaultStrip;
    applySizeRule();
}

TjoyButton::~TjoyButton() = default;

const QPixmap &TjoyButton::activeStrip() const
{
    switch (FActive) {
    case 2:
        return FGraphico2;
    case 3:
        return FGraphico3;
    default:
        return FGraphico;
    }
}

QSize TjoyButton::cellSize() const
{
    const QPixmap &strip = activeStrip();
    if (strip.isNull())
        return QSize();
    const qreal ratio = strip.devicePixelRatio();
    return QSize(int((strip.width() / Glyphs) / ratio), int(strip.height() / ratio));
}

// Fixing the size makes every later resize or setGeometry keep one cell, so the
// rule holds however the geometry is changed and never needs fixing in paint.
void TjoyButton::applySizeRule()
{
    const QPixmap &strip = activeStrip();
    if (strip.width() >= 1 && strip.height() >= 1) {
        setFixedSize(cellSize());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TjoyButton::SetGraphic(const QPixmap &strip)
{
    FGraphico = strip;
    if (FActive == 1)
        applySizeRule();
    update();
}

void TjoyButton::setGrafico2(const QPixmap &strip)
{
    FGraphico2 = strip;
    if (FActive == 2) {
        applySizeRule();
        update();
    }
}

void TjoyButton::setGrafico3(const QPixmap &strip)
{
    FGraphico3 = strip;
    if (FActive == 3) {
        applySizeRule();
        update();
    }
}

void TjoyButton::setfindex(int value)
{
    Findex = value;
    if (value >= 1 && value <= 3)
        FActive = value;
    applySizeRule();
    update();
}

bool TjoyButton::GetGraphicBitmap(QPixmap &bitmap) const
{
    const QPixmap &strip = activeStrip();
    if (strip.isNull())
        return false;
    bitmap = strip;
    return true;
}

void TjoyButton::setGraphicName(const QString &name)
{
    if (FGraphicName != name)
        FGraphicName = name;
}

void TjoyButton::setDown(bool down)
{
    if (FDown == down)
        return;
    FDown = down;
    update();
}

void TjoyButton::setTextDown(bool textDown)
{
    if (FTextDown == textDown)
        return;
    FTextDown = textDown;
    update();
}

void TjoyButton::setMaskColor(const QColor &color)
{
    if (FMaskColor == color)
        return;
    FMaskColor = color;
    update();
}

void TjoyButton::setcolnormal(const QColor &color)
{
    fcolnormal = color;
    update();
}

void TjoyButton::setcoldown(const QColor &color)
{
    fcoldown = color;
    update();
}

void TjoyButton::setcolover(const QColor &color)
{
    fcolover = color;
    update();
}

int TjoyButton::GlyphIndex() const
{
    if (!isEnabled())
        return FDown ? DisabledDown : DisabledUp;
    if (FBtnDown || (FStyle == bsSwitch && FDown))
        return EnabledDown;
    return FHasMouse ? EnabledOver : EnabledUp;
}

bool TjoyButton::CheckClick(int x, int y) const
{
    return x > 0 && x < cellSize().width() && y > 0 && y < height();
}

void TjoyButton::pongotexto(QPainter &mcanvas) const
{
    if (fcaption.isEmpty())
        return;
    QColor color = palette().color(QPalette::Active, foregroundRole());
    switch (GlyphIndex()) {
    case EnabledUp:
        color = fcolnormal;
        break;
    case EnabledDown:
        color = fcoldown;
        break;
    case EnabledOver:
        color = fcolover;
        break;
    default:
        break;
    }
    const QFontMetrics metrics(font());
    const int jtw = metrics.horizontalAdvance(fcaption);
    const int jth = metrics.height();
    const int jy = FTextDown ? height() - jth - 1 : (height() - jth) / 2;
    const int jx = width() / 2;

    mcanvas.save();
    mcanvas.setFont(font());
    mcanvas.setPen(color);
    mcanvas.setBackgroundMode(Qt::TransparentMode);
    // (jx - jtw / 2, jy) is the top left of the text; QPainter wants the baseline.
    mcanvas.drawText(QPoint(jx - jtw / 2, jy + metrics.ascent()), fcaption);
    mcanvas.restore();
}

void TjoyButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap &strip = activeStrip();
    if (strip.width() >= 1 && strip.height() >= 1) {
        const int cellWidth = strip.width() / Glyphs;
        const QRect source(GlyphIndex() * cellWidth + FClipRect.left(), FClipRect.top(), cellWidth,
                           strip.height());
        // A clip offset can reach past the strip's edge: that part stays
        // empty rather than the rest being stretched over it.
        const QRect inside = source & strip.rect();
        if (!inside.isEmpty()) {
            const QPointF offset = QPointF(inside.topLeft() - source.topLeft()) / strip.devicePixelRatio();
            painter.drawPixmap(offset, strip, inside);
        }
    }
    pongotexto(painter);
}

void TjoyButton::resizeEvent(QResizeEvent *event)
{
    // Someone changed the size limits (setFixedWidth, a layout): one cell
    // it stays.
    const QPixmap &strip = activeStrip();
    if (strip.width() >= 1 && strip.height() >= 1 && size() != cellSize())
        applySizeRule();
    QWidget::resizeEvent(event);
}

void TjoyButton::mousePressEvent(QMouseEvent *event)
{
    // Presses never fall through to the parent (the top bar drags its window).
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (event->buttons() & (Qt::RightButton | Qt::MiddleButton))
        return;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    const QPoint at(qFloor(event->position().x()), qFloor(event->position().y()));
    if (!isEnabled() || !CheckClick(at.x(), at.y()))
        return;

    FTouchPress = fromTouchScreen(event);
    ltouch = FTouchPress;
    // The press happened on the button, so it counts as over it whatever the
    // enter events said (a tap gets no enter of its own).
    FHasMouse = true;
    FBtnDown = true;
    FDown = !FDown;
    update();
}

void TjoyButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // While a button is held the pointer is grabbed and no leave arrives until
    // the release; leaving shows only as a move outside. Coming back does not
    // restore the press.
    if (FBtnDown && FHasMouse && !rect().contains(event->position().toPoint())) {
        FHasMouse = false;
        update();
    }
}

void TjoyButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool doClick = FHasMouse && FBtnDown;
    if (FBtnDown) {
        if (FStyle == bsSwitch && !doClick)
            FDown = !FDown;
        FBtnDown = false;
        // A finger lifted leaves no pointer behind, so no hover face after a
        // tap; a mouse released over the button is still over it.
        FHasMouse = !FTouchPress && !ltouch && rect().contains(event->position().toPoint());
        FTouchPress = false;
        update();
    }
    if (doClick)
        emit clicked();
}

void TjoyButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is not a press of this button.
    event->accept();
}

void TjoyButton::enterEvent(QEnterEvent *)
{
    FHasMouse = !FBtnDown && !ltouch;
    update();
}

void TjoyButton::leaveEvent(QEvent *)
{
    FHasMouse = false;
    update();
}

void TjoyButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // A disabled widget gets no release, so a press held while the button
        // is disabled ends there, as if the pointer had left.
        if (!isEnabled())
            cancelPress();
        else
            FHasMouse = underMouse() && !ltouch;
        update();
    }
    QWidget::changeEvent(event);
}

void TjoyButton::cancelPress()
{
    if (FBtnDown) {
        if (FStyle == bsSwitch)
            FDown = !FDown;
        FBtnDown = false;
        FTouchPress = false;
    }
    FHasMouse = false;
}
