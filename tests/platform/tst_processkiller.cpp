#include "tests/support/ProcessProbe.h"
#include "tests/support/TestPaths.h"
#include <QtTest>

#include "platform/EngineProcess.h"
#include "platform/ProcessKiller.h"

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

using namespace ProcessProbe;



// A pid that surely ran once and no longer does.
qint64 deadPid()
{
    QProcess p;
    p.start("/bin/true");
    if (!p.waitForStarted())
        return 0;
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

} // namespace

class tst_processkiller : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void outsiders_data();
    void outsiders();
    void ownEngineEndsWithItsChild();
    void leftoverOfADeadCopyEnds();
    void markedProcessInOurOwnGroup();

private:
    // Starts the fake engine (hanging, with a child) as a process of its own,
    // in a new session unless told otherwise. owner < 0: no marker.
    QList<qint64> startEngine(const QString &program, qint64 owner, bool ownSession = true);

    QTemporaryDir m_dir;
    QString m_sameFile;   // a "yt-dlp" that is the very same file as the engine
    QList<QProcess *> m_processes;
    int m_count = 0;
};

void tst_processkiller::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_sameFile = m_dir.filePath("yt-dlp");
    QVERIFY(QFile::link(TestPaths::fakeEngine(), m_sameFile));
}

void tst_processkiller::cleanup()
{
    for (QProcess *p : std::as_const(m_processes)) {
        if (p->state() != QProcess::NotRunning) {
            ::kill(-pid_t(p->processId()), SIGKILL);
            p->kill();
            p->waitForFinished();
        }
        delete p;
    }
    m_processes.clear();
}

QList<qint64> tst_processkiller::startEngine(const QString &program, qint64 owner, bool ownSession)
{
    const QString pidFile = m_dir.filePath(QStringLiteral("pids%1").arg(++m_count));
    auto *p = new QProcess;
    m_processes << p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(EngineProcess::OwnerMarker);
    if (owner >= 0)
        env.insert(EngineProcess::OwnerMarker, QString::number(owner));
    env.insert("FAKE_ENGINE_CHILD", "1");
    env.insert("FAKE_ENGINE_HANG", "1");
    env.insert("FAKE_ENGINE_PIDFILE", pidFile);
    p->setProcessEnvironment(env);
    p->setProgram(program);
    p->setStandardOutputFile(QProcess::nullDevice());
    if (ownSession)
        p->setChildProcessModifier([] { ::setsid(); });
    p->start();
    if (!p->waitForStarted())
        return {};
    return waitForPidFile(pidFile);
}

void tst_processkiller::outsiders_data()
{
    QTest::addColumn<bool>("sameFile");
    QTest::addColumn<int>("owner"); // -1: no marker; -2: a copy that still runs
    QTest::newRow("the same file, no marker") << true << -1;
    QTest::newRow("another program, no marker") << false << -1;
    QTest::newRow("engine of a copy that still runs") << true << -2;
}

void tst_processkiller::outsiders()
{
    QFETCH(bool, sameFile);
    QFETCH(int, owner);

    qint64 marker = owner;
    QProcess otherCopy;
    if (owner == -2) {
        otherCopy.start("sleep", {"30"});
        QVERIFY(otherCopy.waitForStarted());
        marker = otherCopy.processId();
    }
    const QList<qint64> pids = startEngine(sameFile ? m_sameFile : TestPaths::fakeEngine(), marker);
    QCOMPARE(pids.size(), 2);

    ProcessKiller::killOwnedEngines("yt-dlp");
    QTest::qWait(100);
    QVERIFY(isAlive(pids.at(0)));
    QVERIFY(isAlive(pids.at(1)));

    if (otherCopy.state() != QProcess::NotRunning) {
        otherCopy.kill();
        otherCopy.waitForFinished();
    }
}

void tst_processkiller::ownEngineEndsWithItsChild()
{
    // Launched the way the program launches its engine.
    EngineProcess engine;
    const QString pidFile = m_dir.filePath(QStringLiteral("pids%1").arg(++m_count));
    QProcessEnvironment env;
    env.insert("FAKE_ENGINE_CHILD", "1");
    env.insert("FAKE_ENGINE_HANG", "1");
    env.insert("FAKE_ENGINE_PIDFILE", pidFile);
    engine.setProgram(m_sameFile);
    engine.setExtraEnvironment(env);
    QVERIFY(engine.start());
    const QList<qint64> pids = waitForPidFile(pidFile);
    QCOMPARE(pids.size(), 2);

    // An outsider running at the same time stays.
    const QList<qint64> outsider = startEngine(m_sameFile, -1);
    QCOMPARE(outsider.size(), 2);

    // Another test's start-up, running beside this one, may sweep the same
    // leftover first; then it is gone already.
    QVERIFY(ProcessKiller::killOwnedEngines("yt-dlp") >= 1 || !isAlive(pids.at(0)));
    QTRY_VERIFY(!isAlive(pids.at(0)));
    QTRY_VERIFY(!isAlive(pids.at(1)));
    QVERIFY(isAlive(outsider.at(0)));
    QVERIFY(isAlive(outsider.at(1)));
}

void tst_processkiller::leftoverOfADeadCopyEnds()
{
    const qint64 dead = deadPid();
    QVERIFY(dead > 0);
    QVERIFY(!isAlive(dead));
    const QList<qint64> pids = startEngine(m_sameFile, dead);
    QCOMPARE(pids.size(), 2);

    // Another test's start-up, running beside this one, may sweep the same
    // leftover first; then it is gone already.
    QVERIFY(ProcessKiller::killOwnedEngines("yt-dlp") >= 1 || !isAlive(pids.at(0)));
    QTRY_VERIFY(!isAlive(pids.at(0)));
    QTRY_VERIFY(!isAlive(pids.at(1)));
}

void tst_processkiller::markedProcessInOurOwnGroup()
{
    // Not in a group of its own: it is ended alone, and we are not.
    const QList<qint64> pids = startEngine(m_sameFile, QCoreApplication::applicationPid(), false);
    QCOMPARE(pids.size(), 2);
    QCOMPARE(::getpgid(pid_t(pids.at(0))), ::getpgrp());

    // Another test's start-up, running beside this one, may sweep the same
    // leftover first; then it is gone already.
    QVERIFY(ProcessKiller::killOwnedEngines("yt-dlp") >= 1 || !isAlive(pids.at(0)));
    QTRY_VERIFY(!isAlive(pids.at(0)));
    // The child carries the marker too.
    QTRY_VERIFY(!isAlive(pids.at(1)));
}

QTEST_GUILESS_MAIN(tst_processkiller)
#include "tst_processkiller.moc"
