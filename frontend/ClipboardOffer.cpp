#include "frontend/ClipboardOffer.h"

#include "engine/SiteAddress.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {
// The site's short links carry the video's id as their path.
const QString ShortLinkHost = QStringLiteral("youtu.be");
} // namespace

bool ClipboardOffer::isVideoAddress(const QString &text)
{
    // One address alone, not a line of text that holds one.
    if (text.isEmpty() || text.contains(QRegularExpression(QStringLiteral("\\s"))))
        return false;
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    const QString path = url.path();
    const QUrlQuery query(url);
    const QString host = url.host().toLower();
    if (host == ShortLinkHost || host == QStringLiteral("www.") + ShortLinkHost)
        return path.size() > 1 && !path.mid(1).contains(QLatin1Char('/'));
    if (!SiteAddress::isSitePage(text))
        return false;
    if (path == QLatin1String("/watch"))
        return !query.queryItemValue(QStringLiteral("v")).isEmpty();
    if (path == QLatin1String("/playlist"))
        return !query.queryItemValue(QStringLiteral("list")).isEmpty();
    for (const char *kind : {"/shorts/", "/live/", "/embed/"})
        if (path.startsWith(QLatin1String(kind)) && path.size() > int(qstrlen(kind)))
            return true;
    return false;
}

QString ClipboardOffer::offer(const QString &clipboardText, const QString &boxText, bool boxFocused)
{
    const QString address = clipboardText.trimmed();
    if (!watch || !isVideoAddress(address) || offered.contains(address))
        return {};
    const QString shown = boxText.trimmed();
    // Already there, put by the user or copied from the box itself.
    if (shown == address) {
        offered.insert(address);
        return {};
    }
    const bool usersText = !shown.isEmpty() && shown != lastOffered;
    if (usersText || (boxFocused && !shown.isEmpty()))
        return {};
    offered.insert(address);
    lastOffered = address;
    return address;
}
