/*
 * Scans /proc for the current user's processes that carry the owner marker, collects their process
 * groups and signals them in two rounds. Processes can vanish between any two steps; the readers
 * then give empty or invalid results, which count as not ours or not running. The call blocks its
 * thread until everything signalled has ended or the polite wait runs out.
 */
#include "platform/ProcessKiller.h"

#include "platform/EngineProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr int PoliteWaitMs = 250;
constexpr int PollMs = 10;

struct ProcInfo {
    bool valid = false;
    char state = '?';
    pid_t pgrp = 0;
};

// A file that cannot be opened gives an empty array, so callers handle a vanished process and an
// unreadable one alike.
QByteArray readProcFile(pid_t pid, const char *name)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return f.readAll();
}

ProcInfo procInfo(pid_t pid)
{
    // "pid (comm) state ppid pgrp ..."; comm may itself hold blanks and parentheses.
    const QByteArray stat = readProcFile(pid, "stat");
    // Searching from the right skips parentheses inside comm: "12 (a) b) S 1 12" leaves "S 1 12",
    // where field 0 is the state and field 2 the group.
    const int close = stat.lastIndexOf(')');
    ProcInfo info;
    if (close < 0)
        return info;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    if (fields.size() < 3 || fields.at(0).isEmpty())
        return info;
    info.state = fields.at(0).at(0);
    info.pgrp = pid_t(fields.at(2).toLongLong());
    info.valid = true;
    return info;
}

bool isRunning(const ProcInfo &info)
{
    // A zombie has ended; it only waits for its parent to collect it.
    return info.valid && info.state != 'Z' && info.state != 'X';
}

bool pidRuns(pid_t pid)
{
    if (pid <= 0)
        return false;
    // Signal 0 only tests for existence. EPERM means the process exists but belongs to someone
    // else, so it goes on to the state check.
    if (::kill(pid, 0) != 0 && errno != EPERM)
        return false;
    return isRunning(procInfo(pid));
}

uid_t realUid(pid_t pid)
{
    const QByteArray status = readProcFile(pid, "status");
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith("Uid:")) {
            const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
            if (!ids.isEmpty())
                return uid_t(ids.first().toULongLong());
        }
    }
    // No real user has this id, so a process whose status cannot be read fails the comparison with
    // our own id and is skipped.
    return uid_t(-1);
}

// The launcher's pid from the engine marker, or 0 when the process has none.
pid_t ownerMarker(pid_t pid)
{
    const QByteArray key = QByteArray(EngineProcess::OwnerMarker) + '=';
    const QByteArray environ = readProcFile(pid, "environ");
    for (const QByteArray &entry : environ.split('\0')) {
        if (entry.startsWith(key)) {
            bool ok = false;
            const qlonglong owner = entry.mid(key.size()).toLongLong(&ok);
            // A marker that is not a positive number counts as no marker, which leaves the process
            // alone.
            return ok && owner > 0 ? pid_t(owner) : 0;
        }
    }
    return 0;
}

QList<pid_t> allPids()
{
    QList<pid_t> pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        bool ok = false;
        const qlonglong pid = name.toLongLong(&ok);
        if (ok && pid > 0)
            pids << pid_t(pid);
    }
    return pids;
}

bool anyRunningIn(const QSet<pid_t> &groups)
{
    for (pid_t pid : allPids()) {
        const ProcInfo info = procInfo(pid);
        if (isRunning(info) && groups.contains(info.pgrp))
            return true;
    }
    return false;
}

} // namespace

int ProcessKiller::killOwnedEngines(const QString &exeName)
{
    // The engine's name alone proves nothing: the same file may run for the
    // user outside this program. What marks ours is the owner marker, which
    // the engine's own children (ffmpeg) inherit as well.
    Q_UNUSED(exeName);

    const pid_t self = ::getpid();
    const pid_t ownGroup = ::getpgrp();
    const uid_t me = ::getuid();
    // Remembers the verdict per owner, so several processes of one launcher cost a single check
    // and are all judged alike.
    QHash<pid_t, bool> ownerGone;
    QSet<pid_t> groups;
    QList<pid_t> loners; // marked but sharing our own group: ended one by one

    for (pid_t pid : allPids()) {
        if (pid == self || realUid(pid) != me)
            continue;
        const pid_t owner = ownerMarker(pid);
        if (owner == 0)
            continue;
        if (owner != self) {
            // Another copy that still runs keeps its engine.
            auto it = ownerGone.find(owner);
            if (it == ownerGone.end())
                it = ownerGone.insert(owner, !pidRuns(owner));
            if (!it.value())
                continue;
        }
        const ProcInfo info = procInfo(pid);
        if (!isRunning(info))
            continue;
        // Signalling our own group would end this program too, and kill() with -1 or 0 as target
        // reaches far more than one group. Such processes are therefore signalled by pid.
        if (info.pgrp == ownGroup || info.pgrp <= 1)
            loners << pid;
        else
            groups.insert(info.pgrp);
    }
    if (groups.isEmpty() && loners.isEmpty())
        return 0;

    // A negative pid addresses the whole group, so members without a marker are signalled as well.
    for (pid_t group : std::as_const(groups))
        ::kill(-group, SIGTERM);
    for (pid_t pid : std::as_const(loners))
        ::kill(pid, SIGTERM);

    // A group counts once however many marked processes it holds: an engine and two children in
    // one group give 1.
    QSet<pid_t> everything = groups;
    for (pid_t pid : std::as_const(loners))
        everything.insert(pid);
    QElapsedTimer waited;
    waited.start();
    // Polls about every 10 ms for up to 250 ms. The group test looks at all pids, so an unmarked
    // member also keeps the wait going, while a zombie does not.
    while (waited.elapsed() < PoliteWaitMs) {
        bool alive = anyRunningIn(groups);
        for (pid_t pid : std::as_const(loners))
            alive = alive || pidRuns(pid);
        if (!alive)
            return int(everything.size());
        QThread::msleep(PollMs);
    }
    for (pid_t group : std::as_const(groups))
        ::kill(-group, SIGKILL);
    // Lone pids are checked again first, because some may have ended during the wait.
    for (pid_t pid : std::as_const(loners)) {
        if (pidRuns(pid))
            ::kill(pid, SIGKILL);
    }
    return int(everything.size());
}
