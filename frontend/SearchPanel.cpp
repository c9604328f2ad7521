/*
 * Lays out the search pane at fixed places on the left and the results tree on the right, and
 * turns clicks and keys into runs of the driver. Buttons and the Enter key lead to the same
 * handlers; what the driver finds comes back through its signals into MMyYoutubeSearchItem, which
 * fills the model or releases the search button. The result list and its counter come from the
 * caller and are changed through the model. The tree stays disabled until installHeaderCheckBox
 * has run, so that call must follow construction before the list can be used.
 */
#include "frontend/SearchPanel.h"

#include "controls/HeaderCheckBox.h"
#include "controls/FocusRingStyle.h"
#include "controls/TjoyButton.h"
#include "engine/SiteAddress.h"
#include "engine/VYKYouTubeApi.h"
#include "frontend/PanelLook.h"
#include "frontend/ResultsModel.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kResultsMinimum = 5;
constexpr int kResultsMaximum = 100;
// From 5 one step up gives 30, which resultsChange turns into 25; after that the steps run 50, 75,
// 100. Stepping down from 25 would give 0 and is held at the minimum, 5.
constexpr int kResultsStep = 25;
constexpr int kResultsDesigned = 25;
// Stepping up from the minimum lands here; the list is meant to step in
// whole quarters of a hundred.
constexpr int kResultsOffStep = 30;
} // namespace

// SearchItemsCount is kept as a reference, so the caller's counter must outlive the panel. The
// signals of the controls are connected last, when all widgets exist and have their starting
// values.
SearchPanel::SearchPanel(VYKYouTubeApi *vykyt, ListVYKYTitem &SearchList, int &SearchItemsCount,
                         QWidget *parent)
    : QWidget(parent), vykyt(vykyt), SearchItemsCount(SearchItemsCount)
{
    setObjectName(QStringLiteral("SearchP"));
    // Both signals end in one method, told apart by its second argument. The panel is the context
    // object, so the connections end with it.
    connect(vykyt, &VYKYouTubeApi::searchEntry, this,
            [this](const VYKYTitem &item) { MMyYoutubeSearchItem(item, false); });
    // The end carries no result; the empty item only fills the parameter and is not looked at when
    // fin is true.
    connect(vykyt, &VYKYouTubeApi::searchEnded, this, [this] { MMyYoutubeSearchItem(VYKYTitem(), true); });

    // Left: the controls at their designed places. Right: the results list
    // with its two buttons under it.
    auto *left = new QWidget(this);
    left->setFixedWidth(550);

    Label1 = PanelLook::caption(tr("Search on YouTube:"), left, 20, 16);
    SearchEdit = PanelLook::darkEdit(left, QRect(21, 33, 510, 20));
    SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    // Enter is caught by the panel's eventFilter, so a plain line edit is enough here.
    SearchEdit->installEventFilter(this);
    PanelLook::nameField(Label1, SearchEdit);
    SearchEdit->setToolTip(tr("Words to search for; Enter searches (Ctrl+F)"));

    joyButton5 = PanelLook::button(PanelLook::Face::Search, left, QPoint(22, 59));
    joyButton5->setObjectName(QStringLiteral("joyButton5"));
    // The handlers release this switch themselves with setDown(false): when a run ends, on Stop,
    // and when there are no words to search for.
    joyButton5->setStyle(TjoyButton::bsSwitch);
    joyButton5->setToolTip(tr("Search (Enter in the search box)"));

    results = new QSpinBox(left);
    results->setObjectName(QStringLiteral("results"));
    results->setGeometry(138, 58, 65, 23);
    results->setRange(kResultsMinimum, kResultsMaximum);
    results->setSingleStep(kResultsStep);
    results->setValue(kResultsDesigned);
    Label11 = PanelLook::caption(tr("Results on Search"), left, 210, 62);
    PanelLook::nameField(Label11, results);
    results->installEventFilter(this);

    joyButton9 = PanelLook::button(PanelLook::Face::Stop, left, QPoint(444, 59));
    joyButton9->setObjectName(QStringLiteral("joyButton9"));
    // Two Stop faces: their names tell a screen reader which run each ends.
    joyButton9->setAccessibleName(tr("Stop search"));
    joyButton9->setToolTip(tr("Stop the search"));

    Label5 = PanelLook::caption(tr("Paste Video or PlayList URL:"), left, 22, 124);
    Edit2 = PanelLook::darkEdit(left, QRect(21, 140, 510, 20));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->installEventFilter(this);
    PanelLook::nameField(Label5, Edit2);
    Edit2->setToolTip(tr("Video or playlist address; Enter lists it (Ctrl+L)"));

    joyButton4 = PanelLook::button(PanelLook::Face::Paste, left, QPoint(22, 166));
    joyButton4->setObjectName(QStringLiteral("joyButton4"));
    joyButton3 = PanelLook::button(PanelLook::Face::List, left, QPoint(115, 166));
    joyButton3->setObjectName(QStringLiteral("joyButton3"));
    joyButton3->setToolTip(tr("List the address (Enter in the address box)"));

    // Radio buttons with the same parent exclude each other, so these two need no button group as
    // long as both stay children of left.
    AllPlaylist = new QRadioButton(tr("All playlist"), left);
    AllPlaylist->setObjectName(QStringLiteral("AllPlaylist"));
    AllPlaylist->move(225, 166);
    // No layout sizes these buttons, so the real width must be set before the next one is placed
    // by it: a width of 80 puts the second choice at 225 + 80 + 8 = 313.
    AllPlaylist->adjustSize();
    SingleVideo = new QRadioButton(tr("SingleVideo"), left);
    SingleVideo->setObjectName(QStringLiteral("SingleVideo"));
    SingleVideo->move(225 + AllPlaylist->width() + 8, 166);
    SingleVideo->adjustSize();
    AllPlaylist->setChecked(true);

    joyButton10 = PanelLook::button(PanelLook::Face::Stop, left, QPoint(444, 166));
    joyButton10->setObjectName(QStringLiteral("joyButton10"));
    joyButton10->setAccessibleName(tr("Stop listing"));
    joyButton10->setToolTip(tr("Stop listing the address"));

    // Longer words push the rows' controls to the right; where the second
    // choice then meets Stop it goes under the first.
    PanelLook::keepAfter(joyButton5, results);
    // The calls go from left to right because each one measures from a control that the call
    // before may have moved.
    PanelLook::keepAfter(results, Label11);
    PanelLook::keepAfter(Label11, joyButton9);
    PanelLook::keepAfter(joyButton4, joyButton3);
    PanelLook::keepAfter(joyButton3, AllPlaylist);
    PanelLook::keepAfter(AllPlaylist, SingleVideo, 8);
    // Stop stays at 444, so the second choice may end at 438 at the latest. At x 360 a width of 78
    // still fits, while 79 sends it to the line below.
    if (SingleVideo->x() + SingleVideo->width() + 6 > joyButton10->x())
        SingleVideo->move(AllPlaylist->x(), AllPlaylist->y() + AllPlaylist->height() + 2);

    Label10 = PanelLook::caption(
        tr("Double Click on search result to preview video in web browser."), left, 22,
        226);
    Label9 = PanelLook::caption(
        tr("Click on Check Box in the search list check / uncheck: Add file to downloads."),
        left, 22, 245);
    Label12 = PanelLook::caption(
        tr("Click on Check Box in the header check / uncheck all files int the list."),
        left, 21, 263);
    // The hints are one point smaller than the other captions. The width is fixed here, 550 - 22 -
    // 10 = 518 for a hint at x 22, because flowHints needs it to work out how many lines the words
    // take.
    for (QLabel *l : {Label10, Label9, Label12}) {
        l->setFont(QFont(l->font().family(), l->font().pointSize() - 1));
        l->setWordWrap(true);
        l->setFixedWidth(left->width() - l->x() - 10);
    }
    flowHints();

    model = new ResultsModel(SearchList, this);
    ListView = new QTreeView(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setAccessibleName(tr("Search results"));
    ListView->setModel(model);
    ListView->setRootIsDecorated(false);
    // Lets the view measure one row and use its height for all, which keeps long lists quick but
    // requires rows of equal height.
    ListView->setUniformRowHeights(true);
    ListView->setItemsExpandable(false);
    ListView->setAllColumnsShowFocus(true);
    // One whole row at a time, so that ListViewDblClick finds at most one selected row.
    ListView->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A double click opens the video's page and must not start an editor in the cell.
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setMinimumWidth(440);
    ListView->setStyleSheet(QStringLiteral("QTreeView { background: silver; color: black; }"));
    FocusRingStyle::install(ListView);
    // Mouse events of an item view go to its viewport, so the filter sits there and eventFilter
    // compares with the viewport, not with ListView.
    ListView->viewport()->installEventFilter(this);
    ListView->setEnabled(false); // until the window has put the header box in place

    AddDownload = PanelLook::button(PanelLook::Face::AddDownload, this);
    AddDownload->setObjectName(QStringLiteral("AddDownload"));
    clearsearch = PanelLook::button(PanelLook::Face::ClearSearch, this);
    clearsearch->setObjectName(QStringLiteral("clearsearch"));

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(AddDownload);
    buttons->addStretch(1);
    buttons->addWidget(clearsearch);
    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(4);
    right->addWidget(ListView, 1);
    right->addLayout(buttons);
    // Given the panel as parent, this becomes its layout. The left side is fixed at 550, so the
    // stretch gives all extra width to the results.
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 10, 4);
    row->addWidget(left);
    row->addLayout(right, 1);

    connect(joyButton5, &TjoyButton::clicked, this, &SearchPanel::joyButton5Click);
    connect(results, qOverload<int>(&QSpinBox::valueChanged), this, &SearchPanel::resultsChange);
    connect(joyButton9, &TjoyButton::clicked, this, &SearchPanel::joyButton9Click);
    // Both Stop buttons share one handler, which asks only whether the driver is busy, not which
    // run it is on.
    connect(joyButton10, &TjoyButton::clicked, this, &SearchPanel::joyButton9Click);
    connect(joyButton4, &TjoyButton::clicked, this, &SearchPanel::joyButton4Click);
    connect(joyButton3, &TjoyButton::clicked, this, &SearchPanel::joyButton3Click);
    connect(clearsearch, &TjoyButton::clicked, this, &SearchPanel::clearsearchClick);
    // Signal to signal: the panel passes the click on and queues nothing itself.
    connect(AddDownload, &TjoyButton::clicked, this, &SearchPanel::addDownloadRequested);
}

void SearchPanel::installHeaderCheckBox()
{
    // A second call does nothing; otherwise the header would be replaced and its connections made
    // again.
    if (FListHeaderChk)
        return;
    FListHeaderChk = new HeaderCheckBox(ListView);
    FListHeaderChk->setObjectName(QStringLiteral("FListHeaderChk"));
    // The new header takes the place of the default one, and column widths are kept in the header,
    // so they are set only after this.
    ListView->setHeader(FListHeaderChk);
    FListHeaderChk->setStretchLastSection(false);
    FListHeaderChk->setSectionsMovable(false);
    ListView->setColumnWidth(ResultsModel::TitleColumn, 320);
    ListView->setColumnWidth(ResultsModel::DurationColumn, 70);
    PanelLook::fitHeader(FListHeaderChk, ResultsModel::TitleColumn);
    connect(FListHeaderChk, &HeaderCheckBox::toggled, model, &ResultsModel::setAllChecked);
    // A new result list arrives unticked: the header box must not claim all.
    const auto clearHeader = [this]() { FListHeaderChk->setChecked(false); };
    // The header is the context object, so these connections end when it is destroyed, and the
    // lambda never touches a deleted box.
    connect(model, &QAbstractItemModel::rowsInserted, FListHeaderChk, clearHeader);
    connect(model, &QAbstractItemModel::modelReset, FListHeaderChk, clearHeader);
    ListView->setEnabled(true);
}

// Stops a run but leaves the rows found so far. A new search does not use it, because it clears
// the rows as well.
void SearchPanel::cancelRunningRun()
{
    if (vykyt->busy())
        vykyt->cancelar();
}

void SearchPanel::joyButton5Click()
{
    // A run still going is dropped together with its rows before the new words are even looked at.
    if (vykyt->busy()) {
        vykyt->cancelar();
        model->clearEntries();
    }
    // Words of spaces only count as empty.
    const QString words = SearchEdit->text().trimmed();
    if (words.isEmpty()) {
        // The driver refuses it with its warning, and nothing is cleared.
        joyButton5->setDown(false);
        vykyt->search(words, results->value());
        return;
    }
    // Cleared before the driver starts, so that nothing the new run reports can be wiped and old
    // rows cannot hide new ones as duplicates.
    model->clearEntries();
    vykyt->search(words, results->value());
}

void SearchPanel::SearchEditKeyPress(QKeyEvent *event)
{
    // Qt has separate codes for the main Return key and the Enter key of the number pad.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        joyButton5Click();
}

void SearchPanel::resultsChange(int value)
{
    // setValue sends valueChanged again, with 25; that is not 30, so the nested call ends there.
    if (value == kResultsOffStep)
        results->setValue(kResultsDesigned);
}

void SearchPanel::joyButton9Click()
{
    cancelRunningRun();
    // Done even when nothing was running, so the button is up after every Stop.
    joyButton5->setDown(false);
}

void SearchPanel::joyButton4Click()
{
    // Replaces what was in the box and starts nothing. A clipboard without text gives an empty
    // string, which empties the box.
    Edit2->setText(QApplication::clipboard()->text());
    emit statusText(tr("READY"));
}

void SearchPanel::joyButton3Click()
{
    // A listing stops the run before it but, unlike a search, keeps the rows shown; its entries
    // are added below them.
    const bool whole = AllPlaylist->isChecked();
    cancelRunningRun();
    vykyt->searchSinglePL(Edit2->text(), whole);
}

void SearchPanel::Edit2KeyPress(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        joyButton3Click();
}

void SearchPanel::MMyYoutubeSearchItem(const VYKYTitem &myItem, bool fin)
{
    // A listing adds to the results shown: an entry that is there already
    // (the same address listed again) is not added twice.
    const auto same = [&myItem](const VYKYTitem &e) {
        return e.videoId == myItem.videoId && e.webpage == myItem.webpage;
    };
    const ListVYKYTitem &shown = model->entries();
    // An item with neither an id nor a page could not be opened or told apart from others, so it
    // is left out.
    const bool entry = !myItem.videoId.isEmpty() || !myItem.webpage.isEmpty();
    // Both id and page must match for a duplicate: the same id under another page is a new row.
    // The whole list is compared for each arriving entry.
    if (!fin && entry && std::none_of(shown.cbegin(), shown.cend(), same))
        model->appendEntry(myItem, SearchItemsCount);
    else if (fin)
        joyButton5->setDown(false);
}

void SearchPanel::ListViewDblClick()
{
    const QModelIndexList selected = ListView->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    const int i = selected.first().row();
    // This runs from the event queue, after the click itself, so the row is checked against the
    // list as it is now. Row i of the view stands for entry i.
    if (i < 0 || i >= model->entries().size())
        return;
    const VYKYTitem &entry = model->entries().at(i);
    QDesktopServices::openUrl(QUrl(SiteAddress::downloadUrl(entry.videoId, entry.webpage)));
}

void SearchPanel::clearsearchClick()
{
    // A run still going is not stopped, so what it finds later appears in the emptied list.
    model->clearEntries();
}

bool SearchPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The result count is part of the search: Enter there searches too.
        if (watched == SearchEdit || watched == results)
            SearchEditKeyPress(key);
        else if (watched == Edit2)
            Edit2KeyPress(key);
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == ListView->viewport()) {
        // After the view has handled the press, so a double click on a row
        // opens that row.
        QMetaObject::invokeMethod(this, &SearchPanel::ListViewDblClick, Qt::QueuedConnection);
    }
    // The keys handled above are not swallowed; the base filter lets them go on to the field that
    // has the focus.
    return QWidget::eventFilter(watched, event);
}

void SearchPanel::flowHints()
{
    // Each hint wraps at the panel's edge and pushes the next one down.
    const QLabel *above = nullptr;
    for (QLabel *l : {Label10, Label9, Label12}) {
        // Heights only grow and hints only move down, so calling this again is harmless. A first
        // hint at 226 that wraps to 36 pixels ends at 262 and moves the second from 245 to 263; if
        // that one is 18 high, the third goes to 282.
        l->setFixedHeight(qMax(l->height(), l->heightForWidth(l->width())));
        if (above && l->y() < above->y() + above->height() + 1)
            l->move(l->x(), above->y() + above->height() + 1);
        above = l;
    }
}

void SearchPanel::showEvent(QShowEvent *event)
{
    // The hints' words are measured again in the font the window's style
    // gives them once shown, which may set lines taller or wider.
    flowHints();
    QWidget::showEvent(event);
}
