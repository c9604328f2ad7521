// fake-engine: a stand-in for yt-dlp in tests. It prints recorded or generated
// output with exact pacing, exits as told and records how it was called.
//
// Every knob can be given as an environment variable (the default for all runs)
// or, per run, by the first rule of a scenario file whose "match" fits the
// arguments. Rule fields override the environment.
//
//   FAKE_ENGINE_SCENARIO   JSON file:
//       { "log": "/abs/runs.log",                (optional, as FAKE_ENGINE_LOG)
//         "versionFile": "/abs/version.txt",     (optional, as FAKE_ENGINE_VERSION_FILE)
//         "rules": [
//           { "match": "--version", "transcript": "version.out" },
//           { "match": ["ytsearch", "-o"], "listing": 50, "exit": 0 },
//           { "text": "ERROR: boom\n", "exit": 1 } ] }
//       "match": a text, or a list of texts, each of which must occur inside
//       some argument (exact case); missing or "" matches every run. A relative
//       "transcript" is taken from the scenario file's folder.
//   rule field     variable                  meaning
//   transcript     FAKE_ENGINE_TRANSCRIPT    file whose bytes are written as they stand
//   text           -                         inline output (UTF-8), instead of a transcript
//   listing        FAKE_ENGINE_LISTING       N: print N lines "213€@Title n€@Uploader€@id<n>"
//                                            (n from 1) as fast as possible, after the output
//   exit           FAKE_ENGINE_EXIT          exit code (default 0)
//   chunk          FAKE_ENGINE_CHUNK         bytes per write (default: all at once)
//   chunks         FAKE_ENGINE_CHUNKS        explicit write sizes, e.g. [3,1,5] or "3,1,5";
//                                            the rest goes out in one last write
//   delayMs        FAKE_ENGINE_DELAY_MS      pause after every write but the last
//   sync           FAKE_ENGINE_SYNC          1/true: after each write, wait until the reader
//                                            has taken every byte from the pipe, so each
//                                            write reaches the reader as one read
//   hang           FAKE_ENGINE_HANG          1/true: after the output, wait until killed
//   crash          FAKE_ENGINE_CRASH         1/true: after the output, die by SIGTERM; a
//                                            signal number (e.g. 11, 9): die by that one
//   child          FAKE_ENGINE_CHILD         1/true: first start a child "sleep 300" in our
//                                            process group (as the real engine starts ffmpeg)
//   pidFile        FAKE_ENGINE_PIDFILE       write "<own pid> <child pid or 0>\n" there once
//                                            the child runs and before any output
//   update         FAKE_ENGINE_UPDATE_TO     on "--update": the newest version to offer; the
//                                            self-update prints the engine's update lines and
//                                            stores the new version in the version file
//                  FAKE_ENGINE_VERSION_FILE  current version (default "2023.03.04"); printed
//                                            for "--version" when the rule gives no output
//   log            FAKE_ENGINE_LOG           append one JSON line per run:
//                                            {"args":[...],"cwd":"...","env":{...}} with the
//                                            variables PYTHONIOENCODING and CLIPVANE_ENGINE_OWNER
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const char *const DefaultVersion = "2023.03.04";

struct Run {
    QByteArray output;
    bool haveOutput = false;
    int listing = 0;
    int exitCode = 0;
    qint64 chunk = 0;
    QList<qint64> chunks;
    int delayMs = 0;
    bool sync = false;
    bool hang = false;
    int crashSignal = 0; // 0: exit normally
    bool child = false;
    QString pidFile;
    QString updateTo;
    QString versionFile;
    QString log;
};

bool truthy(const QByteArray &v)
{
    return v == "1" || v.toLower() == "true" || v.toLower() == "yes";
}

QList<qint64> parseSizes(const QJsonValue &v)
{
    QList<qint64> sizes;
    if (v.isArray()) {
        for (const QJsonValue &x : v.toArray())
            sizes << x.toInteger();
    } else {
        for (const QString &part : v.toString().split(',', Qt::SkipEmptyParts))
            sizes << part.trimmed().toLongLong();
    }
    return sizes;
}

// true, "1", "true", "yes": SIGTERM; a number above 1: that signal.
int crashSignal(const QJsonValue &v)
{
    if (v.isBool())
        return v.toBool() ? SIGTERM : 0;
    const QString text = v.isDouble() ? QString::number(v.toInt()) : v.toString();
    const int number = text.toInt();
    if (number > 1)
        return number;
    return truthy(text.toUtf8()) ? SIGTERM : 0;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fake-engine: cannot read %s\n", qPrintable(path));
        std::exit(97);
    }
    return f.readAll();
}

Run fromEnvironment()
{
    Run r;
    if (qEnvironmentVariableIsSet("FAKE_ENGINE_TRANSCRIPT")) {
        r.output = readFile(qEnvironmentVariable("FAKE_ENGINE_TRANSCRIPT"));
        r.haveOutput = true;
    }
    r.listing = qEnvironmentVariableIntValue("FAKE_ENGINE_LISTING");
    r.exitCode = qEnvironmentVariableIntValue("FAKE_ENGINE_EXIT");
    r.chunk = qEnvironmentVariableIntValue("FAKE_ENGINE_CHUNK");
    r.chunks = parseSizes(QJsonValue(qEnvironmentVariable("FAKE_ENGINE_CHUNKS")));
    r.delayMs = qEnvironmentVariableIntValue("FAKE_ENGINE_DELAY_MS");
    r.sync = truthy(qgetenv("FAKE_ENGINE_SYNC"));
    r.hang = truthy(qgetenv("FAKE_ENGINE_HANG"));
    r.crashSignal = crashSignal(QJsonValue(qEnvironmentVariable("FAKE_ENGINE_CRASH")));
    r.child = truthy(qgetenv("FAKE_ENGINE_CHILD"));
    r.pidFile = qEnvironmentVariable("FAKE_ENGINE_PIDFILE");
    r.updateTo = qEnvironmentVariable("FAKE_ENGINE_UPDATE_TO");
    r.versionFile = qEnvironmentVariable("FAKE_ENGINE_VERSION_FILE");
    r.log = qEnvironmentVariable("FAKE_ENGINE_LOG");
    return r;
}

bool ruleMatches(const QJsonValue &match, const QStringList &args)
{
    QStringList needles;
    if (match.isArray()) {
        for (const QJsonValue &v : match.toArray())
            needles << v.toString();
    } else {
        needles << match.toString();
    }
    for (const QString &needle : needles) {
        bool found = needle.isEmpty();
        for (const QString &arg : args)
            found = found || arg.contains(needle);
        if (!found)
            return false;
    }
    return true;
}

void applyScenario(Run &r, const QString &path, const QStringList &args)
{
    const QJsonObject scenario = QJsonDocument::fromJson(readFile(path)).object();
    const QDir base = QFileInfo(path).absoluteDir();
    if (scenario.contains("log"))
        r.log = scenario.value("log").toString();
    if (scenario.contains("versionFile"))
        r.versionFile = base.absoluteFilePath(scenario.value("versionFile").toString());

    for (const QJsonValue &v : scenario.value("rules").toArray()) {
        const QJsonObject rule = v.toObject();
        if (!ruleMatches(rule.value("match"), args))
            continue;
        if (rule.contains("transcript")) {
            r.output = readFile(base.absoluteFilePath(rule.value("transcript").toString()));
            r.haveOutput = true;
        }
        if (rule.contains("text")) {
            r.output = rule.value("text").toString().toUtf8();
            r.haveOutput = true;
        }
        auto flag = [&](const char *key, bool &field) {
            if (rule.contains(key))
                field = rule.value(key).toBool();
        };
        auto number = [&](const char *key, auto &field) {
            if (rule.contains(key))
                field = rule.value(key).toInteger();
        };
        number("listing", r.listing);
        number("exit", r.exitCode);
        number("chunk", r.chunk);
        number("delayMs", r.delayMs);
        if (rule.contains("chunks"))
            r.chunks = parseSizes(rule.value("chunks"));
        flag("sync", r.sync);
        flag("hang", r.hang);
        if (rule.contains("crash"))
            r.crashSignal = crashSignal(rule.value("crash"));
        flag("child", r.child);
        if (rule.contains("pidFile"))
            r.pidFile = rule.value("pidFile").toString();
        if (rule.contains("update"))
            r.updateTo = rule.value("update").toString();
        return;
    }
}

void record(const Run &r, const QStringList &args)
{
    if (r.log.isEmpty())
        return;
    QJsonObject env;
    for (const char *name : {"PYTHONIOENCODING", "CLIPVANE_ENGINE_OWNER"}) {
        if (qEnvironmentVariableIsSet(name))
            env.insert(name, qEnvironmentVariable(name));
    }
    const QJsonObject line{{"args", QJsonArray::fromStringList(args)},
                           {"cwd", QDir::currentPath()},
                           {"env", env}};
    QFile f(r.log);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

void writeAll(const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            std::_Exit(98); // the reader went away
        }
        data += n;
        size -= n;
    }
}

// Waits until the reader has emptied the pipe, so the next write is a read of
// its own on the other side.
void waitForReader()
{
    for (int i = 0; i < 20000; ++i) {
        int pending = 0;
        if (::ioctl(STDOUT_FILENO, FIONREAD, &pending) != 0 || pending == 0)
            return;
        ::usleep(500);
    }
}

void replay(const Run &r)
{
    const QByteArray &out = r.output;
    QList<qint64> sizes = r.chunks;
    if (sizes.isEmpty() && r.chunk > 0) {
        for (qint64 done = 0; done < out.size(); done += r.chunk)
            sizes << r.chunk;
    }
    qint64 pos = 0;
    for (qint64 size : sizes) {
        if (pos >= out.size())
            break;
        size = qMin(size, out.size() - pos);
        writeAll(out.constData() + pos, size);
        pos += size;
        if (pos < out.size()) {
            if (r.sync)
                waitForReader();
            if (r.delayMs > 0)
                ::usleep(useconds_t(r.delayMs) * 1000);
        }
    }
    if (pos < out.size())
        writeAll(out.constData() + pos, out.size() - pos);
}

void printListing(int count)
{
    // One stdio buffer: the reader, not the writer, is what a benchmark measures.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    for (int n = 1; n <= count; ++n)
        std::printf("213\xE2\x82\xAC@Title %d\xE2\x82\xAC@Uploader\xE2\x82\xAC@id%d\n", n, n);
    std::fflush(stdout);
}

QString currentVersion(const Run &r)
{
    if (!r.versionFile.isEmpty()) {
        QFile f(r.versionFile);
        if (f.open(QIODevice::ReadOnly))
            return QString::fromUtf8(f.readAll()).trimmed();
    }
    return DefaultVersion;
}

// The lines yt-dlp (2023.03.04, Debian's) prints for --update.
QByteArray selfUpdate(const Run &r)
{
    const QString current = currentVersion(r);
    const QString latest = r.updateTo.isEmpty() ? current : r.updateTo;
    QString out = QStringLiteral("Available version: stable@%1, Current version: stable@%2\n"
                                 "Current Build Hash: %3\n")
                      .arg(latest, current, QString(64, QLatin1Char('0')));
    if (latest == current)
        return (out + QStringLiteral("yt-dlp is up to date (stable@%1)\n").arg(current)).toUtf8();
    if (!r.versionFile.isEmpty()) {
        QFile f(r.versionFile);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(latest.toUtf8() + '\n');
    }
    return (out + QStringLiteral("Updating to stable@%1 ...\n"
                                 "Updated yt-dlp to stable@%1\n").arg(latest)).toUtf8();
}

pid_t startChild()
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execlp("sleep", "sleep", "300", static_cast<char *>(nullptr));
        std::_Exit(127);
    }
    return pid < 0 ? 0 : pid;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    Run run = fromEnvironment();
    if (qEnvironmentVariableIsSet("FAKE_ENGINE_SCENARIO"))
        applyScenario(run, qEnvironmentVariable("FAKE_ENGINE_SCENARIO"), args);
    record(run, args);

    const pid_t child = run.child ? startChild() : 0;
    if (!run.pidFile.isEmpty()) {
        // Written whole under another name first, so a reader never sees half a line.
        const QString part = run.pidFile + ".part";
        QFile f(part);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(QByteArray::number(qint64(::getpid())) + ' ' + QByteArray::number(qint64(child)) + '\n');
            f.close();
            QFile::remove(run.pidFile);
            QFile::rename(part, run.pidFile);
        }
    }

    if (!run.haveOutput && args.contains("--version")) {
        run.output = currentVersion(run).toUtf8() + '\n';
        run.haveOutput = true;
    } else if (!run.haveOutput && args.contains("--update")) {
        run.output = selfUpdate(run);
        run.haveOutput = true;
    }
    replay(run);
    if (run.listing > 0)
        printListing(run.listing);

    if (run.hang) {
        for (;;)
            ::pause();
    }
    if (run.crashSignal != 0) {
        // A crash of the engine, not a core file in the test's folder.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(run.crashSignal, SIG_DFL);
        std::raise(run.crashSignal);
    }
    return run.exitCode;
}
