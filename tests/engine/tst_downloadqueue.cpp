// The download queue with the fake engine: rows run in order, several at
// once, each with its own engine; progress, failures, cancels and removals
// reach the listeners as signals, by the row's id.
#include "engine/DownloadQueue.h"
#include "engine/EngineLaunch.h"
#include "engine/EngineWords.h"
#include "engine/QueueProgress.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

VYKYTitem queued(const QStringList &arguments, const QString &title = QStringLiteral("t"),
                 const QString &folder = QString())
{
    VYKYTitem item;
    item.title = title;
    item.Sufijo = arguments;
    item.AudioorVideo = QStringLiteral("AUDIO");
    item.folder = folder;
    return item;
}

// The codes each row showed, in order, without repeats.
struct Codes : QObject {
    QHash<quint64, QList<int>> byId;
    explicit Codes(DownloadQueue &queue)
    {
        connect(&queue, &DownloadQueue::changed, this, [this, &queue](quint64 id) {
            const int code = queue.find(id)->item().percentaje;
            QList<int> &list = byId[id];
            if (list.isEmpty() || list.last() != code)
                list << code;
        });
    }
};

int downloading(const DownloadQueue &queue)
{
    int n = 0;
    for (const Download *d : queue.rows())
        n += d->engineRunning() ? 1 : 0;
    return n;
}

int fetching(const DownloadQueue &queue)
{
    int n = 0;
    for (const Download *d : queue.rows())
        n += d->fetching() ? 1 : 0;
    return n;
}

} // namespace

class TestDownloadQueue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void runsWaitingRowsInOrder();
    void progressAndStages();
    void progressNeverGoesBack_data();
    void progressNeverGoesBack();
    void severalAtOnce_data();
    void severalAtOnce();
    void convertingRowLetsTheNextOneFetch();
    void lastSecondLetsTheNextOneStart();
    void failedRowQueueGoesOn();
    void cancelOneRowOthersGoOn();
    void removeRunningRowQueueGoesOn();
    void removeLeavesOnlyPartialFilesOfItsFolder();
    void sameFileNeverTwiceAtOnce();
    void missingEngineStopsQueue();
    void stopEndsEveryRow();
    void siteLimitedRowWaitsAndIsTriedOnceMore();
    void siteLimitedTwiceFailsAndQueueGoesOn();
    void cancelDuringSiteLimitPause();
    void clearFinishedKeepsTheRest();
    void archivedRowIsDownloadedBefore_data();
    void archivedRowIsDownloadedBefore();

private:
    void setRules(const QJsonArray &rules);
    QList<QStringList> runs() const;
    EngineLaunch launch() const;
    QString fixture(const QString &name) const
    {
        return TestPaths::transcript(name);
    }

    QTemporaryDir m_dir;
    QString m_engine;
    QString m_log;
    QString m_scenario;
    bool m_noEngine = false;
};

void TestDownloadQueue::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_engine = m_dir.filePath(QStringLiteral("yt-dlp"));
    QVERIFY(QFile::copy(TestPaths::fakeEngine(), m_engine));
    QFile::setPermissions(m_engine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_log = m_dir.filePath(QStringLiteral("runs.log"));
    m_scenario = m_dir.filePath(QStringLiteral("scenario.json"));
    qputenv("FAKE_ENGINE_SCENARIO", m_scenario.toLocal8Bit());
}

void TestDownloadQueue::init()
{
    QFile::remove(m_log);
    setRules({});
    m_noEngine = false;
}

void TestDownloadQueue::setRules(const QJsonArray &rules)
{
    QFile f(m_scenario);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(QJsonObject{{"log", m_log}, {"rules", rules}}).toJson());
}

QList<QStringList> TestDownloadQueue::runs() const
{
    QList<QStringList> out;
    QFile f(m_log);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        QStringList args;
        for (const QJsonValue &v : QJsonDocument::fromJson(line).object().value("args").toArray())
            args << v.toString();
        out << args;
    }
    return out;
}

EngineLaunch TestDownloadQueue::launch() const
{
    EngineLaunch l;
    if (m_noEngine) {
        l.problem = QStringLiteral("no engine here");
        return l;
    }
    l.program = m_engine;
    l.workingFolder = m_dir.path();
    return l;
}

void TestDownloadQueue::runsWaitingRowsInOrder()
{
    DownloadQueue queue([this] { return launch(); });
    queue.setAtOnce(1);
    queue.add(queued({"one"}));
    VYKYTitem done = queued({"two"});
    done.percentaje = StageCode::Done;
    done.Downloaded = true;
    queue.add(done);
    queue.add(queued({"three"}));
    queue.add(queued({})); // a row without arguments is never run
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    QVERIFY(queue.start());
    QVERIFY(queue.isRunning());
    QVERIFY(ended.wait(10000));
    QCOMPARE(runs(), (QList<QStringList>{{"one"}, {"three"}}));
    for (int row : {0, 1, 2})
        QCOMPARE(queue.at(row)->stage(), Download::Stage::Finished);
    QCOMPARE(queue.at(3)->stage(), Download::Stage::Waiting);
    // Nothing is left to start.
    QVERIFY(!queue.start());
    QVERIFY(!queue.isRunning());
}

void TestDownloadQueue::progressAndStages()
{
    setRules({QJsonObject{{"transcript", fixture("download-mp3-128k.out")}, {"chunk", 64}, {"sync", true}}});
    DownloadQueue queue([this] { return launch(); });
    Codes codes(queue);
    const quint64 id = queue.add(queued({"a"}));
    QSignalSpy named(&queue, &DownloadQueue::fileNamed);
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    queue.start();
    QVERIFY(ended.wait(10000));
    const QList<int> seen = codes.byId.value(id);
    QVERIFY(seen.contains(56));
    QCOMPARE(seen.mid(seen.indexOf(200)), (QList<int>{200, 300, 400, 100}));
    QVERIFY(!named.isEmpty());
    QVERIFY(queue.find(id)->file().endsWith(QStringLiteral(".mp3")));
}

void TestDownloadQueue::progressNeverGoesBack_data()
{
    QTest::addColumn<int>("chunk"); // bytes per read
    QTest::newRow("every byte a read") << 1;
    QTest::newRow("7-byte reads") << 7;
    QTest::newRow("one read") << 0;
}

// A read that ends inside a progress line shows new digits over the old ones
// (" 1" over "  9.5%" reads 19.5%): such a line is not yet progress.
void TestDownloadQueue::progressNeverGoesBack()
{
    QFETCH(int, chunk);
    const QString text = QStringLiteral("[download] Destination: /m/x.webm\n"
                                        "\r[download]   9.5% of 1.00MiB\r[download]  10.0% of 1.00MiB"
                                        "\r[download]  19.9% of 1.00MiB\r[download]  20.0% of 1.00MiB"
                                        "\r[download]  99.0% of 1.00MiB\r[download] 100% of 1.00MiB\n"
                                        "[ExtractAudio] Destination: /m/x.mp3\n");
    QJsonObject rule{{"text", text}, {"sync", true}};
    if (chunk > 0)
        rule.insert("chunk", chunk);
    setRules({rule});
    DownloadQueue queue([this] { return launch(); });
    Codes codes(queue);
    const quint64 id = queue.add(queued({"a"}));
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    queue.start();
    QVERIFY(ended.wait(20000));
    QCOMPARE(codes.byId.value(id), (QList<int>{0, 9, 10, 19, 20, 99, 200, 100}));
}

void TestDownloadQueue::severalAtOnce_data()
{
    QTest::addColumn<int>("atOnce");
    QTest::newRow("one after another") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("four") << 4;
}

// Each row's engine prints its progress slowly; never more than atOnce run,
// and with more than one their progress interleaves.
void TestDownloadQueue::severalAtOnce()
{
    QFETCH(int, atOnce);
    QString text;
    for (int p = 10; p <= 100; p += 10)
        text += QStringLiteral("[download]  %1.0% of 1.00MiB\n").arg(p);
    setRules({QJsonObject{{"text", text}, {"chunk", 27}, {"delayMs", 40}}});
    DownloadQueue queue([this] { return launch(); });
    queue.setAtOnce(atOnce);
    // The rows whose download progressed, in turn.
    QList<quint64> order;
    connect(&queue, &DownloadQueue::changed, &queue, [&](quint64 id) {
        const Download *d = queue.find(id);
        const bool progressed = d->stage() == Download::Stage::Downloading && d->percent() > 0 && d->percent() < 100;
        if (progressed && (order.isEmpty() || order.last() != id))
            order << id;
    });
    int most = 0;
    connect(&queue, &DownloadQueue::changed, &queue, [&] { most = qMax(most, fetching(queue)); });
    for (int i = 0; i < 6; ++i)
        queue.add(queued({QStringLiteral("row%1").arg(i)}, QStringLiteral("t%1").arg(i)));
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    queue.start();
    QCOMPARE(downloading(queue), atOnce);
    QVERIFY(ended.wait(30000));
    QCOMPARE(most, atOnce);
    QCOMPARE(runs().size(), 6);
    for (const Download *d : queue.rows())
        QCOMPARE(d->stage(), Download::Stage::Finished);
    // One after another, each row's download progresses in one stretch; at
    // once, the rows take turns.
    if (atOnce == 1)
        QCOMPARE(order.size(), 6);
    else
        QVERIFY2(order.size() > 12, qPrintable(QString::number(order.size())));
}

// One at a time means one fetching: while a row's engine converts its file,
// the next row already fetches. Each such pair is one fetch and one convert.
void TestDownloadQueue::convertingRowLetsTheNextOneFetch()
{
    const QByteArray fetched = "[download] Destination: x.webm\n[download] 100% of 1.00MiB\n"
                               "[ExtractAudio] Destination: x.mp3\n";
    setRules({QJsonObject{{"text", QString::fromUtf8(fetched + "Deleting original file x.webm\n")},
                          {"chunks", QJsonArray{fetched.size()}},
                          {"delayMs", 600}}});
    DownloadQueue queue([this] { return launch(); });
    queue.setAtOnce(1);
    int mostEngines = 0;
    int mostFetching = 0;
    connect(&queue, &DownloadQueue::changed, &queue, [&] {
        mostFetching = qMax(mostFetching, fetching(queue));
        mostEngines = qMax(mostEngines, downloading(queue));
    });
    for (int i = 0; i < 4; ++i)
        queue.add(queued({QStringLiteral("row%1").arg(i)}, QStringLiteral("t%1").arg(i)));
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    queue.start();
    QVERIFY(ended.wait(30000));
    QVERIFY(mostFetching <= 1);
    QCOMPARE(mostEngines, 2);
    for (const Download *d : queue.rows())
        QCOMPARE(d->stage(), Download::Stage::Finished);
}

// One at a time: the next engine gets going in the last second the engine
// before it expects to fetch, not before.
void TestDownloadQueue::lastSecondLetsTheNextOneStart()
{
    const QByteArray early = "[download] Destination: x.webm\n[download]  50.0% of 1.00MiB at 100.00KiB/s ETA 00:05\n";
    const QByteArray late = "[download]  90.0% of 1.00MiB at 100.00KiB/s ETA 00:01\n";
    setRules({QJsonObject{{"text", QString::fromUtf8(early + late + "[download] 100% of 1.00MiB in 00:00:06\n")},
                          {"chunks", QJsonArray{early.size(), late.size()}},
                          {"delayMs", 700}}});
    DownloadQueue queue([this] { return launch(); });
    queue.setAtOnce(1);
    const quint64 first = queue.add(queued({"one"}, "t1"));
    const quint64 second = queue.add(queued({"two"}, "t2"));
    QList<int> firstPercentWhenSecondStarted;
    connect(&queue, &DownloadQueue::changed, &queue, [&](quint64 id) {
        if (id == second && firstPercentWhenSecondStarted.isEmpty() && queue.find(second)->engineRunning())
            firstPercentWhenSecondStarted << (queue.find(first)->engineRunning() ? queue.find(first)->percent() : -1);
    });
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    queue.start();
    QVERIFY(ended.wait(20000));
    QCOMPARE(firstPercentWhenSecondStarted, QList<int>{90});
    QCOMPARE(queue.find(second)->stage(), Download::Stage::Finished);
}

void TestDownloadQueue::failedRowQueueGoesOn()
{
    setRules({QJsonObject{{"match", "gone"}, {"transcript", fixture("download-404.out")}, {"exit", 1}},
              QJsonObject{{"match", "fine"}, {"transcript", fixture("download-wav.out")}}});
    DownloadQueue queue([this] { return launch(); });
    queue.setAtOnce(1);
    const quint64 gone = queue.add(queued({"gone"}));
    const quint64 fine = queue.add(queued({"fine"}));
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    queue.start();
    QVERIFY(ended.wait(10000));
    const Download *failed = queue.find(gone);
    QCOMPARE(failed->stage(), Download::Stage::Failed);
    QCOMPARE(failed->item().percentaje, StageCode::Failed);
    QVERIFY(failed->error().startsWith("ERROR: [generic] None: Unable to download webpage"));
    QCOMPARE(queue.find(fine)->stage(), Download::Stage::Finished);

    // A retry fetches it again, and it finishes this time.
    setRules({});
    queue.retry(gone);
    QVERIFY(ended.wait(10000));
    QCOMPARE(queue.find(gone)->stage(), Download::Stage::Finished);
    QVERIFY(queue.find(gone)->error().isEmpty());
    QCOMPARE(runs().size(), 3);
}

void TestDownloadQueue::cancelOneRowOthersGoOn()
{
    setRules({QJsonObject{{"match", "slow"}, {"text", "[download]  45.3% of 1MiB\n"}, {"hang", true}},
              QJsonObject{{"match", "quick"}, {"text", "[download] 100% of 1MiB\n"}, {"delayMs", 200}}});
    DownloadQueue queue([this] { return launch(); });
    queue.setAtOnce(2);
    const quint64 slow = queue.add(queued({"slow"}));
    const quint64 quick = queue.add(queued({"quick"}, QStringLiteral("q")));
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    QSignalSpy canceled(queue.find(slow), &Download::canceled);
    queue.start();
    QTRY_COMPARE_WITH_TIMEOUT(queue.find(slow)->item().percentaje, 45, 10000);
    queue.cancel(slow);
    QVERIFY(canceled.wait(10000));
    QCOMPARE(queue.find(slow)->stage(), Download::Stage::Waiting);
    QCOMPARE(queue.find(slow)->item().percentaje, 0);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
    QCOMPARE(queue.find(quick)->stage(), Download::Stage::Finished);
    // The cancelled row was not started again by itself.
    QCOMPARE(runs().size(), 2);
}

// Removing the row that runs stops its engine and takes the row away; the
// queue goes on with the rows that wait.
void TestDownloadQueue::removeRunningRowQueueGoesOn()
{
    setRules({QJsonObject{{"match", "first"}, {"text", "[download]  12.0% of 1MiB\n"}, {"hang", true}}});
    DownloadQueue queue([this] { return launch(); });
    queue.setAtOnce(1);
    const quint64 first = queue.add(queued({"first"}));
    queue.add(queued({"second"}));
    queue.add(queued({"third"}));
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    QSignalSpy removed(&queue, &DownloadQueue::removed);
    queue.start();
    QTRY_COMPARE_WITH_TIMEOUT(queue.find(first)->item().percentaje, 12, 10000);
    queue.remove(first);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(queue.count(), 2);
    QVERIFY(ended.wait(10000));
    QCOMPARE(runs(), (QList<QStringList>{{"first"}, {"second"}, {"third"}}));
    for (const Download *d : queue.rows())
        QCOMPARE(d->stage(), Download::Stage::Finished);
}

void TestDownloadQueue::removeLeavesOnlyPartialFilesOfItsFolder()
{
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QString name = folder.filePath(QStringLiteral("Song.webm"));
    const QString outside = elsewhere.filePath(QStringLiteral("Song.webm"));
    const QString text = QStringLiteral("[download] Destination: %1\n[download] Destination: %2\n"
                                        "[download]  30.0% of 1MiB\n")
                             .arg(name, outside);
    setRules({QJsonObject{{"text", text}, {"hang", true}}});
    const QStringList left{name + ".part", name + ".ytdl", name + ".part-Frag3", folder.filePath("Song.webp")};
    const QStringList kept{folder.filePath("Other.mp3"), folder.filePath("Song.mp3.txt"), outside + ".part"};
    for (const QString &f : left + kept) {
        QFile file(f);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    DownloadQueue queue([this] { return launch(); });
    const quint64 id = queue.add(queued({"row"}, QStringLiteral("Song"), folder.path() + QLatin1Char('/')));
    queue.start();
    QTRY_COMPARE_WITH_TIMEOUT(queue.find(id)->item().percentaje, 30, 10000);
    queue.remove(id);
    for (const QString &f : left)
        QTRY_VERIFY2_WITH_TIMEOUT(!QFile::exists(f), qPrintable(f), 10000);
    for (const QString &f : kept)
        QVERIFY2(QFile::exists(f), qPrintable(f));
}

// Two rows that would write the same file never run at once: the second
// waits for the first.
void TestDownloadQueue::sameFileNeverTwiceAtOnce()
{
    setRules({QJsonObject{{"text", "[download]  50.0% of 1MiB\n[download] 100% of 1MiB\n"}, {"chunk", 27}, {"delayMs", 150}}});
    DownloadQueue queue([this] { return launch(); });
    queue.setAtOnce(3);
    queue.add(queued({"a"}, QStringLiteral("Same"), QStringLiteral("/m/")));
    queue.add(queued({"b"}, QStringLiteral("same"), QStringLiteral("/m/")));
    queue.add(queued({"c"}, QStringLiteral("Other"), QStringLiteral("/m/")));
    int most = 0;
    connect(&queue, &DownloadQueue::changed, &queue, [&] {
        if (queue.at(0)->engineRunning() && queue.at(1)->engineRunning())
            most = 2;
    });
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    queue.start();
    QCOMPARE(downloading(queue), 2);
    QVERIFY(!queue.at(1)->engineRunning());
    QVERIFY(ended.wait(10000));
    QCOMPARE(most, 0);
    QCOMPARE(runs().size(), 3);
}

void TestDownloadQueue::missingEngineStopsQueue()
{
    m_noEngine = true;
    DownloadQueue queue([this] { return launch(); });
    queue.add(queued({"a"}));
    queue.add(queued({"b"}));
    QSignalSpy failed(&queue, &DownloadQueue::engineFailed);
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    queue.start();
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), QStringLiteral("no engine here"));
    QCOMPARE(queue.at(0)->stage(), Download::Stage::Failed);
    // Every further row would fail the same way: it was not tried.
    QCOMPARE(queue.at(1)->stage(), Download::Stage::Waiting);
}

void TestDownloadQueue::stopEndsEveryRow()
{
    setRules({QJsonObject{{"text", "[download]  20.0% of 1MiB\n"}, {"hang", true}, {"child", true}}});
    DownloadQueue queue([this] { return launch(); });
    queue.setAtOnce(3);
    for (int i = 0; i < 5; ++i)
        queue.add(queued({QStringLiteral("r%1").arg(i)}, QStringLiteral("t%1").arg(i)));
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    queue.start();
    QTRY_COMPARE_WITH_TIMEOUT(queue.at(2)->item().percentaje, 20, 10000);
    QCOMPARE(downloading(queue), 3);
    queue.stop();
    QVERIFY(queue.isRunning()); // until every engine has ended
    QVERIFY(ended.wait(10000));
    QCOMPARE(queue.activeCount(), 0);
    for (const Download *d : queue.rows())
        QCOMPARE(d->stage(), Download::Stage::Waiting);
    // Nothing was started after the stop.
    QTest::qWait(200);
    QVERIFY(runs().size() <= 3);
}

// The site limits the first run: the queue waits with the row, counting
// down, starts nothing else meanwhile, and the row's second run fetches it.
void TestDownloadQueue::siteLimitedRowWaitsAndIsTriedOnceMore()
{
    setRules({QJsonObject{{"match", "limited"},
                          {"text", "ERROR: [youtube] abc: Unable to download API page: HTTP Error 429: Too Many Requests\n"},
                          {"exit", 1}}});
    DownloadQueue queue([this] { return launch(); });
    queue.setSiteLimitPause(1500);
    queue.setAtOnce(1);
    const quint64 id = queue.add(queued({"limited"}));
    queue.add(queued({"after"}));
    QList<int> waits;
    bool othersStarted = false;
    connect(&queue, &DownloadQueue::changed, &queue, [&](quint64 changed) {
        const int code = queue.find(changed)->item().percentaje;
        if (changed == id && code >= StageCode::Paused) {
            if (waits.isEmpty()) // the site lets it through now
                setRules({QJsonObject{{"transcript", fixture("download-wav.out")}}});
            waits << code;
            othersStarted = othersStarted || queue.at(1)->engineRunning();
        }
    });
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    queue.start();
    QTRY_VERIFY_WITH_TIMEOUT(!waits.isEmpty(), 10000);
    QVERIFY(queue.find(id)->error().contains(QStringLiteral("HTTP Error 429")));
    QVERIFY(queue.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
    QCOMPARE(runs().size(), 3);
    QCOMPARE(runs().at(1), QStringList{"limited"});
    QCOMPARE(queue.find(id)->item().percentaje, StageCode::Done);
    QVERIFY(!othersStarted);
    // Counted down in whole seconds, never up, from the whole pause.
    QCOMPARE(waits.first(), StageCode::Paused + 2);
    QCOMPARE(waits.last(), StageCode::Paused + 1);
    for (int i = 1; i < waits.size(); ++i)
        QVERIFY(waits.at(i) <= waits.at(i - 1));
}

// Limited again after the pause: the row fails, and the rows after it are
// fetched as always.
void TestDownloadQueue::siteLimitedTwiceFailsAndQueueGoesOn()
{
    setRules({QJsonObject{{"match", "limited"},
                          {"text", QString::fromUtf8("ERROR: [youtube] abc: This content isn\xE2\x80\x99t available, try again later.\n")},
                          {"exit", 1}},
              QJsonObject{{"match", "fine"}, {"transcript", fixture("download-wav.out")}}});
    DownloadQueue queue([this] { return launch(); });
    queue.setSiteLimitPause(50);
    queue.setAtOnce(1);
    queue.add(queued({"limited"}));
    queue.add(queued({"fine"}));
    queue.add(queued({"fine"}, QStringLiteral("t2")));
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    queue.start();
    QVERIFY(ended.wait(10000));
    const QList<QStringList> all = runs();
    QCOMPARE(all.size(), 4);
    QCOMPARE(all.at(0), QStringList{"limited"});
    QCOMPARE(all.at(1), QStringList{"limited"});
    QCOMPARE(queue.at(0)->item().percentaje, StageCode::Failed);
    QVERIFY(queue.at(0)->error().contains(QStringLiteral("try again later")));
    QCOMPARE(queue.at(1)->item().percentaje, StageCode::Done);
    QCOMPARE(queue.at(2)->item().percentaje, StageCode::Done);
}

// Cancelled while it waits: the row waits as any other, and nothing runs
// later by itself.
void TestDownloadQueue::cancelDuringSiteLimitPause()
{
    setRules({QJsonObject{{"text", "ERROR: [youtube] abc: HTTP Error 429: Too Many Requests\n"}, {"exit", 1}}});
    DownloadQueue queue([this] { return launch(); });
    queue.setSiteLimitPause(60000);
    const quint64 id = queue.add(queued({"row"}));
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    queue.start();
    QTRY_VERIFY_WITH_TIMEOUT(queue.find(id)->pausedFor() > 0, 10000);
    QVERIFY(queue.isRunning());
    queue.cancel(id);
    QCOMPARE(queue.find(id)->item().percentaje, StageCode::Waiting);
    QCOMPARE(queue.find(id)->pausedFor(), 0);
    QTRY_COMPARE(ended.count(), 1);
    QTest::qWait(1200); // a tick of the pause would have come by now
    QCOMPARE(runs().size(), 1);
    // The next start tries it again, with a pause of its own.
    queue.start();
    QTRY_COMPARE_WITH_TIMEOUT(runs().size(), 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(queue.find(id)->pausedFor() > 0, 10000);
    queue.stop();
    QTRY_COMPARE(ended.count(), 2);
}

void TestDownloadQueue::clearFinishedKeepsTheRest()
{
    DownloadQueue queue([this] { return launch(); });
    QStringList order;
    for (const char *name : {"a", "b", "c", "d"}) {
        VYKYTitem item = queued({QString::fromLatin1(name)}, QString::fromLatin1(name));
        if (QByteArray(name) == "a" || QByteArray(name) == "c") {
            item.percentaje = StageCode::Done;
            item.Downloaded = true;
        }
        queue.add(item);
    }
    QSignalSpy removed(&queue, &DownloadQueue::removed);
    queue.clearFinished();
    QCOMPARE(removed.count(), 2);
    QCOMPARE(queue.count(), 2);
    QCOMPARE(queue.at(0)->item().title, QStringLiteral("b"));
    QCOMPARE(queue.at(1)->item().title, QStringLiteral("d"));
    queue.clearAll();
    QCOMPARE(queue.count(), 0);
}

void TestDownloadQueue::archivedRowIsDownloadedBefore_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("code"); // the row's code after the first run
    const QString skipped = QStringLiteral("[generic] Extracting URL: http://x/a\n[generic] a: Extracting information\n");
    QTest::newRow("skipped, as the engine says it now")
        << skipped + "[download] Clip title has already been recorded in the archive\n" << StageCode::DownloadedBefore;
    QTest::newRow("skipped, the id known before the look-up")
        << skipped + "[download] abc: has already been recorded in the archive\n" << StageCode::DownloadedBefore;
    QTest::newRow("skipped, as older engines said it")
        << skipped + "[download] Clip title has already been recorded in archive\n" << StageCode::DownloadedBefore;
    QTest::newRow("a title quoting the words is fetched")
        << "[download] Destination: /m/Clip has already been recorded in the archive.mp4\n"
           "[download] 100% of 1.00KiB\n"
        << StageCode::Done;
    QTest::newRow("in the folder already is no archive")
        << "[download] /m/a.mp4 has already been downloaded\n" << StageCode::AlreadyThere;
}

// A row the download archive lists ends as "downloaded before": neither
// failed nor finished with a file. Download again fetches that row at once,
// its arguments without the archive.
void TestDownloadQueue::archivedRowIsDownloadedBefore()
{
    QFETCH(QString, output);
    QFETCH(int, code);
    const QStringList withArchive{"http://x/a", "-o", "/m/%(title)s.%(ext)s", "--limit-rate", "2M",
                                  "--download-archive", "/c/archive.txt"};
    setRules({QJsonObject{{"match", "--download-archive"}, {"text", output}},
              QJsonObject{{"text", "[download] Destination: /m/a.mp4\n[download] 100% of 1.00KiB\n"}}});
    DownloadQueue queue([this] { return launch(); });
    const quint64 id = queue.add(queued(withArchive));
    QSignalSpy ended(&queue, &DownloadQueue::ended);
    QVERIFY(queue.start());
    QVERIFY(ended.wait(10000));
    Download *d = queue.find(id);
    QCOMPARE(d->item().percentaje, code);
    QVERIFY(d->ended());
    QVERIFY(d->item().Downloaded);
    QVERIFY(d->error().isEmpty());
    if (code != StageCode::DownloadedBefore) {
        QCOMPARE(d->stage(), Download::Stage::Finished);
        return;
    }
    QCOMPARE(d->stage(), Download::Stage::DownloadedBefore);
    QVERIFY(d->file().isEmpty());
    QVERIFY(!d->wantsNormalising());
    QCOMPARE(queueEndText(queue.rows()), QStringLiteral("Queue ended: 0 finished, 1 downloaded before, 0 failed"));
    QCOMPARE(queue.pendingCount(), 0);

    // The row comes back from the kept list as it was.
    Download kept(7, d->item());
    QCOMPARE(kept.stage(), Download::Stage::DownloadedBefore);
    QCOMPARE(kept.item().percentaje, StageCode::DownloadedBefore);

    queue.downloadAgain(id);
    QVERIFY(queue.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(d->item().percentaje, int(StageCode::Done), 10000);
    QCOMPARE(d->file(), QStringLiteral("/m/a.mp4"));
    const QList<QStringList> got = runs();
    QCOMPARE(got.size(), 2);
    QCOMPARE(got.at(0), withArchive);
    QCOMPARE(got.at(1), (QStringList{"http://x/a", "-o", "/m/%(title)s.%(ext)s", "--limit-rate", "2M"}));
    // Only a row downloaded before is fetched again this way.
    queue.downloadAgain(id);
    QTest::qWait(50);
    QCOMPARE(runs().size(), 2);
}

QTEST_GUILESS_MAIN(TestDownloadQueue)
#include "tst_downloadqueue.moc"
