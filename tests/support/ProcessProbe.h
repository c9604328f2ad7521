#pragma once
// Small probes on processes for the process tests: is a pid still running,
// and the pids a child wrote into a file.
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QtTest>

#include <signal.h>
#include <unistd.h>

namespace ProcessProbe {

inline bool isAlive(qint64 pid)
{
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    // A zombie has ended; only its parent has not collected it yet.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray s = stat.readAll();
    const int close = s.lastIndexOf(')');
    return close < 0 || s.mid(close + 2, 1) != "Z";
}

// The blank-separated pids in a file; empty when it cannot be read.
inline QList<qint64> readPidFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<qint64> pids;
    for (const QByteArray &part : f.readAll().simplified().split(' '))
        pids << part.toLongLong();
    return pids;
}

// As readPidFile, after waiting up to ten seconds for the file to appear.
inline QList<qint64> waitForPidFile(const QString &path)
{
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(path) && !deadline.hasExpired())
        QTest::qWait(10);
    return readPidFile(path);
}

} // namespace ProcessProbe
