#pragma once
// The search and playlist panel: keyword search, listing of a playlist or
// video address, and the results list with its tick boxes.
//
// The results themselves (SearchList and its counter) belong to the main
// window; the panel shows and changes them through its model.
#include "engine/VYKYTitem.h"

#include <QWidget>

class HeaderCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTreeView;
class ResultsModel;
class TjoyButton;
class VYKYouTubeApi;

class SearchPanel : public QWidget {
    Q_OBJECT
public:
    SearchPanel(VYKYouTubeApi *vykyt, ListVYKYTitem &SearchList, int &SearchItemsCount,
                QWidget *parent = nullptr);

    ResultsModel *resultsModel() const { return model; }
    HeaderCheckBox *headerCheckBox() const { return FListHeaderChk; }

    // Puts the tick box into the list's header; the window does this once
    // while it is created.
    void installHeaderCheckBox();

    QLabel *Label1 = nullptr;
    QLineEdit *SearchEdit = nullptr;
    TjoyButton *joyButton5 = nullptr;
    QLabel *Label11 = nullptr;
    QSpinBox *results = nullptr;
    TjoyButton *joyButton9 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Edit2 = nullptr;
    TjoyButton *joyButton4 = nullptr;
    TjoyButton *joyButton3 = nullptr;
    QRadioButton *AllPlaylist = nullptr;
    QRadioButton *SingleVideo = nullptr;
    TjoyButton *joyButton10 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label12 = nullptr;
    QTreeView *ListView = nullptr;
    TjoyButton *AddDownload = nullptr;
    TjoyButton *clearsearch = nullptr;

public slots:
    void joyButton5Click();
    void SearchEditKeyPress(QKeyEvent *event);
    void resultsChange(int value);
    void joyButton9Click();
    void joyButton4Click();
    void joyButton3Click();
    void Edit2KeyPress(QKeyEvent *event);
    void MMyYoutubeSearchItem(const VYKYTitem &myItem, bool fin);
    void ListViewDblClick();
    void clearsearchClick();

signals:
    // Text for the window's status label.
    void statusText(const QString &text);
    // The add button: the window queues the ticked results.
    void addDownloadRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void flowHints();
    void cancelRunningRun();

    VYKYouTubeApi *vykyt;
    int &SearchItemsCount;
    ResultsModel *model = nullptr;
    HeaderCheckBox *FListHeaderChk = nullptr;
};
