/*
 * Builds the word lists the download engine is run with, and recognises such a list when it comes
 * back. A download's list is always the address, the format part, the output template, the tag
 * options if the row has them, then the extra options; other functions here count on that order.
 * Refused input yields an empty list, never a partial one. To check a stored list, the code tries
 * the table choices, reads the remaining words back as options, rebuilds the list and compares.
 * The tables are constant and nothing else is kept between calls, so calls may come in any order.
 */
#include "engine/EngineArgs.h"

#include "engine/EngineWords.h"
#include "engine/SiteAddress.h"
#include "platform/CommandLine.h"

#include <QCoreApplication>
#include <QDir>

#include <optional>

namespace {

const QString kTitleTemplate = QStringLiteral("%(title)s.%(ext)s");
// Kept as ready-made words, not in the option strings, because "-id3v2_version 3" must reach the
// engine as one argument and words() would split it at the space.
const QStringList kTags{QStringLiteral("--embed-thumbnail"), QStringLiteral("--add-metadata"),
                        QStringLiteral("--postprocessor-args"), QStringLiteral("-id3v2_version 3")};

// One entry of the audio list. The row's position is the audioEntry index, so reordering the table
// changes what a given index means.
struct AudioRow {
    const char *entry;   // shown in the user's language
    const char *options; // between the address and the output part, as words
    // Not unique: the first two rows share one label, so a label can't be turned back into its
    // entry.
    const char *label;   // kept and compared in English, shown translated
    // Whether kTags follows the output part; the WAV row goes without.
    bool tags;
};

// "Highest available" asks for the best audio-only stream, else the best
// stream that has sound with its picture (a page may offer no audio alone);
// without a quality the encoder would fall back to its middle VBR setting, so
// it gets the top one.
const AudioRow kAudio[] = {
    {QT_TRANSLATE_NOOP("DownloadArgs", "MP3 Highest available (Recommended)"),
     " --user-agent default -i --no-playlist -f ba/b --extract-audio --audio-format mp3 --audio-quality 0 ",
     QT_TRANSLATE_NOOP("DownloadArgs", "MP3 320 (Best Quality)"), true},
    {QT_TRANSLATE_NOOP("DownloadArgs", "MP3  320 (Force Best Quality) "),
     " --user-agent default -i --no-playlist --extract-audio --audio-format mp3 --audio-quality 320k ",
     QT_TRANSLATE_NOOP("DownloadArgs", "MP3 320 (Best Quality)"), true},
    {QT_TRANSLATE_NOOP("DownloadArgs", "MP3  192 (Force High Quality) "),
     " --user-agent default -i --no-playlist --extract-audio --audio-format mp3 --audio-quality 192k ",
     QT_TRANSLATE_NOOP("DownloadArgs", "MP3 192 (High Quality)"), true},
    {QT_TRANSLATE_NOOP("DownloadArgs", "MP3  128 (Force Mid Quality)"),
     " --user-agent default -i --no-playlist --extract-audio --audio-format mp3 --audio-quality 128k ",
     QT_TRANSLATE_NOOP("DownloadArgs", "MP3 128 (Mid Quality)"), true},
    {QT_TRANSLATE_NOOP("DownloadArgs", "MP3  96   (Force Low Quality)"),
     " --user-agent default -i --no-playlist --extract-audio --audio-format mp3 --audio-quality 96k ",
     QT_TRANSLATE_NOOP("DownloadArgs", "MP3 96 (Low Quality)"), true},
    {QT_TRANSLATE_NOOP("DownloadArgs", "WAV Uncompressed"),
     " --user-agent default -i --no-playlist  --extract-audio --audio-format wav ",
     QT_TRANSLATE_NOOP("DownloadArgs", "WAV (Uncompressed)"), false},
};
// Taken from the table, so the range checks and the search in isOwnArguments() follow when a row
// is added.
constexpr int kAudioCount = int(sizeof kAudio / sizeof kAudio[0]);

//: The highest picture the video has.
const char *const kHeights[] = {QT_TRANSLATE_NOOP("DownloadArgs", "MAX"), "1080", "720", "480", "360", "240", "144"};
// Seven entries, so valid indexes are 0 to 6. Entry 0 is a word and not a number, which is why
// heightFilter() makes no filter from it.
constexpr int kHeightCount = int(sizeof kHeights / sizeof kHeights[0]);

// The two halves of a format selector. The height filter must come directly after the video half,
// since a bracketed filter applies to the stream named just before it.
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

// The engine reads "%" in an output value as a template field.
QString templateText(const QString &text)
{
    QString value = text;
    // A folder "50% off/" becomes "50%% off/". Only the folder passes through here; the templates
    // are appended afterwards, so that their own fields stay live.
    value.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return value;
}

// A folder holding "%" is written with "%%".
QStringList outputPart(const QString &folder)
{
    // Nothing is put between folder and title, so the folder must bring its own closing separator:
    // "music" would give "music%(title)s.%(ext)s".
    return {QStringLiteral("-o"), templateText(folder) + kTitleTemplate};
}

// The parts of a download split by its chapters: "<title> - 001 <chapter>.<ext>"
// beside the whole file, so that they read in order and name their chapter.
QString chapterTemplate(const QString &folder)
{
    // The "chapter:" prefix limits this template to the chapter parts; the plain "-o" from
    // outputPart() still names the whole file.
    return QStringLiteral("chapter:") + templateText(folder) + DownloadArgs::ChapterPartTemplate;
}

// The seconds of a clock time as the engine's time range takes them.
QString rangeSeconds(const QString &clock, const QString &none)
{
    // Blank means an open end, for which the caller supplies the number to use.
    return clock.trimmed().isEmpty() ? none : QString::number(OptionInput::clockSeconds(clock));
}

// The options' arguments after the choice's own; false when a value may not
// reach the engine. Subtitles and embedded chapters are for video only.
bool appendOptions(QStringList &args, const DownloadOptions &o, bool audio, const QString &folder)
{
    using DO = DownloadOptions;
    // With subtitles off, the languages are not even checked, and autoSubtitles has no effect.
    if (!audio && o.subtitles != DO::Subtitles::Off) {
        if (o.subtitleLanguages.trimmed().isEmpty() || !OptionInput::languagesProblem(o.subtitleLanguages).isEmpty())
            return false;
        // Embedding fetches the subtitles itself and removes their files once
        // they are inside the video; with --write-subs they would stay beside it.
        if (o.subtitles == DO::Subtitles::Beside)
            args << QStringLiteral("--write-subs");
        if (o.autoSubtitles)
            args << QStringLiteral("--write-auto-subs");
        // The list must be one word without spaces: "en, de" is passed as "en,de".
        args << QStringLiteral("--sub-langs") << o.subtitleLanguages.trimmed().remove(QLatin1Char(' '));
        if (o.subtitles == DO::Subtitles::Embed)
            args << QStringLiteral("--embed-subs");
    }
    // Switched on without a category, it adds nothing, and the server's address is not checked
    // either.
    if (o.sponsorBlock != DO::SponsorBlock::Off && !o.sponsorCategories.isEmpty()) {
        // Names must match exactly. This also keeps the comma-joined value unambiguous when
        // readOptions() splits it again.
        const QStringList known = DO::sponsorCategoryNames();
        for (const QString &category : o.sponsorCategories)
            if (!known.contains(category))
                return false;
        if (!OptionInput::sponsorBlockApiProblem(o.sponsorBlockApi).isEmpty())
            return false;
        args << (o.sponsorBlock == DO::SponsorBlock::Mark ? QStringLiteral("--sponsorblock-mark")
                                                          : QStringLiteral("--sponsorblock-remove"))
             << o.sponsorCategories.join(QLatin1Char(','));
        // The engine adds "/api/..." to the server's address.
        QString api = o.sponsorBlockApi.trimmed();
        // A loop, so that several closing slashes all go. An address left empty adds no option,
        // and the engine uses its own server.
        while (api.endsWith(QLatin1Char('/')))
            api.chop(1);
        if (!api.isEmpty())
            args << QStringLiteral("--sponsorblock-api") << api;
    }
    if (!audio && o.embedChapters)
        args << QStringLiteral("--embed-chapters");
    // Applies to audio as well, unlike embedded chapters. The second "-o" must stay right behind
    // the flag, because readOptions() takes the three words as one group.
    if (o.splitChapters)
        args << QStringLiteral("--split-chapters") << QStringLiteral("-o") << chapterTemplate(folder);
    // One filled end is enough. With the start blank and an end worth 90 seconds the value is
    // "*0-90"; a blank end becomes MaxClockSeconds, so both numbers are always written and
    // readOptions() can insist on two.
    if (!o.rangeFrom.trimmed().isEmpty() || !o.rangeTo.trimmed().isEmpty()) {
        if (!OptionInput::timeRangeProblem(o.rangeFrom, o.rangeTo).isEmpty())
            return false;
        args << QStringLiteral("--download-sections")
             << QLatin1Char('*') + rangeSeconds(o.rangeFrom, QStringLiteral("0")) + QLatin1Char('-')
                    + rangeSeconds(o.rangeTo, QString::number(OptionInput::MaxClockSeconds));
    }
    if (!o.rateLimit.trimmed().isEmpty()) {
        if (!OptionInput::rateLimitProblem(o.rateLimit).isEmpty())
            return false;
        args << QStringLiteral("--limit-rate") << o.rateLimit.trimmed();
    }
    if (!o.archiveFile.isEmpty()) {
        // The engine expands "~" and "$NAME" in the archive's name too.
        if (!DownloadArgs::folderProblem(o.archiveFile).isEmpty())
            return false;
        args << DownloadArgs::ArchiveOption << o.archiveFile;
    }
    // Reached too when no option was set, with args unchanged. On false, args may already hold
    // some options, so the caller must discard it.
    return true;
}

// Options read back from the arguments appendOptions() made; nothing when a
// word is not one of them. The values are checked when they are made again.
std::optional<DownloadOptions> readOptions(const QStringList &args)
{
    using DO = DownloadOptions;
    DO o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &word = args.at(i);
        // The value is fetched before it is known whether the word takes one; the flags below
        // continue without consuming it.
        const bool hasValue = i + 1 < args.size();
        const QString value = hasValue ? args.at(i + 1) : QString();
        if (word == QLatin1String("--write-subs")) {
            // "--write-subs" must not undo an "--embed-subs" read earlier. Embedding wins in
            // either order here; the later comparison settles whether the order was right.
            if (o.subtitles == DO::Subtitles::Off)
                o.subtitles = DO::Subtitles::Beside;
            continue;
        }
        if (word == QLatin1String("--write-auto-subs")) {
            o.autoSubtitles = true;
            continue;
        }
        if (word == QLatin1String("--embed-subs")) {
            o.subtitles = DO::Subtitles::Embed;
            continue;
        }
        if (word == QLatin1String("--embed-chapters")) {
            o.embedChapters = true;
            continue;
        }
        // Every word handled from here on needs a value, so one at the very end is refused.
        if (!hasValue)
            return std::nullopt;
        // Steps over the value, so the loop doesn't read it as an option of its own.
        ++i;
        if (word == QLatin1String("--sub-langs")) {
            o.subtitleLanguages = value;
        } else if (word == QLatin1String("--sponsorblock-mark") || word == QLatin1String("--sponsorblock-remove")) {
            o.sponsorBlock = word.endsWith(QLatin1String("mark")) ? DO::SponsorBlock::Mark : DO::SponsorBlock::Remove;
            o.sponsorCategories = value.split(QLatin1Char(','));
        } else if (word == QLatin1String("--sponsorblock-api")) {
            o.sponsorBlockApi = value;
        } else if (word == QLatin1String("--split-chapters") && value == QLatin1String("-o")) {
            // The part's template follows; made again from the folder.
            o.splitChapters = true;
            // Skips the template, the third word of the group. If it is missing, the loop just
            // ends, and the rebuilt list, which has it, will not match.
            ++i;
        } else if (word == QLatin1String("--download-sections") && value.startsWith(QLatin1Char('*'))) {
            // "*30-90" gives "30" and "90". Anything but exactly two parts is refused, as
            // appendOptions() never writes it.
            const QStringList ends = value.mid(1).split(QLatin1Char('-'));
            if (ends.size() != 2)
                return std::nullopt;
            o.rangeFrom = ends.at(0);
            o.rangeTo = ends.at(1);
        } else if (word == QLatin1String("--limit-rate")) {
            o.rateLimit = value;
        } else if (word == DownloadArgs::ArchiveOption) {
            o.archiveFile = value;
        } else {
            // One unknown word rejects the whole list, so no foreign option can slip through
            // unnoticed.
            return std::nullopt;
        }
    }
    return o;
}

QStringList words(const char *options)
{
    // Skipping empty parts makes the leading, trailing and doubled spaces in the table harmless.
    // There is no quoting, so a value with a space can't be written there.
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
        list << QCoreApplication::translate("DownloadArgs", row.entry);
    return list;
}

QStringList heightEntries()
{
    QStringList list;
    for (const char *h : kHeights)
        list << QString::fromLatin1(h);
    // Only the first entry is a translatable word; the numbers are shown as they are.
    list.first() = QCoreApplication::translate("DownloadArgs", kHeights[0]);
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

QString shownAudioLabel(const QString &label)
{
    // The English label is itself the lookup key, so its text must match the table's exactly.
    // Without a translation Qt returns the label unchanged.
    return QCoreApplication::translate("DownloadArgs", label.toUtf8().constData());
}

QString heightFilter(int heightEntry)
{
    // Entry 2 gives "[height<=720]". "MAX" and an index out of range both give an empty text, so
    // callers that must tell them apart check the index first.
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
    // "$" is refused anywhere but "~" only in front, since only there does it stand for the home
    // folder. "%" is accepted because templateText() can escape it.
    if (folder.contains(QLatin1Char('$')))
        return QCoreApplication::translate("DownloadArgs",
                                           "The download folder \"%1\" contains \"$\", which the download "
                                           "engine would read as the start of a variable name and save "
                                           "somewhere else. Please choose a download folder without \"$\".")
            .arg(folder);
    if (folder.startsWith(QLatin1Char('~')))
        return QCoreApplication::translate("DownloadArgs",
                                           "The download folder \"%1\" begins with \"~\", which the download "
                                           "engine would replace with your home folder. Please choose a "
                                           "download folder that does not begin with \"~\".")
            .arg(folder);
    return {};
}

QString archiveFile(const QString &settingsFolder)
{
    return QDir(settingsFolder).filePath(QStringLiteral("archive.txt"));
}

bool isOwnArguments(const VYKYTitem &item, const QStringList &arguments, const QString &ownArchive)
{
    if (arguments.isEmpty())
        return false;
    // The choice's own arguments come first; what follows is read back as
    // options, which must then make exactly these arguments.
    const auto matches = [&](DownloadChoice c) {
        // Built with the choice's initial options. It is empty when the item's folder is refused,
        // so no list is accepted for such an item.
        const QStringList base = downloadArguments(c, item.videoId, item.folder, item.webpage);
        if (base.isEmpty() || base.size() > arguments.size() || arguments.mid(0, base.size()) != base)
            return false;
        const std::optional<DownloadOptions> options = readOptions(arguments.mid(base.size()));
        // The paths are compared as text, so ownArchive must be spelled just as it was when the
        // row was made. With the default empty ownArchive, any archive is refused.
        if (!options || (!options->archiveFile.isEmpty() && options->archiveFile != ownArchive))
            return false;
        c.options = *options;
        // The rebuild catches what reading alone lets through: wrong order, repeats, invalid
        // values. An audio list ending in "--embed-chapters" can be read, but is never made for
        // audio, so it is refused.
        return downloadArguments(c, item.videoId, item.folder, item.webpage) == arguments;
    };
    // Starts as an audio choice: 6 audio entries are tried, then 3 formats with 7 heights each.
    // Normalising is not tried, as it never shows in the arguments. The lambda takes its own copy,
    // so options read in one try don't reach the next.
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

QStringList withoutArchive(const QStringList &arguments)
{
    QStringList out = arguments;
    const qsizetype at = out.indexOf(ArchiveOption);
    // Index 0 is the address and -1 means not found, so both leave the list alone. The option goes
    // together with its value, or the path would remain as a stray word.
    if (at > 0 && at + 1 < out.size())
        out.remove(at, 2);
    return out;
}

} // namespace DownloadArgs

QStringList downloadArguments(const DownloadChoice &choice, const QString &videoId,
                              const QString &folder, const QString &webpage)
{
    // Checked before anything is built, since the folder goes into the output templates.
    if (!DownloadArgs::folderProblem(folder).isEmpty())
        return {};
    const QString address = SiteAddress::downloadUrl(videoId, webpage);
    QStringList args;
    if (choice.audio) {
        if (choice.audioEntry < 0 || choice.audioEntry >= kAudioCount)
            return {};
        const AudioRow &row = kAudio[choice.audioEntry];
        // The address must stay first: withoutArchive() never looks for the option at index 0.
        args = QStringList{address} + words(row.options) + outputPart(folder)
               + (row.tags ? kTags : QStringList());
    } else {
        if (choice.formatEntry < 0 || choice.formatEntry >= kVideoCount || choice.heightEntry < 0
            || choice.heightEntry >= kHeightCount)
            return {};
        const VideoRow &row = kVideo[choice.formatEntry];
        // The selector is a single argument. MP4 at entry 2 gives
        // "bestvideo[ext=mp4][height<=720]+bestaudio[ext=m4a]/best[ext=mp4]/best".
        args = QStringList{address, QStringLiteral("-f"),
                           QString::fromLatin1(row.video) + DownloadArgs::heightFilter(choice.heightEntry)
                               + QString::fromLatin1(row.audio)}
               + outputPart(folder);
    }
    // Drops the words already appended, so that a download never starts with some of its options
    // missing.
    if (!appendOptions(args, choice.options, choice.audio, folder))
        return {};
    return args;
}

// The result's fields for the kind not chosen are carried over, so an audio item keeps FormatVideo
// and SizeVideo, and a video item keeps FormatAudio and Normalize.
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
        // Holds the filter text itself, such as "[height<=720]", and is empty for "MAX".
        item.SizeVideo = DownloadArgs::heightFilter(choice.heightEntry);
        item.Normalize = result.Normalize;
    }
    item.webpage = result.webpage;
    // A refused choice shows only here, as an empty list; the item is returned all the same, so
    // the caller has to look. The webpage and folder are kept beside it because isOwnArguments()
    // needs them to rebuild the list.
    item.Sufijo = downloadArguments(choice, result.videoId, folder, result.webpage);
    item.folder = folder;
    return item;
}

namespace QueryArgs {

// Searches and whole playlists are listed flat: from the site's list pages
// alone, each page's lines printed as it comes.
QStringList search(const QString &words, int count)
{
    // Key, count, colon and words form one argument: 10 and "blue sky" end in "10:blue sky",
    // spaces included.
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
    // The flag decides for an address that names both a video and a playlist. Only the playlist
    // case is listed flat; a single video is looked up in full.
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
