#pragma once
#include <QString>

// Collapses doubled separators after the first two characters, so a network
// path keeps its leading pair.
QString RemoveBackslash(const QString &s);
// The program's own folder, ending in the native separator.
QString GetUserProfile();
// The user's music folder without a trailing separator; a sensible folder
// (the home folder's "Music", else home) when none is known.
QString GetMusicProfile();

namespace KnownFolders {
// The choice GetMusicProfile makes, given what the desktop reported (may be
// empty) and the home folder. Native separators, no trailing one.
QString musicFolderFrom(const QString &reported, const QString &home);
}
