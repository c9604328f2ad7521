// Hostile text wherever the user's or the site's text reaches the engine's
// command line: search words, addresses, download folders and video ids. For
// each, the fake engine records exactly the arguments the program means to
// place, with the text whole in one argument that is never read as an option,
// or nothing is run at all and the user is told why.
#include "engine/EngineWords.h"
#include "engine/VYKYouTubeApi.h"
#include "engine/EngineArgs.h"
#include "support/FakeEngineDir.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Quotes, backslashes before quotes, leading dashes, engine options,
// template and shell signs, control characters, a NUL, long text,
// non-ASCII and direction marks; alone and in company.
QStringList hostileTexts()
{
    const QStringList pieces{
        "\"", "\"\"", "\\\"", "\\\\\"", "\\\\\\\"", "a\\", "\\", "\\\\", "a\"b c\"d", "'", "'quoted words'",
        "-", "--", "-x", "-o", "-o /tmp/x", "--exec", "--exec=rm -rf ~", "--exec rm -rf ~", "-i",
        "--config-location /tmp", "--output=%(id)s", "%", "%%", "%(title)s", "%(id)s.%(ext)s", "%s",
        "$HOME", "${HOME}", "$(id)", "`id`", "~", "~/x", "~root", ";", "|", "&&", "*", "?", "[x]",
        "{a,b}", "\n", "a\nb", "\r\n", "\t", "a\tb", " ", "   ", "\x01", "\x1b[2J", QString(QChar(0x7f)),
        QString::fromUtf8("\xC3\xA9t\xC3\xA9"), QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC"),
        QString::fromUtf8("\xF0\x9F\x98\x80"), QString(QChar(0x202E)) + "gpj.exe", QString(QChar(0x200F)),
        QString(QChar(0x202D)), QString(QChar(0xFEFF)), QString::fromUtf8("\xE2\x82\xAC@"),
        "../..", "/etc/passwd", "C:\\Windows", "\\\\server\\share", "NUL", "a b", "  lead", "trail  ",
    };
    QStringList texts;
    for (const QString &p : pieces) {
        texts << p << ("song " + p) << (p + " song") << (p + "x" + p);
    }
    texts << QString("a").repeated(100 * 1024) << ("-" + QString("\\\"").repeated(1000));
    texts << QString(QChar(0)) << "a" + QString(QChar(0)) + "b";
    return texts;
}

void addRows(const QStringList &texts)
{
    QTest::addColumn<QString>("text");
    int n = 0;
    for (const QString &t : texts)
        QTest::newRow(qPrintable(QStringLiteral("%1").arg(++n, 3, 10, QLatin1Char('0')))) << t;
}

} // namespace

class tst_hostileinput : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeEngineDir> engine;
    int tried = 0;

    // Runs the start operation; true when an engine run was recorded (its
    // arguments in args), false when it was refused with a warning.
    bool run(VYKYouTubeApi &api, const std::function<void()> &start, QStringList *args)
    {
        ++tried;
        engine->clearRecords();
        QSignalSpy warned(&api, &VYKYouTubeApi::warning);
        QSignalSpy failed(&api, &VYKYouTubeApi::errorRaised);
        start();
        if (!warned.isEmpty())
            return false;
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!api.busy(), 20000); }();
        const QList<QStringList> runs = engine->recordedArguments();
        if (runs.isEmpty()) {
            // An engine that could not take the text refused it out loud.
            QTest::qWait(0);
            return failed.isEmpty() ? (qWarning("neither a run nor a refusal"), true) : false;
        }
        *args = runs.last();
        return true;
    }

private slots:
    void initTestCase()
    {
        engine = std::make_unique<FakeEngineDir>();
        QVERIFY(engine->isValid());
    }

    void cleanupTestCase()
    {
        qInfo("hostile texts tried: %d", tried);
        engine.reset();
    }

    void searchWords_data() { addRows(hostileTexts()); }
    void searchWords()
    {
        QFETCH(QString, text);
        VYKYouTubeApi api;
        QStringList args;
        if (!run(api, [&] { api.search(text, 5); }, &args)) {
            QVERIFY(text.trimmed().isEmpty() || text.contains(QChar(0)));
            return;
        }
        QVERIFY(!text.contains(QChar(0)));
        QCOMPARE(args, (QStringList{EngineWords::IgnoreConfig, "--print", EngineWords::PrintTemplate, "--skip-download",
                                    "--flat-playlist", "--lazy-playlist", "ytsearch5:" + text}));
    }

    void singleAddress_data() { addRows(hostileTexts()); }
    void singleAddress()
    {
        QFETCH(QString, text);
        const QString address = "http://127.0.0.1:9/watch?v=" + text;
        VYKYouTubeApi api;
        QStringList args;
        if (!run(api, [&] { api.searchSingle(address); }, &args)) {
            QVERIFY(text.contains(QChar(0)));
            return;
        }
        QVERIFY(!text.contains(QChar(0)));
        QCOMPARE(args, (QStringList{EngineWords::IgnoreConfig, address.trimmed(), "-i", "--print", EngineWords::PrintTemplate,
                                    "--skip-download", "--no-playlist"}));
    }

    void videoIdAndFolder_data() { addRows(hostileTexts()); }
    void videoIdAndFolder()
    {
        QFETCH(QString, text);
        VYKYouTubeApi api;
        DownloadChoice choice;
        choice.audioEntry = 3; // MP3 128
        // The text as the id, and as a folder name inside a folder.
        const QString folder = "/tmp/" + text + "/";
        VYKYTitem item;
        item.videoId = text;
        item.folder = folder;
        item.Sufijo = downloadArguments(choice, text, folder);
        if (item.Sufijo.isEmpty()) {
            // Refused with its reason before anything runs.
            QVERIFY(!DownloadArgs::folderProblem(folder).isEmpty());
            return;
        }
        QStringList args;
        if (!run(api, [&] { api.downloadsingle(item); }, &args)) {
            QVERIFY(text.contains(QChar(0)));
            return;
        }
        QVERIFY(!text.contains(QChar(0)));
        QString output = folder;
        output.replace("%", "%%");
        QCOMPARE(args, (QStringList{EngineWords::IgnoreConfig, DownloadArgs::watchAddress(text), "--user-agent", "default", "-i",
                                    "--no-playlist", "--extract-audio", "--audio-format", "mp3",
                                    "--audio-quality", "128k", "-o", output + "%(title)s.%(ext)s",
                                    "--embed-thumbnail", "--add-metadata", "--postprocessor-args",
                                    "-id3v2_version 3"}));
    }
};

QTEST_MAIN(tst_hostileinput)
#include "tst_hostileinput.moc"
