/*
 * Builds the site's addresses and picks the one a download fetches. The rest builds on site(),
 * which reads the environment on each call, so nothing is cached.
 */
#include "engine/SiteAddress.h"

#include <QUrl>
#include <QtGlobal>

namespace {
const QString DefaultSite = QStringLiteral("https://www.youtube.com");
}

QString SiteAddress::site()
{
    QString s = qEnvironmentVariable(OverrideVariable).trimmed();
    if (s.isEmpty())
        return DefaultSite;
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

QString SiteAddress::watchUrl(const QString &videoId)
{
    return site() + QStringLiteral("/watch?v=") + videoId;
}

QString SiteAddress::playlistPrefix()
{
    return site() + QStringLiteral("/playlist?");
}

bool SiteAddress::isSitePage(const QString &page)
{
    const QUrl url(page);
    const QString scheme = url.scheme();
    if (scheme != QStringLiteral("http") && scheme != QStringLiteral("https"))
        return false;
    QString siteHost = QUrl(site()).host().toLower();
    if (siteHost.startsWith(QStringLiteral("www.")))
        siteHost.remove(0, 4);
    const QString host = url.host().toLower();
    // The added dot keeps a host such as notyoutube.com from passing as a subdomain.
    return !siteHost.isEmpty()
        && (host == siteHost || host.endsWith(QLatin1Char('.') + siteHost));
}

QString SiteAddress::downloadUrl(const QString &videoId, const QString &page)
{
    // Text without either prefix falls through to the watch address.
    const bool ownPage = (page.startsWith(QStringLiteral("http://"))
                          || page.startsWith(QStringLiteral("https://")))
        && (!isSitePage(page) || videoId.isEmpty());
    return ownPage ? page : watchUrl(videoId);
}
