/*
 * Drives the downloads panel on a real queue whose engine is a sleeping shell command, so rows can
 * be waiting, running or finished without anything being downloaded. Tests append items with
 * chosen status codes, use the panel's buttons, menu or methods, and then compare the panel's rows
 * with the queue's. The menu's entries are brought up to date by DescargasPopupPopup(), so a test
 * selects a row, calls that, and only then looks at the actions. Every test creates the queue
 * before the panel, so the panel is destroyed first, while the queue it was given still exists.
 */
#include <QtTest>
#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QTreeView>
#include <QVBoxLayout>

#include "controls/NamedStyle.h"
#include "controls/TjoyButton.h"
#include "engine/DownloadQueue.h"
#include "engine/EngineArgs.h"
#include "engine/EngineLaunch.h"
#include "frontend/DownloadListModel.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/StatusDelegate.h"

namespace {

// Code and flag are set after makeQueueItem because that starts each item at 0 and not downloaded.
// Nothing here ties the two together: a caller wanting a finished row passes both 100 and true.
VYKYTitem queued(const QString &title, int code = 0, bool downloaded = false)
{
    VYKYTitem result;
    result.videoId = title + QStringLiteral("-id");
    result.title = title;
    result.duration = QStringLiteral("0:01:00");
    DownloadChoice choice;
    choice.audioEntry = 3;
    VYKYTitem item = makeQueueItem(result, choice, QStringLiteral("/music/"));
    item.percentaje = code;
    item.Downloaded = downloaded;
    return item;
}

// A queue whose engine waits until it is stopped: a started row runs for
// as long as the test needs it to.
struct Queue : DownloadQueue {
    Queue()
        : DownloadQueue([] {
              EngineLaunch launch;
              // The shell takes the word after the script, "engine", as its own name and any
              // further words as parameters the script ignores. With exec, sleep replaces the
              // shell, so stopping the process leaves no child behind. Sixty seconds outlast the
              // ten-second waits used here.
              launch.program = QStringLiteral("/bin/sh");
              launch.leading = {QStringLiteral("-c"), QStringLiteral("exec sleep 60"), QStringLiteral("engine")};
              return launch;
          })
    {
    }
    // A test may end with rows still running. Stopping takes effect through the event loop, so the
    // destructor waits up to ten seconds for ended before the base class is torn down.
    ~Queue() override
    {
        QSignalSpy ended(this, &DownloadQueue::ended);
        if (isRunning()) {
            stop();
            ended.wait(10000);
        }
    }
    // Starts the waiting rows, atOnce of them running.
    bool run(int atOnce)
    {
        setAtOnce(atOnce);
        // activeCount must reach atOnce exactly, so the queue needs at least that many waiting
        // rows; with fewer, this gives up after ten seconds and returns false. Events are
        // processed during the wait.
        return start() && QTest::qWaitFor([this, atOnce] { return activeCount() == atOnce; }, 10000);
    }
};

// Row i shows download i: same count, same titles in the same order.
void verifyRowsFollowTheQueue(const DownloadsPanel &panel, const DownloadQueue &queue)
{
    // A failed QCOMPARE returns from this helper only: the failure is recorded, but the calling
    // test goes on with its next line.
    const DownloadListModel *model = panel.model();
    QCOMPARE(model->rowCount(), queue.count());
    // The view's own model is counted as well, so a row missing only on screen is noticed.
    QCOMPARE(panel.Dview->model()->rowCount(), queue.count());
    for (int i = 0; i < queue.count(); ++i) {
        QCOMPARE(model->index(i, DownloadListModel::Title).data().toString(), queue.at(i)->item().title);
        // Titles may repeat, so the id is what proves that the row stands for this very download.
        QCOMPARE(model->index(i, 0).data(DownloadListModel::IdRole).value<quint64>(), queue.at(i)->id());
    }
}

// Reads the queue, not the panel, so tests can state the expected order and leave the panel to
// verifyRowsFollowTheQueue.
QStringList titles(const DownloadQueue &queue)
{
    QStringList list;
    for (const Download *d : queue.rows())
        list << d->item().title;
    return list;
}

} // namespace

class tst_downloadspanel : public QObject {
    Q_OBJECT
private slots:
    void columns()
    {
        Queue queue;
        DownloadsPanel panel(&queue);
        const QStringList captions = {"Title", "Duration", "Type", "Quality",
                                      "Normalize", "Cover", "Status"};
        // Cover's 0 is a placeholder that keeps the widths aligned with the captions; the loop
        // skips that column, which must be hidden instead.
        const int widths[] = {570, 60, 45, 55, 70, 0, 185};
        QCOMPARE(panel.model()->columnCount(), captions.size());
        for (int c = 0; c < captions.size(); ++c) {
            QCOMPARE(panel.model()->headerData(c, Qt::Horizontal).toString(), captions.at(c));
            if (c != DownloadListModel::Cover)
                QCOMPARE(panel.Dview->header()->sectionSize(c), widths[c]);
        }
        QVERIFY(panel.Dview->header()->isSectionHidden(DownloadListModel::Cover));
        // Both actions must be off from the start, before the menu has been opened for the first
        // time.
        QVERIFY(!panel.CancelDownload1->isEnabled());
        QVERIFY(!panel.RemoveItem1->isEnabled());
        QCOMPARE(panel.CancelDownload1->text(), QStringLiteral("Cancel Download"));
        QCOMPARE(panel.RemoveItem1->text(), QStringLiteral("Remove Item"));
        QCOMPARE(panel.Panel8->height(), 43);
        // Exact pixel positions, so moving a button or changing the bar's height has to be
        // followed here.
        QCOMPARE(panel.bclearall->geometry(), QRect(20, 13, 161, 20));
        QCOMPARE(panel.bcleardownloaded->geometry(), QRect(195, 13, 161, 20));
        QCOMPARE(panel.joyButton11->geometry(), QRect(659, 13, 87, 20));
        QCOMPARE(panel.bcancel->geometry(), QRect(788, 13, 87, 20));
        QCOMPARE(panel.joyButton7->geometry(), QRect(911, 13, 87, 20));
    }

    void appendedRowsShowTheirItems()
    {
        Queue queue;
        DownloadsPanel panel(&queue);
        VYKYTitem result;
        result.title = QStringLiteral("Clip");
        result.duration = QStringLiteral("0:03:33");
        result.videoId = QStringLiteral("abc");
        // Its audio flag is left at the default, and the AUDIO cell expected below relies on that
        // default. Entry 2 gives the 192 label.
        DownloadChoice audio;
        audio.audioEntry = 2;
        audio.normalize = true;
        DownloadChoice video;
        video.audio = false;
        video.formatEntry = 1;
        video.heightEntry = 2;

        // appendItem returns the row of the new item, so the first call gives 0 and the second 1.
        QCOMPARE(panel.appendItem(makeQueueItem(result, audio, "/m/")), 0);
        QCOMPARE(panel.appendItem(makeQueueItem(result, video, "/m/")), 1);
        verifyRowsFollowTheQueue(panel, queue);

        auto cell = [&panel](int row, int column) {
            return panel.model()->index(row, column).data().toString();
        };
        QCOMPARE(cell(0, DownloadListModel::Duration), QStringLiteral("0:03:33"));
        QCOMPARE(cell(0, DownloadListModel::Type), QStringLiteral("AUDIO"));
        QCOMPARE(cell(0, DownloadListModel::Quality), QStringLiteral("MP3 192 (High Quality)"));
        QCOMPARE(cell(0, DownloadListModel::Normalize), QStringLiteral("X"));
        // A video row after an audio row: only the video label, no mark.
        QCOMPARE(cell(1, DownloadListModel::Type), QStringLiteral("VIDEO"));
        QCOMPARE(cell(1, DownloadListModel::Quality), QStringLiteral("MP4[height<=720]"));
        QCOMPARE(cell(1, DownloadListModel::Normalize), QString());
        QCOMPARE(cell(1, DownloadListModel::Status), QString());
        // An empty status text alone would not tell a waiting row from a missing value, so the
        // code behind it is read too.
        QCOMPARE(panel.model()->index(1, DownloadListModel::Status)
                     .data(DownloadListModel::StatusCodeRole).toInt(), 0);
    }

    void removeItemAt_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("middle") << 1 << QStringList{"a", "c"};
        QTest::newRow("first") << 0 << QStringList{"b", "c"};
        QTest::newRow("last") << 2 << QStringList{"a", "b"};
        // An index outside the rows, -1 or 3 with three rows, must leave the queue as it was.
        QTest::newRow("below") << -1 << QStringList{"a", "b", "c"};
        QTest::newRow("beyond") << 3 << QStringList{"a", "b", "c"};
    }

    void removeItemAt()
    {
        QFETCH(int, index);
        QFETCH(QStringList, left);
        Queue queue;
        DownloadsPanel panel(&queue);
        for (const char *t : {"a", "b", "c"})
            panel.appendItem(queued(t));

        panel.RemoveItemAt(index);
        QCOMPARE(titles(queue), left);
        verifyRowsFollowTheQueue(panel, queue);
    }

    void removeItemRemovesTheSelectedRow()
    {
        Queue queue;
        DownloadsPanel panel(&queue);
        for (const char *t : {"a", "b", "c"})
            panel.appendItem(queued(t));
        // The menu acts on the view's current row, and Remove starts out disabled. So the row is
        // made current and the menu refreshed before the action is triggered.
        panel.Dview->setCurrentIndex(panel.model()->index(1, 0));
        panel.DescargasPopupPopup();
        QVERIFY(panel.RemoveItem1->isEnabled());
        panel.RemoveItem1->trigger();
        QCOMPARE(titles(queue), QStringList({"a", "c"}));
        verifyRowsFollowTheQueue(panel, queue);
    }

    void clearDownloaded_data()
    {
        QTest::addColumn<QVector<bool>>("done");
        QTest::addColumn<QStringList>("left");
        // Finished rows on both sides of a waiting one show up any slip in indexes while rows are
        // being removed; titles are the original positions, so "1" must remain.
        QTest::newRow("done, waiting, done") << QVector<bool>{true, false, true} << QStringList{"1"};
        QTest::newRow("one done") << QVector<bool>{true} << QStringList{};
        QTest::newRow("done, waiting, done, waiting")
            << QVector<bool>{true, false, true, false} << QStringList{"1", "3"};
        QTest::newRow("none done") << QVector<bool>{false, false} << QStringList{"0", "1"};
        QTest::newRow("empty") << QVector<bool>{} << QStringList{};
    }

    void clearDownloaded()
    {
        QFETCH(QVector<bool>, done);
        QFETCH(QStringList, left);
        Queue queue;
        DownloadsPanel panel(&queue);
        // A finished row gets code 100 and the downloaded flag together, as a real finished
        // download would show.
        for (int i = 0; i < done.size(); ++i)
            panel.appendItem(queued(QString::number(i), done[i] ? 100 : 0, done[i]));

        panel.bcleardownloadedClick();
        QCOMPARE(titles(queue), left);
        verifyRowsFollowTheQueue(panel, queue);
    }

    void clearingWaitsForTheQueue()
    {
        Queue queue;
        DownloadsPanel panel(&queue);
        panel.appendItem(queued("a", 100, true));
        panel.appendItem(queued("b"));
        // Row a is finished, so b is the row that starts. Both clear buttons must then do nothing,
        // even for the finished row.
        QVERIFY(queue.run(1));
        panel.bcleardownloadedClick();
        panel.bclearallClick();
        QCOMPARE(titles(queue), QStringList({"a", "b"}));
        verifyRowsFollowTheQueue(panel, queue);

        // Watched from before stop(), since the buttons work again only once the queue has really
        // ended. Clear all then also takes the row that was stopped.
        QSignalSpy ended(&queue, &DownloadQueue::ended);
        queue.stop();
        QVERIFY(ended.wait(10000));
        panel.bclearallClick();
        QCOMPARE(queue.count(), 0);
        verifyRowsFollowTheQueue(panel, queue);
    }

    void popupRules_data()
    {
        QTest::addColumn<QVector<int>>("codes"); // each row's code when the queue starts
        QTest::addColumn<int>("atOnce");          // 0: the queue does not run
        QTest::addColumn<int>("selected");        // -1: none
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("again"); // "Download again"

        // Selection is the first condition: with no current row all three actions are off, whether
        // the queue runs or not.
        const QVector<int> waiting{0, 0, 0};
        QTest::newRow("no rows") << QVector<int>{} << 0 << -1 << false << false << false;
        QTest::newRow("none selected") << waiting << 0 << -1 << false << false << false;
        QTest::newRow("none selected, queue runs") << waiting << 1 << -1 << false << false << false;
        QTest::newRow("waiting, idle") << waiting << 0 << 1 << false << true << false;
        QTest::newRow("finished, idle") << QVector<int>{0, 0, 100} << 0 << 2 << false << true << false;
        QTest::newRow("not normalised, idle") << QVector<int>{710, 0, 0} << 0 << 0 << false << true << false;
        // Of the codes in this table only 730 switches on "Download again"; 100, 710, 700 and 45
        // do not.
        QTest::newRow("downloaded before, idle") << QVector<int>{0, 730, 0} << 0 << 1 << false << true << true;
        QTest::newRow("failed, idle") << QVector<int>{0, 700, 0} << 0 << 1 << false << true << false;
        QTest::newRow("stopped half way, idle") << QVector<int>{0, 45, 0} << 0 << 1 << false << true << false;
        // Rows above are finished, so the queue's next row is row 1.
        QTest::newRow("the running row") << QVector<int>{100, 0, 0} << 1 << 1 << true << true << false;
        // Remove is on for each selected row in this table, running or not, while Cancel is on
        // only for rows that are running themselves.
        QTest::newRow("finished above the running row") << QVector<int>{100, 0, 0} << 1 << 0 << false << true << false;
        QTest::newRow("waiting below the running row") << QVector<int>{100, 0, 0} << 1 << 2 << false << true << false;
        // Several at once: each running row has its own Cancel.
        QTest::newRow("first of two running") << waiting << 2 << 0 << true << true << false;
        QTest::newRow("second of two running") << waiting << 2 << 1 << true << true << false;
        QTest::newRow("waiting below two running") << waiting << 2 << 2 << false << true << false;
    }

    void popupRules()
    {
        QFETCH(QVector<int>, codes);
        QFETCH(int, atOnce);
        QFETCH(int, selected);
        QFETCH(bool, cancel);
        QFETCH(bool, remove);
        QFETCH(bool, again);

        Queue queue;
        DownloadsPanel panel(&queue);
        // Codes 100 and 730 both count as downloaded, so the queue passes over them when it looks
        // for rows to start.
        for (int i = 0; i < codes.size(); ++i)
            panel.appendItem(queued(QString::number(i), codes[i], codes[i] == 100 || codes[i] == 730));
        // The queue starts after all rows are in, and run() waits until the wanted number is
        // active, so the menu is judged in a settled state.
        if (atOnce > 0)
            QVERIFY(queue.run(atOnce));
        // With -1 no current row is set at all, which is the "none selected" case.
        if (selected >= 0)
            panel.Dview->setCurrentIndex(panel.model()->index(selected, 0));

        panel.DescargasPopupPopup();
        QCOMPARE(panel.CancelDownload1->isEnabled(), cancel);
        QCOMPARE(panel.RemoveItem1->isEnabled(), remove);
        QCOMPARE(panel.DownloadAgain1->isEnabled(), again);
    }

    // Cancel on one running row stops that row alone: it waits again and
    // the other goes on.
    void cancelStopsOnlyItsRow()
    {
        Queue queue;
        DownloadsPanel panel(&queue);
        for (const char *t : {"a", "b", "c"})
            panel.appendItem(queued(t));
        // Two of the three rows start, a and b; the one canceled below is b, at index 1.
        QVERIFY(queue.run(2));
        QSignalSpy canceled(queue.at(1), &Download::canceled);
        panel.Dview->setCurrentIndex(panel.model()->index(1, 0));
        panel.DescargasPopupPopup();
        panel.CancelDownload1->trigger();
        // The row is not free as soon as the action is triggered; its engine has to end first, so
        // the checks wait for the signal.
        QVERIFY(canceled.wait(10000));
        QCOMPARE(queue.at(1)->stage(), Download::Stage::Waiting);
        QVERIFY(!queue.at(1)->engineRunning());
        QVERIFY(queue.at(0)->engineRunning());
        QVERIFY(queue.isRunning());
        // The menu keeps its old state until it is refreshed. After that, Cancel must be off for a
        // row that is waiting again.
        panel.DescargasPopupPopup();
        QVERIFY(!panel.CancelDownload1->isEnabled());
    }

    // A failed row whose failure has a remedy offers it in its menu, under
    // the remedy's caption; choosing it asks for that remedy.
    void failedRowOffersItsRemedy_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<QString>("caption"); // empty: no entry
        QTest::addColumn<int>("remedy");
        using R = EngineErrorText::Remedy;
        // Used with codes 0 and 100 as well: the same text then offers nothing, so the row's code
        // decides and not the stored error alone.
        const QString bot = QStringLiteral("ERROR: [youtube] abc: Sign in to confirm you're not a bot.");
        QTest::newRow("not a bot") << 700 << bot << "Choose Browser Cookies..." << int(R::Cookies);
        // The error text can have several lines; here the challenge is named in the WARNING line
        // below the ERROR.
        QTest::newRow("challenge") << 700
                                   << "ERROR: [youtube] abc: No video formats found!\n"
                                      "WARNING: [youtube] abc: n challenge solving failed"
                                   << "Fetch the Engine Kit" << int(R::EngineKit);
        QTest::newRow("format") << 700 << "ERROR: [generic] ld: Requested format is not available"
                                << "Choose Another Quality" << int(R::Quality);
        QTest::newRow("private: plain words only") << 700 << "ERROR: [youtube] abc: Private video" << QString()
                                                   << int(R::None);
        QTest::newRow("404") << 700 << "ERROR: HTTP Error 404: Not Found" << QString() << int(R::None);
        QTest::newRow("waiting, an old failure") << 0 << bot << QString() << int(R::None);
        QTest::newRow("finished, an old failure") << 100 << bot << QString() << int(R::None);
    }

    void failedRowOffersItsRemedy()
    {
        QFETCH(int, code);
        QFETCH(QString, errorText);
        QFETCH(QString, caption);
        QFETCH(int, remedy);

        Queue queue;
        DownloadsPanel panel(&queue);
        // A row without any failure, to which the test returns at the end to see the entry
        // disappear.
        panel.appendItem(queued(QStringLiteral("first")));
        VYKYTitem second = queued(QStringLiteral("second"), code, code == 100);
        second.errorText = errorText;
        panel.appendItem(second);
        // Kept as plain ints so that the list can be compared with the table's remedy column.
        QList<int> asked;
        connect(&panel, &DownloadsPanel::remedyRequested, this,
                [&](EngineErrorText::Remedy r) { asked << int(r); });

        panel.Dview->setCurrentIndex(panel.model()->index(1, 0));
        panel.DescargasPopupPopup();
        QCOMPARE(panel.Remedy1->isVisible(), !caption.isEmpty());
        QCOMPARE(panel.Remedy1->isEnabled(), !caption.isEmpty());
        // The text must be empty as well when there is no remedy, so no caption from an earlier
        // row is left over.
        QCOMPARE(panel.Remedy1->text(), caption);
        // Triggered even where no remedy is offered: nothing may be asked for then, and the remedy
        // column is not used.
        panel.Remedy1->trigger();
        QCOMPARE(asked, caption.isEmpty() ? QList<int>() : QList<int>{remedy});

        // Another row's menu does not keep it.
        panel.Dview->setCurrentIndex(panel.model()->index(0, 0));
        panel.DescargasPopupPopup();
        QVERIFY(!panel.Remedy1->isVisible());
    }

    void rightClickOpensTheMenuForTheRowUnderThePointer()
    {
        Queue queue;
        DownloadsPanel panel(&queue);
        panel.appendItem(queued("waiting"));
        panel.appendItem(queued("started", 45));
        panel.resize(1010, 300);
        panel.show();
        // Row rectangles and pointer positions mean something only after the window is laid out
        // and shown.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QRect row = panel.Dview->visualRect(panel.model()->index(0, 0));
        QWidget *viewport = panel.Dview->viewport();
        // A simulated click does not bring a context menu event with it as a real one does, so the
        // click makes the row current and the event is then sent by hand.
        QTest::mouseClick(viewport, Qt::RightButton, {}, row.center());
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, row.center(),
                                    viewport->mapToGlobal(row.center()));
        QApplication::sendEvent(viewport, &menuEvent);
        QTRY_VERIFY(panel.DescargasPopup->isVisible());
        QCOMPARE(panel.Dview->currentIndex().row(), 0);
        // Off because the queue is not running; Remove is on because there is a current row.
        QVERIFY(!panel.CancelDownload1->isEnabled());
        QVERIFY(panel.RemoveItem1->isEnabled());
        // Closed again so that the popup does not stay open and catch the input of later tests.
        panel.DescargasPopup->hide();
    }

    // A download's change redraws its own row, found by its id also after
    // a row above it went.
    void queueEventRedrawsItsRow()
    {
        Queue queue;
        DownloadsPanel panel(&queue);
        panel.appendItem(queued("a"));
        panel.appendItem(queued("b", 700));
        panel.appendItem(queued("c"));
        QSignalSpy spy(panel.model(), &QAbstractItemModel::dataChanged);
        // The pointer stays good after RemoveItemAt(0) below, because that removes a and not this
        // download.
        Download *b = queue.at(1);
        b->makeWaiting();
        // Going from 700 back to waiting must send one signal for one row, with Status as the last
        // column, and not redraw the whole list.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(spy.at(0).at(1).toModelIndex().row(), 1);
        QCOMPARE(spy.at(0).at(1).toModelIndex().column(), DownloadListModel::Status);
        QCOMPARE(panel.model()->index(1, DownloadListModel::Status).data(DownloadListModel::StatusCodeRole).toInt(),
                 0);

        panel.RemoveItemAt(0);
        // Drops what was recorded so far; from here on b is at row 0, so a signal for row 1 would
        // mean a stale position.
        spy.clear();
        b->pauseBeforeRetry(5000); // does nothing: the row is not failed
        QCOMPARE(spy.count(), 0);
        // b is now the first waiting row, so it is the one that starts, and c stays untouched.
        QVERIFY(queue.run(1));
        QVERIFY(!spy.isEmpty());
        // as_const keeps the loop from detaching, that is copying, the list the spy holds.
        for (const QList<QVariant> &change : std::as_const(spy))
            QCOMPARE(change.at(0).toModelIndex().row(), 0);
        // The engine only sleeps, so the row is still short of Done whenever this line is reached.
        QVERIFY(panel.model()->index(0, DownloadListModel::Status).data(DownloadListModel::StatusCodeRole).toInt()
                < StageCode::Done);
    }

    void startSwitch()
    {
        Queue queue;
        DownloadsPanel panel(&queue);
        panel.resize(1010, 400);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy spy(&panel, &DownloadsPanel::startClicked);
        // One click must both send the signal once and leave the button down. The panel does not
        // release it by itself here; setStartDown(false) does.
        QTest::mouseClick(panel.joyButton7, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(spy.count(), 1);
        QVERIFY(panel.startDown());
        panel.setStartDown(false);
        QVERIFY(!panel.joyButton7->Down());
    }

    void goToSearch_data()
    {
        QTest::addColumn<bool>("queueRuns");
        QTest::newRow("idle") << false;
        QTest::newRow("queue runs") << true;
    }

    void goToSearch()
    {
        QFETCH(bool, queueRuns);
        Queue queue;
        DownloadsPanel panel(&queue);
        if (queueRuns) {
            panel.appendItem(queued("a"));
            QVERIFY(queue.run(1));
        }
        QSignalSpy spy(&panel, &DownloadsPanel::searchTabRequested);
        QString boxText;
        // The message box blocks inside joyButton11Click() until it is closed. The timer is set
        // beforehand and fires in the box's own event loop, reads the text and presses OK; without
        // it the test would hang.
        QTimer::singleShot(0, this, [&boxText] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                boxText = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        panel.joyButton11Click();
        // Idle, the request goes out once and no box appears. While the queue runs there is no
        // request, only the box.
        QCOMPARE(spy.count(), queueRuns ? 0 : 1);
        QCOMPARE(boxText, queueRuns ? QStringLiteral(
                                          "Downloads are in progress. Please wait until they finish.")
                                    : QString());
    }

    // Rows in every state, in the program's look and in the plain one, as
    // PNGs beside the test program for a person to look at.
    void screenshot_data()
    {
        QTest::addColumn<QString>("look");
        QTest::newRow("gravotte") << "Gravotte";
        QTest::newRow("plain") << "";
    }

    void screenshot()
    {
        QFETCH(QString, look);
        Queue queue;
        QWidget window;
        window.setWindowTitle(QStringLiteral("downloads panel"));
        if (!look.isEmpty())
            QVERIFY(applyNamedStyle(look, &window));
        // Owned by the window through its parent, so it is not deleted here; it goes with the
        // window, which is destroyed before the queue.
        auto *panel = new DownloadsPanel(&queue, &window);
        panel->delegate()->setStyledBars(!look.isEmpty());
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(panel);
        // One row for each status code to be looked at; the code also stands in the title, so a
        // row in the picture can be matched to it.
        const int codes[] = {0, 1, 45, 100, 200, 300, 400, 550, 600, 700, 710};
        for (int code : codes) {
            VYKYTitem item = queued(QStringLiteral("Item at code %1").arg(code), code, code == 100);
            // Only the failed row gets an error text.
            if (code == 700)
                item.errorText = QStringLiteral("ERROR: [generic] Requested format is not available");
            panel->appendItem(item);
        }
        // Row 2 is the one at code 45, so the picture shows a progress row as the selected one.
        panel->Dview->setCurrentIndex(panel->model()->index(2, 0));
        window.resize(1024, 360);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString file = QCoreApplication::applicationDirPath()
                             + QStringLiteral("/downloads-panel-%1.png").arg(look.isEmpty() ? "plain" : look);
        // Only the saving is checked; the picture is compared with nothing, so a change in looks
        // does not fail the test.
        QVERIFY(window.grab().save(file));
        // The value is in milliseconds and keeps the window on screen that long, for a look at the
        // live panel.
        if (qEnvironmentVariableIsSet("CLIPVANE_SHOT_WAIT"))
            QTest::qWait(qEnvironmentVariableIntValue("CLIPVANE_SHOT_WAIT"));
    }
};

// Widgets need a full QApplication, which this macro creates, so the test needs a display or one
// of Qt's platform plugins that do without.
QTEST_MAIN(tst_downloadspanel)
#include "tst_downloadspanel.moc"
