#pragma once
// One video as the program knows it: a listing entry or a queue item.
#include <QString>
#include <QStringList>
#include <QVector>

// Progress and stage codes carried by percentaje / Percent.
namespace StageCode {
constexpr int Waiting = 0;
constexpr int Done = 100;
constexpr int ExtractingAudio = 200;
constexpr int WritingTags = 300;
constexpr int CoverArt = 400;
constexpr int Normalizing = 500; // 510..600: 500 + percent done
constexpr int Failed = 700;      // the engine run failed; the row may be retried
// Downloaded, but the normalisation could not be done (file missing, encoder
// missing or failing, cancelled); errorText says why. Counts as downloaded.
constexpr int NotNormalized = 710;
// Finished without a download: the engine found the file in the folder
// already. Counts as downloaded.
constexpr int AlreadyThere = 720;
// Finished without a download: the download archive lists the video, so the
// engine skipped it. Counts as downloaded; "Download again" fetches it
// without the archive.
constexpr int DownloadedBefore = 730;
// Waiting for one more try after the site limited requests from this
// address: 1000 + the whole seconds left until then.
constexpr int Paused = 1000;
} // namespace StageCode

struct VYKYTitem {
    int percentaje = 0;
    bool Downloaded = false;
    QString videoId;
    QString duration;
    QString title;
    QString author;
    QString AudioorVideo;
    QString FormatAudio;
    QString FormatVideo;
    QString SizeVideo;
    QString Normalize;
    QString Cover;
    // The engine's arguments for this download; empty for a listing entry.
    QStringList Sufijo;
    // The video's own page as the engine reported it (empty when it gave none):
    // what a download of an entry listed from any site fetches.
    QString webpage;
    // Download folder the item was queued with (ends in a separator).
    QString folder;
    // Last "ERROR:" line of a failed run, shown as the row's tooltip.
    QString errorText;
    // The finished file as the engine named it (its last destination, merge
    // or extraction line); empty until a run has named one.
    QString file;
    // The files a download split by its chapters became, in chapter order,
    // beside the whole file; empty when it was not split.
    QStringList parts;
    // The queue has waited once for this row after the site limited it; a
    // second such failure leaves the row failed.
    bool pausedOnce = false;
};

using ListVYKYTitem = QVector<VYKYTitem>;

// Appends with the counter pattern: the counter becomes the new item's index.
inline void appendItem(ListVYKYTitem &list, int &counter, const VYKYTitem &item)
{
    counter = list.size();
    list.append(item);
}
