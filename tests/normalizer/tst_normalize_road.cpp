// The whole road: Debian's real yt-dlp fetches an MP3 from a local server, the
// driver's queue hands it to the normaliser, and the next row is fetched
// beside it.
#include "Mp3Fixture.h"
#include "engine/DownloadQueue.h"
#include "engine/EngineWords.h"
#include "engine/SiteAddress.h"
#include "engine/VYKYouTubeApi.h"
#include "support/FileGates.h"
#include "support/LocalHttpServer.h"
#include "support/TestMedia.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace fixture;

class tst_NormalizeRoad : public QObject {
    Q_OBJECT

private:
    QTemporaryDir site;
    QTemporaryDir downloads;
    QTemporaryDir temp;
    std::unique_ptr<LocalHttpServer> server;
    QList<int> codes;
    quint64 firstId = 0;
    quint64 secondId = 0;

    QStringList mp3Item(const QString &page) const
    {
        return {server->url(page).toString(), "--user-agent", "default", "-i", "--no-playlist",
                "--extract-audio", "--audio-format", "mp3", "--audio-quality", "128k",
                "-o", downloads.path() + QStringLiteral("/%(title)s.%(ext)s"),
                "--embed-thumbnail", "--add-metadata", "--postprocessor-args", "-id3v2_version 3"};
    }

    // Two rows, one download at a time; the first row's stage codes are
    // kept in codes as they change.
    void queue(VYKYouTubeApi &api)
    {
        VYKYTitem first;
        first.title = QStringLiteral("Terror Tales ") + EngineWords::Separator + QStringLiteral(" part 2");
        first.FormatAudio = QStringLiteral("MP3 128 (Mid Quality)");
        first.Normalize = QStringLiteral("X");
        first.Sufijo = mp3Item(QStringLiteral("ld.html"));
        first.folder = downloads.path() + QLatin1Char('/');
        VYKYTitem second = first;
        second.title = QStringLiteral("Og Clip Title");
        second.Normalize.clear();
        second.Sufijo = mp3Item(QStringLiteral("og.html"));
        DownloadQueue *q = api.DownloadList;
        q->setAtOnce(1);
        firstId = q->add(first);
        secondId = q->add(second);
        connect(q, &DownloadQueue::changed, this, [this, q](quint64 id) {
            const int p = q->find(id)->item().percentaje;
            if (id == firstId && (codes.isEmpty() || codes.last() != p))
                codes << p;
        });
    }

    QString firstFile() const
    {
        return QDir(downloads.path())
            .filePath(QStringLiteral("Terror Tales ") + EngineWords::Separator + QStringLiteral(" part 2.mp3"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty(),
                 "Debian's yt-dlp is needed");
        QVERIFY(!lamePath().isEmpty());
        QVERIFY(site.isValid() && downloads.isValid() && temp.isValid());
        server = std::make_unique<LocalHttpServer>(site.path());
        QVERIFY2(server->start(), qPrintable(server->errorString()));
        QString error;
        QVERIFY2(TestMedia::makeTestMedia(site.path(), server->baseUrl(), &error), qPrintable(error));
        qputenv(SiteAddress::OverrideVariable, server->baseUrl().toString().toUtf8());
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
    }

    void init()
    {
        codes.clear();
        for (const QString &name : entries(downloads.path()))
            QFile::remove(QDir(downloads.path()).filePath(name));
    }

    void cleanup() { QCOMPARE(entries(temp.path()), QStringList()); }

    void queueNormalizesAndGoesOn()
    {
        VYKYouTubeApi api;
        queue(api);
        QSignalSpy ended(api.DownloadList, &DownloadQueue::ended);
        QVERIFY(api.downloadall());
        QVERIFY(ended.wait(180000));

        const VYKYTitem &first = api.DownloadList->find(firstId)->item();
        QVERIFY2(first.Downloaded, qPrintable(first.errorText));
        QCOMPARE(first.percentaje, 100);
        const int normalizing = int(codes.indexOf(510));
        QVERIFY2(normalizing > 0, qPrintable(QString::number(codes.size())));
        QCOMPARE(codes.mid(normalizing),
                 (QList<int>{510, 520, 530, 540, 550, 560, 570, 580, 590, 600, 100}));
        // Before its turn at the normaliser the row waits at 0 %, once.
        QCOMPARE(codes.at(normalizing - 1), int(StageCode::Normalizing));
        QCOMPARE(codes.count(int(StageCode::Normalizing)), 1);

        const Measure m = measure(firstFile());
        QVERIFY(m.ok);
        QVERIFY2(m.absPeak() > 0.97f && m.absPeak() < 1.03f, qPrintable(QString::number(m.absPeak())));
        const QList<int> rates = frameBitrates(firstFile());
        QCOMPARE(QSet<int>(rates.begin(), rates.end()), QSet<int>{320});
        TagLib::MPEG::File f(QFile::encodeName(firstFile()).constData());
        QVERIFY(f.hasID3v2Tag());
        QCOMPARE(QString::fromStdWString(f.ID3v2Tag()->title().toWString()), first.title);
        QVERIFY(!f.ID3v2Tag()->frameListMap()["APIC"].isEmpty()); // the embedded thumbnail

        // The next row was fetched too and left as fetched.
        const VYKYTitem &second = api.DownloadList->find(secondId)->item();
        QVERIFY2(second.Downloaded, qPrintable(second.errorText));
        QCOMPARE(second.percentaje, 100);
        QVERIFY(measure(QDir(downloads.path()).filePath(QStringLiteral("Og Clip Title.mp3"))).absPeak() < 0.5f);
    }

    // Cancelling a row while its file is being normalised keeps the file as
    // fetched; the queue goes on with the next row. The normaliser is held
    // at opening the file until the cancel has landed, however slowly this
    // thread comes to it.
    void cancelDuringNormalizing()
    {
        VYKYouTubeApi api;
        queue(api);
        QByteArray fetched;
        OpenGate gate;
        bool held = false;
        connect(api.DownloadList, &DownloadQueue::changed, this, [&](quint64 id) {
            // Waiting for the normaliser: the engine is done with the file.
            if (id == firstId && codes.last() == int(StageCode::Normalizing) && fetched.isEmpty()) {
                fetched = sha(firstFile());
                held = gate.hold(firstFile());
            }
        });
        QSignalSpy ended(api.DownloadList, &DownloadQueue::ended);
        QVERIFY(api.downloadall());
        QTRY_VERIFY_WITH_TIMEOUT(!fetched.isEmpty(), 180000);
        QVERIFY2(held, "the file could not be held against opening");
        QTRY_VERIFY_WITH_TIMEOUT(gate.someoneWaits(), 60000);
        QVERIFY(api.DownloadList->find(firstId)->normalising());
        api.DownloadList->cancel(firstId);
        gate.release();
        QVERIFY(ended.wait(180000));

        QCOMPARE(sha(firstFile()), fetched);
        const VYKYTitem &first = api.DownloadList->find(firstId)->item();
        QCOMPARE(first.percentaje, int(StageCode::NotNormalized));
        QVERIFY(first.errorText.contains(QStringLiteral("cancelled")));
        QCOMPARE(codes.last(), int(StageCode::NotNormalized));
        const VYKYTitem &second = api.DownloadList->find(secondId)->item();
        QVERIFY2(second.Downloaded, qPrintable(second.errorText));
        QCOMPARE(entries(downloads.path()),
                 (QStringList{"Og Clip Title.mp3", QFileInfo(firstFile()).fileName()}));
    }

    // A cancel that lands once the normalised file is in place comes too
    // late to keep the file as fetched: the row says it was normalised, as
    // its file is, and not that it was kept as it came.
    void cancelAfterTheFileIsReplaced()
    {
        VYKYouTubeApi api;
        queue(api);
        QByteArray fetched;
        std::unique_ptr<MoveWatch> moves;
        bool replaced = false;
        bool cancelled = false;
        connect(api.DownloadList, &DownloadQueue::changed, this, [&](quint64 id) {
            if (id != firstId)
                return;
            // Waiting for the normaliser: the engine has put its last file
            // in place, and the next one moved there is the normaliser's.
            if (codes.last() == int(StageCode::Normalizing) && fetched.isEmpty()) {
                fetched = sha(firstFile());
                moves = std::make_unique<MoveWatch>(downloads.path());
            }
            // Encoded in full: the worker puts the file in place next, and
            // its end reaches this thread only after this report.
            if (codes.last() == 600 && moves && !cancelled) {
                replaced = moves->waitForMoveTo(QFileInfo(firstFile()).fileName(), std::chrono::minutes(1));
                api.DownloadList->cancel(firstId);
                cancelled = true;
            }
        });
        QSignalSpy ended(api.DownloadList, &DownloadQueue::ended);
        QVERIFY(api.downloadall());
        QVERIFY(ended.wait(180000));

        QVERIFY(cancelled);
        QVERIFY(replaced);
        QVERIFY(!fetched.isEmpty());
        QVERIFY(sha(firstFile()) != fetched);
        const Measure m = measure(firstFile());
        QVERIFY(m.ok);
        QVERIFY2(m.absPeak() > 0.97f && m.absPeak() < 1.03f, qPrintable(QString::number(m.absPeak())));
        const VYKYTitem &first = api.DownloadList->find(firstId)->item();
        QVERIFY2(first.Downloaded, qPrintable(first.errorText));
        QCOMPARE(first.percentaje, 100);
        QCOMPARE(first.errorText, QString());
        QCOMPARE(codes.last(), 100);
    }
};

QTEST_GUILESS_MAIN(tst_NormalizeRoad)
#include "tst_normalize_road.moc"
