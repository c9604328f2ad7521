#pragma once
// The downloads tab: the queue's list with its status bars, its context menu
// and the bottom bar (clear all, clear downloaded, go to search, cancel,
// start).
#include "engine/EngineErrorText.h"
#include "engine/VYKYTitem.h"

#include <QWidget>

class Download;
class DownloadListModel;
class DownloadQueue;
class MessageReporter;
class QAction;
class QMenu;
class QTreeView;
class StatusDelegate;
class TjoyButton;

class DownloadsPanel : public QWidget {
    Q_OBJECT
public:
    // reporter asks before Clear All removes rows that are not finished;
    // without one they go without a question.
    explicit DownloadsPanel(DownloadQueue *queue, QWidget *parent = nullptr,
                            MessageReporter *reporter = nullptr);

    DownloadListModel *model() const { return m_model; }
    StatusDelegate *delegate() const { return m_delegate; }

    // Queues one item (its Sufijo the engine's arguments); returns its row.
    int appendItem(const VYKYTitem &item);

    // The start switch, kept in step by the main window.
    bool startDown() const;
    void setStartDown(bool down);

    // The context menu's entries set for the current row.
    void DescargasPopupPopup();
    // Removes the row Index (nothing when out of range); a running one is
    // stopped and its unfinished files removed.
    void RemoveItemAt(int Index);

    QTreeView *Dview = nullptr;
    QMenu *DescargasPopup = nullptr;
    QAction *CancelDownload1 = nullptr;
    QAction *RemoveItem1 = nullptr;
    QAction *OpenFile1 = nullptr;
    QAction *ShowInFolder1 = nullptr;
    QAction *Retry1 = nullptr;
    // A row the download archive listed, fetched at once without it.
    QAction *DownloadAgain1 = nullptr;
    QAction *RetryFailed1 = nullptr;
    QAction *WhyFailed1 = nullptr;
    // What the table of known failures offers for the current failed row
    // ("Choose Browser Cookies...", ...); hidden when it offers nothing.
    QAction *Remedy1 = nullptr;
    QWidget *Panel8 = nullptr;
    TjoyButton *bclearall = nullptr;
    TjoyButton *bcleardownloaded = nullptr;
    TjoyButton *joyButton11 = nullptr;
    TjoyButton *bcancel = nullptr;
    TjoyButton *joyButton7 = nullptr;

signals:
    // The start switch was clicked (the main window's joyButton7Click).
    void startClicked();
    // Go to the search tab: nothing is downloading.
    void searchTabRequested();
    // Why the row titled title failed or was not normalised, to be shown.
    void reasonRequested(const QString &title, const QString &reason);
    // The remedy the current failed row's menu offered was chosen.
    void remedyRequested(EngineErrorText::Remedy remedy);

public slots:
    void bcancelClick();
    void bclearallClick();
    void bcleardownloadedClick();
    void joyButton11Click();
    void CancelDownload1Click();
    void RemoveItem1Click();
    // The finished file of the current row with the desktop's program for it.
    void OpenFile1Click();
    // The folder that holds it.
    void ShowInFolder1Click();
    // The current row again: a failed one is fetched again, a "Not
    // normalized" one is normalised again.
    void Retry1Click();
    void DownloadAgain1Click();
    // Every failed row is fetched again.
    void RetryFailed1Click();
    // Why the current row failed, for a user without a mouse to point at it.
    void WhyFailed1Click();
    // What the table of known failures offers for the current failed row.
    void Remedy1Click();
    // Delete in the list: removes the current row where the menu allows it.
    void removeCurrentByKey();

private:
    // The context menu at pos of the list's viewport, set for the current row.
    void popupRowMenu(const QPoint &pos);
    // The row the keyboard is on, chosen or not (Tab brings the keyboard to
    // a row without choosing it); -1 when there is none.
    int currentRow() const;
    // Its download, or null.
    Download *current() const;
    // Why row failed or was not normalised; empty when it did neither or
    // the engine did not say.
    QString reasonOf(int row) const;
    // The remedy for the failed row, or None.
    EngineErrorText::Remedy remedyOf(int row) const;
    // The current row's finished file when it is there, else empty.
    QString currentFile() const;
    DownloadQueue *m_queue;
    MessageReporter *m_reporter;
    DownloadListModel *m_model;
    StatusDelegate *m_delegate;
};
