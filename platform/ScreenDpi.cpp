/*
 * Measures the primary screen's density, turns it into a factor and applies that to a widget tree;
 * it also loads pictures by pixel ratio. At any horizontal density other than 120 the factor is 1
 * and the tree stays untouched. Scaling multiplies the current values, so applying the rule twice
 * to one window shrinks it twice.
 */
#include "platform/ScreenDpi.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cmath>

void GetSystemDPI(int &HorizDPI, int &VertDPI)
{
    HorizDPI = 96;
    VertDPI = 96;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const double ratio = screen->devicePixelRatio();
    // 96 logical dots at a ratio of 1.25 give 120. Rounding matters because the rule compares for
    // exact equality: 119.99 cut to 119 would miss it.
    HorizDPI = int(std::lround(screen->logicalDotsPerInchX() * ratio));
    VertDPI = int(std::lround(screen->logicalDotsPerInchY() * ratio));
}

double dpiRuleFactor(int horizDpi)
{
    constexpr int RuleDpi = 120;
    constexpr double DesignDpi = 157.0;
    // The factor is about 0.764, so a width of 157 becomes 120.
    return horizDpi == RuleDpi ? RuleDpi / DesignDpi : 1.0;
}

static int scaled(int v, double factor) { return int(std::lround(v * factor)); }

static void scaleOne(QWidget *w, double factor, bool isWindow)
{
    const QRect g = w->geometry();
    const QSize min = w->minimumSize();
    const QSize max = w->maximumSize();
    // Fixed-size widgets carry equal minimum and maximum; scale those first so
    // the new geometry is allowed.
    if (min.width() > 0 || min.height() > 0)
        w->setMinimumSize(scaled(min.width(), factor), scaled(min.height(), factor));
    // QWIDGETSIZE_MAX means no limit in that direction; scaling it would turn it into a real one.
    if (max.width() < QWIDGETSIZE_MAX || max.height() < QWIDGETSIZE_MAX)
        w->setMaximumSize(max.width() < QWIDGETSIZE_MAX ? scaled(max.width(), factor) : QWIDGETSIZE_MAX,
                          max.height() < QWIDGETSIZE_MAX ? scaled(max.height(), factor) : QWIDGETSIZE_MAX);
    // A window keeps its place on the screen and only changes size; children move too, as their
    // positions are relative to the parent.
    if (isWindow)
        w->resize(scaled(g.width(), factor), scaled(g.height(), factor));
    else
        w->setGeometry(scaled(g.x(), factor), scaled(g.y(), factor), scaled(g.width(), factor),
                       scaled(g.height(), factor));
    // A child without a font of its own is skipped, since it inherits the window's scaled font.
    if (w->testAttribute(Qt::WA_SetFont) || isWindow) {
        QFont f = w->font();
        // A font is sized in pixels or in points, and the unused measure reads -1.
        if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, scaled(f.pixelSize(), factor)));
        else if (f.pointSizeF() > 0)
            f.setPointSizeF(f.pointSizeF() * factor);
        w->setFont(f);
    }
}

void scaleWidgetTree(QWidget *window, double factor)
{
    if (!window || factor == 1.0)
        return;
    // Children first, so a window's own font change does not re-scale fonts
    // the children inherit from it twice.
    const auto children = window->findChildren<QWidget *>();
    for (QWidget *child : children)
        if (!child->isWindow())
            scaleOne(child, factor, false);
    scaleOne(window, factor, true);
}

void applyDpiRule(QWidget *window)
{
    int h = 0, v = 0;
    GetSystemDPI(h, v);
    scaleWidgetTree(window, dpiRuleFactor(h));
}

QPixmap pictureForScreen(const QString &resource, double ratio)
{
    // QIcon finds the @2x file beside the named one and picks by ratio.
    return QIcon(resource).pixmap(QImageReader(resource).size(), ratio);
}
