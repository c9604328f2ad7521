#pragma once
// The download options the settings window keeps, and how the user's
// settings store holds them (group "DownloadOptions", never cfg.txt).
//
// Every value read back is checked again as if it had been typed: a store
// edited by hand, or by another version, never hands on a value the
// window would refuse; such a value reads as its default.
#include "engine/DownloadOptions.h"

#include <QList>
#include <QString>

class QSettings;

struct DownloadSettings {
    // Subtitles, SponsorBlock, chapters and the speed limit. The time range
    // belongs to one single download, the SponsorBlock server to the network
    // settings and the archive's file to the settings folder: none of them is
    // kept here.
    DownloadOptions options;
    // Remember what was downloaded and skip it next time.
    bool archive = false;
    // Every engine run that reaches the site goes through it; empty: none.
    QString proxy;

    bool operator==(const DownloadSettings &o) const
    {
        return options == o.options && archive == o.archive && proxy == o.proxy;
    }
    bool operator!=(const DownloadSettings &o) const { return !(*this == o); }
};

namespace DownloadSettingsStore {

// A SponsorBlock category: the engine's name and the one the user reads,
// with its key letter in the settings window (the English source, which
// the window translates).
struct Category {
    QString engineName;
    const char *shownName;
};
// In the order the window shows them.
const QList<Category> &sponsorCategories();

DownloadSettings read(const QSettings &store);
void write(QSettings &store, const DownloadSettings &settings);

// Whether the clipboard is watched for addresses (off unless chosen).
bool readClipboardWatching(const QSettings &store);
void writeClipboardWatching(QSettings &store, bool watch);

} // namespace DownloadSettingsStore
