// The road of one download in the real window, with the fake engine: search,
// tick, add, start, watch the rows, and cancel in the middle of the queue.
#include "WindowFixture.h"

#include "controls/TjoyButton.h"
#include "engine/DownloadQueue.h"
#include "engine/EngineWords.h"
#include "frontend/DownloadListModel.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/ResultsModel.h"
#include "frontend/SearchPanel.h"
#include "frontend/SinglePanel.h"
#include "controls/GradientBar.h"
#include "frontend/Accordion.h"
#include "frontend/StatusDelegate.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

namespace {

// The rule is taken by value, so the caller's object stays as it was. A chunk or delayMs already
// in the rule is replaced. Pacing spreads a recorded output over time, which gives the window
// separate reports to show.
QJsonObject paced(QJsonObject rule, int chunk, int delayMs)
{
    rule.insert(QStringLiteral("chunk"), chunk);
    rule.insert(QStringLiteral("delayMs"), delayMs);
    return rule;
}

// Ticks a row as a user does, through the view and not through the model. visualRect answers in
// viewport coordinates, so the click goes to the viewport; it lands 10 pixels in from the left
// edge of the first cell, at half its height, where the tick box is. The row must lie in the
// visible part of the view.
void clickTick(QTreeView *view, int row)
{
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(cell.left() + 10, cell.center().y()));
}

// What the status cell of each row showed, change by change.
struct StatusLog {
    QList<QPair<int, QString>> changes; // (row, shown text), in order
    QVector<QStringList> perRow;

    // Call this once the rows are queued: perRow gets its size here from the queue's count, and a
    // change in a row added later would index past its end. The connection keeps a pointer to this
    // log, so the log must stay in place while the model reports.
    void watch(VYKYouTubeApi *driver, DownloadListModel *model, std::function<void()> onChange)
    {
        perRow.resize(driver->DownloadList->count());
        QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                         [this, driver, onChange](const QModelIndex &from, const QModelIndex &to) {
                             // One signal may cover several rows, so the whole range from the
                             // first to the last is read.
                             for (int r = from.row(); r <= to.row(); ++r) {
                                 const StatusLook look =
                                     statusLook(driver->DownloadList->at(r)->item().percentaje);
                                 // The text is put together from the status code by statusLook and
                                 // statusText, so the log holds words such as "Downloading 42%"
                                 // and not bare codes.
                                 const QString shown = look.percent
                                                           ? statusText(look.fraction, look.text)
                                                           : look.text;
                                 // A report that leaves the text as it was is not logged.
                                 // Neighbouring entries of a row therefore differ, which lets the
                                 // test ask for strictly rising percentages.
                                 if (perRow[r].isEmpty() || perRow[r].last() != shown) {
                                     perRow[r] << shown;
                                     changes << qMakePair(r, shown);
                                 }
                             }
                             // Called once per signal, after all its rows are logged; an empty
                             // function is allowed.
                             if (onChange)
                                 onChange();
                         });
    }
};

QStringList downloadRuns(const FakeEngineDir &engine)
{
    QStringList ids;
    for (const QStringList &args : engine.recordedArguments()) {
        for (const QString &a : args) {
            const int at = a.indexOf(QStringLiteral("/watch?v="));
            if (at >= 0)
                ids << a.mid(at + 9);
        }
    }
    return ids;
}

} // namespace

// Each test opens a window and a fake engine of its own, so no queue, result or engine record is
// carried from one test to the next.
class tst_road : public QObject {
    Q_OBJECT

private:
    // Searches for two words with the count at 25 and queues rows 2, 5, 7.
    void searchAndQueue(WindowFixture &w)
    {
        SearchPanel *search = w.main->searchPanel();
        search->results->setValue(25);
        QTest::keyClicks(search->SearchEdit, QStringLiteral("two words"));
        QTest::mouseClick(search->joyButton5, Qt::LeftButton);
        // The rows come in while the search is still running, so a full list does not mean that it
        // is over. The two waits that follow hold until the driver is idle and the search switch
        // is up again.
        QTRY_COMPARE(search->ListView->model()->rowCount(), 25);
        QTRY_VERIFY(!w.driver()->busy());
        QTRY_VERIFY(!search->joyButton5->Down());
        // Rows count from 0 and the fake listing numbers its entries from 1, so rows 2, 5 and 7
        // are id3, id6 and id8.
        for (int row : {2, 5, 7})
            clickTick(search->ListView, row);
        QTest::mouseClick(search->AddDownload, Qt::LeftButton);
        // Adding also brings the downloads tab to the front; the tests that follow click there.
        QCOMPARE(w.main->TBSearch->currentWidget(), w.main->TBDownloads);
    }

private slots:
    // Rows are fetched one after another, or several at once: never more
    // than the setting allows, each to its end.
    void searchTickAddStart_data()
    {
        QTest::addColumn<int>("atOnce");
        QTest::newRow("one after another") << 1;
        QTest::newRow("two at once") << 2;
        QTest::newRow("three at once") << 3;
    }
    void searchTickAddStart()
    {
        QFETCH(int, atOnce);
        WindowFixture w;
        // The first rule answers the search with 25 made-up entries, the second answers each
        // download with a recorded output handed out in small pieces.
        w.useRules({
            QJsonObject{{"match", "ytsearch"}, {"listing", 25}},
            paced(FakeEngineDir::rule(QStringLiteral("--extract-audio"),
                                      QStringLiteral("download-mp3-128k.out")),
                  64, 10),
        });
        QVERIFY(w.open());
        // The driver can be busy right after the window opens. Waiting for it and then clearing
        // the records leaves only the runs this test causes.
        QTRY_VERIFY(!w.driver()->busy());
        w.engine->clearRecords();
        DownloadQueue *queue = w.driver()->DownloadList;
        queue->setAtOnce(atOnce);

        searchAndQueue(w);

        // The engine got exactly the search of the listing query. Its string
        // begins with "-i", which takes the program-name place of the command
        // line, so the engine never sees it.
        const QList<QStringList> runs = w.engine->recordedArguments();
        // One search makes exactly one engine run; ticking and adding rows start none.
        QCOMPARE(runs.size(), 1);
        const QStringList expected{EngineWords::IgnoreConfig,
                                   QStringLiteral("--print"),
                                   EngineWords::PrintTemplate,
                                   QStringLiteral("--skip-download"),
                                   QStringLiteral("--flat-playlist"),
                                   QStringLiteral("--lazy-playlist"),
                                   QStringLiteral("ytsearch25:two words")};
        QCOMPARE(runs.at(0), expected);

        // Three rows in the order of the results, each waiting.
        QTreeView *dview = w.main->downloadsPanel()->Dview;
        QCOMPARE(dview->model()->rowCount(), 3);
        const QStringList titles{"Title 3", "Title 6", "Title 8"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(dview->model()->index(i, 0).data().toString(), titles.at(i));
            QCOMPARE(w.driver()->DownloadList->at(i)->item().percentaje, 0);
        }
        // Added entries leave the results: 25 found less 3 queued makes 22.
        QCOMPARE(w.main->SearchList.size(), 22);

        // Start: the search tab is locked and the switch down while rows run.
        bool searchTabLocked = true;
        // The highest number of rows seen fetching together. It is compared for equality with the
        // setting, so the test fails both when the limit is exceeded and when it is never reached.
        int mostFetching = 0;
        StatusLog log;
        // Runs on each change of the list. Once searchTabLocked turns false it stays false, so a
        // single moment with the tab open or the switch up while rows are active is enough to fail
        // the test.
        log.watch(w.driver(), w.main->downloadsPanel()->model(), [&]() {
            if (queue->activeCount() > 0)
                searchTabLocked = searchTabLocked && !w.main->Searchs->isEnabled()
                                  && w.main->downloadsPanel()->startDown();
            int fetching = 0;
            for (const Download *d : queue->rows())
                fetching += d->fetching() ? 1 : 0;
            mostFetching = qMax(mostFetching, fetching);
        });
        w.engine->clearRecords();
        // The spy is set up before the click, so that an early end of the queue cannot slip past
        // it.
        QSignalSpy ended(queue, &DownloadQueue::ended);
        QTest::mouseClick(w.main->downloadsPanel()->joyButton7, Qt::LeftButton);
        QVERIFY(ended.wait(30000));
        QVERIFY(searchTabLocked);
        QCOMPARE(mostFetching, atOnce);
        QStringList fetched = downloadRuns(*w.engine);
        // The order of the runs is fixed only when rows go one at a time. With several at once the
        // engine processes may record themselves in another order, so the list is sorted before
        // the general comparison.
        if (atOnce == 1)
            QCOMPARE(fetched, (QStringList{"id3", "id6", "id8"}));
        fetched.sort();
        QCOMPARE(fetched, (QStringList{"id3", "id6", "id8"}));

        for (int r = 0; r < 3; ++r) {
            // A first "0.9%" is code 0, which shows nothing.
            QStringList shown = log.perRow.at(r);
            shown.removeAll(QString());
            const QString seen = shown.join(QLatin1String(" | "));
            // All texts of the row, joined into one line, serve as the failure message, since a
            // bare count would not show which step went missing.
            QVERIFY2(shown.size() >= 5, qPrintable(seen));
            QVERIFY2(shown.first().startsWith(QLatin1String("Downloading ")), qPrintable(seen));
            // Starting from 0 and asking for more each time means that the first shown percentage
            // is at least 1 and that none is repeated or falls back.
            int percent = 0;
            for (const QString &text : std::as_const(shown)) {
                // The percentages are checked only up to the first text of another stage, such as
                // the audio extraction.
                if (!text.startsWith(QLatin1String("Downloading ")))
                    break;
                // "Downloading " is 12 characters long; without it and the closing percent sign,
                // "Downloading 42%" gives 42.
                const int now = text.mid(12).chopped(1).toInt();
                QVERIFY2(now > percent, qPrintable(seen));
                percent = now;
            }
            QVERIFY(shown.contains(QStringLiteral("Extracting Audio ...")));
            QVERIFY(shown.contains(QStringLiteral("Adding ID3V2 100%")));
            QCOMPARE(shown.last(), QStringLiteral("Finished 100%"));
            QVERIFY(w.driver()->DownloadList->at(r)->item().Downloaded);
        }
        // One after another: a row starts fetching only once the row before
        // it has been fetched (its audio may still be converted meanwhile).
        // At once: the rows take turns.
        int lastRow = 0;
        int lastFetchingRow = 0;
        int turns = 0;
        for (const auto &change : std::as_const(log.changes)) {
            if (atOnce == 1 && change.second.startsWith(QLatin1String("Downloading "))) {
                QVERIFY(change.first >= lastFetchingRow);
                if (change.first > lastFetchingRow)
                    QVERIFY(!log.perRow.at(lastFetchingRow).last().startsWith(QLatin1String("Downloading ")));
                lastFetchingRow = change.first;
            }
            // Counts how often the log moves from one row to another. Changes in rows 0, 0, 1, 1,
            // 2 make 2 turns, the fewest that three rows can give in order; 0, 1, 0, 1, 2 make 4.
            // More than 3 therefore shows that the rows really overlapped.
            turns += change.first != lastRow;
            lastRow = change.first;
        }
        if (atOnce > 1)
            QVERIFY2(turns > 3, qPrintable(QString::number(turns)));

        // The queue's end lets go of the search tab and the switch.
        QVERIFY(w.main->Searchs->isEnabled());
        QVERIFY(!w.main->downloadsPanel()->startDown());
    }

    // Stops the queue while its second row is fetching and checks all three rows: the finished one
    // keeps its result, the stopped one goes back to waiting, and the last one is never started.
    void cancelInTheMiddle()
    {
        WindowFixture w;
        // A run for id6 fits its own rule as well as the general download rule below, and this
        // test depends on the special one being used. It prints 42% and then hangs, so the row
        // cannot finish before Cancel is clicked.
        w.useRules({
            QJsonObject{{"match", "ytsearch"}, {"listing", 25}},
            // The second item stops in the middle of its download.
            QJsonObject{{"match", "watch?v=id6"},
                        {"text", "[download] Destination: /nonexistent/Title 6.webm\n"
                                 "\r[download]  42.0% of    1.00MiB at  1.00MiB/s ETA 00:09\r"},
                        {"hang", true}},
            paced(FakeEngineDir::rule(QStringLiteral("--extract-audio"),
                                      QStringLiteral("download-mp3-128k.out")),
                  256, 5),
        });
        QVERIFY(w.open());
        QTRY_VERIFY(!w.driver()->busy());
        searchAndQueue(w);
        w.engine->clearRecords();

        // With one row at a time the state at the cancel is known: row 0 is done, row 1 is
        // fetching and row 2 has not begun.
        w.driver()->DownloadList->setAtOnce(1);
        QTest::mouseClick(w.main->downloadsPanel()->joyButton7, Qt::LeftButton);
        // The 42 comes from the "42.0%" line of the hanging rule, so reaching it proves that the
        // second run is under way.
        QTRY_COMPARE_WITH_TIMEOUT(w.driver()->DownloadList->at(1)->item().percentaje, 42, 20000);
        QCOMPARE(w.driver()->DownloadList->at(0)->item().percentaje, 100);

        // Watching starts before the click, as the queue may end while the click is still being
        // handled.
        QSignalSpy ended(w.driver()->DownloadList, &DownloadQueue::ended);
        QTest::mouseClick(w.main->downloadsPanel()->bcancel, Qt::LeftButton);
        QVERIFY(ended.wait(10000));
        QVERIFY(!w.driver()->DownloadList->isRunning());
        // The cancelled row waits again; the queue did not go on.
        QCOMPARE(w.driver()->DownloadList->at(1)->item().percentaje, 0);
        QVERIFY(!w.driver()->DownloadList->at(1)->item().Downloaded);
        QCOMPARE(w.driver()->DownloadList->at(0)->item().percentaje, 100);
        // Keeps the event loop going for a while, so that a queue which wrongly moved on would
        // have time to start the third row.
        QTest::qWait(300);
        QCOMPARE(w.driver()->DownloadList->at(2)->item().percentaje, 0);
        // The cancelled run is on record too, since it did start; id8 must be missing.
        QCOMPARE(downloadRuns(*w.engine), (QStringList{"id3", "id6"}));
        const QModelIndex status =
            w.main->downloadsPanel()->model()->index(1, DownloadListModel::Status);
        // The model is asked as well as the queue: the status cell has to report the same waiting
        // code, 0, as the row behind it.
        QCOMPARE(status.data(DownloadListModel::StatusCodeRole).toInt(), 0);
        QVERIFY(!w.main->downloadsPanel()->startDown());
        QVERIFY(w.main->Searchs->isEnabled());
    }

    // One address checked and fetched by the single panel, with the bar
    // moving and the panel emptied at the end.
    void singleCheckAndDownload()
    {
        WindowFixture w;
        // The first rule answers the check with one line of separated fields, the second of which
        // is the title expected in the title box. The download gets the recorded output in small
        // pieces, so the bar has steps to show.
        w.useRules({
            QJsonObject{{"match", "--skip-download"},
                        {"text", QString::fromUtf8("213\xE2\x82\xAC@One title\xE2\x82\xAC@Uploader"
                                                   "\xE2\x82\xAC@one\n")}},
            paced(FakeEngineDir::rule(QStringLiteral("--extract-audio"),
                                      QStringLiteral("download-mp3-128k.out")),
                  64, 10),
        });
        QVERIFY(w.open());
        QTRY_VERIFY(!w.driver()->busy());
        w.engine->clearRecords();
        SinglePanel *p = w.main->singlePanel();
        // Opens the single panel by a click on its header, as a user would; the boxes must be
        // visible before keys are typed into them.
        QTest::mouseClick(w.main->panelGroup()->header(1), Qt::LeftButton);
        QTest::keyClicks(p->txtVideoURL, QStringLiteral("https://www.youtube.com/watch?v=one"));
        QTest::keyClick(p->txtVideoURL, Qt::Key_Return);
        QTRY_COMPARE(p->txtvideotitle->text(), QStringLiteral("One title"));
        // The title can show before the check's run has ended, so the test also waits for an idle
        // driver before it clicks Download.
        QTRY_VERIFY(!w.driver()->busy());
        QVERIFY(p->bdownload->isEnabled());

        // The bar after each report of the download.
        QList<qint64> bar;
        connect(w.driver(), &VYKYouTubeApi::singleChanged, this, [&] { bar << p->mprogress->position(); });
        QTest::mouseClick(p->bdownload, Qt::LeftButton);
        // A successful download empties the address box, which serves here as the sign that it is
        // over. The title, the button and the bar must be back at their starting state by then.
        QTRY_VERIFY_WITH_TIMEOUT(p->txtVideoURL->text().isEmpty(), 20000);
        QVERIFY(p->txtvideotitle->text().isEmpty());
        QVERIFY(!p->bdownload->isEnabled());
        QCOMPARE(p->mprogress->position(), 0);
        // The bar went up on the way.
        QVERIFY2(std::count_if(bar.cbegin(), bar.cend(), [](qint64 v) { return v > 0 && v < 100; }) >= 2,
                 qPrintable(QString::number(bar.size())));
        // Equal neighbours are allowed, but a 0 recorded after the bar had moved would fail here.
        // The return to 0 checked above must therefore not be among the reported positions.
        QVERIFY(std::is_sorted(bar.cbegin(), bar.cend()));
        const QList<QStringList> runs = w.engine->recordedArguments();
        // One run for the check and one for the download; the check is not repeated when Download
        // is clicked.
        QCOMPARE(runs.size(), 2);
        QVERIFY(runs.at(1).join(QLatin1Char(' ')).contains(QStringLiteral("/watch?v=one")));
        // This looks for "128k" as a whole argument; an argument that merely has it inside would
        // not count.
        QVERIFY(runs.at(1).contains(QStringLiteral("128k")) == false);
        // A single download goes past the queue and leaves no row in its list.
        QCOMPARE(w.driver()->DownloadList->count(), 0);
    }

    // The check succeeds and the download then fails. The panel must keep what the user entered,
    // so that another try needs neither typing nor a second check.
    void singleDownloadThatFails()
    {
        WindowFixture w;
        // Kept in a variable because the fake engine prints it and the tooltip must repeat it word
        // for word, while the status line shows a short sentence instead.
        const QString error = QStringLiteral("ERROR: [generic] one: Requested format is not available");
        // The download rule reports 10% before the error line and ends with exit code 1, so the
        // failure comes after progress was made.
        w.useRules({
            QJsonObject{{"match", "--skip-download"},
                        {"text", QString::fromUtf8("213\xE2\x82\xAC@One title\xE2\x82\xAC@Uploader"
                                                   "\xE2\x82\xAC@one\n")}},
            QJsonObject{{"match", "--extract-audio"},
                        {"text", QStringLiteral("[download]  10.0% of 1.00MiB\n") + error + "\n"},
                        {"exit", 1}},
        });
        QVERIFY(w.open());
        QTRY_VERIFY(!w.driver()->busy());
        SinglePanel *p = w.main->singlePanel();
        w.main->panelGroup()->expand(1);
        const QString address = QStringLiteral("https://www.youtube.com/watch?v=one");
        QTest::keyClicks(p->txtVideoURL, address);
        QTest::mouseClick(p->bffd1, Qt::LeftButton);
        // The button becomes available only through a successful check, so this also shows that
        // the first rule was answered.
        QTRY_VERIFY(p->bdownload->isEnabled());
        QTRY_VERIFY(!w.driver()->busy());
        QTest::mouseClick(p->bdownload, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(w.main->mstat->text(),
                                  QStringLiteral("The chosen quality is not available for this video."), 10000);
        QTRY_VERIFY(!w.driver()->busy());
        QCOMPARE(w.main->mstat->toolTip(), error);
        // The title box keeps the title.
        QCOMPARE(p->txtvideotitle->text(), QStringLiteral("One title"));
        QCOMPARE(p->txtVideoURL->text(), address);
        // The run had reported 10%, and a failure must not leave the bar standing there.
        QCOMPARE(p->mprogress->position(), 0);
        QVERIFY(p->bdownload->isEnabled());
    }

    // The check of an address the engine cannot read: a short sentence in
    // the status line, the engine's line without its report-a-bug advice on
    // hovering, nothing in the title box, and nothing to download.
    void singleCheckThatFails()
    {
        WindowFixture w;
        // The same option marks the run of a check here as in the other single tests, but the
        // answer is a recorded listing that ended in a 404.
        w.useRules({
            FakeEngineDir::rule(QStringLiteral("--skip-download"), QStringLiteral("listing-404.out"), 1),
        });
        QVERIFY(w.open());
        QTRY_VERIFY(!w.driver()->busy());
        SinglePanel *p = w.main->singlePanel();
        w.main->panelGroup()->expand(1);
        QTest::keyClicks(p->txtVideoURL, QStringLiteral("https://www.youtube.com/watch?v=gone"));
        QTest::mouseClick(p->bffd1, Qt::LeftButton);
        QTRY_COMPARE(w.main->mstat->text(), QStringLiteral("The page was not found (HTTP error 404)."));
        QTRY_VERIFY(!w.driver()->busy());
        QVERIFY(p->txtvideotitle->text().isEmpty());
        const QString tip = w.main->mstat->toolTip();
        // The three conditions share one message, so a failure prints the whole tooltip and shows
        // which of them did not hold.
        QVERIFY2(tip.startsWith(QLatin1String("ERROR:")) && tip.contains(QLatin1String("404"))
                     && !tip.contains(QLatin1String("report this issue")),
                 qPrintable(tip));
        QVERIFY(!p->bdownload->isEnabled());
    }

    void addressesThatAreNotAddresses_data()
    {
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("text");
        QTest::newRow("single, empty") << true << QString();
        QTest::newRow("single, options") << true << QStringLiteral("--exec=touch #http://x");
        QTest::newRow("single, playlist page")
            << true << QStringLiteral("https://www.youtube.com/playlist?list=PL1");
        QTest::newRow("listing, words") << false << QStringLiteral("just words");
    }
    void addressesThatAreNotAddresses()
    {
        QFETCH(bool, single);
        QFETCH(QString, text);
        WindowFixture w;
        QVERIFY(w.open());
        QTRY_VERIFY(!w.driver()->busy());
        // Removes the runs recorded since the window opened; otherwise the empty record asked for
        // at the end would prove nothing.
        w.engine->clearRecords();
        // The two boxes have their own buttons but must give the same warning, so everything after
        // this choice is shared.
        if (single) {
            w.main->panelGroup()->expand(1);
            w.main->singlePanel()->txtVideoURL->setText(text);
            QTest::mouseClick(w.main->singlePanel()->bffd1, Qt::LeftButton);
        } else {
            w.main->searchPanel()->Edit2->setText(text);
            QTest::mouseClick(w.main->searchPanel()->joyButton3, Qt::LeftButton);
        }
        // The message box may open only after the click has returned, so it is waited for. Its
        // title and icon are read first, while it is still the current one, and takeMessage comes
        // last.
        QTRY_VERIFY(w.reporter()->current());
        QCOMPARE(w.reporter()->current()->windowTitle(), QStringLiteral("Warning"));
        QCOMPARE(w.reporter()->current()->icon(), QMessageBox::Warning);
        QCOMPARE(w.takeMessage(), QStringLiteral("Not a valid URL."));
        // Gives an engine run started by mistake the time to leave a record before the record is
        // checked.
        QTest::qWait(100);
        QVERIFY(w.engine->recordedArguments().isEmpty());
    }

    // Nothing to search for: the warning the guide names, no engine run,
    // and the results of the last search stay.
    void emptySearchWarns_data()
    {
        // Blanks and a tab must count as empty, so testing the text's length alone would not do.
        // Enter and the Search button are both tried, since either can start a search.
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("empty, Enter") << QString() << false;
        QTest::newRow("empty, Search button") << QString() << true;
        QTest::newRow("blanks only") << QStringLiteral("   ") << false;
        QTest::newRow("a tab") << QStringLiteral("\t") << true;
    }
    void emptySearchWarns()
    {
        QFETCH(QString, words);
        QFETCH(bool, byButton);
        WindowFixture w;
        QVERIFY(w.open());
        QTRY_VERIFY(!w.driver()->busy());
        w.engine->clearRecords();
        SearchPanel *search = w.main->searchPanel();
        // The earlier result is handed in through the driver's own signal, which fills the list
        // with one row without any engine run.
        VYKYTitem earlier;
        earlier.videoId = QStringLiteral("old");
        earlier.title = QStringLiteral("Earlier result");
        emit w.driver()->searchEntry(earlier);
        // The text is set directly because a typed Tab key would move the focus instead of
        // entering a tab.
        search->SearchEdit->setText(words);
        if (byButton)
            QTest::mouseClick(search->joyButton5, Qt::LeftButton);
        else
            QTest::keyClick(search->SearchEdit, Qt::Key_Return);
        QTRY_VERIFY(w.reporter()->current());
        QCOMPARE(w.reporter()->current()->windowTitle(), QStringLiteral("Warning"));
        QCOMPARE(w.takeMessage(), QStringLiteral("Empty search string..."));
        // The click on the Search button must not leave its switch down when no search was
        // started.
        QVERIFY(!search->joyButton5->Down());
        // The earlier row is still there, so the warning has to come before the results are
        // cleared for a new search.
        QCOMPARE(search->ListView->model()->rowCount(), 1);
        QTest::qWait(100);
        QVERIFY(w.engine->recordedArguments().isEmpty());
        // Nothing runs, so the downloads tab stays free.
        QVERIFY(w.main->TBDownloads->isEnabled());
    }

    // A search that fails says why in the status label instead of leaving
    // an empty list without a word.
    void failedSearchSaysSo()
    {
        WindowFixture w;
        // Answers the search with the recorded output of a run that found no network.
        w.useRules({
            FakeEngineDir::rule(QStringLiteral("ytsearch"), QStringLiteral("search-offline.out"), 1),
        });
        QVERIFY(w.open());
        QTRY_VERIFY(!w.driver()->busy());
        SearchPanel *search = w.main->searchPanel();
        QTest::keyClicks(search->SearchEdit, QStringLiteral("lofi beats"));
        QTest::keyClick(search->SearchEdit, Qt::Key_Return);
        // A short sentence; the engine's whole line on hovering.
        QTRY_COMPARE(w.main->mstat->text(),
                     QStringLiteral("The site could not be found: check the address or the network."));
        QVERIFY(w.main->mstat->toolTip().startsWith(QLatin1String("ERROR: Unable to download API page")));
        QTRY_VERIFY(!w.driver()->busy());
        // The switch is released on failure as it is on success; otherwise the panel would look as
        // if it were still searching.
        QTRY_VERIFY(!search->joyButton5->Down());
        QCOMPARE(search->ListView->model()->rowCount(), 0);
        // A failed run is told in the status line only; message boxes are for input that never
        // reaches the engine.
        QVERIFY(!w.reporter()->current());
    }

    // Stop during a search: the rows received so far stay, the switch goes
    // up, and the downloads tab, locked while the search ran, is free again.
    void stopDuringSearch_data()
    {
        // The column holds object names, and the test looks the button up by them. Both buttons
        // must stop the same search, although one stands beside the address box.
        QTest::addColumn<QString>("stop");
        QTest::newRow("stop beside the search") << "joyButton9";
        QTest::newRow("stop beside the address") << "joyButton10";
    }
    void stopDuringSearch()
    {
        QFETCH(QString, stop);
        WindowFixture w;
        const QString sep = QString::fromUtf8("\xE2\x82\xAC@");
        QString lines;
        // The first arg call fills every %1 with the separator and the second fills both %2 with
        // the number, so round 2 gives a line with "Title 2" and "id2".
        for (int i = 1; i <= 3; ++i)
            lines += QStringLiteral("60%1Title %2%1Uploader%1id%2\n").arg(sep).arg(i);
        // After the three lines the engine hangs, so the search is certain to be still running
        // when Stop is clicked.
        w.useRules({
            QJsonObject{{"match", "ytsearch"}, {"text", lines}, {"hang", true}},
        });
        QVERIFY(w.open());
        QTRY_VERIFY(!w.driver()->busy());
        SearchPanel *search = w.main->searchPanel();
        QTest::keyClicks(search->SearchEdit, QStringLiteral("two words"));
        QTest::keyClick(search->SearchEdit, Qt::Key_Enter);
        QTRY_COMPARE(search->ListView->model()->rowCount(), 3);
        // While a search runs only the downloads tab is locked. The search tab has to stay usable,
        // since the Stop buttons are on it.
        QVERIFY(!w.main->TBDownloads->isEnabled());
        QVERIFY(search->joyButton5->Down());
        QVERIFY(w.main->Searchs->isEnabled());

        QTest::mouseClick(search->findChild<TjoyButton *>(stop), Qt::LeftButton);
        QTRY_VERIFY(!w.driver()->busy());
        QVERIFY(!search->joyButton5->Down());
        QCOMPARE(search->ListView->model()->rowCount(), 3);
        // The window's own list must agree with the view: stopping drops no entry from either of
        // them.
        QCOMPARE(w.main->SearchList.size(), 3);
        QVERIFY(w.main->TBDownloads->isEnabled());
        QVERIFY(!search->joyButton5->Down());
    }

    // Listing an address adds its entries after those already shown; the
    // same address listed again adds none of them twice.
    void listingAddsToResults()
    {
        WindowFixture w;
        // Both listings get the same three entries, so any growth of the list after the second one
        // could only come from duplicates.
        w.useRules({
            QJsonObject{{"match", "--yes-playlist"}, {"listing", 3}},
        });
        QVERIFY(w.open());
        QTRY_VERIFY(!w.driver()->busy());
        SearchPanel *search = w.main->searchPanel();
        QTest::keyClicks(search->Edit2, QStringLiteral("https://www.youtube.com/playlist?list=PL1"));
        QTest::keyClick(search->Edit2, Qt::Key_Return);
        QTRY_COMPARE(search->ListView->model()->rowCount(), 3);
        QTRY_VERIFY(!w.driver()->busy());
        w.engine->clearRecords();
        // The address is still in its box after the first listing, so the button alone lists it
        // again.
        QTest::mouseClick(search->joyButton3, Qt::LeftButton);
        // Waits for the second run to be recorded before waiting for an idle driver. The other way
        // round, the driver could be found idle before the run had begun, and the row count would
        // be checked too early.
        QTRY_COMPARE(w.engine->recordedArguments().size(), 1);
        QTRY_VERIFY(!w.driver()->busy());
        QCOMPARE(search->ListView->model()->rowCount(), 3);
        QStringList ids;
        for (const VYKYTitem &e : w.main->SearchList)
            ids << e.videoId;
        // Comparing the ids in order shows that the second listing neither doubled nor rearranged
        // the entries.
        QCOMPARE(ids, (QStringList{"id1", "id2", "id3"}));
        QCOMPARE(search->ListView->model()->index(1, 0).data().toString(), QStringLiteral("Title 2"));
    }
};

// These tests open real widgets, so they need the full application object that this macro creates.
QTEST_MAIN(tst_road)
#include "tst_road.moc"
