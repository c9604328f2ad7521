#pragma once
// The settings file cfg.txt: seven positional lines, no keys.
//
//   1  download folder (absolute, ends in the separator)
//   2  "Y" when the engine is updated at start
//   3  "Y" when downloaded MP3 files are normalised
//   4  audio quality list index
//   5  video quality (picture height) list index
//   6  video container list index
//   7  number of search results (0 means 20)
//
// Written as UTF-8 without a byte order mark, every line ended by CR LF; read
// with LF or CR LF. Reading never fails: a missing line reads as empty and
// every line has a default.
#include <QByteArray>
#include <QString>

struct ClipvaneSettings {
    QString pathdownload;     // line 1, always ends in the separator once read
    bool autoupdate = false;  // line 2
    bool normalize = false;   // line 3
    int audioEntry = 0;       // line 4
    int videoHeightEntry = 0; // line 5
    int videoFormatEntry = 0; // line 6
    int results = 20;         // line 7

    bool operator==(const ClipvaneSettings &o) const
    {
        return pathdownload == o.pathdownload && autoupdate == o.autoupdate
            && normalize == o.normalize && audioEntry == o.audioEntry
            && videoHeightEntry == o.videoHeightEntry && videoFormatEntry == o.videoFormatEntry
            && results == o.results;
    }
    bool operator!=(const ClipvaneSettings &o) const { return !(*this == o); }
};

namespace CfgFile {
inline constexpr char FileName[] = "cfg.txt";
// Beside cfg.txt while a save is written; renamed over it once complete.
inline constexpr char TempFileName[] = "cfg.txt.tmp";
inline constexpr int DefaultResults = 20;
// Seven lines of settings never come near this; the rest of a file that
// grew past it is not read.
inline constexpr qint64 MaxReadBytes = 1024 * 1024;
}

// The folder with the separator added when it lacks one.
QString withTrailingSeparator(const QString &folder);

// Line 1 as read: an empty or relative line gives the default folder; a
// missing trailing separator is added.
QString readFolderLine(const QString &line, const QString &defaultFolder);

// A line break inside the folder would shift the six lines after it.
bool folderFitsCfg(const QString &folder);

// Lines 4 to 7: "0" is put in front, so an empty line reads as 0; anything
// that is then not a whole number (a written -1, letters, blanks) gives
// fallback.
int readNumberLine(const QString &line, int fallback);

// defaultFolder is what an empty or unusable line 1 gives (the music folder
// with its separator).
ClipvaneSettings parseCfg(const QByteArray &bytes, const QString &defaultFolder);
QByteArray serializeCfg(const ClipvaneSettings &s);

// Where cfg.txt (and the local copy of the release file) live: the program's
// folder when it can be written, else the user's configuration folder for
// this program (an installed program's folder is not writable for its user).
QString chooseSettingsFolder(const QString &programFolder, const QString &userConfigFolder);
// The user's configuration folder for this program, ending in the separator.
QString userSettingsFolder();
// chooseSettingsFolder(GetUserProfile(), userSettingsFolder()), or the
// override when one is set; ends in the separator.
QString settingsFolder();
// Tests point the settings at a folder of their own; an empty text clears it.
void setSettingsFolderOverride(const QString &folder);
QString cfgFilePath();
// The download archive beside the settings: what was downloaded with the
// archive on, so that it is skipped next time.
QString downloadArchivePath();

// The default download folder: the music folder with its separator.
QString defaultDownloadFolder();

// Reads path (its first MaxReadBytes); a missing or unreadable file reads as
// an empty one.
ClipvaneSettings readCfgFile(const QString &path, const QString &defaultFolder);

// Writes bytes to a temporary file beside path and renames it over path, so
// that a failed write leaves the previous file whole. On failure returns
// false and sets error to a text for the user.
bool writeFileReplacing(const QString &path, const QByteArray &bytes, QString *error);
