#pragma once
// A folder that makes the fake engine the "yt-dlp" this test process finds.
//
// It holds a "yt-dlp" link to the fake engine and a scenario file, and while
// it lives it puts itself first on PATH and points the fake engine's knobs
// (FAKE_ENGINE_SCENARIO, FAKE_ENGINE_LOG, FAKE_ENGINE_VERSION_FILE) at its
// files; every engine started meanwhile inherits that. The destructor puts
// the environment back. A test that wants Debian's real yt-dlp must not have
// one alive. The scenario's rule fields are described at the top of
// tests/fakeengine/main.cpp.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

class FakeEngineDir {
public:
    // fakeEngine: the engine stand-in to link; empty means the project's own.
    explicit FakeEngineDir(const QString &fakeEngine = QString());
    ~FakeEngineDir();
    FakeEngineDir(const FakeEngineDir &) = delete;
    FakeEngineDir &operator=(const FakeEngineDir &) = delete;

    bool isValid() const;
    QString path() const;        // the folder put first on PATH
    QString enginePath() const;  // path() + "/yt-dlp"
    QString logPath() const;     // one JSON line per engine run
    QString versionFile() const; // what --version prints; --update rewrites it

    // A recorded transcript, e.g. transcript("version.out").
    static QString transcript(const QString &name);
    // A rule that replays a transcript for runs whose arguments contain match.
    static QJsonObject rule(const QString &match, const QString &transcriptName, int exitCode = 0);

    // Replaces, or adds to the end of, the scenario's rules (first match wins).
    void setRules(const QJsonArray &rules);
    void addRule(const QJsonObject &rule);

    // What the engine was called with, one entry per run, oldest first.
    QList<QStringList> recordedArguments() const;
    // The whole record per run: {"args": [...], "cwd": "...", "env": {...}}.
    QList<QJsonObject> recordedRuns() const;
    void clearRecords();

private:
    void writeScenario();
    void setEnv(const char *name, const QByteArray &value);

    QTemporaryDir m_dir;
    QJsonArray m_rules;
    QList<QPair<QByteArray, std::optional<QByteArray>>> m_savedEnv;
};
