/*
 * Builds the folder and environment in the constructor, rewrites the whole scenario file from
 * m_rules at each rule change, and reads runs back by parsing the log. Environment changes go
 * through setEnv, which saves the earlier value for the destructor. The environment belongs to the
 * whole process, so objects whose lives overlap must be destroyed in reverse order of creation.
 */
#include "support/FakeEngineDir.h"
#include "support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

FakeEngineDir::FakeEngineDir(const QString &fakeEngine)
{
    // Without a folder the environment stays untouched, so the destructor has nothing to restore.
    if (!m_dir.isValid())
        return;
    const QString target = fakeEngine.isEmpty() ? TestPaths::fakeEngine() : fakeEngine;
    QFile::link(target, enginePath());
    writeScenario();

    const QByteArray path = qgetenv("PATH");
    // "/usr/bin" becomes "<folder>:/usr/bin". An empty PATH gets no colon, because an empty entry
    // would mean the current directory.
    setEnv("PATH", QFile::encodeName(m_dir.path()) + (path.isEmpty() ? QByteArray() : ':' + path));
    setEnv("FAKE_ENGINE_SCENARIO", QFile::encodeName(m_dir.filePath("scenario.json")));
    setEnv("FAKE_ENGINE_LOG", QFile::encodeName(logPath()));
    setEnv("FAKE_ENGINE_VERSION_FILE", QFile::encodeName(versionFile()));
}

FakeEngineDir::~FakeEngineDir()
{
    // Back in reverse order, so a name set twice ends at its first value.
    for (auto it = m_savedEnv.crbegin(); it != m_savedEnv.crend(); ++it) {
        // A variable that was unset is removed again rather than left set but empty.
        if (it->second)
            qputenv(it->first.constData(), *it->second);
        else
            qunsetenv(it->first.constData());
    }
}

void FakeEngineDir::setEnv(const char *name, const QByteArray &value)
{
    m_savedEnv.append({QByteArray(name), qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                                         : std::nullopt});
    qputenv(name, value);
}

bool FakeEngineDir::isValid() const
{
    // The constructor ignores the result of the link call; a missing or dangling link shows up
    // here, as isExecutable follows it.
    return m_dir.isValid() && QFileInfo(enginePath()).isExecutable();
}

QString FakeEngineDir::path() const { return m_dir.path(); }
QString FakeEngineDir::enginePath() const { return m_dir.filePath(QStringLiteral("yt-dlp")); }
QString FakeEngineDir::logPath() const { return m_dir.filePath(QStringLiteral("runs.log")); }
QString FakeEngineDir::versionFile() const { return m_dir.filePath(QStringLiteral("version.txt")); }

QString FakeEngineDir::transcript(const QString &name)
{
    return TestPaths::transcript(name);
}

QJsonObject FakeEngineDir::rule(const QString &match, const QString &transcriptName, int exitCode)
{
    return QJsonObject{{"match", match}, {"transcript", transcript(transcriptName)}, {"exit", exitCode}};
}

void FakeEngineDir::setRules(const QJsonArray &rules)
{
    m_rules = rules;
    writeScenario();
}

void FakeEngineDir::addRule(const QJsonObject &rule)
{
    m_rules.append(rule);
    writeScenario();
}

void FakeEngineDir::writeScenario()
{
    // Written whole under another name first: an engine starting meanwhile
    // reads the old rules or the new ones, never half of them.
    const QString target = m_dir.filePath(QStringLiteral("scenario.json"));
    QFile f(target + QStringLiteral(".part"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    f.write(QJsonDocument(QJsonObject{{"rules", m_rules}}).toJson());
    f.close();
    // QFile::rename does not overwrite an existing file.
    QFile::remove(target);
    QFile::rename(f.fileName(), target);
}

QList<QJsonObject> FakeEngineDir::recordedRuns() const
{
    QList<QJsonObject> runs;
    QFile f(logPath());
    if (!f.open(QIODevice::ReadOnly))
        return runs;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // The newline ending the last record leaves an empty piece after the split. A line that is
        // not valid JSON still counts, as an empty object.
        if (!line.trimmed().isEmpty())
            runs << QJsonDocument::fromJson(line).object();
    }
    return runs;
}

QList<QStringList> FakeEngineDir::recordedArguments() const
{
    QList<QStringList> all;
    // A run without "args" gives an empty list, so indexes match those of recordedRuns().
    for (const QJsonObject &run : recordedRuns()) {
        QStringList args;
        for (const QJsonValue &v : run.value("args").toArray())
            args << v.toString();
        all << args;
    }
    return all;
}

void FakeEngineDir::clearRecords()
{
    QFile::remove(logPath());
}
