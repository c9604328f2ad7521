// The whole queue's progress as the status line tells it.
#include "engine/Download.h"
#include "engine/QueueProgress.h"

#include <QtTest>

namespace {
// The queue's rows, each in the state its code tells.
struct Rows {
    // Owned by this struct. A temporary Rows lives to the end of the full expression, so the
    // pointers stay valid during the calls below.
    QVector<Download *> rows;
    explicit Rows(const QVector<int> &codes)
    {
        // Ids count from 1, as the size is read before the row is appended.
        for (int code : codes) {
            VYKYTitem item;
            item.percentaje = code;
            item.Downloaded = code == StageCode::Done || code == StageCode::NotNormalized;
            rows << new Download(quint64(rows.size() + 1), item);
        }
    }
    ~Rows() { qDeleteAll(rows); }
};
} // namespace

class tst_queueprogress : public QObject {
    Q_OBJECT
private slots:
    void progress_data()
    {
        QTest::addColumn<QVector<int>>("codes"); // 100 and 710 downloaded
        QTest::addColumn<int>("running");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing runs") << QVector<int>{0, 0} << -1 << "";
        QTest::newRow("first of three starts") << QVector<int>{1, 0, 0} << 0 << "Downloading 1 of 3 (0%)";
        // The failed row counts as complete: (100 + 100 + 50) / 12 is 20.8, cut to 20.
        QTest::newRow("third of twelve half way")
            << QVector<int>{100, 700, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 2 << "Downloading 3 of 12 (20%)";
        QTest::newRow("stages after the download count as done") << QVector<int>{100, 300} << 1
                                                                 << "Downloading 2 of 2 (100%)";
        QTest::newRow("normalising counts as done") << QVector<int>{550, 0} << 0 << "Downloading 1 of 2 (50%)";
        // Code 710 counts as 100 and not as a percentage, so (100 + 10) / 2 gives 55.
        QTest::newRow("not normalised is done") << QVector<int>{710, 10} << 1 << "Downloading 2 of 2 (55%)";
        // Index 3 in a queue of one row gives an empty text, the same as -1 for nothing running.
        QTest::newRow("running row out of range") << QVector<int>{10} << 3 << "";
    }
    void progress()
    {
        QFETCH(QVector<int>, codes);
        QFETCH(int, running);
        QTEST(queueProgressText(queueProgress(Rows(codes).rows, running)), "text");
    }

    void endText()
    {
        // 100 and 710 are the two finished and 700 the failed one; the waiting row is counted in
        // neither.
        QCOMPARE(queueEndText(Rows({100, 700, 710, 0}).rows), QStringLiteral("Queue ended: 2 finished, 1 failed"));
    }
};

QTEST_GUILESS_MAIN(tst_queueprogress)
#include "tst_queueprogress.moc"
