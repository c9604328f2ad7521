#include "engine/SiteAddress.h"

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
