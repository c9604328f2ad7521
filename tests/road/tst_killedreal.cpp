// The real program ended by a signal in the middle of a real engine's run
// from a slow local server. SIGTERM and SIGINT (Ctrl+C) end it together with
// its engine and the engine's ffmpeg. SIGKILL leaves what the engine started
// (ffmpeg) running and its files half written; the next start of the program
// ends that leftover, and the kept download list brings the row back waiting
// with those files gone, also when the kill comes as soon as a file shows on
// disk.
//
// The program runs as a copy in a folder of its own (its settings and kept
// list land beside it) with Debian's yt-dlp on PATH. It reads its row from a
// kept list written here as it writes one; the Start switch is pressed the
// way a screen reader presses it, over the accessibility bus of a session
// bus of this test's own; the row's state is read back from the kept list.
#include "engine/QueueFile.h"
#include "engine/SiteAddress.h"
#include "frontend/DownloadArgs.h"
#include "platform/EngineProcess.h"
#include "platform/WindowFinder.h"
#include "support/LocalHttpServer.h"
#include "support/ProcessProbe.h"
#include "support/TestMedia.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <memory>

using namespace ProcessProbe;

// One object of the accessibility tree: the bus name of its program and its path.
struct AccessibleRef {
    QString service;
    QDBusObjectPath path;
};
Q_DECLARE_METATYPE(AccessibleRef)

QDBusArgument &operator<<(QDBusArgument &arg, const AccessibleRef &ref)
{
    arg.beginStructure();
    arg << ref.service << ref.path;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, AccessibleRef &ref)
{
    arg.beginStructure();
    arg >> ref.service >> ref.path;
    arg.endStructure();
    return arg;
}

namespace {

const QString Title = QStringLiteral("VYK Clipvane");
const QString EntryTitle = QStringLiteral("Killed Midway");
const QString VideoId = QStringLiteral("killed");
// Long enough that ffmpeg's extraction to MP3 outlasts a restart of the
// program by far; the audio is thin so that the file stays small.
constexpr int MediaMinutes = 30;
// A few seconds for the whole file at this pace.
constexpr int BytesPerSecond = 2 * 1024 * 1024;
constexpr int ProgramTimeoutMs = 120000;
// The signals end the program at once; whatever of it still runs after this
// was left behind.
constexpr int GoneWithinMs = 3000;
const char *const RootPath = "/org/a11y/atspi/accessible/root";

enum Stage { Downloading, Extracting };

// A process as /proc shows it.
struct Proc {
    qint64 pid = 0;
    QList<QByteArray> argv;
    QByteArray name() const { return argv.isEmpty() ? QByteArray() : argv.first().mid(argv.first().lastIndexOf('/') + 1); }
    bool runs(const QByteArray &program) const
    {
        // Debian's yt-dlp is a script: its interpreter comes first.
        for (qsizetype i = 0; i < std::min<qsizetype>(2, argv.size()); ++i)
            if (argv.at(i).mid(argv.at(i).lastIndexOf('/') + 1) == program)
                return true;
        return false;
    }
    bool mentions(const QString &text) const { return argv.join(' ').contains(QFile::encodeName(text)); }
};

QByteArray procFile(const QString &pid, const char *name)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid, QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The running processes that the program with this pid launched, or that
// were launched by them: the ones carrying its engine marker.
QList<Proc> processesOf(qint64 programPid)
{
    const QByteArray marker = QByteArray(EngineProcess::OwnerMarker) + '=' + QByteArray::number(programPid);
    QList<Proc> found;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        if (pid.toLongLong() <= 0 || !procFile(pid, "environ").split('\0').contains(marker))
            continue;
        if (!isAlive(pid.toLongLong()))
            continue;
        Proc p;
        p.pid = pid.toLongLong();
        p.argv = procFile(pid, "cmdline").split('\0');
        found << p;
    }
    return found;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString describe(const QList<Proc> &procs)
{
    QStringList out;
    for (const Proc &p : procs)
        out << QString::number(p.pid) + QLatin1Char(' ') + QString::fromLocal8Bit(p.argv.join(' '));
    return out.join(QStringLiteral("; "));
}


} // namespace

class tst_killedreal : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    std::unique_ptr<LocalHttpServer> m_server;
    QProcess m_bus;           // the session bus of the programs started here
    QProcess m_a11yLauncher;  // puts the accessibility bus on it
    QString m_a11yAddress;
    QString m_site;
    QProcessEnvironment m_env;
    // This row's copy of the program, its download folder, its runs.
    std::unique_ptr<QTemporaryDir> m_copy;
    QString m_downloads;
    QList<QPair<QProcess *, qint64>> m_runs; // each start and its pid

    QString program() const { return m_copy->filePath(QStringLiteral("clipvane")); }
    QString keptList() const { return m_copy->filePath(QString::fromLatin1(QueueFile::FileName)); }

    // A fresh copy of the program with one waiting row in its kept list.
    void makeCopy()
    {
        m_copy = std::make_unique<QTemporaryDir>(m_root.filePath(QStringLiteral("copyXXXXXX")));
        QVERIFY(m_copy->isValid());
        QVERIFY(QFile::copy(QStringLiteral(CLIPVANE_PROGRAM), program()));
        QVERIFY(QFile::setPermissions(program(), QFile::permissions(program()) | QFile::ExeUser));
        const QDir dir(m_copy->path());
        QVERIFY(dir.mkpath(QStringLiteral("config/VYK")));
        QVERIFY(dir.mkpath(QStringLiteral("Downloads")));
        m_downloads = dir.filePath(QStringLiteral("Downloads")) + QLatin1Char('/');
        // The maker's hosts point at a closed local port: nothing leaves the machine.
        QFile conf(dir.filePath(QStringLiteral("config/VYK/VYK Clipvane.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[Network]\nwebHost=http://127.0.0.1:9\ndownloadHost=http://127.0.0.1:9\n"
                   "connectivityHost=http://127.0.0.1:9\n");
        conf.close();
        // Debian's engine is old enough to be offered the engine kit.
        QFile choice(dir.filePath(QStringLiteral("engine.ini")));
        QVERIFY(choice.open(QIODevice::WriteOnly));
        choice.write("[Engine]\nofferKit=false\n");
        choice.close();

        // The row as the add button queues a listed entry: MP3 128, normalised.
        VYKYTitem listed;
        listed.videoId = VideoId;
        listed.title = EntryTitle;
        listed.author = QStringLiteral("Lab Uploader");
        listed.duration = QStringLiteral("%1:00").arg(MediaMinutes);
        listed.webpage = m_server->url(QStringLiteral("page.html")).toString();
        DownloadChoice mp3;
        mp3.audioEntry = 3;
        mp3.normalize = true;
        const VYKYTitem row = makeQueueItem(listed, mp3, m_downloads);
        QVERIFY(DownloadArgs::isOwnArgumentString(row));
        QVERIFY(QueueFile::writeQueueFile(keptList(), QueueFile::saveQueue({row})));
    }

    QProcess *startProgram()
    {
        auto *p = new QProcess;
        QProcessEnvironment env = m_env;
        env.insert(QStringLiteral("HOME"), m_copy->path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_copy->filePath(QStringLiteral("config")));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(program(), {});
        const bool started = p->waitForStarted();
        m_runs.append({p, p->processId()});
        return started ? p : nullptr;
    }

    // The kept list's only row: its state and the files it names as being written.
    QJsonObject keptRow() const
    {
        QFile f(keptList());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("rows")).toArray().at(0).toObject();
    }

    // Presses the button of this name in the program with this pid through
    // its accessibility tree; false when the program shows no such button.
    bool press(qint64 pid, const QString &name, QString *why)
    {
        QDBusConnection bus = QDBusConnection::connectToBus(m_a11yAddress, QStringLiteral("a11y"));
        if (!bus.isConnected()) {
            *why = QStringLiteral("no accessibility bus: ") + bus.lastError().message();
            return false;
        }
        QString service;
        const QStringList names = bus.interface()->registeredServiceNames().value();
        for (const QString &name : names)
            if (name.startsWith(QLatin1Char(':')) && bus.interface()->servicePid(name).value() == uint(pid))
                service = name;
        if (service.isEmpty()) {
            *why = QStringLiteral("the program is not on the accessibility bus");
            return false;
        }
        QList<AccessibleRef> todo{{service, QDBusObjectPath(QLatin1String(RootPath))}};
        for (int seen = 0; !todo.isEmpty() && seen < 2000; ++seen) {
            const AccessibleRef ref = todo.takeFirst();
            const QString path = ref.path.path();
            QDBusInterface node(service, path, QStringLiteral("org.a11y.atspi.Accessible"), bus);
            const QDBusReply<QString> role = node.call(QStringLiteral("GetRoleName"));
            if (node.property("Name").toString() == name && role.value().endsWith(QLatin1String("button"))) {
                QDBusInterface action(service, path, QStringLiteral("org.a11y.atspi.Action"), bus);
                const QDBusReply<bool> done = action.call(QStringLiteral("DoAction"), 0);
                if (done.isValid() && done.value())
                    return true;
                *why = name + QStringLiteral(" refused its action: ") + done.error().message();
                return false;
            }
            const QDBusReply<QList<AccessibleRef>> children = node.call(QStringLiteral("GetChildren"));
            if (children.isValid())
                todo << children.value();
        }
        *why = QStringLiteral("no button \"%1\" in the accessibility tree").arg(name);
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty(), "Debian's yt-dlp is needed");
        const QString launcher = QStandardPaths::findExecutable(
            QStringLiteral("at-spi-bus-launcher"), {QStringLiteral("/usr/libexec"), QStringLiteral("/usr/lib/at-spi2-core")});
        QVERIFY2(!launcher.isEmpty(), "the accessibility bus launcher (at-spi2-core) is needed");
        QVERIFY(m_root.isValid());
        qDBusRegisterMetaType<AccessibleRef>();
        qDBusRegisterMetaType<QList<AccessibleRef>>();

        // The site: a page describing the entry and a long, thin video.
        m_site = m_root.filePath(QStringLiteral("site"));
        const QString &site = m_site;
        QVERIFY(QDir().mkpath(site));
        m_server = std::make_unique<LocalHttpServer>(site, BytesPerSecond);
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        QString error;
        const QString piece = TestMedia::makeMp4(m_root.path(), QStringLiteral("piece.mp4"), 60.0, &error);
        QVERIFY2(!piece.isEmpty(), qPrintable(error));
        // The minute over and over without encoding it again.
        QProcess ffmpeg;
        ffmpeg.setProcessChannelMode(QProcess::ForwardedChannels);
        ffmpeg.start(QStringLiteral("ffmpeg"), {"-nostdin", "-loglevel", "error", "-y", "-stream_loop",
                                                QString::number(MediaMinutes - 1), "-i", piece, "-c", "copy",
                                                QDir(site).filePath(QStringLiteral("clip.mp4"))});
        QVERIFY(ffmpeg.waitForFinished(ProgramTimeoutMs));
        QCOMPARE(ffmpeg.exitCode(), 0);
        QVERIFY2(!TestMedia::makeThumbnail(site, QStringLiteral("thumb.webp"), &error).isEmpty(), qPrintable(error));
        TestMedia::VideoPage page;
        page.title = EntryTitle;
        page.author = QStringLiteral("Lab Uploader");
        page.duration = QStringLiteral("PT%1M").arg(MediaMinutes);
        page.contentUrl = m_server->url(QStringLiteral("clip.mp4"));
        page.embedUrl = page.contentUrl;
        page.thumbnailUrl = m_server->url(QStringLiteral("thumb.webp"));
        const QString html = TestMedia::jsonLdPage(page);
        // A row of the site is fetched from its watch address, which the
        // server answers with the file "watch".
        QVERIFY(!TestMedia::writePage(site, QStringLiteral("page.html"), html).isEmpty());
        QVERIFY(!TestMedia::writePage(site, QStringLiteral("watch"), html).isEmpty());
        QString base = m_server->baseUrl().toString();
        base.chop(1);
        qputenv(SiteAddress::OverrideVariable, base.toUtf8());

        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QString::fromLatin1(SiteAddress::OverrideVariable), base);
        for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            m_env.insert(QString::fromLatin1(name), QStringLiteral("http://127.0.0.1:9"));
        m_env.insert(QStringLiteral("no_proxy"), QStringLiteral("127.0.0.1"));
        m_env.insert(QStringLiteral("NO_PROXY"), QStringLiteral("127.0.0.1"));
        m_env.insert(QStringLiteral("TMPDIR"), m_root.path());

        // A session bus of our own, with the accessibility bus on it.
        m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        QVERIFY(m_bus.waitForStarted());
        QTRY_VERIFY(m_bus.canReadLine());
        const QString sessionAddress = QString::fromUtf8(m_bus.readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", sessionAddress.toUtf8());
        m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);
        m_env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        m_a11yLauncher.setProcessEnvironment(m_env);
        m_a11yLauncher.setProcessChannelMode(QProcess::ForwardedChannels);
        // A group of its own: the bus it starts and the registry go with it.
        m_a11yLauncher.setChildProcessModifier([] { ::setsid(); });
        m_a11yLauncher.start(launcher, {});
        QVERIFY(m_a11yLauncher.waitForStarted());
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")), 30000);
        QDBusInterface a11yBus(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"));
        const QDBusReply<QString> address = a11yBus.call(QStringLiteral("GetAddress"));
        QVERIFY2(address.isValid(), qPrintable(address.error().message()));
        m_a11yAddress = address.value();
    }

    void init()
    {
        // The X server drops a stopped copy's window once it sees it gone.
        QTRY_VERIFY_WITH_TIMEOUT(WindowFinder::findByTitle(Title).isEmpty(), 30000);
    }

    void cleanup()
    {
        for (const auto &[p, pid] : std::as_const(m_runs)) {
            const QList<Proc> left = processesOf(pid);
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished();
            }
            for (const Proc &q : left)
                ::kill(pid_t(q.pid), SIGKILL);
            delete p;
        }
        m_runs.clear();
        m_copy.reset();
    }

    void cleanupTestCase()
    {
        if (m_a11yLauncher.processId() > 0)
            ::kill(-pid_t(m_a11yLauncher.processId()), SIGKILL);
        for (QProcess *p : {&m_a11yLauncher, &m_bus}) {
            p->kill();
            p->waitForFinished();
        }
        m_server.reset();
    }

    void endedBySignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("stage");
        // Killed as soon as the file shows on disk, not once the kept list
        // names it: the list must name a file as soon as the engine does.
        QTest::addColumn<bool>("atFirstSight");
        QTest::newRow("SIGTERM while extracting") << int(SIGTERM) << int(Extracting) << false;
        QTest::newRow("SIGINT while extracting") << int(SIGINT) << int(Extracting) << false;
        QTest::newRow("SIGKILL while downloading") << int(SIGKILL) << int(Downloading) << false;
        QTest::newRow("SIGKILL while extracting") << int(SIGKILL) << int(Extracting) << false;
        QTest::newRow("SIGKILL as the download appears") << int(SIGKILL) << int(Downloading) << true;
        QTest::newRow("SIGKILL as the audio appears") << int(SIGKILL) << int(Extracting) << true;
    }

    void endedBySignal()
    {
        QFETCH(int, signal);
        QFETCH(int, stage);
        QFETCH(bool, atFirstSight);
        makeCopy();
        if (QTest::currentTestFailed())
            return;
        const QString video = m_downloads + EntryTitle + QStringLiteral(".mp4");
        const QString audio = m_downloads + EntryTitle + QStringLiteral(".mp3");

        QProcess *first = startProgram();
        QVERIFY(first);
        const qint64 pid = first->processId();
        // Once the window shows, its start-up check of the engine has begun;
        // the switch stops that and starts the row.
        QTRY_VERIFY_WITH_TIMEOUT(!WindowFinder::findByTitle(Title).isEmpty(), ProgramTimeoutMs);
        QString why;
        QTRY_VERIFY2_WITH_TIMEOUT(press(pid, QStringLiteral("Start"), &why), qPrintable(why), 30000);

        // The stage as the processes and files show it.
        QList<Proc> ours;
        const auto engine = [&] {
            for (const Proc &p : std::as_const(ours))
                if (p.runs("yt-dlp") && p.mentions(SiteAddress::watchUrl(VideoId)))
                    return p.pid;
            return qint64(0);
        };
        const auto extraction = [&] {
            for (const Proc &p : std::as_const(ours))
                if (p.name() == "ffmpeg" && p.mentions(video) && p.mentions(QStringLiteral("libmp3lame")))
                    return p.pid;
            return qint64(0);
        };
        const QString written = stage == Downloading ? video + QStringLiteral(".part") : audio;
        if (atFirstSight)
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(written), ProgramTimeoutMs);
        const auto reached = [&] {
            ours = processesOf(pid);
            if (atFirstSight)
                return engine() != 0 && (stage == Downloading || extraction() != 0);
            // The kept list names the file being written before the stop.
            const QJsonArray writing = keptRow().value(QStringLiteral("writing")).toArray();
            if (stage == Downloading)
                return engine() != 0 && QFileInfo(video + QStringLiteral(".part")).size() > 0
                    && writing.contains(video + QStringLiteral(".part"));
            return engine() != 0 && extraction() != 0 && QFileInfo(audio).size() > 0 && writing.contains(audio);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(reached(), qPrintable(describe(processesOf(pid))), ProgramTimeoutMs);
        const qint64 enginePid = engine();
        const qint64 ffmpegPid = extraction();

        ::kill(pid_t(pid), signal);
        QVERIFY(first->waitForFinished(30000));
        QCOMPARE(first->exitStatus(), QProcess::CrashExit);
        QCOMPARE(first->exitCode(), signal);
        // The engine dies with the program however it ends.
        QTRY_VERIFY_WITH_TIMEOUT(!isAlive(enginePid), GoneWithinMs);

        if (signal != SIGKILL) {
            // Nothing it started runs on, ffmpeg included.
            QTRY_VERIFY2_WITH_TIMEOUT(processesOf(pid).isEmpty(), qPrintable(describe(processesOf(pid))), GoneWithinMs);
            QVERIFY(!isAlive(ffmpegPid));
            return;
        }

        // Killed outright: what the engine started stays, and so do its files.
        if (stage == Extracting) {
            QVERIFY2(isAlive(ffmpegPid), "ffmpeg ended with the program");
            QVERIFY(QFile::exists(audio));
        } else {
            QVERIFY(QFile::exists(video + QStringLiteral(".part")));
        }
        QCOMPARE(keptRow().value(QStringLiteral("state")).toString(), QStringLiteral("running"));
        const QString keptAtKill = QString::fromUtf8(QJsonDocument(keptRow()).toJson(QJsonDocument::Compact));

        // The next start ends the leftover before it reads the kept list back.
        QProcess *second = startProgram();
        QVERIFY(second);
        QTRY_VERIFY2_WITH_TIMEOUT(keptRow().value(QStringLiteral("state")).toString() == QLatin1String("waiting"),
                                  qPrintable(QString::fromUtf8(QJsonDocument(keptRow()).toJson())), ProgramTimeoutMs);
        QVERIFY(!keptRow().contains(QStringLiteral("writing")));
        QTRY_VERIFY_WITH_TIMEOUT(!isAlive(ffmpegPid), 1000);
        QVERIFY2(processesOf(pid).isEmpty(), qPrintable(describe(processesOf(pid))));
        // Of what it was writing nothing is left. What the engine had
        // fetched whole may stay for the next run: the video to take the
        // audio from, the thumbnail for the tag.
        const QStringList left = QDir(m_downloads).entryList(QDir::Files);
        for (const QString &f : left) {
            const QString path = m_downloads + f;
            const bool wholeThumbnail = path == m_downloads + EntryTitle + QStringLiteral(".webp")
                && fileBytes(path) == fileBytes(m_site + QStringLiteral("/thumb.webp"));
            QVERIFY2(path == video || wholeThumbnail,
                     qPrintable(left.join(QStringLiteral(" | ")) + QStringLiteral("; kept at the kill: ") + keptAtKill));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!WindowFinder::findByTitle(Title).isEmpty(), ProgramTimeoutMs);
        QCOMPARE(second->state(), QProcess::Running);
        second->terminate();
        QVERIFY(second->waitForFinished(30000));
        QTRY_VERIFY_WITH_TIMEOUT(WindowFinder::findByTitle(Title).isEmpty(), 30000);
    }
};

QTEST_MAIN(tst_killedreal)
#include "tst_killedreal.moc"
