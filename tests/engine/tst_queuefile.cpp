// The kept download list: what goes in comes back, a running row comes back
// waiting with its unfinished files named, damaged bytes give no rows, and a
// program killed while writing leaves the old list or the new one.
#include "engine/QueueFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

VYKYTitem row(const QString &title, int code, bool downloaded)
{
    VYKYTitem item;
    item.title = title;
    item.duration = QStringLiteral("0:01:30");
    item.videoId = title + QStringLiteral("-id");
    item.author = QStringLiteral("Up");
    item.webpage = QStringLiteral("http://127.0.0.1:1/") + title;
    item.AudioorVideo = QStringLiteral("AUDIO");
    item.FormatAudio = QStringLiteral("MP3 128 (Mid Quality)");
    item.Normalize = QStringLiteral("X");
    item.Sufijo = QStringLiteral(" \"https://x/") + title + QStringLiteral("\" -o \"/m/%(title)s.%(ext)s\"");
    item.folder = QStringLiteral("/m/");
    item.percentaje = code;
    item.Downloaded = downloaded;
    return item;
}

QStringList describe(const ListVYKYTitem &rows)
{
    QStringList out;
    for (const VYKYTitem &i : rows)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(i.title, i.duration, i.videoId, i.author, i.webpage, i.FormatAudio + i.FormatVideo,
                        i.Normalize, i.Sufijo, i.folder)
                   .append(QStringLiteral("|%1|%2|%3|%4").arg(i.percentaje).arg(i.Downloaded).arg(i.errorText, i.file));
    return out;
}

} // namespace

class tst_queuefile : public QObject {
    Q_OBJECT
private slots:
    void rowsComeBack_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("downloaded");
        QTest::addColumn<int>("codeAfter");
        QTest::addColumn<bool>("downloadedAfter");
        QTest::newRow("waiting") << 0 << false << 0 << false;
        QTest::newRow("finished") << 100 << true << 100 << true;
        QTest::newRow("failed") << int(StageCode::Failed) << false << int(StageCode::Failed) << false;
        QTest::newRow("not normalised") << int(StageCode::NotNormalized) << true
                                        << int(StageCode::NotNormalized) << true;
        // Stopped half way by a cancel, not running now: to be fetched again.
        QTest::newRow("stopped at 45") << 45 << false << 0 << false;
    }
    void rowsComeBack()
    {
        QFETCH(int, code);
        QFETCH(bool, downloaded);
        ListVYKYTitem rows{row(QStringLiteral("before"), 100, true), row(QString::fromUtf8("Tales \xE2\x82\xAC@ \"2\""), code, downloaded)};
        rows[1].errorText = QStringLiteral("ERROR: why");
        rows[1].file = QStringLiteral("/m/Tales.mp3");
        const QueueFile::Loaded back = QueueFile::loadQueue(QueueFile::saveQueue(rows));
        QVERIFY2(back.ok, qPrintable(back.error));
        ListVYKYTitem expected = rows;
        QFETCH(int, codeAfter);
        QFETCH(bool, downloadedAfter);
        expected[1].percentaje = codeAfter;
        expected[1].Downloaded = downloadedAfter;
        QCOMPARE(describe(back.rows), describe(expected));
        QVERIFY(back.halfWritten.isEmpty());
    }

    // The row that was running comes back waiting; of the files it was
    // writing, only those inside its own folder are named for removal.
    void runningRowComesBackWaiting()
    {
        ListVYKYTitem rows{row(QStringLiteral("a"), 100, true), row(QStringLiteral("b"), 200, false)};
        const QStringList writing{"/m/b.webm.part", "/m/b.mp3", "/etc/passwd", "/m/sub/x.part", "relative.part"};
        const QueueFile::Loaded back = QueueFile::loadQueue(QueueFile::saveQueue(rows, 1, writing));
        QVERIFY(back.ok);
        QCOMPARE(back.rows.size(), 2);
        QCOMPARE(back.rows.at(1).percentaje, 0);
        QVERIFY(!back.rows.at(1).Downloaded);
        QCOMPARE(back.halfWritten, (QStringList{"/m/b.webm.part", "/m/b.mp3"}));
    }

    void damagedBytesGiveNoRows_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = QueueFile::saveQueue({row(QStringLiteral("a"), 0, false)});
        QTest::newRow("cut short") << good.left(good.size() / 2);
        QTest::newRow("not JSON") << QByteArray("title;duration\n");
        QTest::newRow("a list, not an object") << QByteArray("[1,2]");
        QTest::newRow("another format") << QByteArray(good).replace("\"format\": 1", "\"format\": 7");
        QTest::newRow("rows not a list") << QByteArray("{\"format\":1,\"rows\":{}}");
        QTest::newRow("row not an object") << QByteArray("{\"format\":1,\"rows\":[3]}");
        QTest::newRow("title not a text") << QByteArray("{\"format\":1,\"rows\":[{\"title\":5,\"state\":\"waiting\"}]}");
        QTest::newRow("unknown state") << QByteArray(good).replace("\"waiting\"", "\"exploded\"");
        QTest::newRow("zero bytes inside") << QByteArray(good).replace('"', '\0');
    }
    void damagedBytesGiveNoRows()
    {
        QFETCH(QByteArray, bytes);
        const QueueFile::Loaded back = QueueFile::loadQueue(bytes);
        QVERIFY(!back.ok);
        QVERIFY(!back.error.isEmpty());
        QVERIFY(back.rows.isEmpty());
        QVERIFY(back.halfWritten.isEmpty());
    }

    void emptyBytesAreAnEmptyList()
    {
        for (const QByteArray &bytes : {QByteArray(), QByteArray(" \n")}) {
            const QueueFile::Loaded back = QueueFile::loadQueue(bytes);
            QVERIFY(back.ok);
            QVERIFY(back.rows.isEmpty());
        }
    }

    // A writer killed at any moment leaves one of its two whole lists, and
    // the kills fall on both: each list is found at least once.
    void killBetweenTwoSavesLeavesOldOrNew()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QString::fromLatin1(QueueFile::FileName));
        QSet<int> sizesSeen;
        constexpr int MinRounds = 20;
        constexpr int MaxRounds = 200;
        for (int round = 0; round < MaxRounds && (round < MinRounds || sizesSeen.size() < 2); ++round) {
            QProcess writer;
            writer.start(QStringLiteral(CLIPVANE_QUEUE_WRITER), {path});
            QVERIFY(writer.waitForStarted());
            QVERIFY(writer.waitForReadyRead(30000));
            QThread::msleep(QRandomGenerator::global()->bounded(5, 60));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(30000));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QueueFile::Loaded back = QueueFile::loadQueue(file.readAll());
            QVERIFY2(back.ok, qPrintable(back.error));
            QVERIFY2(back.rows.size() == 200 || back.rows.size() == 400, qPrintable(QString::number(back.rows.size())));
            sizesSeen << int(back.rows.size());
            // Nothing but the list and, at most, this writer's unfinished new
            // file, which is cleared away before the next round.
            const QStringList files = QDir(dir.path()).entryList(QDir::Files);
            QVERIFY2(files.size() <= 2, qPrintable(files.join(QLatin1Char(' '))));
            for (const QString &f : files) {
                if (f != QLatin1String(QueueFile::FileName))
                    QFile::remove(dir.filePath(f));
            }
        }
        QVERIFY2(sizesSeen == (QSet<int>{200, 400}),
                 qPrintable(QStringLiteral("lists found after the kills: %1 different").arg(sizesSeen.size())));
    }
};

QTEST_GUILESS_MAIN(tst_queuefile)
#include "tst_queuefile.moc"
