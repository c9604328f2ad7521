#pragma once
// How the engine reaches the site for this user: the cookies it sends and
// the pause it keeps between requests and before each download. Chosen in
// the settings window and handed to the driver as plain values; the driver
// turns them into the engine's arguments for every look-up and download.
#include <QList>
#include <QString>
#include <QStringList>

struct SiteAccess {
    enum class Cookies { None, Browser, File };

    Cookies cookies = Cookies::None;
    QString browser;      // the engine's name of the browser ("firefox", ...)
    QString profile;      // the browser's profile; empty: its default one
    QString cookieFile;   // the user's cookies.txt; the engine only ever gets a copy
    int pauseSeconds = 0; // before each download; 0: no pause

    bool operator==(const SiteAccess &o) const
    {
        return cookies == o.cookies && browser == o.browser && profile == o.profile
            && cookieFile == o.cookieFile && pauseSeconds == o.pauseSeconds;
    }
    bool operator!=(const SiteAccess &o) const { return !(*this == o); }
};

// A browser the engine can read cookies from on this system.
struct CookieBrowser {
    QString engineName; // as --cookies-from-browser takes it
    QString shownName;
};
// Firefox first: its cookies need no desktop keyring.
const QList<CookieBrowser> &cookieBrowsers();

namespace SiteAccessLimits {
inline constexpr int MaxPauseSeconds = 600;
// The pause between the page requests of one look-up, whenever a pause is set.
inline constexpr int RequestPauseSeconds = 1;
} // namespace SiteAccessLimits

// The engine arguments for access, the cookies and the pause. A cookies file
// is copied into privateFolder first (owner-only), and the copy is what the
// engine gets: it writes its cookie jar back into the file it is handed.
// When the user's file cannot be copied, returns no arguments and sets
// *problem to what to tell the user.
QStringList siteAccessArguments(const SiteAccess &access, const QString &privateFolder,
                                QString *problem);
