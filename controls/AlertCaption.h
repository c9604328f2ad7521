#pragma once
// The one caption of each kind of message box, in every window of the
// program: the kind of box tells the user how grave it is, the caption the same.
#include <QCoreApplication>
#include <QString>

namespace AlertCaption {
// A caption is made before any translator is loaded, so it keeps its English
// source and becomes words in the user's language only where a box uses it.
struct Caption {
    const char *source;
    operator QString() const { return QCoreApplication::translate("AlertCaption", source); }
};

inline constexpr Caption Warning{QT_TRANSLATE_NOOP("AlertCaption", "Warning")};
inline constexpr Caption Error{QT_TRANSLATE_NOOP("AlertCaption", "Error")};
// Information and questions carry the program's name, the same in every language.
inline constexpr Caption Information{"VYK Clipvane"};
inline constexpr Caption Question{"VYK Clipvane"};
} // namespace AlertCaption
