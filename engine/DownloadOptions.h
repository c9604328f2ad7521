#pragma once
// The download options beyond format and quality: subtitles, SponsorBlock,
// chapters, a time range, the speed limit, the download archive. Chosen in
// the settings window (the time range in the single-download panel), kept in
// the user's settings store, and taken into a download's arguments when the
// row is added or the single download starts, so that a changed setting never
// alters a row already waiting.
//
// The proxy is not among them: it reaches every engine run when it starts
// (EngineLaunch), so that it is never written into the kept list.
#include <QString>
#include <QStringList>

struct DownloadOptions {
    enum class Subtitles { Off, Beside, Embed };
    enum class SponsorBlock { Off, Mark, Remove };

    // Video downloads only.
    Subtitles subtitles = Subtitles::Off;
    QString subtitleLanguages = QStringLiteral("en"); // as --sub-langs takes it: "en,de"
    bool autoSubtitles = false;                        // auto-generated ones count

    SponsorBlock sponsorBlock = SponsorBlock::Off;
    // The engine's category names (sponsorCategoryNames()).
    QStringList sponsorCategories{QStringLiteral("sponsor")};
    // The SponsorBlock server, from the network settings; empty: the engine's own.
    QString sponsorBlockApi;

    bool embedChapters = false; // video
    bool splitChapters = false; // audio and video: one file per chapter

    // Only the single download has one: "h:mm:ss" (or m:ss, or seconds); both
    // empty: the whole video.
    QString rangeFrom;
    QString rangeTo;

    QString rateLimit; // as --limit-rate takes it ("2M"); empty: none

    // The file of --download-archive; empty: no archive.
    QString archiveFile;

    // The SponsorBlock categories the engine knows, in the order they are
    // offered: sponsor, selfpromo, interaction, intro, outro, preview,
    // music_offtopic.
    static QStringList sponsorCategoryNames();

    bool operator==(const DownloadOptions &o) const;
    bool operator!=(const DownloadOptions &o) const { return !(*this == o); }
};

// What the user types for an option, checked where it is typed: each returns
// an empty text when the value may reach the engine, otherwise the message
// to show. An empty value means "none" and is always accepted.
namespace OptionInput {
// "2M", "500K", "1.5M", "800000": a number of bytes a second with K, M or G.
QString rateLimitProblem(const QString &text);
// "socks5://127.0.0.1:9050", "http://proxy.example:3128": a scheme the engine
// knows, a host and a port. A name and password in it are refused: the
// address is kept in the settings store as it stands.
QString proxyProblem(const QString &text);
// "en", "en,de", "en.*,-live_chat", "all": language codes (the engine's
// patterns) separated by commas.
QString languagesProblem(const QString &text);
// The longest clock time accepted: 100 hours.
inline constexpr int MaxClockSeconds = 100 * 3600;
// A clock time "h:mm:ss", "m:ss" or seconds up to MaxClockSeconds; -1 when
// it is none.
int clockSeconds(const QString &text);
// From and To of a time range; either may be empty (from the start, to the
// end). From must come before To.
QString timeRangeProblem(const QString &from, const QString &to);
// The SponsorBlock server: an http or https address without a name and
// password, a query or a fragment.
QString sponsorBlockApiProblem(const QString &text);
} // namespace OptionInput
