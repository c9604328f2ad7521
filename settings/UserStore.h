#pragma once
// The user's settings store (~/.config/VYK/VYK Clipvane.conf): what the
// settings window keeps beside cfg.txt, and the language read at start.
#include <QSettings>

QSettings userSettingsStore();
