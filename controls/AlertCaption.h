#pragma once
// The one caption of each kind of message box, in every window of the
// program: the kind of box tells the user how grave it is, the caption the same.
#include <QString>

namespace AlertCaption {
inline const QString Warning = QStringLiteral("Warning");
inline const QString Error = QStringLiteral("Error");
// Information and questions carry the program's name.
inline const QString Information = QStringLiteral("VYK Clipvane");
inline const QString Question = QStringLiteral("VYK Clipvane");
} // namespace AlertCaption
