#pragma once
// The settings window ("Config") and the owner of cfg.txt.
//
// How the main window works with it, without TConfig knowing its widgets:
//
//   * Start-up: create TConfig first (no parent), then in the main window's
//     creation call loadcfg(). It returns the values read (every default
//     applied) and also emits settingsLoaded() with them; the main window puts
//     them into its controls: pathdownload and its folder box, results, the
//     autoupdate and bnormalizar switches, the three lists.
//   * setSettingsProvider(): the main window hands over a function that
//     returns the current state of its controls (switches, list indexes,
//     result count). savecfg() calls it; the folder always comes from this
//     window's own folder box, whatever the provider puts in pathdownload.
//     Without a provider, savecfg() writes the values of the last load.
//   * savecfg(): writes cfg.txt (never losing the previous file); only when
//     that succeeded it emits pathdownloadChanged(folder), on which the main
//     window sets pathdownload and shows the folder in its own box. A failure
//     shows an error box and returns false. Call it from the main window's
//     close as well.
//   * The settings button: showModalFor(mainWindow) shows this window modally,
//     centred on the main window.
//   * The main window's "Change" button: changeFolder(mainWindow) runs the
//     folder dialog; on a confirmed folder it goes into this window's box and
//     is saved at once (so pathdownloadChanged() follows on success). Returns
//     true when a folder was confirmed.
//   * Site access (cookies and the pause between downloads) is kept in the
//     user's settings store, not in cfg.txt: loadcfg() reads it and savecfg()
//     writes it, each emitting siteAccessChanged(), which the main window
//     hands to the engine driver. showCookiesFor(mainWindow) opens the window
//     with the cookie choice focused, for a "use a browser's cookies" button.
//   * The download options (subtitles, SponsorBlock, chapters, the speed
//     limit, the archive), the proxy and clipboard watching are kept in the
//     settings store as well, and handed on the same way: loadcfg() and
//     savecfg() emit downloadOptionsChanged(), networkChanged() and
//     clipboardWatchingChanged(). "Save" refuses while one of them is typed
//     wrong; any other save keeps the value saved before in its place.
//   * The language is kept in the settings store too, and read by the
//     program's start only: a change shows at the next start.
#include "engine/SiteAccess.h"
#include "settings/CfgFile.h"
#include "settings/DownloadSettings.h"

#include <QDialog>
#include <functional>

class DownloadOptionsPage;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;

class TConfig : public QDialog {
    Q_OBJECT
public:
    using SettingsProvider = std::function<ClipvaneSettings()>;
    // Runs the folder dialog; returns the chosen folder or an empty text when
    // the user cancelled. Replaceable so tests need no real dialog.
    using FolderPicker = std::function<QString(QWidget *parent, const QString &startFolder)>;

    explicit TConfig(QWidget *parent = nullptr);

    ClipvaneSettings loadcfg();
    bool savecfg();

    void setSettingsProvider(SettingsProvider provider);
    int showModalFor(QWidget *mainWindow);
    // As showModalFor, with the focus on the cookie choice.
    int showCookiesFor(QWidget *mainWindow);
    bool changeFolder(QWidget *mainWindow);

    // The folder as shown in the window's box (downloadfolder).
    QString downloadfolder() const;
    // Puts a folder into the box, with the separator added; a folder holding
    // a line break is refused with a message and false.
    bool setDownloadFolder(const QString &folder, QWidget *messageParent = nullptr);
    // The values of the last load or save.
    ClipvaneSettings values() const { return current; }
    // The cookies and pause as the window shows them now.
    SiteAccess siteAccess() const;
    void setSiteAccess(const SiteAccess &access);
    // The download options as the window shows them, each value typed wrong
    // replaced by the one last loaded or saved.
    DownloadSettings downloadSettings() const;
    // The language chosen in the window: a catalogue's code, or empty for
    // the system's.
    QString language() const;

    // The system's folder picker (no title, no start folder).
    static QString pickFolderWithDialog(QWidget *parent, const QString &startFolder);
    static void setFolderPicker(FolderPicker picker);
    static FolderPicker folderPicker();

signals:
    void settingsLoaded(const ClipvaneSettings &values);
    void pathdownloadChanged(const QString &folder);
    // The cookies and pause were loaded or saved.
    void siteAccessChanged(const SiteAccess &access);
    // How many queue rows run at once (1 to 4) was loaded or saved.
    void downloadsAtOnceChanged(int count);
    // The download options were loaded or saved: what a row added or a
    // single download started from now on takes (archiveFile is set when
    // the archive is on).
    void downloadOptionsChanged(const DownloadOptions &options);
    // The proxy and the speed limit, for every engine run; empty: none.
    void networkChanged(const QString &proxy, const QString &rateLimit);
    void clipboardWatchingChanged(bool watch);
    // A save failed; the text is what the error box shows.
    void saveFailed(const QString &message);

public slots:
    void Button1Click();
    void Button3Click();
    void cookieFileButtonClick();

private:
    void buildSiteAccess(QVBoxLayout *layout);
    void buildLanguage(QVBoxLayout *layout);
    void showCookieSource();
    void emitDownloadSettings();

    QLabel *Label14 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button3 = nullptr;
    QComboBox *CookieSource = nullptr;
    QComboBox *CookieBrowserBox = nullptr;
    QLineEdit *CookieProfile = nullptr;
    QLineEdit *CookieFile = nullptr;
    QPushButton *CookieFileButton = nullptr;
    QSpinBox *PauseSeconds = nullptr;
    QSpinBox *AtOnce = nullptr;
    QCheckBox *WatchClipboard = nullptr;
    QComboBox *LanguageBox = nullptr;
    QTabWidget *Pages = nullptr;
    DownloadOptionsPage *DownloadPage = nullptr;
    // The download options last loaded or saved.
    DownloadSettings keptDownloads;
    ClipvaneSettings current;
    SettingsProvider provider;
};
