#include "app/TMain.h"

#include "app/AccessibleShell.h"
#include "app/EngineUpdater.h"
#include "app/Tsplashform.h"
#include "platform/DesktopNotice.h"
#include "companions/Launchers.h"
#include "companions/TForm3.h"
#include "controls/TjoyButton.h"
#include "engine/DownloadQueue.h"
#include "engine/EngineErrorText.h"
#include "engine/EngineWords.h"
#include "engine/QueueProgress.h"
#include "engine/QueueRetry.h"
#include "engine/VYKYouTubeApi.h"
#include "frontend/Accordion.h"
#include "controls/HeaderCheckBox.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/MessageReporter.h"
#include "frontend/OptionsPanel.h"
#include "frontend/QueueKeeper.h"
#include "frontend/ResultsModel.h"
#include "frontend/SearchPanel.h"
#include "frontend/SinglePanel.h"
#include "settings/TConfig.h"
#include "updates/EngineOffer.h"
#include "updates/NetworkSettings.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QUrl>
#include <QWindow>

// Before any window of the program shows, however it starts.
Q_CONSTRUCTOR_FUNCTION(installAccessibleShell)

bool firstload = false;
TMain::ReleaseCheck TMain::releaseCheck;

namespace {

const QString kTitle = QStringLiteral("VYK Clipvane");
const QString kRelease = QStringLiteral("1.0.0");
const char *const kBusyWarning =
    QT_TRANSLATE_NOOP("TMain", "Downloads are in progress. Please wait until they finish.");
const char *const kNothingTicked = QT_TRANSLATE_NOOP("TMain", "No file selected");
const char *const kNothingQueued = QT_TRANSLATE_NOOP("TMain", "Nothing to download: the list is empty.");
const char *const kAllFinished = QT_TRANSLATE_NOOP("TMain", "Nothing to download: every row is finished.");

} // namespace

TMain::TMain(TConfig *Config, Tsplashform *splashform, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Config(Config),
      splashform(splashform)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(kTitle);
    Reporter = new MessageReporter(this);
    FormCreate();
}

TMain::~TMain()
{
    // The driver may still report while it goes; the panels are gone by then.
    disconnect(vykyt, nullptr, nullptr, nullptr);
    disconnect(vykyt->DownloadList, nullptr, nullptr, nullptr);
    delete TBSearch;
    TBSearch = nullptr;
}

QString TMain::versionText(const QString &version)
{
    //: The video engine's version.
    return tr("V. %1").arg(version);
}

QString TMain::downloadPageAddress()
{
    return downloadPageUrl().toString();
}

void TMain::FormCreate()
{
    if (splashform) {
        splashform->setRelease(tr("Release %1").arg(kRelease));
        splashform->repaintNow();
    }
    // Built out of sight (the window is not shown until the start-up work
    // is done) and fully opaque.
    setWindowOpacity(1.0);
    setAcceptDrops(true);
    buildFrame();
    applyLooks();

    applySettings();
    Edit1->setText(pathdownload);
    if (Config) {
        // The download list of the last run comes back.
        Keeper = new QueueKeeper(Downloads->model(), settingsFolder(), this);
        connect(Keeper, &QueueKeeper::cannotSave, Reporter,
                [this](const QString &text) { Reporter->warning(text); });
        const QString problem = Keeper->restore();
        if (!problem.isEmpty())
            Reporter->warning(problem);
    }
    Image5->setVisible(!autoupdate->Down());

    DownloadQueue *queue = vykyt->DownloadList;
    connect(queue, &DownloadQueue::changed, this, &TMain::MMyYoutubeEvent);
    connect(queue, &DownloadQueue::started, this, &TMain::showRunState);
    connect(queue, &DownloadQueue::ended, this, &TMain::queueEnded);
    connect(queue, &DownloadQueue::engineFailed, Reporter, &MessageReporter::engineError);
    connect(vykyt, &VYKYouTubeApi::versionChanged, this,
            [this](const QString &version) { LversionDL->setText(versionText(version)); });
    // The update state that the status label shows while the update runs.
    connect(vykyt, &VYKYouTubeApi::updateStatus, this, [this](const QString &status) {
        if (status == EngineWords::shown(EngineWords::CheckingVersion))
            showStatus(status);
    });
    connect(vykyt, &VYKYouTubeApi::warning, Reporter, &MessageReporter::warning);
    connect(vykyt, &VYKYouTubeApi::errorRaised, Reporter, &MessageReporter::engineError);
    // A failed query or update run says why in the status label; without
    // this the list would just stay empty, or "Checking Version" would stay.
    connect(vykyt, &VYKYouTubeApi::queryFailed, this, &TMain::listingFailed);
    connect(vykyt, &VYKYouTubeApi::updateEnded, this, [this](const QString &status) {
        if (status.startsWith(EngineWords::ErrorLineStart))
            showEngineProblem(status);
        else
            showStatus(status);
    });
    connect(vykyt, &VYKYouTubeApi::runStarted, this, &TMain::showRunState);
    connect(vykyt, &VYKYouTubeApi::runEnded, this, [this] {
        showRunState();
        if (closing)
            close();
    });

    // An engine that is missing, old or cannot update itself: offer the kit.
    Offer = new EngineOffer(vykyt, this);
    connect(vykyt, &VYKYouTubeApi::versionEnded, this, [this](bool ok) {
        showEngineSource();
        if (ok)
            Offer->versionKnown(vykyt->versiondl);
    });
    connect(vykyt, &VYKYouTubeApi::updateEnded, Offer, &EngineOffer::updateRefused);
    connect(Offer, &EngineOffer::status, this, [this](const QString &t) { showStatus(t); });
    connect(Offer, &EngineOffer::fetchFailed, Reporter, &MessageReporter::warning);
    connect(Offer, &EngineOffer::kitReady, this, [this] {
        showEngineSource();
        if (!vykyt->busy())
            vykyt->updateversion(false);
    });
    Updater = new EngineUpdater(vykyt, Offer, Reporter, [this] { return downloadsRunning(); }, this);

    SearchP->installHeaderCheckBox();
    restoreWindowState();

    Options->combobox3->setCurrentIndex(0);
    Options->ComboBox1->setCurrentIndex(0);
    Options->ComboBox2->setCurrentIndex(0);

    TBSearch->setCurrentWidget(Searchs);
    if (lastTab >= 0 && lastTab < TBSearch->count())
        TBSearch->setCurrentIndex(lastTab);
    // Typing starts in the search box, not on the first button of the bar.
    if (TBSearch->currentWidget() == Searchs)
        SearchP->SearchEdit->setFocus();

    // The window shows as soon as it is built; what needs the network or
    // the engine starts after it and answers when it can: the engine check,
    // then the first status pass with the release check, whose question (if
    // any) comes when its answer does.
    if (!firstload) {
        show();
        if (splashform)
            splashform->hide();
        Offer->beginRound(EngineOffer::Round::StartUp);
        startEngineCheck();
        firstload = true;
    }
    showRunState();
    if (!checkeada && releaseCheck) {
        const QPointer<TMain> window(this);
        releaseCheck(this, checkeada, [window](bool yes) {
            if (window && yes)
                shellOpen(downloadPageUrl());
        });
    }
}

void TMain::applySettings()
{
    if (!Config) {
        pathdownload = QDir::toNativeSeparators(QDir::homePath()) + QDir::separator();
        return;
    }
    connect(Config, &TConfig::pathdownloadChanged, this, [this](const QString &folder) {
        pathdownload = folder;
        Edit1->setText(folder);
    });
    connect(Config, &TConfig::siteAccessChanged, this,
            [this](const SiteAccess &access) { vykyt->siteAccess = access; });
    connect(Config, &TConfig::downloadsAtOnceChanged, vykyt->DownloadList, &DownloadQueue::setAtOnce);
    // Taken into each row as it is added, so that a row already waiting
    // keeps the options it was added with.
    connect(Config, &TConfig::downloadOptionsChanged, this,
            [this](const DownloadOptions &options) { settingsOptions = options; });
    // The driver's own runs (searches, listings, checks) follow at once.
    connect(Config, &TConfig::networkChanged, this, [this](const QString &proxy, const QString &rateLimit) {
        vykyt->proxy = proxy;
        vykyt->rateLimit = rateLimit;
    });
    connect(Config, &TConfig::clipboardWatchingChanged, this,
            [this](bool watch) { clipboardOffer.setWatching(watch); });
    // What is copied, not what is selected: a selection changes at every
    // drag of the mouse over text.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TMain::clipboardChanged);
    const ClipvaneSettings values = Config->loadcfg();
    pathdownload = values.pathdownload;
    SearchP->results->setValue(values.results);
    autoupdate->setDown(values.autoupdate);
    Options->setNormalize(values.normalize);
    Options->combobox3->setCurrentIndex(values.audioEntry);
    Options->ComboBox1->setCurrentIndex(values.videoHeightEntry);
    Options->ComboBox2->setCurrentIndex(values.videoFormatEntry);
    Config->setSettingsProvider([this]() {
        ClipvaneSettings s;
        s.pathdownload = pathdownload;
        s.autoupdate = autoupdate->Down();
        s.normalize = Options->normalize();
        s.audioEntry = Options->combobox3->currentIndex();
        s.videoHeightEntry = Options->ComboBox1->currentIndex();
        s.videoFormatEntry = Options->ComboBox2->currentIndex();
        s.results = SearchP->results->value();
        return s;
    });
}

void TMain::FormActivate()
{
    update();
    setWindowOpacity(1.0);
}

void TMain::FormClose()
{
    if (Config)
        Config->savecfg();
    saveWindowState();
    if (Keeper)
        Keeper->saveNow();
}

void TMain::Panel1MouseDown()
{
    if (QWindow *w = windowHandle())
        w->startSystemMove();
}

void TMain::joyButton1Click()
{
    showMinimized();
}

void TMain::bconfigClick()
{
    if (Config)
        Config->showModalFor(this);
}

void TMain::joyButton8Click()
{
    showHelp(this);
}

void TMain::vykdjClick()
{
    ::vykdjClick(this);
}

void TMain::tamselClick()
{
    ::tamselClick(this);
}

void TMain::bcloseClick()
{
    close();
}

void TMain::Button1Click()
{
    if (Config)
        Config->changeFolder(this);
}

void TMain::Button2Click()
{
    if (!shellOpen(QUrl::fromLocalFile(pathdownload)))
        showStatus(tr("Nothing could open the download folder: no file manager was found."),
                   QDir::toNativeSeparators(pathdownload));
}

void TMain::bupdateClick()
{
    Updater->update();
}

void TMain::startEngineCheck()
{
    showEngineSource();
    Updater->checkAtStart(autoupdate->Down());
}

void TMain::showEngineSource()
{
    const QString source = vykyt->engineSourceText();
    LengineSource->setText(source);
    LengineSource->setToolTip(QDir::toNativeSeparators(vykyt->enginePath()));
    LversionDL->setToolTip(tr("Video engine: %1").arg(source));
}

void TMain::autoupdateClick()
{
    Image5->setVisible(!autoupdate->Down());
}

void TMain::joyButton7Click()
{
    DownloadQueue *queue = vykyt->DownloadList;
    // The switch shows whether the queue runs, whatever the click made of it.
    const auto showSwitch = qScopeGuard([this] { showRunState(); });
    if (queue->isRunning())
        return;
    if (queue->count() == 0 || queue->pendingCount() == 0) {
        showStatus(tr(queue->count() == 0 ? kNothingQueued : kAllFinished));
        return;
    }
    // A search or listing would go on filling the list beside the downloads.
    if (vykyt->busy() && !vykyt->downloadRunning())
        vykyt->cancelar();
    Updater->queueStartedByUser();
    vykyt->downloadall();
}

void TMain::TBSearchChange(int index)
{
    if (TBSearch->widget(index) != Searchs || !vykyt->DownloadList->isRunning())
        return;
    Reporter->warning(tr(kBusyWarning));
    TBSearch->setCurrentWidget(TBDownloads);
}

void TMain::showRunState()
{
    const bool queueRuns = vykyt->DownloadList->isRunning();
    Searchs->setEnabled(!queueRuns);
    Downloads->setStartDown(queueRuns);
    const VYKYouTubeApi::RunKind kind = vykyt->runKind();
    const bool searchRuns = kind == VYKYouTubeApi::RunKind::Search || kind == VYKYouTubeApi::RunKind::Listing;
    TBDownloads->setEnabled(!searchRuns);
    SearchP->joyButton5->setDown(searchRuns);
    // A question about stopping a download is moot once none runs.
    if (!vykyt->downloadRunning())
        Reporter->stopQuestionMoot();
}

void TMain::queueEnded()
{
    showRunState();
    if (closing) {
        close();
        return;
    }
    if (Updater->queueEnded())
        return;
    const QString text = queueEndText(vykyt->DownloadList->rows());
    showStatus(text);
    DesktopNotice::show(windowTitle(), text);
}

int TMain::downloadsRunning() const
{
    const bool single = vykyt->runKind() == VYKYouTubeApi::RunKind::Single;
    return qMax(1, vykyt->DownloadList->activeCount() + (single ? 1 : 0));
}

void TMain::AddDownloadClick()
{
    ResultsModel *results = SearchP->resultsModel();
    if (SearchList.isEmpty())
        return;
    if (!results->anyChecked()) {
        Reporter->warning(tr(kNothingTicked));
        return;
    }
    // The engine would read "$NAME" or a leading "~" in the folder as its
    // own; refuse before anything is queued.
    const QString problem = DownloadArgs::folderProblem(pathdownload);
    if (!problem.isEmpty()) {
        Reporter->warning(problem);
        return;
    }
    // A running download goes on and fetches the new rows too; a search or
    // listing would go on filling the list being taken apart.
    if (vykyt->busy() && !vykyt->downloadRunning())
        vykyt->cancelar();
    SearchP->joyButton5->setDown(false);

    const DownloadChoice choice = downloadChoice();
    for (int i : results->checkedRows()) {
        item = makeQueueItem(SearchList.at(i), choice, pathdownload);
        Downloads->appendItem(item);
    }
    results->removeCheckedRows();
    SearchP->headerCheckBox()->setChecked(false);
    TBSearch->setCurrentWidget(TBDownloads);
    // The next step is starting the queue, not whatever the tab had last.
    Downloads->joyButton7->setFocus(Qt::OtherFocusReason);
}

DownloadChoice TMain::downloadChoice() const
{
    DownloadChoice choice = Options->choice();
    choice.options = settingsOptions;
    choice.options.sponsorBlockApi = networkSettings().sponsorBlockApi;
    return choice;
}

void TMain::MMyYoutubeEvent(quint64 id)
{
    // A row waiting for its next try counts down here too.
    if (const Download *d = vykyt->DownloadList->find(id); d && d->pausedFor() > 0) {
        showStatus(EngineWords::shown(EngineWords::SiteLimitWait).arg(QueueRetry::timeLeft(d->pausedFor())));
        return;
    }
    // The queue's overall progress: how far the last row started has got.
    const QVector<Download *> &rows = vykyt->DownloadList->rows();
    int lastRunning = -1;
    for (int row = 0; row < rows.size(); ++row)
        if (rows.at(row)->engineRunning() || rows.at(row)->normalising())
            lastRunning = row;
    const QString overall = queueProgressText(queueProgress(rows, lastRunning));
    if (!overall.isEmpty())
        showStatus(overall);
}

bool TMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Panel1 && event->type() == QEvent::MouseButtonPress) {
        Panel1MouseDown();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TMain::closeEvent(QCloseEvent *event)
{
    DownloadQueue *queue = vykyt->DownloadList;
    if (!closing && vykyt->downloadRunning()) {
        // The running rows are counted by pendingCount() as well.
        const int after = qMax(0, queue->pendingCount() - queue->activeCount());
        //: Ends the question "A download is running. Stop it and …?"; %1 is the program's name.
        if (!Reporter->askStopDownload(tr("close %1").arg(kTitle), after, downloadsRunning())) {
            event->ignore();
            return;
        }
    }
    // What still runs is stopped as a cancel stops it, so that no file it
    // was writing stays behind under its final name; the window closes once
    // the queue has ended.
    vykyt->cancelar();
    if (queue->isRunning() || queue->activeCount() > 0 || vykyt->stopping()) {
        closing = true;
        queue->stop();
        event->ignore();
        return;
    }
    closing = false;
    FormClose();
    event->accept();
}

namespace {

// The web address a drop carries, or empty.
QString droppedLink(const QMimeData *data)
{
    QString link = data->hasUrls() && !data->urls().isEmpty() ? data->urls().first().toString()
                                                              : data->text().trimmed();
    link = link.section(QLatin1Char('\n'), 0, 0).trimmed();
    const bool web = link.startsWith(QStringLiteral("http://")) || link.startsWith(QStringLiteral("https://"));
    return web ? link : QString();
}

} // namespace

void TMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedLink(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMain::dropEvent(QDropEvent *event)
{
    const QString link = droppedLink(event->mimeData());
    if (link.isEmpty())
        return;
    event->acceptProposedAction();
    SearchP->Edit2->setText(link);
    if (vykyt->DownloadList->isRunning()) {
        showStatus(tr("The link waits in the address box until the downloads end."));
        return;
    }
    //: Ends the question "A download is running. Stop it and …?"
    if (vykyt->downloadRunning() && !Reporter->askStopDownload(tr("list this link")))
        return;
    TBSearch->setCurrentWidget(Searchs);
    CategoryPanelGroup1->expand(0);
    SearchP->joyButton3Click();
}

bool TMain::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

void TMain::showStatus(const QString &text, const QString &whole)
{
    // The label has room for one short line: what does not fit is elided,
    // and the whole text is there on hovering.
    const QString shown = mstat->fontMetrics().elidedText(text, Qt::ElideRight, mstat->width());
    mstat->setText(shown);
    mstat->setToolTip(!whole.isEmpty() ? whole : (shown != text ? text : QString()));
}

void TMain::showEngineProblem(const QString &line)
{
    showStatus(EngineErrorText::shortSentence(line), EngineErrorText::withoutReportAdvice(line));
}

void TMain::listingFailed(const QString &line)
{
    // A listing adds to the results already shown: say whose they are.
    const QString sentence = EngineErrorText::shortSentence(line);
    //: %1 is the sentence that says why the listing failed.
    showStatus(SearchList.isEmpty() ? sentence : tr("%1 The results shown are older.").arg(sentence),
               EngineErrorText::withoutReportAdvice(line));
    Reporter->engineFailure(line);
}

void TMain::checkFailed(const QString &line)
{
    showEngineProblem(line);
    Reporter->engineFailure(line);
}

void TMain::takeRemedy(EngineErrorText::Remedy remedy)
{
    switch (remedy) {
    case EngineErrorText::Remedy::Cookies: showCookieSettings(); break;
    case EngineErrorText::Remedy::EngineKit: Offer->fetchKit(); break;
    case EngineErrorText::Remedy::Quality: showQualityChoice(); break;
    case EngineErrorText::Remedy::None: break;
    }
}

void TMain::showCookieSettings()
{
    if (Config)
        Config->showCookiesFor(this);
}

void TMain::clipboardChanged()
{
    // The search panel's box, as it lists a playlist as well as one video.
    QLineEdit *box = SearchP->Edit2;
    const QString address = clipboardOffer.offer(QGuiApplication::clipboard()->text(QClipboard::Clipboard),
                                                 box->text(), box->hasFocus());
    if (address.isEmpty())
        return;
    box->setText(address);
    showStatus(tr("The address copied is in the address box: List URL lists it."), address);
}

void TMain::showQualityChoice()
{
    TBSearch->setCurrentWidget(Searchs);
    // Refused while the queue downloads: the warning has been shown.
    if (TBSearch->currentWidget() != Searchs)
        return;
    QComboBox *quality = Options->AudioVideo->currentWidget() == Options->VideoSheet ? Options->ComboBox1
                                                                                      : Options->combobox3;
    quality->setFocus(Qt::OtherFocusReason);
}
