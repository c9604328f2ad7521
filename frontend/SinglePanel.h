#pragma once
// The single download panel: one address checked by the engine and fetched
// straight away, outside the queue.
#include "engine/EngineArgs.h"

#include <QWidget>
#include <functional>

class FieldProblem;
class GradientBar;
class MessageReporter;
class QKeyEvent;
class QLabel;
class QLineEdit;
class TjoyButton;
class VYKYouTubeApi;

class SinglePanel : public QWidget {
    Q_OBJECT
public:
    // choice and folder are read at the moment of a download.
    SinglePanel(VYKYouTubeApi *vykyt, MessageReporter *reporter,
                std::function<DownloadChoice()> choice, std::function<QString()> folder,
                QWidget *parent = nullptr);

    // The id the last check found for the address in the box; empty while
    // nothing has been found for it.
    QString checkedId() const { return foundId; }
    // What a download started now takes: the choice of the window's options
    // and the part of the video in the From and To boxes, as typed.
    DownloadChoice downloadChoice() const;

    QLabel *Label2 = nullptr;
    QLineEdit *txtVideoURL = nullptr;
    TjoyButton *paste = nullptr;
    TjoyButton *bffd1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtvideotitle = nullptr;
    // The part of the video to download (h:mm:ss); both empty: all of it.
    QLabel *LabelFrom = nullptr;
    QLineEdit *RangeFrom = nullptr;
    QLabel *LabelTo = nullptr;
    QLineEdit *RangeTo = nullptr;
    // Why the part is refused, under the boxes.
    QLabel *RangeProblem = nullptr;
    QLabel *Label4 = nullptr;
    GradientBar *mprogress = nullptr;
    TjoyButton *bdownload = nullptr;

public slots:
    void pasteClick();
    void bffd1Click();
    void txtVideoURLKeyPress(QKeyEvent *event);
    void bdownloadClick();
    // The driver's reports of the check and of the single download.
    void checkFound(const QString &title, const QString &id);
    void checkRefused(const QString &line);
    // code: the stage code the bar shows; status: why a file was not normalised.
    void MMyYoutubeSingleEvent(int code, const QString &status);
    void singleEnded(bool ok, const QString &text);

signals:
    // Text for the window's status label.
    void statusText(const QString &text);
    // Why a download failed, as the engine said it.
    void engineProblem(const QString &line);
    // A check found no video; line is the engine's error line.
    void checkFailed(const QString &line);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The single download is under way (a queue row is not its business).
    bool singleRunning() const;
    // What paste does besides taking the clipboard: the address is new, so
    // nothing found for an older one may be fetched.
    void forgetCheck();

    VYKYouTubeApi *vykyt;
    MessageReporter *reporter;
    std::function<DownloadChoice()> choice;
    std::function<QString()> folder;
    QString foundId;
    QString foundPage;
    FieldProblem *rangeProblem = nullptr;
};
