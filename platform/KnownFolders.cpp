/*
 * Builds two folder paths with native separators, the program's own folder and the user's music
 * folder. Both pass through RemoveBackslash as their last step, after the trailing separator has
 * been settled: the program folder must end in one, the music folder must not unless it is a root.
 */
#include "platform/KnownFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString withoutTrailingSeparator(QString path)
{
    const QChar sep = QDir::separator();
    // A root folder keeps its separator, else it would name nothing.
    while (path.size() > 1 && path.endsWith(sep) && !path.endsWith(QStringLiteral(":") + sep))
        path.chop(1);
    return path;
}

} // namespace

QString RemoveBackslash(const QString &s)
{
    const QString sep = QDir::separator();
    // With "/" as separator, "//srv//a" splits into "//" and "srv//a" and comes back as "//srv/a".
    QString rest = s.mid(2);
    // Left to right without overlap: three separators become two.
    rest.replace(sep + sep, sep);
    return s.left(2) + rest;
}

QString GetUserProfile()
{
    QString dir = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!dir.endsWith(QDir::separator()))
        dir += QDir::separator();
    return RemoveBackslash(dir);
}

QString KnownFolders::musicFolderFrom(const QString &reported, const QString &home)
{
    QString folder = reported;
    if (folder.isEmpty()) {
        const QString music = QDir(home).filePath(QStringLiteral("Music"));
        // A missing Music folder is not returned, so the caller gets home instead.
        folder = QFileInfo(music).isDir() ? music : home;
    }
    return RemoveBackslash(withoutTrailingSeparator(QDir::toNativeSeparators(folder)));
}

QString GetMusicProfile()
{
    return KnownFolders::musicFolderFrom(QStandardPaths::writableLocation(QStandardPaths::MusicLocation),
                                         QDir::homePath());
}
