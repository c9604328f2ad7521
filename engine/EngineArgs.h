#pragma once
// Every engine run's arguments, made here and nowhere else: the queries,
// the version and update runs, and a download from the user's choices (with
// the fields of its queue row). Pure functions: no widgets, no driver.
#include "engine/DownloadOptions.h"
#include "engine/VYKYTitem.h"

#include <QString>
#include <QStringList>

// One snapshot of the option controls, taken when items are added or a
// single download starts. Indexes are the list entries of the option panel.
struct DownloadChoice {
    bool audio = true;     // AudioVideo on "Audio" (tab 0)
    int audioEntry = 0;    // combobox3: 0 highest available ... 5 WAV
    int heightEntry = 0;   // ComboBox1: 0 "MAX", 1 "1080" ... 6 "144"
    int formatEntry = 0;   // ComboBox2: 0 "WEBM", 1 "MP4", 2 "MKV"
    bool normalize = false; // bnormalizar down
    DownloadOptions options; // the settings' options, and the single panel's time range
};

namespace DownloadArgs {

// The entry texts of the three lists, exactly as the user sees them.
QStringList audioEntries();  // combobox3
QStringList heightEntries(); // ComboBox1
QStringList formatEntries(); // ComboBox2

// "https://<site>/watch?v=<id>"
QString watchAddress(const QString &videoId);

// FormatAudio label of an audio entry ("MP3 320 (Best Quality)" ...): kept
// with the row and compared in English.
QString audioLabel(int audioEntry);
// A FormatAudio label in the user's language, for the list to show.
QString shownAudioLabel(const QString &label);
// "[height<=720]", or empty for "MAX".
QString heightFilter(int heightEntry);
// FormatVideo label: "WEBM[height<=720]", "MP4 MAX" ...
QString videoLabel(int formatEntry, int heightEntry);

// Empty when the folder can be handed to the engine as a download folder;
// otherwise the message to show. The engine expands "$NAME" and a leading
// "~" in its output template, so such a folder would not be the folder the
// user chose.
QString folderProblem(const QString &folder);

// The name of a part of a download split by its chapters, after the folder:
// "<title> - 001 <chapter title>.<ext>".
inline const QString ChapterPartTemplate = QStringLiteral("%(title)s - %(section_number)03d %(section_title)s.%(ext)s");
inline const QString ArchiveOption = QStringLiteral("--download-archive");
// The download archive kept in this settings folder.
QString archiveFile(const QString &settingsFolder);

// True when arguments are ones downloadArguments() makes for the item's id,
// page and folder with some choice of the lists and valid options. An
// archive other than ownArchive is refused: the engine appends to that file.
bool isOwnArguments(const VYKYTitem &item, const QStringList &arguments,
                    const QString &ownArchive = QString());
// The same arguments without the download archive: the row fetched again
// even though the archive lists it.
QStringList withoutArchive(const QStringList &arguments);

} // namespace DownloadArgs

// The engine's arguments for one download: the choice's format and quality,
// then its options. The address is the video's own page, or the site's watch
// address of its id (SiteAddress::downloadUrl). Empty when the folder is
// refused by folderProblem(), an index is out of range or an option's value
// is not one OptionInput accepts.
QStringList downloadArguments(const DownloadChoice &choice, const QString &videoId,
                              const QString &folder, const QString &webpage = QString());

// A new queue item from a results entry: descriptive fields, normalise mark
// and the folder it is queued with; its arguments are downloadArguments().
VYKYTitem makeQueueItem(const VYKYTitem &result, const DownloadChoice &choice,
                        const QString &folder);

// The arguments of the driver's own runs.
namespace QueryArgs {
// A keyword search of the site for count entries.
QStringList search(const QString &words, int count);
// The check of one video address (the video alone, never its playlist).
QStringList check(const QString &address);
// A listing of target: the whole playlist, or the video alone.
QStringList listing(const QString &target, bool playlist);
QStringList version();
QStringList update();
} // namespace QueryArgs
