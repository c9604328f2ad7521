#pragma once
// Screen density and the 120-dpi scaling rule of the small fixed-layout
// windows (splash, companion windows, help).
class QPixmap;
class QString;
class QWidget;

// Pixels per inch of the primary screen as the user sees them: the logical
// dots per inch times the device pixel ratio.
void GetSystemDPI(int &HorizDPI, int &VertDPI);

// The factor the rule applies for a horizontal density: 120/157 at exactly
// 120 dpi (those layouts were drawn for a larger screen), 1 otherwise.
double dpiRuleFactor(int horizDpi);

// Scales a window and all its children (positions, sizes, fonts) by factor,
// on top of Qt's own high-dpi scaling.
void scaleWidgetTree(QWidget *window, double factor);

// Applies the rule to a window being created.
void applyDpiRule(QWidget *window);

// A shipped picture at a screen's pixel ratio: its name@2x variant where the
// ratio asks for one and it exists, so artwork stays sharp on dense screens.
QPixmap pictureForScreen(const QString &resource, double ratio);
