// The driver with the fake engine: the arguments it hands over, what its
// own runs report, failed runs, cancels, and the queue's rows it starts.
#include "engine/DownloadQueue.h"
#include "engine/EngineArgs.h"
#include "engine/EngineErrorText.h"
#include "engine/EngineWords.h"
#include "engine/VYKYouTubeApi.h"
#include "platform/CommandLine.h"
#include "platform/EngineProcess.h"
#include "support/TestPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <csignal>

namespace {

// n listing lines of the same length.
QString entryLines(int n)
{
    const QString E = EngineWords::Separator;
    QString out;
    for (int i = 0; i < n; ++i)
        out += QStringLiteral("213") + E + QStringLiteral("Title %1").arg(i % 10) + E + "Up" + E
            + QStringLiteral("id%1\n").arg(i % 10);
    return out;
}

// What one driver reported, by its signals.
struct Recorder : QObject {
    // In the order of arrival and never cleared by the recorder itself. Tests that reuse one
    // recorder for several runs either compare running totals or reset the members they need.
    QList<VYKYTitem> entries;
    int fins = 0;
    int listingEnds = 0;
    QStringList found;        // titles the check found
    QStringList checkFailures;
    // Progress of the single download, with back-to-back repeats left out. See bind() for how a
    // code gets in.
    QList<int> singleCodes;
    QList<QPair<bool, QString>> singleEnds;
    int singleCancels = 0;
    QStringList versions;
    QStringList statuses;

    // Has to be called before the run is started, because some signals come from within the start
    // call itself, for instance the search end when no engine is found. The recorder is the
    // context object of the connections, so Qt drops them when it is destroyed. The tests declare
    // it after the driver, so it goes first and no lambda touches a dead recorder.
    void bind(VYKYouTubeApi &api)
    {
        connect(&api, &VYKYouTubeApi::searchEntry, this, [this](const VYKYTitem &i) { entries << i; });
        connect(&api, &VYKYouTubeApi::searchEnded, this, [this] { ++fins; });
        connect(&api, &VYKYouTubeApi::listingEnded, this, [this] { ++listingEnds; });
        connect(&api, &VYKYouTubeApi::checkFound, this, [this](const QString &t) { found << t; });
        connect(&api, &VYKYouTubeApi::checkFailed, this, [this](const QString &l) { checkFailures << l; });
        // The same code may be reported many times over, so it is added only when it differs from
        // the last one: 5, 5, 12 is kept as 5, 12. A code that comes back later is added again, so
        // 5, 12, 5 stays as it is.
        connect(&api, &VYKYouTubeApi::singleChanged, this, [this](int code) {
            if (singleCodes.isEmpty() || singleCodes.last() != code)
                singleCodes << code;
        });
        connect(&api, &VYKYouTubeApi::singleEnded, this,
                [this](bool ok, const QString &text) { singleEnds << qMakePair(ok, text); });
        connect(&api, &VYKYouTubeApi::singleCancelled, this, [this] { ++singleCancels; });
        connect(&api, &VYKYouTubeApi::versionChanged, this, [this](const QString &v) { versions << v; });
        connect(&api, &VYKYouTubeApi::updateStatus, this, [this](const QString &s) { statuses << s; });
    }
};

// A row with just enough in it to be run: its arguments, a title and the audio kind. The folder
// and the stage keep their defaults, and tests that depend on those set them on the returned copy
// before handing it to the driver.
VYKYTitem queued(const QStringList &arguments, const QString &title = QStringLiteral("t"))
{
    VYKYTitem item;
    item.title = title;
    item.Sufijo = arguments;
    item.AudioorVideo = QStringLiteral("AUDIO");
    return item;
}

// Starts the run of one kind: "search", "single" (the address check),
// "playlist", "noplaylist", "version", "update", "downloadsingle" or "queue"
// (one row), the last two with input as their command line.
void start(VYKYouTubeApi &api, const QString &operation, const QString &input)
{
    // The 25 asked for here is what the expected "ytsearch25:" in arguments_data() comes from, so
    // both have to change together. "version" and "update" ignore the input. An operation that
    // matches none of the names starts nothing, which shows up in the callers as an empty list of
    // runs.
    if (operation == "search")
        api.search(input, 25);
    else if (operation == "single")
        api.searchSingle(input);
    else if (operation == "playlist")
        api.searchSinglePL(input, true);
    else if (operation == "noplaylist")
        api.searchSinglePL(input, false);
    else if (operation == "version")
        api.updateversion(false);
    else if (operation == "update")
        api.updateversion(true);
    else if (operation == "downloadsingle")
        api.downloadsingle(queued(CommandLine::split(input)));
    else if (operation == "queue") {
        // Downloads take a list of arguments, so the command line is split first. The queue needs
        // two steps, adding the row and then starting, whereas downloadsingle() takes the row
        // directly and leaves the queue empty.
        api.DownloadList->add(queued(CommandLine::split(input)));
        api.downloadall();
    }
}

// Running and not a zombie.
bool processAlive(qint64 pid)
{
    // The proc file system has a folder for a process until its parent has collected it. If the
    // file can't be opened, the process is gone. A process that has been killed but not yet
    // collected still has the file, which is why the state inside is looked at too.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // The line reads "pid (name) state ...", and the name may itself hold blanks and brackets.
    // Searching for the last ')' finds the end of the name in both cases. For "42 (a) b) S 1" it
    // is the second ')', and two characters further on stands the state, "S". A file without a
    // bracket gives -1 and counts as not alive.
    const int close = int(text.lastIndexOf(')'));
    return close > 0 && text.mid(close + 2, 1) != "Z";
}

// The kinds are the words in the "output" column of engineFaults_data(). A word not handled here,
// such as "progress", falls through to the last line and gives one ordinary progress line, which
// is what the crash rows want before the signal.
QByteArray engineGarbage(const QString &kind)
{
    if (kind == QLatin1String("random")) {
        // A fixed seed gives the same 256 KiB in every run, so a failure with these bytes can be
        // repeated.
        QRandomGenerator gen(12);
        QByteArray out(256 * 1024, Qt::Uninitialized);
        for (char &c : out)
            c = char(gen.bounded(256));
        return out;
    }
    if (kind == QLatin1String("NUL"))
        return QByteArray(4096, '\0') + "[download]\0 12.5%\0\n" + QByteArray(4096, '\0');
    // There is no line feed in these 3 MiB, so the driver sees the end of the output before it
    // ever sees the end of a line. The beginning looks like a progress line, so the length is the
    // only odd thing about it.
    if (kind == QLatin1String("long line"))
        return "[download] " + QByteArray(3 * 1024 * 1024, 'x');
    // Bytes that are no valid text stand before, between and after the progress words, and lines
    // end both in a line feed and in a carriage return. Repeating the piece 2000 times makes it
    // likely that a read ends in the middle of a sequence.
    if (kind == QLatin1String("invalid UTF-8"))
        return QByteArray("\xC3\x28\xA0\xA1\xE2\x82\n\xF0\x28\x8C\xBC\xFF\xFE[download] \xE2 33.3%\r\xED\xA0\x80\n")
            .repeated(2000);
    return "[download]  10.0%\n";
}

// Stands in for a catalogue that knows the given texts of the driver's words:
// each comes back in brackets, every other text as it is.
class BracketTranslator : public QTranslator {
public:
    explicit BracketTranslator(const QStringList &texts) : m_texts(texts) {}
    // No catalogue file is loaded, so the base class would call this translator empty. Returning
    // false tells Qt that it has texts to give.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        // Only the context "EngineWords" is answered, so other texts of the program stay as they
        // are during the test. A null string means "not known here", and Qt then goes on to other
        // translators and in the end uses the source text.
        if (qstrcmp(context, "EngineWords") != 0 || !m_texts.contains(text))
            return {};
        return QLatin1Char('[') + text + QLatin1Char(']');
    }

private:
    QStringList m_texts;
};
} // namespace

// Qt Test calls the private slots in the order they are declared, with init() and cleanup() around
// every test and every data row. A test writes the scenario with setRules(), starts the driver,
// waits with waitIdle() and then compares the signals with what runs() reads from the fake
// engine's log. A slot whose name ends in _data fills the table for the slot of the same name
// without it.
class TestDriver : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void arguments_data();
    void arguments();
    void environmentAndFolder();
    void siteAccessReachesEveryRun_data();
    void siteAccessReachesEveryRun();
    void unreadableCookieFileStopsTheQueue();
    void optionsReachTheirRuns_data();
    void optionsReachTheirRuns();
    void refusedInput_data();
    void refusedInput();
    void engineErrorSentences_data();
    void engineErrorSentences();
    void knownFailures_data();
    void knownFailures();
    void searchDeliversEntriesAndOneEnd();
    void flatSiteSearch();
    void listingActsOnCompleteLinesOnly();
    void listingErrorAndWarningLines();
    void failedQueryReportsErrorLine();
    void addressQueryEvents();
    void twoListingQueriesInARow();
    void lateDeliveriesAfterCancelDropped();
    void cancelThenLaunchAtOnce();
    void engineFaults_data();
    void engineFaults();
    void engineNotExecutable();
    void brokenFileRemoved_data();
    void brokenFileRemoved();
    void singleDownloadEnds_data();
    void singleDownloadEnds();
    void singleDownloadCancelled();
    void singleProgressPastAHundredRows();
    void versionQuery();
    void updateRun_data();
    void updateRun();
    void failedUpdateFollowedByVersionQuery();
    void missingEngine();
    void badDurationRaisesQueuedError();
    void killTaskLeavesOutsideEngineAlone();
    void unstartableEngine();
    void programFolderEngineFirst();

private:
    // Replaces the whole scenario. The log is left alone, so runs() goes on counting across
    // several calls within one test.
    void setRules(const QJsonArray &rules);
    QList<QStringList> runs() const;
    QList<QJsonObject> runRecords() const;
    void waitIdle(VYKYouTubeApi &api, int ms = 10000);
    QString fixture(const QString &name) const;

    // Shared by all tests and removed with the object at the end. Files that tests put here
    // outlive the single test, so those that would disturb a later row are removed or overwritten
    // by name.
    QTemporaryDir m_dir;
    QString m_bin;
    QString m_log;
    QString m_scenario;
    // The search path with the fake engine's folder in front. It is kept because some tests
    // replace PATH, and init() puts this value back.
    QByteArray m_path;
};

void TestDriver::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The engine is found on PATH as "yt-dlp": a copy of the fake engine.
    m_bin = m_dir.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(m_bin));
    QVERIFY(QFile::copy(TestPaths::fakeEngine(), m_bin + QLatin1Char('/') + ytexe));
    // The bits are set outright, so the test doesn't depend on how the fake engine's source file
    // is marked. Without the execute bit the driver would pass this copy over.
    QFile::setPermissions(m_bin + QLatin1Char('/') + ytexe,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // An engine beside the program is preferred to the one on PATH, as programFolderEngineFirst()
    // shows. A file of that name next to the test program would therefore be run in place of the
    // fake one, and the tests would read an empty log.
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QLatin1Char('/') + ytexe));
    // The fake engine's folder comes first, so an engine installed on the machine is not picked.
    // The rest of the path stays behind it for whatever else the child processes need.
    m_path = m_bin.toLocal8Bit() + ':' + qgetenv("PATH");
    m_log = m_dir.filePath(QStringLiteral("runs.log"));
    m_scenario = m_dir.filePath(QStringLiteral("scenario.json"));
}

void TestDriver::init()
{
    // cleanup() doesn't restore PATH, so it is set anew before every test. missingEngine(),
    // engineNotExecutable() and unstartableEngine() leave a path behind on which the fake engine
    // is not found.
    qputenv("PATH", m_path);
    // The engine is a separate process and finds its scenario through this variable, which it
    // inherits from the test program.
    qputenv("FAKE_ENGINE_SCENARIO", m_scenario.toLocal8Bit());
    // Without this, runs() would also count the engines of the tests before. The empty rule list
    // then leaves a valid scenario file, so a test that sets no rules gets the fake engine's
    // default behaviour instead of the last test's rules.
    QFile::remove(m_log);
    setRules({});
}

void TestDriver::cleanup()
{
    qunsetenv("FAKE_ENGINE_SCENARIO");
}

QString TestDriver::fixture(const QString &name) const
{
    return TestPaths::transcript(name);
}

void TestDriver::setRules(const QJsonArray &rules)
{
    // Truncating matters when the new rules are shorter than the old ones, since leftover text
    // would spoil the JSON. The log's path travels in the same file, which is how the engine knows
    // where to write its record. A check that fails in this helper returns from the helper alone;
    // the test is marked as failed but runs on.
    QFile f(m_scenario);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QJsonDocument(QJsonObject{{"log", m_log}, {"rules", rules}}).toJson());
}

QList<QJsonObject> TestDriver::runRecords() const
{
    // The log holds one JSON object per run, each on its own line, in the order the engines wrote
    // them. No log at all means that no engine has run, and this gives an empty list rather than
    // an error. Tests for refused input rely on that.
    QList<QJsonObject> out;
    QFile f(m_log);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            out << QJsonDocument::fromJson(line).object();
    return out;
}

QList<QStringList> TestDriver::runs() const
{
    // Reduces every record to its argument list, so a test can compare a run with a QStringList in
    // one go. The program's own path is not part of it: the first entry is the first argument.
    QList<QStringList> out;
    for (const QJsonObject &o : runRecords()) {
        QStringList args;
        for (const QJsonValue &v : o.value("args").toArray())
            args << v.toString();
        out << args;
    }
    return out;
}

// Neither a run of the driver's own nor the queue is under way.
void TestDriver::waitIdle(VYKYouTubeApi &api, int ms)
{
    // All three are needed. After a cancel busy() is false at once while stopping() is still true
    // until the old engine has gone, and the queue's runs are asked about through isRunning(). The
    // macro handles events while it waits, without which no output or exit of the engine would
    // reach the driver.
    QTRY_VERIFY_WITH_TIMEOUT(!api.busy() && !api.stopping() && !api.DownloadList->isRunning(), ms);
}

void TestDriver::arguments_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("args");

    // The part that listings and address checks have in common. The table compares whole lists, so
    // the position of these options matters: for a search they come before the search words, for
    // an address check after the address and "-i".
    const QStringList q{"--print", EngineWords::PrintTemplate, "--skip-download"};
    // Searches and whole playlists are listed flat; one address is looked up.
    const QStringList flat{"--flat-playlist", "--lazy-playlist"};
    QTest::newRow("search, 25, two words")
        << "search" << "two words" << (q + flat + QStringList{"ytsearch25:two words"});
    // Quotes, backslashes and words that look like options have to arrive as typed, within the one
    // argument that starts with "ytsearch25:". That holds only as long as the arguments go over as
    // a list and are never joined and split again.
    QTest::newRow("search, hostile text stays one argument")
        << "search" << "a\" --exec \"rm -rf ~\" \\\\\" -x"
        << (q + flat + QStringList{"ytsearch25:a\" --exec \"rm -rf ~\" \\\\\" -x"});
    QTest::newRow("single address")
        << "single" << "https://www.youtube.com/watch?v=abc"
        << QStringList{"https://www.youtube.com/watch?v=abc", "-i"} + q + QStringList{"--no-playlist"};
    // The address is cut where "&index" begins, and what follows it goes too, here "=3?list=PL1".
    // What is left names the one video.
    QTest::newRow("single address cut before &index")
        << "single" << "https://www.youtube.com/watch?v=abc&index=3?list=PL1"
        << QStringList{"https://www.youtube.com/watch?v=abc", "-i"} + q
               + QStringList{"--no-playlist"};
    // A watch address that also names a list is turned into the address of the list's own page.
    // The list's name is what stands between "&list=" and the next "&", here "PLxyz", so
    // "&index=4" has no part in it. The next row shows the same with "&start_radio".
    QTest::newRow("listing, playlist, &list then &index")
        << "playlist" << "https://www.youtube.com/watch?v=abc&list=PLxyz&index=4"
        << q + flat + QStringList{"https://www.youtube.com/playlist?list=PLxyz", "--yes-playlist"};
    QTest::newRow("listing, playlist, &list then &start_radio")
        << "playlist" << "https://www.youtube.com/watch?v=abc&list=RDabc&start_radio=1"
        << q + flat + QStringList{"https://www.youtube.com/playlist?list=RDabc", "--yes-playlist"};
    // This address is a list's page already and goes over unchanged, the trailing "&si=q"
    // included.
    QTest::newRow("listing, playlist page stays")
        << "playlist" << "https://www.youtube.com/playlist?list=PLxyz&si=q"
        << q + flat + QStringList{"https://www.youtube.com/playlist?list=PLxyz&si=q", "--yes-playlist"};
    QTest::newRow("listing, plain watch address")
        << "playlist" << "https://www.youtube.com/watch?v=abc"
        << q + flat + QStringList{"https://www.youtube.com/watch?v=abc", "--yes-playlist"};
    // With the playlist switched off the address is not rewritten, even though it names a list,
    // and the flat listing options are absent. "--no-playlist" alone keeps the engine to the one
    // video.
    QTest::newRow("listing, no playlist keeps the address")
        << "noplaylist" << "https://www.youtube.com/watch?v=abc&list=PLxyz&index=4"
        << q + QStringList{"https://www.youtube.com/watch?v=abc&list=PLxyz&index=4", "--no-playlist"};
    // Blanks at both ends are trimmed off, the one inside stays, and the address remains one
    // argument.
    QTest::newRow("listing address with blanks around")
        << "noplaylist" << "  https://x.org/a b  "
        << q + QStringList{"https://x.org/a b", "--no-playlist"};
    QTest::newRow("version") << "version" << "" << QStringList{"--version"};
    QTest::newRow("update") << "update" << "" << QStringList{"--update"};
    // Covers the splitting of a command line. Several blanks in a row separate only once, and
    // quotes keep a stretch together. A doubled quote within quotes stands for one quote
    // character, so "My ""Music""" comes out as My "Music". The address ending in "-x" stays the
    // first argument.
    QTest::newRow("single download")
        << "downloadsingle"
        << " \"https://www.youtube.com/watch?v=-x\" --user-agent default -i --no-playlist "
           "--extract-audio --audio-format mp3 --audio-quality 128k  -o \"/m/My \"\"Music\"\"/%(title)s.%(ext)s\""
        << QStringList{"https://www.youtube.com/watch?v=-x", "--user-agent", "default", "-i",
                       "--no-playlist", "--extract-audio", "--audio-format", "mp3",
                       "--audio-quality", "128k", "-o", "/m/My \"Music\"/%(title)s.%(ext)s"};
    QTest::newRow("queue item")
        << "queue" << " https://www.youtube.com/watch?v=abc  -f \"bestvideo[height<=720]+bestaudio/best\""
        << QStringList{"https://www.youtube.com/watch?v=abc", "-f", "bestvideo[height<=720]+bestaudio/best"};
}

void TestDriver::arguments()
{
    QFETCH(QString, operation);
    QFETCH(QString, input);
    QFETCH(QStringList, args);
    VYKYouTubeApi api;
    start(api, operation, input);
    waitIdle(api);
    // The log is read after the driver has gone idle, so the record is complete. The list is then
    // compared as a whole, which means that an argument missing, added or moved makes the row
    // fail.
    const QList<QStringList> got = runs();
    QVERIFY(!got.isEmpty());
    // A configuration file of the user's is never read.
    QCOMPARE(got.first(), QStringList{EngineWords::IgnoreConfig} + args);
}

void TestDriver::environmentAndFolder()
{
    VYKYouTubeApi api;
    api.updateversion(false);
    waitIdle(api);
    const QList<QJsonObject> recs = runRecords();
    QCOMPARE(recs.size(), 1);
    const QJsonObject env = recs.first().value("env").toObject();
    QCOMPARE(env.value("PYTHONIOENCODING").toString(), QStringLiteral("utf-8"));
    // The driver marks its engines with the process id of the program that started them.
    // killTaskLeavesOutsideEngineAlone() depends on this mark: the name of the file alone cannot
    // tell our engine from one started by somebody else.
    QCOMPARE(env.value(EngineProcess::OwnerMarker).toString(),
             QString::number(QCoreApplication::applicationPid()));
    const QString cwd = recs.first().value("cwd").toString();
    // Both sides are resolved to canonical paths, because the temporary folder may be reached
    // through a symbolic link and the engine may report the resolved name. The engine must also
    // not run in the folder the program was started from.
    QCOMPARE(QDir(cwd).canonicalPath(), QDir(engineWorkingFolder()).canonicalPath());
    QVERIFY(QDir(cwd).canonicalPath() != QDir::current().canonicalPath());
    QCOMPARE(api.enginePath(), m_bin + QLatin1Char('/') + ytexe);
}

void TestDriver::siteAccessReachesEveryRun_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("cookies"); // "none", "browser", "profile", "file"
    QTest::addColumn<int>("pause");
    const QString watch = QStringLiteral("https://www.youtube.com/watch?v=abc");
    const QList<QPair<QString, QString>> runs{
        {"search", "two words"},
        {"playlist", "https://www.youtube.com/playlist?list=PLxyz"},
        {"single", watch},
        {"queue", watch + " -f best"},
        {"downloadsingle", watch + " -f best"},
        {"version", ""},
        {"update", ""},
    };
    // Seven operations with four kinds of cookies plus one row with a pause make 35 rows. The
    // pause is combined with the cookies file only, which is enough to see the order of the two
    // groups of options.
    for (const auto &run : runs) {
        for (const QString &cookies : QStringList{"none", "browser", "profile", "file"})
            QTest::addRow("%s, cookies %s", qPrintable(run.first), qPrintable(cookies))
                << run.first << run.second << cookies << 0;
        QTest::addRow("%s, cookies file, pause 15 s", qPrintable(run.first))
            << run.first << run.second << "file" << 15;
    }
}

void TestDriver::siteAccessReachesEveryRun()
{
    QFETCH(QString, operation);
    QFETCH(QString, input);
    QFETCH(QString, cookies);
    QFETCH(int, pause);
    QTemporaryDir home;
    const QString userFile = home.filePath(QStringLiteral("cookies.txt"));
    const QByteArray jar("# Netscape HTTP Cookie File\n"
                         ".youtube.com\tTRUE\t/\tTRUE\t2147483647\tSID\tsecret-value\n");
    {
        // Written in a block of its own, so the file is closed and its contents are on disk before
        // the driver reads it.
        QFile f(userFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(jar);
    }

    VYKYouTubeApi api;
    // "browser" and "profile" both mean the browser's cookies and differ only in the profile's
    // name below. That name has blanks around it on purpose: the expected argument is
    // "chromium:Profile 2", so the driver has to trim the ends and keep the blank in the middle.
    api.siteAccess.cookies = cookies == "none" ? SiteAccess::Cookies::None
        : cookies == "file"                    ? SiteAccess::Cookies::File
                                               : SiteAccess::Cookies::Browser;
    api.siteAccess.browser = QStringLiteral("chromium");
    api.siteAccess.profile = cookies == "profile" ? QStringLiteral(" Profile 2 ") : QString();
    // Set in every row, also where no file is chosen. The check near the end that the arguments
    // don't contain this path then covers the case of a path handed over although the setting is
    // off.
    api.siteAccess.cookieFile = userFile;
    api.siteAccess.pauseSeconds = pause;
    start(api, operation, input);
    waitIdle(api);
    const QList<QStringList> got = runs();
    QCOMPARE(got.size(), 1);
    const QStringList args = got.first();
    QCOMPARE(args.first(), EngineWords::IgnoreConfig);
    QCOMPARE(args.count(EngineWords::IgnoreConfig), 1);

    // The expected options are built in the order the driver has to use: the configuration switch,
    // the cookies, then the pauses. A pause of 15 gives "--sleep-requests 1 --sleep-interval 15".
    // Version queries and updates get neither cookies nor pauses.
    QStringList expected{EngineWords::IgnoreConfig};
    const bool siteRun = operation != "version" && operation != "update";
    // With a file, the path handed over is not known beforehand, so it is taken from the run
    // itself, at index 2 after the configuration switch and "--cookies". value() gives an empty
    // string when the list is too short, so a missing option ends in a failed comparison and not
    // in a crash.
    if (siteRun && cookies == "browser")
        expected << "--cookies-from-browser" << "chromium";
    else if (siteRun && cookies == "profile")
        expected << "--cookies-from-browser" << "chromium:Profile 2";
    else if (siteRun && cookies == "file")
        expected << "--cookies" << args.value(2);
    if (siteRun && pause > 0)
        expected << "--sleep-requests" << "1" << "--sleep-interval" << QString::number(pause);
    QCOMPARE(args.mid(0, expected.size()), expected);
    // Comparing the beginning of the list would not notice an option repeated further back, so
    // each of the four is also counted over the whole list.
    for (const QString &option : QStringList{"--cookies", "--cookies-from-browser", "--sleep-requests", "--sleep-interval"})
        QCOMPARE(args.count(option), int(expected.count(option)));

    if (siteRun && cookies == "file") {
        // The engine gets a copy of the cookies file. The copy has to be a different file with the
        // same bytes, named by an absolute path because the engine runs in another folder. It is
        // still there after the run, while the driver exists.
        const QString copy = args.at(2);
        QVERIFY(QFileInfo(copy).isAbsolute());
        QVERIFY(QFileInfo(copy).canonicalFilePath() != QFileInfo(userFile).canonicalFilePath());
        QFile copied(copy);
        QVERIFY(copied.open(QIODevice::ReadOnly));
        QCOMPARE(copied.readAll(), jar);
        // Cookies can stand in for a login, so neither the copy nor the folder it lies in may be
        // open to the group or to others. Masking with these six bits leaves the owner's rights
        // out of the comparison.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(copied.permissions() & others, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(QFileInfo(copy).path()).permissions() & others, QFileDevice::Permissions());
    }
    // The user's file is read, never handed over or changed.
    QVERIFY(!args.contains(userFile));
    QFile user(userFile);
    QVERIFY(user.open(QIODevice::ReadOnly));
    QCOMPARE(user.readAll(), jar);
}

// A cookies file that cannot be read stops the queue before any engine runs,
// with the file's name (never its contents) in the error.
void TestDriver::unreadableCookieFileStopsTheQueue()
{
    QTemporaryDir home;
    VYKYouTubeApi api;
    QSignalSpy failed(api.DownloadList, &DownloadQueue::engineFailed);
    api.siteAccess.cookies = SiteAccess::Cookies::File;
    // The folder "exported" is never created, so opening the file has to fail whatever rights the
    // test runs with, even as root.
    api.siteAccess.cookieFile = home.filePath(QStringLiteral("exported/cookies.txt"));
    api.DownloadList->add(queued({QStringLiteral("https://x.org/1")}));
    api.DownloadList->add(queued({QStringLiteral("https://x.org/2")}));
    api.downloadall();
    waitIdle(api);
    QVERIFY(runs().isEmpty());
    QCOMPARE(failed.size(), 1);
    const QString text = failed.first().first().toString();
    QVERIFY2(text.contains(api.siteAccess.cookieFile), qPrintable(text));
    // Only the first row takes the error. The cause would be the same for every row, so the queue
    // stops there with one message, and the second row keeps waiting and can be started once the
    // setting is put right.
    QCOMPARE(api.DownloadList->at(0)->item().percentaje, StageCode::Failed);
    QCOMPARE(api.DownloadList->at(0)->error(), text);
    QCOMPARE(api.DownloadList->at(1)->item().percentaje, StageCode::Waiting);
}

void TestDriver::optionsReachTheirRuns_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<QString>("lookUpRate");
    QTest::addColumn<bool>("rowOptions"); // the download's own options on
    QTest::addColumn<QString>("refusal"); // what stops the run; empty: it runs
    const QString proxy = QStringLiteral("socks5://127.0.0.1:9050");
    // Five operations with five rows each. A malformed proxy is refused for all of them. A
    // malformed look-up speed is refused for the three look-ups only, since downloads never use
    // that setting; for those two the refusal stays empty and the row is expected to run.
    for (const char *operation : {"search", "playlist", "single", "queue", "downloadsingle"}) {
        QTest::addRow("%s, every option off", operation) << operation << "" << "" << false << "";
        QTest::addRow("%s, proxy and speed limits", operation) << operation << proxy << "1M" << true << "";
        QTest::addRow("%s, proxy alone", operation) << operation << proxy << "" << false << "";
        QTest::addRow("%s, a malformed proxy", operation)
            << operation << "127.0.0.1:9050" << "" << true << OptionInput::proxyProblem("127.0.0.1:9050");
        const bool lookUp = qstrcmp(operation, "queue") != 0 && qstrcmp(operation, "downloadsingle") != 0;
        QTest::addRow("%s, a malformed look-up speed", operation)
            << operation << "" << "2 MB" << true << (lookUp ? OptionInput::rateLimitProblem("2 MB") : QString());
    }
}

// The proxy reaches every run that reaches the site, and only from the
// launch: a row's kept arguments never hold it. The look-ups keep to their
// speed limit; a download has its own among its options.
void TestDriver::optionsReachTheirRuns()
{
    QFETCH(QString, operation);
    QFETCH(QString, proxy);
    QFETCH(QString, lookUpRate);
    QFETCH(bool, rowOptions);
    QFETCH(QString, refusal);
    const QString watch = QStringLiteral("https://www.youtube.com/watch?v=abc");

    // The row is made by makeQueueItem() as for a real download, with options that each leave a
    // recognisable argument. Its limit, "2M", differs from the look-up limit "1M" in the table, so
    // a mix-up of the two can be seen in the arguments.
    DownloadChoice choice;
    choice.audio = false;
    if (rowOptions) {
        choice.options.subtitles = DownloadOptions::Subtitles::Embed;
        choice.options.sponsorBlock = DownloadOptions::SponsorBlock::Remove;
        choice.options.splitChapters = true;
        choice.options.rateLimit = QStringLiteral("2M");
        choice.options.archiveFile = m_dir.filePath(QStringLiteral("archive.txt"));
    }
    VYKYTitem listed;
    listed.videoId = QStringLiteral("abc");
    const VYKYTitem row = makeQueueItem(listed, choice, m_dir.path() + QLatin1Char('/'));
    QVERIFY(!row.Sufijo.isEmpty());
    QCOMPARE(row.Sufijo.contains(QStringLiteral("--proxy")), false);

    VYKYouTubeApi api;
    QSignalSpy errors(&api, &VYKYouTubeApi::errorRaised);
    QSignalSpy queueErrors(api.DownloadList, &DownloadQueue::engineFailed);
    // These two belong to the driver and are applied when a run is launched. They are set before
    // the start, because the launch is the moment they are read.
    api.proxy = proxy;
    api.rateLimit = lookUpRate;
    if (operation == "queue") {
        api.DownloadList->add(row);
        api.downloadall();
    } else if (operation == "downloadsingle") {
        api.downloadsingle(row);
    } else {
        start(api, operation, operation == "search" ? QStringLiteral("two words") : watch);
    }
    waitIdle(api);
    const QList<QStringList> got = runs();
    if (!refusal.isEmpty()) {
        // Nothing runs; the message is the one the settings show where it is typed.
        QVERIFY(got.isEmpty());
        // The queue tells its failures through its own signal, the driver's other runs through
        // errorRaised. The latter may arrive only after the start call has returned, hence the
        // macro that waits for it.
        const QSignalSpy &told = operation == "queue" ? queueErrors : errors;
        QTRY_COMPARE(told.size(), 1);
        QCOMPARE(told.first().first().toString(), refusal);
        return;
    }
    QCOMPARE(got.size(), 1);
    const QStringList args = got.first();
    // The proxy comes straight after the configuration switch and the look-up speed follows it.
    // With both set, a search begins with the switch, "--proxy", the proxy's address,
    // "--limit-rate" and "1M". A download stops after the proxy, and then its own arguments begin.
    QStringList expected{EngineWords::IgnoreConfig};
    if (!proxy.isEmpty())
        expected << "--proxy" << proxy;
    const bool lookUp = operation != "queue" && operation != "downloadsingle";
    if (lookUp && !lookUpRate.isEmpty())
        expected << "--limit-rate" << lookUpRate;
    QCOMPARE(args.mid(0, expected.size()), expected);
    QCOMPARE(args.count(QStringLiteral("--proxy")), proxy.isEmpty() ? 0 : 1);
    if (lookUp) {
        // The look-up's own limit appears once or not at all, and none of the download's options
        // may slip in. The archive option is the one checked for, since a look-up has no business
        // with the list of finished downloads.
        QCOMPARE(args.count(QStringLiteral("--limit-rate")), lookUpRate.isEmpty() ? 0 : 1);
        QVERIFY(!args.contains(QStringLiteral("--download-archive")));
    } else {
        // The row's arguments as they were made, its own limit among them.
        QCOMPARE(args.mid(expected.size()), row.Sufijo);
        QCOMPARE(args.count(QStringLiteral("--limit-rate")), rowOptions ? 1 : 0);
        QCOMPARE(args.contains(QStringLiteral("--split-chapters")), rowOptions);
        QCOMPARE(args.contains(QStringLiteral("--embed-subs")), rowOptions);
        QCOMPARE(args.contains(QStringLiteral("--sponsorblock-remove")), rowOptions);
        QCOMPARE(args.contains(choice.options.archiveFile), rowOptions);
        QVERIFY(!args.contains(lookUpRate) || lookUpRate.isEmpty());
    }
}

void TestDriver::refusedInput_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty search") << "search" << "" << EngineWords::EmptySearch;
    // Blanks alone would have the engine search for "ytsearch5:" itself.
    QTest::newRow("blanks only") << "search" << "   " << EngineWords::EmptySearch;
    // Other white space counts as blank too, so the words are judged after trimming and not by
    // comparing them with an empty text.
    QTest::newRow("tab and line feed") << "search" << "\t\n" << EngineWords::EmptySearch;
    QTest::newRow("empty address") << "single" << "" << EngineWords::NotValidUrl;
    QTest::newRow("no scheme") << "single" << "www.youtube.com/watch?v=a" << EngineWords::NotValidUrl;
    // An address has to begin with its scheme. This text does contain one further on, but its
    // beginning would be read by the engine as an option. Looking for the scheme anywhere in the
    // text would therefore not be enough.
    QTest::newRow("option smuggling") << "playlist" << "--exec=touch /tmp/x #http://x"
                                      << EngineWords::NotValidUrl;
    QTest::newRow("option smuggling, single") << "single" << "-o x https://x" << EngineWords::NotValidUrl;
    // The address check is for one video, so a list's page is refused here. The same kind of page
    // is accepted by the "playlist" operation in arguments_data().
    QTest::newRow("playlist page refused by single")
        << "single" << "https://www.youtube.com/playlist?list=PL1" << EngineWords::NotValidUrl;
    // The scheme is compared with its case: only small letters pass.
    QTest::newRow("scheme in capitals") << "playlist" << "HTTPS://x.org" << EngineWords::NotValidUrl;
}

void TestDriver::refusedInput()
{
    QFETCH(QString, operation);
    QFETCH(QString, input);
    QFETCH(QString, message);
    VYKYouTubeApi api;
    QSignalSpy warnings(&api, &VYKYouTubeApi::warning);
    start(api, operation, input);
    // The warning has to be there as soon as the start call returns; nothing is waited for here.
    // It must also come just once, since every warning is shown to the user.
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.at(0).at(0).toString(), message);
    // Nothing runs, and nothing says so: the window would lock a tab.
    QVERIFY(!api.busy());
    QCOMPARE(api.runKind(), VYKYouTubeApi::RunKind::None);
    // Gives an engine started by mistake 50 ms to write its record. Without the wait an empty log
    // would prove little, because a new process needs a moment before it logs anything.
    QTest::qWait(50);
    QVERIFY(runs().isEmpty());
}

void TestDriver::engineErrorSentences_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("sentence"); // for the status line
    QTest::addColumn<QString>("whole");    // on hovering
    // This tail is the engine's request to report a problem to its developers. Both functions
    // under test have to leave it out, the short sentence as well as the whole text.
    const QString advice = QStringLiteral(
        "; please report this issue on  https://github.com/yt-dlp/yt-dlp/issues?q= , filling out the "
        "appropriate issue template. Confirm you are on the latest version using  yt-dlp -U");
    const QString notFound = QStringLiteral(
        "ERROR: [generic] None: Unable to download webpage: HTTP Error 404: File not found "
        "(caused by <HTTPError 404: 'File not found'>)");
    QTest::newRow("404, advice left out")
        << notFound + advice << "The page was not found (HTTP error 404)." << notFound;
    QTest::newRow("other HTTP error")
        << "ERROR: [generic] None: Unable to download webpage: HTTP Error 500: Internal Server Error"
        << "The site answered with HTTP error 500."
        << "ERROR: [generic] None: Unable to download webpage: HTTP Error 500: Internal Server Error";
    QTest::newRow("unsupported address") << "ERROR: Unsupported URL: http://127.0.0.1:8765/"
                                         << "The video engine does not know this address."
                                         << "ERROR: Unsupported URL: http://127.0.0.1:8765/";
    QTest::newRow("no network")
        << "ERROR: Unable to download API page: <urlopen error [Errno -2] Name or service not known>"
        << "The site could not be found: check the address or the network."
        << "ERROR: Unable to download API page: <urlopen error [Errno -2] Name or service not known>";
    // Unknown words: the first ones, without the marks meant for developers.
    QTest::newRow("short, unknown") << "ERROR: [youtube] abc: The clip keeps to itself"
                                    << "The clip keeps to itself." << "ERROR: [youtube] abc: The clip keeps to itself";
    // Unknown words that are too long for the status line are cut between two words, here after
    // "at all,", and closed with a mark in place of the full stop. The whole text for hovering is
    // not shortened.
    QTest::newRow("long, unknown")
        << "ERROR: [site] x: The server sent something this engine cannot read at all, not even after retrying"
        << QString::fromUtf8("The server sent something this engine cannot read at all,\xE2\x80\xA6")
        << "ERROR: [site] x: The server sent something this engine cannot read at all, not even after retrying";
    // A text without the engine's "ERROR:" at its start is the driver's own and complete already,
    // so both functions give it back unchanged.
    QTest::newRow("the driver's own words") << "The video engine \"/bin/yt-dlp\" failed (exit code 2)."
                                            << "The video engine \"/bin/yt-dlp\" failed (exit code 2)."
                                            << "The video engine \"/bin/yt-dlp\" failed (exit code 2).";
}

void TestDriver::engineErrorSentences()
{
    QFETCH(QString, line);
    // QTEST compares with the column of that name in the current row, so the expected values need
    // no QFETCH of their own.
    QTEST(EngineErrorText::shortSentence(line), "sentence");
    QTEST(EngineErrorText::withoutReportAdvice(line), "whole");
}

void TestDriver::knownFailures_data()
{
    using R = EngineErrorText::Remedy;
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("sentence");
    // Kept as an int, which Qt Test can store and print as it is, without the enum having to be
    // made known to Qt's type system. The test converts the actual value in the same way.
    QTest::addColumn<int>("remedy");
    QTest::addColumn<bool>("advised");
    QTest::addColumn<bool>("siteLimit");
    const QString advice = QStringLiteral(
        "; please report this issue on  https://github.com/yt-dlp/yt-dlp/issues?q= , filling out the "
        "appropriate issue template. Confirm you are on the latest version using  yt-dlp -U");
    // Takes the columns in the table's order with siteLimit last, because only two rows set it.
    // The sentence is read as Latin-1, so expected sentences must stay within plain ASCII; the
    // output may hold more, and such rows build it with fromUtf8().
    const auto row = [](const char *name, const QString &output, const char *sentence, R remedy, bool advised,
                        bool siteLimit = false) {
        QTest::newRow(name) << output << QString::fromLatin1(sentence) << int(remedy) << advised << siteLimit;
    };
    row("not a bot",
        QString::fromUtf8("ERROR: [youtube] dQw4w9WgXcQ: Sign in to confirm you\xE2\x80\x99re not a bot. Use "
                          "--cookies-from-browser or --cookies for the authentication."),
        "The site wants a sign-in to show it is not a bot.", R::Cookies, true);
    row("age", "ERROR: [youtube] abc: Sign in to confirm your age. This video may be inappropriate for some users.",
        "The video is age-restricted: the site wants a signed-in adult.", R::Cookies, true);
    row("members only",
        "ERROR: [youtube] abc: Join this channel to get access to members-only content like this video, and "
        "other exclusive perks.",
        "The video is for the channel's members only.", R::Cookies, true);
    row("cookies unreadable", "ERROR: could not find firefox cookies database in /home/u/.mozilla/firefox",
        "The browser's cookies could not be read.", R::Cookies, true);
    // Begins like the plain "Video unavailable" row further down but is a different case. The
    // request to try again later decides, so this wording has to be recognised before the general
    // one.
    row("content not available, try later",
        QString::fromUtf8("ERROR: [youtube] abc: Video unavailable. This content isn\xE2\x80\x99t available, try "
                          "again later. The current session has been rate-limited by YouTube for up to an hour."),
        "The site limits requests from this address for now.", R::None, true, true);
    row("HTTP 429", "ERROR: [youtube] abc: Unable to download API page: HTTP Error 429: Too Many Requests",
        "The site limits requests from this address for now.", R::None, true, true);
    // The error line alone would be taken for a quality that isn't offered, as the "format" row
    // shows, and would send the user to the wrong setting. The cause is in the warning before it,
    // so the driver has to keep that warning along with the error.
    row("no JavaScript runtime, told before the error",
        "WARNING: [youtube] No supported JavaScript runtime could be found. Only deno is enabled by default.\n"
        "ERROR: [youtube] abc: Requested format is not available. Use --list-formats for a list of available formats\n",
        "The video engine has no JavaScript runtime for this site.", R::EngineKit, true);
    // The same pattern again: by itself "No video formats found!" means a page that could not be
    // read. Only together with the warning does it become the unsolved challenge.
    row("n challenge, told before the error",
        "WARNING: [youtube] abc: n challenge solving failed: Some formats may be missing.\n"
        "ERROR: [youtube] abc: No video formats found!" + advice + "\n",
        "The video engine could not solve the site's player challenge.", R::EngineKit, true);
    // A 403 on the video's data and a 403 on a web page, in a row below, get different sentences
    // and different remedies. The words around the number decide, not the number alone.
    row("403 on the video's data", "ERROR: unable to download video data: HTTP Error 403: Forbidden",
        "The site refused the video's data (HTTP error 403).", R::EngineKit, true);
    // The 403 appears only in a progress line, while the error line speaks of a missing fragment.
    // The guidance therefore needs more of the output than the last error.
    row("403 on fragments",
        "[download] Got error: HTTP Error 403: Forbidden. Retrying fragment 1 (1/10)...\n"
        "ERROR: fragment 1 not found, unable to continue\n",
        "The site refused the video's data (HTTP error 403).", R::EngineKit, true);
    row("no formats", "ERROR: [youtube] abc: No video formats found!" + advice,
        "The video engine could not read the site's page.", R::EngineKit, true);
    row("unable to extract", "ERROR: [youtube] abc: Unable to extract uploader id" + advice,
        "The video engine could not read the site's page.", R::EngineKit, true);
    row("format", "ERROR: [generic] ld: Requested format is not available. Use --list-formats for a list of available formats",
        "The chosen quality is not available for this video.", R::Quality, true);
    row("private", "ERROR: [youtube] abc: Private video. Sign in if you've been granted access to this video",
        "The video is private.", R::None, true);
    row("live later", "ERROR: [youtube] abc: This live event will begin in 3 hours.",
        "The live event has not begun yet.", R::None, true);
    row("premiere later", "ERROR: [youtube] abc: Premieres in 20 minutes", "The live event has not begun yet.",
        R::None, true);
    row("country", "ERROR: [youtube] abc: The uploader has not made this video available in your country",
        "The video is not available in your country.", R::None, true);
    row("removed", "ERROR: [youtube] abc: This video has been removed for violating YouTube's Terms of Service",
        "The video has been removed from the site.", R::None, false);
    row("no ffmpeg", "ERROR: Postprocessing: ffprobe and ffmpeg not found. Please install or provide the path using --ffmpeg-location",
        "The converter ffmpeg is missing.", R::None, true);
    row("disk full", "ERROR: unable to write data: [Errno 28] No space left on device",
        "The disk of the download folder is full.", R::None, true);
    row("404", "ERROR: [generic] None: Unable to download webpage: HTTP Error 404: File not found" + advice,
        "The page was not found (HTTP error 404).", R::None, false);
    row("403", "ERROR: [generic] None: Unable to download webpage: HTTP Error 403: Forbidden",
        "The site refused access (HTTP error 403).", R::None, false);
    row("other HTTP error", "ERROR: [generic] None: Unable to download webpage: HTTP Error 502: Bad Gateway",
        "The site answered with HTTP error 502.", R::None, false);
    row("unsupported", "ERROR: Unsupported URL: http://127.0.0.1:8765/", "The video engine does not know this address.",
        R::None, false);
    row("not an address", "ERROR: 'abc' is not a valid URL. Set --default-search \"ytsearch\" to search",
        "This is not a web address the engine can open.", R::None, false);
    row("no such host",
        "ERROR: Unable to download API page: <urlopen error [Errno -2] Name or service not known>",
        "The site could not be found: check the address or the network.", R::None, false);
    row("refused", "ERROR: [generic] None: Unable to download webpage: <urlopen error [Errno 111] Connection refused>",
        "The site refused the connection.", R::None, false);
    row("timed out", "ERROR: [generic] None: Unable to download webpage: <urlopen error timed out>",
        "The site did not answer in time.", R::None, false);
    // The most general wording comes last in the table: nothing follows that would tell more about
    // the reason, so there is advice but no remedy to offer.
    row("unavailable", "ERROR: [youtube] abc: Video unavailable", "The video is not available.", R::None, true);
    row("version info", "ERROR: Unable to obtain version info; Please try again later",
        "The engine's newest version could not be looked up.", R::None, false);
}

void TestDriver::knownFailures()
{
    QFETCH(QString, output);
    QFETCH(QString, sentence);
    QFETCH(int, remedy);
    QFETCH(bool, advised);
    QFETCH(bool, siteLimit);
    // Many rows are written without a line feed for readability. Adding it here makes the engine's
    // last line a complete one in all of them.
    if (!output.endsWith(QLatin1Char('\n')))
        output += QLatin1Char('\n');
    setRules({QJsonObject{{"text", output}, {"exit", 1}}});
    // The engine's last error line, without the advice to report a bug.
    QString errorLine;
    // The loop runs to the end without a break, so the last error line wins when there are
    // several. Warning lines before it are skipped.
    for (const QString &line : output.split(QLatin1Char('\n')))
        if (line.startsWith(EngineWords::ErrorLineStart))
            errorLine = EngineErrorText::withoutReportAdvice(line);

    VYKYouTubeApi api;
    // Keeps the wait before the second try short enough to fit into waitIdle()'s ten seconds.
    api.DownloadList->setSiteLimitPause(20);
    api.DownloadList->add(queued({"row"}));
    api.downloadall();
    waitIdle(api);
    const Download *row = api.DownloadList->at(0);
    QCOMPARE(row->item().percentaje, StageCode::Failed);
    // A site that limits requests gets the row tried once more.
    QCOMPARE(runs().size(), siteLimit ? 2 : 1);
    // Compared by its beginning only, because the kept text may go on after the error line, for
    // example with the warning that explains it.
    QVERIFY2(row->error().startsWith(errorLine), qPrintable(row->error()));
    const EngineErrorText::Guidance g = EngineErrorText::guidanceFor(row->error());
    QCOMPARE(g.sentence, sentence);
    QCOMPARE(int(g.remedy), remedy);
    QCOMPARE(g.siteLimit, siteLimit);
    QCOMPARE(!g.advice.isEmpty(), advised);
    QCOMPARE(EngineErrorText::shortSentence(row->error()), sentence);
    // What the row's tooltip shows: the advice first, the engine's words whole.
    const QString explained = EngineErrorText::explained(row->error());
    QVERIFY(explained.endsWith(row->error()));
    // With advice the text begins with the sentence, a blank, the advice and an empty line, and
    // the engine's words follow. Without advice that beginning must be absent, which is why the
    // result is compared with the "advised" column and not simply expected to be true.
    QCOMPARE(explained.startsWith(sentence + QLatin1Char(' ') + g.advice + QStringLiteral("\n\n")), advised);
    QVERIFY(!explained.contains(QStringLiteral("please report")));

    // A search that ends so says the same.
    QSignalSpy failed(&api, &VYKYouTubeApi::queryFailed);
    // The same rules are still in force, so the search fails with the same output. It reports
    // through queryFailed instead of a row's error, and both texts have to lead to the same
    // guidance.
    api.search(QStringLiteral("words"), 3);
    waitIdle(api);
    QCOMPARE(failed.size(), 1);
    const EngineErrorText::Guidance searched = EngineErrorText::guidanceFor(failed.at(0).at(0).toString());
    QCOMPARE(searched.sentence, sentence);
    QCOMPARE(int(searched.remedy), remedy);
}

void TestDriver::searchDeliversEntriesAndOneEnd()
{
    setRules({QJsonObject{{"match", "ytsearch"}, {"listing", 25}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    api.search(QStringLiteral("two words"), 25);
    // The kind is known as soon as search() returns, before the engine has written anything.
    QCOMPARE(api.runKind(), VYKYouTubeApi::RunKind::Search);
    QTRY_COMPARE_WITH_TIMEOUT(rec.fins, 1, 10000);
    QCOMPARE(rec.entries.size(), 25);
    QCOMPARE(rec.entries.first().title, QStringLiteral("Title 1"));
    QCOMPARE(rec.entries.first().duration, QStringLiteral("0:03:33"));
    QCOMPARE(rec.entries.last().videoId, QStringLiteral("id25"));
    QVERIFY(!api.busy());
    // A search ends with searchEnded alone; listingEnded belongs to the listing of an address. The
    // short wait afterwards would bring a second end to light if both the last output and the
    // process's exit sent one.
    QCOMPARE(rec.listingEnds, 0);
    QTest::qWait(50);
    QCOMPARE(rec.fins, 1);
}

void TestDriver::flatSiteSearch()
{
    const QString E = EngineWords::Separator;
    // One line as a flat listing gives it: the duration bare, and title, channel, id and address
    // as quoted JSON strings. The quotes allow a title to hold characters that would otherwise
    // break the line apart.
    const auto line = [&E](const QString &duration, const QString &title, const QString &id) {
        return duration + E + title + E + "\"Some Channel\"" + E + '"' + id + '"' + E
            + "\"https://www.youtube.com/watch?v=" + id + "\"\n";
    };
    // Five lines of which three become entries: the private and the deleted video are left out.
    // The first title holds escaped quotes and the separator itself written as an escape, so
    // splitting must come before the escapes are resolved. The third has a line feed in the title,
    // again as an escape, and so remains one line.
    const QStringList lines{line("212.0", "\"AC/DC: \\\"Live\\\" \\u20ac@ 1991\"", "aaaaaaaaaa1"),
                            line("NA", "\"[Private video]\"", "ppppppppp01"),
                            line("NA", "\"Live now\\nday two\"", "llllllllll1"),
                            line("NA", "\"[Deleted video]\"", "ddddddddd01"),
                            line("61", "\"Last\"", "zzzzzzzzzz1")};
    // Every write is exactly one line, measured in bytes because the separator takes more bytes
    // than characters. With 300 ms between the writes the first entry can be seen while four lines
    // are still to come.
    QJsonArray chunks;
    for (const QString &l : lines)
        chunks.append(l.toUtf8().size());
    setRules({QJsonObject{{"match", QJsonArray{"ytsearch5:", "--flat-playlist", "--lazy-playlist"}},
                          {"text", lines.join(QString())},
                          {"chunks", chunks},
                          {"sync", true},
                          {"delayMs", 300}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    QSignalSpy failed(&api, &VYKYouTubeApi::queryFailed);
    QSignalSpy errors(&api, &VYKYouTubeApi::errorRaised);
    api.search(QStringLiteral("live ac/dc"), 5);
    QTRY_COMPARE_WITH_TIMEOUT(rec.entries.size(), 1, 10000);
    QVERIFY(api.busy()); // the first entry is shown while the engine still lists
    QTRY_COMPARE_WITH_TIMEOUT(rec.fins, 1, 10000);

    QCOMPARE(rec.entries.size(), 3);
    QCOMPARE(rec.entries.at(0).title, QString("AC/DC: \"Live\" " + E + " 1991"));
    // 212 seconds are 3 minutes and 32 seconds, and the ".0" of the flat listing is dropped. In
    // the same way 61 becomes 0:01:01, while "NA" gives an empty duration and is no error.
    QCOMPARE(rec.entries.at(0).duration, QStringLiteral("0:03:32"));
    QCOMPARE(rec.entries.at(0).author, QStringLiteral("Some Channel"));
    QCOMPARE(rec.entries.at(0).videoId, QStringLiteral("aaaaaaaaaa1"));
    QCOMPARE(rec.entries.at(1).title, QStringLiteral("Live now\nday two"));
    QCOMPARE(rec.entries.at(1).duration, QString());
    QCOMPARE(rec.entries.at(2).title, QStringLiteral("Last"));
    QCOMPARE(rec.entries.at(2).duration, QStringLiteral("0:01:01"));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(errors.count(), 0);
}

void TestDriver::listingActsOnCompleteLinesOnly()
{
    // Every write reaches the driver as a read of its own: the id is cut in
    // the middle, the entry's line ends without a line feed.
    const QString E = EngineWords::Separator;
    const QString text = "NA" + E + "clip" + E + "NA" + E + "abcdef\n" + "213" + E + "Song" + E
        + "Band" + E + "xyz123";
    // The first write ends after "abc" and the next two bytes are "de", so the id "abcdef" is
    // complete only with the third write. Acting on a part would give an entry with the id "abc"
    // or "abcde".
    const int cut = int(QString("NA" + E + "clip" + E + "NA" + E + "abc").toUtf8().size());
    setRules({QJsonObject{{"text", text},
                          {"chunks", QJsonArray{cut, 2, 20}},
                          {"sync", true},
                          {"delayMs", 20}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    api.searchSinglePL(QStringLiteral("http://127.0.0.1:1/x"), false);
    waitIdle(api);
    QCOMPARE(rec.entries.size(), 2);
    QCOMPARE(rec.entries.at(0).videoId, QStringLiteral("abcdef"));
    QCOMPARE(rec.entries.at(0).duration, QString());
    // This line had no line feed, so it can be taken as complete only when the engine has ended.
    // That the entry is there shows that the rest of the output is handled before the end is told.
    QCOMPARE(rec.entries.at(1).videoId, QStringLiteral("xyz123"));
    QCOMPARE(rec.entries.at(1).duration, QStringLiteral("0:03:33"));
    // Listing an address sends both ends, listingEnded and searchEnded, once each.
    QCOMPARE(rec.listingEnds, 1);
    QCOMPARE(rec.fins, 1);
}

// Error and warning lines are no entries, and an entry whose words look like
// an error ("Terror Tales") is one.
void TestDriver::listingErrorAndWarningLines()
{
    const QString E = EngineWords::Separator;
    const QString text = QStringLiteral("WARNING: [generic] Falling back on generic information extractor\n"
                                        "ERROR: [generic] None: Unable to download webpage\n")
        + "120" + E + "Terror Tales" + E + "Error Records" + E + "tt1\n";
    setRules({QJsonObject{{"text", text}}});
    // Run both as a single address and as a playlist, since the two start the engine with
    // different options but read its lines alike. The error line doesn't make the query a failed
    // one, because an entry got through.
    for (bool playlist : {false, true}) {
        VYKYouTubeApi api;
        Recorder rec;
        rec.bind(api);
        QSignalSpy failed(&api, &VYKYouTubeApi::queryFailed);
        api.searchSinglePL(QStringLiteral("http://127.0.0.1:1/a"), playlist);
        waitIdle(api);
        QCOMPARE(rec.entries.size(), 1);
        QCOMPARE(rec.entries.first().title, QStringLiteral("Terror Tales"));
        QCOMPARE(rec.fins, 1);
        QCOMPARE(failed.size(), 0);
    }
}

void TestDriver::failedQueryReportsErrorLine()
{
    setRules({QJsonObject{{"transcript", fixture("search-offline.out")}, {"exit", 1}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    QSignalSpy failed(&api, &VYKYouTubeApi::queryFailed);
    // -1 stands for "not told at all", so it can't be confused with the 0 expected below. That 0
    // means the failure is reported before the end of the search, which lets a receiver know the
    // reason when the end arrives.
    int finsWhenFailed = -1;
    connect(&api, &VYKYouTubeApi::queryFailed, this, [&] { finsWhenFailed = rec.fins; });
    api.search(QStringLiteral("lofi beats"), 3);
    waitIdle(api);
    QCOMPARE(rec.fins, 1);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(finsWhenFailed, 0);
    QVERIFY(failed.at(0).at(0).toString().startsWith("ERROR: Unable to download API page"));

    // Exit 1 after some good entries is no failed query.
    const QString E = EngineWords::Separator;
    setRules({QJsonObject{{"text", "5" + E + "a" + E + "b" + E + "c\nERROR: one bad entry\n"}, {"exit", 1}}});
    failed.clear();
    api.search(QStringLiteral("x"), 3);
    waitIdle(api);
    QCOMPARE(failed.size(), 0);
    // Counted on from the first search, since the recorder was not reset: each of the two searches
    // ended once, whether it failed or not.
    QCOMPARE(rec.fins, 2);
}

void TestDriver::addressQueryEvents()
{
    setRules({QJsonObject{{"transcript", fixture("listing-single-jsonld.out")}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    api.searchSingle(QStringLiteral("http://127.0.0.1:1/ld.html"));
    QCOMPARE(api.runKind(), VYKYouTubeApi::RunKind::Check);
    waitIdle(api);
    // The warning line sends nothing and sets nothing; the entry does.
    const QString title = QString::fromUtf8("Terror Tales \xE2\x82\xAC@ part 2");
    QCOMPARE(rec.found, QStringList{title});
    // The check leaves its result in these two members as well as sending the title. The title
    // holds the separator's characters, and still the id comes out whole.
    QCOMPARE(api.idyt, QStringLiteral("ld"));
    QCOMPARE(api.titleyt, title);
    QVERIFY(rec.checkFailures.isEmpty());
    QVERIFY(rec.entries.isEmpty());

    // An error line is told as it is and never becomes the id.
    setRules({QJsonObject{{"transcript", fixture("listing-404.out")}, {"exit", 1}}});
    api.searchSingle(QStringLiteral("http://127.0.0.1:1/nothere.html"));
    // Emptied when the new check starts and not when it ends. Otherwise the id of the address
    // before would remain readable during the check and after a failed one.
    QVERIFY(api.idyt.isEmpty());
    waitIdle(api);
    QCOMPARE(rec.checkFailures.size(), 1);
    QVERIFY(rec.checkFailures.first().startsWith("ERROR: [generic] None: Unable to download webpage"));
    // Still the one title from the first check; the failed one added nothing.
    QCOMPARE(rec.found.size(), 1);
    QVERIFY(api.idyt.isEmpty());
}

void TestDriver::twoListingQueriesInARow()
{
    // The first search writes one line every 300 ms, which leaves time to start the second while
    // it runs. The second rule answers at once with two entries.
    setRules({QJsonObject{{"match", "ytsearch5:first"}, {"text", entryLines(3)}, {"delayMs", 300},
                          {"chunk", entryLines(1).toUtf8().size()}},
              QJsonObject{{"match", "ytsearch5:second"}, {"listing", 2}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    api.search(QStringLiteral("first"), 5);
    // Waits until the first engine has logged itself. Starting the second search earlier would
    // test replacing a run that never got going.
    QTRY_VERIFY(!runs().isEmpty());
    // The new search stops the one before it.
    const int before = rec.entries.size();
    QVERIFY(before < 3);
    api.search(QStringLiteral("second"), 5);
    QTRY_COMPARE_WITH_TIMEOUT(rec.fins, 1, 10000);
    // Longer than the three writes of the first search would take together, about 900 ms. If its
    // output or its end still got through, it would be counted by now.
    QTest::qWait(1500);
    QCOMPARE(rec.fins, 1);
    // Entries already shown when the second search started are in the count, which is why "before"
    // is added instead of expecting exactly two.
    QCOMPARE(rec.entries.size(), before + 2);
    QCOMPARE(rec.entries.at(before).videoId, QStringLiteral("id1"));
    QCOMPARE(rec.entries.at(before + 1).videoId, QStringLiteral("id2"));

    // Back to back: the first has ended already.
    rec.fins = 0;
    rec.entries.clear();
    api.search(QStringLiteral("second"), 5);
    QTRY_COMPARE_WITH_TIMEOUT(rec.fins, 1, 10000);
    api.search(QStringLiteral("second"), 5);
    QTRY_COMPARE_WITH_TIMEOUT(rec.fins, 2, 10000);
    QTest::qWait(200);
    QCOMPARE(rec.fins, 2);
    // Two searches with two entries each. The second one starts after the first has ended by
    // itself, so nothing is stopped and nothing is lost.
    QCOMPARE(rec.entries.size(), 4);
}

void TestDriver::lateDeliveriesAfterCancelDropped()
{
    // Output keeps coming for a second, the engine then exits by itself.
    setRules({QJsonObject{{"text", entryLines(50)}, {"chunk", entryLines(1).toUtf8().size()},
                          {"delayMs", 20}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    api.search(QStringLiteral("a"), 5);
    // Two entries prove that output is flowing when the cancel comes. The count taken right after
    // the cancel is then the final one, although the engine may have more lines on the way.
    QTRY_VERIFY_WITH_TIMEOUT(rec.entries.size() >= 2, 10000);
    api.cancelar();
    QVERIFY(!api.busy());
    const int entries = rec.entries.size();
    QTest::qWait(500);
    QCOMPARE(rec.entries.size(), entries);
    QVERIFY(entries < 50);
    QCOMPARE(rec.fins, 0); // a stopped listing sends no end
    // Output handed in while idle is ignored too.
    api.YoutubedlProcessRead("5" + EngineWords::Separator + "a" + EngineWords::Separator + "b"
                                 + EngineWords::Separator + "c",
                             true, true);
    QCOMPARE(rec.entries.size(), entries);
}

void TestDriver::cancelThenLaunchAtOnce()
{
    // The first engine writes a line and then stays, so it can end only by being stopped. Its end
    // falls into the time of the second run and must not be taken for the end of that one.
    setRules({QJsonObject{{"match", "first"}, {"text", "x\n"}, {"hang", true}},
              QJsonObject{{"match", "second"}, {"listing", 3}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    api.search(QStringLiteral("first"), 5);
    QTRY_VERIFY(!runs().isEmpty());
    QVERIFY(api.busy());
    api.cancelar();
    QVERIFY(!api.busy());
    // Started with no wait after the cancel, while the old process may still be there. The driver
    // has to be ready for a new run at once, and the single end counted below has to belong to it.
    api.search(QStringLiteral("second"), 5);
    QVERIFY(api.busy());
    QTRY_COMPARE_WITH_TIMEOUT(rec.fins, 1, 10000);
    QCOMPARE(rec.entries.size(), 3);
    QCOMPARE(runs().size(), 2);
}

void TestDriver::engineFaults_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("crash"); // signal, 0: exit code 1
    QTest::addColumn<bool>("search");
    QTest::newRow("killed by SIGTERM mid-download") << "progress" << int(SIGTERM) << false;
    QTest::newRow("SIGSEGV mid-download") << "progress" << int(SIGSEGV) << false;
    QTest::newRow("SIGKILL mid-download") << "progress" << int(SIGKILL) << false;
    QTest::newRow("SIGSEGV during a search") << "progress" << int(SIGSEGV) << true;
    QTest::newRow("random bytes, download") << "random" << 0 << false;
    QTest::newRow("random bytes, search") << "random" << 0 << true;
    QTest::newRow("NUL bytes") << "NUL" << 0 << false;
    QTest::newRow("3 MB line without an end") << "long line" << 0 << false;
    QTest::newRow("3 MB line, then SIGSEGV") << "long line" << int(SIGSEGV) << true;
    QTest::newRow("invalid UTF-8") << "invalid UTF-8" << 0 << true;
}

void TestDriver::engineFaults()
{
    QFETCH(QString, output);
    QFETCH(int, crash);
    QFETCH(bool, search);
    const QString transcript = m_dir.filePath(QStringLiteral("garbage.out"));
    {
        QFile f(transcript);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(engineGarbage(output));
    }
    // The rule holds for arguments with "bad" in them. It plays the prepared bytes and ends with
    // exit code 1, or dies from the signal when one is given. The expected message names whichever
    // of the two it was.
    QJsonObject bad{{"match", "bad"}, {"transcript", transcript}, {"exit", 1}};
    if (crash != 0)
        bad.insert("crash", crash);
    // The order matters: a search for "bad" fits the first rule and also the one for "ytsearch",
    // and it has to get the garbage. The last rule names no text and serves the queue's second
    // row.
    setRules({bad, QJsonObject{{"match", "ytsearch"}, {"listing", 3}},
              QJsonObject{{"transcript", fixture("download-wav.out")}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    QSignalSpy failed(&api, &VYKYouTubeApi::queryFailed);
    const QString engine = api.enginePath();
    const QString says = crash != 0 ? QStringLiteral("signal %1").arg(crash) : QStringLiteral("exit code 1");

    if (search) {
        api.search(QStringLiteral("bad"), 5);
        waitIdle(api, 30000);
        QCOMPARE(rec.fins, 1);
        QCOMPARE(rec.entries.size(), 0);
        QCOMPARE(failed.size(), 1);
        const QString text = failed.at(0).at(0).toString();
        QVERIFY2(text.contains(engine) && text.contains(says), qPrintable(text));
        // The same driver is used again after the fault. Leftovers of the broken output, such as
        // the beginning of an unfinished line, must not reach the next run, and the number of
        // failures has to stay at one.
        api.search(QStringLiteral("fine"), 5);
        waitIdle(api, 30000);
        QCOMPARE(rec.fins, 2);
        QCOMPARE(rec.entries.size(), 3);
        QCOMPARE(failed.size(), 1);
        return;
    }
    // With one download at a time the second row starts only after the broken one has ended. That
    // it is done in the end shows that the queue goes on after a crash. Two runs for two rows mean
    // that a crash is not tried again.
    api.DownloadList->setAtOnce(1);
    api.DownloadList->add(queued({"bad"}));
    api.DownloadList->add(queued({"fine"}));
    api.downloadall();
    waitIdle(api, 30000);
    const Download *broken = api.DownloadList->at(0);
    QCOMPARE(broken->item().percentaje, StageCode::Failed);
    QVERIFY(!broken->item().Downloaded);
    QVERIFY2(broken->error().contains(engine) && broken->error().contains(says), qPrintable(broken->error()));
    QCOMPARE(api.DownloadList->at(1)->item().percentaje, int(StageCode::Done));
    QCOMPARE(runs().size(), 2);
}

// The engine beside the program has lost its execute bit: the message says
// so instead of "not found".
void TestDriver::engineNotExecutable()
{
    qputenv("PATH", "/nonexistent");
    QTemporaryDir programFolder;
    const QString local = programFolder.filePath(ytexe);
    QVERIFY(QFile::copy(TestPaths::fakeEngine(), local));
    // Readable and writable but not executable, the state of a file copied or downloaded without
    // its rights. The other places are emptied here, PATH above and kitFolder below, so this copy
    // is the only engine the test offers.
    QVERIFY(QFile::setPermissions(local, QFile::ReadOwner | QFile::WriteOwner));
    VYKYouTubeApi api;
    api.myexe = programFolder.path() + QLatin1Char('/');
    api.kitFolder.clear();
    QSignalSpy failed(api.DownloadList, &DownloadQueue::engineFailed);
    api.DownloadList->add(queued({"a"}));
    api.downloadall();
    waitIdle(api);
    QCOMPARE(failed.size(), 1);
    const QString message = failed.at(0).at(0).toString();
    // The message has to name the file and the command that puts it right. The same text goes to
    // the queue's signal and stays with the row.
    QVERIFY2(message.contains(local) && message.contains(QStringLiteral("chmod +x")), qPrintable(message));
    QCOMPARE(api.DownloadList->at(0)->item().percentaje, int(StageCode::Failed));
    QCOMPARE(api.DownloadList->at(0)->error(), message);

    // Made executable again, a retry runs it.
    QVERIFY(QFile::setPermissions(local, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The same driver and the same row are used, so the engine must be looked for again at every
    // start. A result remembered from the first attempt would make the retry fail.
    api.DownloadList->retry(api.DownloadList->at(0)->id());
    waitIdle(api);
    QVERIFY(api.DownloadList->at(0)->item().Downloaded);
}

void TestDriver::brokenFileRemoved_data()
{
    QTest::addColumn<QString>("after");  // output after the destination line
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("single");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("elsewhere"); // the row was queued for another folder
    // The destination line says that the audio file is being written. When the run fails or is
    // cancelled after it, the file is only a part and has to go, for a row of the queue and for a
    // single download alike.
    QTest::newRow("failed during extraction") << "ERROR: Postprocessing: conversion failed\n" << 1 << false << false << false << false;
    QTest::newRow("failed single download") << "ERROR: x\n" << 1 << false << true << false << false;
    QTest::newRow("cancelled during extraction") << "" << 0 << true << false << false << false;
    QTest::newRow("cancelled single download") << "" << 0 << true << true << false << false;
    QTest::newRow("ended well") << "" << 0 << false << false << true << false;
    // The line about deleting the original comes once the extraction is over. The audio is whole
    // from then on, so it is kept even though the run fails afterwards.
    QTest::newRow("failed after extraction") << "Deleting original file x\n[Metadata] Adding\nERROR: y\n" << 1 << false << false << true << false;
    // Stopped while the tags go in: the audio lacks them, and a restart
    // would take it for downloaded already.
    QTest::newRow("cancelled while tagging") << "[Metadata] Adding metadata\n" << 0 << true << false << false << false;
    // The engine names a file that doesn't lie in the folder the row was queued for. The driver
    // deletes nothing outside that folder, even when the run is cancelled.
    QTest::newRow("cancelled, file outside the row's folder") << "" << 0 << true << false << true << true;
}

void TestDriver::brokenFileRemoved()
{
    QFETCH(QString, after);
    QFETCH(int, exitCode);
    QFETCH(bool, cancel);
    QFETCH(bool, single);
    QFETCH(bool, kept);
    QFETCH(bool, elsewhere);
    // The percent sign and the quotes are there because the name is read from the engine's output
    // and then used as a path. It has to survive that without being taken for a progress figure or
    // the end of a quoted text.
    const QString file = m_dir.filePath(QStringLiteral("Song 50% \"x\".mp3"));
    // The engine's own temporary copy while it rewrites the audio.
    const QString temp = m_dir.filePath(QStringLiteral("Song 50% \"x\".temp.mp3"));
    // The fake engine only prints, so both files are made here before the run.
    for (const QString &name : {file, temp}) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("half");
    }
    QTemporaryDir otherFolder;
    setRules({QJsonObject{{"text", "[ExtractAudio] Destination: " + file + "\n" + after},
                          {"exit", exitCode},
                          {"hang", cancel}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    VYKYTitem row = queued({"a"});
    row.folder = (elsewhere ? otherFolder.path() : m_dir.path()) + QLatin1Char('/');
    if (single) {
        api.downloadsingle(row);
    } else {
        api.DownloadList->add(row);
        api.downloadall();
    }
    if (cancel) {
        // Waits until the driver has taken in the engine's output, seen by a progress code of the
        // single download or by a stage above 0 in the queue. A cancel before that would find no
        // file name known, and nothing would be removed.
        QTRY_VERIFY_WITH_TIMEOUT(!rec.singleCodes.isEmpty()
                                     || (api.DownloadList->count() && api.DownloadList->at(0)->item().percentaje > 0),
                                 10000);
        // Leaves time for the lines after the destination, so that the tagging line has been read
        // before the cancel.
        QTest::qWait(100);
        if (single)
            api.cancelar();
        else
            api.DownloadList->stop();
    }
    waitIdle(api);
    QCOMPARE(QFile::exists(file), kept);
    QCOMPARE(QFile::exists(temp), kept);
    // The folder is shared by all rows, so a file kept on purpose must not be there when the next
    // row starts. remove() on a file already gone simply returns false.
    QFile::remove(file);
    QFile::remove(temp);
}

void TestDriver::singleDownloadEnds_data()
{
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    QTest::newRow("ended well") << "download-wav.out" << 0 << true << "";
    // Nothing fetched: the file was in the folder already.
    QTest::newRow("file already there")
        << "[download] /m/Song.mp3 has already been downloaded\n" << 0 << true << "Already in the folder";
    // Nothing fetched: the download archive lists it.
    QTest::newRow("downloaded before")
        << "[download] Song has already been recorded in the archive\n" << 0 << true << "Downloaded before";
    QTest::newRow("failed")
        << "download-mp3-ba-fails.out" << 1 << false
        << "ERROR: [generic] ld: Requested format is not available. Use --list-formats for a list of available formats";
}

void TestDriver::singleDownloadEnds()
{
    QFETCH(QString, transcript);
    QFETCH(int, exitCode);
    // A transcript file, or the engine's words themselves.
    if (transcript.endsWith(QLatin1String(".out")))
        setRules({QJsonObject{{"transcript", fixture(transcript)}, {"exit", exitCode}}});
    else
        setRules({QJsonObject{{"text", transcript}, {"exit", exitCode}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    api.downloadsingle(queued({"a"}));
    QCOMPARE(api.runKind(), VYKYouTubeApi::RunKind::Single);
    // A single download counts as running from the moment the call returns, and no longer once the
    // driver is idle again.
    QVERIFY(api.downloadRunning());
    waitIdle(api);
    QCOMPARE(rec.singleEnds.size(), 1);
    QTEST(rec.singleEnds.first().first, "ok");
    QTEST(rec.singleEnds.first().second, "text");
    QVERIFY(!api.downloadRunning());
    // The single download runs beside the queue and never becomes one of its rows.
    QCOMPARE(api.DownloadList->count(), 0);
}

void TestDriver::singleDownloadCancelled()
{
    setRules({QJsonObject{{"text", "[download]  5.0%\n"}, {"hang", true}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    QSignalSpy ended(&api, &VYKYouTubeApi::runEnded);
    api.downloadsingle(queued({"a"}));
    // While the list is still empty the index is -1, and value() then gives 0 instead of failing,
    // so the condition is simply not met yet. The engine's "5.0%" arrives as the code 5.
    QTRY_COMPARE_WITH_TIMEOUT(rec.singleCodes.value(rec.singleCodes.size() - 1), 5, 10000);
    api.cancelar();
    // Idle at once; the stopped engine ends on its own and is told.
    QVERIFY(!api.busy());
    QCOMPARE(rec.singleCancels, 1);
    QTRY_VERIFY_WITH_TIMEOUT(!api.stopping(), 10000);
    // A cancel is told by singleCancelled alone. Were singleEnded sent as well when the stopped
    // process goes, the user would see a failure after his own cancel.
    QVERIFY(rec.singleEnds.isEmpty());
    QVERIFY(ended.size() >= 2);
}

// The single download's progress reaches its bar whatever the queue holds:
// it is known as itself, not by a row's number.
void TestDriver::singleProgressPastAHundredRows()
{
    setRules({QJsonObject{{"match", "single"}, {"text", "[download]  42.0%\n"}, {"hang", true}},
              QJsonObject{{"text", "[download] 100%\n"}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    // 101 rows, numbered 0 to 100, all marked as done so that the queue has nothing to start. The
    // single download must still be told from them when its code 42 comes in.
    for (int i = 0; i < 101; ++i) {
        VYKYTitem done = queued({QStringLiteral("row%1").arg(i)});
        done.percentaje = StageCode::Done;
        done.Downloaded = true;
        api.DownloadList->add(done);
    }
    api.downloadsingle(queued({"single"}));
    QTRY_VERIFY_WITH_TIMEOUT(rec.singleCodes.contains(42), 10000);
    api.cancelar();
    QTRY_VERIFY_WITH_TIMEOUT(!api.stopping(), 10000);
}

void TestDriver::versionQuery()
{
    setRules({QJsonObject{{"transcript", fixture("version.out")}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    QSignalSpy ended(&api, &VYKYouTubeApi::versionEnded);
    api.updateversion(false);
    QCOMPARE(api.runKind(), VYKYouTubeApi::RunKind::Version);
    waitIdle(api);
    QCOMPARE(rec.versions, QStringList{"2023.03.04"});
    QCOMPARE(api.versiondl, QStringLiteral("2023.03.04"));
    QCOMPARE(ended.size(), 1);
    QVERIFY(ended.first().first().toBool());
}

void TestDriver::updateRun_data()
{
    // The version the fake engine offers for the update; empty means there is none newer. The
    // version column then keeps the old number, while with an offer it takes the new one.
    QTest::addColumn<QString>("offer");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("translated"); // the driver's own words in the user's language
    // The words are compared as a complete list, so they give both the texts and their order:
    // first the check, then what the engine prints, then the result.
    QTest::newRow("up to date") << "" << "2023.03.04"
                                << QStringList{EngineWords::CheckingVersion, "Current Build Hash: "
                                                   + QString(64, '0'),
                                               EngineWords::IsUpdated}
                                << false;
    QTest::newRow("updated") << "2024.12.13" << "2024.12.13"
                             << QStringList{EngineWords::CheckingVersion,
                                            "Current Build Hash: " + QString(64, '0'),
                                            "Updating to stable@2024.12.13 ...",
                                            EngineWords::HasBeenUpdated}
                             << false;
    // Shown translated, compared in English: an updated engine still says
    // it has been updated.
    QTest::newRow("up to date, translated")
        << "" << "2023.03.04"
        << QStringList{"[Checking Version]", "Current Build Hash: " + QString(64, '0'), "[Video Engine is UPDATED..]"}
        << true;
    QTest::newRow("updated, translated")
        << "2024.12.13" << "2024.12.13"
        << QStringList{"[Checking Version]", "Current Build Hash: " + QString(64, '0'),
                       "Updating to stable@2024.12.13 ...", "[Video Engine has been UPDATED..]"}
        << true;
}

void TestDriver::updateRun()
{
    QFETCH(QString, offer);
    QFETCH(QStringList, words);
    QFETCH(bool, translated);
    // Installed before the driver is made, so its first status is translated already. The object
    // is local, and Qt removes a translator when it is destroyed, so the brackets don't reach the
    // next row.
    BracketTranslator catalogue(
        {EngineWords::CheckingVersion, EngineWords::IsUpdated, EngineWords::HasBeenUpdated, EngineWords::Failed});
    if (translated)
        QCoreApplication::installTranslator(&catalogue);
    setRules({QJsonObject{{"match", "--update"}, {"update", offer}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    QSignalSpy ended(&api, &VYKYouTubeApi::updateEnded);
    api.updateversion(true);
    QCOMPARE(api.runKind(), VYKYouTubeApi::RunKind::Update);
    waitIdle(api);
    QCOMPARE(rec.statuses, words);
    QTEST(api.versiondl, "version");
    QCOMPARE(ended.size(), 1);
    // The text sent with the end is the last status shown, in the user's language where there is a
    // translation.
    QCOMPARE(ended.at(0).at(0).toString(), words.last());
    QCOMPARE(runs().size(), 1); // a version was found: no version query follows
}

void TestDriver::failedUpdateFollowedByVersionQuery()
{
    setRules({QJsonObject{{"match", "--update"}, {"transcript", fixture("update-offline.out")}, {"exit", 100}},
              QJsonObject{{"match", "--version"}, {"transcript", fixture("version.out")}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    QSignalSpy ended(&api, &VYKYouTubeApi::updateEnded);
    api.updateversion(true);
    // Waits for the second run to be logged before waiting for idleness. This way the test doesn't
    // depend on whether the driver is idle for a moment between the update and the version query.
    QTRY_COMPARE_WITH_TIMEOUT(runs().size(), 2, 10000);
    waitIdle(api);
    QCOMPARE(ended.size(), 1);
    // The end of the update is told once and carries the update's own error. The version query
    // that follows adds no second end.
    QVERIFY(ended.at(0).at(0).toString().startsWith("ERROR: Unable to obtain version info"));
    QCOMPARE(runs().at(1), (QStringList{EngineWords::IgnoreConfig, "--version"}));
    QCOMPARE(api.versiondl, QStringLiteral("2023.03.04"));
    QCOMPARE(rec.versions.last(), QStringLiteral("2023.03.04"));
}

void TestDriver::missingEngine()
{
    qputenv("PATH", "/nonexistent");
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    QSignalSpy errors(&api, &VYKYouTubeApi::errorRaised);
    QSignalSpy failed(&api, &VYKYouTubeApi::queryFailed);
    QVERIFY(api.enginePath().isEmpty());
    api.search(QStringLiteral("a"), 5);
    // The start fails within the call, so the search has ended and the driver is idle when
    // search() returns. A caller that waits for the end gets it here too, just as after a normal
    // run.
    QVERIFY(!api.busy());
    QCOMPARE(rec.fins, 1);
    QCOMPARE(errors.size(), 0); // queued: shown after the start returned
    QTRY_COMPARE(errors.size(), 1);
    const QString message = errors.at(0).at(0).toString();
    // Names the place beside the program where an engine would be looked for, so the user can see
    // where to put one.
    QVERIFY2(message.contains(api.myexe + ytexe), qPrintable(message));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), message);
    // The next operation starts from idle; no second message for one failure.
    api.updateversion(false);
    QVERIFY(!api.busy());
    QTRY_COMPARE(errors.size(), 2);
    QTest::qWait(50);
    QCOMPARE(errors.size(), 2);
}

void TestDriver::badDurationRaisesQueuedError()
{
    const QString E = EngineWords::Separator;
    // The duration has to be a plain number of seconds, which "1:23" is not. That line gives an
    // error in place of an entry, and the line after it, with 7 seconds, is still delivered.
    setRules({QJsonObject{{"text", "1:23" + E + "a" + E + "b" + E + "c\n" + "7" + E + "d" + E + "e" + E + "f\n"}}});
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    QSignalSpy errors(&api, &VYKYouTubeApi::errorRaised);
    int entriesWhenError = -1;
    connect(&api, &VYKYouTubeApi::errorRaised, this, [&] { entriesWhenError = rec.entries.size(); });
    api.search(QStringLiteral("x"), 5);
    waitIdle(api);
    QTRY_COMPARE(errors.size(), 1);
    QVERIFY(errors.at(0).at(0).toString().contains("1:23"));
    QCOMPARE(rec.entries.size(), 1);
    QCOMPARE(rec.entries.first().title, QStringLiteral("d"));
    QVERIFY(entriesWhenError >= 1); // shown after the delivery, not inside it
}

void TestDriver::killTaskLeavesOutsideEngineAlone()
{
    // The same file, started by someone else: no marker of ours.
    QProcess outside;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without its scenario this copy neither follows the rules nor writes to the log, and the
    // other variable makes it stay. It has the same file name as our engine, so only the missing
    // mark sets it apart.
    env.remove(QStringLiteral("FAKE_ENGINE_SCENARIO"));
    env.insert(QStringLiteral("FAKE_ENGINE_HANG"), QStringLiteral("1"));
    outside.setProcessEnvironment(env);
    outside.start(m_bin + QLatin1Char('/') + ytexe, {});
    QVERIFY(outside.waitForStarted());

    // One of ours, with an ffmpeg-like child.
    const QString pidFile = m_dir.filePath(QStringLiteral("pid"));
    // The folder outlives single tests, and the wait below looks for the file's existence. A
    // leftover would end that wait before the new engine has written its numbers.
    QFile::remove(pidFile);
    setRules({QJsonObject{{"hang", true}, {"child", true}, {"pidFile", pidFile}}});
    VYKYouTubeApi api;
    api.DownloadList->add(queued({"a"}));
    api.downloadall();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pidFile), 10000);
    QFile f(pidFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file holds two process ids with a blank between them, and the second is the child's.
    const QList<QByteArray> pids = f.readAll().trimmed().split(' ');
    QCOMPARE(pids.size(), 2);
    const qint64 child = pids.at(1).toLongLong();
    QVERIFY(child > 0);
    // Checked before the stop, so that the child's absence later can be put down to KillTask() and
    // not to a child that never ran.
    QVERIFY(processAlive(child));

    // Ours goes, with its child; the outsider stays.
    KillTask(ytexe);
    QTRY_VERIFY_WITH_TIMEOUT(!api.DownloadList->isRunning(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(child), 5000);
    // A wrongly stopped outsider would be noticed only when its exit has been handled, so events
    // are processed for 200 ms before its state is read.
    QTest::qWait(200);
    QCOMPARE(outside.state(), QProcess::Running);
    // So does a new driver, which ends leftovers at its creation.
    { VYKYouTubeApi another; }
    QTest::qWait(200);
    QCOMPARE(outside.state(), QProcess::Running);
    // The outsider would stay on by itself, so the test ends it and waits until the process has
    // been collected.
    outside.kill();
    outside.waitForFinished();
}

void TestDriver::unstartableEngine()
{
    // Found, but not a program the system can run.
    QTemporaryDir dir;
    const QString engine = dir.filePath(ytexe);
    {
        QFile f(engine);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // No format the system knows and no script header either, so the launch itself has to
        // fail. The execute bit set below is what makes the driver choose the file in the first
        // place.
        f.write(QByteArray("\x01\x02 not a program"));
    }
    QFile::setPermissions(engine, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", dir.path().toLocal8Bit());
    VYKYouTubeApi api;
    Recorder rec;
    rec.bind(api);
    QSignalSpy errors(&api, &VYKYouTubeApi::errorRaised);
    QCOMPARE(api.enginePath(), engine);
    api.downloadsingle(queued({"a"}));
    QVERIFY(!api.busy());
    QTRY_COMPARE(errors.size(), 1);
    const QString message = errors.at(0).at(0).toString();
    QVERIFY2(message.contains(engine), qPrintable(message));
    // The caller is told once that the download failed, with the same text that errorRaised
    // carries, and the driver is idle again before the call returns.
    QCOMPARE(rec.singleEnds.size(), 1);
    QVERIFY(!rec.singleEnds.first().first);
    QCOMPARE(rec.singleEnds.first().second, message);
}

void TestDriver::programFolderEngineFirst()
{
    VYKYouTubeApi api;
    QCOMPARE(api.myexe, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    QCOMPARE(api.enginePath(), m_bin + QLatin1Char('/') + ytexe); // none beside the program
    QTemporaryDir programFolder;
    const QString local = programFolder.filePath(ytexe);
    QVERIFY(QFile::copy(TestPaths::fakeEngine(), local));
    // Only myexe changes, and the next call to enginePath() already answers with the other file.
    // The place is worked out at every call and not remembered, which the last check uses as well
    // by taking the execute bit away.
    api.myexe = programFolder.path() + QLatin1Char('/');
    QCOMPARE(api.enginePath(), local);
    api.updateversion(false);
    waitIdle(api);
    QCOMPARE(runs().size(), 1);
    // A file there that cannot be run is passed over for the one on PATH.
    QFile::setPermissions(local, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(api.enginePath(), m_bin + QLatin1Char('/') + ytexe);
}

// Provides main() with a QCoreApplication, so the tests run without a display. The include after
// it is needed because the class with Q_OBJECT is declared in a source file, and its generated
// code has to be compiled together with it.
QTEST_GUILESS_MAIN(TestDriver)
#include "tst_driver.moc"
