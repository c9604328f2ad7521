#include "frontend/DownloadsPanel.h"

#include "controls/AlertCaption.h"
#include "engine/DownloadQueue.h"
#include "controls/FocusRingStyle.h"
#include "controls/TjoyButton.h"
#include "controls/ButtonFaces.h"
#include "frontend/DownloadListModel.h"
#include "frontend/MessageReporter.h"
#include "frontend/PanelLook.h"
#include "frontend/QueueAccessible.h"
#include "frontend/StatusDelegate.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QHeaderView>
#include <QMenu>
#include <QShortcut>
#include <QMessageBox>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

TjoyButton *faceButton(const QString &name, const QString &label, ButtonFaces::Kind kind,
                       const QRect &place, QWidget *bar)
{
    auto *button = new TjoyButton(bar);
    button->setObjectName(name);
    ButtonFaces::dress(button, place.size(), label, kind);
    button->setToolTip(label);
    button->setAccessibleName(label);
    button->move(place.topLeft());
    return button;
}

} // namespace

DownloadsPanel::DownloadsPanel(DownloadQueue *queue, QWidget *parent, MessageReporter *reporter)
    : QWidget(parent), m_queue(queue), m_reporter(reporter)
{
    m_model = new DownloadListModel(queue, this);
    m_delegate = new StatusDelegate(this);

    // Each row's progress reaches a screen reader as a value, not only as words.
    installQueueAccessible();
    Dview = new QTreeView(this);
    Dview->setObjectName(QStringLiteral("Dview"));
    Dview->setModel(m_model);
    Dview->setItemDelegate(m_delegate);
    Dview->setRootIsDecorated(false);
    Dview->setItemsExpandable(false);
    Dview->setUniformRowHeights(true);
    Dview->setAllColumnsShowFocus(true);
    Dview->setSelectionMode(QAbstractItemView::SingleSelection);
    Dview->setSelectionBehavior(QAbstractItemView::SelectRows);
    Dview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Dview->setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette silver = Dview->palette();
    silver.setColor(QPalette::Base, QColor(192, 192, 192));
    Dview->setPalette(silver);
    FocusRingStyle::install(Dview);
    QHeaderView *header = Dview->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    const int widths[DownloadListModel::ColumnCount] = {570, 60, 45, 55, 70, 0, 185};
    for (int c = 0; c < DownloadListModel::ColumnCount; ++c)
        header->resizeSection(c, widths[c]);
    header->setSectionHidden(DownloadListModel::Cover, true);
    PanelLook::fitHeader(header, DownloadListModel::Title);

    DescargasPopup = new QMenu(this);
    DescargasPopup->setObjectName(QStringLiteral("DescargasPopup"));
    CancelDownload1 = DescargasPopup->addAction(tr("Cancel Download"));
    CancelDownload1->setObjectName(QStringLiteral("CancelDownload1"));
    RemoveItem1 = DescargasPopup->addAction(tr("Remove Item"));
    RemoveItem1->setObjectName(QStringLiteral("RemoveItem1"));
    DescargasPopup->addSeparator();
    OpenFile1 = DescargasPopup->addAction(tr("Open File"));
    OpenFile1->setObjectName(QStringLiteral("OpenFile1"));
    ShowInFolder1 = DescargasPopup->addAction(tr("Show in Folder"));
    ShowInFolder1->setObjectName(QStringLiteral("ShowInFolder1"));
    DescargasPopup->addSeparator();
    Retry1 = DescargasPopup->addAction(tr("Retry"));
    Retry1->setObjectName(QStringLiteral("Retry1"));
    RetryFailed1 = DescargasPopup->addAction(tr("Retry failed"));
    RetryFailed1->setObjectName(QStringLiteral("RetryFailed1"));
    DownloadAgain1 = DescargasPopup->addAction(tr("Download again"));
    DownloadAgain1->setObjectName(QStringLiteral("DownloadAgain1"));
    WhyFailed1 = DescargasPopup->addAction(tr("Why did it fail?"));
    WhyFailed1->setObjectName(QStringLiteral("WhyFailed1"));
    Remedy1 = DescargasPopup->addAction(QString());
    Remedy1->setObjectName(QStringLiteral("Remedy1"));
    Remedy1->setVisible(false);
    for (QAction *a : DescargasPopup->actions())
        a->setEnabled(false);
    // Shown in the menu; the list's own Delete key does the work.
    RemoveItem1->setShortcut(QKeySequence::Delete);
    RemoveItem1->setShortcutContext(Qt::WidgetShortcut);
    connect(CancelDownload1, &QAction::triggered, this, &DownloadsPanel::CancelDownload1Click);
    connect(RemoveItem1, &QAction::triggered, this, &DownloadsPanel::RemoveItem1Click);
    connect(OpenFile1, &QAction::triggered, this, &DownloadsPanel::OpenFile1Click);
    connect(ShowInFolder1, &QAction::triggered, this, &DownloadsPanel::ShowInFolder1Click);
    connect(Retry1, &QAction::triggered, this, &DownloadsPanel::Retry1Click);
    connect(RetryFailed1, &QAction::triggered, this, &DownloadsPanel::RetryFailed1Click);
    connect(DownloadAgain1, &QAction::triggered, this, &DownloadsPanel::DownloadAgain1Click);
    connect(WhyFailed1, &QAction::triggered, this, &DownloadsPanel::WhyFailed1Click);
    connect(Remedy1, &QAction::triggered, this, &DownloadsPanel::Remedy1Click);
    connect(Dview, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        Dview->setCurrentIndex(index);
        OpenFile1Click();
    });
    Dview->setAccessibleName(tr("Downloads"));
    auto *removeKey = new QShortcut(QKeySequence::Delete, Dview, nullptr, nullptr,
                                    Qt::WidgetShortcut);
    connect(removeKey, &QShortcut::activated, this, &DownloadsPanel::removeCurrentByKey);
    connect(Dview, &QWidget::customContextMenuRequested, this, &DownloadsPanel::popupRowMenu);
    // The platform turns the Menu key into a menu request; Shift+F10, the
    // other key for it, is left to the program. Either acts on the current row.
    auto *menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), Dview, nullptr, nullptr,
                                  Qt::WidgetShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        popupRowMenu(Dview->visualRect(Dview->currentIndex()).center());
    });

    Panel8 = new QWidget(this);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->setFixedHeight(43);
    using Kind = ButtonFaces::Kind;
    bclearall = faceButton(QStringLiteral("bclearall"), tr("Clear All"), Kind::Clear,
                           QRect(20, 13, 161, 20), Panel8);
    bcleardownloaded = faceButton(QStringLiteral("bcleardownloaded"),
                                  tr("Clear Downloaded"), Kind::Clear,
                                  QRect(195, 13, 161, 20), Panel8);
    joyButton11 = faceButton(QStringLiteral("joyButton11"), tr("Search"),
                             Kind::Search, QRect(659, 13, 87, 20), Panel8);
    bcancel = faceButton(QStringLiteral("bcancel"), tr("Cancel"), Kind::Stop,
                         QRect(788, 13, 87, 20), Panel8);
    joyButton7 = faceButton(QStringLiteral("joyButton7"), tr("Start"), Kind::Start,
                            QRect(911, 13, 87, 20), Panel8);
    joyButton7->setStyle(TjoyButton::bsSwitch);
    // Longer words push the buttons to their right along.
    PanelLook::keepAfter(bclearall, bcleardownloaded);
    PanelLook::keepAfter(bcleardownloaded, joyButton11);
    PanelLook::keepAfter(joyButton11, bcancel);
    PanelLook::keepAfter(bcancel, joyButton7);
    connect(bclearall, &TjoyButton::clicked, this, &DownloadsPanel::bclearallClick);
    connect(bcleardownloaded, &TjoyButton::clicked, this,
            &DownloadsPanel::bcleardownloadedClick);
    connect(joyButton11, &TjoyButton::clicked, this, &DownloadsPanel::joyButton11Click);
    connect(bcancel, &TjoyButton::clicked, this, &DownloadsPanel::bcancelClick);
    connect(joyButton7, &TjoyButton::clicked, this, &DownloadsPanel::startClicked);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(0);
    layout->addWidget(Dview, 1);
    layout->addWidget(Panel8);
}

int DownloadsPanel::appendItem(const VYKYTitem &item)
{
    return m_queue->rowOf(m_queue->add(item));
}

bool DownloadsPanel::startDown() const
{
    return joyButton7->Down();
}

void DownloadsPanel::setStartDown(bool down)
{
    joyButton7->setDown(down);
}

void DownloadsPanel::DescargasPopupPopup()
{
    const Download *d = current();
    // Cancel stops the row that runs and no other; any row may go.
    const bool running = d && (d->engineRunning() || d->normalising());
    CancelDownload1->setEnabled(running && !d->cancelling());
    RemoveItem1->setEnabled(d != nullptr);
    const bool hasFile = !currentFile().isEmpty();
    OpenFile1->setEnabled(hasFile);
    ShowInFolder1->setEnabled(hasFile);
    Retry1->setEnabled(d && (d->stage() == Download::Stage::Failed || d->canNormaliseAgain()));
    DownloadAgain1->setEnabled(d && d->stage() == Download::Stage::DownloadedBefore);
    WhyFailed1->setEnabled(!reasonOf(currentRow()).isEmpty());
    const EngineErrorText::Remedy remedy = remedyOf(currentRow());
    Remedy1->setText(EngineErrorText::remedyCaption(remedy));
    Remedy1->setVisible(remedy != EngineErrorText::Remedy::None);
    Remedy1->setEnabled(Remedy1->isVisible());
    const QVector<Download *> rows = m_queue->rows();
    RetryFailed1->setEnabled(std::any_of(rows.cbegin(), rows.cend(), [](const Download *r) {
        return r->stage() == Download::Stage::Failed;
    }));
}

int DownloadsPanel::currentRow() const
{
    const QModelIndex index = Dview->selectionModel()->currentIndex();
    if (!index.isValid() || index.row() >= m_queue->count())
        return -1;
    return index.row();
}

Download *DownloadsPanel::current() const
{
    return m_model->downloadAt(currentRow());
}

QString DownloadsPanel::currentFile() const
{
    const Download *d = current();
    if (!d || !d->item().Downloaded)
        return {};
    const QString file = d->file();
    return !file.isEmpty() && QFileInfo(file).isFile() ? file : QString();
}

void DownloadsPanel::OpenFile1Click()
{
    const QString file = currentFile();
    if (!file.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void DownloadsPanel::ShowInFolder1Click()
{
    const QString file = currentFile();
    if (!file.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}

void DownloadsPanel::Retry1Click()
{
    const Download *d = current();
    if (!d)
        return;
    // A file that is there but was not normalised is normalised again; a new
    // download would only be told it is there.
    if (d->canNormaliseAgain())
        m_queue->normaliseAgain(d->id());
    else
        m_queue->retry(d->id());
}

void DownloadsPanel::DownloadAgain1Click()
{
    if (const Download *d = current())
        m_queue->downloadAgain(d->id());
}

void DownloadsPanel::RetryFailed1Click()
{
    m_queue->retryFailed();
}

QString DownloadsPanel::reasonOf(int row) const
{
    return m_model->index(row, 0).data(Qt::AccessibleDescriptionRole).toString();
}

EngineErrorText::Remedy DownloadsPanel::remedyOf(int row) const
{
    const Download *d = m_model->downloadAt(row);
    if (!d || d->stage() != Download::Stage::Failed)
        return EngineErrorText::Remedy::None;
    return EngineErrorText::guidanceFor(d->error()).remedy;
}

void DownloadsPanel::Remedy1Click()
{
    const EngineErrorText::Remedy remedy = remedyOf(currentRow());
    if (remedy != EngineErrorText::Remedy::None)
        emit remedyRequested(remedy);
}

void DownloadsPanel::WhyFailed1Click()
{
    const int row = currentRow();
    const QString reason = reasonOf(row);
    if (!reason.isEmpty())
        emit reasonRequested(m_model->downloadAt(row)->item().title, reason);
}

void DownloadsPanel::RemoveItemAt(int Index)
{
    if (const Download *d = m_model->downloadAt(Index))
        m_queue->remove(d->id());
}

void DownloadsPanel::popupRowMenu(const QPoint &pos)
{
    DescargasPopupPopup();
    DescargasPopup->popup(Dview->viewport()->mapToGlobal(pos));
}

void DownloadsPanel::removeCurrentByKey()
{
    // The same rule as the menu: only a row the menu would let go.
    DescargasPopupPopup();
    if (RemoveItem1->isEnabled())
        RemoveItem1Click();
}

void DownloadsPanel::RemoveItem1Click()
{
    const QModelIndex current = Dview->selectionModel()->currentIndex();
    if (!current.isValid())
        return;
    RemoveItemAt(current.row());
}

void DownloadsPanel::CancelDownload1Click()
{
    if (const Download *d = current())
        m_queue->cancel(d->id());
}

void DownloadsPanel::bcancelClick()
{
    m_queue->stop();
}

void DownloadsPanel::bclearallClick()
{
    if (m_queue->isRunning())
        return;
    // Finished rows only leave the list; the others would have to be found
    // and added again.
    const QVector<Download *> rows = m_queue->rows();
    const int unfinished = int(std::count_if(rows.cbegin(), rows.cend(),
                                             [](const Download *d) { return !d->item().Downloaded; }));
    if (unfinished > 0 && m_reporter && !m_reporter->askRemoveUnfinished(unfinished))
        return;
    m_queue->clearAll();
}

void DownloadsPanel::bcleardownloadedClick()
{
    if (!m_queue->isRunning())
        m_queue->clearFinished();
}

void DownloadsPanel::joyButton11Click()
{
    if (m_queue->isRunning()) {
        QMessageBox::warning(this, AlertCaption::Warning,
                             tr("Downloads are in progress. Please wait until they finish."),
                             QMessageBox::Ok);
        return;
    }
    emit searchTabRequested();
}
