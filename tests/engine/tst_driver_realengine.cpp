// The driver with Debian's real yt-dlp against a local HTTP server serving
// media made on the spot: a listing, an MP3 and a video download, and a run
// the engine fails, and the download folder or ffmpeg not fit for the run;
// the queue with several downloads at once from a paced server, and a
// running row removed.
#include "engine/DownloadQueue.h"
#include "engine/EngineArgs.h"
#include "engine/EngineWords.h"
#include "engine/SiteAddress.h"
#include "engine/VYKYouTubeApi.h"
#include "support/LocalHttpServer.h"
#include "support/TestMedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <QSignalSpy>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

const QString E = EngineWords::Separator;

// What the driver and its queue report: listing entries, and the stage
// codes of the queue's rows as they change.
struct Runner {
    QList<VYKYTitem> entries;
    QList<int> codes;

    void bind(VYKYouTubeApi &api)
    {
        QObject::connect(&api, &VYKYouTubeApi::searchEntry, &api, [this](const VYKYTitem &item) { entries << item; });
        DownloadQueue *queue = api.DownloadList;
        QObject::connect(queue, &DownloadQueue::changed, queue, [this, queue](quint64 id) {
            const int p = queue->find(id)->item().percentaje;
            if (codes.isEmpty() || codes.last() != p)
                codes << p;
        });
    }
};

// A queue row made as the program makes it from a listed entry: "MP4" at
// the highest picture, fetched from page into folder.
VYKYTitem videoRow(const QString &title, const QString &page, const QString &folder)
{
    VYKYTitem listed;
    listed.title = title;
    listed.webpage = page;
    DownloadChoice mp4;
    mp4.audio = false;
    mp4.formatEntry = 1;
    return makeQueueItem(listed, mp4, folder);
}

// Four clips served slowly, queued as video rows, three at once.
struct PacedQueue {
    QTemporaryDir site;
    std::unique_ptr<LocalHttpServer> paced;
    QTemporaryDir downloads;
    QString folder;
    VYKYouTubeApi api;
    DownloadQueue *queue = api.DownloadList;
    QList<quint64> ids;
};

} // namespace

class TestDriverRealEngine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void listingJsonLdPage();
    void flatFeedListing();
    void mp3DownloadLandsWithTitle();
    void videoDownloadLands();
    void failedRunIsFailed();
    void folderAndEncoderFaults_data();
    void folderAndEncoderFaults();
    void cookiesFileReachesTheSite();
    void userConfigChangesNothing_data();
    void userConfigChangesNothing();
    void threeAtOnce();
    void removeRunningRow();

private:
    QStringList output() const { return {QStringLiteral("-o"), m_downloads.path() + QStringLiteral("/%(title)s.%(ext)s")}; }
    QStringList address(const QString &page) const { return {m_server->url(page).toString()}; }
    // Queues one row with these arguments and runs the queue to its end.
    void runQueueItem(VYKYouTubeApi &api, const QStringList &sufijo, const QString &folder = {});
    // The row queued last.
    static const VYKYTitem &lastRow(const VYKYouTubeApi &api)
    {
        return api.DownloadList->at(api.DownloadList->count() - 1)->item();
    }
    // Three clips of a few seconds each at 256 KiB/s, and a fourth, for
    // several downloads at once.
    void queuePacedClips(PacedQueue &q);

    QTemporaryDir m_site;
    QTemporaryDir m_downloads;
    std::unique_ptr<LocalHttpServer> m_server;
};

void TestDriverRealEngine::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty(),
             "Debian's yt-dlp is needed");
    QVERIFY(m_site.isValid() && m_downloads.isValid());
    m_server = std::make_unique<LocalHttpServer>(m_site.path());
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    QString error;
    QVERIFY2(TestMedia::makeTestMedia(m_site.path(), m_server->baseUrl(), &error), qPrintable(error));
    // Watch addresses lead to the local server.
    qputenv(SiteAddress::OverrideVariable, m_server->baseUrl().toString().toUtf8());
}

void TestDriverRealEngine::runQueueItem(VYKYouTubeApi &api, const QStringList &sufijo, const QString &folder)
{
    VYKYTitem item;
    item.Sufijo = sufijo;
    item.folder = (folder.isEmpty() ? m_downloads.path() : folder) + QLatin1Char('/');
    api.DownloadList->add(item);
    QSignalSpy ended(api.DownloadList, &DownloadQueue::ended);
    QVERIFY(api.downloadall());
    QVERIFY(api.DownloadList->isRunning());
    QVERIFY(ended.wait(120000));
}

void TestDriverRealEngine::listingJsonLdPage()
{
    VYKYouTubeApi api;
    Runner r;
    r.bind(api);
    QSignalSpy listed(&api, &VYKYouTubeApi::listingEnded);
    api.searchSinglePL(m_server->url(QStringLiteral("ld.html")).toString(), true);
    QTRY_VERIFY_WITH_TIMEOUT(!api.busy(), 60000);
    QCOMPARE(listed.size(), 1);
    QCOMPARE(r.entries.size(), 1);
    const VYKYTitem &e = r.entries.first();
    QCOMPARE(e.videoId, QStringLiteral("ld"));
    QCOMPARE(e.title, QString("Terror Tales " + E + " part 2"));
    QCOMPARE(e.author, QStringLiteral("Lab Uploader"));
    QCOMPARE(e.duration, QStringLiteral("0:01:30"));

    // The single-address check finds the same id.
    QSignalSpy found(&api, &VYKYouTubeApi::checkFound);
    api.searchSingle(m_server->url(QStringLiteral("ld.html")).toString());
    QTRY_VERIFY_WITH_TIMEOUT(!api.busy(), 60000);
    QCOMPARE(api.idyt, QStringLiteral("ld"));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().at(0).toString(), e.title);
    QCOMPARE(found.first().at(1).toString(), QStringLiteral("ld"));
}

// A playlist of 1,000 entries (a podcast feed) behind a server that answers
// each request 100 ms late: it is listed from the feed alone, not with a
// request per entry; its lines reach the listing while the engine still
// runs; each entry keeps its title as the feed has it, and one without an id
// downloads from its own address.
void TestDriverRealEngine::flatFeedListing()
{
    QTemporaryDir site;
    QVERIFY(site.isValid());
    LocalHttpServer server(site.path());
    server.setLatency(100);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    const QString odd = "Sep " + E + " / slash: \"quoted\"";
    const QString twoLines = QStringLiteral("First line\nsecond line");
    QList<TestMedia::FeedItem> items{{odd, server.url("e1.mp3"), "213.5"},
                                     {twoLines, server.url("e2.mp3"), {}},
                                     {QStringLiteral("[Deleted video]"), server.url("e3.mp3"), "10"}};
    for (int i = 4; i <= 1000; ++i)
        items.append({QStringLiteral("Entry %1").arg(i), server.url(QStringLiteral("e%1.mp3").arg(i)),
                      QString::number(i)});
    QVERIFY(!TestMedia::writePage(site.path(), "feed.xml", TestMedia::rssFeed("A thousand", items)).isEmpty());
    QString error;
    QVERIFY2(!TestMedia::makeMp3(site.path(), "e4.mp3", "Entry 4", 1.0, 128, &error).isEmpty(),
             qPrintable(error));

    VYKYouTubeApi api;
    Runner r;
    r.bind(api);
    int entriesAtEnd = -1;
    connect(&api, &VYKYouTubeApi::runEnded, this, [&]() {
        if (entriesAtEnd < 0)
            entriesAtEnd = int(r.entries.size());
    });
    QSignalSpy listed(&api, &VYKYouTubeApi::listingEnded);
    api.searchSinglePL(server.url("feed.xml").toString(), true);
    QTRY_VERIFY_WITH_TIMEOUT(!api.busy(), 120000);

    const QStringList requests = server.requests();
    QVERIFY2(requests.size() <= 3, qPrintable(QString::number(requests.size()) + " requests, first: "
                                              + requests.mid(0, 5).join(", ")));
    QVERIFY2(entriesAtEnd > 0, "no entry before the run ended");
    QCOMPARE(r.entries.size(), 999);
    QCOMPARE(listed.size(), 1);

    const VYKYTitem &first = r.entries.at(0);
    QCOMPARE(first.title, odd);
    QCOMPARE(first.duration, QStringLiteral("0:03:33"));
    QCOMPARE(first.videoId, QString());
    QCOMPARE(first.webpage, server.url("e1.mp3").toString());
    QCOMPARE(r.entries.at(1).title, twoLines);
    QCOMPARE(r.entries.at(1).duration, QString());
    QCOMPARE(r.entries.at(2).title, QStringLiteral("Entry 4"));
    QCOMPARE(r.entries.at(2).duration, QStringLiteral("0:00:04"));
    QCOMPARE(r.entries.last().title, QStringLiteral("Entry 1000"));

    // The entry's address is what its download fetches.
    const QString fetched = SiteAddress::downloadUrl(r.entries.at(2).videoId, r.entries.at(2).webpage);
    QCOMPARE(fetched, server.url("e4.mp3").toString());
    runQueueItem(api, QStringList{fetched} + output());
    QVERIFY2(lastRow(api).Downloaded, qPrintable(lastRow(api).errorText));
    QVERIFY(QFile::exists(m_downloads.filePath(QStringLiteral("e4.mp3"))));
}

void TestDriverRealEngine::mp3DownloadLandsWithTitle()
{
    VYKYouTubeApi api;
    Runner r;
    r.bind(api);
    runQueueItem(api, address(QStringLiteral("ld.html"))
                          + QStringList{"--user-agent", "default", "-i", "--no-playlist", "--extract-audio",
                                        "--audio-format", "mp3", "--audio-quality", "128k"}
                          + output()
                          + QStringList{"--embed-thumbnail", "--add-metadata", "--postprocessor-args",
                                        "-id3v2_version 3"});
    const VYKYTitem &item = lastRow(api);
    QVERIFY2(item.Downloaded, qPrintable(item.errorText));
    QCOMPARE(item.percentaje, 100);
    QVERIFY(r.codes.contains(200));
    QCOMPARE(r.codes.last(), 100);
    const QString file = m_downloads.filePath("Terror Tales " + E + " part 2.mp3");
    QVERIFY2(QFile::exists(file), qPrintable(QDir(m_downloads.path()).entryList().join(", ")));
    TagLib::MPEG::File mp3(QFile::encodeName(file).constData());
    QVERIFY(mp3.isValid());
    QVERIFY(mp3.hasID3v2Tag());
    QCOMPARE(QString::fromStdWString(mp3.ID3v2Tag()->title().toWString()),
             QString("Terror Tales " + E + " part 2"));
}

void TestDriverRealEngine::videoDownloadLands()
{
    VYKYouTubeApi api;
    Runner r;
    r.bind(api);
    runQueueItem(api, address(QStringLiteral("clip2.webm"))
                          + QStringList{"-f", "bestvideo[height<=720]+bestaudio/best"} + output());
    QVERIFY2(lastRow(api).Downloaded, qPrintable(lastRow(api).errorText));
    QVERIFY(QFile::exists(m_downloads.filePath(QStringLiteral("clip2.webm"))));
    QVERIFY(r.codes.contains(100));
}

void TestDriverRealEngine::failedRunIsFailed()
{
    VYKYouTubeApi api;
    Runner r;
    r.bind(api);
    // The page's one format holds picture and sound: there is no audio-only one.
    runQueueItem(api, address(QStringLiteral("ld.html"))
                          + QStringList{"--user-agent", "default", "-i", "--no-playlist", "-f", "ba",
                                        "--extract-audio", "--audio-format", "mp3", "--audio-quality", "0"}
                          + output());
    const VYKYTitem &item = lastRow(api);
    QCOMPARE(item.percentaje, StageCode::Failed);
    QVERIFY(!item.Downloaded);
    // The engine's own error line, in whatever words its version uses.
    QVERIFY2(item.errorText.startsWith(QStringLiteral("ERROR:")) && item.errorText.size() > 7,
             qPrintable(item.errorText));
    QCOMPARE(r.codes.last(), StageCode::Failed);
}

// The download folder missing, read-only or full, and no ffmpeg for the
// audio extraction: the row fails with the engine's reason (or, for a
// missing folder, the folder is made), and nothing cut off carries a
// finished file's name.
void TestDriverRealEngine::folderAndEncoderFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("done");
    QTest::newRow("folder missing") << "missing" << true;
    QTest::newRow("folder read-only") << "read-only" << false;
    QTest::newRow("folder full") << "full" << false;
    QTest::newRow("no ffmpeg for the MP3") << "no ffmpeg" << false;
}

void TestDriverRealEngine::folderAndEncoderFaults()
{
    QFETCH(QString, fault);
    QFETCH(bool, done);
    const bool mounts = fault == QLatin1String("read-only") || fault == QLatin1String("full");
    if (mounts && ::geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    QTemporaryDir base;
    QString folder = base.filePath(QStringLiteral("downloads"));
    if (fault == QLatin1String("missing"))
        folder = base.filePath(QStringLiteral("not/made/yet"));
    else
        QVERIFY(QDir().mkpath(folder));
    const QByteArray where = QFile::encodeName(folder);
    if (mounts) {
        const bool readOnly = fault == QLatin1String("read-only");
        QVERIFY2(::mount("tmpfs", where.constData(), "tmpfs", readOnly ? MS_RDONLY : 0, "size=64k") == 0,
                 strerror(errno));
    }
    const auto unmount = qScopeGuard([&] {
        if (mounts)
            ::umount2(where.constData(), MNT_DETACH);
    });

    // A file well past the small file system's room.
    const QString big = QStringLiteral("big.webm");
    {
        QFile f(QDir(m_site.path()).filePath(big));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(1024 * 1024, 'v'));
    }
    const QStringList out{QStringLiteral("-o"), folder + QStringLiteral("/%(title)s.%(ext)s")};
    QStringList sufijo = address(big) + QStringList{"-f", "best"} + out;
    const QByteArray path = qgetenv("PATH");
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
    QTemporaryDir engineOnly;
    if (fault == QLatin1String("no ffmpeg")) {
        // The engine alone on PATH: ffmpeg and ffprobe live beside it in /usr/bin.
        QVERIFY(QFile::link(QStandardPaths::findExecutable(QStringLiteral("yt-dlp")),
                            engineOnly.filePath(ytexe)));
        qputenv("PATH", QFile::encodeName(engineOnly.path()));
        sufijo = address(QStringLiteral("ld.html"))
            + QStringList{"--user-agent", "default", "-i", "--no-playlist", "--extract-audio", "--audio-format", "mp3",
                          "--audio-quality", "128k"}
            + out;
    }

    VYKYouTubeApi api;
    api.kitFolder.clear();
    Runner r;
    r.bind(api);
    runQueueItem(api, sufijo, folder);
    const VYKYTitem &item = lastRow(api);
    const QStringList left = QDir(folder).entryList(QDir::Files);
    if (done) {
        QVERIFY2(item.Downloaded, qPrintable(item.errorText));
        QCOMPARE(left, QStringList{big});
        QCOMPARE(QFileInfo(QDir(folder).filePath(big)).size(), 1024 * 1024);
        return;
    }
    QCOMPARE(item.percentaje, StageCode::Failed);
    QVERIFY(!item.Downloaded);
    QVERIFY2(item.errorText.startsWith(QStringLiteral("ERROR:")) && item.errorText.size() > 7,
             qPrintable(item.errorText));
    if (fault == QLatin1String("no ffmpeg"))
        QVERIFY2(item.errorText.contains(QStringLiteral("ffmpeg"), Qt::CaseInsensitive), qPrintable(item.errorText));
    // Nothing cut off under a finished name: no MP3, no video file.
    for (const QString &name : left)
        QVERIFY2(!name.endsWith(QStringLiteral(".mp3")) && name != big, qPrintable(left.join(", ")));
}

// A site behind a sign-in wall: the engine reads the user's cookies.txt
// (through the program's private copy of it), the site gets the cookie, and
// the user's file is left as it was, although the engine writes its cookie
// jar back into the file it is given.
void TestDriverRealEngine::cookiesFileReachesTheSite()
{
    LocalHttpServer walled(m_site.path());
    walled.requireCookie(QStringLiteral("session=let-me-in"));
    QVERIFY2(walled.start(), qPrintable(walled.errorString()));
    const QString page = walled.url(QStringLiteral("ld.html")).toString();
    QTemporaryDir home;
    const QString userFile = home.filePath(QStringLiteral("cookies.txt"));
    const QByteArray jar("# Netscape HTTP Cookie File\n"
                         "# Saved from a private window for the video site only.\n"
                         "\n"
                         "127.0.0.1\tFALSE\t/\tFALSE\t2147483647\tsession\tlet-me-in\n");
    {
        QFile f(userFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(jar);
    }

    // Without the cookie the wall holds.
    VYKYouTubeApi api;
    Runner r;
    r.bind(api);
    QSignalSpy failed(&api, &VYKYouTubeApi::queryFailed);
    api.searchSinglePL(page, true);
    QTRY_VERIFY_WITH_TIMEOUT(!api.busy(), 60000);
    QCOMPARE(r.entries.size(), 0);
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed.first().first().toString().contains(QStringLiteral("403")),
             qPrintable(failed.first().first().toString()));

    // With it, the listing and a download pass.
    api.siteAccess.cookies = SiteAccess::Cookies::File;
    api.siteAccess.cookieFile = userFile;
    api.searchSinglePL(page, true);
    QTRY_VERIFY_WITH_TIMEOUT(!api.busy(), 60000);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(r.entries.size(), 1);
    QCOMPARE(r.entries.first().videoId, QStringLiteral("ld"));

    const QString folder = home.filePath(QStringLiteral("downloads"));
    runQueueItem(api,
                 {walled.url(QStringLiteral("clip2.webm")).toString(), "-f", "best", "-o",
                  folder + QStringLiteral("/%(title)s.%(ext)s")},
                 folder);
    QVERIFY2(lastRow(api).Downloaded, qPrintable(lastRow(api).errorText));
    QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("clip2.webm"))));
    QVERIFY(walled.requests().contains(QStringLiteral("GET /clip2.webm 200")));

    QFile user(userFile);
    QVERIFY(user.open(QIODevice::ReadOnly));
    QCOMPARE(user.readAll(), jar);
}

// A configuration file of the user's for the engine holding --quiet, where
// the engine looks for one: the row still shows its percentages.
void TestDriverRealEngine::userConfigChangesNothing_data()
{
    QTest::addColumn<QString>("where"); // the configuration folder
    QTest::newRow("~/.config/yt-dlp/config") << "home";
    QTest::newRow("$XDG_CONFIG_HOME/yt-dlp/config") << "xdg";
}

void TestDriverRealEngine::userConfigChangesNothing()
{
    QFETCH(QString, where);
    QTemporaryDir home;
    QTemporaryDir xdg;
    const QByteArray oldHome = qgetenv("HOME");
    const std::optional<QByteArray> oldXdg =
        qEnvironmentVariableIsSet("XDG_CONFIG_HOME") ? std::optional<QByteArray>(qgetenv("XDG_CONFIG_HOME"))
                                                     : std::nullopt;
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (oldXdg)
            qputenv("XDG_CONFIG_HOME", *oldXdg);
        else
            qunsetenv("XDG_CONFIG_HOME");
    });
    qputenv("HOME", QFile::encodeName(home.path()));
    QString configFolder = home.filePath(QStringLiteral(".config/yt-dlp"));
    if (where == QLatin1String("xdg")) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(xdg.path()));
        configFolder = xdg.filePath(QStringLiteral("yt-dlp"));
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
    QVERIFY(QDir().mkpath(configFolder));
    {
        QFile config(QDir(configFolder).filePath(QStringLiteral("config")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("--quiet\n");
    }

    // Served slowly enough for the engine to report its progress on the way.
    LocalHttpServer slow(m_site.path(), 200 * 1024);
    QVERIFY2(slow.start(), qPrintable(slow.errorString()));
    {
        QFile f(QDir(m_site.path()).filePath(QStringLiteral("slow.webm")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(600 * 1024, 'v'));
    }
    const QString folder = home.filePath(QStringLiteral("downloads"));
    VYKYouTubeApi api;
    Runner r;
    r.bind(api);
    runQueueItem(api,
                 {slow.url(QStringLiteral("slow.webm")).toString(), "-f", "best", "-o",
                  folder + QStringLiteral("/%(title)s.%(ext)s")},
                 folder);
    QVERIFY2(lastRow(api).Downloaded, qPrintable(lastRow(api).errorText));
    const bool midway = std::any_of(r.codes.cbegin(), r.codes.cend(), [](int c) { return c > 0 && c < 100; });
    QVERIFY2(midway, qPrintable(QStringLiteral("codes: %1").arg([&] {
        QStringList t;
        for (int c : r.codes)
            t << QString::number(c);
        return t.join(QLatin1Char(' '));
    }())));
}

namespace {
constexpr int PacedBytesPerSecond = 256 * 1024;
const QStringList ClipNames{QStringLiteral("clipA"), QStringLiteral("clipB"), QStringLiteral("clipC"),
                            QStringLiteral("clipD")};
} // namespace

void TestDriverRealEngine::queuePacedClips(PacedQueue &q)
{
    QVERIFY(q.site.isValid());
    QString error;
    // About a megabyte: four seconds and more at the pace below.
    const QString clip = TestMedia::makeMp4(q.site.path(), QStringLiteral("clipA.mp4"), 120.0, &error);
    QVERIFY2(!clip.isEmpty(), qPrintable(error));
    QVERIFY2(QFileInfo(clip).size() > 512 * 1024, qPrintable(QString::number(QFileInfo(clip).size())));
    for (const char *other : {"clipB.mp4", "clipC.mp4", "clipD.mp4"})
        QVERIFY(QFile::copy(clip, q.site.filePath(QLatin1String(other))));
    q.paced = std::make_unique<LocalHttpServer>(q.site.path(), PacedBytesPerSecond);
    QVERIFY2(q.paced->start(), qPrintable(q.paced->errorString()));
    q.folder = q.downloads.path() + QLatin1Char('/');
    q.queue->setAtOnce(3);
    for (const QString &name : ClipNames)
        q.ids << q.queue->add(videoRow(name, q.paced->url(name + ".mp4").toString(), q.folder));
}

namespace {

bool midway(const Download *d)
{
    return d->stage() == Download::Stage::Downloading && d->percent() > 0 && d->percent() < 100;
}
} // namespace

// Four rows, three at once, from a server that hands each connection its
// file slowly: three engines run together and their progress interleaves,
// never more than three fetch, the fourth starts only when one is in its
// last second or has ended, and every row ends with its whole file.
void TestDriverRealEngine::threeAtOnce()
{
    PacedQueue q;
    queuePacedClips(q);
    if (QTest::currentTestFailed())
        return;
    VYKYouTubeApi &api = q.api;
    DownloadQueue *queue = q.queue;
    const QList<quint64> &ids = q.ids;
    const QString &folder = q.folder;
    const QTemporaryDir &site = q.site;

    int most = 0;
    bool allThreeMidway = false;
    int othersFetchingWhenFourthStarted = -1;
    QList<quint64> progress; // the row of each percentage reported
    connect(queue, &DownloadQueue::changed, this, [&](quint64 id) {
        const QVector<Download *> rows = queue->rows();
        most = qMax(most, int(std::count_if(rows.cbegin(), rows.cend(),
                                            [](const Download *d) { return d->fetching(); })));
        if (std::count_if(rows.cbegin(), rows.cend(), midway) == 3)
            allThreeMidway = true;
        const Download *d = queue->find(id);
        if (midway(d) && (progress.isEmpty() || progress.last() != id))
            progress << id;
        if (id == ids.last() && othersFetchingWhenFourthStarted < 0 && d->stage() != Download::Stage::Waiting)
            othersFetchingWhenFourthStarted = int(std::count_if(rows.cbegin(), rows.cend(), [d](const Download *r) {
                return r != d && r->fetching();
            }));
    });
    QSignalSpy ended(queue, &DownloadQueue::ended);
    QVERIFY(api.downloadall());
    QVERIFY(ended.wait(180000));

    QCOMPARE(most, 3);
    QVERIFY(allThreeMidway);
    // The rows took turns in reporting, many times over.
    QVERIFY2(progress.size() >= 9, qPrintable(QString::number(progress.size())));
    QVERIFY2(othersFetchingWhenFourthStarted >= 0 && othersFetchingWhenFourthStarted <= 2,
             qPrintable(QString::number(othersFetchingWhenFourthStarted)));
    const qint64 size = QFileInfo(site.filePath(QStringLiteral("clipA.mp4"))).size();
    for (int i = 0; i < ids.size(); ++i) {
        const Download *d = queue->find(ids.at(i));
        QVERIFY2(d->stage() == Download::Stage::Finished, qPrintable(d->error()));
        QCOMPARE(d->file(), folder + ClipNames.at(i) + ".mp4");
        QCOMPARE(QFileInfo(d->file()).size(), size);
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             (QStringList{"clipA.mp4", "clipB.mp4", "clipC.mp4", "clipD.mp4"}));
}

// A running row removed half way: its engine stops, its partial files go
// from its folder, and the queue goes on: the rows beside it finish and the
// waiting row starts in its place.
void TestDriverRealEngine::removeRunningRow()
{
    PacedQueue q;
    queuePacedClips(q);
    if (QTest::currentTestFailed())
        return;
    VYKYouTubeApi &api = q.api;
    DownloadQueue *queue = q.queue;
    const QList<quint64> &ids = q.ids;
    const QString &folder = q.folder;
    const QTemporaryDir &site = q.site;
    const quint64 removedId = ids.at(1);
    QSignalSpy ended(queue, &DownloadQueue::ended);
    QVERIFY(api.downloadall());

    // Half way, with its partial file on the disk.
    Download *removed = queue->find(removedId);
    QTRY_VERIFY_WITH_TIMEOUT(midway(removed) && removed->percent() >= 10, 60000);
    const QStringList writing = removed->filesBeingWritten();
    QVERIFY(writing.contains(folder + "clipB.mp4.part"));
    QVERIFY(QFile::exists(folder + "clipB.mp4.part"));
    QVERIFY(midway(queue->find(ids.at(0))) || midway(queue->find(ids.at(2))));

    QSignalSpy gone(queue, &DownloadQueue::removed);
    queue->remove(removedId);
    QCOMPARE(gone.size(), 1);
    QCOMPARE(queue->rowOf(removedId), -1);
    QCOMPARE(queue->count(), 3);
    const auto leftOfRemoved = [&] {
        return QDir(folder).entryList({QStringLiteral("clipB*")}, QDir::Files | QDir::Hidden);
    };
    QTRY_VERIFY_WITH_TIMEOUT(leftOfRemoved().isEmpty(), 20000);
    QVERIFY(queue->isRunning());
    // The waiting row took the free place.
    QTRY_VERIFY_WITH_TIMEOUT(queue->find(ids.at(3))->stage() != Download::Stage::Waiting, 20000);

    QVERIFY(ended.count() == 1 || ended.wait(180000));
    QCOMPARE(ended.count(), 1);
    for (quint64 id : {ids.at(0), ids.at(2), ids.at(3)}) {
        const Download *d = queue->find(id);
        QVERIFY2(d->stage() == Download::Stage::Finished, qPrintable(d->error()));
    }
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"clipA.mp4", "clipC.mp4", "clipD.mp4"}));
    // Nothing of the same name outside the row's folder was touched.
    QVERIFY(QFile::exists(site.filePath(QStringLiteral("clipB.mp4"))));
}

QTEST_GUILESS_MAIN(TestDriverRealEngine)
#include "tst_driver_realengine.moc"
