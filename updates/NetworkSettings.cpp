#include "updates/NetworkSettings.h"

#include <QDesktopServices>

namespace {
ShellOpener &openerSlot()
{
    static ShellOpener opener;
    return opener;
}
} // namespace

NetworkSettings &networkSettings()
{
    static NetworkSettings settings;
    return settings;
}

QUrl releaseFileUrl()
{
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
