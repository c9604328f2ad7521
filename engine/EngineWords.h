#pragma once
// The engine's words: the arguments the driver writes and the texts it reads
// or sends, each in one place.
#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace EngineWords {

// The engine executable's base name ("yt-dlp.exe" on Windows).
#ifdef Q_OS_WIN
inline const QString ExeName = QStringLiteral("yt-dlp.exe");
#else
inline const QString ExeName = QStringLiteral("yt-dlp");
#endif

// One line per video: duration, title, uploader, id and the video's own
// address, joined by Separator. The texts are printed JSON-quoted ("j"), so a
// title holding the separator, a quote, a slash or a line break still comes
// as one line and reads back as the site has it; a text the engine does not
// know prints as "" (the default after "|"). The duration stays bare: seconds,
// maybe with a fraction, or "NA" when the site gives none (lives, premieres).
// The uploader: flat entries of some sites name only the channel, a
// playlist's entries maybe only the playlist's uploader. The address: a
// listed entry's own address, which a later download takes. The engine gives
// a flat entry's url as its webpage_url too, while a video looked up in full
// has the media file's short-lived address as its url.
inline const QString Separator = QString::fromUtf8("\xE2\x82\xAC@"); // "€@"
inline const QString PrintTemplate = QString::fromUtf8(
    "%(duration)s\xE2\x82\xAC@%(title|)j\xE2\x82\xAC@%(uploader,channel,playlist_uploader|)j"
    "\xE2\x82\xAC@%(id|)j\xE2\x82\xAC@%(webpage_url,url|)j");

// Searches and whole playlists are listed from the site's list pages alone,
// without a look-up per entry, and each page's lines are printed as it comes.
inline const QStringList FlatListing{QStringLiteral("--flat-playlist"), QStringLiteral("--lazy-playlist")};
inline const QString SearchKey = QStringLiteral("ytsearch");
// Every run: a configuration file of the user's could silence the progress
// lines or change the formats a choice fetches.
inline const QString IgnoreConfig = QStringLiteral("--ignore-config");
// The user's way past the site's sign-in wall, and the pause between requests.
inline const QString CookiesFromBrowser = QStringLiteral("--cookies-from-browser");
inline const QString CookiesFile = QStringLiteral("--cookies");
inline const QString CookieCopyName = QStringLiteral("cookies.txt");
inline const QString SleepRequests = QStringLiteral("--sleep-requests");
inline const QString SleepInterval = QStringLiteral("--sleep-interval");

// Lines the driver looks for.
inline const QString DownloadMarker = QStringLiteral("[download]");
inline const QString ExtractAudioMarker = QStringLiteral("[ExtractAudio]");
inline const QString MetadataMarker = QStringLiteral("[Metadata]");
inline const QString ThumbnailsMarker = QStringLiteral("[ThumbnailsConvertor]");
inline const QString ExtractDestination = QStringLiteral("[ExtractAudio] Destination: ");
inline const QString DownloadDestination = QStringLiteral("[download] Destination: ");
inline const QString MergingInto = QStringLiteral("[Merger] Merging formats into \"");
// "[SplitChapters] Chapter 001; Destination: <part>"
inline const QString SplitChapter = QStringLiteral("[SplitChapters] Chapter ");
inline const QString PartDestination = QStringLiteral("; Destination: ");
inline const QString AlreadyDownloaded = QStringLiteral(" has already been downloaded");
// A video the download archive lists ("[download] <title> has already been
// recorded in the archive"; "... in archive" in older engines).
inline const QStringList RecordedInArchive{QStringLiteral(" has already been recorded in the archive"),
                                           QStringLiteral(" has already been recorded in archive")};
inline const QString DeletingOriginal = QStringLiteral("Deleting original file");
inline const QString ErrorLineStart = QStringLiteral("ERROR:");
inline const QString WarningLineStart = QStringLiteral("WARNING:");
inline const QString NotAvailable = QStringLiteral("NA");
// Titles a flat listing gives entries the site no longer shows.
inline const QString PrivateVideo = QStringLiteral("[Private video]");
inline const QString DeletedVideo = QStringLiteral("[Deleted video]");
inline const QString CurrentVersionMarker = QStringLiteral("Current version:");
inline const QString UpToDateStart = QStringLiteral("yt-dlp is up to date");
inline const QString UpdatingStart = QStringLiteral("updating");
inline const QString WaitingStart = QStringLiteral("Waiting");
inline const QString UpdatedStart = QStringLiteral("updated yt-dlp");

// Texts the driver sends. They stay in English here, where they are compared
// and kept; shown() gives the words the user reads.
inline const QString Failed = QStringLiteral(QT_TRANSLATE_NOOP("EngineWords", "Failed"));
// What a single download that fetched nothing says.
inline const QString AlreadyThere = QStringLiteral(QT_TRANSLATE_NOOP("EngineWords", "Already in the folder"));
// What a download the archive lists says.
inline const QString DownloadedBefore = QStringLiteral(QT_TRANSLATE_NOOP("EngineWords", "Downloaded before"));
// A queue row waiting for one more try; %1: the time left ("2:59").
inline const QString SiteLimitWait =
    QStringLiteral(QT_TRANSLATE_NOOP("EngineWords", "The site limits requests: trying again in %1"));
inline const QString CheckingVersion = QStringLiteral(QT_TRANSLATE_NOOP("EngineWords", "Checking Version"));
inline const QString IsUpdated = QStringLiteral(QT_TRANSLATE_NOOP("EngineWords", "Video Engine is UPDATED.."));
inline const QString HasBeenUpdated =
    QStringLiteral(QT_TRANSLATE_NOOP("EngineWords", "Video Engine has been UPDATED.."));

// Messages for the user.
inline const QString EmptySearch = QStringLiteral(QT_TRANSLATE_NOOP("EngineWords", "Empty search string..."));
inline const QString NotValidUrl = QStringLiteral(QT_TRANSLATE_NOOP("EngineWords", "Not a valid URL"));
// %1: the duration text the engine printed.
inline const QString BadDuration =
    QStringLiteral(QT_TRANSLATE_NOOP("EngineWords",
                                     "The video engine printed \"%1\" as a duration, which is not "
                                     "a number of seconds."));
// %1: the engine file looked for in the program folder.
inline const QString EngineNotFound =
    QStringLiteral(QT_TRANSLATE_NOOP("EngineWords",
                                     "The video engine was not found. It was looked for as \"%1\" "
                                     "and as \"%2\" on the PATH."));
// %1: the engine file, %2: the system's reason.
inline const QString EngineNotStarted =
    QStringLiteral(QT_TRANSLATE_NOOP("EngineWords", "The video engine \"%1\" could not be started: %2"));
inline const QString NotExecutable =
    QStringLiteral(QT_TRANSLATE_NOOP("EngineWords",
                                     "the file may not be run. Make it executable (chmod +x) or "
                                     "fetch the engine again."));
// A run that failed without an "ERROR:" line. %1: the engine file, %2: the
// signal or exit code.
inline const QString EngineCrashed =
    QStringLiteral(QT_TRANSLATE_NOOP("EngineWords", "The video engine \"%1\" stopped unexpectedly (signal %2)."));
inline const QString EngineExitCode =
    QStringLiteral(QT_TRANSLATE_NOOP("EngineWords", "The video engine \"%1\" failed (exit code %2)."));
// %1: the user's cookies file, %2: the system's reason.
inline const QString CookieFileUnreadable =
    QStringLiteral(QT_TRANSLATE_NOOP("EngineWords",
                                     "The cookies file \"%1\" could not be read: %2. Choose it "
                                     "again in the settings."));
// %1: the program's private copy, %2: the system's reason.
inline const QString CookieFileNotCopied =
    QStringLiteral(QT_TRANSLATE_NOOP("EngineWords", "The cookies file could not be copied to \"%1\": %2"));
inline const QString NoPrivateFolder =
    QStringLiteral(QT_TRANSLATE_NOOP("EngineWords", "no private folder could be made there"));

// One of the texts above in the user's language.
inline QString shown(const QString &text)
{
    return QCoreApplication::translate("EngineWords", text.toUtf8().constData());
}

} // namespace EngineWords
