#include "app/TMain.h"

#include "app/AccessibleShell.h"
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
#include "controls/NamedStyle.h"
#include "engine/EngineArgs.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/MessageReporter.h"
#include "frontend/OptionsPanel.h"
#include "frontend/PanelLook.h"
#include "frontend/QueueKeeper.h"
#include "frontend/ResultsModel.h"
#include "frontend/SearchPanel.h"
#include "frontend/SinglePanel.h"
#include "settings/CfgFile.h"
#include "settings/TConfig.h"
#include "updates/EngineOffer.h"
#include "updates/NetworkSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QSettings>
#include <QHeaderView>
#include <QGuiApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

// Before any window of the program shows, however it starts.
Q_CONSTRUCTOR_FUNCTION(installAccessibleShell)

bool firstload = false;
TMain::ReleaseCheck TMain::releaseCheck;

namespace {

const QString kTitle = QStringLiteral("VYK Clipvane");
const QString kRelease = QStringLiteral("Release 1.0.0");
const QString kVersionPrefix = QStringLiteral("V. ");
const QString kBusyWarning =
    QStringLiteral("Downloads are in progress. Please wait until they finish.");
const QString kNothingTicked = QStringLiteral("No file selected");
const QString kNothingQueued = QStringLiteral("Nothing to download: the list is empty.");
const QString kAllFinished = QStringLiteral("Nothing to download: every row is finished.");
// The update state that the status label shows while the update runs.
const QString kChecking = QStringLiteral("Checking Version");
const QColor kBackground(32, 32, 32);

// The pictures of the frame, drawn rather than shipped, at the screen's
// pixel ratio so that they stay sharp on a dense screen.
QPixmap canvas(QSize size, qreal ratio)
{
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    return pm;
}

QPixmap logoPicture(qreal ratio)
{
    QPixmap pm = canvas(QSize(109, 32), ratio);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(13, 139, 80));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 4, 24, 24), 5, 5);
    p.setBrush(Qt::white);
    const QPointF play[3] = {{8, 10}, {8, 22}, {19, 16}};
    p.drawPolygon(play, 3);
    QFont f;
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(QColor(235, 235, 235));
    p.drawText(QRect(28, 0, 81, 32), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Clipvane"));
    return pm;
}

QPixmap engineIcon(bool automatic, qreal ratio)
{
    QPixmap pm = canvas(QSize(40, 40), ratio);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(automatic ? QColor(13, 139, 80) : QColor(150, 150, 150), 3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(6, 6, 28, 28), 40 * 16, 280 * 16);
    p.setBrush(automatic ? QColor(13, 139, 80) : QColor(150, 150, 150));
    p.setPen(Qt::NoPen);
    const QPointF head[3] = {{28, 4}, {36, 12}, {26, 14}};
    p.drawPolygon(head, 3);
    if (!automatic) {
        // Struck through while the engine is not updated at start.
        p.setPen(QPen(QColor(200, 60, 60), 3));
        p.drawLine(8, 32, 32, 8);
    }
    return pm;
}

// Designed sizes are tight for this platform's fonts: shrink the caption
// until it fits.
void fitCaption(QPushButton *button)
{
    QFont f = button->font();
    int px = QFontInfo(f).pixelSize();
    while (px > 8 && QFontMetrics(f).horizontalAdvance(button->text()) > button->width() - 10) {
        f.setPixelSize(--px);
    }
    button->setFont(f);
}

QWidget *bar(QWidget *parent, const QString &name, const QString &look)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(name, look));
    return w;
}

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

QString TMain::downloadPageAddress()
{
    return downloadPageUrl().toString();
}

void TMain::buildFrame()
{
    fitToScreen();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    setAutoFillBackground(true);

    buildTopBar();
    buildFolderRow();
    buildTabs();
    buildStatusBar();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel1);
    column->addWidget(Panel13);
    column->addWidget(TBSearch, 1);
    column->addWidget(Panel2);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        placeOnScreen(screen->availableGeometry().center() - rect().center());
}

void TMain::fitToScreen()
{
    // The designed height where the screen has room for it; a shorter screen
    // (a 1366 x 768 laptop) gets a window of its own height, the lists of
    // the tabs giving up what is missing. The frameless window could not be
    // moved to reach a part below the screen's edge.
    int height = ClientHeight;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        height = qMin(height, screen->availableGeometry().height());
    setFixedSize(ClientWidth, height);
}

void TMain::placeOnScreen(QPoint at)
{
    const QScreen *screen = QGuiApplication::screenAt(at + QPoint(40, 20));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        // Wholly on the screen: its title-bar buttons and status bar in reach.
        const QRect room = screen->availableGeometry();
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() + 1 - width())));
        at.setY(qBound(room.top(), at.y(), qMax(room.top(), room.bottom() + 1 - height())));
    }
    move(at);
}

void TMain::buildTopBar()
{
    Panel1 = bar(this, QStringLiteral("Panel1"),
                 QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                "stop:0 #3a3a40, stop:1 #202024);"));
    Panel1->setFixedHeight(44);
    Panel1->setCursor(Qt::SizeAllCursor);
    Panel1->installEventFilter(this);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(6, 6, 109, 32);
    Image1->setPixmap(logoPicture(devicePixelRatioF()));
    // Presses on the logo drag the window as well.
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    joyButton1 = PanelLook::button(PanelLook::Face::Minimise, Panel1, QPoint(911, 14));
    joyButton1->setObjectName(QStringLiteral("joyButton1"));
    bconfig = PanelLook::button(PanelLook::Face::Settings, Panel1, QPoint(933, 14));
    bconfig->setObjectName(QStringLiteral("bconfig"));
    joyButton8 = PanelLook::button(PanelLook::Face::Help, Panel1, QPoint(955, 14));
    joyButton8->setObjectName(QStringLiteral("joyButton8"));
    bclose = PanelLook::button(PanelLook::Face::Close, Panel1, QPoint(999, 14));
    bclose->setObjectName(QStringLiteral("bclose"));
    vykdj = PanelLook::button(PanelLook::Face::MixingProgram, Panel1, QPoint(651, 14));
    vykdj->setObjectName(QStringLiteral("vykdj"));
    tamsel = PanelLook::button(PanelLook::Face::TrainingProgram, Panel1, QPoint(744, 14));
    tamsel->setObjectName(QStringLiteral("tamsel"));
    for (TjoyButton *b : {joyButton1, bconfig, joyButton8, bclose, vykdj, tamsel})
        b->setCursor(Qt::ArrowCursor);
    // Tab goes along the bar from the left.
    setTabOrder(vykdj, tamsel);
    setTabOrder(tamsel, joyButton1);

    connect(joyButton1, &TjoyButton::clicked, this, &TMain::joyButton1Click);
    connect(bconfig, &TjoyButton::clicked, this, &TMain::bconfigClick);
    connect(joyButton8, &TjoyButton::clicked, this, &TMain::joyButton8Click);
    connect(bclose, &TjoyButton::clicked, this, &TMain::bcloseClick);
    connect(vykdj, &TjoyButton::clicked, this, &TMain::vykdjClick);
    connect(tamsel, &TjoyButton::clicked, this, &TMain::tamselClick);
}

void TMain::buildFolderRow()
{
    Panel13 = bar(this, QStringLiteral("Panel13"), QStringLiteral("background: #262629;"));
    Panel13->setFixedHeight(53);
    Label14 = PanelLook::caption(QStringLiteral("Download Folder"), Panel13, 12, 6);
    QFont bold = Label14->font();
    bold.setBold(true);
    Label14->setFont(bold);
    Label14->adjustSize();
    Edit1 = new QLineEdit(Panel13);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(12, 23, 552, 21);
    Edit1->setReadOnly(true);
    PanelLook::nameField(Label14, Edit1);
    Button1 = new QPushButton(QStringLiteral("Change"), Panel13);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(570, 22, 55, 25);
    Button2 = new QPushButton(QStringLiteral("Open Download Directory"), Panel13);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(872, 22, 144, 25);
    for (QPushButton *b : {Button1, Button2}) {
        // The designed widths leave no room for wide padding.
        b->setStyleSheet(QStringLiteral("QPushButton { padding: 2px 3px; }"));
        fitCaption(b);
    }
    connect(Button1, &QPushButton::clicked, this, &TMain::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMain::Button2Click);
}

void TMain::buildStatusBar()
{
    Panel2 = bar(this, QStringLiteral("Panel2"), QStringLiteral("background: #2a2a2e;"));
    Panel2->setFixedHeight(61);

    Panel4 = new QWidget(Panel2);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Image2 = new QLabel(Panel4);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #303036, stop:1 #2a2a2e);"));
    Image3 = new QLabel(Panel4);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(12, 10, 40, 40);
    Image3->setPixmap(engineIcon(true, devicePixelRatioF()));
    Image5 = new QLabel(Panel4);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setGeometry(12, 10, 40, 40);
    Image5->setPixmap(engineIcon(false, devicePixelRatioF()));
    auto *engineCaption = new QLabel(QStringLiteral("Video Engine"), Panel4);
    engineCaption->move(60, 12);
    engineCaption->adjustSize();
    LengineSource = new QLabel(Panel4);
    LengineSource->setObjectName(QStringLiteral("LengineSource"));
    LengineSource->setGeometry(60, 32, 440, 16);

    Panel3 = new QWidget(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedWidth(512);
    Image4 = new QLabel(Panel3);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setStyleSheet(QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8d8dc, stop:1 #a8a8b0);"));
    Image4->setGeometry(0, 0, 512, 61);

    QFont bold;
    bold.setBold(true);
    LversionDL = new QLabel(kVersionPrefix, Panel3);
    LversionDL->setObjectName(QStringLiteral("LversionDL"));
    LversionDL->setFont(bold);
    LversionDL->setStyleSheet(QStringLiteral("color: black;"));
    LversionDL->setGeometry(12, 6, 260, 16);
    mstat = new QLabel(Panel3);
    mstat->setObjectName(QStringLiteral("mstat"));
    mstat->setFont(bold);
    mstat->setStyleSheet(QStringLiteral("color: black;"));
    // Below the buttons, as wide as the bar allows.
    mstat->setGeometry(12, 40, 488, 16);

    bupdate = PanelLook::button(PanelLook::Face::Update, Panel3, QPoint(278, 20));
    bupdate->setObjectName(QStringLiteral("bupdate"));
    autoupdate = PanelLook::button(PanelLook::Face::AutoUpdate, Panel3, QPoint(383, 20));
    autoupdate->setObjectName(QStringLiteral("autoupdate"));
    autoupdate->setStyle(TjoyButton::bsSwitch);
    autoupdate->setTickBox(true);
    autoupdate->setToolTip(QStringLiteral("Update the video engine at start"));
    auto *autoCaption = new QLabel(QStringLiteral("Auto update"), Panel3);
    autoCaption->setFont(bold);
    autoCaption->setStyleSheet(QStringLiteral("color: black;"));
    autoCaption->move(405, 21);
    autoCaption->adjustSize();
    PanelLook::nameField(autoCaption, autoupdate);

    auto *row = new QHBoxLayout(Panel2);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(Panel4, 1);
    row->addWidget(Panel3);
    Image2->setGeometry(0, 0, ClientWidth - 512, 61);

    connect(bupdate, &TjoyButton::clicked, this, &TMain::bupdateClick);
    connect(autoupdate, &TjoyButton::clicked, this, &TMain::autoupdateClick);
}

void TMain::buildTabs()
{
    TBSearch = new QTabWidget(this);
    TBSearch->setObjectName(QStringLiteral("TBSearch"));
    Searchs = new QWidget;
    Searchs->setObjectName(QStringLiteral("Searchs"));
    TBDownloads = new QWidget;
    TBDownloads->setObjectName(QStringLiteral("TBDownloads"));
    TBSearch->addTab(Searchs, QStringLiteral("Search and Paste URLs"));
    TBSearch->addTab(TBDownloads, QStringLiteral("Downloads (Start and Cancel)"));
    // Tab stops on the tab row, which a screen reader names before its tab.
    TBSearch->setAccessibleName(QStringLiteral("Search or downloads"));
    TBSearch->tabBar()->setAccessibleName(TBSearch->accessibleName());

    vykyt = new VYKYouTubeApi(this);

    Options = new OptionsPanel(Searchs);
    SearchP = new SearchPanel(vykyt, SearchList, SearchItemsCount);
    Urlp = new SinglePanel(
        vykyt, Reporter, [this]() { return Options->choice(); },
        [this]() { return pathdownload; });
    CategoryPanelGroup1 = new Accordion(Searchs);
    CategoryPanelGroup1->setObjectName(QStringLiteral("CategoryPanelGroup1"));
    CategoryPanelGroup1->addPanel(QStringLiteral("Search on YouTube and Multiple Downloads"),
                                  SearchP);
    CategoryPanelGroup1->addPanel(QStringLiteral("Single Download"), Urlp, 216);
    CategoryPanelGroup1->expand(0);

    auto *searchColumn = new QVBoxLayout(Searchs);
    searchColumn->setContentsMargins(4, 4, 4, 4);
    searchColumn->setSpacing(4);
    searchColumn->addWidget(Options);
    searchColumn->addWidget(CategoryPanelGroup1, 1);

    Downloads = new DownloadsPanel(vykyt->DownloadList, TBDownloads, Reporter);
    auto *downloadColumn = new QVBoxLayout(TBDownloads);
    downloadColumn->setContentsMargins(0, 0, 0, 0);
    downloadColumn->addWidget(Downloads);

    connect(TBSearch, &QTabWidget::currentChanged, this, &TMain::TBSearchChange);
    connect(SearchP, &SearchPanel::statusText, this, [this](const QString &t) { showStatus(t); });
    connect(Urlp, &SinglePanel::statusText, this, [this](const QString &t) { showStatus(t); });
    connect(Urlp, &SinglePanel::engineProblem, this, &TMain::showEngineProblem);
    // The end of a playlist listing empties the search panel's address box
    // while the single panel shows a title.
    connect(vykyt, &VYKYouTubeApi::listingEnded, this, [this] {
        if (!Urlp->txtvideotitle->text().isEmpty())
            SearchP->Edit2->clear();
    });
    connect(Urlp, &SinglePanel::checkFailed, this, &TMain::checkFailed);
    connect(Downloads, &DownloadsPanel::remedyRequested, this, &TMain::takeRemedy);
    connect(Reporter, &MessageReporter::remedyChosen, this, &TMain::takeRemedy);
    connect(SearchP, &SearchPanel::addDownloadRequested, this, &TMain::AddDownloadClick);
    connect(Options, &OptionsPanel::searchFocusRequested, this,
            [this]() { SearchP->SearchEdit->setFocus(); });
    connect(Downloads, &DownloadsPanel::startClicked, this, &TMain::joyButton7Click);
    connect(Downloads, &DownloadsPanel::reasonRequested, Reporter,
            [this](const QString &title, const QString &reason) {
                Reporter->information(QStringLiteral("%1\n\n%2").arg(title, reason));
            });
    connect(Downloads, &DownloadsPanel::searchTabRequested, this,
            [this]() { TBSearch->setCurrentWidget(Searchs); });

    const auto focusSearchField = [this](QLineEdit *field) {
        TBSearch->setCurrentWidget(Searchs);
        // Refused while the queue downloads: the warning has been shown.
        if (TBSearch->currentWidget() != Searchs)
            return;
        CategoryPanelGroup1->expand(0);
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    };
    auto *toAddress = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(toAddress, &QShortcut::activated, this,
            [this, focusSearchField]() { focusSearchField(SearchP->Edit2); });
    auto *toSearch = new QShortcut(QKeySequence::Find, this);
    connect(toSearch, &QShortcut::activated, this,
            [this, focusSearchField]() { focusSearchField(SearchP->SearchEdit); });
}

void TMain::FormCreate()
{
    if (splashform) {
        splashform->setRelease(kRelease);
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
            [this](const QString &version) { LversionDL->setText(kVersionPrefix + version); });
    connect(vykyt, &VYKYouTubeApi::updateStatus, this, [this](const QString &status) {
        if (status == kChecking)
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
    // The queue that an engine update stopped goes on once it has ended.
    connect(vykyt, &VYKYouTubeApi::versionEnded, this, [this] {
        if (resumeQueue && !updatePending) {
            resumeQueue = false;
            vykyt->downloadall();
        }
    });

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

void TMain::applyLooks()
{
    // A missing look is reported and the default look stays.
    const auto apply = [this](const QString &name, QWidget *target) {
        if (!applyNamedStyle(name, target))
            Reporter->critical(QStringLiteral("The look \"%1\" could not be loaded.").arg(name));
    };
    apply(QStringLiteral("Surface"), this);
    apply(QStringLiteral("Gravotte"), Downloads->Dview);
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

namespace {
// Where the window was, its tab and its column widths, kept beside cfg.txt.
QString windowStateFile()
{
    return QDir(settingsFolder()).filePath(QStringLiteral("window.ini"));
}
} // namespace

void TMain::restoreWindowState()
{
    const QSettings state(windowStateFile(), QSettings::IniFormat);
    const QPoint at = state.value(QStringLiteral("Window/position")).toPoint();
    // Only where a screen still shows it (screens come and go), and wholly
    // on that screen.
    if (state.contains(QStringLiteral("Window/position")) && QGuiApplication::screenAt(at + QPoint(40, 20)))
        placeOnScreen(at);
    lastTab = state.value(QStringLiteral("Window/tab"), -1).toInt();
    SearchP->ListView->header()->restoreState(state.value(QStringLiteral("Window/results")).toByteArray());
    Downloads->Dview->header()->restoreState(state.value(QStringLiteral("Window/downloads")).toByteArray());
}

void TMain::saveWindowState()
{
    QSettings state(windowStateFile(), QSettings::IniFormat);
    state.setValue(QStringLiteral("Window/position"), pos());
    state.setValue(QStringLiteral("Window/tab"), TBSearch->currentIndex());
    state.setValue(QStringLiteral("Window/results"), SearchP->ListView->header()->saveState());
    state.setValue(QStringLiteral("Window/downloads"), Downloads->Dview->header()->saveState());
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
        showStatus(QStringLiteral("Nothing could open the download folder: no file manager was found."),
                   QDir::toNativeSeparators(pathdownload));
}

void TMain::bupdateClick()
{
    if (vykyt->downloadRunning()) {
        // The queue goes on after the update: only the running rows stop.
        if (!Reporter->askStopDownload(QStringLiteral("update the video engine"), 0, downloadsRunning()))
            return;
    }
    Offer->beginRound(EngineOffer::Round::UpdateButton);
    if (vykyt->enginePath().isEmpty()) {
        Offer->engineMissing();
        return;
    }
    // The queue's rows are stopped first and go on once the engine is
    // updated; the update waits until none of them runs any more.
    if (vykyt->DownloadList->isRunning()) {
        resumeQueue = true;
        updatePending = true;
        vykyt->DownloadList->stop();
        return;
    }
    runUpdate();
}

void TMain::runUpdate()
{
    updatePending = false;
    // The kit's engine updates itself; its Deno is brought up to date beside it.
    if (vykyt->engineSource() == VYKYouTubeApi::EngineSource::Kit)
        Offer->refreshJsRuntime();
    vykyt->updateversion(true);
}

void TMain::startEngineCheck()
{
    showEngineSource();
    if (vykyt->enginePath().isEmpty()) {
        Offer->engineMissing();
        return;
    }
    if (autoupdate->Down()) {
        bupdateClick();
        // The update button's round would drop the start-up's "don't ask".
        Offer->beginRound(EngineOffer::Round::StartUp);
    } else {
        vykyt->updateversion(false);
    }
}

void TMain::showEngineSource()
{
    const QString source = vykyt->engineSourceText();
    LengineSource->setText(source);
    LengineSource->setToolTip(QDir::toNativeSeparators(vykyt->enginePath()));
    LversionDL->setToolTip(QStringLiteral("Video engine: ") + source);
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
        showStatus(queue->count() == 0 ? kNothingQueued : kAllFinished);
        return;
    }
    // A search or listing would go on filling the list beside the downloads.
    if (vykyt->busy() && !vykyt->downloadRunning())
        vykyt->cancelar();
    resumeQueue = false;
    vykyt->downloadall();
}

void TMain::TBSearchChange(int index)
{
    if (TBSearch->widget(index) != Searchs || !vykyt->DownloadList->isRunning())
        return;
    Reporter->warning(kBusyWarning);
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
    if (updatePending) {
        runUpdate();
        return;
    }
    const QString text = queueEndText(queueItems());
    showStatus(text);
    DesktopNotice::show(windowTitle(), text);
}

int TMain::downloadsRunning() const
{
    const bool single = vykyt->runKind() == VYKYouTubeApi::RunKind::Single;
    return qMax(1, vykyt->DownloadList->activeCount() + (single ? 1 : 0));
}

ListVYKYTitem TMain::queueItems() const
{
    ListVYKYTitem items;
    for (const Download *d : vykyt->DownloadList->rows())
        items.append(d->item());
    return items;
}

void TMain::AddDownloadClick()
{
    ResultsModel *results = SearchP->resultsModel();
    if (SearchList.isEmpty())
        return;
    if (!results->anyChecked()) {
        Reporter->warning(kNothingTicked);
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

    const DownloadChoice choice = Options->choice();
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

void TMain::MMyYoutubeEvent(quint64 id)
{
    // A row waiting for its next try counts down here too.
    if (const Download *d = vykyt->DownloadList->find(id); d && d->pausedFor() > 0) {
        showStatus(EngineWords::SiteLimitWait.arg(QueueRetry::timeLeft(d->pausedFor())));
        return;
    }
    // The queue's overall progress: how far the last row started has got.
    const QVector<Download *> rows = vykyt->DownloadList->rows();
    int lastRunning = -1;
    for (int row = 0; row < rows.size(); ++row)
        if (rows.at(row)->engineRunning() || rows.at(row)->normalising())
            lastRunning = row;
    const QString overall = queueProgressText(queueProgress(queueItems(), lastRunning));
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
        if (!Reporter->askStopDownload(QStringLiteral("close VYK Clipvane"), after, downloadsRunning())) {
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
        showStatus(QStringLiteral("The link waits in the address box until the downloads end."));
        return;
    }
    if (vykyt->downloadRunning() && !Reporter->askStopDownload(QStringLiteral("list this link")))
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
    const QString earlier = SearchList.isEmpty() ? QString() : QStringLiteral(" The results shown are older.");
    showStatus(EngineErrorText::shortSentence(line) + earlier, EngineErrorText::withoutReportAdvice(line));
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
        Config->showModalFor(this);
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
