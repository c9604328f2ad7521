// The downloads tab driving the real driver, with the fake engine replaying
// recorded runs: rows follow the queue's changes to their last state, two
// running at once.
#include <QtTest>
#include <QAction>

#include "engine/DownloadQueue.h"
#include "engine/EngineWords.h"
#include "engine/VYKYouTubeApi.h"
#include "engine/EngineArgs.h"
#include "frontend/DownloadListModel.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/StatusDelegate.h"
#include "support/FakeEngineDir.h"

#include <QTreeView>

namespace {

VYKYTitem queued(const QString &id)
{
    VYKYTitem result;
    result.videoId = id;
    result.title = QStringLiteral("Title of ") + id;
    DownloadChoice choice;
    choice.audioEntry = 3; // MP3 128
    return makeQueueItem(result, choice, QStringLiteral("/home/user/Music/"));
}

int codeAt(const DownloadsPanel &panel, int row)
{
    return panel.model()
        ->index(row, DownloadListModel::Status)
        .data(DownloadListModel::StatusCodeRole)
        .toInt();
}

} // namespace

class tst_downloadsroad : public QObject {
    Q_OBJECT
private slots:
    void queueRunsToFinishedAndFailedRows()
    {
        FakeEngineDir fake;
        QVERIFY(fake.isValid());
        fake.setRules({FakeEngineDir::rule(QStringLiteral("v=good"),
                                           QStringLiteral("download-mp3-128k.out"), 0),
                       FakeEngineDir::rule(QStringLiteral("v=gone"),
                                           QStringLiteral("download-404.out"), 1)});

        VYKYouTubeApi driver;
        DownloadsPanel panel(driver.DownloadList);
        QMap<int, QList<int>> drawn; // row -> code shown after each change of it
        connect(panel.model(), &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex &from, const QModelIndex &to) {
                    for (int row = from.row(); row <= to.row(); ++row)
                        drawn[row] << codeAt(panel, row);
                });
        QSignalSpy ended(driver.DownloadList, &DownloadQueue::ended);
        panel.appendItem(queued(QStringLiteral("good")));
        panel.appendItem(queued(QStringLiteral("gone")));
        panel.appendItem(queued(QStringLiteral("good")));
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        QCOMPARE(driver.DownloadList->atOnce(), 2);
        QVERIFY(driver.downloadall());
        QVERIFY(ended.wait(30000));
        QVERIFY(!driver.DownloadList->isRunning());

        // Each row went through the stages the engine printed and ended as
        // the run ended; row i kept showing item i throughout.
        const QList<int> good = drawn.value(0);
        QVERIFY2(std::any_of(good.begin(), good.end(), [](int c) { return c > 0 && c < 100; }),
                 qPrintable(QStringLiteral("%1").arg(good.size())));
        QVERIFY(good.contains(200));
        QVERIFY(good.contains(300));
        QVERIFY(good.contains(400));
        QCOMPARE(good.last(), 100);
        QCOMPARE(drawn.value(2).last(), 100);
        QCOMPARE(codeAt(panel, 0), 100);
        QCOMPARE(statusText(statusLook(codeAt(panel, 0)).fraction, statusLook(100).text),
                 QStringLiteral("Finished 100%"));

        QCOMPARE(codeAt(panel, 1), StageCode::Failed);
        QCOMPARE(statusLook(codeAt(panel, 1)).text, QStringLiteral("Failed"));
        const QString tip = panel.model()->index(1, 0).data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.startsWith(QStringLiteral("ERROR:")) && tip.contains(QStringLiteral("404")),
                 qPrintable(tip));

        // The engine got each item's arguments, as the MP3 128 choice writes
        // them (two rows start together, in either order).
        QStringList runs;
        for (const QStringList &run : fake.recordedArguments())
            runs << run.join(QLatin1Char('\n'));
        QStringList expected;
        for (const char *id : {"good", "gone", "good"}) {
            const QStringList arguments{EngineWords::IgnoreConfig, DownloadArgs::watchAddress(id),
                                       "--user-agent", "default", "-i", "--no-playlist",
                                       "--extract-audio", "--audio-format", "mp3", "--audio-quality", "128k",
                                       "-o", "/home/user/Music/%(title)s.%(ext)s",
                                       "--embed-thumbnail", "--add-metadata",
                                       "--postprocessor-args", "-id3v2_version 3"};
            expected << arguments.join(QLatin1Char('\n'));
        }
        runs.sort();
        expected.sort();
        QCOMPARE(runs, expected);

        // Nothing runs: a failed or a finished row may go, and neither offers
        // a cancel; the failed one may be tried again.
        panel.Dview->setCurrentIndex(panel.model()->index(1, 0));
        panel.DescargasPopupPopup();
        QVERIFY(!panel.CancelDownload1->isEnabled());
        QVERIFY(panel.RemoveItem1->isEnabled());
        QVERIFY(panel.Retry1->isEnabled());
        panel.Dview->setCurrentIndex(panel.model()->index(0, 0));
        panel.DescargasPopupPopup();
        QVERIFY(!panel.CancelDownload1->isEnabled());
        QVERIFY(panel.RemoveItem1->isEnabled());
        QVERIFY(!panel.Retry1->isEnabled());

        // A new start tries the failed row again, and only it.
        fake.clearRecords();
        drawn.clear();
        QVERIFY(driver.downloadall());
        QVERIFY(ended.wait(30000));
        QCOMPARE(fake.recordedArguments().size(), 1);
        QCOMPARE(drawn.keys(), QList<int>{1});
        QCOMPARE(codeAt(panel, 1), StageCode::Failed);

        // Clearing the downloaded rows leaves the failed one, at row 0.
        panel.bcleardownloadedClick();
        QCOMPARE(driver.DownloadList->count(), 1);
        QCOMPARE(panel.model()->rowCount(), 1);
        QCOMPARE(driver.DownloadList->at(0)->item().videoId, QStringLiteral("gone"));
        QCOMPARE(codeAt(panel, 0), StageCode::Failed);
    }
};

QTEST_MAIN(tst_downloadsroad)
#include "tst_downloadsroad.moc"
