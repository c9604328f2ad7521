// A user's day with the download queue in the real window, with the fake
// engine: nothing is stopped without asking, the row menu acts on its own
// row, Start says when there is nothing to do, and the list outlives the
// program.
#include "WindowFixture.h"

#include "controls/TjoyButton.h"
#include "engine/QueueFile.h"
#include "engine/SiteAddress.h"
#include "engine/EngineArgs.h"
#include "engine/DownloadQueue.h"
#include "frontend/DownloadListModel.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/QueueKeeper.h"
#include "frontend/ResultsModel.h"
#include "frontend/SearchPanel.h"
#include "frontend/SinglePanel.h"
#include "settings/MessageBoxCatcher.h"
#include "support/ProcessProbe.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QApplication>
#include <QTimer>
#include <QDesktopServices>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

namespace {

VYKYTitem entry(int n)
{
    VYKYTitem item;
    item.videoId = QStringLiteral("id%1").arg(n);
    item.title = QStringLiteral("Title %1").arg(n);
    item.duration = QStringLiteral("0:03:0%1").arg(n);
    return item;
}

// What a rule matches to take the audio download of video id alone (every
// audio download's arguments hold "id3", of "-id3v2_version").
QJsonArray audioOf(const QString &id)
{
    return QJsonArray{SiteAddress::watchUrl(id), "--extract-audio"};
}

// A download that stays at its first per cent until it is stopped.
QJsonObject hangingDownload(const QString &id)
{
    return QJsonObject{{"match", audioOf(id)},
                       {"text", "[download]   1.0% of 1.00MiB at 1.00KiB/s ETA 10:00\n"},
                       {"hang", true}};
}

// A download that names its file in folder, climbs from 10 to 50 per cent
// one step every stepMs, and stays there until it is stopped.
QJsonObject climbingDownload(const QString &id, const QString &folder, int stepMs)
{
    QString text = QStringLiteral("[download] Destination: %1%2.m4a\n").arg(folder, id);
    QJsonArray chunks{text.toUtf8().size()};
    for (int percent = 10; percent <= 50; percent += 10) {
        const QString line = QStringLiteral("[download]  %1.0% of 1.00MiB at 1.00KiB/s ETA 00:10\n").arg(percent);
        chunks.append(line.toUtf8().size());
        text += line;
    }
    return QJsonObject{{"match", audioOf(id)},
                       {"text", text},
                       {"chunks", chunks},
                       {"delayMs", stepMs},
                       {"hang", true}};
}

int runsOf(const FakeEngineDir &engine, const QString &id)
{
    int n = 0;
    for (const QStringList &args : engine.recordedArguments())
        n += args.contains(SiteAddress::watchUrl(id)) ? 1 : 0;
    return n;
}

// The settings store the settings window keeps "Downloads at once" in.
QSettings userStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VYK"),
                     QStringLiteral("VYK Clipvane"));
}

} // namespace

class tst_queue : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> w;

    DownloadsPanel *downloads() const { return w->main->downloadsPanel(); }
    VYKYouTubeApi *driver() const { return w->driver(); }
    DownloadQueue *queue() const { return w->driver()->DownloadList; }
    const VYKYTitem &row(int i) const { return queue()->at(i)->item(); }
    bool queueIdle() const { return !queue()->isRunning() && !driver()->busy(); }
    // The titles of the rows whose engine runs, in their order.
    QStringList runningTitles() const
    {
        QStringList titles;
        for (const Download *d : queue()->rows())
            if (d->engineRunning())
                titles << d->item().title;
        return titles;
    }
    QStringList titles() const
    {
        QStringList all;
        for (const Download *d : queue()->rows())
            all << d->item().title;
        return all;
    }

    // Opens the window with the engine's rules and queues rows 0..count-1,
    // fetched atOnce at a time.
    void openWith(const QJsonArray &rules, int count, int atOnce = 1)
    {
        w = std::make_unique<WindowFixture>();
        w->useRules(rules);
        openRows(count, atOnce);
    }
    // The same for a fixture made, and its rules given, by the test.
    void openRows(int count, int atOnce = 1)
    {
        QVERIFY(w->open());
        QTRY_VERIFY(!driver()->busy());
        queue()->setAtOnce(atOnce);
        DownloadChoice choice;
        choice.audioEntry = 3;
        for (int i = 0; i < count; ++i)
            downloads()->appendItem(makeQueueItem(entry(i), choice, w->downloadFolder()));
        w->main->TBSearch->setCurrentWidget(w->main->TBDownloads);
        w->engine->clearRecords();
    }
    // Starts the queue and waits until row is being fetched.
    void startUntilRunning(int i)
    {
        QTest::mouseClick(downloads()->joyButton7, Qt::LeftButton);
        QTRY_VERIFY(queue()->at(i)->engineRunning());
        QTRY_VERIFY(row(i).percentaje > 0);
    }
    void select(int i)
    {
        downloads()->Dview->setCurrentIndex(downloads()->model()->index(i, 0));
    }
    // The row's menu as it opens over the row.
    void menuOn(int i)
    {
        select(i);
        downloads()->DescargasPopupPopup();
    }

private slots:
    void cleanup()
    {
        w.reset();
        userStore().remove(QStringLiteral("Downloads/atOnce"));
    }

    void startWithNothingToDoSaysSo_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("status");
        QTest::newRow("empty list") << 0 << "Nothing to download: the list is empty.";
        QTest::newRow("every row finished") << 2 << "Nothing to download: every row is finished.";
    }
    void startWithNothingToDoSaysSo()
    {
        QFETCH(int, rows);
        openWith({}, 0);
        DownloadChoice choice;
        choice.audioEntry = 3;
        for (int i = 0; i < rows; ++i) {
            VYKYTitem item = makeQueueItem(entry(i), choice, w->downloadFolder());
            item.Downloaded = true;
            item.percentaje = StageCode::Done;
            downloads()->appendItem(item);
        }
        QTest::mouseClick(downloads()->joyButton7, Qt::LeftButton);
        QVERIFY(!queue()->isRunning());
        QTEST(w->main->mstat->text(), "status");
        QVERIFY(w->engine->recordedArguments().isEmpty());
        QCoreApplication::processEvents();
        QVERIFY(!downloads()->startDown());
    }

    // The buttons that would stop a running download ask first; No leaves
    // it running, Yes stops it and does what was asked. The engine update
    // stops every running row of the queue and the queue goes on after it;
    // a check or another single download stops the single download.
    void askBeforeStoppingADownload_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("question");
        for (bool yes : {false, true}) {
            const char *answer = yes ? "yes" : "no";
            QTest::newRow(qPrintable(QStringLiteral("update, two rows running, %1").arg(answer)))
                << "update" << yes << "2 downloads are running. Stop them and update the video engine?";
            QTest::newRow(qPrintable(QStringLiteral("single check, %1").arg(answer)))
                << "check" << yes << "A download is running. Stop it and check this address?";
            QTest::newRow(qPrintable(QStringLiteral("single download, %1").arg(answer)))
                << "download" << yes << "A download is running. Stop it and download this video?";
        }
    }
    void askBeforeStoppingADownload()
    {
        QFETCH(QString, button);
        QFETCH(bool, yes);
        const bool update = button == QStringLiteral("update");
        openWith({hangingDownload("id0"), hangingDownload("id1"), hangingDownload("single"),
                  FakeEngineDir::rule("--update", "update-offline.out")},
                 update ? 2 : 0, 2);
        SinglePanel *p = w->main->singlePanel();
        p->txtVideoURL->setText(QStringLiteral("https://example.org/v"));
        if (update) {
            startUntilRunning(0);
            startUntilRunning(1);
        } else {
            w->main->TBSearch->setCurrentWidget(w->main->Searchs);
            p->checkFound(QStringLiteral("A title"), QStringLiteral("single"));
            QVERIFY(p->bdownload->isEnabled());
            p->bdownloadClick();
            QTRY_VERIFY(driver()->downloadRunning());
            QTRY_COMPARE(runsOf(*w->engine, QStringLiteral("single")), 1);
            // Another video is checked while it runs.
            p->checkFound(QStringLiteral("Other title"), QStringLiteral("other"));
        }
        const int runsBefore = int(w->engine->recordedArguments().size());

        {
            MessageBoxCatcher catcher(yes ? QMessageBox::Yes : QMessageBox::No);
            if (update)
                QTest::mouseClick(w->main->bupdate, Qt::LeftButton);
            else if (button == QStringLiteral("check"))
                p->bffd1Click();
            else
                p->bdownloadClick();
            QTRY_COMPARE(catcher.texts.size(), 1);
            QTEST(catcher.texts.first(), "question");
        }
        if (!yes) {
            QCoreApplication::processEvents();
            if (update)
                QCOMPARE(runningTitles(), (QStringList{"Title 0", "Title 1"}));
            else
                QCOMPARE(driver()->runKind(), VYKYouTubeApi::RunKind::Single);
            QCOMPARE(w->engine->recordedArguments().size(), runsBefore);
            return;
        }
        QTRY_VERIFY(w->engine->recordedArguments().size() > runsBefore);
        const QStringList next = w->engine->recordedArguments().at(runsBefore);
        if (update) {
            // Every row stopped before the engine was updated.
            QVERIFY(next.contains(QStringLiteral("--update")));
            // Once the engine is updated, the queue goes on with its rows.
            QTRY_COMPARE(runsOf(*w->engine, QStringLiteral("id0")), 2);
            QTRY_COMPARE(runsOf(*w->engine, QStringLiteral("id1")), 2);
            QTRY_COMPARE(runningTitles(), (QStringList{"Title 0", "Title 1"}));
        } else {
            QVERIFY(!next.contains(SiteAddress::watchUrl(QStringLiteral("single"))));
            QVERIFY(next.contains(button == QStringLiteral("check") ? QStringLiteral("https://example.org/v")
                                                                   : SiteAddress::watchUrl(QStringLiteral("other"))));
            QTRY_VERIFY(!driver()->busy() && !driver()->stopping());
        }
    }

    // Adding to a running queue stops nothing: the new rows are fetched after.
    void addingKeepsTheQueueRunning()
    {
        QJsonObject slow = FakeEngineDir::rule("--extract-audio", "download-mp3-128k.out");
        slow.insert(QStringLiteral("chunk"), 64);
        slow.insert(QStringLiteral("delayMs"), 100);
        openWith({slow}, 1);
        startUntilRunning(0);
        emit driver()->searchEntry(entry(5));
        w->main->searchPanel()->resultsModel()->setChecked(0, true);
        w->main->AddDownloadClick();
        QCOMPARE(downloads()->model()->rowCount(), 2);
        QCOMPARE(runningTitles(), QStringList{"Title 0"});
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), 60000);
        QVERIFY(row(0).Downloaded);
        QVERIFY(row(1).Downloaded);
        QCOMPARE(runsOf(*w->engine, QStringLiteral("id0")), 1);
        QCOMPARE(runsOf(*w->engine, QStringLiteral("id5")), 1);
        QCOMPARE(w->main->mstat->text(), QStringLiteral("Queue ended: 2 finished, 0 failed"));
    }

    // Cancel stops the row it is chosen on; the queue goes on with the next
    // and leaves the cancelled row waiting until the next start.
    void cancelStopsTheRunningRow()
    {
        openWith({hangingDownload("id0")}, 2);
        startUntilRunning(0);
        // The whole queue's progress in the status line.
        QCOMPARE(w->main->mstat->text(), QStringLiteral("Downloading 1 of 2 (0%)"));
        QTest::qWait(100);
        QVERIFY(w->main->grab().save(QCoreApplication::applicationDirPath()
                                     + QStringLiteral("/overall-progress.png")));
        menuOn(1);
        QVERIFY(!downloads()->CancelDownload1->isEnabled());
        menuOn(0);
        QVERIFY(downloads()->CancelDownload1->isEnabled());
        downloads()->CancelDownload1->trigger();
        QTRY_VERIFY(queueIdle());
        QCOMPARE(row(0).percentaje, StageCode::Waiting);
        QVERIFY(row(1).Downloaded);
        QCOMPARE(runsOf(*w->engine, QStringLiteral("id0")), 1);
        QCOMPARE(downloads()->model()->rowCount(), 2);
        QCOMPARE(w->main->mstat->text(), QStringLiteral("Queue ended: 1 finished, 0 failed"));
    }

    // The menu acts on its row: Cancel only for the running one; Remove for
    // any. Removing the running row stops its engine, removes what it had
    // half written and lets the queue go on with the next waiting row.
    void rowMenuActsOnItsRow_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("runningAfter");
        QTest::newRow("finished row above") << 0 << false << "Title 1";
        QTest::newRow("running row") << 1 << true << "Title 2";
        QTest::newRow("waiting row below") << 2 << false << "Title 1";
    }
    void rowMenuActsOnItsRow()
    {
        QFETCH(int, removed);
        QFETCH(bool, cancel);
        QFETCH(QString, runningAfter);
        w = std::make_unique<WindowFixture>();
        const QString folder = w->downloadFolder();
        w->useRules({FakeEngineDir::rule("id0", "download-mp3-128k.out"), climbingDownload("id1", folder, 10),
                     hangingDownload("id2")});
        openRows(3);
        const QString partial = folder + QStringLiteral("id1.m4a.part");
        const QString other = folder + QStringLiteral("someone else's.m4a.part");
        for (const QString &f : {partial, other}) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        startUntilRunning(1);
        QVERIFY(row(0).Downloaded);

        menuOn(removed);
        QCOMPARE(downloads()->CancelDownload1->isEnabled(), cancel);
        QVERIFY(downloads()->RemoveItem1->isEnabled());
        downloads()->RemoveItem1->trigger();
        QCOMPARE(downloads()->model()->rowCount(), 2);
        QVERIFY(!titles().contains(QStringLiteral("Title %1").arg(removed)));
        QTRY_COMPARE(runningTitles(), QStringList{runningAfter});
        QVERIFY(queue()->isRunning());
        QCOMPARE(runsOf(*w->engine, QStringLiteral("id1")), 1);
        QTRY_COMPARE(runsOf(*w->engine, QStringLiteral("id2")), removed == 1 ? 1 : 0);
        // Only the removed running row's half-written file goes.
        QTRY_COMPARE(QFile::exists(partial), removed != 1);
        QVERIFY(QFile::exists(other));
    }

    // "Downloads at once" in the settings window reaches the queue at once,
    // and again at the next start: as many rows run together as it says.
    void atOnceSettingReachesTheQueue_data()
    {
        QTest::addColumn<int>("atOnce");
        QTest::newRow("one after another") << 1;
        QTest::newRow("three") << 3;
        QTest::newRow("the most") << 4;
    }
    void atOnceSettingReachesTheQueue()
    {
        QFETCH(int, atOnce);
        QJsonArray rules;
        for (int i = 0; i < 5; ++i)
            rules.append(hangingDownload(QStringLiteral("id%1").arg(i)));
        openWith(rules, 0);
        QCOMPARE(queue()->atOnce(), 1);
        // As the user sets it: the settings window, its spin box, Save.
        bool saved = false;
        QTimer::singleShot(0, this, [&] {
            auto *settings = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!settings)
                return;
            auto *spin = settings->findChild<QSpinBox *>(QStringLiteral("AtOnce"));
            if (!spin)
                return settings->reject();
            spin->setFocus();
            spin->selectAll();
            QTest::keyClicks(spin, QString::number(atOnce));
            QTest::mouseClick(settings->findChild<QPushButton *>(QStringLiteral("Button3")), Qt::LeftButton);
            saved = true;
        });
        QTest::mouseClick(w->main->bconfig, Qt::LeftButton);
        QVERIFY(saved);
        QCOMPARE(queue()->atOnce(), atOnce);

        const auto runsAsSet = [&] {
            DownloadChoice choice;
            choice.audioEntry = 3;
            for (int i = 0; i < 5; ++i)
                downloads()->appendItem(makeQueueItem(entry(i), choice, w->downloadFolder()));
            QTest::mouseClick(downloads()->joyButton7, Qt::LeftButton);
            QStringList expected;
            for (int i = 0; i < atOnce; ++i)
                expected << QStringLiteral("Title %1").arg(i);
            QTRY_COMPARE(runningTitles(), expected);
            // No more than that, however long the rows run.
            QTest::qWait(300);
            QCOMPARE(runningTitles(), expected);
        };
        runsAsSet();
        if (QTest::currentTestFailed())
            return;
        // Started anew, the window gives the queue the kept number.
        w->main.reset();
        w->config.reset();
        QVERIFY(w->open());
        QTRY_VERIFY(!driver()->busy());
        QCOMPARE(queue()->atOnce(), atOnce);
        {
            MessageBoxCatcher catcher(QMessageBox::Yes);
            downloads()->bclearallClick();
        }
        QCOMPARE(queue()->count(), 0);
        runsAsSet();
    }

    // Several rows at once in the window: their progress interleaves, each
    // in its own row; one fails, one is cancelled from its menu, a waiting
    // and a running row are removed, and the others go on all the while.
    // Start, Retry and the Clear buttons hold while several run.
    void severalRowsAtOnce()
    {
        w = std::make_unique<WindowFixture>();
        const QString folder = w->downloadFolder();
        w->useRules({climbingDownload("id0", folder, 120), climbingDownload("id1", folder, 120),
                     QJsonObject{{"match", audioOf("id2")}, {"text", "ERROR: boom\n"}, {"exit", 1}},
                     hangingDownload("id3"), climbingDownload("id4", folder, 10),
                     FakeEngineDir::rule("id5", "download-mp3-128k.out"), hangingDownload("id6")});
        // What the list is told to draw, row by row, as it is told.
        QList<QPair<QString, int>> drawn;
        openRows(0, 3);
        connect(downloads()->model(), &QAbstractItemModel::dataChanged, this,
                [&](const QModelIndex &from) {
                    const QModelIndex status = from.siblingAtColumn(DownloadListModel::Status);
                    drawn.append({from.siblingAtColumn(DownloadListModel::Title).data().toString(),
                                  status.data(DownloadListModel::StatusCodeRole).toInt()});
                });
        DownloadChoice choice;
        choice.audioEntry = 3;
        for (int i = 0; i < 7; ++i)
            downloads()->appendItem(makeQueueItem(entry(i), choice, folder));
        const auto statusOf = [&](int i) {
            return downloads()->model()->index(i, DownloadListModel::Status).data(DownloadListModel::StatusCodeRole).toInt();
        };

        QTest::mouseClick(downloads()->joyButton7, Qt::LeftButton);
        // Rows 0 and 1 climb side by side; row 2 fails and row 3 takes its place.
        QTRY_COMPARE(statusOf(2), StageCode::Failed);
        QTRY_COMPARE(runningTitles(), (QStringList{"Title 0", "Title 1", "Title 3"}));
        QTRY_COMPARE(statusOf(0), 50);
        QTRY_COMPARE(statusOf(1), 50);
        const auto steps = [&](const QString &title) {
            QList<int> at;
            for (int i = 0; i < drawn.size(); ++i)
                if (drawn.at(i).first == title && drawn.at(i).second > 1 && drawn.at(i).second < StageCode::Done)
                    at << i;
            return at;
        };
        const QList<int> steps0 = steps(QStringLiteral("Title 0"));
        const QList<int> steps1 = steps(QStringLiteral("Title 1"));
        QCOMPARE(steps0.size(), 5);
        QCOMPARE(steps1.size(), 5);
        // Interleaved: each row moved on while the other was half way.
        QVERIFY2(steps1.first() < steps0.last() && steps0.first() < steps1.last(),
                 qPrintable(QStringLiteral("row 0 at %1..%2, row 1 at %3..%4")
                                .arg(steps0.first()).arg(steps0.last()).arg(steps1.first()).arg(steps1.last())));
        QCOMPARE(statusOf(3), 1);
        // The last row started is the fourth of seven: 0, 1 at 50%, 2 done
        // (failed), 3 at 1%, the rest not begun.
        QTRY_COMPARE(w->main->mstat->text(), QStringLiteral("Downloading 4 of 7 (28%)"));
        QVERIFY(downloads()->startDown());
        QTest::qWait(100);
        QVERIFY(w->main->grab().save(QCoreApplication::applicationDirPath()
                                     + QStringLiteral("/several-at-once.png")));

        // Start and the Clear buttons change nothing while rows run.
        QTest::mouseClick(downloads()->joyButton7, Qt::LeftButton);
        QVERIFY(downloads()->startDown());
        QTest::mouseClick(downloads()->bclearall, Qt::LeftButton);
        QTest::mouseClick(downloads()->bcleardownloaded, Qt::LeftButton);
        QCOMPARE(queue()->count(), 7);
        QCOMPARE(runsOf(*w->engine, QStringLiteral("id0")), 1);

        // Cancel on row 3: it waits, row 4 takes its place, 0 and 1 go on.
        menuOn(1);
        QVERIFY(downloads()->CancelDownload1->isEnabled());
        menuOn(4);
        QVERIFY(!downloads()->CancelDownload1->isEnabled());
        menuOn(3);
        QVERIFY(downloads()->CancelDownload1->isEnabled());
        downloads()->CancelDownload1->trigger();
        QTRY_COMPARE(runningTitles(), (QStringList{"Title 0", "Title 1", "Title 4"}));
        QCOMPARE(queue()->at(3)->stage(), Download::Stage::Waiting);
        QCOMPARE(statusOf(3), StageCode::Waiting);

        // Remove the waiting row 6: it never runs, nothing else changes.
        menuOn(6);
        downloads()->RemoveItem1->trigger();
        QCOMPARE(titles(), (QStringList{"Title 0", "Title 1", "Title 2", "Title 3", "Title 4", "Title 5"}));
        QCOMPARE(runningTitles(), (QStringList{"Title 0", "Title 1", "Title 4"}));

        // Remove the running row 4: its engine stops, its half-written file
        // goes, and the queue goes on with row 5, which finishes.
        QTRY_COMPARE(statusOf(4), 50);
        const QString partial = folder + QStringLiteral("id4.m4a.part");
        QFile part(partial);
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.close();
        menuOn(4);
        QVERIFY(downloads()->CancelDownload1->isEnabled());
        downloads()->RemoveItem1->trigger();
        QCOMPARE(titles(), (QStringList{"Title 0", "Title 1", "Title 2", "Title 3", "Title 5"}));
        QTRY_VERIFY(!QFile::exists(partial));
        QTRY_VERIFY(row(4).Downloaded);
        QCOMPARE(runningTitles(), (QStringList{"Title 0", "Title 1"}));
        QVERIFY(queue()->isRunning());
        QCOMPARE(runsOf(*w->engine, QStringLiteral("id6")), 0);

        // Retry on the failed row runs it beside the others.
        menuOn(2);
        QVERIFY(downloads()->Retry1->isEnabled());
        downloads()->Retry1->trigger();
        QTRY_COMPARE(runsOf(*w->engine, QStringLiteral("id2")), 2);
        QTRY_COMPARE(statusOf(2), StageCode::Failed);
        QCOMPARE(runningTitles(), (QStringList{"Title 0", "Title 1"}));
        QCOMPARE(runsOf(*w->engine, QStringLiteral("id0")), 1);
        QCOMPARE(runsOf(*w->engine, QStringLiteral("id1")), 1);

        // Stop: every row stops, and the queue ends with what it did.
        QTest::mouseClick(downloads()->bcancel, Qt::LeftButton);
        QTRY_VERIFY(queueIdle());
        QCOMPARE(runningTitles(), QStringList());
        QCOMPARE(w->main->mstat->text(), QStringLiteral("Queue ended: 1 finished, 1 failed"));
        QVERIFY(!downloads()->startDown());
        for (int i : {0, 1, 3})
            QCOMPARE(statusOf(i), StageCode::Waiting);
        // Once stopped, Clear Downloaded takes the finished row away.
        QTest::mouseClick(downloads()->bcleardownloaded, Qt::LeftButton);
        QCOMPARE(titles(), (QStringList{"Title 0", "Title 1", "Title 2", "Title 3"}));
    }

    // The list outlives the program: the rows that were running come back
    // waiting, and what each had half written is gone; a finished row stays
    // finished and nobody else's file is touched.
    void keptListComesBackAfterRestart()
    {
        w = std::make_unique<WindowFixture>();
        const QString folder = w->downloadFolder();
        QStringList partials;
        QJsonArray rules{FakeEngineDir::rule("id0", "download-mp3-128k.out")};
        for (int i = 1; i <= 3; ++i) {
            const QString id = QStringLiteral("id%1").arg(i);
            rules.append(climbingDownload(id, folder, 10));
            partials << folder + id + QStringLiteral(".m4a.part");
        }
        w->useRules(rules);
        openRows(5, 3);
        const QString other = folder + QStringLiteral("someone else's.m4a.part");
        for (const QString &f : partials + QStringList{other}) {
            QFile part(f);
            QVERIFY(part.open(QIODevice::WriteOnly));
        }
        QTest::mouseClick(downloads()->joyButton7, Qt::LeftButton);
        QTRY_COMPARE(runningTitles(), (QStringList{"Title 1", "Title 2", "Title 3"}));
        QVERIFY(row(0).Downloaded);
        const QString kept = w->settingsDir.filePath(QString::fromLatin1(QueueFile::FileName));
        const auto keptAsHalfWritten = [&] {
            QFile f(kept);
            const QStringList half =
                QueueFile::loadQueue(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray()).halfWritten;
            return std::all_of(partials.cbegin(), partials.cend(), [&](const QString &p) { return half.contains(p); })
                && !half.contains(other);
        };
        QTRY_VERIFY(keptAsHalfWritten());

        // The program goes without closing: what is on disk is all there is.
        w->main.reset();
        w->config.reset();
        QVERIFY(w->open());
        QTRY_VERIFY(!driver()->busy());
        QCOMPARE(titles(), (QStringList{"Title 0", "Title 1", "Title 2", "Title 3", "Title 4"}));
        QVERIFY(row(0).Downloaded);
        DownloadChoice choice;
        choice.audioEntry = 3;
        for (int i = 1; i < 5; ++i) {
            QCOMPARE(queue()->at(i)->stage(), Download::Stage::Waiting);
            QCOMPARE(row(i).percentaje, StageCode::Waiting);
            QVERIFY(!row(i).Downloaded);
            QCOMPARE(row(i).Sufijo, makeQueueItem(entry(i), choice, folder).Sufijo);
        }
        for (const QString &f : std::as_const(partials))
            QVERIFY2(!QFile::exists(f), qPrintable(f));
        QVERIFY(QFile::exists(other));
        QVERIFY(!queue()->isRunning());
        QVERIFY(!w->reporter()->current());
        w->main->TBSearch->setCurrentWidget(w->main->TBDownloads);
        QTest::qWait(100);
        QVERIFY(w->main->grab().save(QCoreApplication::applicationDirPath()
                                     + QStringLiteral("/kept-list-after-restart.png")));
    }

    void damagedKeptListIsSetAside()
    {
        w = std::make_unique<WindowFixture>();
        const QString kept = w->settingsDir.filePath(QString::fromLatin1(QueueFile::FileName));
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": 1, \"rows\": [{\"title\": \"cut");
        file.close();
        QVERIFY(w->open());
        QTRY_VERIFY(w->reporter()->current());
        const QString text = w->takeMessage();
        QVERIFY2(text.startsWith(QStringLiteral("The kept download list could not be read")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("queue.json.damaged")), qPrintable(text));
        QCOMPARE(downloads()->model()->rowCount(), 0);
        QVERIFY(QFile::exists(kept + QStringLiteral(".damaged")));
        // The next change writes a good list in its place.
        downloads()->appendItem(makeQueueItem(entry(0), DownloadChoice(), w->downloadFolder()));
        QTRY_VERIFY(QFile::exists(kept));
        QFile again(kept);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(QueueFile::loadQueue(again.readAll()).rows.size(), 1);
    }

    // Rows kept with their download options come back, a row downloaded
    // before as it was; a row naming another archive than the one beside the
    // settings is left out, as the engine would write into that file.
    void keptRowsWithOptions()
    {
        w = std::make_unique<WindowFixture>();
        const QString folder = w->downloadFolder();
        DownloadChoice choice;
        choice.audio = false;
        choice.options.subtitles = DownloadOptions::Subtitles::Embed;
        choice.options.splitChapters = true;
        choice.options.rateLimit = QStringLiteral("2M");
        choice.options.archiveFile = DownloadArgs::archiveFile(w->settingsDir.path());
        VYKYTitem own = makeQueueItem(entry(0), choice, folder);
        own.percentaje = StageCode::DownloadedBefore;
        own.Downloaded = true;
        choice.options.archiveFile = w->settingsDir.filePath(QStringLiteral("elsewhere/archive.txt"));
        const VYKYTitem other = makeQueueItem(entry(1), choice, folder);
        QVERIFY(!own.Sufijo.isEmpty() && !other.Sufijo.isEmpty());
        const QString kept = w->settingsDir.filePath(QString::fromLatin1(QueueFile::FileName));
        QVERIFY(QueueFile::writeQueueFile(kept, QueueFile::saveQueue({QueueFile::KeptRow{own, false, {}}, QueueFile::KeptRow{other, false, {}}})));
        QVERIFY(w->open());
        QTRY_VERIFY(w->reporter()->current());
        const QString text = w->takeMessage();
        QVERIFY2(text.startsWith(QStringLiteral("1 row(s) of the kept download list were left out")), qPrintable(text));
        QCOMPARE(titles(), QStringList{own.title});
        QCOMPARE(row(0).Sufijo, own.Sufijo);
        QCOMPARE(queue()->at(0)->stage(), Download::Stage::DownloadedBefore);
    }

    // A settings folder that takes no kept list (read-only, or full) is
    // said once, not once per change of the queue; the queue goes on as the
    // user left it, the file on disk stays the last whole list, and once the
    // folder takes files again the list is kept whole.
    void keptListThatCannotBeSavedIsSaidOnce_data()
    {
        QTest::addColumn<bool>("full");
        QTest::newRow("read-only folder") << false;
        QTest::newRow("full folder") << true;
    }
    void keptListThatCannotBeSavedIsSaidOnce()
    {
        QFETCH(bool, full);
        // Root writes into a read-only folder all the same: as root the
        // folder is a small file system of its own, made read-only or filled.
        const bool root = ::geteuid() == 0;
        if (full && !root)
            QSKIP("filling a small file system needs root to mount one");
        w = std::make_unique<WindowFixture>();
        const QString settings = w->settingsDir.path();
        const QByteArray mountPoint = QFile::encodeName(settings);
        if (root)
            QVERIFY2(::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=256k") == 0, strerror(errno));
        const auto restore = qScopeGuard([&] {
            if (root)
                ::umount2(mountPoint.constData(), MNT_DETACH);
            else
                QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        w->useRules({FakeEngineDir::rule("id0", "download-mp3-128k.out"), hangingDownload("id1")});
        QVERIFY(w->open());
        QTRY_VERIFY(!driver()->busy());
        queue()->setAtOnce(1);
        DownloadChoice choice;
        choice.audioEntry = 3;
        for (int i = 0; i < 3; ++i)
            downloads()->appendItem(makeQueueItem(entry(i), choice, w->downloadFolder()));
        w->main->TBSearch->setCurrentWidget(w->main->TBDownloads);
        const QString kept = w->settingsDir.filePath(QString::fromLatin1(QueueFile::FileName));
        const auto keptTitles = [&kept] {
            QFile f(kept);
            QStringList titles;
            if (f.open(QIODevice::ReadOnly))
                for (const VYKYTitem &item : QueueFile::loadQueue(f.readAll()).rows)
                    titles << item.title;
            return titles;
        };
        const QStringList before{"Title 0", "Title 1", "Title 2"};
        QTRY_COMPARE(keptTitles(), before);
        auto *keeper = w->main->findChild<QueueKeeper *>();
        QVERIFY(keeper);

        const QString filler = w->settingsDir.filePath(QStringLiteral("filler"));
        if (full) {
            QFile f(filler);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (f.write(block) == block.size()) {
            }
        } else if (root) {
            QVERIFY2(::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=256k") == 0,
                     strerror(errno));
        } else {
            QVERIFY(QFile::setPermissions(settings, QFile::ReadOwner | QFile::ExeOwner));
        }

        // A run changes its rows many times; the user closes the message
        // and changes the queue again, and again it cannot be kept.
        MessageBoxCatcher catcher;
        startUntilRunning(1);
        QVERIFY(row(0).Downloaded);
        QTRY_COMPARE(catcher.texts.size(), 1);
        QVERIFY2(catcher.texts.first().contains(QDir::toNativeSeparators(kept)), qPrintable(catcher.texts.first()));
        QTRY_VERIFY(!w->reporter()->current());
        downloads()->appendItem(makeQueueItem(entry(3), choice, w->downloadFolder()));
        QVERIFY(!keeper->saveNow());
        downloads()->RemoveItemAt(2);
        QVERIFY(!keeper->saveNow());
        QCOMPARE(keptTitles(), before);

        const QStringList after{"Title 0", "Title 1", "Title 3"};
        QCOMPARE(titles(), after);
        QVERIFY(row(0).Downloaded);
        QCOMPARE(runningTitles(), QStringList{"Title 1"});
        QVERIFY(row(1).percentaje > 0 && !row(1).Downloaded);
        QCOMPARE(row(2).percentaje, StageCode::Waiting);
        QCOMPARE(downloads()->model()->rowCount(), 3);

        // The folder takes files again: the list as it is now is kept.
        if (full)
            QVERIFY(QFile::remove(filler));
        else if (root)
            QVERIFY2(::mount("tmpfs", mountPoint.constData(), "tmpfs", MS_REMOUNT, "size=256k") == 0, strerror(errno));
        else
            QVERIFY(QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(keeper->saveNow());
        QCOMPARE(keptTitles(), after);
        QCoreApplication::processEvents();
        QCOMPARE(catcher.texts.size(), 1);
    }

    // A failed row is fetched again from its menu, or with all failed rows.
    void retryFetchesFailedRowsAgain_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("Retry on the row") << false;
        QTest::newRow("Retry failed") << true;
    }
    void retryFetchesFailedRowsAgain()
    {
        QFETCH(bool, all);
        const QJsonObject fails{{"match", "--extract-audio"}, {"text", "ERROR: boom\n"}, {"exit", 1}};
        openWith({fails}, 2);
        QTest::mouseClick(downloads()->joyButton7, Qt::LeftButton);
        QTRY_VERIFY(queueIdle());
        for (int i = 0; i < 2; ++i)
            QCOMPARE(row(i).percentaje, StageCode::Failed);
        w->engine->setRules({FakeEngineDir::rule("--extract-audio", "download-mp3-128k.out")});

        select(1);
        downloads()->DescargasPopupPopup();
        QVERIFY(downloads()->Retry1->isEnabled());
        QVERIFY(downloads()->RetryFailed1->isEnabled());
        (all ? downloads()->RetryFailed1 : downloads()->Retry1)->trigger();
        QTRY_VERIFY(queueIdle());
        QVERIFY(row(1).Downloaded);
        QCOMPARE(row(0).Downloaded, all);
        QCOMPARE(runsOf(*w->engine, QStringLiteral("id1")), 2);
        QCOMPARE(runsOf(*w->engine, QStringLiteral("id0")), all ? 2 : 1);
        downloads()->DescargasPopupPopup();
        QVERIFY(!downloads()->Retry1->isEnabled());
        QCOMPARE(downloads()->RetryFailed1->isEnabled(), !all);
    }

    // The engine dies part-way through a row: the row says "Failed" and, on
    // hovering, which engine stopped how; the window goes on with the next
    // row and answers the next search.
    void crashedEngineFailsItsRowOnly()
    {
        const QJsonObject crashes{{"match", QJsonArray{"id0", "--extract-audio"}},
                                  {"text", "[download]  42.0% of 1.00MiB\n"},
                                  {"crash", 11}};
        openWith({crashes, FakeEngineDir::rule("--extract-audio", "download-mp3-128k.out"),
                  QJsonObject{{"match", "ytsearch"}, {"listing", 2}}},
                 2);
        QTest::mouseClick(downloads()->joyButton7, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), 30000);
        const QModelIndex failed = downloads()->model()->index(0, DownloadListModel::Status);
        QCOMPARE(failed.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Failed"));
        const QString why = failed.data(Qt::ToolTipRole).toString();
        QVERIFY2(why.contains(driver()->enginePath()) && why.contains(QStringLiteral("signal 11")), qPrintable(why));
        QVERIFY(row(1).Downloaded);
        QCOMPARE(w->takeMessage(), QString());

        w->main->TBSearch->setCurrentWidget(w->main->Searchs);
        SearchPanel *search = w->main->searchPanel();
        QTest::keyClicks(search->SearchEdit, QStringLiteral("after the crash"));
        QTest::mouseClick(search->joyButton5, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(search->ListView->model()->rowCount(), 2, 30000);
    }

    // A finished row opens the file the engine named, and shows its folder.
    void finishedRowOpensItsFile()
    {
        w = std::make_unique<WindowFixture>();
        const QString folder = w->downloadFolder();
        const QString mp3 = folder + QString::fromUtf8("Tales \xE2\x82\xAC@ 1.mp3");
        w->useRules({QJsonObject{{"match", "--extract-audio"},
                                 {"text", QStringLiteral("[download] Destination: %1Tales.webm\n"
                                                         "[ExtractAudio] Destination: %2\n"
                                                         "Deleting original file %1Tales.webm\n").arg(folder, mp3)}}});
        QVERIFY(w->open());
        QTRY_VERIFY(!driver()->busy());
        downloads()->appendItem(makeQueueItem(entry(0), DownloadChoice(), folder));
        w->main->TBSearch->setCurrentWidget(w->main->TBDownloads);
        QTest::mouseClick(downloads()->joyButton7, Qt::LeftButton);
        QTRY_VERIFY(queueIdle());
        QCOMPARE(row(0).file, mp3);

        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        select(0);
        downloads()->DescargasPopupPopup();
        QVERIFY2(!downloads()->OpenFile1->isEnabled(), "no file there yet");
        QFile file(mp3);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        downloads()->DescargasPopupPopup();
        QVERIFY(downloads()->OpenFile1->isEnabled());
        downloads()->ShowInFolder1->trigger();
        QTreeView *view = downloads()->Dview;
        const QPoint cell = view->visualRect(downloads()->model()->index(0, 0)).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.opened, (QList<QUrl>{QUrl::fromLocalFile(QFileInfo(mp3).absolutePath()),
                                              QUrl::fromLocalFile(mp3)}));

        // The menu as the user sees it, over the row.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, cell, view->viewport()->mapToGlobal(cell));
        QApplication::sendEvent(view->viewport(), &menuEvent);
        QTRY_VERIFY(downloads()->DescargasPopup->isVisible());
        QTest::qWait(100);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
            QCoreApplication::applicationDirPath() + QStringLiteral("/row-menu.png")));
        downloads()->DescargasPopup->hide();
    }

    // A link dropped on the window is listed; other drops are refused.
    void droppedLinkIsListed_data()
    {
        QTest::addColumn<QString>("mime");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("listed"); // empty: the drop is refused
        QTest::newRow("browser link") << "url" << "https://example.org/watch?v=x1" << "https://example.org/watch?v=x1";
        QTest::newRow("text with blanks") << "text" << "  http://127.0.0.1:1/ld.html\n" << "http://127.0.0.1:1/ld.html";
        QTest::newRow("a file") << "url" << "file:///etc/passwd" << "";
        QTest::newRow("words") << "text" << "--exec rm" << "";
    }
    void droppedLinkIsListed()
    {
        QFETCH(QString, mime);
        QFETCH(QString, payload);
        QFETCH(QString, listed);
        openWith({}, 0);
        auto *data = new QMimeData;
        if (mime == QStringLiteral("url"))
            data->setUrls({QUrl(payload)});
        else
            data->setText(payload);
        const QPoint at = w->main->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->main.get(), &enter);
        QCOMPARE(enter.isAccepted(), !listed.isEmpty());
        QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->main.get(), &drop);
        delete data;
        if (listed.isEmpty()) {
            QVERIFY(w->main->searchPanel()->Edit2->text().isEmpty());
            QVERIFY(w->engine->recordedArguments().isEmpty());
            return;
        }
        QCOMPARE(w->main->searchPanel()->Edit2->text(), listed);
        QCOMPARE(w->main->TBSearch->currentWidget(), w->main->Searchs);
        QTRY_COMPARE(w->engine->recordedArguments().size(), 1);
        QVERIFY(w->engine->recordedArguments().first().contains(listed));
    }

    // The question counts the running rows and those waiting after them.
    // Yes stops every running row, and the window goes once the queue has
    // ended, with no engine left running.
    void closingWhileTheQueueRunsAsks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("atOnce");
        QTest::addColumn<QString>("question");
        const QString three = QStringLiteral(
            "A download is running and 2 more rows wait after it. Stop it and close VYK Clipvane?");
        QTest::newRow("no: the window stays") << false << 3 << 1 << three;
        QTest::newRow("yes: it closes") << true << 3 << 1 << three;
        QTest::newRow("one row, nothing after it")
            << false << 1 << 1 << "A download is running. Stop it and close VYK Clipvane?";
        QTest::newRow("two rows")
            << false << 2 << 1 << "A download is running and 1 more row waits after it. Stop it and close VYK Clipvane?";
        const QString several = QStringLiteral(
            "3 downloads are running and 2 more rows wait after them. Stop them and close VYK Clipvane?");
        QTest::newRow("three at once, no") << false << 5 << 3 << several;
        QTest::newRow("three at once, yes: it closes") << true << 5 << 3 << several;
        QTest::newRow("two at once, nothing after them")
            << false << 2 << 2 << "2 downloads are running. Stop them and close VYK Clipvane?";
    }
    void closingWhileTheQueueRunsAsks()
    {
        QFETCH(bool, yes);
        QFETCH(int, rows);
        QFETCH(int, atOnce);
        w = std::make_unique<WindowFixture>();
        QJsonArray rules;
        QStringList pidFiles;
        for (int i = 0; i < rows; ++i) {
            pidFiles << w->downloadDir.filePath(QStringLiteral("engine%1.pid").arg(i));
            QJsonObject hanging = hangingDownload(QStringLiteral("id%1").arg(i));
            hanging.insert(QStringLiteral("pidFile"), pidFiles.last());
            rules.append(hanging);
        }
        w->useRules(rules);
        openRows(rows, atOnce);
        QTest::mouseClick(downloads()->joyButton7, Qt::LeftButton);
        for (int i = 0; i < atOnce; ++i)
            QTRY_VERIFY(queue()->at(i)->engineRunning() && row(i).percentaje > 0);
        MessageBoxCatcher catcher(yes ? QMessageBox::Yes : QMessageBox::No);
        QTest::mouseClick(w->main->bclose, Qt::LeftButton);
        QCOMPARE(catcher.texts.size(), 1);
        QTEST(catcher.texts.first(), "question");
        if (!yes) {
            QTest::qWait(100);
            QVERIFY(w->main->isVisible());
            QCOMPARE(queue()->activeCount(), atOnce);
            return;
        }
        // The window goes once the queue has ended.
        QTRY_VERIFY(!w->main->isVisible());
        QVERIFY(!queue()->isRunning());
        QCOMPARE(queue()->activeCount(), 0);
        for (int i = 0; i < atOnce; ++i) {
            const QList<qint64> pids = ProcessProbe::readPidFile(pidFiles.at(i));
            QVERIFY(!pids.isEmpty());
            QTRY_VERIFY2(!ProcessProbe::isAlive(pids.first()), qPrintable(pidFiles.at(i)));
            QCOMPARE(row(i).percentaje, StageCode::Waiting);
        }
        for (int i = atOnce; i < rows; ++i)
            QVERIFY(!QFile::exists(pidFiles.at(i)));
    }

    // A question about stopping the download goes once that download has
    // ended by itself (it would be answered about nothing), and what was
    // asked for goes ahead.
    void stopQuestionGoesWhenTheDownloadEnds()
    {
        QJsonObject slow = FakeEngineDir::rule("--extract-audio", "download-mp3-128k.out");
        slow.insert(QStringLiteral("chunk"), 64);
        slow.insert(QStringLiteral("delayMs"), 100);
        openWith({slow, FakeEngineDir::rule("--update", "update-offline.out")}, 1);
        QTest::mouseClick(downloads()->joyButton7, Qt::LeftButton);
        QTRY_VERIFY(queue()->at(0)->engineRunning());
        // Watched from inside the question's own loop. Left unanswered; only
        // a question still open long after the download ended is answered
        // here, so that a failing run ends.
        bool askedWhileRunning = false;
        bool answeredHere = false;
        QElapsedTimer sinceEnd;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && queue()->activeCount() > 0)
                askedWhileRunning = true;
            if (queue()->activeCount() == 0 && !sinceEnd.isValid())
                sinceEnd.start();
            if (box && sinceEnd.isValid() && sinceEnd.elapsed() > 10000) {
                answeredHere = true;
                box->button(QMessageBox::No)->click();
            }
        });
        watch.start(10);
        QTest::mouseClick(w->main->bupdate, Qt::LeftButton); // returns once the question has gone
        watch.stop();
        QVERIFY(askedWhileRunning);
        QVERIFY(!answeredHere);
        QVERIFY(!queue()->isRunning());
        QVERIFY(row(0).Downloaded);
        QTRY_VERIFY(w->engine->recordedArguments().size() >= 2);
        QVERIFY(w->engine->recordedArguments().at(1).contains(QStringLiteral("--update")));
    }

    // A file the engine finds in the folder already is not downloaded: the
    // row says so, and the summary keeps it apart from the downloads; with
    // Normalize ticked the file is left as it was.
    void fileAlreadyInTheFolder_data()
    {
        QTest::addColumn<bool>("normalize");
        QTest::newRow("Normalize off") << false;
        QTest::newRow("Normalize on") << true;
    }

    void fileAlreadyInTheFolder()
    {
        QFETCH(bool, normalize);
        // The second row takes a few status passes, as a real one does.
        QJsonObject slow = FakeEngineDir::rule("id1", "download-mp3-128k.out");
        slow.insert(QStringLiteral("chunk"), 64);
        slow.insert(QStringLiteral("delayMs"), 100);
        openWith({QJsonObject{{"match", "id0"},
                              {"text", "[download] Title 0.mp3 has already been downloaded\n"}},
                  slow},
                 0);
        DownloadChoice choice;
        choice.audioEntry = 3;
        choice.normalize = normalize;
        for (int i = 0; i < 2; ++i)
            downloads()->appendItem(makeQueueItem(entry(i), choice, w->downloadFolder()));
        QTest::mouseClick(downloads()->joyButton7, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), 30000);
        const QModelIndex status0 = downloads()->model()->index(0, DownloadListModel::Status);
        const QModelIndex status1 = downloads()->model()->index(1, DownloadListModel::Status);
        QCOMPARE(status0.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Already in the folder"));
        QVERIFY(downloads()->model()->index(0, 0).data(Qt::AccessibleDescriptionRole).toString().isEmpty());
        if (normalize)
            return; // the fake engine's second file is not there to normalise
        QCOMPARE(status1.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Finished 100%"));
        QTRY_COMPARE(w->main->mstat->text(), QStringLiteral("Queue ended: 1 finished, 1 already in the folder, 0 failed"));
    }
};

QTEST_MAIN(tst_queue)
#include "tst_queue.moc"
