// Playlist listing benchmark: a whole playlist listed by the real engine with
// and without the flat listing, on the same feed.
//
//   build/bin/bench_flatlisting [entries] [latency-ms]
//
// A local server serves a podcast feed (1,000 entries unless told), each
// request answered 100 ms late (unless told), as a far site answers. The feed
// is listed three times, each against a fresh server:
//   - old: the engine as the program ran it before, extracting every entry
//     (its page fetched and read) before printing its line;
//   - new: the engine with the program's listing words (flat and lazy);
//   - new, driver: the same through the driver, to its listing events.
// Printed for each: the time to the first line (entry), to the last, and the
// requests the server saw. Aims for the new listing: first line within 2 s,
// all within 4 s, at most 3 requests.
#include "engine/EngineArgs.h"
#include "engine/EngineWords.h"
#include "engine/VYKYouTubeApi.h"
#include "support/LocalHttpServer.h"
#include "support/TestMedia.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdio>

namespace {

struct Figures {
    double firstS = -1;
    double allS = -1;
    int lines = 0;
    int requests = 0;
};

// The listing words before the flat listing: the file-name template and the
// page after it, every entry looked up in full.
QStringList oldArguments(const QString &feed)
{
    const QString sep = EngineWords::Separator;
    return {"-o", "%(duration)s" + sep + "%(title)s" + sep + "%(uploader)s" + sep + "%(id)s",
            "--print", "%(filename)s" + sep + "%(webpage_url)s", "--skip-download", feed,
            "--yes-playlist"};
}

// The program's own listing of a whole playlist, as the driver words it.
QStringList newArguments(const QString &feed)
{
    return QueryArgs::listing(feed, true);
}

// A fresh server for one run, and the feed written with its address: each
// entry leads to one small MP3 (the server ignores the query), so that the
// old listing has something to look up for each.
bool startServer(LocalHttpServer &server, const QString &site, int entries)
{
    if (!server.start()) {
        std::fprintf(stderr, "server: %s\n", qPrintable(server.errorString()));
        return false;
    }
    QList<TestMedia::FeedItem> items;
    for (int i = 1; i <= entries; ++i)
        items.append({QStringLiteral("Entry %1").arg(i), server.url(QStringLiteral("tone.mp3?n=%1").arg(i)),
                      QString::number(60 + i)});
    return !TestMedia::writePage(site, QStringLiteral("feed.xml"),
                                 TestMedia::rssFeed(QStringLiteral("Bench feed"), items))
                .isEmpty();
}

// The engine run directly, its standard output read line by line.
Figures engineRun(const QString &site, int latencyMs, int entries, bool flat)
{
    Figures f;
    LocalHttpServer server(site);
    server.setLatency(latencyMs);
    if (!startServer(server, site, entries))
        return f;
    const QString address = server.url(QStringLiteral("feed.xml")).toString();
    QProcess engine;
    engine.setStandardInputFile(QProcess::nullDevice());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    engine.setProcessEnvironment(env);
    QElapsedTimer clock;
    QObject::connect(&engine, &QProcess::readyReadStandardOutput, [&]() {
        while (engine.canReadLine()) {
            engine.readLine();
            if (++f.lines == 1)
                f.firstS = clock.nsecsElapsed() / 1e9;
            if (f.lines == entries)
                f.allS = clock.nsecsElapsed() / 1e9;
        }
    });
    clock.start();
    engine.start(QStringLiteral("yt-dlp"), flat ? newArguments(address) : oldArguments(address));
    if (!QTest::qWaitFor([&]() { return engine.state() == QProcess::NotRunning; }, 3600 * 1000))
        std::fprintf(stderr, "the engine did not end within an hour\n");
    f.requests = int(server.requests().size());
    return f;
}

Figures driverRun(const QString &site, int latencyMs, int entries)
{
    Figures f;
    LocalHttpServer server(site);
    server.setLatency(latencyMs);
    if (!startServer(server, site, entries))
        return f;
    VYKYouTubeApi api;
    QElapsedTimer clock;
    QObject::connect(&api, &VYKYouTubeApi::searchEntry, [&]() {
        if (++f.lines == 1)
            f.firstS = clock.nsecsElapsed() / 1e9;
        if (f.lines == entries)
            f.allS = clock.nsecsElapsed() / 1e9;
    });
    clock.start();
    api.searchSinglePL(server.url(QStringLiteral("feed.xml")).toString(), true);
    if (!QTest::qWaitFor([&]() { return !api.busy(); }, 3600 * 1000))
        std::fprintf(stderr, "the listing did not end within an hour\n");
    f.requests = int(server.requests().size());
    return f;
}

void print(const char *name, const Figures &f, int entries)
{
    std::printf("%-13s first line %7.2f s   all %5d lines %8.2f s   requests %5d\n", name, f.firstS,
                f.lines, f.lines == entries ? f.allS : -1.0, f.requests);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int latencyMs = argc > 2 ? std::atoi(argv[2]) : 100;
    if (QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty()) {
        std::fprintf(stderr, "yt-dlp is needed on the PATH\n");
        return 1;
    }
    QTemporaryDir site;
    QString error;
    if (TestMedia::makeMp3(site.path(), QStringLiteral("tone.mp3"), QStringLiteral("Tone"), 1.0, 128, &error)
            .isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("%d entries, %d ms a request\n", entries, latencyMs);
    const Figures flat = engineRun(site.path(), latencyMs, entries, true);
    print("new", flat, entries);
    const Figures driver = driverRun(site.path(), latencyMs, entries);
    print("new, driver", driver, entries);
    const Figures old = engineRun(site.path(), latencyMs, entries, false);
    print("old", old, entries);
    const bool ok = flat.firstS >= 0 && flat.firstS < 2 && flat.lines == entries && flat.allS < 4
        && flat.requests <= 3;
    std::printf("new listing: first line < 2 s, all < 4 s, <= 3 requests: %s\n", ok ? "ok" : "MISSED");
    return 0;
}
