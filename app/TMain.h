#pragma once
// The program's one main window: a frameless frame that owns the engine
// driver, the results and the download folder, and carries the panels of
// the download front end on its two tabs.
#include "engine/DownloadOptions.h"
#include "engine/EngineArgs.h"
#include "engine/EngineErrorText.h"
#include "engine/VYKYTitem.h"
#include "frontend/ClipboardOffer.h"

#include <QWidget>
#include <functional>

class Accordion;
class DownloadsPanel;
class EngineOffer;
class EngineUpdater;
class MessageReporter;
class OptionsPanel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QueueKeeper;
class SearchPanel;
class SinglePanel;
class TConfig;
class TjoyButton;
class Tsplashform;
class VYKYouTubeApi;

// Set once the main window has done its one-time start-up work; never
// cleared while the program runs (tests that build several windows reset it).
extern bool firstload;

class TMain : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 1024;
    static constexpr int ClientHeight = 821;

    // Config and splashform may be null (tests); the window then keeps the
    // defaults of its controls and shows no splash.
    TMain(TConfig *Config, Tsplashform *splashform, QWidget *parent = nullptr);
    ~TMain() override;

    // The once-per-run release check. It gets checkeada, which it sets
    // before anything else, and returns at once; answered(true) follows when
    // a newer release exists and the user wants it. Replaced in tests so that
    // nothing leaves the machine.
    using ReleaseCheck = std::function<void(TMain *window, bool &checkeada,
                                            std::function<void(bool)> answered)>;
    static ReleaseCheck releaseCheck;
    // The page opened after an accepted release offer.
    static QString downloadPageAddress();

    MessageReporter *reporter() const { return Reporter; }
    SearchPanel *searchPanel() const { return SearchP; }
    SinglePanel *singlePanel() const { return Urlp; }
    OptionsPanel *optionsPanel() const { return Options; }
    DownloadsPanel *downloadsPanel() const { return Downloads; }
    Accordion *panelGroup() const { return CategoryPanelGroup1; }
    EngineOffer *engineOffer() const { return Offer; }
    // What a row added now or a single download started now is made from:
    // the option panel's lists and switch, and the options of the settings.
    DownloadChoice downloadChoice() const;

    VYKYouTubeApi *vykyt = nullptr;
    VYKYTitem item;
    int SearchItemsCount = 0;
    ListVYKYTitem SearchList;
    QString pathdownload;
    bool checkeada = false;
    // Set from the first close request while the driver was busy until the
    // window really closes.
    bool closing = false;

    QWidget *Panel1 = nullptr;
    QLabel *Image1 = nullptr;
    TjoyButton *joyButton1 = nullptr;
    TjoyButton *bconfig = nullptr;
    TjoyButton *joyButton8 = nullptr;
    TjoyButton *bclose = nullptr;
    TjoyButton *vykdj = nullptr;
    TjoyButton *tamsel = nullptr;
    QWidget *Panel13 = nullptr;
    QLabel *Label14 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QWidget *Panel2 = nullptr;
    QWidget *Panel4 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Image3 = nullptr;
    QLabel *Image5 = nullptr;
    QWidget *Panel3 = nullptr;
    QLabel *Image4 = nullptr;
    QLabel *LversionDL = nullptr;
    // Which engine runs: beside the program, the engine kit or the system's.
    QLabel *LengineSource = nullptr;
    QLabel *mstat = nullptr;
    TjoyButton *bupdate = nullptr;
    TjoyButton *autoupdate = nullptr;
    QTabWidget *TBSearch = nullptr;
    QWidget *Searchs = nullptr;
    QWidget *TBDownloads = nullptr;

public slots:
    void FormActivate();
    void joyButton1Click();
    void bconfigClick();
    void joyButton8Click();
    void vykdjClick();
    void tamselClick();
    void bcloseClick();
    void Button1Click();
    void Button2Click();
    void bupdateClick();
    void autoupdateClick();
    void joyButton7Click();
    void TBSearchChange(int index);
    void AddDownloadClick();
    // A queue row changed: the overall progress in the status label.
    void MMyYoutubeEvent(quint64 id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // A link dropped from a browser goes into the address box and is listed.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool event(QEvent *event) override;

private:
    // The version label's text: "V. " and the engine's version.
    static QString versionText(const QString &version);
    // The frame (TMainFrame.cpp).
    void buildFrame();
    void fitToScreen();
    // Moves the window to at, or as near as keeps it wholly on that screen.
    void placeOnScreen(QPoint at);
    void buildTopBar();
    void buildFolderRow();
    void buildStatusBar();
    void buildTabs();
    void FormCreate();
    void FormClose();
    void Panel1MouseDown();
    void applySettings();
    void applyLooks();
    void showEngineSource();
    void restoreWindowState();
    void saveWindowState();
    void startEngineCheck();
    // What runs now, on the switches and tabs.
    void showRunState();
    void queueEnded();
    // The downloads a stop would end: the queue's running rows and the
    // single download (at least one, as the question is asked about one).
    int downloadsRunning() const;
    // The status label: text as far as it fits, whole (or text itself when
    // it had to be cut) on hovering.
    void showStatus(const QString &text, const QString &whole = QString());
    // An engine error line: a short sentence, the whole line on hovering.
    void showEngineProblem(const QString &line);
    // A search or listing that failed with no entry.
    void listingFailed(const QString &line);
    // A check that found no video: the status label, and the message of a
    // failure the program can tell what to do about.
    void checkFailed(const QString &line);
    // Opens what gets past a known failure.
    void takeRemedy(EngineErrorText::Remedy remedy);
    // The settings, where the browser whose cookies the engine reads is chosen.
    void showCookieSettings();
    // The quality list of the options, on the search tab.
    void showQualityChoice();
    // Something new was copied: an address may be offered in the address box.
    void clipboardChanged();

    TConfig *Config;
    Tsplashform *splashform;
    MessageReporter *Reporter = nullptr;
    SearchPanel *SearchP = nullptr;
    SinglePanel *Urlp = nullptr;
    OptionsPanel *Options = nullptr;
    DownloadsPanel *Downloads = nullptr;
    Accordion *CategoryPanelGroup1 = nullptr;
    EngineOffer *Offer = nullptr;
    // The tab the window had when it was closed last, -1 when none is known.
    int lastTab = -1;
    EngineUpdater *Updater = nullptr;
    QueueKeeper *Keeper = nullptr;
    // The download options as last loaded or saved in the settings.
    DownloadOptions settingsOptions;
    ClipboardOffer clipboardOffer;
};
