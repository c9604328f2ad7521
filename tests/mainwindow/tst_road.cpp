// The road of one download in the real window, with the fake engine: search,
// tick, add, start, watch the rows, and cancel in the middle of the queue.
#include "WindowFixture.h"

#include "controls/TjoyButton.h"
#include "engine/EngineWords.h"
#include "frontend/DownloadListModel.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/ResultsModel.h"
#include "frontend/SearchPanel.h"
#include "frontend/StatusDelegate.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

namespace {

QJsonObject paced(QJsonObject rule, int chunk, int delayMs)
{
    rule.insert(QStringLiteral("chunk"), chunk);
    rule.insert(QStringLiteral("delayMs"), delayMs);
    return rule;
}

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

    void watch(VYKYouTubeApi *driver, DownloadListModel *model, std::function<void()> onChange)
    {
        perRow.resize(driver->DownloadList.size());
        QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                         [this, driver, onChange](const QModelIndex &from, const QModelIndex &to) {
                             for (int r = from.row(); r <= to.row(); ++r) {
                                 const StatusLook look =
                                     statusLook(driver->DownloadList.at(r).percentaje);
                                 const QString shown = look.percent
                                                           ? statusText(look.fraction, look.text)
                                                           : look.text;
                                 if (perRow[r].isEmpty() || perRow[r].last() != shown) {
                                     perRow[r] << shown;
                                     changes << qMakePair(r, shown);
                                 }
                             }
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
        QTRY_COMPARE(search->ListView->model()->rowCount(), 25);
        QTRY_VERIFY(!w.driver()->busy());
        QTRY_VERIFY(!search->joyButton5->Down());
        for (int row : {2, 5, 7})
            clickTick(search->ListView, row);
        QTest::mouseClick(search->AddDownload, Qt::LeftButton);
        QCOMPARE(w.main->TBSearch->currentWidget(), w.main->TBDownloads);
    }

private slots:
    void searchTickAddStart()
    {
        WindowFixture w;
        w.engine.setRules({
            FakeEngineDir::rule(QStringLiteral("--version"), QStringLiteral("version.out")),
            QJsonObject{{"match", "ytsearch"}, {"listing", 25}},
            paced(FakeEngineDir::rule(QStringLiteral("--extract-audio"),
                                      QStringLiteral("download-mp3-128k.out")),
                  64, 10),
        });
        w.rulesSet = true;
        QVERIFY(w.open());
        QTRY_VERIFY(!w.driver()->busy());
        w.engine.clearRecords();

        searchAndQueue(w);

        // The engine got exactly the search of the listing query. Its string
        // begins with "-i", which takes the program-name place of the command
        // line, so the engine never sees it.
        const QList<QStringList> runs = w.engine.recordedArguments();
        QCOMPARE(runs.size(), 1);
        const QStringList expected{QStringLiteral("-o"),
                                   EngineWords::OutputTemplate,
                                   QStringLiteral("--get-filename"),
                                   QStringLiteral("--skip-download"),
                                   QStringLiteral("ytsearch25:two words")};
        QCOMPARE(runs.at(0), expected);

        // Three rows in the order of the results, each waiting.
        QTreeView *dview = w.main->downloadsPanel()->Dview;
        QCOMPARE(dview->model()->rowCount(), 3);
        const QStringList titles{"Title 3", "Title 6", "Title 8"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(dview->model()->index(i, 0).data().toString(), titles.at(i));
            QCOMPARE(w.driver()->DownloadList.at(i).percentaje, 0);
        }
        QCOMPARE(w.main->SearchList.size(), 22);

        // Start: the items run one after the other.
        bool searchTabLocked = false;
        StatusLog log;
        log.watch(w.driver(), w.main->downloadsPanel()->model(), [&]() {
            if (!searchTabLocked && w.driver()->getdownloadproccess) {
                w.main->Timer1Timer();
                searchTabLocked = !w.main->Searchs->isEnabled()
                                  && w.main->downloadsPanel()->startDown();
            }
        });
        w.engine.clearRecords();
        QTest::mouseClick(w.main->downloadsPanel()->joyButton7, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!w.driver()->busy() && !w.driver()->getdownloadproccess
                                     && w.driver()->DownloadList.at(2).percentaje == 100,
                                 30000);
        QVERIFY(searchTabLocked);
        QCOMPARE(downloadRuns(w.engine), (QStringList{"id3", "id6", "id8"}));

        for (int r = 0; r < 3; ++r) {
            // A first "0.9%" is code 0, which shows nothing.
            QStringList shown = log.perRow.at(r);
            shown.removeAll(QString());
            const QString seen = shown.join(QLatin1String(" | "));
            QVERIFY2(shown.size() >= 5, qPrintable(seen));
            QVERIFY2(shown.first().startsWith(QLatin1String("Downloading ")), qPrintable(seen));
            int percent = 0;
            for (const QString &text : std::as_const(shown)) {
                if (!text.startsWith(QLatin1String("Downloading ")))
                    break;
                const int now = text.mid(12).chopped(1).toInt();
                QVERIFY2(now > percent, qPrintable(seen));
                percent = now;
            }
            QVERIFY(shown.contains(QStringLiteral("Extracting Audio ...")));
            QVERIFY(shown.contains(QStringLiteral("Adding ID3V2 100%")));
            QCOMPARE(shown.last(), QStringLiteral("Finished 100%"));
            QVERIFY(w.driver()->DownloadList.at(r).Downloaded);
        }
        // One after another: a row starts only once the row before it finished.
        int lastRow = 0;
        for (const auto &change : std::as_const(log.changes)) {
            QVERIFY(change.first >= lastRow);
            if (change.first > lastRow)
                QCOMPARE(log.perRow.at(lastRow).last(), QStringLiteral("Finished 100%"));
            lastRow = change.first;
        }

        // The next status pass lets go of the search tab and the switch.
        w.main->Timer1Timer();
        QVERIFY(w.main->Searchs->isEnabled());
        QVERIFY(!w.main->downloadsPanel()->startDown());
    }

    void cancelInTheMiddle()
    {
        WindowFixture w;
        w.engine.setRules({
            FakeEngineDir::rule(QStringLiteral("--version"), QStringLiteral("version.out")),
            QJsonObject{{"match", "ytsearch"}, {"listing", 25}},
            // The second item stops in the middle of its download.
            QJsonObject{{"match", "watch?v=id6"},
                        {"text", "[download] Destination: /nonexistent/Title 6.webm\n"
                                 "\r[download]  42.0% of    1.00MiB at  1.00MiB/s ETA 00:01"},
                        {"hang", true}},
            paced(FakeEngineDir::rule(QStringLiteral("--extract-audio"),
                                      QStringLiteral("download-mp3-128k.out")),
                  256, 5),
        });
        w.rulesSet = true;
        QVERIFY(w.open());
        QTRY_VERIFY(!w.driver()->busy());
        searchAndQueue(w);
        w.engine.clearRecords();

        QTest::mouseClick(w.main->downloadsPanel()->joyButton7, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(w.driver()->DownloadList.at(1).percentaje, 42, 20000);
        QCOMPARE(w.driver()->DownloadList.at(0).percentaje, 100);

        QTest::mouseClick(w.main->downloadsPanel()->bcancel, Qt::LeftButton);
        QTRY_VERIFY(!w.driver()->busy());
        QVERIFY(!w.driver()->getdownloadproccess);
        // The cancelled row waits again; the queue did not go on.
        QCOMPARE(w.driver()->DownloadList.at(1).percentaje, 0);
        QVERIFY(!w.driver()->DownloadList.at(1).Downloaded);
        QCOMPARE(w.driver()->DownloadList.at(0).percentaje, 100);
        QTest::qWait(300);
        QCOMPARE(w.driver()->DownloadList.at(2).percentaje, 0);
        QCOMPARE(downloadRuns(w.engine), (QStringList{"id3", "id6"}));
        const QModelIndex status =
            w.main->downloadsPanel()->model()->index(1, DownloadListModel::Status);
        QCOMPARE(status.data(DownloadListModel::StatusCodeRole).toInt(), 0);
        w.main->Timer1Timer();
        QVERIFY(!w.main->downloadsPanel()->startDown());
        QVERIFY(w.main->Searchs->isEnabled());
    }
};

QTEST_MAIN(tst_road)
#include "tst_road.moc"
