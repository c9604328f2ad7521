// The main window's frame: its bars, tabs and panels as they are laid out,
// the pictures it draws, its looks and the place and shape it had last.
#include "app/TMain.h"

#include "controls/TjoyButton.h"
#include "engine/VYKYouTubeApi.h"
#include "frontend/Accordion.h"
#include "controls/HeaderCheckBox.h"
#include "controls/NamedStyle.h"
#include "frontend/DownloadsPanel.h"
#include "frontend/MessageReporter.h"
#include "frontend/OptionsPanel.h"
#include "frontend/PanelLook.h"
#include "frontend/SearchPanel.h"
#include "frontend/SinglePanel.h"
#include "settings/TConfig.h"
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSettings>
#include <QHeaderView>
#include <QGuiApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The dark grey that buildFrame puts into the window's palette. It shows wherever no bar, panel or
// named look paints over it.
const QColor kBackground(32, 32, 32);

// The pictures of the frame, drawn rather than shipped, at the screen's
// pixel ratio so that they stay sharp on a dense screen.
QPixmap canvas(QSize size, qreal ratio)
{
    // The pixmap is allocated in device pixels but drawn on in logical ones: at ratio 2 the 109 x
    // 32 logo gets 218 x 64 real pixels, while the drawing code keeps its coordinates. The ratio
    // has to be set before a painter is opened on the result.
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    // A new pixmap has undefined contents; without the fill, rubbish would show around the drawn
    // shapes.
    pm.fill(Qt::transparent);
    return pm;
}

// The 24 pixel square starts at y 4 and so sits centred in the height of 32. The name begins at x
// 28, four pixels after the square, and has the remaining 81 of the 109 pixels; anything wider is
// clipped.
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
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. The arc starts
    // at 40 degrees and runs 280 on to 320, which leaves a gap of 80 degrees on the right; the
    // arrowhead below sits on the starting end, near (31, 11).
    p.drawArc(QRectF(6, 6, 28, 28), 40 * 16, 280 * 16);
    p.setBrush(automatic ? QColor(13, 139, 80) : QColor(150, 150, 150));
    p.setPen(Qt::NoPen);
    const QPointF head[3] = {{28, 4}, {36, 12}, {26, 14}};
    p.drawPolygon(head, 3);
    if (!automatic) {
        // Struck through while the engine is not updated at start.
        p.setPen(QPen(QColor(200, 60, 60), 3));
        // Drawn last, so that the stroke lies over both the arc and the arrowhead.
        p.drawLine(8, 32, 32, 8);
    }
    return pm;
}

// Designed sizes are tight for this platform's fonts: shrink the caption
// until it fits, by two pixels at most; longer words widen the button
// instead, towards the side `grow` names.
void fitCaption(QPushButton *button, Qt::Edge grow)
{
    QFont f = button->font();
    // Asks for the resolved size, because QFont::pixelSize() is -1 for a font that was set in
    // points.
    int px = QFontInfo(f).pixelSize();
    // A 13 pixel font may go down to 11 and a 9 pixel one to 8. A font of 8 pixels or less is not
    // shrunk at all, as the loop's first test already fails.
    const int smallest = qMax(8, px - 2);
    // The font is captured by reference, so each call measures the size the loop has just set. The
    // 10 extra pixels leave room for the button's padding and border.
    const auto need = [button, &f] { return QFontMetrics(f).horizontalAdvance(button->text()) + 10; };
    while (px > smallest && need() > button->width())
        f.setPixelSize(--px);
    button->setFont(f);
    // Still too wide at the smallest size, so the button grows. With 15 pixels missing, a button
    // at x 570 and 55 wide becomes 70 wide in place when growing right; one at x 872 and 144 wide
    // moves to x 857 when growing left, and its right edge stays put.
    const int more = need() - button->width();
    if (more > 0)
        button->setGeometry(button->geometry().adjusted(grow == Qt::LeftEdge ? -more : 0, 0,
                                                        grow == Qt::RightEdge ? more : 0, 0));
}

// The look is tied to the object name, so it paints the bar alone; a rule without a selector would
// pass on to the labels and buttons inside. Renaming a bar later would take its look away.
QWidget *bar(QWidget *parent, const QString &name, const QString &look)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(name, look));
    return w;
}


} // namespace

// Reporter has to exist before this runs, as buildTabs hands the pointer to the panels and
// connects to it. The size is fixed first because the centring at the end works from rect(), and
// the bars and tabs are built before the column that lays them out.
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
    // Only the tabs stretch. The three bars take 44 + 53 + 61 = 158 pixels, so the tabs get 663 of
    // the designed 821 and are the part that shrinks on a short screen.
    column->addWidget(TBSearch, 1);
    column->addWidget(Panel2);

    // On a free area of 1920 x 1040 the centres are (959, 519) and (511, 410), which puts the
    // window at (448, 109).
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
    // The width does not follow the screen: children are placed by fixed coordinates that count on
    // 1024 pixels, such as the close button at x 999.
    setFixedSize(ClientWidth, height);
}

void TMain::placeOnScreen(QPoint at)
{
    // Looks for the screen under a point a little inside the title bar rather than under the
    // corner, so a window whose corner lies just off a screen still belongs to that screen.
    // restoreWindowState tests the same point.
    const QScreen *screen = QGuiApplication::screenAt(at + QPoint(40, 20));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        // Wholly on the screen: its title-bar buttons and status bar in reach.
        const QRect room = screen->availableGeometry();
        // right() is the last pixel inside, hence the + 1. On a screen 1920 wide the largest x is
        // 1919 + 1 - 1024 = 896, so 1500 becomes 896. On one 800 wide that limit would be -224;
        // the inner qMax raises it to the left edge, which keeps qBound's range valid and the left
        // part of the window visible.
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
    // Mouse events on the bar pass through this window's eventFilter first; a frameless window has
    // no system title bar to be dragged by.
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
    // Child widgets inherit the bar's move cursor unless they have one of their own.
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
    Label14 = PanelLook::caption(tr("Download Folder"), Panel13, 12, 6);
    QFont bold = Label14->font();
    bold.setBold(true);
    Label14->setFont(bold);
    // Sized again after the font change, since bold text is wider and no layout adjusts this
    // label.
    Label14->adjustSize();
    Edit1 = new QLineEdit(Panel13);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(12, 23, 552, 21);
    Edit1->setReadOnly(true);
    PanelLook::nameField(Label14, Edit1);
    //: Changes the download folder.
    Button1 = new QPushButton(tr("Change"), Panel13);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(570, 22, 55, 25);
    Button2 = new QPushButton(tr("Open Download Directory"), Panel13);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(872, 22, 144, 25);
    for (QPushButton *b : {Button1, Button2})
        // The designed widths leave no room for wide padding.
        b->setStyleSheet(QStringLiteral("QPushButton { padding: 2px 3px; }"));
    // Comes after the geometry and the style sheet, as it compares the caption with the width set
    // above. Each button grows towards free space: Button2 ends at x 1016, just short of the
    // window's edge, so it can only go left.
    fitCaption(Button1, Qt::RightEdge);
    fitCaption(Button2, Qt::LeftEdge);
    connect(Button1, &QPushButton::clicked, this, &TMain::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TMain::Button2Click);
}

void TMain::buildStatusBar()
{
    Panel2 = bar(this, QStringLiteral("Panel2"), QStringLiteral("background: #2a2a2e;"));
    Panel2->setFixedHeight(61);

    Panel4 = new QWidget(Panel2);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    // Created first so that it lies beneath its later siblings; it is the background of the left
    // part.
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
    // The same place as Image3. Both pictures have transparent surroundings, so they would show
    // through each other if both were visible.
    Image5->setGeometry(12, 10, 40, 40);
    Image5->setPixmap(engineIcon(false, devicePixelRatioF()));
    auto *engineCaption = new QLabel(tr("Video Engine"), Panel4);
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
    LversionDL = new QLabel(versionText(QString()), Panel3);
    LversionDL->setObjectName(QStringLiteral("LversionDL"));
    LversionDL->setFont(bold);
    // Black, because this part of the bar has a light background, unlike the rest of the window.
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
    autoupdate->setToolTip(tr("Update the video engine at start"));
    auto *autoCaption = new QLabel(tr("Auto update"), Panel3);
    autoCaption->setFont(bold);
    autoCaption->setStyleSheet(QStringLiteral("color: black;"));
    autoCaption->move(405, 21);
    autoCaption->adjustSize();
    PanelLook::nameField(autoCaption, autoupdate);
    // Longer words push the switch and its caption right and widen the bar's
    // light part to hold them.
    PanelLook::keepAfter(bupdate, autoupdate);
    PanelLook::keepAfter(autoupdate, autoCaption, 4);
    // Leaves 12 pixels after the caption but never goes below 512. A caption at x 405 and 80 wide
    // needs 497, so 512 stays; one pushed to x 440 and 120 wide makes it 572. The new width
    // applies at once, so the background below can use it.
    Panel3->setFixedWidth(qMax(Panel3->width(), autoCaption->x() + autoCaption->width() + 12));
    Image4->setGeometry(0, 0, Panel3->width(), 61);

    auto *row = new QHBoxLayout(Panel2);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(Panel4, 1);
    row->addWidget(Panel3);
    // Worked out from the window's width, because the row has not been laid out yet and Panel4's
    // own width is not final. With Panel3 at 512 this gives 512.
    Image2->setGeometry(0, 0, ClientWidth - Panel3->width(), 61);

    connect(bupdate, &TjoyButton::clicked, this, &TMain::bupdateClick);
    connect(autoupdate, &TjoyButton::clicked, this, &TMain::autoupdateClick);
}

void TMain::buildTabs()
{
    TBSearch = new QTabWidget(this);
    TBSearch->setObjectName(QStringLiteral("TBSearch"));
    // Made without a parent; addTab below gives the page to the tab widget, which then owns it.
    Searchs = new QWidget;
    Searchs->setObjectName(QStringLiteral("Searchs"));
    TBDownloads = new QWidget;
    TBDownloads->setObjectName(QStringLiteral("TBDownloads"));
    TBSearch->addTab(Searchs, tr("Search and Paste URLs"));
    TBSearch->addTab(TBDownloads, tr("Downloads (Start and Cancel)"));
    // Tab stops on the tab row, which a screen reader names before its tab.
    TBSearch->setAccessibleName(tr("Search or downloads"));
    TBSearch->tabBar()->setAccessibleName(TBSearch->accessibleName());

    // Needed before the panels: two of them are built on it, and the downloads panel on its
    // DownloadList.
    vykyt = new VYKYouTubeApi(this);

    Options = new OptionsPanel(Searchs);
    SearchP = new SearchPanel(vykyt, SearchList, SearchItemsCount);
    // The two functions are called when a value is needed, so the panel sees the options and the
    // folder as they are then, not as they were while the window was being built.
    Urlp = new SinglePanel(
        vykyt, Reporter, [this]() { return downloadChoice(); },
        [this]() { return pathdownload; });
    CategoryPanelGroup1 = new Accordion(Searchs);
    CategoryPanelGroup1->setObjectName(QStringLiteral("CategoryPanelGroup1"));
    CategoryPanelGroup1->addPanel(tr("Search on YouTube and Multiple Downloads"),
                                  SearchP);
    CategoryPanelGroup1->addPanel(tr("Single Download"), Urlp, 216);
    // Index 0 is the search panel, the first one added. The shortcuts below expand the same index,
    // so the order of the addPanel calls matters.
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

    // Connected after the tabs were added, since adding the first one already changes the current
    // index and would call TBSearchChange on a half-built window.
    connect(TBSearch, &QTabWidget::currentChanged, this, &TMain::TBSearchChange);
    // A lambda because showStatus takes a second argument; its default value does not apply when
    // the method itself is connected.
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
                // Both texts go in with one arg call, so a "%2" inside a video title is left as it
                // is and not replaced by the reason.
                Reporter->information(QStringLiteral("%1\n\n%2").arg(title, reason));
            });
    connect(Downloads, &DownloadsPanel::searchTabRequested, this,
            [this]() { TBSearch->setCurrentWidget(Searchs); });

    // TBSearchChange runs before setCurrentWidget returns and may switch back, which is why the
    // tab is checked again. The panel is expanded before its field gets the focus, and the old
    // text is selected so that typing replaces it.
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
    // The helper is captured by copy, as the local one is gone once buildTabs returns. The field
    // itself is looked up when the key is pressed.
    connect(toAddress, &QShortcut::activated, this,
            [this, focusSearchField]() { focusSearchField(SearchP->Edit2); });
    auto *toSearch = new QShortcut(QKeySequence::Find, this);
    connect(toSearch, &QShortcut::activated, this,
            [this, focusSearchField]() { focusSearchField(SearchP->SearchEdit); });
}

void TMain::applyLooks()
{
    // A missing look is reported and the default look stays.
    const auto apply = [this](const QString &name, QWidget *target) {
        if (!applyNamedStyle(name, target))
            Reporter->critical(tr("The look \"%1\" could not be loaded.").arg(name));
    };
    // Needs the finished frame, since the second look goes to the list inside Downloads. A failure
    // of the first does not keep the second from being applied.
    apply(QStringLiteral("Surface"), this);
    apply(QStringLiteral("Gravotte"), Downloads->Dview);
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
    // With no file yet, each value falls back: the window stays where buildFrame centred it,
    // lastTab is -1, and the empty header states are refused, which leaves the columns as they
    // are.
    const QSettings state(windowStateFile(), QSettings::IniFormat);
    // A missing position reads as (0, 0), which is a real place on most screens; only the
    // contains() test below tells the two apart.
    const QPoint at = state.value(QStringLiteral("Window/position")).toPoint();
    // Only where a screen still shows it (screens come and go), and wholly
    // on that screen.
    if (state.contains(QStringLiteral("Window/position")) && QGuiApplication::screenAt(at + QPoint(40, 20)))
        placeOnScreen(at);
    // Only remembered here; the tab is not switched. The number is the index from buildTabs, 0 for
    // the search and 1 for the downloads, so reordering the tabs would change what a saved value
    // means.
    lastTab = state.value(QStringLiteral("Window/tab"), -1).toInt();
    SearchP->ListView->header()->restoreState(state.value(QStringLiteral("Window/results")).toByteArray());
    Downloads->Dview->header()->restoreState(state.value(QStringLiteral("Window/downloads")).toByteArray());
}

void TMain::saveWindowState()
{
    // The values reach the file at the latest when this object is destroyed at the end of the
    // method. No size is stored, as fitToScreen sets it anew from the screen.
    QSettings state(windowStateFile(), QSettings::IniFormat);
    state.setValue(QStringLiteral("Window/position"), pos());
    state.setValue(QStringLiteral("Window/tab"), TBSearch->currentIndex());
    state.setValue(QStringLiteral("Window/results"), SearchP->ListView->header()->saveState());
    state.setValue(QStringLiteral("Window/downloads"), Downloads->Dview->header()->saveState());
}
