// The normaliser as the queue runs it: which file, the codes the row shows,
// cancel, one file at a time, and what the row says when a file could not
// be normalised. The window's thread never waits for it.
#include "Mp3Fixture.h"
#include "engine/DownloadQueue.h"
#include "engine/EngineLaunch.h"
#include "engine/NormalizeHook.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace fixture;

// Hands rows that already count as downloaded to DownloadQueue's normaliseInTurn() and checks what
// the row and its file look like afterwards. Most tests write a tone with makeMp3(), add a row
// from finishedRow(), start a spy on normaliseEnded, and then compare stage, code, and the file's
// hash or peak. chooseTarget works on path texts alone. The tests share a download folder that
// init() empties and a temporary folder, named by TMPDIR, that cleanup() expects to find empty.
// Spies and recordCodes() must be connected before the row is handed over, or early reports are
// lost.
class tst_NormalizeHook : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work;
    QTemporaryDir temp;
    // Set by init() to a folder under work that bears the running test function's name.
    QString downloads;

    // A finished MP3 row of the queue, marked for normalising.
    static VYKYTitem finishedRow(const QString &folder, const QString &title,
                                 const QString &formatAudio = QStringLiteral("MP3 320 (Best Quality)"))
    {
        VYKYTitem item;
        item.title = title;
        item.FormatAudio = formatAudio;
        item.Normalize = QStringLiteral("X");
        item.folder = folder + QLatin1Char('/');
        item.Sufijo = {QStringLiteral("unused")};
        item.Downloaded = true;
        item.percentaje = StageCode::Done;
        return item;
    }

    // The codes each row showed, in order, without repeats.
    static QHash<quint64, QList<int>> *recordCodes(DownloadQueue &queue)
    {
        // On the heap because the handler goes on writing to it after this function returns. The
        // queue's destruction frees it, so callers must neither delete the pointer nor use it once
        // the queue is gone.
        auto *codes = new QHash<quint64, QList<int>>;
        QObject::connect(&queue, &DownloadQueue::changed, &queue, [codes, &queue](quint64 id) {
            QList<int> &list = (*codes)[id];
            const int code = queue.find(id)->item().percentaje;
            // Only neighbours are compared: 500, 500, 510 is kept as 500, 510, but a code that
            // comes back later is recorded again.
            if (list.isEmpty() || list.last() != code)
                list << code;
        });
        QObject::connect(&queue, &QObject::destroyed, [codes] { delete codes; });
        return codes;
    }

    // An empty launch is enough, since the tests pass finished rows straight to the normaliser and
    // never ask the queue to download.
    static EngineLaunch noEngine() { return {}; }

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        QVERIFY(temp.isValid());
        QVERIFY(!lamePath().isEmpty());
        // Must be set before the first run, so that temporary files land where cleanup() looks for
        // them.
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
    }

    void init()
    {
        // Data rows of one test function share this name and init() runs before each of them, so
        // the folder is wiped to keep one row's files from the next.
        downloads = QDir(work.path()).filePath(QString::fromLatin1(QTest::currentTestFunction()));
        QDir(downloads).removeRecursively();
        QVERIFY(QDir().mkpath(downloads));
    }

    void cleanup()
    {
        // Runs after every data row, so a cancelled or failed run has to clear up its temporary
        // files just as a finished one does.
        QCOMPARE(entries(temp.path()), QStringList());
    }

    void chooseTarget_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("formatAudio");
        QTest::addColumn<QString>("extracted");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("path");

        // Held as int to fit the table's int column without registering the enum as a metatype.
        const int skip = NormalizeTarget::Skip, go = NormalizeTarget::Normalize,
                  unknown = NormalizeTarget::Unknown;
        const QString mp3 = "MP3 192 (High Quality)";
        // The engine's path wins over the one built from the row, which would be /d/Song.mp3.
        QTest::newRow("engine named the file") << "Song" << mp3 << "/m/Song [x].mp3" << "/d/"
                                               << go << "/m/Song [x].mp3";
        QTest::newRow("folder, title, .mp3") << "Song" << mp3 << "" << "/d/" << go << "/d/Song.mp3";
        QTest::newRow("folder without separator") << "Song" << mp3 << "" << "/d" << go << "/d/Song.mp3";
        // Pasted into a path this title would give /d/AC/DC.mp3, a file in another folder, so no
        // path is offered.
        QTest::newRow("title with a slash") << "AC/DC" << mp3 << "" << "/d/" << unknown << "";
        QTest::newRow("title with a backslash") << "..\\x" << mp3 << "" << "/d/" << unknown << "";
        QTest::newRow("WAV item") << "Song" << "WAV (Uncompressed)" << "" << "/d/" << skip << "";
        // The extension of the named file decides, even though the row's format says MP3.
        QTest::newRow("WAV file named by the engine") << "Song" << mp3 << "/d/Song.wav" << "/d/" << skip << "";
        QTest::newRow("upper-case extension") << "Song" << mp3 << "/d/Song.MP3" << "/d/" << go << "/d/Song.MP3";
    }

    void chooseTarget()
    {
        QFETCH(QString, title);
        QFETCH(QString, formatAudio);
        QFETCH(QString, extracted);
        QFETCH(QString, folder);
        QFETCH(int, action);
        QFETCH(QString, path);
        VYKYTitem item;
        item.title = title;
        item.FormatAudio = formatAudio;
        item.Normalize = QStringLiteral("X");
        item.folder = folder;
        const NormalizeTarget t = chooseNormalizeTarget(item, extracted);
        QCOMPARE(int(t.action), action);
        QCOMPARE(t.path, path);
        if (action == NormalizeTarget::Unknown)
            QVERIFY(!t.reason.isEmpty());
    }

    // The stages 510..600 reach the row while the window's thread goes on
    // turning; the file ends at full scale with its tag.
    void normalizesAndReports()
    {
        // Long enough that the scan, on both cores, outlasts a few turns.
        const QString mp3 = makeMp3(downloads, QStringLiteral("My Song"), 60.0, 2, sine(0.5));
        QVERIFY(addTag(mp3, QStringLiteral("My Song"), QStringLiteral("Me")));
        DownloadQueue queue(&noEngine);
        auto *codes = recordCodes(queue);
        // Never handed to the normaliser. It sits at index 0 and must still show Done at the end,
        // which catches a report that reaches the wrong row.
        queue.add(finishedRow(downloads, QStringLiteral("Other")));
        const quint64 id = queue.add(finishedRow(downloads, QStringLiteral("My Song")));
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        // Ticks are counted only while this thread's event loop turns, so five or more of them
        // show that the thread was not held up by the run.
        timer.start(10);
        QSignalSpy ended(queue.find(id), &Download::normaliseEnded);
        queue.normaliseInTurn(queue.find(id));
        // Checked before the event loop turns again: the stage has to change within the call
        // itself.
        QCOMPARE(queue.find(id)->stage(), Download::Stage::Normalising);
        QVERIFY(ended.wait(60000));
        QVERIFY(ticks >= 5);
        QList<int> stages = codes->value(id);
        // The waiting code and the final Done are taken off the ends, leaving the ten working
        // stages to compare. Recording began before the row was added, so a code reported on
        // adding would fail here.
        QCOMPARE(stages.takeFirst(), int(StageCode::Normalizing));
        QCOMPARE(stages.takeLast(), int(StageCode::Done));
        QCOMPARE(stages, (QList<int>{510, 520, 530, 540, 550, 560, 570, 580, 590, 600}));
        QCOMPARE(queue.find(id)->stage(), Download::Stage::Finished);
        QVERIFY(queue.find(id)->item().Downloaded);
        QCOMPARE(queue.at(0)->item().percentaje, int(StageCode::Done));
        // The tone was made at 0.5, so a peak above 0.97 means that the file really was rewritten
        // louder.
        QVERIFY(measure(mp3).absPeak() > 0.97f);
        TagLib::MPEG::File f(QFile::encodeName(mp3).constData());
        QCOMPARE(QString::fromStdString(f.ID3v2Tag()->artist().to8Bit(true)), QStringLiteral("Me"));
    }

    void usesTheFileTheEngineNamed()
    {
        // The file name has a full-width bar where the title has a plain one. A path built from
        // the title would find nothing, so the run succeeds only through item.file.
        const QString mp3 = makeMp3(downloads, QStringLiteral("Sanitized ｜ name"), 2.0, 2, sine(0.5));
        DownloadQueue queue(&noEngine);
        VYKYTitem item = finishedRow(downloads, QStringLiteral("Sanitized | name"));
        item.file = mp3;
        const quint64 id = queue.add(item);
        QSignalSpy ended(queue.find(id), &Download::normaliseEnded);
        queue.normaliseInTurn(queue.find(id));
        QVERIFY(ended.wait(30000));
        QCOMPARE(queue.find(id)->stage(), Download::Stage::Finished);
        QVERIFY(measure(mp3).absPeak() > 0.97f);
    }

    // Each way the file cannot be normalised: the row says so, the file stays.
    void notNormalized_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("file missing") << "missing" << "file not found";
        QTest::newRow("cancel before it starts") << "cancelwaiting" << "cancelled";
        QTest::newRow("cancel in peak scan") << "cancelscan" << "cancelled";
        QTest::newRow("cancel while encoding") << "cancelencode" << "cancelled";
        QTest::newRow("title with a separator") << "separator" << "path separator";
        QTest::newRow("no temporary folder") << "notemp" << "no temporary file could be made";
    }

    void notNormalized()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QString title = QStringLiteral("Song");
        if (kind == QLatin1String("separator"))
            title = QStringLiteral("Up/Down");
        // The file is Song.mp3 for every kind. The "missing" and "separator" rows differ in their
        // title alone, which leads the normaliser away from it.
        const QString mp3 = makeMp3(downloads, QStringLiteral("Song"), 20.0, 2, sine(0.5));
        QVERIFY(!mp3.isEmpty());
        if (kind == QLatin1String("missing"))
            title = QStringLiteral("Another song");
        const QByteArray hash = sha(mp3);
        // Nothing creates this folder, so TMPDIR names a place that does not exist.
        if (kind == QLatin1String("notemp"))
            qputenv("TMPDIR", QFile::encodeName(QDir(work.path()).filePath(QStringLiteral("gone"))));
        // A failing QVERIFY returns from the function at once; the guard puts TMPDIR back even
        // then, so later tests do not inherit the missing folder. The queue is declared after it
        // and is therefore destroyed before the variable changes back.
        const auto restoreTemp = qScopeGuard([this] { qputenv("TMPDIR", QFile::encodeName(temp.path())); });

        DownloadQueue queue(&noEngine);
        auto *codes = recordCodes(queue);
        // Another row has the normaliser: this one waits its turn.
        if (kind == QLatin1String("cancelwaiting")) {
            makeMp3(downloads, QStringLiteral("First"), 20.0, 2, sine(0.5));
            queue.normaliseInTurn(queue.find(queue.add(finishedRow(downloads, QStringLiteral("First")))));
        }
        const quint64 id = queue.add(finishedRow(downloads, title));
        Download *d = queue.find(id);
        QSignalSpy ended(d, &Download::normaliseEnded);
        // 520 is the first code after the peak scan's 510, so the cancel comes from inside the
        // report that encoding has begun.
        if (kind == QLatin1String("cancelencode"))
            connect(&queue, &DownloadQueue::changed, this, [&](quint64 changed) {
                if (changed == id && d->item().percentaje == 520)
                    queue.cancel(id);
            });
        queue.normaliseInTurn(d);
        // Cancelled before this thread's event loop turns again. In "cancelscan" the row has the
        // normaliser to itself, while in "cancelwaiting" the row "First" was handed over ahead of
        // it.
        if (kind == QLatin1String("cancelscan") || kind == QLatin1String("cancelwaiting"))
            queue.cancel(id);
        // The end may already have been signalled during normaliseInTurn() or cancel(). wait()
        // looks for a further signal, so calling it then would run into the timeout.
        if (ended.isEmpty())
            QVERIFY(ended.wait(60000));

        QCOMPARE(d->stage(), Download::Stage::NotNormalised);
        QCOMPARE(d->item().percentaje, int(StageCode::NotNormalized));
        // A failed normalising does not undo the download: the row still counts as fetched.
        QVERIFY(d->item().Downloaded);
        QVERIFY2(d->error().contains(reason), qPrintable(d->error()));
        const QList<int> seen = codes->value(id);
        QCOMPARE(seen.last(), int(StageCode::NotNormalized));
        // Before the last code only 500 to 600 may appear. 500, 510, 520, NotNormalized passes,
        // while a Done (100) shown on the way would fail.
        for (int i = 0; i + 1 < seen.size(); ++i)
            QVERIFY(seen[i] >= 500 && seen[i] <= 600);
        // Stopped part way: the encoding had begun and did not finish.
        if (kind == QLatin1String("cancelencode"))
            QVERIFY2(seen.contains(520) && !seen.contains(600), qPrintable(QString::number(seen.size())));
        QCOMPARE(sha(mp3), hash);
        // Let the first row of "cancelwaiting" finish before its file goes.
        QTRY_VERIFY_WITH_TIMEOUT(queue.activeCount() == 0, 60000);
        // Looks for the one name rather than comparing the whole list, because "cancelwaiting"
        // leaves First.mp3 in the folder too.
        QVERIFY(entries(downloads).contains(QStringLiteral("Song.mp3")));
    }

    // A WAV row is not touched: it is finished at once.
    void leavesWavAlone()
    {
        // An MP3 lies exactly where the row's folder and title point, so the unchanged hash shows
        // that the WAV format kept the normaliser off it.
        const QString file = makeMp3(downloads, QStringLiteral("Song"), 1.0, 2, sine(0.5));
        const QByteArray hash = sha(file);
        DownloadQueue queue(&noEngine);
        const quint64 id = queue.add(finishedRow(downloads, QStringLiteral("Song"), "WAV (Uncompressed)"));
        queue.normaliseInTurn(queue.find(id));
        // There is no wait here: the row must be finished by the time normaliseInTurn() returns.
        QCOMPARE(queue.find(id)->stage(), Download::Stage::Finished);
        QCOMPARE(queue.find(id)->item().percentaje, int(StageCode::Done));
        QCOMPARE(sha(file), hash);
    }

    // The normaliser uses every core: two finished rows take turns, the
    // second waiting at 500 until the first is done.
    void oneFileAtATime()
    {
        makeMp3(downloads, QStringLiteral("A"), 20.0, 2, sine(0.5));
        makeMp3(downloads, QStringLiteral("B"), 20.0, 2, sine(0.5));
        DownloadQueue queue(&noEngine);
        const quint64 a = queue.add(finishedRow(downloads, QStringLiteral("A")));
        const quint64 b = queue.add(finishedRow(downloads, QStringLiteral("B")));
        bool together = false;
        connect(&queue, &DownloadQueue::changed, this, [&] {
            const int ca = queue.find(a)->item().percentaje;
            const int cb = queue.find(b)->item().percentaje;
            // 500 means waiting and is left out: 560 beside 500 is fine, 560 beside 510 is an
            // overlap. Once set, the flag stays set, so a brief overlap is not missed.
            together = together || (ca > 500 && ca <= 600 && cb > 500 && cb <= 600);
        });
        queue.normaliseInTurn(queue.find(a));
        queue.normaliseInTurn(queue.find(b));
        // Read straight after the second call, while A still has the normaliser, so B must already
        // show that it is waiting.
        QCOMPARE(queue.find(b)->item().percentaje, int(StageCode::Normalizing));
        QTRY_VERIFY_WITH_TIMEOUT(queue.find(b)->stage() == Download::Stage::Finished, 60000);
        QCOMPARE(queue.find(a)->stage(), Download::Stage::Finished);
        QVERIFY(!together);
    }
};

// Runs without a display but still with an event loop, which the timer and the waits above depend
// on.
QTEST_GUILESS_MAIN(tst_NormalizeHook)
#include "tst_normalizehook.moc"
