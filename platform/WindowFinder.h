#pragma once
// Finds top-level X11 windows by their exact title and brings one back.
// Used for windows of other programs that carry our title; our own copies
// are reached through SingleInstance first.
#include <QString>
#include <QVector>
#include <cstdint>

namespace WindowFinder {

// Windows titled exactly title: the window manager's client list, or, where
// no window manager keeps one (a bare X server), the root window's children.
// Matched by _NET_WM_NAME, else WM_NAME. Empty without an X display.
QVector<uint32_t> findByTitle(const QString &title);

// Restores (maps, un-hides) and raises the window and asks the window
// manager to activate it. False without an X display.
bool restoreAndRaise(uint32_t window);

// Bottom-to-top stacking order of the root window's children (for tests).
QVector<uint32_t> stackingOrder();

} // namespace WindowFinder
