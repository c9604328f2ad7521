#pragma once
// A focus frame that shows at a glance: a two-pixel amber ring, the colour of
// the image buttons' own focus mark, where the platform's style draws a faint
// shaded line (round a list's current row above all). Style sheets cannot
// reach that frame: a list draws it without naming itself.
#include <QProxyStyle>

class FocusRingStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    // Gives widget the ring; the style goes when the widget goes.
    static void install(QWidget *widget);
};
