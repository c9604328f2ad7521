#include "frontend/DownloadsPanel.h"

#include "engine/VYKYouTubeApi.h"
#include "controls/TjoyButton.h"
#include "controls/ButtonFaces.h"
#include "frontend/DownloadListModel.h"
#include "frontend/StatusDelegate.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

TjoyButton *faceButton(const QString &name, const QString &label, ButtonFaces::Kind kind,
                       const QRect &place, QWidget *bar)
{
    auto *button = new TjoyButton(bar);
    button->setObjectName(name);
    button->SetGraphic(ButtonFaces::strip(place.size(), label, kind));
    button->setToolTip(label);
    button->setAccessibleName(label);
    button->move(place.topLeft());
    return button;
}

} // namespace

DownloadsPanel::DownloadsPanel(VYKYouTubeApi *driver, QWidget *parent)
    : QWidget(parent), m_driver(driver)
{
    m_model = new DownloadListModel(driver, this);
    m_delegate = new StatusDelegate(this);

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
    QHeaderView *header = Dview->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    const int widths[DownloadListModel::ColumnCount] = {570, 60, 45, 55, 70, 0, 185};
    for (int c = 0; c < DownloadListModel::ColumnCount; ++c)
        header->resizeSection(c, widths[c]);
    header->setSectionHidden(DownloadListModel::Cover, true);

    DescargasPopup = new QMenu(this);
    DescargasPopup->setObjectName(QStringLiteral("DescargasPopup"));
    CancelDownload1 = DescargasPopup->addAction(QStringLiteral("Cancel Download"));
    CancelDownload1->setObjectName(QStringLiteral("CancelDownload1"));
    RemoveItem1 = DescargasPopup->addAction(QStringLiteral("Remove Item"));
    RemoveItem1->setObjectName(QStringLiteral("RemoveItem1"));
    CancelDownload1->setEnabled(false);
    RemoveItem1->setEnabled(false);
    connect(CancelDownload1, &QAction::triggered, this, &DownloadsPanel::CancelDownload1Click);
    connect(RemoveItem1, &QAction::triggered, this, &DownloadsPanel::RemoveItem1Click);
    connect(Dview, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        DescargasPopupPopup();
        DescargasPopup->popup(Dview->viewport()->mapToGlobal(pos));
    });

    Panel8 = new QWidget(this);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->setFixedHeight(43);
    using Kind = ButtonFaces::Kind;
    bclearall = faceButton(QStringLiteral("bclearall"), QStringLiteral("Clear All"), Kind::Clear,
                           QRect(20, 13, 161, 20), Panel8);
    bcleardownloaded = faceButton(QStringLiteral("bcleardownloaded"),
                                  QStringLiteral("Clear Downloaded"), Kind::Clear,
                                  QRect(195, 13, 161, 20), Panel8);
    joyButton11 = faceButton(QStringLiteral("joyButton11"), QStringLiteral("Search"),
                             Kind::Search, QRect(659, 13, 87, 20), Panel8);
    bcancel = faceButton(QStringLiteral("bcancel"), QStringLiteral("Cancel"), Kind::Stop,
                         QRect(788, 13, 87, 20), Panel8);
    joyButton7 = faceButton(QStringLiteral("joyButton7"), QStringLiteral("Start"), Kind::Start,
                            QRect(911, 13, 87, 20), Panel8);
    joyButton7->setStyle(TjoyButton::bsSwitch);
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
    return m_model->appendItem(item);
}

bool DownloadsPanel::startDown() const
{
    return joyButton7->Down();
}

void DownloadsPanel::setStartDown(bool down)
{
    joyButton7->setDown(down);
}

void DownloadsPanel::updateRow(int downloading, int)
{
    m_model->itemChanged(downloading);
}

void DownloadsPanel::DescargasPopupPopup()
{
    if (m_model->rowCount() == 0) {
        CancelDownload1->setEnabled(false);
        RemoveItem1->setEnabled(false);
        return;
    }
    CancelDownload1->setEnabled(false);
    RemoveItem1->setEnabled(true);
    // Removing shifts the queue under a running item: only while idle.
    if (m_driver->busy()) {
        CancelDownload1->setEnabled(false);
        RemoveItem1->setEnabled(false);
    }
    const QModelIndex current = Dview->selectionModel()->currentIndex();
    const bool selected = current.isValid() && Dview->selectionModel()->isRowSelected(current.row());
    if (!selected) {
        CancelDownload1->setEnabled(false);
        RemoveItem1->setEnabled(false);
        return;
    }
    const int code = m_driver->DownloadList.at(current.row()).percentaje;
    if (code == StageCode::Failed) {
        // Nothing of a failed row is running; it may go, as a waiting row may.
        CancelDownload1->setEnabled(false);
    } else if (code > 0) {
        CancelDownload1->setEnabled(true);
        RemoveItem1->setEnabled(false);
    } else {
        CancelDownload1->setEnabled(false);
    }
}

void DownloadsPanel::RemoveItemAt(int Index)
{
    m_model->removeItemAt(Index);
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
    bcancelClick();
}

void DownloadsPanel::bcancelClick()
{
    if (m_driver->busy())
        m_driver->cancelar();
}

void DownloadsPanel::bclearallClick()
{
    if (m_driver->getdownloadproccess)
        return;
    m_model->clearAll();
}

void DownloadsPanel::bcleardownloadedClick()
{
    if (m_driver->getdownloadproccess)
        return;
    m_model->clearDownloaded();
}

void DownloadsPanel::joyButton11Click()
{
    if (m_driver->getdownloadproccess) {
        QMessageBox::warning(this, QStringLiteral("Warning"),
                             QStringLiteral("Downloads are in progress. Please wait until they finish."),
                             QMessageBox::Ok);
        return;
    }
    emit searchTabRequested();
}
