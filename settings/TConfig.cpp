/*
 * Builds the settings window and moves its values between the controls, cfg.txt and the user's
 * settings store. loadcfg() fills every control before it emits anything, and savecfg() collects
 * the controls again, writes both places and emits what was stored. Between the two, keptDownloads
 * holds the download options last loaded or saved; it stands in for values typed wrong and is what
 * the signals carry. The folder chooser is one replaceable function shared by all windows of this
 * class.
 */
#include "settings/TConfig.h"

#include "controls/AlertCaption.h"
#include "engine/DownloadQueue.h"
#include "settings/DownloadOptionsPage.h"
#include "settings/LanguageSetting.h"
#include "settings/UserStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Returns a reference, so that setFolderPicker() replaces the one picker every TConfig uses. Being
// a static inside the function, it is set up on first use, whatever the order in which other
// globals are made.
TConfig::FolderPicker &pickerSlot()
{
    static TConfig::FolderPicker picker = &TConfig::pickFolderWithDialog;
    return picker;
}

// Only marked for translation here, under the context "TConfig"; the text is looked up by tr()
// when it is shown, since globals are made before any translation can be loaded.
const char *const LineBreakFolderText = QT_TRANSLATE_NOOP(
    "TConfig", "The folder name holds a line break and cannot be used as the download folder.");

// Said once, where the cookies are chosen.
const char *const CookieRiskText = QT_TRANSLATE_NOOP(
    "TConfig",
    "The site may ban an account whose cookies are used. A private window's cookies are the "
    "safer choice: sign in there, save its cookies to a cookies.txt file and close the window.");
const char *const SettingsStoreFailedText = QT_TRANSLATE_NOOP(
    "TConfig", "The cookies, the pause and the download options could not be saved in the settings "
               "store \"%1\".");

// The cookie choices in the order of the list; the store keeps their words.
const QList<QPair<SiteAccess::Cookies, QString>> CookieSources{
    {SiteAccess::Cookies::None, QStringLiteral("none")},
    {SiteAccess::Cookies::Browser, QStringLiteral("browser")},
    {SiteAccess::Cookies::File, QStringLiteral("file")},
};

// Read by loadcfg() and written by savecfg(); a changed key would lose the number users have
// already saved.
const QString AtOnceKey = QStringLiteral("Downloads/atOnce");

// The site-access group of the user's settings store.
SiteAccess readSiteAccess(const QSettings &store)
{
    // A missing or unknown cookie word matches no entry below and leaves the default of SiteAccess
    // in place.
    SiteAccess a;
    const QString source = store.value(QStringLiteral("SiteAccess/cookies")).toString();
    for (const auto &s : CookieSources)
        if (s.second == source)
            a.cookies = s.first;
    a.browser = store.value(QStringLiteral("SiteAccess/browser")).toString();
    const bool known = std::any_of(cookieBrowsers().cbegin(), cookieBrowsers().cend(),
                                   [&](const CookieBrowser &b) { return b.engineName == a.browser; });
    if (!known) {
        // A browser this program does not offer is never handed on.
        if (a.cookies == SiteAccess::Cookies::Browser)
            a.cookies = SiteAccess::Cookies::None;
        // Even when cookies are off the browser is set to one that is offered, so the list in the
        // window has an entry to select.
        a.browser = cookieBrowsers().first().engineName;
    }
    a.profile = store.value(QStringLiteral("SiteAccess/profile")).toString();
    a.cookieFile = store.value(QStringLiteral("SiteAccess/cookieFile")).toString();
    // Text that is no number reads as 0, and a number outside the range goes to its nearest end:
    // -5 becomes 0.
    a.pauseSeconds = qBound(0, store.value(QStringLiteral("SiteAccess/pauseSeconds"), 0).toInt(),
                            SiteAccessLimits::MaxPauseSeconds);
    return a;
}

void writeSiteAccess(QSettings &store, const SiteAccess &a)
{
    // The word is stored rather than the list's index, so the choices can be reordered without
    // changing what a saved store means. All fields are written, also those of a source not
    // chosen, so that switching back later finds them again. Nothing is flushed here: savecfg()
    // syncs once, after all groups are written.
    for (const auto &s : CookieSources)
        if (s.first == a.cookies)
            store.setValue(QStringLiteral("SiteAccess/cookies"), s.second);
    store.setValue(QStringLiteral("SiteAccess/browser"), a.browser);
    store.setValue(QStringLiteral("SiteAccess/profile"), a.profile);
    store.setValue(QStringLiteral("SiteAccess/cookieFile"), a.cookieFile);
    store.setValue(QStringLiteral("SiteAccess/pauseSeconds"), a.pauseSeconds);
}

// Starts from the label's own font and changes only the weight, so family and size stay those of
// the style.
QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}
} // namespace

// Builds and connects the controls but reads neither cfg.txt nor the settings store: until
// loadcfg() runs, the window shows initial values only. The build steps come before the tab order,
// which needs their controls to exist.
TConfig::TConfig(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Config"));
    //: The settings window's title.
    setWindowTitle(tr("Config"));
    // Read out as what the gear button that opens it is called.
    setAccessibleName(tr("Settings"));

    Label14 = boldLabel(tr("Download Folder"), this);
    Label14->setObjectName(QStringLiteral("Label14"));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setFixedWidth(552);
    Label14->setBuddy(Edit1);
    Edit1->setAccessibleName(Label14->text());

    Button1 = new QPushButton(QStringLiteral("..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedWidth(32);
    Button1->setAccessibleName(tr("Choose the download folder"));
    Button1->setToolTip(Button1->accessibleName());

    Button3 = new QPushButton(tr("Save"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    // Enter presses the button that has the focus; anywhere else it saves.
    Button3->setDefault(true);

    // Two pages, so that the window fits a laptop's screen: what the program
    // does in general, and what a download brings.
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("ConfigPages"));
    Pages->setAccessibleName(tr("Settings pages"));
    Pages->tabBar()->setAccessibleName(Pages->accessibleName());
    // Made without a parent: addTab() below hands the page to the tab widget, which then owns it.
    // The controls created with this window as parent move to the page when its layout takes them
    // in.
    auto *general = new QWidget;
    general->setObjectName(QStringLiteral("GeneralPage"));
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(Edit1);
    folderRow->addWidget(Button1);
    auto *generalLayout = new QVBoxLayout(general);
    generalLayout->setContentsMargins(10, 10, 10, 10);
    generalLayout->addWidget(Label14);
    generalLayout->addLayout(folderRow);
    generalLayout->addSpacing(8);
    buildSiteAccess(generalLayout);
    generalLayout->addSpacing(8);
    WatchClipboard = new QCheckBox(tr("&Watch the clipboard for video addresses"), general);
    WatchClipboard->setObjectName(QStringLiteral("WatchClipboard"));
    WatchClipboard->setAccessibleDescription(
        tr("A video or playlist address copied in any program is offered in the address box"));
    WatchClipboard->setToolTip(WatchClipboard->accessibleDescription());
    generalLayout->addWidget(WatchClipboard);
    generalLayout->addSpacing(8);
    buildLanguage(generalLayout);
    generalLayout->addStretch();
    DownloadPage = new DownloadOptionsPage;
    // At this point keptDownloads still holds the defaults of its type; loadcfg() sets the page
    // again from the store.
    DownloadPage->setSettings(keptDownloads);
    Pages->addTab(general, tr("General"));
    Pages->addTab(DownloadPage, tr("Download options"));

    // Tab goes down the page shown, then to Save, which is last on screen.
    setTabOrder(Pages->tabBar(), Edit1);
    setTabOrder(PauseSeconds, AtOnce);
    setTabOrder(AtOnce, WatchClipboard);
    setTabOrder(WatchClipboard, LanguageBox);
    setTabOrder(LanguageBox, DownloadPage->firstControl());
    // Save was created before the pages and would otherwise come early in the tab order; this puts
    // it behind the last control of the second page.
    setTabOrder(DownloadPage->lastControl(), Button3);
    auto *saveRow = new QHBoxLayout;
    saveRow->addStretch();
    saveRow->addWidget(Button3);
    saveRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 12);
    layout->addWidget(Pages);
    layout->addSpacing(8);
    layout->addLayout(saveRow);
    // The window is held at the size its layout asks for, so it follows its contents and cannot be
    // dragged larger or smaller.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &TConfig::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TConfig::Button3Click);
}

// Cookies (none, a browser's with its profile, or a cookies.txt file) and
// the pause between downloads.
void TConfig::buildSiteAccess(QVBoxLayout *layout)
{
    auto *cookiesLabel = boldLabel(tr("&Cookies"), this);
    CookieSource = new QComboBox(this);
    CookieSource->setObjectName(QStringLiteral("CookieSource"));
    // These entries must stay in the order of CookieSources: the index chosen here is used
    // directly to look up the source there, so index 1 has to be the browser in both.
    CookieSource->addItems({tr("None", "no cookies"), tr("From a browser"),
                            tr("From a cookies.txt file")});
    CookieSource->setAccessibleName(tr("Cookies"));
    cookiesLabel->setBuddy(CookieSource);

    auto *browserLabel = new QLabel(tr("&Browser"), this);
    CookieBrowserBox = new QComboBox(this);
    CookieBrowserBox->setObjectName(QStringLiteral("CookieBrowser"));
    // The shown name is for the user; the engine's name travels as item data and is what
    // siteAccess() returns and the store keeps.
    for (const CookieBrowser &b : cookieBrowsers())
        CookieBrowserBox->addItem(b.shownName, b.engineName);
    CookieBrowserBox->setAccessibleName(tr("Browser"));
    browserLabel->setBuddy(CookieBrowserBox);

    auto *profileLabel = new QLabel(tr("&Profile"), this);
    CookieProfile = new QLineEdit(this);
    CookieProfile->setObjectName(QStringLiteral("CookieProfile"));
    CookieProfile->setPlaceholderText(tr("the browser's default profile"));
    CookieProfile->setAccessibleName(tr("Browser profile"));
    profileLabel->setBuddy(CookieProfile);

    auto *fileLabel = new QLabel(tr("Cookies &file"), this);
    CookieFile = new QLineEdit(this);
    CookieFile->setObjectName(QStringLiteral("CookieFile"));
    CookieFile->setPlaceholderText(tr("a cookies.txt file (Netscape format)"));
    CookieFile->setAccessibleName(tr("Cookies file"));
    fileLabel->setBuddy(CookieFile);
    CookieFileButton = new QPushButton(QStringLiteral("..."), this);
    CookieFileButton->setObjectName(QStringLiteral("CookieFileButton"));
    CookieFileButton->setFixedWidth(32);
    CookieFileButton->setAccessibleName(tr("Choose the cookies file"));
    CookieFileButton->setToolTip(CookieFileButton->accessibleName());

    auto *risk = new QLabel(tr(CookieRiskText), this);
    risk->setObjectName(QStringLiteral("CookieRisk"));
    risk->setWordWrap(true);
    // Read out with the cookie choice it is about.
    CookieSource->setAccessibleDescription(risk->text());

    auto *pauseLabel = boldLabel(tr("P&ause between downloads"), this);
    PauseSeconds = new QSpinBox(this);
    PauseSeconds->setObjectName(QStringLiteral("PauseSeconds"));
    // The lower end of the range also carries the special text below: at 0 the box shows "None",
    // at 5 it shows the number with its suffix.
    PauseSeconds->setRange(0, SiteAccessLimits::MaxPauseSeconds);
    //: After a number of seconds.
    PauseSeconds->setSuffix(tr(" s"));
    PauseSeconds->setSpecialValueText(tr("None", "no pause"));
    PauseSeconds->setAccessibleName(tr("Pause between downloads, in seconds"));
    pauseLabel->setBuddy(PauseSeconds);

    auto *atOnceLabel = boldLabel(tr("Downloads at &once"), this);
    AtOnce = new QSpinBox(this);
    AtOnce->setObjectName(QStringLiteral("AtOnce"));
    // The range starts at 1, since with 0 no row could run. The box also does the limiting for
    // loadcfg(), which passes it stored numbers unchecked.
    AtOnce->setRange(1, DownloadQueue::MaxAtOnce);
    AtOnce->setValue(DownloadQueue::DefaultAtOnce);
    AtOnce->setAccessibleName(tr("Downloads at once"));
    AtOnce->setToolTip(tr("How many rows of the download list are fetched at the same time"));
    atOnceLabel->setBuddy(AtOnce);

    auto *grid = new QGridLayout;
    // Column 3 takes the spare width, so the profile and file fields grow while the labels and
    // lists keep their size.
    grid->setColumnStretch(3, 1);
    grid->addWidget(cookiesLabel, 0, 0);
    grid->addWidget(CookieSource, 0, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(browserLabel, 1, 0);
    grid->addWidget(CookieBrowserBox, 1, 1);
    grid->addWidget(profileLabel, 1, 2, Qt::AlignRight);
    grid->addWidget(CookieProfile, 1, 3, 1, 2);
    grid->addWidget(fileLabel, 2, 0);
    grid->addWidget(CookieFile, 2, 1, 1, 3);
    grid->addWidget(CookieFileButton, 2, 4);
    grid->addWidget(risk, 3, 0, 1, 5);
    grid->addWidget(pauseLabel, 4, 0, 1, 2);
    grid->addWidget(PauseSeconds, 4, 2, 1, 1, Qt::AlignLeft);
    grid->addWidget(atOnceLabel, 5, 0, 1, 2);
    grid->addWidget(AtOnce, 5, 2, 1, 1, Qt::AlignLeft);
    layout->addLayout(grid);

    connect(CookieSource, &QComboBox::currentIndexChanged, this, &TConfig::showCookieSource);
    connect(CookieFileButton, &QPushButton::clicked, this, &TConfig::cookieFileButtonClick);
    // Called once by hand: the list went to its first entry while it was being filled, before the
    // connection existed, so no signal has set which fields are enabled. It must come last, as it
    // touches all the fields of both sources.
    showCookieSource();
}

// The language of the program's words, read at start. Every letter of
// "Language" leads somewhere else in the window already, so its caption has
// none: Tab reaches it after the clipboard switch.
void TConfig::buildLanguage(QVBoxLayout *layout)
{
    auto *label = boldLabel(tr("Language"), this);
    LanguageBox = new QComboBox(this);
    LanguageBox->setObjectName(QStringLiteral("Language"));
    // The empty code as item data is what language() returns for this entry. It has to stay first,
    // because loadcfg() falls back on index 0.
    LanguageBox->addItem(tr("System default"), QString());
    // Each in its own words, so that it is found whatever language shows.
    for (const LanguageSetting::Language &l : LanguageSetting::languages())
        LanguageBox->addItem(l.nativeName, l.code);
    LanguageBox->setAccessibleName(label->text());
    label->setBuddy(LanguageBox);
    auto *note = new QLabel(tr("Takes effect the next time Clipvane starts."), this);
    note->setObjectName(QStringLiteral("LanguageNote"));
    note->setWordWrap(true);
    LanguageBox->setAccessibleDescription(note->text());

    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(LanguageBox);
    row->addWidget(note, 1);
    layout->addLayout(row);
}

// Gives the item's code, not its shown name, so it can go straight to LanguageSetting::write().
QString TConfig::language() const { return LanguageBox->currentData().toString(); }

// Only the fields of the chosen source can be reached and changed.
void TConfig::showCookieSource()
{
    // Runs on every change of the cookie list. Fields are only disabled, not cleared, so what was
    // typed for one source is still there after trying another.
    const SiteAccess::Cookies source = CookieSources.value(CookieSource->currentIndex()).first;
    CookieBrowserBox->setEnabled(source == SiteAccess::Cookies::Browser);
    CookieProfile->setEnabled(source == SiteAccess::Cookies::Browser);
    CookieFile->setEnabled(source == SiteAccess::Cookies::File);
    CookieFileButton->setEnabled(source == SiteAccess::Cookies::File);
}

SiteAccess TConfig::siteAccess() const
{
    // Reads all fields, also the disabled ones, so a profile typed earlier is saved even while the
    // source is "None". Spaces around the profile and the file name are dropped here, which means
    // the signals and the store get the trimmed text.
    SiteAccess a;
    a.cookies = CookieSources.value(CookieSource->currentIndex()).first;
    a.browser = CookieBrowserBox->currentData().toString();
    a.profile = CookieProfile->text().trimmed();
    a.cookieFile = CookieFile->text().trimmed();
    a.pauseSeconds = PauseSeconds->value();
    return a;
}

void TConfig::setSiteAccess(const SiteAccess &a)
{
    // A source missing from the list selects the first entry.
    int source = 0;
    for (int i = 0; i < CookieSources.size(); ++i)
        if (CookieSources.at(i).first == a.cookies)
            source = i;
    CookieSource->setCurrentIndex(source);
    // findData() gives -1 for a browser not in the list; qMax turns that into 0, the first
    // browser, instead of leaving the box with nothing selected.
    CookieBrowserBox->setCurrentIndex(qMax(0, CookieBrowserBox->findData(a.browser)));
    CookieProfile->setText(a.profile);
    CookieFile->setText(a.cookieFile);
    PauseSeconds->setValue(a.pauseSeconds);
}

ClipvaneSettings TConfig::loadcfg()
{
    // Reads cfg.txt first, with the default folder handed over for the reader to use, then the
    // settings store. Calling it again throws away unsaved changes in the window, as every control
    // is set anew.
    current = readCfgFile(cfgFilePath(), defaultDownloadFolder());
    Edit1->setText(current.pathdownload);
    const QSettings store = userSettingsStore();
    setSiteAccess(readSiteAccess(store));
    // A number out of range is taken to the nearest one the box allows;
    // anything else (a store edited by hand) leaves the default.
    bool isNumber = false;
    const int atOnce = store.value(AtOnceKey).toInt(&isNumber);
    // With a limit of 4, a stored 9 shows as 4, while "abc" or a missing key gives the default.
    // The check of isNumber matters because a failed conversion returns 0, which the box would
    // raise to 1.
    AtOnce->setValue(isNumber ? atOnce : DownloadQueue::DefaultAtOnce);
    keptDownloads = DownloadSettingsStore::read(store);
    DownloadPage->setSettings(keptDownloads);
    WatchClipboard->setChecked(DownloadSettingsStore::readClipboardWatching(store));
    LanguageBox->setCurrentIndex(qMax(0, LanguageBox->findData(LanguageSetting::read(store))));
    // All signals come after the last control is set, because several of them take their values
    // from the controls. siteAccess() is asked again instead of sending what the store held, so
    // listeners get exactly what the window shows.
    emit settingsLoaded(current);
    emit siteAccessChanged(siteAccess());
    emit downloadsAtOnceChanged(AtOnce->value());
    emitDownloadSettings();
    return current;
}

bool TConfig::savecfg()
{
    // The provider brings the main window's present state; without one, the values last loaded or
    // saved are written back. The folder is then overwritten from this window's box, and current
    // takes the result before the write is tried, so values() returns it even when the write
    // fails.
    ClipvaneSettings next = provider ? provider() : current;
    next.pathdownload = Edit1->text();
    current = next;

    QString error;
    // A folder with a line break stops cfg.txt from being written at all, but not the settings
    // store below. pathdownloadChanged() is emitted only after a successful write.
    if (!folderFitsCfg(next.pathdownload))
        error = tr(LineBreakFolderText);
    else if (writeFileReplacing(cfgFilePath(), serializeCfg(next), &error))
        emit pathdownloadChanged(next.pathdownload);
    // The cookies, the pause and the download options live in the settings
    // store, apart from cfg.txt, and are saved whatever becomes of it. A
    // download option typed wrong keeps the value saved before.
    QSettings store = userSettingsStore();
    // Taken once, before anything is kept, so the values written and the values later put in
    // keptDownloads are the same. Fields typed wrong are filled from the old keptDownloads, which
    // therefore must not change until this call is done.
    const DownloadSettings downloads = downloadSettings();
    writeSiteAccess(store, siteAccess());
    store.setValue(AtOnceKey, AtOnce->value());
    DownloadSettingsStore::write(store, downloads);
    DownloadSettingsStore::writeClipboardWatching(store, WatchClipboard->isChecked());
    LanguageSetting::write(store, language());
    // QSettings may hold writes back; sync() forces them out, so that the status read next tells
    // whether they arrived.
    store.sync();
    if (store.status() == QSettings::NoError) {
        // Set before emitDownloadSettings(), which sends keptDownloads and would otherwise
        // announce the old options. When the store fails, neither happens: listeners stay with the
        // earlier values. A failed cfg.txt does not hold these signals back.
        keptDownloads = downloads;
        emit siteAccessChanged(siteAccess());
        emit downloadsAtOnceChanged(AtOnce->value());
        emitDownloadSettings();
    }
    else if (error.isEmpty())
        error = tr(SettingsStoreFailedText).arg(QDir::toNativeSeparators(store.fileName()));
    if (error.isEmpty())
        return true;
    emit saveFailed(error);
    // A save can also run while this window is hidden, as from changeFolder(); the message then
    // belongs to the parent, or to no window if there is none.
    QMessageBox::critical(isVisible() ? static_cast<QWidget *>(this) : parentWidget(),
                          AlertCaption::Error, error);
    return false;
}

void TConfig::setSettingsProvider(SettingsProvider p) { provider = std::move(p); }

int TConfig::showModalFor(QWidget *mainWindow)
{
    // The layout must settle the size before the window is centred: the position is worked out
    // from that size, and a window not shown yet may still have another. Without a main window,
    // placing is left to the system.
    adjustSize();
    if (mainWindow) {
        const QRect frame = mainWindow->frameGeometry();
        QRect r(QPoint(), frameGeometry().size());
        r.moveCenter(frame.center());
        move(r.topLeft());
    }
    return exec();
}

int TConfig::showCookiesFor(QWidget *mainWindow)
{
    // Given once the dialog is up: a dialog that shows puts the focus on
    // its first field.
    Pages->setCurrentIndex(0);
    // The zero timer fires only once exec() runs its event loop. CookieSource is also the timer's
    // context, so the call is dropped if that box is destroyed first.
    QTimer::singleShot(0, CookieSource, [this] { CookieSource->setFocus(Qt::OtherFocusReason); });
    return showModalFor(mainWindow);
}

bool TConfig::changeFolder(QWidget *mainWindow)
{
    // The chooser opens where the downloads go now.
    const QString picked = pickerSlot()(mainWindow, downloadfolder());
    if (picked.isEmpty())
        return false;
    // Only a folder the box accepted goes on to be saved. The save covers the whole window, not
    // the folder alone, and its result is not passed on: true means a folder was confirmed, while
    // savecfg() reports a failure itself.
    if (!setDownloadFolder(picked, mainWindow))
        return false;
    savecfg();
    return true;
}

QString TConfig::downloadfolder() const { return Edit1->text(); }

bool TConfig::setDownloadFolder(const QString &folder, QWidget *messageParent)
{
    // Checked before the box is touched, so a refused folder leaves the previous one standing.
    // Only the box changes here; saving is up to the caller.
    if (!folderFitsCfg(folder)) {
        QMessageBox::warning(messageParent ? messageParent : this, AlertCaption::Warning,
                             tr(LineBreakFolderText));
        return false;
    }
    // On Windows, C:/Videos first becomes C:\Videos, then gets its separator at the end.
    Edit1->setText(withTrailingSeparator(QDir::toNativeSeparators(folder)));
    return true;
}

QString TConfig::pickFolderWithDialog(QWidget *parent, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(parent, QString(), startFolder,
                                             QFileDialog::ShowDirsOnly);
}

void TConfig::setFolderPicker(FolderPicker picker)
{
    // An empty function puts the system's dialog back, so the slot can be called without a check.
    pickerSlot() = picker ? std::move(picker) : FolderPicker(&TConfig::pickFolderWithDialog);
}

// Returns a copy, which a caller can keep and hand back to setFolderPicker() to restore it.
TConfig::FolderPicker TConfig::folderPicker() { return pickerSlot(); }

void TConfig::Button1Click()
{
    // A cancelled dialog gives an empty text and changes nothing. Unlike changeFolder(), this does
    // not save: the folder stays in the box until Save is pressed.
    const QString picked = pickerSlot()(this, downloadfolder());
    if (!picked.isEmpty())
        setDownloadFolder(picked, this);
}

// The last kept values go along as the replacement for any field typed wrong.
DownloadSettings TConfig::downloadSettings() const { return DownloadPage->settings(keptDownloads); }

void TConfig::emitDownloadSettings()
{
    // Sends the kept options, not the fields on the page, so edits not yet saved do not reach a
    // download. The clipboard switch is the exception and comes from its box, which is why both
    // callers run this only after loading or saving it.
    DownloadOptions options = keptDownloads.options;
    // The archive's path is worked out here on a copy and never stored: switched on, the options
    // carry the path; switched off, an empty text.
    options.archiveFile = keptDownloads.archive ? downloadArchivePath() : QString();
    emit downloadOptionsChanged(options);
    // The speed limit goes out twice, within the options above and here beside the proxy, for
    // listeners that take only the network values.
    emit networkChanged(keptDownloads.proxy, options.rateLimit);
    emit clipboardWatchingChanged(WatchClipboard->isChecked());
}

void TConfig::Button3Click()
{
    // Nothing is saved while a value is typed wrong: its message is shown
    // beside it and the keyboard goes there.
    if (QWidget *wrong = DownloadPage->firstProblem()) {
        // The page comes to the front first, so the field is on screen when it gets the keyboard.
        Pages->setCurrentWidget(DownloadPage);
        wrong->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The window closes only after a complete save; on a failure it stays open with everything
    // typed still in place.
    if (savecfg())
        accept();
}

void TConfig::cookieFileButtonClick()
{
    // The dialog starts from the file now in the box, and a cancel leaves that text as it was. The
    // choice reaches the store with the next save.
    const QString picked = QFileDialog::getOpenFileName(
        this, tr("Choose the cookies file"), CookieFile->text(),
        tr("Cookies files (*.txt);;All files (*)"));
    if (!picked.isEmpty())
        CookieFile->setText(QDir::toNativeSeparators(picked));
}
