#pragma once
// Faces of the image buttons of the options and downloads panels: five-cell
// strips (up, down, disabled up, disabled down, hover) that carry their label.
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;
class TjoyButton;

namespace DownloadFaces {

// A switch shows a tick beside its label while it is down.
QPixmap strip(const QSize &cell, const QString &label, bool isSwitch);

// An image button with that face, at its designed place.
TjoyButton *button(const QString &name, const QString &label, const QRect &place,
                   bool isSwitch, QWidget *parent);

} // namespace DownloadFaces
