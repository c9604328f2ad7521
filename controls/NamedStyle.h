#pragma once

#include <QString>

class QWidget;

// The program's named looks ("Gravotte", "Surface") are style sheets compiled
// in as ":/styles/<name in lower case>.qss".
QString namedStylePath(const QString &name);

// Applies the named look to `target`, or to the whole application when it is
// null. Returns false, and changes nothing, when the look is missing, cannot
// be read or does not parse; the caller tells the user.
bool applyNamedStyle(const QString &name, QWidget *target = nullptr);

// The same for style sheet text at hand.
bool applyStyleSheetText(const QString &styleSheet, QWidget *target = nullptr);

// Whether Qt can parse `styleSheet`.
bool styleSheetParses(const QString &styleSheet);
