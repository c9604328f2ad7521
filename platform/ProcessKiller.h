#pragma once
// Ends engine processes that this program started, found by the owner marker
// in their environment (/proc scan, current user only). A process counts as
// ours when its marker holds this program's pid or the pid of a copy that no
// longer runs (a leftover). Its whole process group is ended: SIGTERM, then
// SIGKILL for what still runs after a short wait.
//
// A process without the marker is never touched, whatever its name: the user
// may run the same engine file outside this program. The engine's children
// inherit the marker and its group, so they end with it.
#include <QString>

namespace ProcessKiller {
// exeName: the engine's file name as the caller knows it ("yt-dlp"); the
// marker, not the name, decides. Returns the number of process groups (or
// single processes) signalled, 0 when none was found.
int killOwnedEngines(const QString &exeName);
}
