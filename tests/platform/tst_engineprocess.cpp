/*
 * Runs EngineProcess against a fake engine program and compares what its signals report with what
 * the engine was told to print and how it ended. A typical test attaches a Recorder to the
 * process, lets knobs or replay put the output bytes in a file and the settings in environment
 * variables, calls start, and turns the event loop until an end is recorded. The later tests look
 * at real process ids and process groups, to see that stopping, destroying or killing the owner
 * also ends what the engine started. The Recorder has to be connected before start, because a
 * failed start is reported before that call returns.
 */
#include "tests/support/ProcessProbe.h"
#include "tests/support/TestPaths.h"
#include <QtTest>

#include "platform/EngineProcess.h"
#include "platform/ProcessKiller.h"

#include <QProcess>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

using namespace ProcessProbe;

// An upper bound for a process to end after its signal: on a machine busy
// with other tests that can take many seconds; here it ends at once.
constexpr int EndedWithinMs = 60000;

// One delivery written as "^" (begins a new line) + text + "$" (complete) or
// "~" (ended by a CR).
struct Recorder {
    QStringList deliveries;
    // One entry for each reported end: the exit code and false, or the signal number and true
    // after a crash.
    QList<QPair<int, bool>> ends;
    QStringList failures;

    // The connected lambdas capture this, so a Recorder must stay where it was built and not be
    // copied or moved.
    explicit Recorder(EngineProcess &p)
    {
        QObject::connect(&p, &EngineProcess::read,
                         [this](const QString &text, bool startsOnNewLine, bool complete, bool ended) {
            // Complete wins over ended, so "~" marks a delivery that a CR ended but no line feed
            // completed. The text "abc" with startsOnNewLine and complete set becomes "^abc$"; an
            // empty text that begins a line becomes a bare "^".
            deliveries << (startsOnNewLine ? "^" : "") + text + (complete ? "$" : ended ? "~" : "");
        });
        QObject::connect(&p, &EngineProcess::terminated, [this](int code, bool crashed) { ends << qMakePair(code, crashed); });
        QObject::connect(&p, &EngineProcess::failedToStart,
                         [this](const QString &program, const QString &) { failures << program; });
    }
    // Reduces the record to finished lines, so a test can ignore how the output was cut into
    // reads. "^abc$" gives "abc", "def$" gives "def", and "^d" or "ab~" are left out. A partial
    // text that itself ends in a dollar sign would be taken for a finished line, so test data must
    // not contain one.
    QStringList completeLines() const
    {
        QStringList lines;
        for (const QString &d : deliveries) {
            if (d.endsWith('$'))
                lines << d.mid(d.startsWith('^') ? 1 : 0).chopped(1);
        }
        return lines;
    }
};



} // namespace

class tst_engineprocess : public QObject {
    Q_OBJECT
private slots:
    void init();
    void deliveries_data();
    void deliveries();
    void runawayLineIsCapped();
    void listingLineWholeAtAnyChunking_data();
    void listingLineWholeAtAnyChunking();
    void exitCodeAndCrash_data();
    void exitCodeAndCrash();
    void failureToStart_data();
    void failureToStart();
    void lateDeliveriesAfterStopAreDropped_data();
    void lateDeliveriesAfterStopAreDropped();
    void stopThenStartWithoutEventLoopTurn();
    void replacedLaunchIsSilent();
    void launchFromInsideEndHandler();
    void nestedEventLoopInAHandler();
    void environmentWorkingFolderAndInput();
    void stopEndsTheWholeGroup_data();
    void stopEndsTheWholeGroup();
    void destructionEndsTheGroup();
    void ownerEndedBySignal_data();
    void ownerEndedBySignal();

private:
    // Makes the fake engine replay these bytes, written in the given pieces,
    // each piece one read on our side.
    void replay(EngineProcess &p, const QByteArray &bytes, const QList<int> &chunks, int exitCode = 0);
    QProcessEnvironment knobs(const QByteArray &bytes, const QList<int> &chunks);

    QTemporaryDir m_dir;
    // Numbers the transcript and pid files within m_dir. Each launch gets a file of its own, so
    // preparing a second launch does not overwrite what a process still running from the first may
    // be reading.
    int m_files = 0;
};

void tst_engineprocess::init()
{
    QVERIFY(m_dir.isValid());
}

// Returns just the additional variables, not a whole environment. The sizes are joined by commas,
// so {18, 18} becomes "18,18" and an empty list an empty string.
QProcessEnvironment tst_engineprocess::knobs(const QByteArray &bytes, const QList<int> &chunks)
{
    const QString path = m_dir.filePath(QStringLiteral("out%1.bin").arg(++m_files));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    f.close();
    QStringList sizes;
    for (int c : chunks)
        sizes << QString::number(c);
    QProcessEnvironment env;
    env.insert("FAKE_ENGINE_TRANSCRIPT", path);
    env.insert("FAKE_ENGINE_CHUNKS", sizes.join(','));
    env.insert("FAKE_ENGINE_SYNC", "1");
    return env;
}

void tst_engineprocess::replay(EngineProcess &p, const QByteArray &bytes, const QList<int> &chunks, int exitCode)
{
    QProcessEnvironment env = knobs(bytes, chunks);
    env.insert("FAKE_ENGINE_EXIT", QString::number(exitCode));
    p.setProgram(TestPaths::fakeEngine());
    // Clears what an earlier configuration left behind. failureToStart relies on this: after the
    // row with a NUL in its argument, the same object must start normally.
    p.setArguments({});
    p.setExtraEnvironment(env);
}

void tst_engineprocess::deliveries_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("chunks"); // write sizes; the rest in one last write
    QTest::addColumn<QStringList>("expected");

    const QByteArray euroAt("\xE2\x82\xAC@");
    const QString longLine(1500, 'x');

    // A block that ends right after a line feed still delivers the new, empty line as "^". That
    // empty line is not flushed as complete when the process ends, so no "$" follows.
    QTest::newRow("lines, block ends after LF") << QByteArray("a\nb\n") << QList<int>{}
                                                << QStringList{"^a$", "^b$", "^"};
    // The first five bytes are "abc\nd". The open line is delivered as "d", and the next block
    // delivers the whole line so far, "def", not just the new "ef". It has no "^" because the line
    // was already begun, and the end of the process completes it.
    QTest::newRow("line completed by the next block") << QByteArray("abc\ndef") << QList<int>{5}
                                                       << QStringList{"^abc$", "^d", "def", "def$"};
    // The cut after four bytes leaves an empty line open. Its "^" uses up the start of the line,
    // so "def$" comes without one.
    QTest::newRow("empty delivery, then the line") << QByteArray("abc\ndef\n") << QList<int>{4}
                                                   << QStringList{"^abc$", "^", "def$", "^"};
    QTest::newRow("last line flushed complete at the end") << QByteArray("abc") << QList<int>{}
                                                           << QStringList{"^abc", "abc$"};
    // The CR at the very start ends nothing and is not delivered. The last CR delivers "20.0%" as
    // ended, but the text stays in the line: the end of the block delivers it again, and the end
    // of the process completes it.
    QTest::newRow("CR progress in one block")
        << QByteArray("\r[download]  10.0%\r[download]  20.0%\r") << QList<int>{}
        << QStringList{"^[download]  10.0%~", "[download]  20.0%~", "[download]  20.0%", "[download]  20.0%$"};
    // Each 18-byte piece holds a CR and 17 characters, so the CR that ends a line arrives at the
    // head of the next block. The blanks after "100%" matter: without them the last two characters
    // of the 17-character line before would remain, giving "100%0%".
    QTest::newRow("CR progress over blocks")
        << QByteArray("\r[download]   5.0%\r[download]  50.0%\r[download] 100%   \n") << QList<int>{18, 18}
        << QStringList{"^[download]   5.0%", "[download]   5.0%~", "[download]  50.0%", "[download]  50.0%~",
                       "[download] 100%   $", "^"};
    // A CR moves the writing position back to the start and erases nothing: "xy" replaces "ab",
    // and "cdef" stays.
    QTest::newRow("CR overwrites a longer line") << QByteArray("abcdef\rxy\n") << QList<int>{}
                                                 << QStringList{"^abcdef~", "xycdef$", "^"};
    // The 13 bytes are the CR, "[download]" and two of the three blanks, so the first delivery
    // stops before the number.
    QTest::newRow("CR at the cut: the line ends with the next block")
        << QByteArray("\r[download]   9.5%\r[download]  10.0%\r") << QList<int>{13}
        << QStringList{"^[download]  ", "[download]   9.5%~", "[download]  10.0%~", "[download]  10.0%",
                       "[download]  10.0%$"};
    // Just the first CR in a row yields a delivery, as nothing was written between it and the
    // others. The "c" then replaces the "a".
    QTest::newRow("CR after CR ends nothing new") << QByteArray("ab\r\r\rc\n") << QList<int>{}
                                                  << QStringList{"^ab~", "cb$", "^"};
    // The CR does not finish the line, so the line feed after it completes the same text, without
    // a "^".
    QTest::newRow("CRLF") << QByteArray("abc\r\n") << QList<int>{} << QStringList{"^abc~", "abc$", "^"};
    // The width is fixed and not a tab stop: after the one character "a", a stop at column eight
    // would give seven blanks.
    QTest::newRow("tab is eight blanks") << QByteArray("a\tb\n") << QList<int>{}
                                         << QStringList{"^a        b$", "^"};
    // The backspace takes back the "c". At the start of a line it does nothing and does not reach
    // into the line before.
    QTest::newRow("backspace") << QByteArray("abc\bX\n\bY\n") << QList<int>{}
                               << QStringList{"^abX$", "^Y$", "^"};
    // The size is given because the constructor would otherwise stop at the NUL.
    QTest::newRow("NUL and BEL are blanks") << QByteArray("a\0b\ac\n", 6) << QList<int>{}
                                            << QStringList{"^a b c$", "^"};
    QTest::newRow("form feed is text") << QByteArray("\f\na\fb\n") << QList<int>{}
                                       << QStringList{"^\f$", "^a\fb$", "^"};
    // The euro sign takes three bytes in UTF-8. The bytes of an unfinished character are held back
    // until the rest arrives, so "90.0" is delivered first and no replacement character appears.
    QTest::newRow("euro split after its first byte")
        << QByteArray("90.0" + euroAt + "T\n") << QList<int>{5} << QStringList{"^90.0", "90.0€@T$", "^"};
    QTest::newRow("euro split after its second byte")
        << QByteArray("90.0" + euroAt + "T\n") << QList<int>{6} << QStringList{"^90.0", "90.0€@T$", "^"};
    QTest::newRow("euro split before the @")
        << QByteArray("90.0" + euroAt + "T\n") << QList<int>{7} << QStringList{"^90.0€", "90.0€@T$", "^"};
    // The first two reads bring one byte each of the same character. Neither gives a delivery, not
    // even an empty one, so the first "^" comes with the whole text.
    QTest::newRow("block holding only part of a character")
        << QByteArray(euroAt + "\n") << QList<int>{1, 1} << QStringList{"^€@$", "^"};
    // Reads are taken in blocks of 1024 bytes, so the first delivery holds 1024 characters and the
    // second the full 1500.
    QTest::newRow("line longer than a block")
        << QByteArray(longLine.toLatin1() + "\n") << QList<int>{}
        << QStringList{"^" + longLine.left(1024), longLine + "$", "^"};
    // The block boundary falls after the first byte of the euro sign, byte 1024, so the first
    // delivery has 1023 characters.
    QTest::newRow("character across the 1024-byte cut")
        << QByteArray(QByteArray(1023, 'a') + euroAt + "\n") << QList<int>{}
        << QStringList{"^" + QString(1023, 'a'), QString(1023, 'a') + "€@$", "^"};
    // With nothing read there is no delivery at all, unlike the "^" after a closing line feed.
    QTest::newRow("no output") << QByteArray() << QList<int>{} << QStringList{};
}

void tst_engineprocess::deliveries()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, chunks);
    QFETCH(QStringList, expected);

    EngineProcess p;
    Recorder rec(p);
    replay(p, bytes, chunks);
    QVERIFY(p.start());
    QTRY_COMPARE(rec.ends.size(), 1);
    QCOMPARE(rec.deliveries, expected);
    QCOMPARE(rec.ends.first(), qMakePair(0, false));
}

// An engine that prints without a line feed cannot make us keep, and
// rescan at every read, more than 64 KiB of one line.
void tst_engineprocess::runawayLineIsCapped()
{
    constexpr int Cap = 64 * 1024;
    EngineProcess p;
    Recorder rec(p);
    // Almost five times the cap arrives before the first CR. What exceeds the cap is dropped, but
    // the CR and the line feeds after it must still take effect.
    QByteArray bytes(300 * 1024, 'x');
    bytes += "\r" + QByteArray(10, 'y') + "\nnext\n";
    replay(p, bytes, {});
    QVERIFY(p.start());
    QTRY_COMPARE_WITH_TIMEOUT(rec.ends.size(), 1, 30000);
    // The two extra characters are the marks the Recorder may add around the text.
    for (const QString &d : rec.deliveries)
        QVERIFY2(d.size() <= Cap + 2, qPrintable(QString::number(d.size())));
    // The CR still works: the start of the kept line is overwritten.
    QCOMPARE(rec.completeLines(), (QStringList{QString(10, 'y') + QString(Cap - 10, 'x'), "next"}));
}

void tst_engineprocess::listingLineWholeAtAnyChunking_data()
{
    QTest::addColumn<int>("chunk");
    for (int chunk : {1, 2, 3, 5, 7, 64, 1024})
        QTest::addRow("%d bytes", chunk) << chunk;
}

void tst_engineprocess::listingLineWholeAtAnyChunking()
{
    // The engine's listing line as it printed it, cut into pieces of every size:
    // "€@" falls across reads at every one of its byte positions.
    QFETCH(int, chunk);
    QFile transcript(TestPaths::transcript(QStringLiteral("listing-single-jsonld.out")));
    QVERIFY(transcript.open(QIODevice::ReadOnly));
    const QByteArray bytes = transcript.readAll();

    EngineProcess p;
    Recorder rec(p);
    // The added one makes the pieces cover the remainder of the division: 100 bytes in pieces of 7
    // would need 15, not 14.
    replay(p, bytes, QList<int>(bytes.size() / chunk + 1, chunk));
    QVERIFY(p.start());
    QTRY_COMPARE(rec.ends.size(), 1);
    // The partial deliveries differ with the piece size, so just the finished lines are compared.
    QCOMPARE(rec.completeLines(),
             (QStringList{"WARNING: [generic] Falling back on generic information extractor",
                          "90.0€@Terror Tales €@ part 2€@Lab Uploader€@ld"}));
}

void tst_engineprocess::exitCodeAndCrash_data()
{
    QTest::addColumn<QString>("knob");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("crashed");
    QTest::newRow("success") << "FAKE_ENGINE_EXIT" << "0" << 0 << false;
    QTest::newRow("error exit") << "FAKE_ENGINE_EXIT" << "1" << 1 << false;
    QTest::newRow("update exit") << "FAKE_ENGINE_EXIT" << "100" << 100 << false;
    // For a crash the code column holds the signal number instead of an exit status.
    QTest::newRow("killed by a signal") << "FAKE_ENGINE_CRASH" << "1" << int(SIGTERM) << true;
}

void tst_engineprocess::exitCodeAndCrash()
{
    QFETCH(QString, knob);
    QFETCH(QString, value);
    QFETCH(int, exitCode);
    QFETCH(bool, crashed);

    EngineProcess p;
    Recorder rec(p);
    QProcessEnvironment env = knobs("ERROR: something\n", {});
    env.insert(knob, value);
    p.setProgram(TestPaths::fakeEngine());
    p.setExtraEnvironment(env);
    QVERIFY(p.start());
    // Checked before the event loop turns: the process counts as waited for from start until its
    // end has been reported.
    QVERIFY(p.isWaiting());
    QTRY_COMPARE(rec.ends.size(), 1);
    QVERIFY(!p.isWaiting());
    // The last output comes before the end.
    QCOMPARE(rec.deliveries, (QStringList{"^ERROR: something$", "^"}));
    QCOMPARE(rec.ends.first(), qMakePair(exitCode, crashed));
}

void tst_engineprocess::failureToStart_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("missing file") << m_dir.filePath("no-such-dir/yt-dlp") << QStringList();
    // A bare name, looked up on PATH, as opposed to the paths in the other rows.
    QTest::newRow("not on PATH") << "clipvane-no-such-engine" << QStringList();
    QTest::newRow("not executable") << TestPaths::transcript(QStringLiteral("version.out")) << QStringList();
    // It would reach the program cut short at the NUL.
    QTest::newRow("an argument holding a NUL") << TestPaths::fakeEngine()
                                               << QStringList{QStringLiteral("a") + QChar(0) + QStringLiteral("b")};
}

void tst_engineprocess::failureToStart()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    EngineProcess p;
    Recorder rec(p);
    p.setProgram(program);
    p.setArguments(arguments);
    QVERIFY(!p.start());
    // No event loop turn lies between start and this check, so the failure must be reported from
    // inside the call.
    QCOMPARE(rec.failures, QStringList{program});
    QVERIFY(!p.isWaiting());
    // Gives a second failure report, or a late end or delivery, the time to show up.
    QTest::qWait(200);
    QCOMPARE(rec.failures.size(), 1);
    QVERIFY(rec.ends.isEmpty());
    QVERIFY(rec.deliveries.isEmpty());

    // The component is usable at once after a failure.
    replay(p, "ok\n", {});
    QVERIFY(p.start());
    QTRY_COMPARE(rec.ends.size(), 1);
    QCOMPARE(rec.completeLines(), QStringList{"ok"});
}

void tst_engineprocess::lateDeliveriesAfterStopAreDropped_data()
{
    QTest::addColumn<bool>("polite");
    QTest::newRow("closeApplication") << true;
    QTest::newRow("terminate") << false;
}

void tst_engineprocess::lateDeliveriesAfterStopAreDropped()
{
    QFETCH(bool, polite);
    QByteArray lines;
    for (int i = 1; i <= 40; ++i)
        lines += "line " + QByteArray::number(i) + "\n";

    EngineProcess p;
    Recorder rec(p);
    QProcessEnvironment env = knobs(lines, {});
    env.insert("FAKE_ENGINE_CHUNK", "7");
    env.insert("FAKE_ENGINE_DELAY_MS", "10");
    p.setProgram(TestPaths::fakeEngine());
    p.setExtraEnvironment(env);
    QVERIFY(p.start());
    // Noted while the launch is current, since the process is watched after p has been told to
    // stop.
    const qint64 pid = p.processId();
    QTRY_VERIFY(!rec.deliveries.isEmpty());

    // Output already waiting in the pipe and the end both come after the stop.
    QThread::msleep(100);
    if (polite)
        p.closeApplication();
    else
        p.terminate();
    // The sleep runs no event loop, so the output that gathered in the pipe has not been delivered
    // yet. Whatever is recorded after this copy is therefore late and must not appear.
    const QStringList before = rec.deliveries;
    QTRY_VERIFY(!isAlive(pid));
    // The process being gone does not mean its notifications were handled, so the event loop runs
    // on a little before the comparison.
    QTest::qWait(200);
    QCOMPARE(rec.deliveries, before);
    QVERIFY(rec.ends.isEmpty());
}

void tst_engineprocess::stopThenStartWithoutEventLoopTurn()
{
    EngineProcess p;
    Recorder rec(p);
    QProcessEnvironment env = knobs("first\n", {});
    env.insert("FAKE_ENGINE_HANG", "1");
    p.setProgram(TestPaths::fakeEngine());
    p.setExtraEnvironment(env);
    QVERIFY(p.start());
    QTRY_VERIFY(rec.deliveries.contains("^first$"));
    const quint64 firstLaunch = p.launchNumber();
    const qint64 firstPid = p.processId();

    // As a cancel does: stop, block a little, launch again at once.
    p.closeApplication();
    QThread::msleep(100);
    p.terminate();
    QThread::msleep(100);
    // Removes what the first launch rightly delivered, so that the comparison below shows the
    // second launch alone.
    rec.deliveries.clear();
    // Exit code 2 identifies the second launch; a late end of the first would add another entry to
    // the ends.
    replay(p, "second\n", {}, 2);
    QVERIFY(p.start());
    QVERIFY(p.launchNumber() > firstLaunch);
    QVERIFY(p.processId() != firstPid);

    QTRY_COMPARE(rec.ends.size(), 1);
    QCOMPARE(rec.deliveries, (QStringList{"^second$", "^"}));
    QCOMPARE(rec.ends.first(), qMakePair(2, false));
    QTest::qWait(100);
    QCOMPARE(rec.ends.size(), 1);
    QVERIFY(!isAlive(firstPid));
}

void tst_engineprocess::replacedLaunchIsSilent()
{
    // A second start without a stop: the first process runs on unheard.
    EngineProcess p;
    Recorder rec(p);
    replay(p, "from the first\n", {}, 5);
    QVERIFY(p.start());
    // Changes the settings while the first process still runs; they apply to the next start. The
    // exit codes 5 and 0 tell the two launches apart.
    replay(p, "from the second\n", {}, 0);
    QVERIFY(p.start());
    QTRY_COMPARE(rec.ends.size(), 1);
    QTest::qWait(200);
    QCOMPARE(rec.ends, (QList<QPair<int, bool>>{{0, false}}));
    QCOMPARE(rec.completeLines(), QStringList{"from the second"});
}

void tst_engineprocess::launchFromInsideEndHandler()
{
    // A queue launches its next item from the end of the previous one.
    EngineProcess p;
    Recorder rec(p);
    int runs = 0;
    // The Recorder was connected first, so each end is recorded before this handler launches
    // again. The first two ends launch "run 2" and "run 3"; at the third, runs is 3 and the chain
    // stops.
    connect(&p, &EngineProcess::terminated, this, [&](int, bool) {
        if (++runs < 3) {
            replay(p, "run " + QByteArray::number(runs + 1) + "\n", {});
            QVERIFY(p.start());
        }
    });
    replay(p, "run 1\n", {});
    QVERIFY(p.start());
    QTRY_COMPARE(rec.ends.size(), 3);
    QCOMPARE(rec.completeLines(), (QStringList{"run 1", "run 2", "run 3"}));
}

void tst_engineprocess::nestedEventLoopInAHandler()
{
    // A handler that spins the event loop (a modal box, a yield) while the
    // rest of the output and the end arrive: order is kept, the end comes last.
    EngineProcess p;
    Recorder rec(p);
    bool nested = false;
    // The pieces are "a\n", "b\n" and "c\n". The handler blocks at "a" while the others and the
    // end arrive. A delivery made from within the nested loop would stand before "(back)" in the
    // record.
    connect(&p, &EngineProcess::read, this, [&](const QString &text, bool, bool complete) {
        if (complete && text == "a" && !nested) {
            nested = true;
            QTest::qWait(400);
            rec.deliveries << "(back)";
        }
    });
    replay(p, "a\nb\nc\n", {2, 2});
    QVERIFY(p.start());
    QTRY_COMPARE(rec.ends.size(), 1);
    // What came in meanwhile waits in one buffer and is read as one block.
    QCOMPARE(rec.deliveries, (QStringList{"^a$", "(back)", "^", "b$", "^c$", "^"}));
}

void tst_engineprocess::environmentWorkingFolderAndInput()
{
    EngineProcess p;
    Recorder rec(p);
    QProcessEnvironment extra;
    extra.insert("PYTHONIOENCODING", "utf-8");
    // A shell prints the environment the engine really receives. "${PATH:+inherited}" gives the
    // word just when PATH is set and not empty, which shows that the extra variables are added to
    // the inherited ones instead of replacing them.
    p.setProgram("/bin/sh");
    // cat ends at once only when standard input is empty.
    p.setArguments({"-c", "printf '%s|%s|%s|%s\\n' \"$CLIPVANE_ENGINE_OWNER\" \"$PYTHONIOENCODING\" "
                          "\"$(pwd)\" \"${PATH:+inherited}\"; cat; echo end"});
    p.setWorkingDirectory(m_dir.path());
    p.setExtraEnvironment(extra);
    QVERIFY(p.start());
    QTRY_COMPARE(rec.ends.size(), 1);
    // The canonical path is used because the shell may report the folder with symbolic links
    // resolved.
    const QString expected = QStringLiteral("%1|utf-8|%2|inherited")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QDir(m_dir.path()).canonicalPath());
    QCOMPARE(rec.completeLines(), (QStringList{expected, "end"}));
    QCOMPARE(QString(EngineProcess::OwnerMarker), QString("CLIPVANE_ENGINE_OWNER"));
}

void tst_engineprocess::stopEndsTheWholeGroup_data()
{
    QTest::addColumn<bool>("polite");
    QTest::newRow("closeApplication") << true;
    QTest::newRow("terminate") << false;
}

void tst_engineprocess::stopEndsTheWholeGroup()
{
    QFETCH(bool, polite);
    EngineProcess p;
    Recorder rec(p);
    const QString pidFile = m_dir.filePath(QStringLiteral("pids%1").arg(++m_files));
    QProcessEnvironment env;
    env.insert("FAKE_ENGINE_CHILD", "1");
    env.insert("FAKE_ENGINE_HANG", "1");
    env.insert("FAKE_ENGINE_PIDFILE", pidFile);
    p.setProgram(TestPaths::fakeEngine());
    p.setExtraEnvironment(env);
    QVERIFY(p.start());
    QTRY_VERIFY(QFile::exists(pidFile));
    // The first id is the engine's, the second that of the child it started.
    const QList<qint64> pids = readPidFile(pidFile);
    QCOMPARE(pids.size(), 2);
    QCOMPARE(pids.at(0), p.processId());
    // Its own group, not ours; the child is in it.
    QCOMPARE(qint64(::getpgid(pid_t(pids.at(0)))), pids.at(0));
    QCOMPARE(qint64(::getpgid(pid_t(pids.at(1)))), pids.at(0));
    // The group is signalled as a whole, so an engine sharing the test's group would take the test
    // down with it.
    QVERIFY(::getpgid(0) != pid_t(pids.at(0)));

    if (polite)
        p.closeApplication();
    else
        p.terminate();
    QTRY_VERIFY(!isAlive(pids.at(0)));
    QTRY_VERIFY(!isAlive(pids.at(1)));
    // A stop that was asked for is not reported as an end.
    QVERIFY(rec.ends.isEmpty());
}

void tst_engineprocess::destructionEndsTheGroup()
{
    const QString pidFile = m_dir.filePath(QStringLiteral("pids%1").arg(++m_files));
    // On the heap, so that the test chooses the moment of destruction. Neither stop method is
    // called: the destructor alone has to end both processes.
    auto *p = new EngineProcess;
    QProcessEnvironment env;
    env.insert("FAKE_ENGINE_CHILD", "1");
    env.insert("FAKE_ENGINE_HANG", "1");
    env.insert("FAKE_ENGINE_PIDFILE", pidFile);
    p->setProgram(TestPaths::fakeEngine());
    p->setExtraEnvironment(env);
    QVERIFY(p->start());
    QTRY_VERIFY(QFile::exists(pidFile));
    const QList<qint64> pids = readPidFile(pidFile);
    QCOMPARE(pids.size(), 2);
    delete p;
    QTRY_VERIFY(!isAlive(pids.at(0)));
    QTRY_VERIFY(!isAlive(pids.at(1)));
}

void tst_engineprocess::ownerEndedBySignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("childEnds"); // the engine's own child, as ffmpeg
    QTest::newRow("Ctrl+C") << int(SIGINT) << true;
    QTest::newRow("SIGTERM") << int(SIGTERM) << true;
    // Nothing runs in the program: the engine dies with it, and what the
    // engine started is left to the sweep of the next start.
    QTest::newRow("SIGKILL") << int(SIGKILL) << false;
}

// However the program ends, its engine does not run on.
void tst_engineprocess::ownerEndedBySignal()
{
    QFETCH(int, signal);
    QFETCH(bool, childEnds);
    const QString pidFile = m_dir.filePath(QStringLiteral("pids%1").arg(++m_files));
    QProcess owner;
    // A plain QProcess takes this as its complete environment, so it starts from the system's. The
    // engine gets the settings through the owner that launches it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FAKE_ENGINE_CHILD", "1");
    env.insert("FAKE_ENGINE_HANG", "1");
    env.insert("FAKE_ENGINE_PIDFILE", pidFile);
    owner.setProcessEnvironment(env);
    owner.start(TestPaths::engineOwner(), {TestPaths::fakeEngine()});
    QVERIFY(owner.waitForStarted());
    const QList<qint64> pids = waitForPidFile(pidFile);
    QCOMPARE(pids.size(), 2);
    QVERIFY(isAlive(pids.at(0)));

    ::kill(pid_t(owner.processId()), signal);
    QVERIFY(owner.waitForFinished(EndedWithinMs));
    // The owner must die of the signal itself; catching it and exiting normally would give
    // NormalExit.
    QCOMPARE(owner.exitStatus(), QProcess::CrashExit);
    QTRY_VERIFY_WITH_TIMEOUT(!isAlive(pids.at(0)), EndedWithinMs);
    if (childEnds) {
        QTRY_VERIFY_WITH_TIMEOUT(!isAlive(pids.at(1)), EndedWithinMs);
    } else {
        // The next start's sweep ends it (another test's start may be first).
        ProcessKiller::killOwnedEngines(QStringLiteral("yt-dlp"));
        QTRY_VERIFY_WITH_TIMEOUT(!isAlive(pids.at(1)), EndedWithinMs);
    }
}

QTEST_GUILESS_MAIN(tst_engineprocess)
#include "tst_engineprocess.moc"
