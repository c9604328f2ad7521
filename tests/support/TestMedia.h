#pragma once
// Small media files and web pages made on the spot with ffmpeg, so the real
// engine has something to list and fetch from a local server.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace TestMedia {

// The line the real engine prints for the JSON-LD page of makeTestMedia() with
// the listing template "%(duration)s€@%(title)s€@%(uploader)s€@%(id)s".
inline const QString JsonLdListingLine = QStringLiteral("90.0€@Terror Tales €@ part 2€@Lab Uploader€@ld");

// Each maker writes dir/name and returns its path, or an empty text with the
// reason in *error.
QString makeMp4(const QString &dir, const QString &name = QStringLiteral("clip.mp4"), double seconds = 2.0,
                QString *error = nullptr);   // H.264 picture + AAC tone
QString makeWebm(const QString &dir, const QString &name = QStringLiteral("clip2.webm"), double seconds = 2.0,
                 QString *error = nullptr);  // VP8 picture + Opus tone
QString makeMp3(const QString &dir, const QString &name, const QString &title, double seconds = 2.0,
                int kbps = 128, QString *error = nullptr); // a tone with an ID3v2.3 title tag
QString makeThumbnail(const QString &dir, const QString &name = QStringLiteral("thumb.webp"),
                      QString *error = nullptr);

// The largest absolute sample of a file's audio as ffmpeg decodes it (to
// floats, so an overshoot past full scale shows); -1 when it cannot be read.
double measuredPeak(const QString &file);
// The seconds of audio ffmpeg decodes from a file; -1 when it cannot be read.
double decodedSeconds(const QString &file);

// A page describing one video as schema.org JSON-LD, as video sites do.
struct VideoPage {
    QString title;
    QString author;
    QString duration = QStringLiteral("PT1M30S"); // ISO 8601
    QUrl contentUrl;
    QUrl embedUrl;
    QUrl thumbnailUrl;
    QString description = QStringLiteral("A short test clip.");
};
QString jsonLdPage(const VideoPage &page);
// A page with only OpenGraph tags (og:title, og:video).
QString openGraphPage(const QString &title, const QUrl &video);
// A page holding several videos: the engine lists it as a playlist.
QString playlistPage(const QString &title, const QList<QUrl> &videos);
// A podcast feed (RSS 2.0 with iTunes tags), which the engine's generic
// extractor lists as a playlist whose entries have no id.
struct FeedItem {
    QString title;
    QUrl link;
    QString duration; // itunes:duration ("213", "1:02:03.5"); empty: none
};
QString rssFeed(const QString &title, const QList<FeedItem> &items);
// Writes text (UTF-8) to dir/name; returns the path or empty.
QString writePage(const QString &dir, const QString &name, const QString &html);

// The site the recorded transcripts came from, served at base:
//   clip.mp4, clip2.webm, thumb.webp, tone.mp3 (title "Tone €@ title"),
//   ld.html    JSON-LD: "Terror Tales €@ part 2" by "Lab Uploader", PT1M30S,
//              content and embed clip.mp4, thumbnail thumb.webp (id "ld")
//   og.html    OpenGraph: "Og Clip Title", video clip.mp4
//   index.html "Two clips": clip.mp4 and clip2.webm (ids index-1, index-2)
bool makeTestMedia(const QString &dir, const QUrl &base, QString *error = nullptr);

} // namespace TestMedia
