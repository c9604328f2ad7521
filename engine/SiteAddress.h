#pragma once
// The video site's address, in one place. Tests point it at a local HTTP
// server through the environment variable CLIPVANE_SITE_URL (for example
// "http://127.0.0.1:8765"), so that watch addresses reach "/watch?v=ID" there.
#include <QString>

namespace SiteAddress {

inline constexpr const char *OverrideVariable = "CLIPVANE_SITE_URL";

// "https://www.youtube.com", or the override, without a trailing "/".
QString site();
// The site's watch address of one video: site() + "/watch?v=" + id.
QString watchUrl(const QString &videoId);
// The playlist page prefix: site() + "/playlist?".
QString playlistPrefix();
// True when page is an http or https address on the site's host (or one of
// its subdomains).
bool isSitePage(const QString &page);
// What a download of a listed video fetches: its own page when the engine
// reported one elsewhere than on the site or no id, otherwise the site's
// watch address of its id (the site's pages may come in many shapes; the
// watch address is the one the site always answers).
QString downloadUrl(const QString &videoId, const QString &page);

} // namespace SiteAddress
