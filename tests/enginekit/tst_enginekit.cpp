// The engine kit: the plain rules as tables, then the fetch against a local
// server that imitates both release layouts (a stand-in yt-dlp zipapp built
// with Python's zipapp, a stand-in deno zipped here, their SHA-256 lists),
// the driver running the fetched engine, and `clipvane --get-engine`.
#include "support/TestPaths.h"

#include <QtTest>

#include "ReleaseLab.h"
#include "engine/EngineKit.h"
#include "engine/VYKYouTubeApi.h"
#include "updates/EngineKitFetcher.h"
#include "updates/NetworkSettings.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <zip.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray OldEngine = "#!/bin/sh\necho 2020.01.01\n";
const QByteArray OldDeno = "#!/bin/sh\necho deno 1.0.0\n";
const QByteArray NewDeno = "#!/bin/sh\necho deno 2.9.7\n";

// Runs one fetch to its end; returns (ok, message).
QPair<bool, QString> fetch(EngineKitFetcher &f, EngineKitFetcher::Parts parts)
{
    QSignalSpy done(&f, &EngineKitFetcher::finished);
    if (!f.start(parts))
        return {false, QStringLiteral("not started")};
    if (!done.wait(60000) && done.isEmpty())
        return {false, QStringLiteral("no end")};
    return {done.first().at(0).toBool(), done.first().at(1).toString()};
}

QStringList kitFiles(const QString &kit)
{
    return QDir(kit).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A kit folder that holds an old engine (and, when asked, an old Deno with
// its digest stamp), and the lab with new releases.
struct KitWithOldEngine {
    QTemporaryDir root;
    QString kit = root.filePath(QStringLiteral("engine"));
    std::unique_ptr<EngineKitFetcher> fetcher;
    ReleaseLab lab;
    QMap<QString, QByteArray> old;

    bool makeFolder() { return root.isValid() && QDir().mkpath(kit); }
    void setUp(bool withDeno = false)
    {
        old.insert(QStringLiteral("yt-dlp"), OldEngine);
        if (withDeno) {
            old.insert(QStringLiteral("deno"), OldDeno);
            old.insert(QStringLiteral("deno.zip.sha256"), QByteArray(64, '1') + '\n');
        }
        for (auto it = old.cbegin(); it != old.cend(); ++it)
            writeFile(QDir(kit).filePath(it.key()), it.value(), it.key() != QStringLiteral("deno.zip.sha256"));
        fetcher = std::make_unique<EngineKitFetcher>(kit);
        QVERIFY(lab.build(fetcher->engineAsset(), fetcher->jsRuntimeAsset()));
        lab.pointSettingsHere();
    }
    // The old kit as it was, and nothing written beside it.
    void verifyUntouched()
    {
        for (auto it = old.cbegin(); it != old.cend(); ++it)
            QCOMPARE(readFile(QDir(kit).filePath(it.key())), it.value());
        QCOMPARE(kitFiles(kit), QStringList(old.keys()));
    }
};

// One entry of an archive made here; a link's data is where it points.
struct ZipEntry {
    QByteArray name;
    QByteArray data;
    bool link = false;
};

// An archive with exactly these entries, names as they stand: libzip
// writes "../x" or "/x" without a question, as a hostile archive would.
QByteArray zipOf(const QString &path, const QList<ZipEntry> &entries)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return {};
    for (const ZipEntry &e : entries) {
        zip_source_t *source = zip_source_buffer(archive, e.data.constData(), zip_uint64_t(e.data.size()), 0);
        const zip_int64_t index = source ? zip_file_add(archive, e.name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return {};
        }
        const mode_t mode = e.link ? (S_IFLNK | 0777) : (S_IFREG | 0755);
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(mode) << 16);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }
    return readFile(path);
}

} // namespace

Q_DECLARE_METATYPE(ZipEntry)

class tst_enginekit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { networkSettings().requestTimeoutMs = 1500; }

    void sha256List_data();
    void sha256List();
    void assets_data();
    void assets();
    void versionAge_data();
    void versionAge();
    void refusal_data();
    void refusal();
    void jsRuntime_data();
    void jsRuntime();
    void kitFolderRule();
    void engineChoice_data();
    void engineChoice();

    void goodFetchIsUsedByTheDriver();
    void nodeNamedWhenTheKitHasNoDeno();
    void failedFetchKeepsTheOldEngine_data();
    void failedFetchKeepsTheOldEngine();
    void numbersInTheUsersLocale_data();
    void numbersInTheUsersLocale();
    void fullDiskKeepsTheOldEngine();
    void failedDenoKeepsTheOldKit_data();
    void failedDenoKeepsTheOldKit();
    void partThatCannotBePlacedPutsTheOldBack();
    void cancelKeepsTheOldEngine();
    void commandLine_data();
    void commandLine();
};

void tst_enginekit::sha256List_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray a(64, 'a');
    const QByteArray b(64, 'B');
    QTest::newRow("two blanks") << QByteArray(a + "  yt-dlp\n") << "yt-dlp" << a;
    QTest::newRow("binary mark") << QByteArray(a + " *yt-dlp\n") << "yt-dlp" << a;
    QTest::newRow("CR LF, upper case") << QByteArray(b + "  yt-dlp\r\n") << "yt-dlp" << QByteArray(64, 'b');
    QTest::newRow("exact name, not a longer one")
        << QByteArray(a + "  yt-dlp.exe\n" + a + "  yt-dlp_linux\n" + b + "  yt-dlp\n") << "yt-dlp"
        << QByteArray(64, 'b');
    QTest::newRow("only a longer name") << QByteArray(a + "  yt-dlp_linux\n") << "yt-dlp" << QByteArray();
    QTest::newRow("short digest") << QByteArray(QByteArray(63, 'a') + "  yt-dlp\n") << "yt-dlp" << QByteArray();
    QTest::newRow("not hex") << QByteArray(QByteArray(64, 'g') + "  yt-dlp\n") << "yt-dlp" << QByteArray();
    QTest::newRow("one blank, no mark") << QByteArray(a + " yt-dlp\n") << "yt-dlp" << QByteArray();
    QTest::newRow("html page") << QByteArray("<html>404</html>") << "yt-dlp" << QByteArray();
    QTest::newRow("deno list") << QByteArray(a + "  deno-x86_64-unknown-linux-gnu.zip\n")
                               << "deno-x86_64-unknown-linux-gnu.zip" << a;
}

void tst_enginekit::sha256List()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    QCOMPARE(EngineKit::parseSha256List(text).value(name), expected);
}

void tst_enginekit::assets_data()
{
    QTest::addColumn<QString>("python");
    QTest::addColumn<QString>("arch");
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("deno");
    QTest::newRow("Debian 12") << "Python 3.11.2" << "x86_64" << "yt-dlp" << "deno-x86_64-unknown-linux-gnu.zip";
    QTest::newRow("newer Python") << "Python 3.13.1" << "x86_64" << "yt-dlp" << "deno-x86_64-unknown-linux-gnu.zip";
    QTest::newRow("old Python") << "Python 3.10.12" << "x86_64" << "yt-dlp_linux"
                                << "deno-x86_64-unknown-linux-gnu.zip";
    QTest::newRow("no Python, ARM") << "" << "arm64" << "yt-dlp_linux_aarch64"
                                    << "deno-aarch64-unknown-linux-gnu.zip";
    QTest::newRow("old Python, 32-bit ARM") << "Python 3.9.2" << "arm" << "" << "";
    QTest::newRow("Python 4") << "Python 4.0.0" << "riscv64" << "yt-dlp" << "";
}

void tst_enginekit::assets()
{
    QFETCH(QString, python);
    QFETCH(QString, arch);
    QFETCH(QString, engine);
    QFETCH(QString, deno);
    const auto v = EngineKit::parsePythonVersion(python);
    QCOMPARE(EngineKit::engineAssetName(v.first, v.second, arch), engine);
    QCOMPARE(EngineKit::jsRuntimeAssetName(arch), deno);
}

void tst_enginekit::versionAge_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("age");
    QTest::newRow("Debian 12's") << "2023.03.04" << 1383;
    QTest::newRow("nightly") << "2026.12.01.234501" << 15;
    QTest::newRow("channel") << "stable@2026.10.17" << 60;
    QTest::newRow("61 days") << "2026.10.16" << 61;
    QTest::newRow("no date") << "unknown" << -1;
    QTest::newRow("impossible date") << "2026.13.45" << -1;
    QTest::newRow("empty") << "" << -1;
}

void tst_enginekit::versionAge()
{
    QFETCH(QString, version);
    QFETCH(int, age);
    QCOMPARE(EngineKit::versionAgeDays(version, QDate(2026, 12, 16)), age);
}

void tst_enginekit::refusal_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("refused");
    QTest::newRow("apt") << "ERROR: As yt-dlp has been installed via apt, you should use that to update. "
                            "If you're on a stable release, also check backports."
                         << true;
    QTest::newRow("pip") << "ERROR: You installed yt-dlp with pip or using the wheel from PyPi; Use that to update"
                         << true;
    QTest::newRow("package manager")
        << "ERROR: You installed yt-dlp with a package manager or setup.py; Use that to update" << true;
    QTest::newRow("offline") << "ERROR: Unable to obtain version info (<urlopen error [Errno -3]>); Please try again "
                                "later or visit  https://github.com/yt-dlp/yt-dlp/releases/latest"
                             << false;
    QTest::newRow("up to date") << "yt-dlp is up to date (stable@2026.12.01 from yt-dlp/yt-dlp)" << false;
}

void tst_enginekit::refusal()
{
    QFETCH(QString, line);
    QFETCH(bool, refused);
    QCOMPARE(EngineKit::isSelfUpdateRefusal(line), refused);
}

void tst_enginekit::jsRuntime_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("kitDeno");
    QTest::addColumn<bool>("denoOnPath");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("qjs");
    QTest::addColumn<QStringList>("args");
    const QStringList none;
    const QStringList node{"--js-runtimes", "node"};
    const QStringList qjs{"--js-runtimes", "quickjs"};
    QTest::newRow("old engine needs none") << "2025.10.22" << false << false << "v22.1.0" << "" << none;
    QTest::newRow("kit Deno found by PATH") << "2026.12.01" << true << false << "v22.1.0" << "" << none;
    QTest::newRow("system Deno found by PATH") << "2026.12.01" << false << true << "v22.1.0" << "" << none;
    QTest::newRow("Node 22") << "2025.11.12" << false << false << "v22.1.0" << "" << node;
    QTest::newRow("Node 20 too old") << "2026.12.01" << false << false << "v20.20.2" << "" << none;
    QTest::newRow("QuickJS with a date")
        << "2026.12.01" << false << false << "" << "QuickJS version 2025-04-26" << qjs;
    QTest::newRow("QuickJS too old") << "2026.12.01" << false << false << "" << "QuickJS version 2021-03-27" << none;
    QTest::newRow("QuickJS-ng") << "2026.12.01" << false << false << "v18.0.0" << "QuickJS-ng version 0.10.1" << qjs;
    QTest::newRow("nothing") << "2026.12.01" << false << false << "" << "" << none;
}

void tst_enginekit::jsRuntime()
{
    QFETCH(QString, engine);
    QFETCH(bool, kitDeno);
    QFETCH(bool, denoOnPath);
    QFETCH(QString, node);
    QFETCH(QString, qjs);
    QFETCH(QStringList, args);
    EngineKit::JsRuntimeChoice c;
    c.engineVersion = engine;
    c.kitHasDeno = kitDeno;
    c.denoOnPath = denoOnPath;
    c.nodeVersion = node;
    c.quickJsVersion = qjs;
    QCOMPARE(EngineKit::jsRuntimeArguments(c), args);
}

void tst_enginekit::kitFolderRule()
{
    QCOMPARE(EngineKit::folderFor("/opt/clipvane/", true, "/home/u/.local/share/VYK/VYK Clipvane"),
             QStringLiteral("/opt/clipvane/engine"));
    QCOMPARE(EngineKit::folderFor("/usr/bin/", false, "/home/u/.local/share/VYK/VYK Clipvane"),
             QStringLiteral("/home/u/.local/share/VYK/VYK Clipvane/engine"));
}

void tst_enginekit::engineChoice_data()
{
    QTest::addColumn<bool>("beside");  // an engine in the program's folder
    QTest::addColumn<bool>("shared");  // that folder is on PATH (an installed program)
    QTest::addColumn<bool>("kit");
    QTest::addColumn<int>("source");
    using S = VYKYouTubeApi::EngineSource;
    QTest::newRow("own folder before the kit") << true << false << true << int(S::BesideProgram);
    QTest::newRow("installed: the kit before the system's") << true << true << true << int(S::Kit);
    QTest::newRow("installed, no kit: the system's") << true << true << false << int(S::System);
    QTest::newRow("only the kit") << false << false << true << int(S::Kit);
    QTest::newRow("none") << false << false << false << int(S::None);
}

void tst_enginekit::engineChoice()
{
    QFETCH(bool, beside);
    QFETCH(bool, shared);
    QFETCH(bool, kit);
    QFETCH(int, source);
    QTemporaryDir program, kitFolder, elsewhere;
    const auto engineIn = [](const QString &folder) {
        QFile f(QDir(folder).filePath(QStringLiteral("yt-dlp")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho 2026.12.01\n");
        f.close();
        QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
    };
    if (beside)
        engineIn(program.path());
    if (kit)
        engineIn(kitFolder.path());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", ((shared ? program.path() + QLatin1Char(':') : QString()) + elsewhere.path()).toLocal8Bit());
    VYKYouTubeApi api;
    api.myexe = program.path() + QLatin1Char('/');
    api.kitFolder = kitFolder.path();
    const int chosen = int(api.engineSource());
    const QString enginePath = api.enginePath();
    qputenv("PATH", path);

    QCOMPARE(chosen, source);
    const QString expected = chosen == int(VYKYouTubeApi::EngineSource::Kit) ? kitFolder.filePath("yt-dlp")
                           : chosen == int(VYKYouTubeApi::EngineSource::None) ? QString()
                                                                             : program.filePath("yt-dlp");
    QCOMPARE(enginePath, expected);
}

void tst_enginekit::goodFetchIsUsedByTheDriver()
{
    QTemporaryDir kitRoot;
    const QString kit = kitRoot.filePath(QStringLiteral("engine"));
    EngineKitFetcher fetcher(kit);
    ReleaseLab lab;
    QVERIFY(lab.build(fetcher.engineAsset(), fetcher.jsRuntimeAsset()));
    lab.pointSettingsHere();

    const auto [ok, message] =
        fetch(fetcher, EngineKitFetcher::Parts(EngineKitFetcher::EnginePart | EngineKitFetcher::JsRuntimePart));
    QVERIFY2(ok, qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("yt-dlp 2026.12.01")), qPrintable(message));
    // Nothing but the kit's own files: no temporary file left beside them.
    QCOMPARE(kitFiles(kit), QStringList({"deno", "deno.zip.sha256", "yt-dlp"}));
    QByteArray out;
    QVERIFY(run(QDir(kit).filePath("yt-dlp"), {"--version"}, &out));
    QCOMPARE(out.trimmed().split('\n').last(), QByteArray("2026.12.01"));
    QVERIFY(run(QDir(kit).filePath("deno"), {}, &out));
    QCOMPARE(out.trimmed(), QByteArray("deno 2.9.7"));

    // The same Deno again: its archive is not fetched a second time.
    const int denoGets = lab.server.log.count("GET /deno/" + lab.denoAsset);
    const auto again = fetch(fetcher, EngineKitFetcher::JsRuntimePart);
    QVERIFY2(again.first, qPrintable(again.second));
    QVERIFY2(again.second.contains(QStringLiteral("up to date")), qPrintable(again.second));
    QCOMPARE(lab.server.log.count("GET /deno/" + lab.denoAsset), denoGets);

    // The driver takes the kit's engine and puts the kit first on its PATH.
    QTemporaryDir programFolder; // no engine beside the program
    VYKYouTubeApi api;
    api.myexe = programFolder.path() + QLatin1Char('/');
    api.kitFolder = kit;
    QCOMPARE(api.engineSource(), VYKYouTubeApi::EngineSource::Kit);
    QCOMPARE(api.enginePath(), QDir(kit).filePath("yt-dlp"));
    QStringList titles;
    QObject::connect(&api, &VYKYouTubeApi::searchEntry, &api, [&](const VYKYTitem &item) { titles << item.title; });
    QSignalSpy ended(&api, &VYKYouTubeApi::searchEnded);
    api.search(QStringLiteral("kit words"), 3);
    QVERIFY(ended.wait(60000));
    QCOMPARE(titles, QStringList{"Kit Song"});
    const QList<QJsonObject> runs = lab.runs();
    QVERIFY(!runs.isEmpty());
    const QJsonObject last = runs.last();
    QCOMPARE(last.value("args").toArray().last().toString(), QStringLiteral("ytsearch3:kit words"));
    // Before everything this process had on PATH (a Python launcher such as
    // pyenv's may put its own folders in front on the way).
    const QStringList enginePath = last.value("path").toString().split(QLatin1Char(':'));
    const QString firstOfOurs = qEnvironmentVariable("PATH").section(QLatin1Char(':'), 0, 0);
    QVERIFY2(enginePath.contains(kit) && enginePath.indexOf(kit) < enginePath.indexOf(firstOfOurs),
             qPrintable(enginePath.join(QLatin1Char(':'))));
}

void tst_enginekit::nodeNamedWhenTheKitHasNoDeno()
{
    // A kit with a current engine and no Deno, a Node.js 22 on PATH.
    QTemporaryDir root;
    const QString kit = root.filePath(QStringLiteral("engine"));
    const QString bin = root.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(kit) && QDir().mkpath(bin));
    ReleaseLab lab;
    QVERIFY(lab.build(QStringLiteral("yt-dlp"), QString()));
    writeFile(QDir(kit).filePath("yt-dlp"), lab.engine, true);
    writeFile(QDir(bin).filePath("node"), "#!/bin/sh\necho v22.3.0\n", true);
    const QByteArray oldPath = qgetenv("PATH");
    const auto restore = qScopeGuard([&] { qputenv("PATH", oldPath); });
    qputenv("PATH", QFile::encodeName(bin) + ':' + oldPath);
    if (!QStandardPaths::findExecutable(QStringLiteral("deno")).isEmpty())
        QSKIP("a Deno on PATH is found by the engine itself");

    QTemporaryDir programFolder;
    VYKYouTubeApi api;
    api.myexe = programFolder.path() + QLatin1Char('/');
    api.kitFolder = kit;
    QSignalSpy versionEnded(&api, &VYKYouTubeApi::versionEnded);
    api.updateversion(false);
    QVERIFY(versionEnded.wait(60000));
    QCOMPARE(api.versiondl, QStringLiteral("2026.12.01"));
    QSignalSpy ended(&api, &VYKYouTubeApi::searchEnded);
    api.search(QStringLiteral("words"), 2);
    QVERIFY(ended.wait(60000));
    const QList<QJsonObject> runs = lab.runs();
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs.first().value("args").toArray(), (QJsonArray{"--ignore-config", "--version"}));
    const QJsonArray args = runs.last().value("args").toArray();
    QVERIFY(args.size() > 2);
    QCOMPARE(args.at(args.size() - 2).toString(), QStringLiteral("--js-runtimes"));
    QCOMPARE(args.at(args.size() - 1).toString(), QStringLiteral("node"));
}

void tst_enginekit::failedFetchKeepsTheOldEngine_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("says");
    QTest::newRow("wrong digest") << "digest" << "does not match";
    QTest::newRow("missing entry") << "entry" << "has no entry for";
    QTest::newRow("404") << "404" << "HTTP 404";
    QTest::newRow("list 500") << "500" << "HTTP 500";
    QTest::newRow("never answers") << "silent" << "no answer";
    QTest::newRow("cut in half") << "cut" << "yt-dlp";
    QTest::newRow("engine that does not run") << "broken" << "does not run";
}

void tst_enginekit::failedFetchKeepsTheOldEngine()
{
    QFETCH(QString, fault);
    QFETCH(QString, says);
    KitWithOldEngine k;
    QVERIFY(k.makeFolder());
    k.setUp();
    if (QTest::currentTestFailed())
        return;
    EngineKitFetcher &fetcher = *k.fetcher;
    ReleaseLab &lab = k.lab;
    const QString asset = "/yt/" + fetcher.engineAsset();
    if (fault == "digest") {
        lab.setList("yt-dlp.exe", QByteArray(64, '0'), fetcher.engineAsset(), sha256("something else"));
    } else if (fault == "entry") {
        lab.setList("yt-dlp.exe", QByteArray(64, '0'), fetcher.engineAsset() + "_macos", sha256(lab.engine));
    } else if (fault == "404") {
        lab.server.setReply(asset, 404, "Not Found");
    } else if (fault == "500") {
        lab.server.setReply("/yt/SHA2-256SUMS", 500, "oops");
    } else if (fault == "silent") {
        lab.server.silent = true;
    } else if (fault == "cut") {
        LocalHttpServer::Reply r;
        r.body = lab.engine;
        r.cutAt = lab.engine.size() / 2;
        lab.server.setReply(asset, r);
    } else if (fault == "broken") {
        const QByteArray junk = "#!/bin/sh\necho 'Traceback: unsupported version of Python' >&2\nexit 1\n";
        lab.server.setReply(asset, 200, junk);
        lab.setList("yt-dlp.exe", QByteArray(64, '0'), fetcher.engineAsset(), sha256(junk));
    }

    const auto [ok, message] = fetch(fetcher, EngineKitFetcher::EnginePart);
    QVERIFY(!ok);
    QVERIFY2(message.contains(says), qPrintable(message));
    k.verifyUntouched();
}

void tst_enginekit::numbersInTheUsersLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("point"); // the decimal separator the user reads
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << ".";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ",";
}

// The sizes on the way and the wait of a server that never answers are
// written as the user writes numbers.
void tst_enginekit::numbersInTheUsersLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, point);
    const QLocale before;
    QLocale::setDefault(locale);
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });

    KitWithOldEngine k;
    QVERIFY(k.makeFolder());
    k.setUp();
    if (QTest::currentTestFailed())
        return;
    QSignalSpy progress(k.fetcher.get(), &EngineKitFetcher::progress);
    const auto fetched = fetch(*k.fetcher, EngineKitFetcher::EnginePart);
    QVERIFY2(fetched.first, qPrintable(fetched.second));
    static const QRegularExpression size(QStringLiteral("\\d+(\\D)\\d MB"));
    QStringList separators;
    for (const QList<QVariant> &p : std::as_const(progress)) {
        QRegularExpressionMatchIterator it = size.globalMatch(p.at(0).toString());
        while (it.hasNext())
            separators << it.next().captured(1);
    }
    QVERIFY2(!separators.isEmpty(), "no size was shown on the way");
    QCOMPARE(separators, QStringList(separators.size(), point));

    // requestTimeoutMs is 1500 in these tests.
    k.lab.server.silent = true;
    const auto silent = fetch(*k.fetcher, EngineKitFetcher::EnginePart);
    QVERIFY(!silent.first);
    const QString wait = QStringLiteral(" within 1") + point + QStringLiteral("5 s.");
    QVERIFY2(silent.second.contains(wait), qPrintable(silent.second));
}

void tst_enginekit::fullDiskKeepsTheOldEngine()
{
    if (::geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    KitWithOldEngine k;
    QVERIFY(k.makeFolder());
    const QByteArray kit = QFile::encodeName(k.kit);
    QVERIFY2(::mount("tmpfs", kit.constData(), "tmpfs", 0, "size=512k") == 0, strerror(errno));
    const auto unmount = qScopeGuard([&] { ::umount2(kit.constData(), MNT_DETACH); });
    k.setUp();
    if (QTest::currentTestFailed())
        return;

    const auto [ok, message] = fetch(*k.fetcher, EngineKitFetcher::EnginePart);
    QVERIFY(!ok);
    QVERIFY2(message.contains(QStringLiteral("could not be written")), qPrintable(message));
    k.verifyUntouched();
}

void tst_enginekit::failedDenoKeepsTheOldKit_data()
{
    // "@canary@" stands for the canary folder beside the kit, which a
    // hostile entry aims at.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QList<ZipEntry>>("archive"); // what is served as Deno's archive
    QTest::addColumn<QString>("says");
    const ZipEntry deno{"deno", NewDeno};
    const QList<ZipEntry> good{deno};
    QTest::newRow("Deno missing on the server") << "404" << good << "HTTP 404";
    QTest::newRow("wrong Deno digest") << "digest" << good << "does not match";
    QTest::newRow("not an archive") << "" << QList<ZipEntry>() << "not a readable archive";
    QTest::newRow("no deno inside") << "" << QList<ZipEntry>{{"README.md", "deno"}} << "holds no \"deno\"";
    QTest::newRow("entry in the parent folder")
        << "" << QList<ZipEntry>{deno, {"../canary/planted", "x"}} << "holds \"../canary/planted\"";
    QTest::newRow("absolute entry") << "" << QList<ZipEntry>{deno, {"@canary@/planted", "x"}}
                                    << "holds \"@canary@/planted\"";
    QTest::newRow("deno is a link") << "" << QList<ZipEntry>{{"deno", "../canary/planted", true}} << "holds \"deno\"";
    QTest::newRow("a file through a link")
        << "" << QList<ZipEntry>{{"escape", "@canary@", true}, {"escape/planted", "x"}, deno} << "holds \"escape\"";
}

// The engine and Deno are put in place together: when Deno cannot be had
// (not there, not matching its digest, an archive that is damaged or aims
// outside the kit), the new engine, though fetched and working, waits with
// it, and the old kit stays whole. Nothing is ever written outside the kit.
void tst_enginekit::failedDenoKeepsTheOldKit()
{
    QFETCH(QString, fault);
    QFETCH(QList<ZipEntry>, archive);
    QFETCH(QString, says);
    KitWithOldEngine k;
    QVERIFY(k.makeFolder());
    const QString canary = k.root.filePath(QStringLiteral("canary"));
    QVERIFY(QDir().mkpath(canary));
    k.setUp(true);
    if (QTest::currentTestFailed())
        return;
    ReleaseLab &lab = k.lab;
    if (lab.denoAsset.isEmpty())
        QSKIP("Deno publishes no build for this machine");
    const QString denoPath = "/deno/" + lab.denoAsset;
    if (fault == "404") {
        lab.server.setReply(denoPath, 404, "Not Found");
    } else if (fault == "digest") {
        lab.server.setReply(denoPath + ".sha256sum", 200,
                            sha256("another archive") + "  " + lab.denoAsset.toUtf8() + "\n");
    } else {
        for (ZipEntry &e : archive) {
            e.name.replace("@canary@", QFile::encodeName(canary));
            e.data.replace("@canary@", QFile::encodeName(canary));
        }
        const QByteArray zip = archive.isEmpty() ? QByteArray("PK\x03\x04 not really")
                                                 : zipOf(lab.work.filePath(QStringLiteral("hostile.zip")), archive);
        QVERIFY(!zip.isEmpty());
        lab.server.setReply(denoPath, 200, zip);
        lab.server.setReply(denoPath + ".sha256sum", 200, sha256(zip) + "  " + lab.denoAsset.toUtf8() + "\n");
    }
    says.replace(QStringLiteral("@canary@"), canary);

    const auto [ok, message] =
        fetch(*k.fetcher, EngineKitFetcher::Parts(EngineKitFetcher::EnginePart | EngineKitFetcher::JsRuntimePart));
    QVERIFY(!ok);
    QVERIFY2(message.contains(says), qPrintable(message));
    k.verifyUntouched();
    // The engine was fetched and ran: it is Deno that kept it out.
    QVERIFY(!lab.runs().isEmpty());
    QVERIFY(k.fetcher->engineVersion().isEmpty());
    QCOMPARE(QDir(canary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList());
    QCOMPARE(QDir(k.root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList({"canary", "engine"}));
}

// Both parts fetched and checked, and then Deno cannot take its place (a
// folder stands under its name): the engine already renamed into place is
// put back, so the kit is the old one, not half of each.
void tst_enginekit::partThatCannotBePlacedPutsTheOldBack()
{
    KitWithOldEngine k;
    QVERIFY(k.makeFolder());
    QVERIFY(QDir(k.kit).mkpath(QStringLiteral("deno/inside")));
    k.setUp();
    if (QTest::currentTestFailed())
        return;
    if (k.lab.denoAsset.isEmpty())
        QSKIP("Deno publishes no build for this machine");

    const auto [ok, message] =
        fetch(*k.fetcher, EngineKitFetcher::Parts(EngineKitFetcher::EnginePart | EngineKitFetcher::JsRuntimePart));
    QVERIFY(!ok);
    QVERIFY2(message.contains(QStringLiteral("could not be put in place")), qPrintable(message));
    k.verifyUntouched();
    QVERIFY(QFileInfo(QDir(k.kit).filePath(QStringLiteral("deno/inside"))).isDir());
}

void tst_enginekit::cancelKeepsTheOldEngine()
{
    KitWithOldEngine k;
    QVERIFY(k.makeFolder());
    k.setUp();
    if (QTest::currentTestFailed())
        return;
    EngineKitFetcher &fetcher = *k.fetcher;
    ReleaseLab &lab = k.lab;
    lab.server.silent = true; // the request hangs until cancelled
    networkSettings().requestTimeoutMs = 60000;
    QSignalSpy done(&fetcher, &EngineKitFetcher::finished);
    QVERIFY(fetcher.start(EngineKitFetcher::EnginePart));
    QTRY_VERIFY(lab.server.connections > 0);
    fetcher.cancel();
    networkSettings().requestTimeoutMs = 1500;
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first().at(0).toBool(), false);
    QVERIFY(!fetcher.running());
    k.verifyUntouched();
}

void tst_enginekit::commandLine_data()
{
    QTest::addColumn<bool>("good");
    QTest::newRow("kit fetched") << true;
    QTest::newRow("engine missing on the server") << false;
}

void tst_enginekit::commandLine()
{
    QFETCH(bool, good);
    // The program copied into a folder of its own: its kit is <folder>/engine.
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("clipvane"));
    QVERIFY(QFile::copy(TestPaths::program(), program));
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeUser));
    EngineKitFetcher probe(dir.filePath("probe"));
    ReleaseLab lab;
    QVERIFY(lab.build(probe.engineAsset(), probe.jsRuntimeAsset()));
    if (!good)
        lab.server.setReply("/yt/" + probe.engineAsset(), 404, "Not Found");
    QDir(dir.path()).mkpath(QStringLiteral("config/VYK"));
    writeFile(dir.filePath(QStringLiteral("config/VYK/VYK Clipvane.conf")),
              "[Network]\nengineReleaseUrl=" + lab.server.base().toUtf8() + "/yt\njsRuntimeReleaseUrl="
                  + lab.server.base().toUtf8() + "/deno\nrequestTimeoutMs=5000\n");

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.remove(QStringLiteral("DISPLAY")); // no window, no X needed
    p.setProcessEnvironment(env);
    p.start(program, {QStringLiteral("--get-engine")});
    QVERIFY(p.waitForStarted());
    // The server lives in this process: let it answer while the program runs.
    QTRY_VERIFY_WITH_TIMEOUT(p.state() == QProcess::NotRunning, 120000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    const QString kit = dir.filePath(QStringLiteral("engine"));
    if (good) {
        QVERIFY2(p.exitCode() == 0, qPrintable(out + err));
        QVERIFY2(out.contains(QStringLiteral("is ready: yt-dlp 2026.12.01")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("Downloading")), qPrintable(out));
        QVERIFY(QFileInfo(QDir(kit).filePath("yt-dlp")).isExecutable());
        QVERIFY(QFileInfo(QDir(kit).filePath("deno")).isExecutable());
    } else {
        QVERIFY(p.exitCode() != 0);
        QVERIFY2(err.contains(QStringLiteral("HTTP 404")), qPrintable(err));
        QVERIFY(!QFileInfo::exists(QDir(kit).filePath("yt-dlp")));
    }
}

QTEST_GUILESS_MAIN(tst_enginekit)
#include "tst_enginekit.moc"
