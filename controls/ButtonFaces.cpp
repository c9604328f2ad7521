/*
 * Paints button pictures in code: a strip holds one cell per button state, side by side, in the
 * order of TjoyButton's cell numbers. strip() runs drawCell() for each cell, which takes colours
 * from lookOf(), places from partsOf() and the symbol from drawGlyph(); switchStrip() draws tick
 * boxes from the same colours. dress() first widens the cell to fit its label, then gives the
 * button the strip and the label. Measuring and painting share partsOf() and labelFont(), so a
 * change to either affects both alike.
 */
#include "controls/ButtonFaces.h"

#include "controls/TjoyButton.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// The colours of one state: top and bottom of the shading, the outline, and the ink for glyph and
// label.
struct Look
{
    QColor top;
    QColor bottom;
    QColor border;
    QColor ink;
};

// Indexed by TjoyButton's cells: up, down, disabled up, disabled down, over.
Look lookOf(int cell)
{
    switch (cell) {
    case TjoyButton::EnabledDown:
        return {QColor(0x1f, 0x6f, 0xd1), QColor(0x15, 0x4f, 0x98), QColor(0x5a, 0xa2, 0xff), QColor(0xff, 0xff, 0xff)};
    case TjoyButton::DisabledUp:
        return {QColor(0x2c, 0x2d, 0x30), QColor(0x28, 0x29, 0x2c), QColor(0x3b, 0x3c, 0x40), QColor(0x6a, 0x6c, 0x70)};
    case TjoyButton::DisabledDown:
        return {QColor(0x24, 0x33, 0x47), QColor(0x20, 0x2c, 0x3d), QColor(0x35, 0x47, 0x60), QColor(0x7c, 0x88, 0x96)};
    case TjoyButton::EnabledOver:
        return {QColor(0x52, 0x57, 0x60), QColor(0x3e, 0x42, 0x49), QColor(0x6f, 0xa8, 0xf0), QColor(0xff, 0xff, 0xff)};
    // The plain up state, and also the answer for a number outside the known cells.
    default:
        return {QColor(0x44, 0x47, 0x4d), QColor(0x33, 0x35, 0x3a), QColor(0x5c, 0x60, 0x68), QColor(0xe6, 0xe6, 0xe6)};
    }
}

bool pressedLook(int cell)
{
    return cell == TjoyButton::EnabledDown || cell == TjoyButton::DisabledDown;
}

// Draws `kind` inside `box` (a square) with the pen already set.
void drawGlyph(QPainter &p, ButtonFaces::Kind kind, const QRectF &box, const QColor &ink, const QColor &fill)
{
    using Kind = ButtonFaces::Kind;
    const qreal s = box.width();
    const QPointF c = box.center();
    // The stroke grows with the glyph but never gets too thin to see: a side of 14 gives 1.75, a
    // side of 8 would give 1.0 and is raised to 1.2.
    const qreal line = qMax<qreal>(1.2, s / 8.0);
    QPen pen(ink, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Glyphs are described in fractions of the box, so they scale with it: in a box 14 wide
    // starting at x = 10, 0.5 becomes 17.
    const auto at = [&](qreal fx, qreal fy) { return QPointF(box.left() + fx * s, box.top() + fy * s); };

    switch (kind) {
    case Kind::Text:
        break;
    case Kind::Close:
        p.drawLine(at(0.22, 0.22), at(0.78, 0.78));
        p.drawLine(at(0.78, 0.22), at(0.22, 0.78));
        break;
    case Kind::Minimise:
        p.drawLine(at(0.22, 0.72), at(0.78, 0.72));
        break;
    case Kind::Settings: {
        // A gear: eight teeth around a ring.
        QPainterPath gear;
        const int teeth = 8;
        const qreal outer = s * 0.46, inner = s * 0.34;
        for (int i = 0; i < teeth * 2; ++i) {
            // Sixteen steps of 22.5 degrees, even ones on the outer radius and odd ones on the
            // inner. Step 0 runs from -11.25 to 11.25 degrees. Each step begins at the angle where
            // the last one ended, so the line between them forms the side of a tooth.
            const qreal a0 = (i - 0.5) * M_PI / teeth, a1 = (i + 0.5) * M_PI / teeth;
            const qreal r = (i % 2 == 0) ? outer : inner;
            const QPointF p0 = c + QPointF(r * qCos(a0), r * qSin(a0));
            const QPointF p1 = c + QPointF(r * qCos(a1), r * qSin(a1));
            if (i == 0)
                gear.moveTo(p0);
            else
                gear.lineTo(p0);
            gear.lineTo(p1);
        }
        gear.closeSubpath();
        gear.addEllipse(c, s * 0.14, s * 0.14);
        // With this rule the small circle inside the outline becomes a hole instead of being
        // filled over.
        gear.setFillRule(Qt::OddEvenFill);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPath(gear);
        break;
    }
    case Kind::Help: {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(qMax(6, qRound(s * 0.95)));
        p.setFont(font);
        p.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Kind::Check: {
        QPainterPath tick;
        tick.moveTo(at(0.18, 0.52));
        tick.lineTo(at(0.42, 0.76));
        tick.lineTo(at(0.84, 0.26));
        // The tick is heavier than other strokes: 2 pixels for a side of 12. The painter holds its
        // own copy of the pen, so it must be set again after the change.
        pen.setWidthF(qMax<qreal>(1.6, s / 6.0));
        p.setPen(pen);
        p.drawPath(tick);
        break;
    }
    case Kind::Search:
        p.drawEllipse(QRectF(at(0.12, 0.12), at(0.64, 0.64)));
        p.drawLine(at(0.60, 0.60), at(0.88, 0.88));
        break;
    case Kind::Stop:
        p.setBrush(ink);
        p.drawRect(QRectF(at(0.24, 0.24), at(0.76, 0.76)));
        break;
    case Kind::Paste:
        // Filled with the button's lower colour, so the sheet looks hollow; the clip and lines are
        // then drawn over it in ink.
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(at(0.20, 0.16), at(0.80, 0.90)), s * 0.06, s * 0.06);
        p.setBrush(ink);
        p.drawRect(QRectF(at(0.36, 0.08), at(0.64, 0.24)));
        p.drawLine(at(0.34, 0.46), at(0.66, 0.46));
        p.drawLine(at(0.34, 0.66), at(0.66, 0.66));
        break;
    case Kind::Add:
        p.drawLine(at(0.5, 0.18), at(0.5, 0.82));
        p.drawLine(at(0.18, 0.5), at(0.82, 0.5));
        break;
    case Kind::Download:
        p.drawLine(at(0.5, 0.10), at(0.5, 0.62));
        p.drawPolyline(QPolygonF({at(0.28, 0.42), at(0.5, 0.64), at(0.72, 0.42)}));
        p.drawPolyline(QPolygonF({at(0.14, 0.66), at(0.14, 0.86), at(0.86, 0.86), at(0.86, 0.66)}));
        break;
    case Kind::Update: {
        const QRectF ring(at(0.18, 0.18), at(0.82, 0.82));
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This one
        // runs from 60 to 340 degrees and leaves a gap of 80.
        p.drawArc(ring, 60 * 16, 280 * 16);
        // Arrow head at the open end of the ring, pointing along it.
        const qreal r = ring.width() / 2;
        // The point on the ring at 60 degrees, where the arc starts. The sine is negated because y
        // grows downwards: with s = 100 and the centre at (50, 50), r is 32 and the point is about
        // (66, 22.3).
        const QPointF end = c + QPointF(r * qCos(qDegreesToRadians(60.0)), -r * qSin(qDegreesToRadians(60.0)));
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({end + QPointF(-s * 0.20, -s * 0.06), end + QPointF(s * 0.06, -s * 0.16),
                                 end + QPointF(s * 0.02, s * 0.14)}));
        break;
    }
    case Kind::Clear:
        p.drawLine(at(0.16, 0.26), at(0.84, 0.26));
        p.drawLine(at(0.40, 0.14), at(0.60, 0.14));
        p.drawPolyline(QPolygonF({at(0.26, 0.32), at(0.32, 0.88), at(0.68, 0.88), at(0.74, 0.32)}));
        break;
    case Kind::Start:
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({at(0.28, 0.16), at(0.82, 0.5), at(0.28, 0.84)}));
        break;
    }
}

// Where a cell's glyph and label go: a glyph alone in the middle, or at the
// left with the label in what is left.
struct Parts
{
    QRectF glyph;
    QRectF label;
};

Parts partsOf(const QRectF &area, const QString &label, ButtonFaces::Kind kind)
{
    Parts parts;
    parts.label = area.adjusted(3, 2, -3, -2);
    // The glyph rectangle stays empty here, and the label keeps the whole padded area.
    if (kind == ButtonFaces::Kind::Text)
        return parts;
    // For a labelled cell of 100 by 22 the padded area is 94 by 18, so the side is min(14.4, 14) =
    // 14. The glyph then spans x = 5 to 19 and the label starts at 21, leaving it 76. Without a
    // label, a 22 by 22 cell gets a glyph of 15.4.
    const qreal side = label.isEmpty() ? qMin(area.width(), area.height()) * 0.7
                                       : qMin(parts.label.height() * 0.8, 14.0);
    parts.glyph = QRectF(0, 0, side, side);
    if (label.isEmpty()) {
        parts.glyph.moveCenter(parts.label.center());
    } else {
        parts.glyph.moveCenter(QPointF(parts.label.left() + side / 2 + 2, parts.label.center().y()));
        parts.label.setLeft(parts.glyph.right() + 2);
    }
    return parts;
}

void drawCell(QPainter &p, const QRectF &area, int cell, const QString &label, ButtonFaces::Kind kind)
{
    const Look look = lookOf(cell);
    const bool small = area.height() < 24 || area.width() < 24;
    const qreal radius = small ? 3.0 : 4.0;
    const QRectF frame = area.adjusted(0.5, 0.5, -0.5, -0.5);

    QLinearGradient shade(frame.topLeft(), frame.bottomLeft());
    shade.setColorAt(0, look.top);
    shade.setColorAt(1, look.bottom);
    p.setPen(QPen(look.border, 1.0));
    p.setBrush(shade);
    p.drawRoundedRect(frame, radius, radius);

    // Pressed faces sink by a pixel, so a click is felt as well as seen.
    const QPointF sink = pressedLook(cell) ? QPointF(0, 1) : QPointF(0, 0);
    // Only the contents shift; the frame drawn above stays put, and the label's width is
    // unchanged.
    const Parts parts = partsOf(area.translated(sink), label, kind);
    if (kind != ButtonFaces::Kind::Text)
        drawGlyph(p, kind, parts.glyph, look.ink, look.bottom);
    if (!label.isEmpty()) {
        const QFont font = ButtonFaces::labelFont(qRound(area.height()));
        p.setFont(font);
        p.setPen(look.ink);
        const QFontMetricsF metrics(font);
        // dress() has already made room, so shortening matters for callers of strip() whose label
        // does not fit.
        const QString shown = metrics.elidedText(label, Qt::ElideRight, parts.label.width());
        p.drawText(parts.label, Qt::AlignCenter, shown);
    }
}

QImage emptyStrip(QSize cell, qreal ratio)
{
    // The width is rounded per cell before multiplying, so all cells have the same number of
    // device pixels: 25 at a ratio of 1.5 gives 38 for each.
    const QSize pixels(qRound(cell.width() * ratio) * TjoyButton::Glyphs, qRound(cell.height() * ratio));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the rounded corners leave some unpainted.
    image.fill(Qt::transparent);
    // From here a painter on the image works in logical units, so the drawing code uses the cell's
    // own sizes.
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

QPixmap ButtonFaces::strip(QSize cell, const QString &label, Kind kind, qreal ratio)
{
    if (cell.isEmpty() || ratio <= 0)
        return QPixmap();
    QImage image = emptyStrip(cell, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Cells start on whole device pixels, so the size rule sees equal cells.
    const qreal step = qRound(cell.width() * ratio) / ratio;
    for (int i = 0; i < TjoyButton::Glyphs; ++i) {
        const QRectF area(i * step, 0, cell.width(), cell.height());
        p.save();
        // Keeps a cell's drawing out of its neighbour; restore() below lifts the clip before the
        // next cell.
        p.setClipRect(area);
        drawCell(p, area, i, label, kind);
        p.restore();
    }
    // The painter must let go of the image before it is converted.
    p.end();
    return QPixmap::fromImage(image);
}

void ButtonFaces::dress(TjoyButton *button, QSize cell, const QString &label, Kind kind)
{
    // A label longer than the designed cell widens it rather than being cut short.
    const qreal needed = QFontMetricsF(labelFont(cell.height())).horizontalAdvance(label);
    const qreal room = labelRoom(cell, label, kind);
    // With a label, the glyph's size depends only on the height, so all added width goes to the
    // text. A text-only cell 60 wide has room for 54; a label of 70.3 rounds up to 71, adds 17,
    // and the cell becomes 77 with room for 71.
    if (needed > room)
        cell.setWidth(cell.width() + qCeil(qCeil(needed) - room));
    button->SetGraphic(strip(cell, label, kind, button->devicePixelRatioF()));
    // Measured again because the cell may have grown, and rounded down so as not to promise more
    // room than there is.
    button->setFaceLabel(label, qFloor(labelRoom(cell, label, kind)));
}

QFont ButtonFaces::labelFont(int height)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // A height of 22 gives 12 pixels; 40 would give 22 and is held to 14, and 10 would give 6 and
    // is raised to 8.
    font.setPixelSize(qBound(8, qRound(height * 0.55), 14));
    return font;
}

qreal ButtonFaces::labelRoom(QSize cell, const QString &label, Kind kind)
{
    return partsOf(QRectF(QPointF(0, 0), cell), label, kind).label.width();
}

QPixmap ButtonFaces::switchStrip(QSize cell, qreal ratio)
{
    if (cell.isEmpty() || ratio <= 0)
        return QPixmap();
    QImage image = emptyStrip(cell, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal step = qRound(cell.width() * ratio) / ratio;
    for (int i = 0; i < TjoyButton::Glyphs; ++i) {
        const QRectF area(i * step, 0, cell.width(), cell.height());
        const Look look = lookOf(i);
        // Both down cells show the tick. The over cell is not among them, so it is drawn as an
        // unticked box with a brighter, thicker edge.
        const bool ticked = pressedLook(i);
        const bool disabled = i == TjoyButton::DisabledUp || i == TjoyButton::DisabledDown;
        const QRectF box = area.adjusted(1.5, 1.5, -1.5, -1.5);

        QColor face = ticked ? look.top : QColor(0x1c, 0x1d, 0x20);
        if (disabled && !ticked)
            face = QColor(0x26, 0x27, 0x2a);
        QColor edge = ticked ? look.border : QColor(0x8a, 0x8f, 0x98);
        if (i == TjoyButton::EnabledOver)
            edge = look.border;
        // Applied last, so a disabled box has its dim outline whether ticked or not.
        if (disabled)
            edge = look.border;
        p.setPen(QPen(edge, i == TjoyButton::EnabledOver ? 1.5 : 1.0));
        p.setBrush(face);
        p.drawRoundedRect(box, 2.5, 2.5);
        if (ticked) {
            // Leaves the tick 76 percent of the box: a 16-pixel cell has a box of 13, an inset of
            // 1.56 and a tick area of 9.88.
            const qreal inset = box.width() * 0.12;
            drawGlyph(p, Kind::Check, box.adjusted(inset, inset, -inset, -inset), look.ink, face);
        }
    }
    p.end();
    return QPixmap::fromImage(image);
}

QColor ButtonFaces::textColor(int cell)
{
    // The same ink drawCell() uses for the label, so text drawn elsewhere can match the face.
    return lookOf(cell).ink;
}
