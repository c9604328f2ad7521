#include "platform/ProcessKiller.h"
// Being written.
int ProcessKiller::killOwnedEngines(const QString &) { return 0; }
