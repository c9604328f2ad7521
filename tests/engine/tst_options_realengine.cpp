// The download options with Debian's real yt-dlp against a local HTTP
// server: the speed limit, a time range, chapters split into tagged (and
// normalised) parts, subtitles beside or inside the video, SponsorBlock
// through a local stand-in server, the proxy through a local stand-in proxy,
// and the download archive with "Download again".
#include "engine/DownloadQueue.h"
#include "engine/EngineArgs.h"
#include "engine/EngineWords.h"
#include "engine/VYKYouTubeApi.h"
#include "support/LocalHttpServer.h"
#include "support/FileGates.h"
#include "support/LocalProxy.h"
#include "support/TestMedia.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

namespace {

constexpr double kClipSeconds = 6.0;
constexpr qint64 kBigBytes = 1024 * 1024;

// A listed entry of a page elsewhere than the site: the row fetches the page.
VYKYTitem rowFor(const QUrl &page, const DownloadChoice &choice, const QString &folder)
{
    VYKYTitem listed;
    listed.title = page.fileName();
    listed.webpage = page.toString();
    return makeQueueItem(listed, choice, folder);
}

DownloadChoice mp3Choice(const DownloadOptions &options, bool normalize = false)
{
    DownloadChoice c;
    c.audioEntry = 0; // MP3 at the highest quality
    c.normalize = normalize;
    c.options = options;
    return c;
}

DownloadChoice mp4Choice(const DownloadOptions &options)
{
    DownloadChoice c;
    c.audio = false;
    c.formatEntry = 1; // MP4
    c.options = options;
    return c;
}

QString tagOf(const QString &file, const char *name)
{
    TagLib::FileRef ref(QFile::encodeName(file).constData(), false);
    if (ref.isNull())
        return QStringLiteral("<unreadable>");
    const TagLib::StringList values = ref.file()->properties()[TagLib::String(name)];
    return values.isEmpty() ? QString() : QString::fromStdString(values.front().to8Bit(true));
}

// The streams of a kind ("s" subtitles) ffprobe finds in a file.
int streamCount(const QString &file, const QString &kind)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", kind, "-show_entries", "stream=index",
                                        "-of", "csv=p=0", file});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    return int(QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

} // namespace

class TestOptionsRealEngine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void speedLimitHolds();
    void timeRange_data();
    void timeRange();
    void chaptersBecomeTaggedParts();
    void cancelBetweenTheParts();
    void subtitles_data();
    void subtitles();
    void sponsorBlockRemovesASegment();
    void proxyCarriesEveryRun();
    void archiveSkipsAndDownloadAgainFetches();

private:
    // Queues row, runs the queue to its end and returns the row's download.
    Download *runRow(VYKYouTubeApi &api, const VYKYTitem &row);
    QString folder() const { return m_downloads.path() + QLatin1Char('/'); }

    QTemporaryDir m_site;
    QTemporaryDir m_downloads;
    std::unique_ptr<LocalHttpServer> m_server;
};

void TestOptionsRealEngine::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty(), "Debian's yt-dlp is needed");
    QVERIFY(m_site.isValid() && m_downloads.isValid());
    m_server = std::make_unique<LocalHttpServer>(m_site.path());
    QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    const QString site = m_site.path();
    QString error;
    QVERIFY2(!TestMedia::makeMp4(site, QStringLiteral("clip.mp4"), kClipSeconds, &error).isEmpty(), qPrintable(error));

    // A page whose video carries an English WebVTT track.
    QFile vtt(m_site.filePath(QStringLiteral("clip.en.vtt")));
    QVERIFY(vtt.open(QIODevice::WriteOnly));
    vtt.write("WEBVTT\n\n00:00.000 --> 00:02.000\nHello\n\n00:02.000 --> 00:04.000\nWorld\n");
    vtt.close();
    QVERIFY(!TestMedia::writePage(site, QStringLiteral("track.html"),
                                  QStringLiteral("<html><head><title>Track Page</title></head><body>"
                                                 "<video controls><source src=\"clip.mp4\" type=\"video/mp4\">"
                                                 "<track kind=\"subtitles\" src=\"clip.en.vtt\" srclang=\"en\" "
                                                 "label=\"English\"></video></body></html>"))
                 .isEmpty());

    // An album uploaded as one video: its chapters as the page's JSON-LD clips.
    QJsonArray clips;
    const char *const songs[] = {"First Song", "Second Song", "Third Song"};
    for (int i = 0; i < 3; ++i)
        clips.append(QJsonObject{{"@type", "Clip"}, {"name", songs[i]}, {"startOffset", 2 * i}, {"endOffset", 2 * i + 2}});
    const QJsonObject album{{"@context", "https://schema.org"},
                            {"@type", "VideoObject"},
                            {"name", "Lab Album"},
                            {"description", "Three songs"},
                            {"duration", "PT6S"},
                            {"uploadDate", "2024-01-01"},
                            {"thumbnailUrl", m_server->url("none.jpg").toString()},
                            {"contentUrl", m_server->url("clip.mp4").toString()},
                            {"hasPart", clips}};
    QVERIFY(!TestMedia::writePage(site, QStringLiteral("album.html"),
                                  QStringLiteral("<html><head><title>Album</title><script type=\"application/ld+json\">")
                                      + QString::fromUtf8(QJsonDocument(album).toJson(QJsonDocument::Compact))
                                      + QStringLiteral("</script></head><body></body></html>"))
                 .isEmpty());

    // A megabyte for the speed limit.
    QFile big(m_site.filePath(QStringLiteral("big.mp4")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QByteArray bytes(kBigBytes, Qt::Uninitialized);
    QRandomGenerator(21).fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    big.write(bytes);
}

void TestOptionsRealEngine::init()
{
    // Each test its own files.
    QDir(m_downloads.path()).removeRecursively();
    QDir().mkpath(m_downloads.path());
}

Download *TestOptionsRealEngine::runRow(VYKYouTubeApi &api, const VYKYTitem &row)
{
    if (row.Sufijo.isEmpty())
        return nullptr;
    const quint64 id = api.DownloadList->add(row);
    QSignalSpy ended(api.DownloadList, &DownloadQueue::ended);
    if (!api.downloadall() || !ended.wait(90000))
        return nullptr;
    return api.DownloadList->find(id);
}

// The engine fetches no faster than the limit: the rate between the first
// and the last progress report lies within a fifth of it.
void TestOptionsRealEngine::speedLimitHolds()
{
    DownloadOptions o;
    o.rateLimit = QStringLiteral("256K");
    const double limit = 256 * 1024;
    VYKYouTubeApi api;
    QElapsedTimer clock;
    QList<QPair<qint64, int>> samples; // ms, per cent
    connect(api.DownloadList, &DownloadQueue::changed, this, [&](quint64 id) {
        const Download *d = api.DownloadList->find(id);
        if (d->stage() == Download::Stage::Downloading && d->percent() > 0
            && (samples.isEmpty() || samples.last().second != d->percent()))
            samples << qMakePair(clock.elapsed(), d->percent());
    });
    clock.start();
    const Download *d = runRow(api, rowFor(m_server->url("big.mp4"), mp4Choice(o), folder()));
    QVERIFY(d);
    QCOMPARE(d->stage(), Download::Stage::Finished);
    QCOMPARE(QFileInfo(d->file()).size(), kBigBytes);
    QVERIFY2(samples.size() >= 3, qPrintable(QString::number(samples.size())));
    const auto &first = samples.first();
    const auto &last = samples.last();
    QVERIFY(last.second - first.second >= 50);
    const double rate = (last.second - first.second) / 100.0 * kBigBytes / ((last.first - first.first) / 1000.0);
    QVERIFY2(rate > 0.8 * limit && rate < 1.2 * limit,
             qPrintable(QStringLiteral("%1 bytes a second for a limit of %2").arg(rate).arg(limit)));
}

void TestOptionsRealEngine::timeRange_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("seconds");
    QTest::newRow("0:01 to 0:04") << "0:01" << "0:04" << 3.0;
    QTest::newRow("from 4 to the end") << "4" << "" << kClipSeconds - 4;
    QTest::newRow("from the start to 0:02") << "" << "0:02" << 2.0;
}

// Only the range is fetched: the file decodes to its length.
void TestOptionsRealEngine::timeRange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, seconds);
    DownloadOptions o;
    o.rangeFrom = from;
    o.rangeTo = to;
    VYKYouTubeApi api;
    const Download *d = runRow(api, rowFor(m_server->url("clip.mp4"), mp3Choice(o), folder()));
    QVERIFY(d);
    QVERIFY2(d->stage() == Download::Stage::Finished, qPrintable(d->error()));
    const double got = TestMedia::decodedSeconds(d->file());
    QVERIFY2(qAbs(got - seconds) <= 0.2, qPrintable(QStringLiteral("%1 s instead of %2 s").arg(got).arg(seconds)));
}

// An album uploaded as one video becomes its tracks: one file per chapter,
// each tagged with its chapter's title and number and the album's title, and
// normalised when asked.
void TestOptionsRealEngine::chaptersBecomeTaggedParts()
{
    DownloadOptions o;
    o.splitChapters = true;
    VYKYouTubeApi api;
    const Download *d = runRow(api, rowFor(m_server->url("album.html"), mp3Choice(o, true), folder()));
    QVERIFY(d);
    QVERIFY2(d->stage() == Download::Stage::Finished, qPrintable(d->error()));
    QCOMPARE(d->file(), folder() + QStringLiteral("Lab Album.mp3"));
    const QStringList parts = d->item().parts;
    const QStringList songs{"First Song", "Second Song", "Third Song"};
    QCOMPARE(parts.size(), songs.size());
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        QCOMPARE(part, folder() + QStringLiteral("Lab Album - %1 %2.mp3").arg(i + 1, 3, 10, QLatin1Char('0')).arg(songs.at(i)));
        QVERIFY(QFileInfo::exists(part));
        QCOMPARE(tagOf(part, "TITLE"), songs.at(i));
        QCOMPARE(tagOf(part, "TRACKNUMBER"), QStringLiteral("%1/3").arg(i + 1));
        QCOMPARE(tagOf(part, "ALBUM"), QStringLiteral("Lab Album"));
        QVERIFY(qAbs(TestMedia::decodedSeconds(part) - 2.0) <= 0.2);
        // The tone made at an eighth of full scale, normalised to the full.
        const double peak = TestMedia::measuredPeak(part);
        QVERIFY2(peak > 0.9, qPrintable(QStringLiteral("%1: peak %2").arg(part).arg(peak)));
    }
    QVERIFY(TestMedia::measuredPeak(d->file()) > 0.9);
    QCOMPARE(tagOf(d->file(), "TITLE"), QStringLiteral("Lab Album"));
}

// A cancel that lands once the whole file is normalised, while the first
// part waits for the normaliser (held at opening it), stops the rest: the
// row says which files were normalised, not that all were kept as fetched.
void TestOptionsRealEngine::cancelBetweenTheParts()
{
    DownloadOptions o;
    o.splitChapters = true;
    VYKYouTubeApi api;
    const QString whole = folder() + QStringLiteral("Lab Album.mp3");
    const QString firstPart = folder() + QStringLiteral("Lab Album - 001 First Song.mp3");
    OpenGate gate;
    bool held = false;
    bool asked = false;
    QList<QByteArray> fetched; // each part's content
    const auto contentOf = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    };
    connect(api.DownloadList, &DownloadQueue::changed, this, [&](quint64 id) {
        const Download *d = api.DownloadList->find(id);
        // Waiting for the normaliser: the engine is done with every file.
        if (d->stage() == Download::Stage::Normalising && !asked) {
            asked = true;
            for (const QString &part : d->item().parts)
                fetched << contentOf(part);
            held = gate.hold(firstPart);
        }
    });
    const quint64 id = api.DownloadList->add(rowFor(m_server->url("album.html"), mp3Choice(o, true), folder()));
    QSignalSpy ended(api.DownloadList, &DownloadQueue::ended);
    QVERIFY(api.downloadall());
    QTRY_VERIFY_WITH_TIMEOUT(asked, 90000);
    QVERIFY2(held, "the part could not be held against opening");
    QTRY_VERIFY_WITH_TIMEOUT(gate.someoneWaits(), 60000);
    api.DownloadList->cancel(id);
    gate.release();
    QVERIFY(ended.wait(90000));

    const Download *d = api.DownloadList->find(id);
    QCOMPARE(d->stage(), Download::Stage::NotNormalised);
    QCOMPARE(d->error(), QStringLiteral("Not normalized: cancelled (normalized: 1 of 4 files)"));
    QVERIFY(TestMedia::measuredPeak(whole) > 0.9);
    // The parts as fetched.
    const QStringList parts = d->item().parts;
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.first(), firstPart);
    for (int i = 0; i < parts.size(); ++i)
        QVERIFY2(contentOf(parts.at(i)) == fetched.value(i), qPrintable(parts.at(i)));
}

void TestOptionsRealEngine::subtitles_data()
{
    QTest::addColumn<bool>("embed");
    QTest::newRow("beside the video") << false;
    QTest::newRow("inside the video") << true;
}

void TestOptionsRealEngine::subtitles()
{
    QFETCH(bool, embed);
    DownloadOptions o;
    o.subtitles = embed ? DownloadOptions::Subtitles::Embed : DownloadOptions::Subtitles::Beside;
    o.subtitleLanguages = QStringLiteral("en");
    VYKYouTubeApi api;
    const Download *d = runRow(api, rowFor(m_server->url("track.html"), mp4Choice(o), folder()));
    QVERIFY(d);
    QVERIFY2(d->stage() == Download::Stage::Finished, qPrintable(d->error()));
    QVERIFY(d->file().endsWith(QLatin1String(".mp4")));
    const QFileInfo video(d->file());
    const QString beside = video.dir().filePath(video.completeBaseName() + QStringLiteral(".en.vtt"));
    if (embed) {
        QCOMPARE(streamCount(d->file(), QStringLiteral("s")), 1);
        QVERIFY(!QFileInfo::exists(beside));
    } else {
        QCOMPARE(streamCount(d->file(), QStringLiteral("s")), 0);
        QFile vtt(beside);
        QVERIFY2(vtt.open(QIODevice::ReadOnly), qPrintable(beside));
        QVERIFY(vtt.readAll().contains("World"));
    }
}

// The engine asks SponsorBlock only about the site's own videos, whose pages
// cannot be reached offline: the video's information is handed over as the
// site's extractor would have made it (--load-info-json), the rest of the
// arguments are the row's. The stand-in server answers the API the engine
// calls with one sponsor segment, which is gone from the file.
void TestOptionsRealEngine::sponsorBlockRemovesASegment()
{
    const QString id = QStringLiteral("abcdefghijk");
    const QByteArray hashPrefix = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256).toHex().left(4);
    QVERIFY(QDir(m_site.path()).mkpath(QStringLiteral("api/skipSegments")));
    const double start = 2.0, end = 3.5;
    const QJsonArray answer{QJsonObject{
        {"videoID", id},
        {"segments", QJsonArray{QJsonObject{{"category", "sponsor"},
                                            {"actionType", "skip"},
                                            {"segment", QJsonArray{start, end}},
                                            {"UUID", "u1"},
                                            {"videoDuration", kClipSeconds}}}}}};
    QFile api(m_site.filePath(QStringLiteral("api/skipSegments/") + QString::fromLatin1(hashPrefix)));
    QVERIFY(api.open(QIODevice::WriteOnly));
    api.write(QJsonDocument(answer).toJson());
    api.close();
    const QJsonObject info{{"id", id},
                           {"title", "Sponsored Clip"},
                           {"extractor", "youtube"},
                           {"extractor_key", "Youtube"},
                           {"webpage_url", DownloadArgs::watchAddress(id)},
                           {"duration", kClipSeconds},
                           {"formats", QJsonArray{QJsonObject{{"format_id", "18"},
                                                              {"url", m_server->url("clip.mp4").toString()},
                                                              {"ext", "mp4"},
                                                              {"vcodec", "avc1"},
                                                              {"acodec", "mp4a"}}}}};
    const QString infoFile = m_downloads.filePath(QStringLiteral("info.json"));
    QFile infoOut(infoFile);
    QVERIFY(infoOut.open(QIODevice::WriteOnly));
    infoOut.write(QJsonDocument(info).toJson());
    infoOut.close();

    DownloadOptions o;
    o.sponsorBlock = DownloadOptions::SponsorBlock::Remove;
    o.sponsorCategories = QStringList{"sponsor", "music_offtopic"};
    // As the user may write it, with the slash at its end.
    o.sponsorBlockApi = m_server->baseUrl().toString();
    VYKYTitem listed;
    listed.videoId = id;
    VYKYTitem row = makeQueueItem(listed, mp3Choice(o), folder());
    QVERIFY(!row.Sufijo.isEmpty());
    QCOMPARE(row.Sufijo.first(), DownloadArgs::watchAddress(id));
    row.Sufijo.removeFirst();
    row.Sufijo.prepend(infoFile);
    row.Sufijo.prepend(QStringLiteral("--load-info-json"));
    VYKYouTubeApi driver;
    const Download *d = runRow(driver, row);
    QVERIFY(d);
    QVERIFY2(d->stage() == Download::Stage::Finished, qPrintable(d->error()));
    const QStringList asked = m_server->requests().filter(QStringLiteral("/api/skipSegments/") + hashPrefix);
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().startsWith(QStringLiteral("GET /api/skipSegments/")), qPrintable(asked.first()));
    QVERIFY2(asked.first().contains(QStringLiteral("music_offtopic")), qPrintable(asked.first()));
    const double got = TestMedia::decodedSeconds(d->file());
    QVERIFY2(qAbs(got - (kClipSeconds - (end - start))) <= 0.2, qPrintable(QString::number(got)));
}

// The look-up and the download both pass through the proxy; the row's
// arguments never name it.
void TestOptionsRealEngine::proxyCarriesEveryRun()
{
    LocalProxy proxy;
    QVERIFY2(proxy.start(), qPrintable(proxy.errorString()));
    // The test's server is left out of any proxy for the programs it starts;
    // this run must go through one.
    const QByteArray noProxy = qgetenv("no_proxy"), noProxyCaps = qgetenv("NO_PROXY");
    qunsetenv("no_proxy");
    qunsetenv("NO_PROXY");
    const auto restore = qScopeGuard([&] {
        qputenv("no_proxy", noProxy);
        qputenv("NO_PROXY", noProxyCaps);
    });
    VYKYouTubeApi api;
    api.proxy = proxy.address();
    QSignalSpy found(&api, &VYKYouTubeApi::checkFound);
    QSignalSpy ended(&api, &VYKYouTubeApi::runEnded);
    const QString page = m_server->url("track.html").toString();
    api.searchSingle(page);
    QVERIFY(ended.wait(60000));
    QCOMPARE(found.size(), 1);
    QVERIFY2(proxy.passed().contains(page), qPrintable(proxy.passed().join(' ')));

    const VYKYTitem row = rowFor(QUrl(page), mp4Choice({}), folder());
    QVERIFY(!row.Sufijo.join(' ').contains(proxy.address()));
    const int before = int(proxy.passed().size());
    const Download *d = runRow(api, row);
    QVERIFY(d);
    QVERIFY2(d->stage() == Download::Stage::Finished, qPrintable(d->error()));
    const QStringList passed = proxy.passed().mid(before);
    QVERIFY2(passed.contains(page) && passed.contains(m_server->url("clip.mp4").toString()),
             qPrintable(passed.join(' ')));
}

// A second download of what the archive lists is skipped and shows
// "Downloaded before"; Download again fetches it all the same.
void TestOptionsRealEngine::archiveSkipsAndDownloadAgainFetches()
{
    DownloadOptions o;
    o.archiveFile = DownloadArgs::archiveFile(m_downloads.path());
    VYKYouTubeApi api;
    const VYKYTitem row = rowFor(m_server->url("clip.mp4"), mp4Choice(o), folder());
    const Download *first = runRow(api, row);
    QVERIFY(first);
    QVERIFY2(first->stage() == Download::Stage::Finished, qPrintable(first->error()));
    const QString file = first->file();
    QVERIFY(QFileInfo::exists(file));
    QFile archive(o.archiveFile);
    QVERIFY(archive.open(QIODevice::ReadOnly));
    QCOMPARE(archive.readAll().count('\n'), 1);
    QVERIFY(QFile::remove(file));

    Download *second = runRow(api, row);
    QVERIFY(second);
    QCOMPARE(second->stage(), Download::Stage::DownloadedBefore);
    QCOMPARE(second->item().percentaje, StageCode::DownloadedBefore);
    QVERIFY(second->file().isEmpty());
    QVERIFY(!QFileInfo::exists(file));

    QSignalSpy ended(api.DownloadList, &DownloadQueue::ended);
    api.DownloadList->downloadAgain(second->id());
    QVERIFY(ended.wait(60000));
    QVERIFY2(second->stage() == Download::Stage::Finished, qPrintable(second->error()));
    QCOMPARE(second->file(), file);
    QVERIFY(QFileInfo::exists(file));
    QVERIFY(!second->arguments().contains(DownloadArgs::ArchiveOption));
}

QTEST_GUILESS_MAIN(TestOptionsRealEngine)
#include "tst_options_realengine.moc"
