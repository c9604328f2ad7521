// The whole road: Debian's real yt-dlp fetches an MP3 from a local server, the
// driver's queue hands it to the normaliser, and the next item follows.
#include "Mp3Fixture.h"
#include "engine/EngineWords.h"
#include "engine/NormalizeHook.h"
#include "engine/SiteAddress.h"
#include "engine/VYKYouTubeApi.h"
#include "platform/CommandLine.h"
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

    QString mp3Item(const QString &page) const
    {
        return QLatin1Char(' ') + CommandLine::quote(server->url(page).toString())
            + QStringLiteral(" --user-agent default -i --no-playlist --extract-audio "
                             "--audio-format mp3 --audio-quality 128k ")
            + QStringLiteral(" -o ")
            + CommandLine::quote(downloads.path() + QStringLiteral("/%(title)s.%(ext)s"))
            + QStringLiteral("  --embed-thumbnail --add-metadata --postprocessor-args "
                             "\"-id3v2_version 3\"");
    }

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
        api.DownloadList = {first, second};
        api.DownloadItemsCount = 1;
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
        installNormalizer(&api);
        api.MyYoutubeEvent = [this](int d, int p, const QString &, const QString &, const QString &) {
            if (d == 0 && (codes.isEmpty() || codes.last() != p))
                codes << p;
        };
        queue(api);
        api.downloadall();
        QTRY_VERIFY_WITH_TIMEOUT(!api.busy() && !api.getdownloadproccess, 180000);

        const VYKYTitem &first = api.DownloadList.at(0);
        QVERIFY2(first.Downloaded, qPrintable(first.errorText));
        QCOMPARE(first.percentaje, 100);
        const int normalizing = int(codes.indexOf(510));
        QVERIFY2(normalizing > 0, qPrintable(QString::number(codes.size())));
        QCOMPARE(codes.mid(normalizing),
                 (QList<int>{510, 520, 530, 540, 550, 560, 570, 580, 590, 600, 100}));
        QVERIFY(!codes.contains(500));

        const Measure m = measure(firstFile());
        QVERIFY(m.ok);
        QVERIFY2(m.absPeak() > 0.97f && m.absPeak() < 1.03f, qPrintable(QString::number(m.absPeak())));
        const QList<int> rates = frameBitrates(firstFile());
        QCOMPARE(QSet<int>(rates.begin(), rates.end()), QSet<int>{320});
        TagLib::MPEG::File f(QFile::encodeName(firstFile()).constData());
        QVERIFY(f.hasID3v2Tag());
        QCOMPARE(QString::fromStdWString(f.ID3v2Tag()->title().toWString()), first.title);
        QVERIFY(!f.ID3v2Tag()->frameListMap()["APIC"].isEmpty()); // the embedded thumbnail

        // The next item ran after the normalisation and was left as fetched.
        const VYKYTitem &second = api.DownloadList.at(1);
        QVERIFY2(second.Downloaded, qPrintable(second.errorText));
        QCOMPARE(second.percentaje, 100);
        QVERIFY(measure(QDir(downloads.path()).filePath(QStringLiteral("Og Clip Title.mp3"))).absPeak() < 0.5f);
    }

    // Cancelling mid-normalisation keeps the file as fetched and ends the queue.
    void cancelDuringNormalizing()
    {
        VYKYouTubeApi api;
        installNormalizer(&api);
        QByteArray fetched;
        api.MyYoutubeEvent = [&](int d, int p, const QString &, const QString &, const QString &) {
            if (d == 0 && (codes.isEmpty() || codes.last() != p))
                codes << p;
            if (p == 510 && fetched.isEmpty()) {
                fetched = sha(firstFile());
                api.cancelar();
            }
        };
        queue(api);
        api.downloadall();
        QTRY_VERIFY_WITH_TIMEOUT(!api.busy() && !api.getdownloadproccess, 180000);

        QVERIFY(!fetched.isEmpty());
        QCOMPARE(sha(firstFile()), fetched);
        const VYKYTitem &first = api.DownloadList.at(0);
        QCOMPARE(first.percentaje, int(StageCode::NotNormalized));
        QVERIFY(first.errorText.contains(QStringLiteral("cancelled")));
        QCOMPARE(codes.last(), int(StageCode::NotNormalized));
        QVERIFY(!api.DownloadList.at(1).Downloaded);
        QCOMPARE(entries(downloads.path()), QStringList{QFileInfo(firstFile()).fileName()});
    }
};

QTEST_GUILESS_MAIN(tst_NormalizeRoad)
#include "tst_normalize_road.moc"
