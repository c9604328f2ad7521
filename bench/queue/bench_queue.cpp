// Download queue benchmark, run by hand:
//
//   cmake --build build --target bench_queue -j2
//   build/bin/bench_queue [rows, default 40] [seconds a clip, default 20]
//                         [bytes a second, default 262144] [kbit/s of the clip, default 384]
//
// Needs the real yt-dlp and ffmpeg on PATH. Makes one clip (H.264 picture and
// AAC sound, of about the given bit rate: a clip's size is what the pace
// makes last) of the given length, served under as many names as there are
// rows by the local test server, each connection paced to the given rate.
// Then, one after the other on the same list and server, times:
//   1. the reference: `yt-dlp -a list.txt -x --audio-format mp3
//      --audio-quality 320k` (one process, one address after the other),
//      what a command-line user would run;
//   2. the program's queue (its own arguments for "MP3 320", one engine run
//      a row) with 1, 2, 3 and 4 downloads at once.
// Every run must leave one MP3 a row. Prints the wall times, the ratios to
// the reference and, for the queue, the CPU time of the window's thread (the
// thread the queue lives on) and of the whole process, engines not counted,
// per row. Aims: 3 at once at most 0.5 x the reference, 1 at once at most
// 1.1 x. The machine may be shared: read the ratios of one run together.
#include "engine/DownloadQueue.h"
#include "engine/EngineArgs.h"
#include "engine/VYKYouTubeApi.h"
#include "support/LocalHttpServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>

namespace {

// A clip whose size is about seconds x kbps: a moving picture at what the
// sound leaves of the rate, and a tone at 128 kbit/s.
QString makeClip(const QString &path, double seconds, int kbps)
{
    const QString length = QString::number(seconds);
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=s=320x240:r=25:d=" + length, "-f", "lavfi", "-i",
                  "sine=frequency=440:d=" + length, "-c:v", "libx264", "-b:v",
                  QString::number(qMax(32, kbps - 128)) + "k", "-c:a", "aac", "-b:a", "128k", "-shortest", path});
    if (!ffmpeg.waitForFinished(300000) || ffmpeg.exitCode() != 0) {
        std::fprintf(stderr, "ffmpeg: %s\n", ffmpeg.readAll().constData());
        return {};
    }
    return path;
}

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// This process alone: its children (the engines, their ffmpeg, the server)
// are not counted by RUSAGE_SELF.
double processCpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

int mp3Count(const QString &folder)
{
    return int(QDir(folder).entryList({QStringLiteral("*.mp3")}, QDir::Files).size());
}

struct Run {
    QString name;
    double wallSeconds = 0;
    double threadCpu = -1;
    double processCpu = -1;
    int files = 0;
    int failed = 0;
};

Run reference(const QString &engine, const QString &list, const QString &folder)
{
    Run r;
    r.name = QStringLiteral("yt-dlp -a list.txt (reference)");
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    p.start(engine, {QStringLiteral("-a"), list, QStringLiteral("-x"), QStringLiteral("--audio-format"),
                     QStringLiteral("mp3"), QStringLiteral("--audio-quality"), QStringLiteral("320k"),
                     QStringLiteral("-o"), folder + QStringLiteral("%(title)s.%(ext)s")});
    p.waitForFinished(-1);
    r.wallSeconds = double(clock.nsecsElapsed()) / 1e9;
    r.files = mp3Count(folder);
    r.failed = p.exitCode() == 0 ? 0 : 1;
    return r;
}

Run queueRun(int atOnce, const QStringList &addresses, const QString &folder)
{
    Run r;
    r.name = QStringLiteral("queue, %1 at once").arg(atOnce);
    VYKYouTubeApi api;
    DownloadQueue *queue = api.DownloadList;
    queue->setAtOnce(atOnce);
    DownloadChoice mp3320;
    mp3320.audioEntry = 1; // "MP3  320 (Force Best Quality) "
    for (const QString &address : addresses) {
        VYKYTitem listed;
        listed.webpage = address;
        listed.title = QFileInfo(address).completeBaseName();
        queue->add(makeQueueItem(listed, mp3320, folder));
    }
    QEventLoop loop;
    QObject::connect(queue, &DownloadQueue::ended, &loop, &QEventLoop::quit);
    QObject::connect(queue, &DownloadQueue::engineFailed, &loop, [&](const QString &text) {
        std::fprintf(stderr, "engine failed: %s\n", qPrintable(text));
    });
    const double thread0 = threadCpuSeconds();
    const double process0 = processCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    if (!api.downloadall())
        return r;
    loop.exec();
    r.wallSeconds = double(clock.nsecsElapsed()) / 1e9;
    r.threadCpu = threadCpuSeconds() - thread0;
    r.processCpu = processCpuSeconds() - process0;
    r.files = mp3Count(folder);
    for (const Download *d : queue->rows()) {
        if (d->stage() != Download::Stage::Finished) {
            ++r.failed;
            std::fprintf(stderr, "row %s: %s\n", qPrintable(d->item().title), qPrintable(d->error()));
        }
    }
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int rows = args.size() > 1 ? args.at(1).toInt() : 40;
    const double seconds = args.size() > 2 ? args.at(2).toDouble() : 20.0;
    const int rate = args.size() > 3 ? args.at(3).toInt() : 256 * 1024;
    const int kbps = args.size() > 4 ? args.at(4).toInt() : 384;
    const QString engine = QStandardPaths::findExecutable(QStringLiteral("yt-dlp"));
    if (rows < 1 || seconds <= 0 || rate < 0 || kbps < 160 || engine.isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) {
        std::fprintf(stderr, "usage: bench_queue [rows] [seconds a clip] [bytes a second] [kbit/s of the clip, 160 or more]; "
                             "needs yt-dlp and ffmpeg on PATH\n");
        return 2;
    }

    QTemporaryDir dir;
    const QString served = dir.filePath(QStringLiteral("site"));
    QDir().mkpath(served);
    const QString clip = makeClip(QDir(served).filePath(QStringLiteral("clip.mp4")), seconds, kbps);
    if (clip.isEmpty())
        return 1;
    LocalHttpServer server(served, rate);
    if (!server.start()) {
        std::fprintf(stderr, "no server: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    QStringList addresses;
    for (int i = 1; i <= rows; ++i) {
        const QString name = QStringLiteral("clip%1.mp4").arg(i, 2, 10, QLatin1Char('0'));
        QFile::link(clip, QDir(served).filePath(name));
        addresses << server.url(name).toString();
    }
    const QString list = dir.filePath(QStringLiteral("list.txt"));
    QFile listFile(list);
    listFile.open(QIODevice::WriteOnly);
    listFile.write(addresses.join(QLatin1Char('\n')).toUtf8() + '\n');
    listFile.close();
    std::printf("%d rows, a %.0f s clip of %lld KiB each, served at %d KiB/s a connection\n\n", rows, seconds,
                QFileInfo(clip).size() / 1024, rate / 1024);
    std::fflush(stdout);

    const auto folder = [&](const QString &name) {
        const QString f = dir.filePath(name) + QLatin1Char('/');
        QDir().mkpath(f);
        return f;
    };
    QVector<Run> runs;
    runs << reference(engine, list, folder(QStringLiteral("reference")));
    for (int n = 1; n <= DownloadQueue::MaxAtOnce; ++n)
        runs << queueRun(n, addresses, folder(QStringLiteral("queue%1").arg(n)));

    const double ref = runs.first().wallSeconds;
    std::printf("%-32s %9s %9s %7s %22s %22s\n", "run", "wall s", "x ref", "MP3s", "window thread ms/row",
                "process ms/row");
    bool allFiles = true;
    for (const Run &r : runs) {
        allFiles = allFiles && r.files == rows && r.failed == 0;
        std::printf("%-32s %9.1f %9.2f %4d/%-2d", qPrintable(r.name), r.wallSeconds, r.wallSeconds / ref, r.files,
                    rows);
        if (r.threadCpu >= 0)
            std::printf(" %22.1f %22.1f", 1000.0 * r.threadCpu / rows, 1000.0 * r.processCpu / rows);
        std::printf("\n");
    }
    const double one = runs.at(1).wallSeconds / ref;
    const double three = runs.at(3).wallSeconds / ref;
    std::printf("\naims: 1 at once <= 1.10 x: %.2f %s; 3 at once <= 0.50 x: %.2f %s; every row its MP3: %s\n", one,
                one <= 1.10 ? "met" : "NOT met", three, three <= 0.50 ? "met" : "NOT met", allFiles ? "yes" : "NO");
    return allFiles ? 0 : 1;
}
