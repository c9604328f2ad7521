// Listing benchmark: how fast a long keyword search fills the results list.
//
//   tests/support/isolated.sh build/bin/bench_listing [entries] [runs]
//
// The fake engine prints the listing (5,000 entries unless told) as fast as
// it can. Measured for each run:
//   - latency: from the engine's last line (stamped by a wrapper the moment
//     the engine has written everything and exited) to the first paint of the
//     results list that shows every row; the stamp comes a few milliseconds
//     late (the shell starts `date`), so figures near zero can be negative;
//   - stall: the longest time the event loop did not turn, from the click on
//     the search switch to that paint.
// The reference is the same listing read by a bare driver with no window
// (latency to its last listing event), so the ratio says what the window
// adds. Aims: latency under 0.3 s, stall under 50 ms.
#include "app/TMain.h"
#include "updates/EngineOffer.h"
#include "controls/TjoyButton.h"
#include "engine/VYKYouTubeApi.h"
#include "frontend/SearchPanel.h"
#include "settings/CfgFile.h"
#include "settings/TConfig.h"
#include "support/FakeEngineDir.h"
#include "support/TestPaths.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Records the longest gap between two turns of the event loop.
class StallMeter : public QObject {
public:
    StallMeter()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [this]() {
            const qint64 t = clock.nsecsElapsed();
            longest = std::max(longest, t - last);
            last = t;
        });
    }
    void start()
    {
        longest = 0;
        clock.start();
        last = 0;
        timer.start();
    }
    double stopMs()
    {
        timer.stop();
        longest = std::max(longest, clock.nsecsElapsed() - last);
        return longest / 1e6;
    }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
};

// Shows when the results list has painted all its rows.
class PaintWatch : public QObject {
public:
    PaintWatch(QTreeView *view, int rows) : view(view), rows(rows)
    {
        view->viewport()->installEventFilter(this);
    }
    qint64 shownNs = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !shownNs && view->model()->rowCount() == rows)
            shownNs = nowNs();
        return false;
    }

private:
    QTreeView *view;
    int rows;
};

struct Result {
    double latencyS = 0;
    double stallMs = 0;
};

qint64 readStamp(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().trimmed().toLongLong();
}

bool waitFor(const std::function<bool()> &done, int timeoutMs = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

Result windowRun(const QString &stampFile, int entries)
{
    QFile::remove(stampFile);
    QTemporaryDir settings;
    QTemporaryDir downloads;
    setSettingsFolderOverride(settings.path());
    EngineOffer::setAskingAllowed(false);
    firstload = false;
    TMain::releaseCheck = nullptr;
    TConfig config;
    TMain main(&config, nullptr);
    waitFor([&]() { return !main.vykyt->busy(); });
    SearchPanel *search = main.searchPanel();
    search->SearchEdit->setText(QStringLiteral("two words"));
    search->results->setValue(100);
    PaintWatch watch(search->ListView, entries);
    StallMeter stall;
    stall.start();
    QTest::mouseClick(search->joyButton5, Qt::LeftButton);
    const bool ok = waitFor([&]() {
        return watch.shownNs && !main.vykyt->busy() && QFile::exists(stampFile);
    });
    Result r;
    r.stallMs = stall.stopMs();
    if (!ok) {
        std::fprintf(stderr, "window run did not finish (%d rows)\n",
                     search->ListView->model()->rowCount());
        return r;
    }
    r.latencyS = (watch.shownNs - readStamp(stampFile)) / 1e9;
    main.close();
    setSettingsFolderOverride(QString());
    return r;
}

Result bareRun(const QString &stampFile, int entries)
{
    QFile::remove(stampFile);
    VYKYouTubeApi api;
    int seen = 0;
    qint64 lastNs = 0;
    QObject::connect(&api, &VYKYouTubeApi::searchEntry, &api, [&](const VYKYTitem &item) {
        if (!item.videoId.isEmpty() && ++seen == entries)
            lastNs = nowNs();
    });
    StallMeter stall;
    stall.start();
    api.search(QStringLiteral("two words"), 100);
    const bool ok =
        waitFor([&]() { return lastNs && !api.busy() && QFile::exists(stampFile); });
    Result r;
    r.stallMs = stall.stopMs();
    if (!ok) {
        std::fprintf(stderr, "bare run did not finish (%d entries)\n", seen);
        return r;
    }
    r.latencyS = (lastNs - readStamp(stampFile)) / 1e9;
    return r;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;

    // The engine stand-in behind a wrapper that stamps the moment it is done.
    QTemporaryDir work;
    const QString stamp = work.filePath(QStringLiteral("last-line.ns"));
    const QString wrapper = work.filePath(QStringLiteral("engine.sh"));
    {
        QFile f(wrapper);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(QStringLiteral("#!/bin/sh\n\"%1\" \"$@\"\nrc=$?\ndate +%s%N > \"%2\"\nexit $rc\n")
                    .arg(TestPaths::fakeEngine(), stamp)
                    .toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    FakeEngineDir engine(wrapper);
    engine.setRules({FakeEngineDir::rule(QStringLiteral("--version"), QStringLiteral("version.out")),
                     QJsonObject{{"match", "ytsearch"}, {"listing", entries}}});

    std::vector<double> wl, ws, bl, bs;
    for (int i = 0; i < runs; ++i) {
        const Result b = bareRun(stamp, entries);
        const Result w = windowRun(stamp, entries);
        bl.push_back(b.latencyS);
        bs.push_back(b.stallMs);
        wl.push_back(w.latencyS);
        ws.push_back(w.stallMs);
        std::printf("run %d: window %.3f s, stall %.1f ms | bare driver %.3f s, stall %.1f ms\n",
                    i + 1, w.latencyS, w.stallMs, b.latencyS, b.stallMs);
    }
    const double w = median(wl), s = median(ws), b = median(bl), bst = median(bs);
    std::printf("\n%d entries, median of %d runs\n", entries, runs);
    std::printf("last line -> last row shown: %.3f s (aim < 0.300 s) %s\n", w,
                w < 0.3 ? "ok" : "MISSED");
    std::printf("longest event-loop stall:    %.1f ms (aim < 50 ms) %s\n", s,
                s < 50 ? "ok" : "MISSED");
    std::printf("reference, bare driver:      %.3f s, stall %.1f ms\n", b, bst);
    // The stamp is taken by a shell after the engine exited, so a reader that
    // keeps up can be ahead of it: a latency ratio means nothing below 1 ms.
    if (b > 0.001)
        std::printf("ratio window / bare driver:  latency %.2f, stall %.2f\n", w / b,
                    bst > 0 ? s / bst : 0.0);
    else
        std::printf("ratio window / bare driver:  latency n/a (reference under 1 ms), "
                    "stall %.2f\n",
                    bst > 0 ? s / bst : 0.0);
    return 0;
}
