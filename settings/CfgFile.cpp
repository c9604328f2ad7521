/*
 * Converts the seven-line settings text to a ClipvaneSettings and back, decides which folder holds
 * it, and replaces files so that a failed save leaves the old one in place. Reading goes from
 * readCfgFile to parseCfg, which hands each line to readFolderLine, readNumberLine or a comparison
 * with "Y"; for writing, callers pass the bytes from serializeCfg to writeFileReplacing. Both
 * directions rely on the same line order. The one piece of shared state is the folder override,
 * which settingsFolder looks at on each call, so a change takes effect at once.
 */
#include "settings/CfgFile.h"

#include "engine/EngineArgs.h"
#include "platform/KnownFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <filesystem>
#include <system_error>

namespace {
QString &folderOverride()
{
    static QString folder;
    return folder;
}

bool endsInSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QDir::separator());
}

QString yesNo(bool on) { return on ? QStringLiteral("Y") : QStringLiteral("N"); }
} // namespace

QString withTrailingSeparator(const QString &folder)
{
    // An empty folder stays empty, since a separator alone would name the root; "/a" becomes
    // "/a/".
    if (folder.isEmpty() || endsInSeparator(folder))
        return folder;
    return folder + QDir::separator();
}

QString readFolderLine(const QString &line, const QString &defaultFolder)
{
    if (line.isEmpty() || !QDir::isAbsolutePath(line))
        return defaultFolder;
    return withTrailingSeparator(line);
}

bool folderFitsCfg(const QString &folder)
{
    return !folder.contains(QLatin1Char('\r')) && !folder.contains(QLatin1Char('\n'));
}

int readNumberLine(const QString &line, int fallback)
{
    // Digits only: toInt would also take a sign or surrounding blanks.
    const QString text = QLatin1Char('0') + line;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return fallback;
    bool ok = false;
    // Read in base 10, so the leading zero changes nothing: "12" becomes "012" and gives 12. A
    // number too large for int, such as 9999999999, clears ok and gives fallback.
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

ClipvaneSettings parseCfg(const QByteArray &bytes, const QString &defaultFolder)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    // Only the first seven lines are cut out: a file that grew huge (or is
    // not a settings file at all) must not be split whole into memory.
    QStringList lines;
    // A text ending in a line break yields one more, empty line: for "a" and a line feed the size
    // is 2, from becomes 2 and still passes the test. A missing line reads as empty too, so the
    // result is the same.
    for (qsizetype from = 0; lines.size() < 7 && from <= data.size();) {
        qsizetype end = data.indexOf('\n', from);
        if (end < 0)
            end = data.size();
        QString line = QString::fromUtf8(data.constData() + from, end - from);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines.append(line);
        from = end + 1;
    }
    // Padding makes lines.at(0) to lines.at(6) valid for a short or empty file.
    while (lines.size() < 7)
        lines.append(QString());

    ClipvaneSettings s;
    s.pathdownload = readFolderLine(lines.at(0), defaultFolder);
    s.autoupdate = lines.at(1) == QLatin1String("Y");
    s.normalize = lines.at(2) == QLatin1String("Y");
    // Only the form of the number is checked here, not whether the list has such an entry.
    s.audioEntry = readNumberLine(lines.at(3), 0);
    s.videoHeightEntry = readNumberLine(lines.at(4), 0);
    s.videoFormatEntry = readNumberLine(lines.at(5), 0);
    s.results = readNumberLine(lines.at(6), CfgFile::DefaultResults);
    // An empty line arrives here as 0, because readNumberLine puts a zero in front; unreadable
    // text has already become the default.
    if (s.results == 0)
        s.results = CfgFile::DefaultResults;
    return s;
}

QByteArray serializeCfg(const ClipvaneSettings &s)
{
    // The order must match the indexes in parseCfg. The folder goes in as it stands, so
    // folderFitsCfg has to be asked before.
    const QStringList lines = {
        s.pathdownload,
        yesNo(s.autoupdate),
        yesNo(s.normalize),
        QString::number(s.audioEntry),
        QString::number(s.videoHeightEntry),
        QString::number(s.videoFormatEntry),
        QString::number(s.results),
    };
    QByteArray out;
    for (const QString &l : lines)
        out += l.toUtf8() + "\r\n";
    return out;
}

QString chooseSettingsFolder(const QString &programFolder, const QString &userConfigFolder)
{
    if (!programFolder.isEmpty()) {
        // Neither folder is created here; a program folder that does not exist fails isDir and is
        // passed over.
        const QFileInfo info(programFolder);
        if (info.isDir() && info.isWritable())
            return withTrailingSeparator(programFolder);
    }
    return withTrailingSeparator(userConfigFolder);
}

QString userSettingsFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return withTrailingSeparator(base + QStringLiteral("/VYK/VYK Clipvane"));
}

QString settingsFolder()
{
    if (!folderOverride().isEmpty())
        return withTrailingSeparator(folderOverride());
    return chooseSettingsFolder(GetUserProfile(), userSettingsFolder());
}

void setSettingsFolderOverride(const QString &folder) { folderOverride() = folder; }

QString cfgFilePath() { return settingsFolder() + QLatin1String(CfgFile::FileName); }

QString downloadArchivePath() { return DownloadArgs::archiveFile(settingsFolder()); }

QString defaultDownloadFolder()
{
    QString music = GetMusicProfile();
    if (music.isEmpty())
        music = QDir::homePath();
    return withTrailingSeparator(music);
}

ClipvaneSettings readCfgFile(const QString &path, const QString &defaultFolder)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // A first start: MP3 files are normalised, as the switch recommends.
        // In a file only "Y" means on, so a saved "N" stays off.
        ClipvaneSettings first = parseCfg({}, defaultFolder);
        first.normalize = true;
        return first;
    }
    return parseCfg(f.read(CfgFile::MaxReadBytes), defaultFolder);
}

bool writeFileReplacing(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString tempPath = path + QStringLiteral(".tmp");
    auto fail = [&](const QString &reason) {
        if (error)
            *error = QCoreApplication::translate("CfgFile", "Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), reason);
        return false;
    };

    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(QCoreApplication::translate("CfgFile", "The folder cannot be created."));

    QFile temp(tempPath);
    // Truncate also takes over a temporary file left behind by an interrupted save.
    if (!temp.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(temp.errorString());
    // write may only fill the buffer, so flush is needed to learn whether the bytes were accepted.
    // The reason is copied first, because close can reset the error.
    if (temp.write(bytes) != bytes.size() || !temp.flush()) {
        const QString reason = temp.errorString();
        temp.close();
        temp.remove();
        return fail(reason);
    }
    temp.close();
    if (temp.error() != QFileDevice::NoError) {
        const QString reason = temp.errorString();
        temp.remove();
        return fail(reason);
    }

    // std::filesystem::rename replaces an existing file in one step on every
    // platform; QFile::rename refuses to.
    std::error_code ec;
    // The error_code overload reports a failure without throwing. Both names lie in the same
    // folder, and UTF-16 text lets the library convert names that are not ASCII.
    std::filesystem::rename(std::filesystem::path(tempPath.toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), ec);
    if (ec) {
        QFile::remove(tempPath);
        return fail(QString::fromLocal8Bit(ec.message().c_str()));
    }
    return true;
}
