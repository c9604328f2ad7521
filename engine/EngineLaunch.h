#pragma once
// Where the engine is and how each of its runs is started: the same for the
// driver's own runs (queries, version, update) and for every download.
#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class EngineProcess;

// Everything one engine run needs besides its own arguments.
struct EngineLaunch {
    QString program;         // the engine file; empty when it cannot be started
    QString problem;         // then why not, for the user
    QStringList leading;     // arguments every run starts with
    QStringList trailing;    // arguments every run ends with (the JavaScript runtime)
    QString workingFolder;
    QProcessEnvironment environment;

    bool ok() const { return !program.isEmpty(); }
    // Starts process with arguments between the leading and trailing ones.
    // False when it could not be started (the process said why).
    bool start(EngineProcess *process, const QStringList &arguments) const;
};

class EngineLocation {
    Q_DECLARE_TR_FUNCTIONS(EngineLocation)

public:
    enum class Source { None, BesideProgram, Kit, System };

    // programFolder ends in the separator; kitFolder may be empty.
    EngineLocation(const QString &programFolder, const QString &kitFolder);

    // "yt-dlp" in the program folder, else the one in the engine kit, else
    // the one on PATH.
    Source source() const;
    // The engine file the next launch uses; empty when there is none.
    QString path() const;
    // "beside the program", "engine kit", "system (/usr/bin/yt-dlp)", "none".
    QString sourceText() const;
    // Why there is no engine to launch, naming the files looked for.
    QString missingMessage() const;

private:
    QString m_programFolder;
    QString m_kitFolder;
};

// The engine's working folder: a folder of the program's own, so that no
// configuration file of the user's current folder reaches the engine.
QString engineWorkingFolder();
