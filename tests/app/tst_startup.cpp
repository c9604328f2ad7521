// The real program under the test's X server: one copy per user, found by
// its socket while it is still starting, or by a window of its title.
#include "support/TestPaths.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QScopeGuard>
#include <QtTest>
#include <QWidget>

#include "platform/SingleInstance.h"
#include "platform/WindowFinder.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QString Title = QStringLiteral("VYK Clipvane");

// The program copied into a folder of its own (its settings land there),
// with an engine stand-in that only tells its version.
struct ProgramCopy {
    QTemporaryDir dir;
    QString program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();

    ProgramCopy()
    {
        program = dir.filePath(QStringLiteral("clipvane"));
        QFile::copy(TestPaths::program(), program);
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeUser);
        QDir(dir.path()).mkpath(QStringLiteral("bin"));
        const QString engine = dir.filePath(QStringLiteral("bin/yt-dlp"));
        QFile f(engine);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\necho 2023.03.04\n");
        f.close();
        QFile::setPermissions(engine, QFile::permissions(engine) | QFile::ExeUser);
        env.insert(QStringLiteral("PATH"), dir.filePath(QStringLiteral("bin")) + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        // The maker's hosts point at a closed local port: nothing leaves the machine.
        QDir(dir.path()).mkpath(QStringLiteral("config/VYK"));
        QFile conf(dir.filePath(QStringLiteral("config/VYK/VYK Clipvane.conf")));
        conf.open(QIODevice::WriteOnly);
        conf.write("[Network]\nwebHost=http://127.0.0.1:9\ndownloadHost=http://127.0.0.1:9\n"
                   "connectivityHost=http://127.0.0.1:9\n");
        // The stand-in's version is old enough to be offered the engine kit.
        QFile choice(dir.filePath(QStringLiteral("engine.ini")));
        choice.open(QIODevice::WriteOnly);
        choice.write("[Engine]\nofferKit=false\n");
    }

    void start(QProcess &p) const
    {
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(program, {});
        QVERIFY(p.waitForStarted());
    }
};

QString socketPath()
{
    return SingleInstance::serverName(Title);
}

// A socket under the name the program used to listen on in the shared
// temporary folder, answering every request as a running copy would: what
// another user of the machine could set up.
struct Impostor {
    QLocalServer server;
    int asked = 0;
    Impostor()
    {
        const QString name = QDir::tempPath() + QStringLiteral("/VYKClipvane-%1").arg(::getuid());
        QLocalServer::removeServer(name);
        server.listen(name);
        QObject::connect(&server, &QLocalServer::newConnection, [this] {
            while (QLocalSocket *s = server.nextPendingConnection()) {
                ++asked;
                s->write("ok\n");
                s->flush();
            }
        });
    }
};

void stop(QProcess &p)
{
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
}

using Copies = std::vector<std::unique_ptr<QProcess>>;

// Of copies started together, exactly one goes on and shows its window;
// every other one brings it back and ends as having done so.
void expectOneGoesOn(const Copies &ps)
{
    const auto ended = [&ps] {
        return int(std::count_if(ps.begin(), ps.end(),
                                 [](const auto &p) { return p->state() == QProcess::NotRunning; }));
    };
    const int others = int(ps.size()) - 1;
    QTRY_COMPARE_WITH_TIMEOUT(ended(), others, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!WindowFinder::findByTitle(Title).isEmpty(), 60000);
    for (const auto &p : ps) {
        if (p->state() != QProcess::NotRunning)
            continue;
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        QCOMPARE(p->exitCode(), 0);
    }
    QCOMPARE(ended(), others);
    QCOMPARE(WindowFinder::findByTitle(Title).size(), 1);
}

// One pipe that copies wait on as their standard input: closing the test's
// end lets them all go at the same instant.
class Gate {
public:
    Gate()
    {
        const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("gate")));
        // Read and write: opening does not wait for a reader.
        if (dir.isValid() && ::mkfifo(path.constData(), 0600) == 0)
            fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    }
    ~Gate() { release(); }
    bool isValid() const { return fd >= 0; }
    void hold(QProcess &p) const { p.setStandardInputFile(dir.filePath(QStringLiteral("gate"))); }
    void release()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

private:
    QTemporaryDir dir;
    int fd = -1;
};
} // namespace

class tst_startup : public QObject {
    Q_OBJECT
    QTemporaryDir runtime; // this user's runtime folder, for the test and its copies

private slots:
    void initTestCase()
    {
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QVERIFY(socketPath().startsWith(runtime.path() + QLatin1Char('/')));
    }

    void init()
    {
        QFile::remove(socketPath());
        QFile::remove(socketPath() + QStringLiteral(".lock"));
        // The X server drops a stopped copy's window when it sees it gone.
        QTRY_VERIFY_WITH_TIMEOUT(WindowFinder::findByTitle(Title).isEmpty(), 30000);
    }

    // The second copy asks the first while that one is still building its
    // window: the second ends at once, and the first window ends up on top.
    void secondCopyWhileFirstStarts()
    {
        ProgramCopy copy;
        QProcess first;
        copy.start(first);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socketPath()), 60000);
        const bool windowAlreadyMapped = !WindowFinder::findByTitle(Title).isEmpty();

        QProcess second;
        copy.start(second);
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);

        QTRY_VERIFY_WITH_TIMEOUT(!WindowFinder::findByTitle(Title).isEmpty(), 60000);
        QCOMPARE(WindowFinder::findByTitle(Title).size(), 1);
        if (windowAlreadyMapped)
            qWarning("the first copy was already showing its window: only the socket path was checked");
        stop(first);
    }

    // A window raised by the first copy comes above a window that covers it.
    void secondCopyRaisesFirstWindow()
    {
        ProgramCopy copy;
        QProcess first;
        copy.start(first);
        QTRY_VERIFY_WITH_TIMEOUT(!WindowFinder::findByTitle(Title).isEmpty(), 60000);
        const uint32_t firstWindow = WindowFinder::findByTitle(Title).first();

        QWidget cover;
        cover.setWindowTitle(QStringLiteral("cover"));
        cover.resize(1280, 1024);
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        QTRY_VERIFY(WindowFinder::stackingOrder().last() != firstWindow);

        QProcess second;
        copy.start(second);
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(WindowFinder::stackingOrder().last(), firstWindow, 30000);
        stop(first);
    }

    // Any window of another program with exactly our title counts as a copy.
    void foreignWindowOfThatTitle()
    {
        QWidget other;
        other.setWindowTitle(Title);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QTRY_COMPARE(WindowFinder::findByTitle(Title).size(), 1);

        ProgramCopy copy;
        QProcess p;
        copy.start(p);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(!QFile::exists(socketPath()));
        QCOMPARE(WindowFinder::findByTitle(Title).size(), 1);
    }

    // A socket left behind by a copy that died is not mistaken for a copy.
    void staleSocketIsReplaced()
    {
        // A bound socket file that nobody listens on, as a crash leaves it.
        const QByteArray path = QFile::encodeName(socketPath());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un addr {};
        addr.sun_family = AF_UNIX;
        qstrncpy(addr.sun_path, path.constData(), sizeof addr.sun_path);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
        ::close(fd);
        QVERIFY(QFile::exists(socketPath()));

        SingleInstance fresh(Title);
        QVERIFY(!fresh.askRunningCopy(500));
        QCOMPARE(fresh.claim(500), SingleInstance::Claimed);
        QLocalSocket client;
        client.connectToServer(socketPath());
        QVERIFY(client.waitForConnected(2000));
    }

    // A copy killed outright leaves its lock and its socket: the next one
    // starts all the same.
    void killedCopyLeavesNothingInTheWay()
    {
        ProgramCopy copy;
        QProcess first;
        copy.start(first);
        QTRY_VERIFY_WITH_TIMEOUT(!WindowFinder::findByTitle(Title).isEmpty(), 60000);
        stop(first);
        QVERIFY(QFile::exists(socketPath()));
        QVERIFY(QFile::exists(socketPath() + QStringLiteral(".lock")));
        QTRY_VERIFY(WindowFinder::findByTitle(Title).isEmpty());

        QProcess second;
        copy.start(second);
        QTRY_VERIFY_WITH_TIMEOUT(!WindowFinder::findByTitle(Title).isEmpty(), 60000);
        QCOMPARE(second.state(), QProcess::Running);
        stop(second);
    }

    // Copies started at the same moment: exactly one goes on to show its window.
    void copiesStartedTogether_data()
    {
        QTest::addColumn<int>("copies");
        QTest::newRow("two") << 2;
        QTest::newRow("three") << 3;
    }

    void copiesStartedTogether()
    {
        QFETCH(int, copies);
        ProgramCopy copy;
        Copies ps;
        for (int i = 0; i < copies; ++i) {
            ps.push_back(std::make_unique<QProcess>());
            ps.back()->setProcessEnvironment(copy.env);
            ps.back()->setProcessChannelMode(QProcess::ForwardedChannels);
            ps.back()->start(copy.program, {});
        }
        for (auto &p : ps)
            QVERIFY(p->waitForStarted());
        expectOneGoesOn(ps);
        for (auto &p : ps)
            stop(*p);
    }

    // Copies released into the single-instance test at one instant, round
    // after round; each round begins with the lock and socket that the last
    // round's copy left when it was killed. Exactly one goes on with its
    // window, the others bring it back and end. The program waits for the
    // release before it is even loaded; start-copy waits just before the
    // test, so its copies meet there far closer together, in many rounds.
    void copiesReleasedTogether_data()
    {
        QTest::addColumn<bool>("wholeProgram");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("rounds");
        QTest::newRow("start-copy, two") << false << 2 << 20;
        QTest::newRow("start-copy, five") << false << 5 << 20;
        QTest::newRow("program, three") << true << 3 << 3;
    }

    void copiesReleasedTogether()
    {
        QFETCH(bool, wholeProgram);
        QFETCH(int, copies);
        QFETCH(int, rounds);
        ProgramCopy copy;
        for (int round = 1; round <= rounds; ++round) {
            const auto where = qScopeGuard([round] {
                if (QTest::currentTestFailed())
                    qWarning("in round %d", round);
            });
            Gate gate;
            QVERIFY(gate.isValid());
            Copies ps;
            for (int i = 0; i < copies; ++i) {
                ps.push_back(std::make_unique<QProcess>());
                QProcess &p = *ps.back();
                p.setProcessEnvironment(copy.env);
                p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                gate.hold(p);
                // Each says it is ready, then waits for the gate to close.
                if (wholeProgram)
                    p.start(QStringLiteral("/bin/sh"),
                            {QStringLiteral("-c"), QStringLiteral("echo ready; cat >/dev/null; exec \"$0\""),
                             copy.program});
                else
                    p.start(TestPaths::startCopy(), {Title});
            }
            QTRY_VERIFY_WITH_TIMEOUT(std::all_of(ps.begin(), ps.end(), [](const auto &p) { return p->canReadLine(); }),
                                     60000);
            gate.release();
            for (auto &p : ps)
                QVERIFY(p->waitForStarted());
            expectOneGoesOn(ps);
            for (auto &p : ps)
                stop(*p);
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY_WITH_TIMEOUT(WindowFinder::findByTitle(Title).isEmpty(), 30000);
        }
    }

    // A live copy that holds the claim but never answers, as one hung while
    // it starts: a new copy asks, waits its while, and then ends with an
    // error that says so, not as if that copy had been brought back.
    void copyThatGetsNoAnswerSaysSo()
    {
        QLockFile claimed(socketPath() + QStringLiteral(".lock"));
        QVERIFY(claimed.tryLock(0));
        QLocalServer hung;
        int asked = 0;
        QObject::connect(&hung, &QLocalServer::newConnection, [&] {
            while (hung.nextPendingConnection())
                ++asked;
        });
        QVERIFY(hung.listen(socketPath()));

        ProgramCopy copy;
        QProcess p;
        p.setProcessEnvironment(copy.env);
        p.start(copy.program, {});
        QVERIFY(p.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(p.state(), QProcess::NotRunning, 60000);
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QVERIFY(p.exitCode() != 0);
        const QByteArray said = p.readAllStandardError();
        QVERIFY2(said.contains("did not answer"), said.constData());
        QVERIFY(asked > 0);
        QVERIFY(WindowFinder::findByTitle(Title).isEmpty());
    }

    // A socket that answers "ok" in the shared temporary folder is not taken
    // for a running copy, and ours is where only its user can reach it.
    void othersCannotStopTheStart()
    {
        Impostor impostor;
        QVERIFY(impostor.server.isListening());
        ProgramCopy copy;
        QProcess p;
        copy.start(p);
        QTRY_VERIFY_WITH_TIMEOUT(!WindowFinder::findByTitle(Title).isEmpty(), 60000);
        QCOMPARE(p.state(), QProcess::Running);
        QCOMPARE(impostor.asked, 0);
        const QFileInfo folder(QFileInfo(socketPath()).path());
        QCOMPARE(folder.ownerId(), ::getuid());
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                         | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
        stop(p);
    }
};
QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
