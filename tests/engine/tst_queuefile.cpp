// The kept download list: what goes in comes back (the engine's arguments
// word for word, whatever they hold), a list written when the arguments were
// one text is still read, a running row comes back waiting with its
// unfinished files named, damaged bytes give no rows, and a program killed
// while writing leaves the old list or the new one.
#include "engine/QueueFile.h"
#include "platform/CommandLine.h"
#include "support/TestPaths.h"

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
    item.Sufijo = QStringList{QStringLiteral("https://x/") + title, QStringLiteral("-o"),
                              QStringLiteral("/m/%(title)s.%(ext)s")};
    item.folder = QStringLiteral("/m/");
    item.percentaje = code;
    item.Downloaded = downloaded;
    return item;
}

QVector<QueueFile::KeptRow> kept(const ListVYKYTitem &rows)
{
    QVector<QueueFile::KeptRow> out;
    for (const VYKYTitem &item : rows)
        out.append({item, false, {}});
    return out;
}

QStringList describe(const ListVYKYTitem &rows)
{
    QStringList out;
    for (const VYKYTitem &i : rows)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(i.title, i.duration, i.videoId, i.author, i.webpage, i.FormatAudio + i.FormatVideo,
                        i.Normalize, i.Sufijo.join(QLatin1String("\u241E")), i.folder)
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
        QTest::newRow("downloaded before") << int(StageCode::DownloadedBefore) << true
                                           << int(StageCode::DownloadedBefore) << true;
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
        const QueueFile::Loaded back = QueueFile::loadQueue(QueueFile::saveQueue(kept(rows)));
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
    // The parts of a row split by its chapters come back, those in its own
    // folder alone: the normaliser rewrites them.
    void partsComeBackInsideTheirFolder()
    {
        VYKYTitem item = row(QStringLiteral("album"), 100, true);
        item.parts = QStringList{"/m/album - 001 A.mp3", "/etc/passwd", "/m/sub/album - 003 C.mp3", "/m/album - 004 D.mp3"};
        const QueueFile::Loaded back = QueueFile::loadQueue(QueueFile::saveQueue(kept({item})));
        QVERIFY2(back.ok, qPrintable(back.error));
        QCOMPARE(back.rows.first().parts, (QStringList{"/m/album - 001 A.mp3", "/m/album - 004 D.mp3"}));
        const QueueFile::Loaded none = QueueFile::loadQueue(QueueFile::saveQueue(kept({row(QStringLiteral("b"), 100, true)})));
        QVERIFY(none.rows.first().parts.isEmpty());
    }

    void runningRowComesBackWaiting()
    {
        QVector<QueueFile::KeptRow> rows = kept({row(QStringLiteral("a"), 100, true),
                                                  row(QStringLiteral("b"), 200, false)});
        rows[1].running = true;
        rows[1].writing = QStringList{"/m/b.webm.part", "/m/b.mp3", "/etc/passwd", "/m/sub/x.part", "relative.part"};
        const QueueFile::Loaded back = QueueFile::loadQueue(QueueFile::saveQueue(rows));
        QVERIFY(back.ok);
        QCOMPARE(back.rows.size(), 2);
        QCOMPARE(back.rows.at(1).percentaje, 0);
        QVERIFY(!back.rows.at(1).Downloaded);
        QCOMPARE(back.halfWritten, (QStringList{"/m/b.webm.part", "/m/b.mp3"}));
    }

    // Several rows were running when the program stopped: each comes back
    // waiting, and the files of each are named, each inside its own folder.
    void severalRunningRowsComeBackWaiting()
    {
        QVector<QueueFile::KeptRow> rows = kept({row(QStringLiteral("a"), 30, false),
                                                  row(QStringLiteral("b"), 100, true),
                                                  row(QStringLiteral("c"), 200, false)});
        rows[2].item.folder = QStringLiteral("/n/");
        rows[0].running = rows[2].running = true;
        rows[0].writing = QStringList{"/m/a.webm.part", "/n/a.webm.part"};
        rows[2].writing = QStringList{"/n/c.mp3", "/m/c.mp3"};
        const QueueFile::Loaded back = QueueFile::loadQueue(QueueFile::saveQueue(rows));
        QVERIFY(back.ok);
        QCOMPARE(back.rows.size(), 3);
        QCOMPARE(back.rows.at(0).percentaje, 0);
        QCOMPARE(back.rows.at(1).percentaje, 100);
        QCOMPARE(back.rows.at(2).percentaje, 0);
        QCOMPARE(back.halfWritten, (QStringList{"/m/a.webm.part", "/n/c.mp3"}));
    }

    // The arguments come back word for word, whatever the words hold: each
    // stays one word, none is split, joined or dropped.
    void argumentsComeBackWordForWord_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("plain") << QStringList{"https://x/v", "-o", "/m/%(title)s.%(ext)s"};
        QTest::newRow("blanks") << QStringList{"https://x/a b", "-o", "/home/ann/My Music/%(title)s.%(ext)s"};
        QTest::newRow("quotes") << QStringList{"a\" --exec \"touch /tmp/p", "say \"hi\""};
        QTest::newRow("backslash before quote") << QStringList{"a\\\" -f \\\"b", "c\\\\\""};
        QTest::newRow("trailing backslashes") << QStringList{"C:\\Music\\", "x\\\\"};
        QTest::newRow("empty word") << QStringList{"https://x/v", "", "-o", ""};
        QTest::newRow("leading hyphens") << QStringList{"--exec", "rm -rf ~", "-oxyz"};
        QTest::newRow("tab and line break") << QStringList{"a\tb", "c\nd", "e\r\nf"};
        QTest::newRow("percent and dollar") << QStringList{"100%% $HOME %(id)s", "${PATH}"};
        QTest::newRow("unicode") << QStringList{QString::fromUtf8("/home/\xC3\xA5nn/M\xC3\xBAsica \xE2\x82\xAC/"),
                                                QString::fromUtf8("\xF0\x9F\x8E\xB5 \xE6\x97\xA5\xE6\x9C\xAC")};
        QTest::newRow("none") << QStringList{};
    }
    void argumentsComeBackWordForWord()
    {
        QFETCH(QStringList, words);
        VYKYTitem item = row(QStringLiteral("a"), 0, false);
        item.Sufijo = words;
        const QueueFile::Loaded back = QueueFile::loadQueue(QueueFile::saveQueue(kept({item})));
        QVERIFY2(back.ok, qPrintable(back.error));
        QCOMPARE(back.rows.size(), 1);
        QCOMPARE(back.rows.at(0).Sufijo, words);
    }

    // A list kept by the program when a row's arguments were one command-line
    // text (the fixture is a file of that form): the text is
    // read as the words the engine was run with then.
    void listWithArgumentsAsOneTextIsRead()
    {
        QFile file(TestPaths::fixtures() + QStringLiteral("/queue-arguments-as-text.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QueueFile::Loaded back = QueueFile::loadQueue(bytes);
        QVERIFY2(back.ok, qPrintable(back.error));
        QCOMPARE(back.rows.size(), 2);
        QCOMPARE(back.rows.at(0).Sufijo,
                 (QStringList{"https://www.youtube.com/watch?v=dQw4w9WgXcQ", "--user-agent", "default", "-i",
                              "--no-playlist", "--extract-audio", "--audio-format", "mp3", "--audio-quality", "320k",
                              "-o", "/home/user/say \"hi\" -x/%(title)s.%(ext)s", "--embed-thumbnail",
                              "--add-metadata", "--postprocessor-args", "-id3v2_version 3"}));
        QCOMPARE(back.rows.at(0).percentaje, 0);
        QCOMPARE(back.halfWritten, QStringList{"/home/user/say \"hi\" -x/Some Title.webm.part"});
        QCOMPARE(back.rows.at(1).Sufijo,
                 (QStringList{"https://x.example/watch?v=a b", "-f",
                              "bestvideo[ext=mp4][height<=720]+bestaudio[ext=m4a]/best[ext=mp4]/best", "-o",
                              "/tmp/100%% hits/%(title)s.%(ext)s"}));
        QCOMPARE(back.rows.at(1).percentaje, int(StageCode::Failed));
        QCOMPARE(back.rows.at(1).errorText, QStringLiteral("ERROR: gone"));
        // Kept again, the list stores the same words.
        const QueueFile::Loaded again = QueueFile::loadQueue(QueueFile::saveQueue(kept(back.rows)));
        QVERIFY(again.ok);
        QCOMPARE(again.rows.at(0).Sufijo, back.rows.at(0).Sufijo);
        QCOMPARE(again.rows.at(1).Sufijo, back.rows.at(1).Sufijo);
    }

    void damagedBytesGiveNoRows_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = QueueFile::saveQueue(kept({row(QStringLiteral("a"), 0, false)}));
        QTest::newRow("cut short") << good.left(good.size() / 2);
        QTest::newRow("not JSON") << QByteArray("title;duration\n");
        QTest::newRow("a list, not an object") << QByteArray("[1,2]");
        QTest::newRow("another format") << QByteArray(good).replace("\"format\": 1", "\"format\": 7");
        QTest::newRow("rows not a list") << QByteArray("{\"format\":1,\"rows\":{}}");
        QTest::newRow("row not an object") << QByteArray("{\"format\":1,\"rows\":[3]}");
        QTest::newRow("title not a text") << QByteArray("{\"format\":1,\"rows\":[{\"title\":5,\"state\":\"waiting\"}]}");
        QTest::newRow("arguments not a text") << QByteArray("{\"format\":1,\"rows\":[{\"arguments\":[\"-x\"],\"state\":\"waiting\"}]}");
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
            writer.start(TestPaths::queueWriter(), {path});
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
