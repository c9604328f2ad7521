/*
 * Holds one process-wide settings object, filled from the user's store on first use, and builds
 * the program's addresses from it. The address functions read it at each call, so a change made
 * through networkSettings() shows in the next address. shellOpen() passes an address to the
 * replacement opener if one is set, else to the desktop.
 */
#include "updates/NetworkSettings.h"

#include <QDesktopServices>
#include <QSettings>

namespace {
ShellOpener &openerSlot()
{
    static ShellOpener opener;
    return opener;
}
} // namespace

// The built-in values can be changed in the user's settings store, group
// "Network" (an organisation may mirror the hosts, a test points them at
// 127.0.0.1). Read once, on first use.
static NetworkSettings loadNetworkSettings()
{
    NetworkSettings n;
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VYK"),
                    QStringLiteral("VYK Clipvane"));
    store.beginGroup(QStringLiteral("Network"));
    // Each field's built-in value is its own fallback, so a key absent from the store changes
    // nothing.
    n.webHost = store.value(QStringLiteral("webHost"), n.webHost).toString();
    n.downloadHost = store.value(QStringLiteral("downloadHost"), n.downloadHost).toString();
    n.connectivityHost = store.value(QStringLiteral("connectivityHost"), n.connectivityHost).toString();
    n.engineReleaseUrl = store.value(QStringLiteral("engineReleaseUrl"), n.engineReleaseUrl).toString();
    n.jsRuntimeReleaseUrl = store.value(QStringLiteral("jsRuntimeReleaseUrl"), n.jsRuntimeReleaseUrl).toString();
    n.sponsorBlockApi = store.value(QStringLiteral("sponsorBlockApi"), n.sponsorBlockApi).toString();
    n.requestTimeoutMs = store.value(QStringLiteral("requestTimeoutMs"), n.requestTimeoutMs).toInt();
    n.gravotteInstallerSha256 =
        store.value(QStringLiteral("gravotteInstallerSha256"), n.gravotteInstallerSha256).toByteArray();
    n.tamselInstallerSha256 =
        store.value(QStringLiteral("tamselInstallerSha256"), n.tamselInstallerSha256).toByteArray();
    return n;
}

// The reference is writable and unlocked. The release check reads it from its own thread through
// connectivityUrl(), so changes belong before that check starts.
NetworkSettings &networkSettings()
{
    static NetworkSettings settings = loadNetworkSettings();
    return settings;
}

QUrl releaseFileUrl()
{
    // Plain joining: the path brings the "/", so a host ending in one would give
    // "//updates/verclip.txt".
    return QUrl(networkSettings().webHost + QLatin1String(ReleaseInfo::FilePath));
}

QUrl downloadPageUrl()
{
    return QUrl(networkSettings().downloadHost + QLatin1String(ReleaseInfo::DownloadPagePath));
}

QUrl connectivityUrl()
{
    return QUrl(networkSettings().connectivityHost + QLatin1String(ReleaseInfo::ConnectivityPath));
}

bool shellOpen(const QUrl &url)
{
    if (openerSlot())
        return openerSlot()(url);
    return QDesktopServices::openUrl(url);
}

void setShellOpener(ShellOpener opener) { openerSlot() = std::move(opener); }
