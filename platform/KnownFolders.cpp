#include "platform/KnownFolders.h"
// Being written.
QString RemoveBackslash(const QString &s) { return s; }
QString GetUserProfile() { return {}; }
QString GetMusicProfile() { return {}; }
