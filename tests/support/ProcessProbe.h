#pragma once
// Small probes on processes for the process tests: is a pid still running,
// what /proc says of it, and the pids a child wrote into a file.
#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QtTest>

#include <signal.h>
#include <unistd.h>

namespace ProcessProbe {

// A file of /proc/<pid>/; empty when the process is gone.
inline QByteArray procFile(qint64 pid, const char *name)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The command line, word by word.
inline QList<QByteArray> argvOf(qint64 pid)
{
    QByteArray line = procFile(pid, "cmdline");
    if (line.endsWith('\0'))
        line.chop(1);
    return line.isEmpty() ? QList<QByteArray>() : line.split('\0');
}

// A field of /proc/<pid>/stat after the command's name: 0 the state, 1 the
// parent's pid.
inline QByteArray statField(qint64 pid, int field)
{
    const QByteArray s = procFile(pid, "stat");
    const int close = s.lastIndexOf(')');
    return close < 0 ? QByteArray() : s.mid(close + 2).split(' ').value(field);
}

inline bool isAlive(qint64 pid)
{
    if (pid <= 0 || ::kill(pid_t(pid), 0) != 0)
        return false;
    // A zombie has ended; only its parent has not collected it yet.
    const QByteArray state = statField(pid, 0);
    return !state.isEmpty() && state != "Z";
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
