#include "platform/CommandLine.h"
// Being written.
QStringList CommandLine::split(const QString &) { return {}; }
QString CommandLine::quote(const QString &a) { return a; }
