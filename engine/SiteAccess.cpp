/*
 * Builds the engine arguments that give it cookies and slow down its requests. Cookies come from a
 * browser, from a private copy of the user's file, or not at all; the pause is added independently
 * of that choice. If the copy cannot be made, the result is empty and the reason is in problem,
 * which the caller has to check, because no cookies and no pause also give an empty list.
 */
#include "engine/SiteAccess.h"

#include "engine/EngineWords.h"

#include <QDir>
#include <QFile>

const QList<CookieBrowser> &cookieBrowsers()
{
    static const QList<CookieBrowser> browsers{
        {QStringLiteral("firefox"), QStringLiteral("Firefox")},
        {QStringLiteral("chrome"), QStringLiteral("Chrome")},
        {QStringLiteral("chromium"), QStringLiteral("Chromium")},
        {QStringLiteral("brave"), QStringLiteral("Brave")},
        {QStringLiteral("edge"), QStringLiteral("Edge")},
        {QStringLiteral("opera"), QStringLiteral("Opera")},
        {QStringLiteral("vivaldi"), QStringLiteral("Vivaldi")},
    };
    return browsers;
}

namespace {

// The copy is made anew for every run from the user's file, so that a file
// the user exports again is taken at once. Its folder is the driver's own
// (owner-only), and the copy itself is readable by its owner only.
bool copyCookieFile(const QString &from, const QString &to, QString *problem)
{
    // Opened before the old copy is removed, so an unreadable source leaves that copy in place.
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *problem = EngineWords::shown(EngineWords::CookieFileUnreadable).arg(QDir::toNativeSeparators(from),
                                                         source.errorString());
        return false;
    }
    // NewOnly refuses an existing file, so the previous run's copy has to go first. Creating the
    // file anew also makes the owner-only permissions apply from the start.
    QFile::remove(to);
    QFile copy(to);
    if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || copy.write(source.readAll()) < 0 || !copy.flush()) {
        *problem = EngineWords::shown(EngineWords::CookieFileNotCopied)
                       .arg(QDir::toNativeSeparators(to), copy.errorString());
        // A partly written copy is removed so that no cut cookie file stays behind.
        copy.remove();
        return false;
    }
    return true;
}

} // namespace

QStringList siteAccessArguments(const SiteAccess &access, const QString &privateFolder,
                                QString *problem)
{
    QStringList args;
    switch (access.cookies) {
    case SiteAccess::Cookies::None:
        break;
    case SiteAccess::Cookies::Browser: {
        // The profile is optional: "firefox" with profile "work" gives "firefox:work", a blank one
        // just "firefox".
        const QString profile = access.profile.trimmed();
        args << EngineWords::CookiesFromBrowser
             << (profile.isEmpty() ? access.browser : access.browser + QLatin1Char(':') + profile);
        break;
    }
    case SiteAccess::Cookies::File: {
        if (privateFolder.isEmpty()) {
            *problem = EngineWords::shown(EngineWords::CookieFileNotCopied)
                           .arg(QDir::toNativeSeparators(QDir::tempPath()),
                                EngineWords::shown(EngineWords::NoPrivateFolder));
            return {};
        }
        const QString copy = QDir(privateFolder).filePath(EngineWords::CookieCopyName);
        if (!copyCookieFile(access.cookieFile, copy, problem))
            return {};
        args << EngineWords::CookiesFile << copy;
        break;
    }
    }
    // The pause between requests is fixed; only the sleep interval takes the chosen seconds. Zero
    // or less adds neither.
    if (access.pauseSeconds > 0)
        args << EngineWords::SleepRequests << QString::number(SiteAccessLimits::RequestPauseSeconds)
             << EngineWords::SleepInterval << QString::number(access.pauseSeconds);
    return args;
}
