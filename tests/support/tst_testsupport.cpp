#include <QtTest>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/EngineProcess.h"
#include "support/FakeEngineDir.h"
#include "support/LocalHttpServer.h"
#include "support/TestMedia.h"

namespace {

struct Run {
    QStringList lines;
    int exitCode = -1;
    bool ended = false;
};

// Runs a program found the way the program finds its engine, to the end.
Run runEngine(const QString &program, const QStringList &args)
{
    Run run;
    EngineProcess p;
    QProcessEnvironment env;
    env.insert("PYTHONIOENCODING", "utf-8");
    p.setProgram(program);
    p.setArguments(args);
    p.setExtraEnvironment(env);
    QObject::connect(&p, &EngineProcess::read, [&](const QString &text, bool, bool complete) {
        if (complete)
            run.lines << text;
    });
    QObject::connect(&p, &EngineProcess::terminated, [&](int code, bool) {
        run.exitCode = code;
        run.ended = true;
    });
    if (p.start())
        (void)QTest::qWaitFor([&] { return run.ended; }, 60000);
    return run;
}

const QString ListingTemplate = QStringLiteral("%(duration)s€@%(title)s€@%(uploader)s€@%(id)s");

} // namespace

class tst_testsupport : public QObject {
    Q_OBJECT
private slots:
    void fakeEngineDirScriptsAndRecordsRuns();
    void fakeEngineSelfUpdate();
    void localServerServesAFolder();
    void pacedServerSendsWholeFilesSlowly();
    void realEngineReadsTheTestSite();
};

void tst_testsupport::fakeEngineDirScriptsAndRecordsRuns()
{
    const QByteArray pathBefore = qgetenv("PATH");
    {
        FakeEngineDir fake;
        QVERIFY(fake.isValid());
        QCOMPARE(QStandardPaths::findExecutable("yt-dlp"), fake.enginePath());
        fake.setRules({FakeEngineDir::rule("--version", "version.out"),
                       QJsonObject{{"match", "ytsearch"}, {"listing", 3}, {"exit", 1}}});

        const Run version = runEngine("yt-dlp", {"--version"});
        QCOMPARE(version.lines, QStringList{"2023.03.04"});
        QCOMPARE(version.exitCode, 0);

        const Run search = runEngine("yt-dlp", {"-i", "-o", ListingTemplate, "ytsearch3:lo fi \"beats\""});
        QCOMPARE(search.exitCode, 1);
        QCOMPARE(search.lines, (QStringList{"213€@Title 1€@Uploader€@id1", "213€@Title 2€@Uploader€@id2",
                                            "213€@Title 3€@Uploader€@id3"}));

        QCOMPARE(fake.recordedArguments(),
                 (QList<QStringList>{{"--version"}, {"-i", "-o", ListingTemplate, "ytsearch3:lo fi \"beats\""}}));
        const QJsonObject env = fake.recordedRuns().constLast().value("env").toObject();
        QCOMPARE(env.value("PYTHONIOENCODING").toString(), QString("utf-8"));
        QCOMPARE(env.value(EngineProcess::OwnerMarker).toString(), QString::number(QCoreApplication::applicationPid()));

        fake.clearRecords();
        QVERIFY(fake.recordedArguments().isEmpty());
    }
    QCOMPARE(qgetenv("PATH"), pathBefore);
    QVERIFY(!qEnvironmentVariableIsSet("FAKE_ENGINE_SCENARIO"));
}

void tst_testsupport::fakeEngineSelfUpdate()
{
    FakeEngineDir fake;
    fake.addRule(QJsonObject{{"match", "--update"}, {"update", "2024.08.06"}, {"exit", 0}});
    const Run update = runEngine("yt-dlp", {"--update"});
    QCOMPARE(update.lines.constLast(), QString("Updated yt-dlp to stable@2024.08.06"));
    QVERIFY(update.lines.contains("Available version: stable@2024.08.06, Current version: stable@2023.03.04"));
    QCOMPARE(runEngine("yt-dlp", {"--version"}).lines, QStringList{"2024.08.06"});
    QCOMPARE(runEngine("yt-dlp", {"--update"}).lines.constLast(),
             QString("yt-dlp is up to date (stable@2024.08.06)"));
}

void tst_testsupport::localServerServesAFolder()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(!TestMedia::writePage(root.path(), "hello.txt", "hello €@").isEmpty());

    LocalHttpServer server(root.path());
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QCOMPARE(server.baseUrl().host(), QString("127.0.0.1"));
    QVERIFY(server.port() > 0);

    QNetworkAccessManager nam;
    QNetworkReply *ok = nam.get(QNetworkRequest(server.url("hello.txt")));
    QTRY_VERIFY(ok->isFinished());
    QCOMPARE(QString::fromUtf8(ok->readAll()), QString("hello €@"));
    QNetworkReply *missing = nam.get(QNetworkRequest(server.url("nothere.html")));
    QTRY_VERIFY(missing->isFinished());
    QCOMPARE(missing->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    delete ok;
    delete missing;

    QTRY_VERIFY(server.requests().contains("GET /nothere.html 404"));
    QVERIFY(server.requests().contains("GET /hello.txt 200"));
    server.stop();
    QVERIFY(!server.isRunning());
}

void tst_testsupport::pacedServerSendsWholeFilesSlowly()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QByteArray body(48 * 1024, '\0');
    for (int i = 0; i < body.size(); ++i)
        body[i] = char(i * 7 + i / 251);
    QFile file(root.filePath("media.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(body) == body.size());
    file.close();

    LocalHttpServer server(root.path(), 32 * 1024);
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QNetworkAccessManager nam;
    QElapsedTimer clock;
    clock.start();
    QNetworkReply *reply = nam.get(QNetworkRequest(server.url("media.bin")));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 60000);
    // At 32 KiB a second, 48 KiB cannot arrive in much less than 1.5 s.
    QVERIFY2(clock.elapsed() >= 1300, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(reply->readAll(), body);
    delete reply;
}

void tst_testsupport::realEngineReadsTheTestSite()
{
    // Debian's yt-dlp against the made site gives the lines it gave when the
    // transcripts were recorded.
    const QString engine = QStandardPaths::findExecutable("yt-dlp");
    QVERIFY2(!engine.isEmpty(), "yt-dlp is not installed");

    QTemporaryDir root;
    QVERIFY(root.isValid());
    LocalHttpServer server(root.path());
    QVERIFY2(server.start(), qPrintable(server.errorString()));
    QString error;
    QVERIFY2(TestMedia::makeTestMedia(root.path(), server.baseUrl(), &error), qPrintable(error));

    const Run single = runEngine(engine, {server.url("ld.html").toString(), "-i", "-o", ListingTemplate,
                                          "--get-filename", "--skip-download", "--no-playlist"});
    QCOMPARE(single.exitCode, 0);
    QCOMPARE(single.lines.constLast(), TestMedia::JsonLdListingLine);

    const Run playlist = runEngine(engine, {"-i", "-o", ListingTemplate, "--get-filename", "--skip-download",
                                            server.url("index.html").toString(), "--yes-playlist"});
    QCOMPARE(playlist.exitCode, 0);
    QCOMPARE(playlist.lines.mid(playlist.lines.size() - 2),
             (QStringList{"NA€@Two clips (1)€@NA€@index-1", "NA€@Two clips (2)€@NA€@index-2"}));

    const Run direct = runEngine(engine, {server.url("clip.mp4").toString(), "-i", "-o", ListingTemplate,
                                          "--get-filename", "--skip-download", "--no-playlist"});
    QCOMPARE(direct.lines, QStringList{"NA€@clip€@NA€@clip"});

    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-show_entries", "format_tags=title", "-of", "default=nw=1:nk=1",
                            root.filePath("tone.mp3")});
    QVERIFY(probe.waitForFinished());
    QCOMPARE(QString::fromUtf8(probe.readAll()).trimmed(), QString("Tone €@ title"));
}

QTEST_GUILESS_MAIN(tst_testsupport)
#include "tst_testsupport.moc"
