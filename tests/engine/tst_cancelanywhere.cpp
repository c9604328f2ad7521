// Cancel at random points of a queue row's run (progress, extraction,
// tags, cover) with the fake engine at a steady pace: the cancel completes,
// afterwards no engine process of ours runs, the row is back to waiting and
// not shown as done, the queue has ended, and the next start runs it to the
// end.
#include "engine/DownloadQueue.h"
#include "engine/VYKYouTubeApi.h"
#include "support/FakeEngineDir.h"
#include "support/ProcessProbe.h"

#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

class tst_cancelanywhere : public QObject {
    Q_OBJECT

private slots:
    void cancelAnywhere()
    {
        FakeEngineDir engine;
        QVERIFY(engine.isValid());
        QTemporaryDir dir;
        const QString pidFile = dir.filePath(QStringLiteral("pids"));
        QJsonObject rule = FakeEngineDir::rule(QStringLiteral("--extract-audio"),
                                               QStringLiteral("download-mp3-128k.out"));
        rule.insert("chunk", 48);
        rule.insert("delayMs", 8);
        rule.insert("child", true); // as the engine's ffmpeg
        rule.insert("pidFile", pidFile);
        engine.setRules({rule});

        VYKYouTubeApi api;
        DownloadQueue &queue = *api.DownloadList;
        VYKYTitem item;
        item.title = QStringLiteral("t");
        item.Sufijo = QStringList{QStringLiteral("http://127.0.0.1:9/watch?v=x"), QStringLiteral("--extract-audio")};
        quint64 id = 0;
        QList<int> seen;
        // A row that ended before the cancel point is taken away and queued
        // afresh, waiting.
        const auto addRow = [&] {
            id = queue.add(item);
            QObject::connect(queue.find(id), &Download::changed, &queue, [&, d = queue.find(id)] {
                seen << d->item().percentaje;
            });
        };
        addRow();

        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        constexpr int Points = 100;
        int cancelled = 0;
        QSet<int> stagesCancelled;
        for (int i = 0; i < Points; ++i) {
            const QString where = QStringLiteral("seed %1, point %2").arg(seed).arg(i);
            QFile::remove(pidFile);
            seen.clear();
            QVERIFY(api.downloadall());
            Download *d = queue.find(id);
            QVERIFY(d->engineRunning());
            const QList<qint64> pids = ProcessProbe::waitForPidFile(pidFile);
            QCOMPARE(pids.size(), 2);
            QTest::qWait(int(random.bounded(0, 400)));
            if (!d->engineRunning()) {
                // The run ended first: nothing to cancel.
                QCOMPARE(d->stage(), Download::Stage::Finished);
                QCOMPARE(d->item().percentaje, 100);
                QTRY_VERIFY(!queue.isRunning());
                queue.remove(id);
                addRow();
                continue;
            }
            ++cancelled;
            stagesCancelled << (seen.isEmpty() ? 0 : seen.last());
            QSignalSpy canceled(d, &Download::canceled);
            QSignalSpy ended(&queue, &DownloadQueue::ended);
            queue.cancel(id);
            QVERIFY2(canceled.wait(10000), qPrintable(where));
            QVERIFY2(ended.count() == 1 || ended.wait(10000), qPrintable(where));
            QVERIFY2(!d->engineRunning() && !queue.isRunning(), qPrintable(where));
            QCOMPARE(d->stage(), Download::Stage::Waiting);
            QCOMPARE(d->item().percentaje, 0);
            QVERIFY(!d->item().Downloaded);
            for (qint64 pid : pids)
                QTRY_VERIFY2(!ProcessProbe::isAlive(pid), qPrintable(where));
            // The engine is gone: a finished row is never reached after a cancel.
            QCoreApplication::processEvents();
            QCOMPARE(d->stage(), Download::Stage::Waiting);
            QCOMPARE(d->item().percentaje, 0);
            QCOMPARE(seen.last(), 0);
        }
        // Most points fall inside the run.
        QVERIFY2(cancelled > Points / 2, qPrintable(QString::number(cancelled)));
        qInfo("cancel points tried: %d, %d inside a run (seed %u); stage codes cancelled at: %s", Points,
              cancelled, seed,
              qPrintable([&] {
                  QStringList s;
                  for (int c : stagesCancelled)
                      s << QString::number(c);
                  s.sort();
                  return s.join(' ');
              }()));

        // And the next start runs the item to the end.
        QFile::remove(pidFile);
        QSignalSpy ended(&queue, &DownloadQueue::ended);
        QVERIFY(api.downloadall());
        QVERIFY(ended.wait(30000));
        QCOMPARE(queue.find(id)->stage(), Download::Stage::Finished);
        QCOMPARE(queue.find(id)->item().percentaje, 100);
        QVERIFY(queue.find(id)->item().Downloaded);
        // The stand-in's child sleeps on where a real ffmpeg would have ended
        // before the engine: it is ours to end here.
        const QList<qint64> pids = ProcessProbe::readPidFile(pidFile);
        QCOMPARE(pids.size(), 2);
        QTRY_VERIFY(!ProcessProbe::isAlive(pids.at(0)));
        ::kill(pid_t(pids.at(1)), SIGKILL);
    }
};

QTEST_GUILESS_MAIN(tst_cancelanywhere)
#include "tst_cancelanywhere.moc"
