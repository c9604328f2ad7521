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
#include "engine/SiteAddress.h"
#include "platform/WindowFinder.h"
#include "support/LocalHttpServer.h"
#include "support/ProcessProbe.h"
#include "support/RealProgram.h"
#include "support/TestMedia.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <memory>

using namespace ProcessProbe;
using namespace RealProgram;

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

enum Stage { Downloading, Extracting };

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_killedreal : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    std::unique_ptr<LocalHttpServer> m_server;
    AccessibilityBus m_a11y;
    QString m_site;
    // This row's copy of the program.
    std::unique_ptr<ProgramCopy> m_copy;

    // A fresh copy of the program with one waiting row in its kept list.
    void makeCopy()
    {
        m_copy = std::make_unique<ProgramCopy>(m_root.path());
        QString why;
        QVERIFY2(m_copy->make(&why), qPrintable(why));
        VYKYTitem listed;
        listed.videoId = VideoId;
        listed.title = EntryTitle;
        listed.author = QStringLiteral("Lab Uploader");
        listed.duration = QStringLiteral("%1:00").arg(MediaMinutes);
        listed.webpage = m_server->url(QStringLiteral("page.html")).toString();
        QVERIFY(m_copy->keepAudioRow(listed));
    }

    QJsonObject keptRow() const { return m_copy->keptRow(); }

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty(), "Debian's yt-dlp is needed");
        QVERIFY(m_root.isValid());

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

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(SiteAddress::OverrideVariable), base);
        for (const char *name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            env.insert(QString::fromLatin1(name), QStringLiteral("http://127.0.0.1:9"));
        env.insert(QStringLiteral("no_proxy"), QStringLiteral("127.0.0.1"));
        env.insert(QStringLiteral("NO_PROXY"), QStringLiteral("127.0.0.1"));
        env.insert(QStringLiteral("TMPDIR"), m_root.path());

        // A session bus of our own, with the accessibility bus on it.
        QString why;
        QVERIFY2(m_a11y.start(env, &why), qPrintable(why));
    }

    void init()
    {
        // The X server drops a stopped copy's window once it sees it gone.
        QTRY_VERIFY_WITH_TIMEOUT(WindowFinder::findByTitle(Title).isEmpty(), 30000);
    }

    void cleanup() { m_copy.reset(); }

    void cleanupTestCase() { m_server.reset(); }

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
        const QString downloads = m_copy->downloads();
        const QString video = downloads + EntryTitle + QStringLiteral(".mp4");
        const QString audio = downloads + EntryTitle + QStringLiteral(".mp3");

        QProcess *first = m_copy->start(m_a11y.environment());
        QVERIFY(first);
        const qint64 pid = first->processId();
        // Once the window shows, its start-up check of the engine has begun;
        // the switch stops that and starts the row.
        QTRY_VERIFY_WITH_TIMEOUT(!WindowFinder::findByTitle(Title).isEmpty(), ProgramTimeoutMs);
        QString why;
        QVERIFY2(m_a11y.press(*first, QStringLiteral("Start"), 30000, &why), qPrintable(why));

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
        QProcess *second = m_copy->start(m_a11y.environment());
        QVERIFY(second);
        QTRY_VERIFY2_WITH_TIMEOUT(keptRow().value(QStringLiteral("state")).toString() == QLatin1String("waiting"),
                                  qPrintable(QString::fromUtf8(QJsonDocument(keptRow()).toJson())), ProgramTimeoutMs);
        QVERIFY(!keptRow().contains(QStringLiteral("writing")));
        QTRY_VERIFY_WITH_TIMEOUT(!isAlive(ffmpegPid), 1000);
        QVERIFY2(processesOf(pid).isEmpty(), qPrintable(describe(processesOf(pid))));
        // Of what it was writing nothing is left. What the engine had
        // fetched whole may stay for the next run: the video to take the
        // audio from, the thumbnail for the tag.
        const QStringList left = QDir(downloads).entryList(QDir::Files);
        for (const QString &f : left) {
            const QString path = downloads + f;
            const bool wholeThumbnail = path == downloads + EntryTitle + QStringLiteral(".webp")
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
