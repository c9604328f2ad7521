#include "frontend/DownloadFaces.h"

#include "controls/TjoyButton.h"

#include <QFont>
#include <QPainter>

namespace DownloadFaces {

QPixmap strip(const QSize &cell, const QString &label, bool isSwitch)
{
    const int w = cell.width();
    const int h = cell.height();
    QPixmap pm(w * TjoyButton::Glyphs, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setBold(true);
    font.setPixelSize(qMax(9, h - 8));
    p.setFont(font);
    // The plain dark look of the main window's buttons; down is the green of
    // the progress bars.
    const QColor fills[TjoyButton::Glyphs] = {QColor(58, 58, 62), QColor(13, 139, 80),
                                              QColor(44, 44, 46), QColor(30, 70, 52),
                                              QColor(78, 78, 86)};
    const QColor texts[TjoyButton::Glyphs] = {QColor(235, 235, 235), Qt::white,
                                              QColor(120, 120, 120), QColor(140, 160, 150),
                                              Qt::white};
    for (int i = 0; i < TjoyButton::Glyphs; ++i) {
        const QRectF box(i * w + 0.5, 0.5, w - 1.0, h - 1.0);
        p.setPen(QColor(100, 100, 108));
        p.setBrush(fills[i]);
        p.drawRoundedRect(box, 3, 3);
        p.setPen(texts[i]);
        const bool down = i == TjoyButton::EnabledDown || i == TjoyButton::DisabledDown;
        const QString text = isSwitch && down ? QStringLiteral("\u2713 ") + label : label;
        p.drawText(box, Qt::AlignCenter, text);
    }
    return pm;
}

TjoyButton *button(const QString &name, const QString &label, const QRect &place,
                   bool isSwitch, QWidget *parent)
{
    auto *b = new TjoyButton(parent);
    b->setObjectName(name);
    b->SetGraphic(strip(place.size(), label, isSwitch));
    b->setStyle(isSwitch ? TjoyButton::bsSwitch : TjoyButton::bsButton);
    b->setToolTip(label);
    b->setAccessibleName(label);
    b->move(place.topLeft());
    return b;
}

} // namespace DownloadFaces
