#include "frontend/PanelLook.h"

#include "controls/TjoyButton.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace PanelLook {

namespace {

struct FaceSpec {
    QString label;
    QSize size;
};

FaceSpec specOf(Face face)
{
    const QSize wide(87, 20);
    switch (face) {
    case Face::Search: return {QStringLiteral("Search"), wide};
    case Face::Stop: return {QStringLiteral("Stop"), wide};
    case Face::Paste: return {QStringLiteral("Paste"), wide};
    case Face::List: return {QStringLiteral("List URL"), wide};
    case Face::AddDownload: return {QStringLiteral("Add to Downloads"), QSize(211, 20)};
    case Face::ClearSearch: return {QStringLiteral("Clear Search"), QSize(211, 20)};
    case Face::Check: return {QStringLiteral("Check URL"), wide};
    case Face::Download: return {QStringLiteral("Download"), wide};
    case Face::Update: return {QStringLiteral("Update Engine"), wide};
    case Face::Minimise: return {QStringLiteral("\u2013"), QSize(19, 19)};
    case Face::Settings: return {QStringLiteral("\u2699"), QSize(19, 19)};
    case Face::Help: return {QStringLiteral("?"), QSize(19, 19)};
    case Face::Close: return {QStringLiteral("\u00d7"), QSize(19, 19)};
    case Face::AutoUpdate: return {QString(), QSize(18, 18)};
    }
    return {QString(), wide};
}

// Five cells: up, down, disabled up, disabled down, hover.
QPixmap strip(const FaceSpec &spec, bool tick)
{
    const int w = spec.size.width();
    const int h = spec.size.height();
    QPixmap pm(w * TjoyButton::Glyphs, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f;
    f.setBold(true);
    // The largest size at which the label fits the cell.
    for (int px = qMax(9, h - 8); px > 8; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(spec.label) <= w - 6)
            break;
    }
    p.setFont(f);
    const QColor fills[TjoyButton::Glyphs] = {QColor(58, 58, 62), QColor(13, 139, 80),
                                              QColor(44, 44, 46), QColor(30, 70, 52),
                                              QColor(78, 78, 86)};
    const QColor texts[TjoyButton::Glyphs] = {QColor(235, 235, 235), Qt::white,
                                              QColor(120, 120, 120), QColor(140, 160, 150),
                                              Qt::white};
    for (int i = 0; i < TjoyButton::Glyphs; ++i) {
        const QRectF cell(i * w + 0.5, 0.5, w - 1.0, h - 1.0);
        p.setPen(QColor(100, 100, 108));
        p.setBrush(fills[i]);
        p.drawRoundedRect(cell, 3, 3);
        p.setPen(texts[i]);
        if (tick) {
            // A switch: a tick shows while it is down.
            if (i == TjoyButton::EnabledDown || i == TjoyButton::DisabledDown)
                p.drawText(cell, Qt::AlignCenter, QStringLiteral("\u2713"));
        } else {
            p.drawText(cell, Qt::AlignCenter, spec.label);
        }
    }
    return pm;
}

} // namespace

QLabel *caption(const QString &text, QWidget *parent, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLineEdit *darkEdit(QWidget *parent, const QRect &geometry)
{
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setFrame(false);
    edit->setStyleSheet(QStringLiteral(
        "QLineEdit { background: black; color: white; font-weight: bold; border: none; }"));
    return edit;
}

TjoyButton *button(Face face, QWidget *parent, const QPoint &at)
{
    const FaceSpec spec = specOf(face);
    auto *b = new TjoyButton(parent);
    b->SetGraphic(strip(spec, face == Face::AutoUpdate));
    b->setToolTip(spec.label);
    b->move(at);
    return b;
}

} // namespace PanelLook
