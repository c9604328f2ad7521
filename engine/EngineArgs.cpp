#include "engine/EngineArgs.h"

#include "engine/EngineWords.h"
#include "engine/SiteAddress.h"
#include "platform/CommandLine.h"

namespace {

const QString kTitleTemplate = QStringLiteral("%(title)s.%(ext)s");
const QStringList kTags{QStringLiteral("--embed-thumbnail"), QStringLiteral("--add-metadata"),
                        QStringLiteral("--postprocessor-args"), QStringLiteral("-id3v2_version 3")};

struct AudioRow {
    const char *entry;
    const char *options; // between the address and the output part, as words
    const char *label;
    bool tags;
};

// "Highest available" asks for the best audio-only stream, else the best
// stream that has sound with its picture (a page may offer no audio alone);
// without a quality the encoder would fall back to its middle VBR setting, so
// it gets the top one.
const AudioRow kAudio[] = {
    {"MP3 Highest available (Recommended)",
     " --user-agent default -i --no-playlist -f ba/b --extract-audio --audio-format mp3 --audio-quality 0 ",
     "MP3 320 (Best Quality)", true},
    {"MP3  320 (Force Best Quality) ",
     " --user-agent default -i --no-playlist --extract-audio --audio-format mp3 --audio-quality 320k ",
     "MP3 320 (Best Quality)", true},
    {"MP3  192 (Force High Quality) ",
     " --user-agent default -i --no-playlist --extract-audio --audio-format mp3 --audio-quality 192k ",
     "MP3 192 (High Quality)", true},
    {"MP3  128 (Force Mid Quality)",
     " --user-agent default -i --no-playlist --extract-audio --audio-format mp3 --audio-quality 128k ",
     "MP3 128 (Mid Quality)", true},
    {"MP3  96   (Force Low Quality)",
     " --user-agent default -i --no-playlist --extract-audio --audio-format mp3 --audio-quality 96k ",
     "MP3 96 (Low Quality)", true},
    {"WAV Uncompressed",
     " --user-agent default -i --no-playlist  --extract-audio --audio-format wav ",
     "WAV (Uncompressed)", false},
};
constexpr int kAudioCount = int(sizeof kAudio / sizeof kAudio[0]);

const char *const kHeights[] = {"MAX", "1080", "720", "480", "360", "240", "144"};
constexpr int kHeightCount = int(sizeof kHeights / sizeof kHeights[0]);

struct VideoRow {
    const char *entry;
    const char *video; // before the height filter
    const char *audio; // after it
};
const VideoRow kVideo[] = {
    {"WEBM", "bestvideo", "+bestaudio/best"},
    {"MP4", "bestvideo[ext=mp4]", "+bestaudio[ext=m4a]/best[ext=mp4]/best"},
    {"MKV", "bestvideo[ext=webm]", "+bestaudio[ext=m4a]/best[ext=mp4]/best"},
};
constexpr int kVideoCount = int(sizeof kVideo / sizeof kVideo[0]);

// The engine reads "%" in the output value as a template field, so a folder
// holding one is written with "%%".
QStringList outputPart(const QString &folder)
{
    QString value = folder;
    value.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return {QStringLiteral("-o"), value + kTitleTemplate};
}

QStringList words(const char *options)
{
    return QString::fromLatin1(options).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// What every query prints: one line per video with its fields joined by the
// separator, skipping the download.
QStringList queryPart()
{
    return {QStringLiteral("--print"), EngineWords::PrintTemplate, QStringLiteral("--skip-download")};
}

} // namespace

namespace DownloadArgs {

QStringList audioEntries()
{
    QStringList list;
    for (const AudioRow &row : kAudio)
        list << QString::fromLatin1(row.entry);
    return list;
}

QStringList heightEntries()
{
    QStringList list;
    for (const char *h : kHeights)
        list << QString::fromLatin1(h);
    return list;
}

QStringList formatEntries()
{
    QStringList list;
    for (const VideoRow &row : kVideo)
        list << QString::fromLatin1(row.entry);
    return list;
}

QString watchAddress(const QString &videoId)
{
    return SiteAddress::watchUrl(videoId);
}

QString audioLabel(int audioEntry)
{
    if (audioEntry < 0 || audioEntry >= kAudioCount)
        return {};
    return QString::fromLatin1(kAudio[audioEntry].label);
}

QString heightFilter(int heightEntry)
{
    if (heightEntry <= 0 || heightEntry >= kHeightCount)
        return {};
    return QStringLiteral("[height<=") + QString::fromLatin1(kHeights[heightEntry])
           + QLatin1Char(']');
}

QString videoLabel(int formatEntry, int heightEntry)
{
    if (formatEntry < 0 || formatEntry >= kVideoCount)
        return {};
    const QString height = heightFilter(heightEntry);
    return QString::fromLatin1(kVideo[formatEntry].entry)
           + (height.isEmpty() ? QStringLiteral(" MAX") : height);
}

QString folderProblem(const QString &folder)
{
    if (folder.contains(QLatin1Char('$')))
        return QStringLiteral("The download folder \"%1\" contains \"$\", which the download "
                              "engine would read as the start of a variable name and save "
                              "somewhere else. Please choose a download folder without \"$\".")
            .arg(folder);
    if (folder.startsWith(QLatin1Char('~')))
        return QStringLiteral("The download folder \"%1\" begins with \"~\", which the download "
                              "engine would replace with your home folder. Please choose a "
                              "download folder that does not begin with \"~\".")
            .arg(folder);
    return {};
}

bool isOwnArguments(const VYKYTitem &item, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return false;
    const auto matches = [&](const DownloadChoice &c) {
        return downloadArguments(c, item.videoId, item.folder, item.webpage) == arguments;
    };
    DownloadChoice c;
    for (c.audioEntry = 0; c.audioEntry < kAudioCount; ++c.audioEntry)
        if (matches(c))
            return true;
    c.audio = false;
    for (c.formatEntry = 0; c.formatEntry < kVideoCount; ++c.formatEntry)
        for (c.heightEntry = 0; c.heightEntry < kHeightCount; ++c.heightEntry)
            if (matches(c))
                return true;
    return false;
}

} // namespace DownloadArgs

QStringList downloadArguments(const DownloadChoice &choice, const QString &videoId,
                              const QString &folder, const QString &webpage)
{
    if (!DownloadArgs::folderProblem(folder).isEmpty())
        return {};
    const QString address = SiteAddress::downloadUrl(videoId, webpage);
    if (choice.audio) {
        if (choice.audioEntry < 0 || choice.audioEntry >= kAudioCount)
            return {};
        const AudioRow &row = kAudio[choice.audioEntry];
        return QStringList{address} + words(row.options) + outputPart(folder)
               + (row.tags ? kTags : QStringList());
    }
    if (choice.formatEntry < 0 || choice.formatEntry >= kVideoCount || choice.heightEntry < 0
        || choice.heightEntry >= kHeightCount)
        return {};
    const VideoRow &row = kVideo[choice.formatEntry];
    return QStringList{address, QStringLiteral("-f"),
                       QString::fromLatin1(row.video) + DownloadArgs::heightFilter(choice.heightEntry)
                           + QString::fromLatin1(row.audio)}
           + outputPart(folder);
}

VYKYTitem makeQueueItem(const VYKYTitem &result, const DownloadChoice &choice,
                        const QString &folder)
{
    VYKYTitem item;
    item.videoId = result.videoId;
    item.duration = result.duration;
    item.title = result.title;
    item.author = result.author;
    item.Cover = result.Cover;
    if (choice.audio) {
        item.AudioorVideo = QStringLiteral("AUDIO");
        item.FormatAudio = DownloadArgs::audioLabel(choice.audioEntry);
        item.FormatVideo = result.FormatVideo;
        item.SizeVideo = result.SizeVideo;
        item.Normalize = choice.normalize ? QStringLiteral("X") : QString();
    } else {
        item.AudioorVideo = QStringLiteral("VIDEO");
        item.FormatAudio = result.FormatAudio;
        item.FormatVideo = DownloadArgs::videoLabel(choice.formatEntry, choice.heightEntry);
        item.SizeVideo = DownloadArgs::heightFilter(choice.heightEntry);
        item.Normalize = result.Normalize;
    }
    item.webpage = result.webpage;
    item.Sufijo = downloadArguments(choice, result.videoId, folder, result.webpage);
    item.folder = folder;
    return item;
}

namespace QueryArgs {

// Searches and whole playlists are listed flat: from the site's list pages
// alone, each page's lines printed as it comes.
QStringList search(const QString &words, int count)
{
    return queryPart() + EngineWords::FlatListing
           << EngineWords::SearchKey + QString::number(count) + QLatin1Char(':') + words;
}

// The check looks the one video up in full, going on past an error.
QStringList check(const QString &address)
{
    return QStringList{address, QStringLiteral("-i")} + queryPart() << QStringLiteral("--no-playlist");
}

QStringList listing(const QString &target, bool playlist)
{
    if (playlist)
        return queryPart() + EngineWords::FlatListing << target << QStringLiteral("--yes-playlist");
    return queryPart() << target << QStringLiteral("--no-playlist");
}

QStringList version()
{
    return {QStringLiteral("--version")};
}

QStringList update()
{
    return {QStringLiteral("--update")};
}

} // namespace QueryArgs
