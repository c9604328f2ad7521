// A user's day with the download queue in the real window, with the fake
// engine: nothing is stopped without asking, the row menu acts on its own
// row, Start says when there is nothing to do, and the list outlives the
// program.
#include "WindowFixture.h"

#include "controls/TjoyButton.h"
#include "engine/QueueFile.h"
#include "engine/SiteAddress.h"
#include "engine/EngineArgs.h"
#include "frontend/DownloadListModel.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/QueueKeeper.h"
#include "frontend/ResultsModel.h"
#include "frontend/SearchPanel.h"
#include "frontend/SinglePanel.h"
#include "settings/MessageBoxCatcher.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QApplication>
#include <QTimer>
#include <QDesktopServices>
#include <QScreen>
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

// A download that stays at its first per cent until it is stopped.
QJsonObject hangingDownload(const QString &id)
{
    return QJsonObject{{"match", QJsonArray{id, "--extract-audio"}},
                       {"text", "[download]   1.0% of 1.00MiB at 1.00KiB/s ETA 10:00\n"},
                       {"hang", true}};
}

int runsOf(const FakeEngineDir &engine, const QString &id)
{
    int n = 0;
    for (const QStringList &args : engine.recordedArguments())
        n += args.contains(SiteAddress::watchUrl(id)) ? 1 : 0;
    return n;
}

} // namespace

class tst_queue : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> w;

    DownloadsPanel *downloads() const { return w->main->downloadsPanel(); }
    VYKYouTubeApi *driver() const { return w->driver(); }

    // Opens the window with the engine's rules and queues rows 0..count-1.
    void openWith(QJsonArray rules, int count)
    {
        w = std::make_unique<WindowFixture>();
        w->useRules(rules);
        QVERIFY(w->open());
        QTRY_VERIFY(!driver()->busy());
        DownloadChoice choice;
        choice.audioEntry = 3;
        for (int i = 0; i < count; ++i)
            downloads()->appendItem(makeQueueItem(entry(i), choice, w->downloadFolder()));
        w->main->TBSearch->setCurrentWidget(w->main->TBDownloads);
        w->engine->clearRecords();
    }
    // Starts the queue and waits until row is being fetched.
    void startUntilRunning(int row)
    {
        QTest::mouseClick(downloads()->joyButton7, Qt::LeftButton);
        QTRY_COMPARE(driver()->runningQueueRow(), row);
        QTRY_VERIFY(driver()->DownloadList.at(row).percentaje > 0);
    }
    void select(int row)
    {
        downloads()->Dview->setCurrentIndex(downloads()->model()->index(row, 0));
    }

private slots:
    void cleanup() { w.reset(); }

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
        openWith({}, rows);
        for (VYKYTitem &item : driver()->DownloadList) {
            item.Downloaded = true;
            item.percentaje = StageCode::Done;
        }
        QTest::mouseClick(downloads()->joyButton7, Qt::LeftButton);
        QVERIFY(!driver()->getdownloadproccess);
        QTEST(w->main->mstat->text(), "status");
        QVERIFY(w->engine->recordedArguments().isEmpty());
        w->main->Timer1Timer();
        QVERIFY(!downloads()->startDown());
    }

    // The buttons that would start another run ask first while a download
    // runs; No leaves it running, Yes stops it and does what was asked.
    void askBeforeStoppingTheQueue_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("question");
        for (bool yes : {false, true}) {
            const char *answer = yes ? "yes" : "no";
            QTest::newRow(qPrintable(QStringLiteral("update, %1").arg(answer)))
                << "update" << yes << "A download is running. Stop it and update the video engine?";
            QTest::newRow(qPrintable(QStringLiteral("single check, %1").arg(answer)))
                << "check" << yes << "A download is running. Stop it and check this address?";
            QTest::newRow(qPrintable(QStringLiteral("single download, %1").arg(answer)))
                << "download" << yes << "A download is running. Stop it and download this video?";
        }
    }
    void askBeforeStoppingTheQueue()
    {
        QFETCH(QString, button);
        QFETCH(bool, yes);
        openWith({hangingDownload("id0"), FakeEngineDir::rule("--update", "update-offline.out")}, 2);
        SinglePanel *p = w->main->singlePanel();
        p->txtVideoURL->setText(QStringLiteral("https://example.org/v"));
        driver()->idyt = QStringLiteral("single");
        driver()->DoMyYoutubeSingleEvent(-1, 0, QStringLiteral("FILENAME"), QStringLiteral("A title"),
                                         QStringLiteral("single"));
        QVERIFY(p->bdownload->isEnabled());
        startUntilRunning(0);

        {
            MessageBoxCatcher catcher(yes ? QMessageBox::Yes : QMessageBox::No);
            if (button == QStringLiteral("update"))
                QTest::mouseClick(w->main->bupdate, Qt::LeftButton);
            else if (button == QStringLiteral("check"))
                p->bffd1Click(); // the tab is locked while the queue runs
            else
                p->bdownloadClick();
            QTRY_COMPARE(catcher.texts.size(), 1);
            QTEST(catcher.texts.first(), "question");
        }
        if (!yes) {
            QCOMPARE(driver()->runningQueueRow(), 0);
            QCOMPARE(w->engine->recordedArguments().size(), 1);
            return;
        }
        QTRY_VERIFY(w->engine->recordedArguments().size() >= 2);
        QCOMPARE(driver()->DownloadList.at(0).percentaje, StageCode::Waiting);
        if (button == QStringLiteral("update")) {
            QVERIFY(w->engine->recordedArguments().at(1).contains(QStringLiteral("--update")));
            // Once the engine is idle again, the queue goes on with its row.
            QTRY_COMPARE(driver()->runningQueueRow(), 0);
            QTRY_COMPARE(runsOf(*w->engine, QStringLiteral("id0")), 2);
        } else {
            QTRY_VERIFY(!driver()->busy());
            QVERIFY(!driver()->getdownloadproccess);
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
        driver()->DoMyYoutubeSearch(entry(5), false);
        w->main->searchPanel()->resultsModel()->setChecked(0, true);
        w->main->AddDownloadClick();
        QCOMPARE(downloads()->model()->rowCount(), 2);
        QCOMPARE(driver()->runningQueueRow(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!driver()->getdownloadproccess && !driver()->busy(), 60000);
        QVERIFY(driver()->DownloadList.at(0).Downloaded);
        QVERIFY(driver()->DownloadList.at(1).Downloaded);
        QCOMPARE(runsOf(*w->engine, QStringLiteral("id0")), 1);
        QCOMPARE(runsOf(*w->engine, QStringLiteral("id5")), 1);
        w->main->Timer1Timer();
        QCOMPARE(w->main->mstat->text(), QStringLiteral("Queue ended: 2 finished, 0 failed"));
    }

    void cancelStopsTheRunningRow()
    {
        openWith({hangingDownload("id0")}, 2);
        startUntilRunning(0);
        // The whole queue's progress in the status line.
        QCOMPARE(w->main->mstat->text(), QStringLiteral("Downloading 1 of 2 (0%)"));
        QTest::qWait(100);
        QVERIFY(w->main->grab().save(QCoreApplication::applicationDirPath()
                                     + QStringLiteral("/overall-progress.png")));
        select(1);
        downloads()->DescargasPopupPopup();
        QVERIFY(!downloads()->CancelDownload1->isEnabled());
        select(0);
        downloads()->DescargasPopupPopup();
        QVERIFY(downloads()->CancelDownload1->isEnabled());
        downloads()->CancelDownload1->trigger();
        QTRY_VERIFY(!driver()->busy());
        QVERIFY(!driver()->getdownloadproccess);
        QCOMPARE(driver()->DownloadList.at(0).percentaje, StageCode::Waiting);
        QCOMPARE(downloads()->model()->rowCount(), 2);
    }

    // The menu acts on its row: Cancel only for the running one; Remove for
    // any, the running one after cancelling it, and the queue keeps its place.
    void rowMenuActsOnItsRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("runningAfter"); // queue row running after Remove
        QTest::newRow("finished row above") << 0 << false << 0;
        QTest::newRow("running row") << 1 << true << -1;
        QTest::newRow("waiting row below") << 2 << false << 1;
    }
    void rowMenuActsOnItsRow()
    {
        QFETCH(int, row);
        QFETCH(bool, cancel);
        QFETCH(int, runningAfter);
        openWith({FakeEngineDir::rule("id0", "download-mp3-128k.out"), hangingDownload("id1")}, 3);
        startUntilRunning(1);
        QVERIFY(driver()->DownloadList.at(0).Downloaded);

        select(row);
        downloads()->DescargasPopupPopup();
        QCOMPARE(downloads()->CancelDownload1->isEnabled(), cancel);
        QVERIFY(downloads()->RemoveItem1->isEnabled());
        downloads()->RemoveItem1->trigger();
        QCOMPARE(downloads()->model()->rowCount(), 2);
        QCOMPARE(driver()->runningQueueRow(), runningAfter);
        QStringList titles;
        for (const VYKYTitem &item : driver()->DownloadList)
            titles << item.title;
        QVERIFY(!titles.contains(QStringLiteral("Title %1").arg(row)));
        if (runningAfter >= 0)
            QCOMPARE(driver()->DownloadList.at(runningAfter).title, QStringLiteral("Title 1"));
        QCOMPARE(runsOf(*w->engine, QStringLiteral("id1")), 1);
    }

    // The list outlives the program: a row that was running comes back
    // waiting, and what it had half written is gone.
    void keptListComesBackAfterRestart()
    {
        w = std::make_unique<WindowFixture>();
        const QString folder = w->downloadFolder();
        const QString partial = folder + QStringLiteral("Title 1.mp4.part");
        QJsonObject writing = hangingDownload("id1");
        writing.insert(QStringLiteral("text"), QStringLiteral("[download] Destination: %1Title 1.mp4\n"
                                                              "[download]   1.0% of 1.00MiB\n").arg(folder));
        w->useRules({FakeEngineDir::rule("id0", "download-mp3-128k.out"), writing});
        QVERIFY(w->open());
        QTRY_VERIFY(!driver()->busy());
        DownloadChoice choice;
        choice.audioEntry = 3;
        for (int i = 0; i < 3; ++i)
            downloads()->appendItem(makeQueueItem(entry(i), choice, folder));
        w->main->TBSearch->setCurrentWidget(w->main->TBDownloads);
        startUntilRunning(1);
        QFile part(partial);
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.close();
        const QString kept = w->settingsDir.filePath(QString::fromLatin1(QueueFile::FileName));
        QTRY_VERIFY(QueueFile::loadQueue([&] {
                        QFile f(kept);
                        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                    }()).halfWritten.contains(partial));

        // The program goes without closing: what is on disk is all there is.
        w->main.reset();
        w->config.reset();
        QVERIFY(w->open());
        QTRY_VERIFY(!driver()->busy());
        QCOMPARE(downloads()->model()->rowCount(), 3);
        const ListVYKYTitem &rows = driver()->DownloadList;
        QCOMPARE(rows.at(0).title, QStringLiteral("Title 0"));
        QVERIFY(rows.at(0).Downloaded);
        QCOMPARE(rows.at(1).percentaje, StageCode::Waiting);
        QVERIFY(!rows.at(1).Downloaded);
        QCOMPARE(rows.at(2).percentaje, StageCode::Waiting);
        QCOMPARE(rows.at(1).Sufijo, makeQueueItem(entry(1), choice, folder).Sufijo);
        QVERIFY(!QFile::exists(partial));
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
        QVERIFY(driver()->DownloadList.at(0).Downloaded);
        QTRY_COMPARE(catcher.texts.size(), 1);
        QVERIFY2(catcher.texts.first().contains(QDir::toNativeSeparators(kept)), qPrintable(catcher.texts.first()));
        QTRY_VERIFY(!w->reporter()->current());
        downloads()->appendItem(makeQueueItem(entry(3), choice, w->downloadFolder()));
        QVERIFY(!keeper->saveNow());
        QVERIFY(downloads()->model()->removeItemAt(2));
        QVERIFY(!keeper->saveNow());
        QCOMPARE(keptTitles(), before);

        const ListVYKYTitem &rows = driver()->DownloadList;
        const QStringList after{"Title 0", "Title 1", "Title 3"};
        QStringList titles;
        for (const VYKYTitem &item : rows)
            titles << item.title;
        QCOMPARE(titles, after);
        QVERIFY(rows.at(0).Downloaded);
        QCOMPARE(driver()->runningQueueRow(), 1);
        QVERIFY(rows.at(1).percentaje > 0 && !rows.at(1).Downloaded);
        QCOMPARE(rows.at(2).percentaje, StageCode::Waiting);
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
        QTRY_VERIFY(!driver()->getdownloadproccess && !driver()->busy());
        for (int i = 0; i < 2; ++i)
            QCOMPARE(driver()->DownloadList.at(i).percentaje, StageCode::Failed);
        w->engine->setRules({FakeEngineDir::rule("--extract-audio", "download-mp3-128k.out")});

        select(1);
        downloads()->DescargasPopupPopup();
        QVERIFY(downloads()->Retry1->isEnabled());
        QVERIFY(downloads()->RetryFailed1->isEnabled());
        (all ? downloads()->RetryFailed1 : downloads()->Retry1)->trigger();
        QTRY_VERIFY(!driver()->getdownloadproccess && !driver()->busy());
        QVERIFY(driver()->DownloadList.at(1).Downloaded);
        QCOMPARE(driver()->DownloadList.at(0).Downloaded, all);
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
        QTRY_VERIFY_WITH_TIMEOUT(!driver()->getdownloadproccess && !driver()->busy(), 30000);
        const QModelIndex failed = downloads()->model()->index(0, DownloadListModel::Status);
        QCOMPARE(failed.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Failed"));
        const QString why = failed.data(Qt::ToolTipRole).toString();
        QVERIFY2(why.contains(driver()->enginePath()) && why.contains(QStringLiteral("signal 11")), qPrintable(why));
        QVERIFY(driver()->DownloadList.at(1).Downloaded);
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
        QTRY_VERIFY(!driver()->getdownloadproccess && !driver()->busy());
        QCOMPARE(driver()->DownloadList.at(0).file, mp3);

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

    // The question counts the rows after the running one.
    void closingWhileTheQueueRunsAsks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("question");
        const QString three = QStringLiteral(
            "A download is running and 2 more rows wait after it. Stop it and close VYK Clipvane?");
        QTest::newRow("no: the window stays") << false << 3 << three;
        QTest::newRow("yes: it closes") << true << 3 << three;
        QTest::newRow("one row, nothing after it")
            << false << 1 << "A download is running. Stop it and close VYK Clipvane?";
        QTest::newRow("two rows")
            << false << 2 << "A download is running and 1 more row waits after it. Stop it and close VYK Clipvane?";
    }
    void closingWhileTheQueueRunsAsks()
    {
        QFETCH(bool, yes);
        QFETCH(int, rows);
        openWith({hangingDownload("id0")}, rows);
        startUntilRunning(0);
        MessageBoxCatcher catcher(yes ? QMessageBox::Yes : QMessageBox::No);
        QTest::mouseClick(w->main->bclose, Qt::LeftButton);
        QCOMPARE(catcher.texts.size(), 1);
        QTEST(catcher.texts.first(), "question");
        QCOMPARE(w->main->isVisible(), !yes);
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
        QTRY_COMPARE(driver()->runningQueueRow(), 0);
        // Watched from inside the question's own loop. Left unanswered; only
        // a question still open long after the download ended is answered
        // here, so that a failing run ends.
        bool askedWhileRunning = false;
        bool answeredHere = false;
        QElapsedTimer sinceEnd;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && driver()->getdownloadproccess)
                askedWhileRunning = true;
            if (!driver()->getdownloadproccess && !sinceEnd.isValid())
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
        QVERIFY(!driver()->getdownloadproccess);
        QVERIFY(driver()->DownloadList.at(0).Downloaded);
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
        QTRY_VERIFY_WITH_TIMEOUT(!driver()->getdownloadproccess && !driver()->busy(), 30000);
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
