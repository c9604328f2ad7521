/*
 * Runs the release check end to end against a local HTTP server: the connectivity probe, the fetch
 * of the version file, the question box and the opening of the download page. Before each test
 * init() points the shared networkSettings() at that server and the settings folder at a temporary
 * directory; cleanup() resets both, so no test sees another's state. The check reports through a
 * callback, which check() and checkOnce() turn into a plain bool by running the event loop.
 * Table-driven tests cover the text helpers and the kinds of reply, the others the order of
 * requests, the time-outs and the once-per-run flag.
 */
#include "../settings/MessageBoxCatcher.h"
#include "LocalHttpServer.h"
#include "settings/CfgFile.h"
#include "updates/NetworkSettings.h"
#include "updates/ReleaseCheck.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

namespace {
const QString Probe = QStringLiteral("/generate_204");
const QString Release = QStringLiteral("/updates/verclip.txt");

// A port on 127.0.0.1 where nothing listens.
quint16 closedPort()
{
    // Port 0 lets the system pick a free port. The number is read while the server still listens,
    // because serverPort() gives 0 once it is closed.
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    return port;
}
} // namespace

class TestReleaseCheck : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void question_data();
    void question();
    void lines_data();
    void lines();
    void releaseFile_data();
    void releaseFile();
    void staleCopyDeletedBeforeFetch();
    void noServerNothingAndNoRetry();
    void probeErrorStatusStopsTheCheck();
    void silentServerEndsWithinTimeout();
    void yesOpensDownloadPageOnce();
    void noLeavesLocalCopy();

private:
    LocalHttpServer *server = nullptr;
    QTemporaryDir *dir = nullptr;
    // Filled by the opener set in init(), so a test can count the pages without a browser being
    // started.
    QList<QUrl> opened;
    QString dest() const { return dir->filePath("verclip.txt"); }
    // The check, started and waited for: true when the user answered Yes;
    // false at once when it was not started.
    static bool waitForAnswer(bool started, const std::optional<bool> &answer)
    {
        if (!started)
            return false;
        // qWaitFor() keeps the event loop running, which the network replies and the callback
        // need. An empty optional means "no answer yet", which a plain bool could not tell from
        // No.
        if (!QTest::qWaitFor([&] { return answer.has_value(); }, 60000)) {
            // qFail() records the failure but does not leave the function, and the QFAIL macro
            // would not compile here because its return carries no value.
            QTest::qFail("the check never ended", __FILE__, __LINE__);
            return false;
        }
        return *answer;
    }
    // Passes address and destination explicitly, whereas checkOnce() leaves both to be derived
    // from networkSettings() and the settings folder.
    bool check(bool &checkeada, const QString &address)
    {
        std::optional<bool> answer;
        const bool started = descargarAct(checkeada, address, dest(), nullptr,
                                          [&answer](bool yes) { answer = yes; });
        return waitForAnswer(started, answer);
    }
    bool checkOnce(bool &checkeada)
    {
        std::optional<bool> answer;
        const bool started = runReleaseCheckOnce(checkeada, nullptr, [&answer](bool yes) { answer = yes; });
        return waitForAnswer(started, answer);
    }
};

void TestReleaseCheck::init()
{
    server = new LocalHttpServer;
    QVERIFY(server->isListening());
    dir = new QTemporaryDir;
    networkSettings().webHost = server->base();
    networkSettings().connectivityHost = server->base();
    networkSettings().downloadHost = server->base();
    networkSettings().requestTimeoutMs = 2000;
    // A good probe is the default; tests about a failing probe replace this reply or the host.
    server->setReply(Probe, 204, QByteArray());
    setSettingsFolderOverride(dir->path());
    opened.clear();
    setShellOpener([this](const QUrl &u) {
        opened << u;
        return true;
    });
}

void TestReleaseCheck::cleanup()
{
    // The opener captures this object and the settings hold the server's address, so they are
    // reset before the server and the directory go. Deleting the QTemporaryDir also removes the
    // fetched file.
    setShellOpener({});
    setSettingsFolderOverride(QString());
    networkSettings() = NetworkSettings();
    delete server;
    delete dir;
}

void TestReleaseCheck::question_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");
    // Every line after the first two is followed by "\n\r", and one more "\n\r" precedes the
    // closing question. With no notes that leaves two breaks in a row; with the notes "" and "b"
    // there are four breaks in all.
    QTest::newRow("version, date and one note")
        << QStringList{"1.0.1", "2024-05-01", "Faster searches"}
        << QStringLiteral("Version 1.0.1       Date: 2024-05-01\n\rFaster searches\n\r\n\rDo you want to download ? ");
    QTest::newRow("exactly two lines")
        << QStringList{"1.0.1", "2024-05-01"}
        << QStringLiteral("Version 1.0.1       Date: 2024-05-01\n\r\n\rDo you want to download ? ");
    QTest::newRow("empty note lines are kept")
        << QStringList{"2.0", "May", "", "b"}
        << QStringLiteral("Version 2.0       Date: May\n\r\n\rb\n\r\n\rDo you want to download ? ");
}

void TestReleaseCheck::question()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    QCOMPARE(buildQuestion(lines), expected);
    // The display form loses the carriage returns but keeps the number of line feeds, so no line
    // of the question is joined or dropped.
    QVERIFY(!questionForDisplay(expected).contains(QLatin1Char('\r')));
    QCOMPARE(questionForDisplay(expected).count(QLatin1Char('\n')), expected.count(QLatin1Char('\n')));
}

void TestReleaseCheck::lines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    // CR LF counts as one break, and a break at the very end starts no further line: "a\r\nb\r\n"
    // gives two lines, not three or four.
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("LF") << QByteArray("a\nb") << QStringList{"a", "b"};
    QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("empty line inside") << QByteArray("a\r\n\r\nc\r\n") << QStringList{"a", "", "c"};
    // The literal is split after \xBF because a hex escape takes in all hex digits that follow,
    // and the "1" of the version is one.
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF" "1.0.1\n\xC3\xA9t\xC3\xA9\n") << QStringList{"1.0.1", QStringLiteral("\u00e9t\u00e9")};
    // The length is given because the text holds zero bytes, at which it would otherwise be cut: 2
    // bytes of mark and 5 characters of 2 bytes make 12. The split before "2" keeps "\0" and "2"
    // from being read as one octal escape.
    QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFE" "1\0.\0" "2\0\n\0d\0", 12) << QStringList{"1.2", "d"};
    QTest::newRow("empty") << QByteArray() << QStringList{};
}

void TestReleaseCheck::lines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QCOMPARE(readReleaseLines(bytes), expected);
}

void TestReleaseCheck::releaseFile_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("shown"); // empty: no question
    // Rows that expect no question still answer Yes, so an unwanted box would also turn the result
    // true.
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("result");

    QTest::newRow("same version") << 200 << QByteArray("1.0.0\r\n2024-05-01\r\nNotes\r\n") << QString()
                                  << QMessageBox::Yes << false;
    // Versions are compared as exact text. The trailing space makes "1.0.0 " a different version
    // and shows up as an eighth space before "Date".
    QTest::newRow("same version and a space is another")
        << 200 << QByteArray("1.0.0 \r\n2024-05-01\r\n")
        << QStringLiteral("Version 1.0.0        Date: 2024-05-01\n\nDo you want to download ? ")
        << QMessageBox::Yes << true;
    QTest::newRow("one line") << 200 << QByteArray("1.0.1\r\n") << QString() << QMessageBox::Yes << false;
    QTest::newRow("exactly two lines")
        << 200 << QByteArray("1.0.1\n2024-05-01\n")
        << QStringLiteral("Version 1.0.1       Date: 2024-05-01\n\nDo you want to download ? ")
        << QMessageBox::Yes << true;
    QTest::newRow("notes, answered No")
        << 200 << QByteArray("1.0.1\r\n2024-05-01\r\nFaster searches\r\n")
        << QStringLiteral("Version 1.0.1       Date: 2024-05-01\nFaster searches\n\nDo you want to download ? ")
        << QMessageBox::No << false;
    // A lower number asks too: the check looks for a different version, not a newer one.
    QTest::newRow("older release also asks")
        << 200 << QByteArray("0.9\r\nold\r\n")
        << QStringLiteral("Version 0.9       Date: old\n\nDo you want to download ? ")
        << QMessageBox::Yes << true;
    QTest::newRow("markup in notes stays text")
        << 200 << QByteArray("1.1\nd\n<b>bold</b>\n")
        << QStringLiteral("Version 1.1       Date: d\n<b>bold</b>\n\nDo you want to download ? ")
        << QMessageBox::No << false;
    QTest::newRow("not found") << 404 << QByteArray("1.0.1\n2024\n") << QString() << QMessageBox::Yes << false;
    QTest::newRow("server error") << 500 << QByteArray("1.0.1\n2024\n") << QString() << QMessageBox::Yes << false;
    // Two lines with status 200 would pass for a version and a date, yet no question may appear.
    // The file itself is still kept, as the last comparison in releaseFile() shows.
    QTest::newRow("captive portal page")
        << 200 << QByteArray("<html>\n<body>Log in</body></html>\n") << QString() << QMessageBox::Yes << false;
    // 11 bytes of text and 65536 of filler make 65547, just over the limit of 65536.
    QTest::newRow("larger than 64 KiB")
        << 200 << QByteArray("1.0.1\n2024\n") + QByteArray(64 * 1024, 'x') << QString()
        << QMessageBox::Yes << false;
}

void TestReleaseCheck::releaseFile()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, shown);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, result);

    server->setReply(Release, status, body);
    bool checkeada = false;
    MessageBoxCatcher boxes(answer);
    QCOMPARE(check(checkeada, server->base() + Release), result);
    // The flag is set whatever the outcome, so a failed check also counts as done.
    QVERIFY(checkeada);
    // Exactly one probe and then one fetch, also for the rows that fail: nothing is tried twice.
    QCOMPARE(server->log, (QStringList{"HEAD " + Probe, "GET " + Release}));
    if (shown.isEmpty()) {
        QCOMPARE(boxes.texts.size(), 0);
    } else {
        QCOMPARE(boxes.texts, QStringList{shown});
        QCOMPARE(boxes.captions.at(0), QStringLiteral("VYK Clipvane"));
        QCOMPARE(boxes.icons.at(0), QMessageBox::Information);
    }
    // Only a whole reply with status 200 is ever kept.
    QCOMPARE(QFile::exists(dest()), status == 200 && body.size() <= 64 * 1024);
}

void TestReleaseCheck::staleCopyDeletedBeforeFetch()
{
    {
        // The inner scope closes the file, so its bytes are on disk before the check starts. Its
        // two lines would be enough for a question if the old copy were read after the failed
        // fetch.
        QFile f(dest());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1.0.1\r\nstale\r\n");
    }
    server->setReply(Release, 404, "gone");
    bool checkeada = false;
    MessageBoxCatcher boxes;
    QVERIFY(!check(checkeada, server->base() + Release));
    QVERIFY(!QFile::exists(dest()));
    QCOMPARE(boxes.texts.size(), 0);
}

void TestReleaseCheck::noServerNothingAndNoRetry()
{
    // Only the probe goes to the closed port. The release stays available on the running server,
    // so a fetch made in spite of the failed probe would show in its connection count.
    networkSettings().connectivityHost = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
    server->setReply(Release, 200, "1.0.1\n2024\n");
    bool checkeada = false;
    MessageBoxCatcher boxes;
    QVERIFY(!checkOnce(checkeada));
    QVERIFY(checkeada);
    // The server comes back; this run does not try again.
    networkSettings().connectivityHost = server->base();
    // Both entry points obey the flag: with a good server back, neither sends a request and the
    // count stays 0.
    QVERIFY(!checkOnce(checkeada));
    QVERIFY(!check(checkeada, server->base() + Release));
    QCOMPARE(server->connections, 0);
    QCOMPARE(boxes.texts.size(), 0);
    QVERIFY(opened.isEmpty());
}

void TestReleaseCheck::probeErrorStatusStopsTheCheck()
{
    // A 503 is a complete answer from a reachable server and still counts as no connection, so the
    // log ends with the HEAD. Further down, 200 is accepted as well as 204.
    server->setReply(Probe, 503, "down");
    server->setReply(Release, 200, "1.0.1\n2024\n");
    bool checkeada = false;
    QVERIFY(!check(checkeada, server->base() + Release));
    QCOMPARE(server->log, QStringList{"HEAD " + Probe});
    QVERIFY(!CheckInternetConnection());
    server->setReply(Probe, 200, "");
    QVERIFY(CheckInternetConnection());
}

void TestReleaseCheck::silentServerEndsWithinTimeout()
{
    networkSettings().requestTimeoutMs = 700;
    server->silent = true;
    bool checkeada = false;
    QElapsedTimer t;
    t.start();
    // It ends (the test's own time-out catches a hang), and because of the
    // request's time-out, not before it.
    QVERIFY(!CheckInternetConnection());
    // 600 ms rather than 700 leaves room for a timer that fires slightly early.
    QVERIFY2(t.elapsed() >= 600, qPrintable(QString::number(t.elapsed())));
    QVERIFY(server->connections >= 1);

    // The fetch alone, with a probe that answers elsewhere.
    LocalHttpServer probe;
    // The probe now succeeds on a second server, so the wait measured after the restart belongs to
    // the fetch alone. checkeada is still false here, since CheckInternetConnection() does not
    // take it.
    probe.setReply(Probe, 204, QByteArray());
    networkSettings().connectivityHost = probe.base();
    t.restart();
    QVERIFY(!check(checkeada, server->base() + Release));
    QVERIFY2(t.elapsed() >= 600, qPrintable(QString::number(t.elapsed())));
    QVERIFY(!QFile::exists(dest()));
}

void TestReleaseCheck::yesOpensDownloadPageOnce()
{
    server->setReply(Release, 200, "1.2.0\r\n2025-01-02\r\n");
    bool checkeada = false;
    MessageBoxCatcher boxes(QMessageBox::Yes);
    QVERIFY(checkOnce(checkeada));
    // The second call returns false because it does not start, not because of an answer; the
    // counts below confirm one box and one page.
    QVERIFY(!checkOnce(checkeada));
    QCOMPARE(opened, QList<QUrl>{QUrl(server->base() + "/clipvane/")});
    QCOMPARE(boxes.texts.size(), 1);
    // The local copy sits beside the settings file.
    QVERIFY(QFile::exists(dir->filePath("verclip.txt")));
}

void TestReleaseCheck::noLeavesLocalCopy()
{
    server->setReply(Release, 200, "1.2.0\r\n2025-01-02\r\n");
    bool checkeada = false;
    MessageBoxCatcher boxes(QMessageBox::No);
    QVERIFY(!checkOnce(checkeada));
    QVERIFY(opened.isEmpty());
    // The path follows the settings folder override, so this reads from the temporary directory.
    // The copy must match the reply byte for byte, CR LF included.
    QFile f(releaseFileLocalPath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("1.2.0\r\n2025-01-02\r\n"));
}

// With Qt Widgets in the build QTEST_MAIN creates a QApplication, which message boxes need. The
// .moc include is there because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestReleaseCheck)
#include "tst_releasecheck.moc"
