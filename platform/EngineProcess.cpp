#include "platform/EngineProcess.h"

#include "platform/ConsoleLine.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

constexpr qint64 BlockSize = 1024;
// Starting the engine is quick; a start that takes longer than this counts
// as failed rather than holding the window.
constexpr int StartTimeoutMs = 10000;

// Process groups of engines that run now, for the signal handler below:
// plain atomics, as that is all a handler may touch.
constexpr int MaxLiveGroups = 64;
std::atomic<pid_t> liveGroups[MaxLiveGroups];

void registerGroup(pid_t group)
{
    for (std::atomic<pid_t> &slot : liveGroups) {
        pid_t expected = 0;
        if (slot.compare_exchange_strong(expected, group))
            return;
    }
}

void unregisterGroup(pid_t group)
{
    for (std::atomic<pid_t> &slot : liveGroups) {
        pid_t expected = group;
        if (slot.compare_exchange_strong(expected, 0))
            return;
    }
}

void endGroupsAndDie(int signal)
{
    for (std::atomic<pid_t> &slot : liveGroups) {
        const pid_t group = slot.load();
        if (group > 0)
            ::kill(-group, SIGKILL);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace

void EngineProcess::endEnginesOnTerminationSignals()
{
    struct sigaction action {};
    action.sa_handler = endGroupsAndDie;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM})
        ::sigaction(signal, &action, nullptr);
}

struct EngineProcess::Launch {
    quint64 number = 0;
    QPointer<QProcess> process;
    qint64 pid = 0;
    bool reaped = false;   // its end was seen (or it never started)
    bool dropped = false;  // stopped or replaced: nothing more is emitted
    // A handler that spins a nested event loop must not get deliveries out
    // of order, nor the end before the rest of the block it is handling.
    bool reading = false;
    bool endPending = false;
    int exitCode = 0;
    bool crashed = false;

    // The console line being built, as a terminal would show it.
    ConsoleLine console;
};

EngineProcess::EngineProcess(QObject *parent) : QObject(parent) {}

EngineProcess::~EngineProcess()
{
    // Nothing is emitted from here on; every group still running is ended so
    // that no engine (nor its ffmpeg) outlives the program.
    std::vector<LaunchPtr> all = m_retired;
    if (m_launch)
        all.push_back(m_launch);
    for (const LaunchPtr &l : all) {
        l->dropped = true;
        if (!l->process)
            continue;
        l->process->disconnect(this);
        if (l->process->state() != QProcess::NotRunning) {
            ::kill(-pid_t(l->pid), SIGKILL);
            l->process->waitForFinished(3000);
        }
        unregisterGroup(pid_t(l->pid));
    }
}

void EngineProcess::setProgram(const QString &p) { m_program = p; }
void EngineProcess::setArguments(const QStringList &a) { m_arguments = a; }
void EngineProcess::setWorkingDirectory(const QString &d) { m_workingDirectory = d; }
void EngineProcess::setExtraEnvironment(const QProcessEnvironment &e) { m_extraEnv = e; }

bool EngineProcess::start()
{
    // A launch replaces the current one: whatever the old process still
    // prints belongs to nobody.
    if (m_launch)
        retire(m_launch);

    // A program gets its arguments as C strings: one holding a NUL would
    // reach it cut short, as another text than the one meant.
    for (const QString &a : std::as_const(m_arguments)) {
        if (a.contains(QChar(0))) {
            m_last.reset();
            emit failedToStart(m_program, tr("an argument holds a NUL character"));
            return false;
        }
    }

    auto launch = std::make_shared<Launch>();
    launch->number = ++m_launchNumber;

    // A fresh QProcess each time: the previous one may still count as running
    // until the event loop has seen its end.
    auto *process = new QProcess(this);
    launch->process = process;
    process->setProgram(m_program);
    process->setArguments(m_arguments);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    if (!m_workingDirectory.isEmpty())
        process->setWorkingDirectory(m_workingDirectory);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(m_extraEnv);
    env.insert(QString::fromLatin1(OwnerMarker), QString::number(QCoreApplication::applicationPid()));
    process->setProcessEnvironment(env);

    // A session (and so a process group) of its own: a stop reaches the
    // engine's children too, and a terminal's Ctrl+C does not reach them.
    // The engine dies with us however we end; if we ended before the tie was
    // made (the child is then adopted by another process), it goes at once.
    const pid_t parent = ::getpid();
    process->setChildProcessModifier([parent] {
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
    });

    connect(process, &QProcess::readyReadStandardOutput, this, [this, launch] { onReadyRead(launch); });
    connect(process, &QProcess::finished, this, [this, launch](int exitCode, QProcess::ExitStatus status) {
        onFinished(launch, exitCode, status == QProcess::CrashExit);
    });

    m_launch = launch;
    m_last = launch;
    process->start(QIODevice::ReadOnly);
    if (process->waitForStarted(StartTimeoutMs)) {
        launch->pid = process->processId();
        registerGroup(launch->pid);
        return true;
    }

    QString message = process->errorString();
    if (process->state() != QProcess::NotRunning) {
        message = tr("it did not start within %n seconds", nullptr, StartTimeoutMs / 1000);
        if (process->processId() > 0)
            ::kill(-pid_t(process->processId()), SIGKILL);
        process->kill();
    }
    launch->reaped = true;
    launch->dropped = true;
    process->disconnect(this);
    process->deleteLater();
    m_launch.reset();
    m_last.reset();
    emit failedToStart(m_program, message);
    return false;
}

bool EngineProcess::isWaiting() const
{
    return m_last && !m_last->reaped;
}

qint64 EngineProcess::processId() const
{
    return m_last ? m_last->pid : 0;
}

quint64 EngineProcess::launchNumber() const { return m_launchNumber; }

void EngineProcess::closeApplication()
{
    if (m_launch)
        retire(m_launch);
    signalLastGroup(SIGTERM);
}

void EngineProcess::terminate()
{
    if (m_launch)
        retire(m_launch);
    signalLastGroup(SIGKILL);
}

void EngineProcess::detach()
{
    if (m_launch)
        retire(m_launch);
    m_last.reset();
}

void EngineProcess::signalLastGroup(int signal)
{
    // After the leader was reaped its group may still hold children (ffmpeg);
    // the group id cannot be reused while any of them lives.
    if (m_last && m_last->pid > 0)
        ::kill(-pid_t(m_last->pid), signal);
}

bool EngineProcess::isCurrent(const LaunchPtr &launch) const
{
    return launch == m_launch && !launch->dropped;
}

void EngineProcess::retire(LaunchPtr launch)
{
    launch->dropped = true;
    if (launch == m_launch)
        m_launch.reset();
    if (!launch->reaped && std::find(m_retired.begin(), m_retired.end(), launch) == m_retired.end())
        m_retired.push_back(launch);
}

void EngineProcess::onReadyRead(const LaunchPtr &launch)
{
    if (!isCurrent(launch)) {
        // Nobody listens; keep the pipe flowing so the process is not blocked.
        if (launch->process)
            launch->process->readAll();
        return;
    }
    readBlocks(launch);
}

void EngineProcess::readBlocks(const LaunchPtr &launch)
{
    if (launch->reading)
        return; // the outer reader of this launch goes on with what came in
    launch->reading = true;
    // The handlers may stop or replace this launch at any delivery; each
    // block checks again before it is parsed.
    while (isCurrent(launch) && launch->process) {
        const QByteArray block = launch->process->read(BlockSize);
        if (block.isEmpty())
            break;
        parseBlock(launch, block);
    }
    launch->reading = false;
    if (launch->endPending)
        deliverEnd(launch);
}

void EngineProcess::parseBlock(const LaunchPtr &launch, const QByteArray &block)
{
    // The handlers may stop or replace this launch at any delivery.
    launch->console.feed(block, [this, &launch](const ConsoleLine::Delivery &d) {
        emit read(d.text, d.startsOnNewLine, d.complete, d.ended);
        return isCurrent(launch);
    });
}

void EngineProcess::onFinished(const LaunchPtr &launch, int exitCode, bool crashed)
{
    launch->reaped = true;
    if (launch->dropped) {
        // A child (ffmpeg) may outlive the engine that was told to stop.
        ::kill(-pid_t(launch->pid), SIGKILL);
        unregisterGroup(pid_t(launch->pid));
        m_retired.erase(std::remove(m_retired.begin(), m_retired.end(), launch), m_retired.end());
        if (launch->process)
            launch->process->deleteLater();
        emit stopped();
        return;
    }
    unregisterGroup(pid_t(launch->pid));
    m_retired.erase(std::remove(m_retired.begin(), m_retired.end(), launch), m_retired.end());
    launch->exitCode = exitCode;
    launch->crashed = crashed;
    launch->endPending = true;
    if (launch->reading)
        return; // delivered once the reader below us is through
    // Everything the process printed comes before its end.
    readBlocks(launch);
}

void EngineProcess::deliverEnd(const LaunchPtr &launch)
{
    launch->endPending = false;
    QPointer<QProcess> process = launch->process;
    ConsoleLine::Delivery last;
    if (isCurrent(launch) && launch->console.finish(&last))
        emit read(last.text, last.startsOnNewLine, last.complete, last.ended);
    if (isCurrent(launch)) {
        // Idle again before the handler runs, so it may launch at once.
        m_launch.reset();
        launch->dropped = true;
        emit terminated(launch->exitCode, launch->crashed);
    }
    if (process)
        process->deleteLater();
}
