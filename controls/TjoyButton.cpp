#include "controls/TjoyButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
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

// What a screen reader sees: a push button, a toggle button with its state
// for a switch or a check box for a switch drawn as a tick box, named by its
// caption or, for a face without one, by what the face shows (the words drawn
// in it, or else the accessible name or the tooltip the window gave).
class TjoyButtonAccessible : public QAccessibleWidget
{
public:
    explicit TjoyButtonAccessible(TjoyButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    TjoyButton *button() const { return static_cast<TjoyButton *>(widget()); }

    QAccessible::Role role() const override
    {
        return button()->Style() == TjoyButton::bsSwitch && button()->tickBox() ? QAccessible::CheckBox
                                                                              : QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override
    {
        QString value = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && value.isEmpty())
            value = !button()->caption().isEmpty()     ? button()->caption()
                : !button()->faceLabel().isEmpty() ? button()->faceLabel()
                                                   : button()->toolTip();
        return value;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->FBtnDown;
        if (button()->Style() == TjoyButton::bsSwitch) {
            s.checkable = true;
            s.checked = button()->Down();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        names.prepend(button()->Style() == TjoyButton::bsSwitch ? toggleAction() : pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() || actionName == toggleAction())
            button()->pressFromKeyboard();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction() || actionName == toggleAction())
            // The key's name in the user's language, from Qt's own words.
            return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

QAccessibleInterface *accessibleButton(const QString &className, QObject *object)
{
    if (className == QLatin1String("TjoyButton") && object && object->isWidgetType())
        return new TjoyButtonAccessible(static_cast<TjoyButton *>(object));
    return nullptr;
}

} // namespace

TjoyButton::TjoyButton(QWidget *parent)
    : QWidget(parent)
{
    static const bool accessibleOnce = [] {
        QAccessible::installFactory(accessibleButton);
        return true;
    }();
    Q_UNUSED(accessibleOnce);
    // Tab reaches every button; a mouse click leaves the focus where the
    // user was typing.
    setFocusPolicy(Qt::TabFocus);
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

void TjoyButton::setFaceLabel(const QString &label, int room)
{
    FFaceLabel = label;
    FFaceLabelRoom = room;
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
    if (hasFocus())
        paintFocusMark(painter);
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
    if (!isEnabled() || FBtnDown || !CheckClick(at.x(), at.y()))
        return;

    // The press happened on the button, so it counts as over it whatever the
    // enter events said (a tap gets no enter of its own).
    FHasMouse = true;
    beginPress(fromTouchScreen(event));
}

void TjoyButton::beginPress(bool touch)
{
    FTouchPress = touch;
    ltouch = touch;
    FBtnDown = true;
    FDown = !FDown;
    update();
}

void TjoyButton::endPress(bool doClick)
{
    if (FStyle == bsSwitch && !doClick)
        FDown = !FDown;
    FBtnDown = false;
    FTouchPress = false;
    FKeyPress = false;
    update();
    if (doClick)
        emit clicked();
}

void TjoyButton::pressFromKeyboard()
{
    if (!isEnabled() || FBtnDown)
        return;
    beginPress(false);
    endPress(true);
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
    if (!FBtnDown || FKeyPress)
        return;
    const bool doClick = FHasMouse;
    // A finger lifted leaves no pointer behind, so no hover face after a
    // tap; a mouse released over the button is still over it.
    FHasMouse = !FTouchPress && !ltouch && rect().contains(event->position().toPoint());
    endPress(doClick);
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
        FKeyPress = false;
    }
    FHasMouse = false;
}

// Space works as the mouse button does: down on press, OnClick on release.
// Enter clicks at once.
void TjoyButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        if (!event->isAutoRepeat() && isEnabled() && !FBtnDown) {
            FKeyPress = true;
            beginPress(false);
        }
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            pressFromKeyboard();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TjoyButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && FKeyPress) {
        event->accept();
        endPress(true);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void TjoyButton::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void TjoyButton::focusOutEvent(QFocusEvent *event)
{
    // Space let go somewhere else does not click, as a mouse released
    // outside does not.
    if (FKeyPress)
        cancelPress();
    update();
    QWidget::focusOutEvent(event);
}

// A ring just inside the face's edge in a light and a dark line, so that it
// shows on light faces and dark ones alike and leaves the face's picture and
// caption readable.
void TjoyButton::paintFocusMark(QPainter &painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRect ring = rect().adjusted(1, 1, -2, -2);
    painter.setPen(QPen(QColor(0xff, 0xc4, 0x3d), 1));
    painter.drawRect(ring);
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1));
    painter.drawRect(ring.adjusted(1, 1, -1, -1));
    painter.restore();
}
