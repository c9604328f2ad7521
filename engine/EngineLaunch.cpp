#include "engine/EngineLaunch.h"

#include "engine/EngineKit.h"
#include "engine/EngineWords.h"
#include "platform/EngineProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

extern QString ytexe;

bool EngineLaunch::start(EngineProcess *process, const QStringList &arguments) const
{
    process->setProgram(program);
    process->setArguments(leading + arguments + trailing);
    process->setWorkingDirectory(workingFolder);
    process->setExtraEnvironment(environment);
    return process->start();
}

namespace {

bool isExecutableFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// An installed program shares its folder (/usr/bin, ~/.local/bin) with the
// system's programs: an engine there is the system's, not one of its own.
bool sharedProgramFolder(const QString &folder)
{
    const QString own = QFileInfo(folder).canonicalFilePath();
    const QStringList searched = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return std::any_of(searched.begin(), searched.end(), [&](const QString &entry) {
        return QFileInfo(entry).canonicalFilePath() == own;
    });
}

} // namespace

EngineLocation::EngineLocation(const QString &programFolder, const QString &kitFolder)
    : m_programFolder(programFolder), m_kitFolder(kitFolder)
{
}

EngineLocation::Source EngineLocation::source() const
{
    if (isExecutableFile(m_programFolder + ytexe) && !sharedProgramFolder(m_programFolder))
        return Source::BesideProgram;
    if (!m_kitFolder.isEmpty() && isExecutableFile(QDir(m_kitFolder).filePath(EngineKit::EngineFile)))
        return Source::Kit;
    if (!QStandardPaths::findExecutable(ytexe).isEmpty())
        return Source::System;
    return Source::None;
}

QString EngineLocation::path() const
{
    switch (source()) {
    case Source::BesideProgram:
        return m_programFolder + ytexe;
    case Source::Kit:
        return QDir(m_kitFolder).filePath(EngineKit::EngineFile);
    case Source::System:
        return QStandardPaths::findExecutable(ytexe);
    case Source::None:
        break;
    }
    return {};
}

QString EngineLocation::sourceText() const
{
    switch (source()) {
    case Source::BesideProgram:
        //: Where the engine in use is: in the program's own folder.
        return tr("beside the program");
    case Source::Kit:
        //: Where the engine in use is: the program's own engine kit.
        return tr("engine kit");
    case Source::System:
        //: Where the engine in use is: %1 its file on the system.
        return tr("system (%1)").arg(QDir::toNativeSeparators(path()));
    case Source::None:
        break;
    }
    //: Where the engine in use is: there is no engine.
    return tr("none");
}

// An engine file that is there but may not be run is passed over by path();
// saying "not found" about it would send the user looking for a file that
// exists.
QString EngineLocation::missingMessage() const
{
    QStringList candidates{m_programFolder + ytexe};
    if (!m_kitFolder.isEmpty())
        candidates << QDir(m_kitFolder).filePath(EngineKit::EngineFile);
    for (const QString &file : candidates)
        if (QFileInfo(file).isFile())
            return EngineWords::shown(EngineWords::EngineNotStarted)
                .arg(QDir::toNativeSeparators(file), EngineWords::shown(EngineWords::NotExecutable));
    return EngineWords::shown(EngineWords::EngineNotFound)
        .arg(QDir::toNativeSeparators(m_programFolder + ytexe), ytexe);
}

QString engineWorkingFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!base.isEmpty()) {
        const QString folder = base + QStringLiteral("/work");
        if (QDir().mkpath(folder))
            return folder;
    }
    static QTemporaryDir fallback;
    return fallback.isValid() ? fallback.path() : QDir::rootPath();
}
