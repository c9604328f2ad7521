#include "app/Tsplashform.h"
#include <QLabel>

// Being written: picture, shape mask and placement.
Tsplashform::Tsplashform(QWidget *parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    exever = new QLabel(QStringLiteral("Release 1.0"), this);
}
void Tsplashform::setRelease(const QString &text) { exever->setText(text); }
QString Tsplashform::release() const { return exever->text(); }
void Tsplashform::showAndPaint() { show(); }
void Tsplashform::repaintNow() { repaint(); }
