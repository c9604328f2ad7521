// The normaliser as the queue runs it: which file, the events the row sees,
// cancel, and what the row says when a file could not be normalised.
#include "Mp3Fixture.h"
#include "engine/NormalizeHook.h"
#include "engine/VYKYouTubeApi.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace fixture;

struct Event {
    int index;
    int percent;
    QString estado;
    QString title;
};

class tst_NormalizeHook : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work;
    QTemporaryDir temp;
    QString downloads;
    QList<Event> events;

    void bind(VYKYouTubeApi &api)
    {
        events.clear();
        api.MyYoutubeEvent = [this](int d, int p, const QString &e, const QString &t, const QString &) {
            events.append({d, p, e, t});
        };
        api.titulo = QStringLiteral("Engine title");
        api.estado = QStringLiteral("FINISHED");
        api.versiondl = QStringLiteral("2023.03.04");
    }

    // A queue of two items; the second is the one that just finished.
    NormalizeJob queue(VYKYouTubeApi &api, const QString &title, const QString &formatAudio = "MP3 320 (Best Quality)")
    {
        VYKYTitem other;
        other.title = QStringLiteral("Other");
        VYKYTitem item;
        item.title = title;
        item.FormatAudio = formatAudio;
        item.Normalize = QStringLiteral("X");
        item.folder = downloads + QLatin1Char('/');
        item.Downloaded = true;
        item.percentaje = 100;
        api.DownloadList = {other, item};
        api.DownloadItemsCount = 1;
        api.downloaded = 1;
        NormalizeJob job;
        job.index = 1;
        job.item = item;
        job.folder = item.folder;
        return job;
    }

    QList<int> percents() const
    {
        QList<int> p;
        for (const Event &e : events)
            p << e.percent;
        return p;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(work.isValid());
        QVERIFY(temp.isValid());
        QVERIFY(!lamePath().isEmpty());
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
    }

    void init()
    {
        downloads = QDir(work.path()).filePath(QString::fromLatin1(QTest::currentTestFunction()));
        QDir(downloads).removeRecursively();
        QVERIFY(QDir().mkpath(downloads));
    }

    void cleanup()
    {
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

        const int skip = NormalizeTarget::Skip, go = NormalizeTarget::Normalize,
                  unknown = NormalizeTarget::Unknown;
        const QString mp3 = "MP3 192 (High Quality)";
        QTest::newRow("engine named the file") << "Song" << mp3 << "/m/Song [x].mp3" << "/d/"
                                               << go << "/m/Song [x].mp3";
        QTest::newRow("folder, title, .mp3") << "Song" << mp3 << "" << "/d/" << go << "/d/Song.mp3";
        QTest::newRow("folder without separator") << "Song" << mp3 << "" << "/d" << go << "/d/Song.mp3";
        QTest::newRow("title with a slash") << "AC/DC" << mp3 << "" << "/d/" << unknown << "";
        QTest::newRow("title with a backslash") << "..\\x" << mp3 << "" << "/d/" << unknown << "";
        QTest::newRow("WAV item") << "Song" << "WAV (Uncompressed)" << "" << "/d/" << skip << "";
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
        NormalizeJob job;
        job.index = 0;
        job.item.title = title;
        job.item.FormatAudio = formatAudio;
        job.item.Normalize = QStringLiteral("X");
        job.extractedPath = extracted;
        job.folder = folder;
        const NormalizeTarget t = chooseNormalizeTarget(job);
        QCOMPARE(int(t.action), action);
        QCOMPARE(t.path, path);
        if (action == NormalizeTarget::Unknown)
            QVERIFY(!t.reason.isEmpty());
    }

    void normalizesAndReports()
    {
        const QString mp3 = makeMp3(downloads, QStringLiteral("My Song"), 3.0, 2, sine(0.5));
        QVERIFY(addTag(mp3, QStringLiteral("My Song"), QStringLiteral("Me")));
        VYKYouTubeApi api;
        bind(api);
        installNormalizer(&api);
        QVERIFY(api.normalizeHook);
        NormalizeJob job = queue(api, QStringLiteral("My Song"));
        api.fcancel = true; // left from before: a new run clears it

        QElapsedTimer timer;
        timer.start();
        api.normalizeHook(job);
        QVERIFY(timer.elapsed() >= 500);

        QVERIFY(!events.isEmpty());
        QCOMPARE(events.last().percent, 100);
        QCOMPARE(events.last().estado, QStringLiteral("FINISHED"));
        QCOMPARE(events.last().title, QStringLiteral("Engine title"));
        QList<int> stages = percents();
        stages.removeLast();
        QCOMPARE(stages, (QList<int>{510, 520, 530, 540, 550, 560, 570, 580, 590, 600}));
        for (const Event &e : events) {
            QCOMPARE(e.index, 1);
            if (e.percent != 100)
                QCOMPARE(e.estado, QStringLiteral("NORMALIZING..."));
        }
        QCOMPARE(api.DownloadList[1].percentaje, 100);
        QVERIFY(api.DownloadList[1].Downloaded);
        QCOMPARE(api.DownloadList[0].percentaje, 0);
        QCOMPARE(api.Porcentaje, 600);
        QVERIFY(!api.fcancel);
        QVERIFY(measure(mp3).absPeak() > 0.97f);
        TagLib::MPEG::File f(QFile::encodeName(mp3).constData());
        QCOMPARE(QString::fromStdString(f.ID3v2Tag()->artist().to8Bit(true)), QStringLiteral("Me"));
    }

    void usesTheFileTheEngineNamed()
    {
        const QString mp3 = makeMp3(downloads, QStringLiteral("Sanitized ｜ name"), 2.0, 2, sine(0.5));
        VYKYouTubeApi api;
        bind(api);
        installNormalizer(&api);
        NormalizeJob job = queue(api, QStringLiteral("Sanitized | name"));
        job.extractedPath = mp3;
        api.normalizeHook(job);
        QCOMPARE(percents().last(), 100);
        QVERIFY(measure(mp3).absPeak() > 0.97f);
    }

    // Each way the file cannot be normalised: the row says so, the file stays.
    void notNormalized_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("file missing") << "missing" << "file not found";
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
        const QString mp3 = makeMp3(downloads, QStringLiteral("Song"), 3.0, 2, sine(0.5));
        QVERIFY(!mp3.isEmpty());
        if (kind == QLatin1String("missing"))
            title = QStringLiteral("Another song");
        const QByteArray hash = sha(mp3);
        if (kind == QLatin1String("notemp"))
            qputenv("TMPDIR", QFile::encodeName(QDir(work.path()).filePath(QStringLiteral("gone"))));
        const auto restoreTemp = qScopeGuard([this] { qputenv("TMPDIR", QFile::encodeName(temp.path())); });

        VYKYouTubeApi api;
        bind(api);
        installNormalizer(&api);
        NormalizeJob job = queue(api, title);
        if (kind == QLatin1String("cancelscan")) {
            // The first chance the scan gives to the event loop.
            QTimer::singleShot(0, &api, [&api] { api.fcancel = true; });
        } else if (kind == QLatin1String("cancelencode")) {
            api.MyYoutubeEvent = [&](int d, int p, const QString &e, const QString &t, const QString &) {
                events.append({d, p, e, t});
                if (p == 520)
                    api.fcancel = true;
            };
        }

        api.normalizeHook(job);
        QTest::qWait(0);

        QVERIFY(!events.isEmpty());
        const Event last = events.last();
        QCOMPARE(last.percent, int(StageCode::NotNormalized));
        QCOMPARE(last.index, 1);
        QVERIFY2(last.estado.contains(reason), qPrintable(last.estado));
        for (int i = 0; i + 1 < events.size(); ++i)
            QVERIFY(events[i].percent > 500 && events[i].percent <= 600);
        if (kind == QLatin1String("cancelscan"))
            QCOMPARE(events.size(), 1);
        if (kind == QLatin1String("cancelencode"))
            QCOMPARE(percents(), (QList<int>{510, 520, StageCode::NotNormalized}));
        QCOMPARE(api.DownloadList[1].percentaje, int(StageCode::NotNormalized));
        QVERIFY(api.DownloadList[1].Downloaded);
        QVERIFY(api.DownloadList[1].errorText.contains(reason));
        QCOMPARE(api.Porcentaje, int(StageCode::NotNormalized));
        QCOMPARE(sha(mp3), hash);
        QCOMPARE(entries(downloads), QStringList{QStringLiteral("Song.mp3")});
    }

    // A WAV item is not touched, and its row is sent nothing. (A file the
    // engine found in the folder already never reaches the normaliser.)
    void leavesWavAlone()
    {
        const QString file = makeMp3(downloads, QStringLiteral("Song"), 1.0, 2, sine(0.5));
        const QByteArray hash = sha(file);
        VYKYouTubeApi api;
        bind(api);
        installNormalizer(&api);
        NormalizeJob job = queue(api, QStringLiteral("Song"), "WAV (Uncompressed)");
        api.normalizeHook(job);
        QCOMPARE(percents(), QList<int>{});
        QCOMPARE(api.DownloadList[1].percentaje, 100);
        QVERIFY(api.DownloadList[1].Downloaded);
        QCOMPARE(sha(file), hash);
    }

    // The user interface runs while a file is normalised.
    void eventsRunDuringTheRun()
    {
        // Long enough that the scan, on both cores, outlasts a few yields.
        const QString mp3 = makeMp3(downloads, QStringLiteral("Song"), 120.0, 2, sine(0.5));
        VYKYouTubeApi api;
        bind(api);
        installNormalizer(&api);
        NormalizeJob job = queue(api, QStringLiteral("Song"));
        int ticks = 0;
        bool sawScan = false;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] {
            ++ticks;
            if (events.isEmpty())
                sawScan = true;
        });
        timer.start(10);
        api.normalizeHook(job);
        QCOMPARE(percents().last(), 100);
        QVERIFY(sawScan);
        QVERIFY(ticks >= 5);
    }
};

QTEST_GUILESS_MAIN(tst_NormalizeHook)
#include "tst_normalizehook.moc"
