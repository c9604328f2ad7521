#include "support/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace TestMedia {

namespace {

QString ffmpeg(const QString &dir, const QString &name, QStringList args, QString *error)
{
    const QString out = QDir(dir).filePath(name);
    args.prepend(QStringLiteral("-y"));
    args.prepend(QStringLiteral("error"));
    args.prepend(QStringLiteral("-loglevel"));
    args.prepend(QStringLiteral("-nostdin"));
    args << out;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("ffmpeg"), args);
    if (!p.waitForStarted() || !p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit
        || p.exitCode() != 0 || !QFile::exists(out)) {
        if (error)
            *error = QStringLiteral("ffmpeg failed for %1: %2%3")
                         .arg(name, p.errorString(), QString::fromUtf8(p.readAll()));
        return {};
    }
    return out;
}

QStringList tone(double seconds, int hz)
{
    return {"-f", "lavfi", "-i", QStringLiteral("sine=frequency=%1:duration=%2").arg(hz).arg(seconds)};
}

QStringList picture(double seconds, const char *colour)
{
    return {"-f", "lavfi", "-i", QStringLiteral("color=c=%1:s=160x120:d=%2:r=10").arg(colour).arg(seconds)};
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

double measuredPeak(const QString &file)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral("ffmpeg"),
            {"-nostdin", "-hide_banner", "-i", file, "-af", "astats", "-f", "null", "-"});
    if (!p.waitForStarted() || !p.waitForFinished(60000))
        return -1;
    const QString out = QString::fromUtf8(p.readAll());
    const int overall = out.lastIndexOf(QStringLiteral("] Overall"));
    if (overall < 0)
        return -1;
    static const QRegularExpression level(QStringLiteral("(Min|Max) level: (-?[0-9.]+)"));
    double peak = -1;
    auto it = level.globalMatch(out, overall);
    int found = 0;
    while (it.hasNext() && found < 2) {
        peak = std::max(peak, std::fabs(it.next().captured(2).toDouble()));
        ++found;
    }
    return found == 2 ? peak : -1;
}

double decodedSeconds(const QString &file)
{
    // Mono 16-bit samples at 48 kHz: two bytes a sample.
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "error", "-i", file, "-vn", "-ac", "1", "-ar", "48000",
                                       "-f", "s16le", "-"});
    if (!p.waitForStarted())
        return -1;
    qint64 bytes = 0;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable() > 0) {
        p.waitForReadyRead(1000);
        bytes += p.readAllStandardOutput().size();
    }
    return p.exitCode() == 0 && bytes > 0 ? double(bytes) / (2 * 48000) : -1;
}

QString makeMp4(const QString &dir, const QString &name, double seconds, QString *error)
{
    return ffmpeg(dir, name,
                  tone(seconds, 440) + picture(seconds, "blue")
                      + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac",
                                    "-b:a", "64k", "-shortest", "-movflags", "+faststart"},
                  error);
}

QString makeWebm(const QString &dir, const QString &name, double seconds, QString *error)
{
    return ffmpeg(dir, name,
                  tone(seconds, 660) + picture(seconds, "red")
                      + QStringList{"-c:v", "libvpx", "-b:v", "100k", "-c:a", "libopus", "-b:a", "48k", "-shortest"},
                  error);
}

QString makeMp3(const QString &dir, const QString &name, const QString &title, double seconds, int kbps,
                QString *error)
{
    return ffmpeg(dir, name,
                  tone(seconds, 440)
                      + QStringList{"-c:a", "libmp3lame", "-b:a", QStringLiteral("%1k").arg(kbps), "-id3v2_version",
                                    "3", "-metadata", QStringLiteral("title=") + title},
                  error);
}

QString makeThumbnail(const QString &dir, const QString &name, QString *error)
{
    return ffmpeg(dir, name, {"-f", "lavfi", "-i", "color=c=green:s=64x64:d=1", "-frames:v", "1"}, error);
}

QString jsonLdPage(const VideoPage &page)
{
    QJsonObject video{{"@context", "https://schema.org"},
                      {"@type", "VideoObject"},
                      {"name", page.title},
                      {"description", page.description},
                      {"uploadDate", "2024-01-01T00:00:00Z"},
                      {"duration", page.duration},
                      {"author", QJsonObject{{"@type", "Person"}, {"name", page.author}}}};
    if (page.contentUrl.isValid())
        video.insert("contentUrl", page.contentUrl.toString());
    if (page.embedUrl.isValid())
        video.insert("embedUrl", page.embedUrl.toString());
    if (page.thumbnailUrl.isValid())
        video.insert("thumbnailUrl", page.thumbnailUrl.toString());
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n"
                          "<script type=\"application/ld+json\">\n%2</script>\n"
                          "</head><body><h1>%1</h1></body></html>\n")
        .arg(escaped(page.title), QString::fromUtf8(QJsonDocument(video).toJson()));
}

QString openGraphPage(const QString &title, const QUrl &video)
{
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                          "<meta property=\"og:title\" content=\"%1\">\n"
                          "<meta property=\"og:video\" content=\"%2\">\n"
                          "<meta property=\"og:video:type\" content=\"video/mp4\">\n"
                          "<title>%1</title></head><body></body></html>\n")
        .arg(escaped(title), escaped(video.toString()));
}

QString playlistPage(const QString &title, const QList<QUrl> &videos)
{
    QString body;
    for (const QUrl &v : videos)
        body += QStringLiteral("<video src=\"%1\"></video>\n").arg(escaped(v.toString()));
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
                          "<body>\n%2</body></html>\n")
        .arg(escaped(title), body);
}

QString rssFeed(const QString &title, const QList<FeedItem> &items)
{
    QString xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("rss"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    const QString itunes = QStringLiteral("http://www.itunes.com/dtds/podcast-1.0.dtd");
    w.writeNamespace(itunes, QStringLiteral("itunes"));
    w.writeStartElement(QStringLiteral("channel"));
    w.writeTextElement(QStringLiteral("title"), title);
    w.writeTextElement(QStringLiteral("description"), title);
    for (const FeedItem &item : items) {
        w.writeStartElement(QStringLiteral("item"));
        w.writeTextElement(QStringLiteral("title"), item.title);
        w.writeTextElement(QStringLiteral("link"), item.link.toString());
        if (!item.duration.isEmpty())
            w.writeTextElement(itunes, QStringLiteral("duration"), item.duration);
        w.writeEndElement();
    }
    w.writeEndDocument();
    return xml;
}

QString writePage(const QString &dir, const QString &name, const QString &html)
{
    const QString path = QDir(dir).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(html.toUtf8()) < 0)
        return {};
    return path;
}

bool makeTestMedia(const QString &dir, const QUrl &base, QString *error)
{
    if (makeMp4(dir, QStringLiteral("clip.mp4"), 2.0, error).isEmpty()
        || makeWebm(dir, QStringLiteral("clip2.webm"), 2.0, error).isEmpty()
        || makeThumbnail(dir, QStringLiteral("thumb.webp"), error).isEmpty()
        || makeMp3(dir, QStringLiteral("tone.mp3"), QStringLiteral("Tone €@ title"), 2.0, 128, error).isEmpty())
        return false;

    VideoPage ld;
    ld.title = QStringLiteral("Terror Tales €@ part 2");
    ld.author = QStringLiteral("Lab Uploader");
    ld.contentUrl = base.resolved(QUrl(QStringLiteral("clip.mp4")));
    ld.embedUrl = ld.contentUrl;
    ld.thumbnailUrl = base.resolved(QUrl(QStringLiteral("thumb.webp")));
    const bool pages =
        !writePage(dir, QStringLiteral("ld.html"), jsonLdPage(ld)).isEmpty()
        && !writePage(dir, QStringLiteral("og.html"),
                      openGraphPage(QStringLiteral("Og Clip Title"), base.resolved(QUrl(QStringLiteral("clip.mp4")))))
                .isEmpty()
        && !writePage(dir, QStringLiteral("index.html"),
                      playlistPage(QStringLiteral("Two clips"), {base.resolved(QUrl(QStringLiteral("clip.mp4"))),
                                                                 base.resolved(QUrl(QStringLiteral("clip2.webm")))}))
                .isEmpty();
    if (!pages && error)
        *error = QStringLiteral("cannot write the pages into %1").arg(dir);
    return pages;
}

} // namespace TestMedia
