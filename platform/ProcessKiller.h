#pragma once
// Ends engine processes that this program started, found by the owner marker
// in their environment (/proc scan, current user only). A process counts as
// ours when its marker holds this program's pid or the pid of a copy that no
// longer runs (a leftover). Its whole process group is ended.
#include <QString>

namespace ProcessKiller {
// exeName: only processes whose executable file name matches (e.g. "yt-dlp")
// or whose marker is present are considered. Returns the number of process
// groups signalled.
int killOwnedEngines(const QString &exeName);
}
