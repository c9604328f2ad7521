#pragma once
// The kept download list: the queue's rows as a small JSON document in the
// settings folder, so that they come back at the next start.
// Pure functions: rows in, bytes out; bytes in, rows out.
#include "engine/VYKYTitem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace QueueFile {

inline constexpr char FileName[] = "queue.json";
// What a damaged file is renamed to, beside it.
inline constexpr char DamagedSuffix[] = ".damaged";

// One row as it is kept: running rows list the files their engine is
// writing, to be removed if the program stops before the row ends.
struct KeptRow {
    VYKYTitem item;
    bool running = false;
    QStringList writing;
};

QByteArray saveQueue(const QVector<KeptRow> &rows);

struct Loaded {
    bool ok = false;
    QString error;           // why the bytes are not a kept list (ok false)
    ListVYKYTitem rows;      // a row that was running comes back waiting
    QStringList halfWritten; // its unfinished files, each inside its row's folder
};

// Writes bytes to path whole or not at all (a new file renamed over the old
// one): whenever the program stops, path holds the old list or the new one.
bool writeQueueFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Empty bytes are an empty list. Anything else that is not a list this
// program wrote (not JSON, wrong shapes, unknown states) is damaged: ok false
// and no rows at all.
Loaded loadQueue(const QByteArray &bytes);

// Only files directly inside a row's own folder are ever removed: their
// names come from the engine's output or from the kept file.
bool insideFolder(const QString &path, const QString &folder);

} // namespace QueueFile
