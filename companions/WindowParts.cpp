/*
 * Supplies the parts of the borderless windows: a picture that drags its window, text placed by
 * baseline, flat painted buttons and a centring helper. Text and buttons take their font from
 * pictureFace() and are measured with it before their geometry is set, so longer translations wrap
 * or widen the button. The labels let mouse presses through, so a drag can begin on the words as
 * well as on the picture.
 */
#include "companions/WindowParts.h"

#include "platform/ScreenDpi.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

DragPicture::DragPicture(const QString &resource, QWidget *parent, const QString &heading,
                         const QString &words)
    : QLabel(parent)
{
    setPixmap(pictureForScreen(resource, devicePixelRatioF()));
    // The pixmap is chosen for the screen's pixel ratio, and this fits it to whatever geometry the
    // label is given.
    setScaledContents(true);
    setAccessibleName(heading);
    setAccessibleDescription(words);
}

void DragPicture::mousePressEvent(QMouseEvent *event)
{
    QWidget *w = window();
    // When the system takes over the move, movingByHand stays false and the move handler below
    // leaves the window alone. Without a native window, or where the platform declines, the move
    // is done by hand.
    if (w->windowHandle() && w->windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    movingByHand = true;
    // Measured from the frame because move() places the frame. A press at (500, 300) on a window
    // at (400, 200) stores (100, 100); with the pointer at (510, 305) the window goes to (410,
    // 205).
    grabOffset = event->globalPosition().toPoint() - w->frameGeometry().topLeft();
    event->accept();
}

void DragPicture::mouseMoveEvent(QMouseEvent *event)
{
    if (movingByHand)
        window()->move(event->globalPosition().toPoint() - grabOffset);
    event->accept();
}

void DragPicture::mouseReleaseEvent(QMouseEvent *event)
{
    movingByHand = false;
    event->accept();
}

namespace {
QFont pictureFace(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Room either side of a button's caption, as the artwork's buttons had it.
constexpr int CaptionPadding = 8;
} // namespace

QLabel *pictureWords(QWidget *parent, const QString &text, const PictureFont &font,
                     QPoint baseline, int width)
{
    auto *label = new QLabel(text, parent);
    label->setFont(pictureFace(font.pixelSize, font.bold));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(font.colour.name()));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A label is placed by its top edge, so the ascent is taken off: baseline 62 with an ascent of
    // 26 gives top 36. Font and wrapping must be set before this and the height below are
    // computed.
    const int top = baseline.y() - QFontMetrics(label->font()).ascent();
    label->setGeometry(baseline.x(), top, width, label->heightForWidth(width));
    return label;
}

ClickArea::ClickArea(const QRect &geometry, QWidget *parent, const QString &caption,
                     const ButtonFace &face, Qt::Alignment growth)
    : QAbstractButton(parent)
    , face(face)
{
    setText(caption);
    setFont(pictureFace(face.pixelSize, true));
    QRect place = geometry;
    // A caption 90 pixels wide needs 90 + 16 = 106; in a place 82 wide, more is 24. When centred,
    // an odd excess of 5 splits into 2 on the left and 3 on the right.
    const int need = fontMetrics().horizontalAdvance(caption) + 2 * CaptionPadding;
    if (need > place.width()) {
        const int more = need - place.width();
        if (growth & Qt::AlignRight)
            place.setLeft(place.left() - more);
        else if (growth & Qt::AlignHCenter)
            place.adjust(-more / 2, 0, more - more / 2, 0);
        else
            place.setRight(place.right() + more);
    }
    setGeometry(place);
    setCursor(Qt::PointingHandCursor);
    // A mouse click does not take the focus, so clicking leaves no focus ring.
    setFocusPolicy(Qt::TabFocus);
}

void ClickArea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(face.rim, 1));
    p.setBrush(face.fill);
    // The half-pixel inset keeps the one-pixel rim inside the widget and on whole pixels.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), face.radius, face.radius);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    if (!hasFocus())
        return;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0xff, 0xc4, 0x3d), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

void ClickArea::keyPressEvent(QKeyEvent *event)
{
    // Repeats from a held key are left to the base class, so one press gives one click. Accepting
    // the event keeps it from the dialog, which could act on Enter itself.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void centreOnScreenOf(QWidget *window, QWidget *reference)
{
    QScreen *screen = reference ? reference->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A 680 by 320 window on a free area of 1920 by 1040 at the origin lands at (620, 360).
    QRect r(QPoint(), window->frameGeometry().size());
    r.moveCenter(screen->availableGeometry().center());
    window->move(r.topLeft());
}
