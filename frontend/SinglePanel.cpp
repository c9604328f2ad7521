#include "frontend/SinglePanel.h"

#include "controls/FieldProblem.h"
#include "controls/GradientBar.h"
#include "controls/TjoyButton.h"
#include "engine/VYKYouTubeApi.h"
#include "frontend/MessageReporter.h"
#include "frontend/PanelLook.h"
#include "frontend/StatusDelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

SinglePanel::SinglePanel(VYKYouTubeApi *vykyt, MessageReporter *reporter,
                         std::function<DownloadChoice()> choice, std::function<QString()> folder,
                         QWidget *parent)
    : QWidget(parent), vykyt(vykyt), reporter(reporter), choice(std::move(choice)),
      folder(std::move(folder))
{
    setObjectName(QStringLiteral("Urlp"));

    Label2 = PanelLook::caption(tr("Video URL:"), this, 22, 24);
    txtVideoURL = PanelLook::darkEdit(this, QRect(21, 47, 773, 20));
    txtVideoURL->setObjectName(QStringLiteral("txtVideoURL"));
    txtVideoURL->installEventFilter(this);
    PanelLook::nameField(Label2, txtVideoURL);
    paste = PanelLook::button(PanelLook::Face::Paste, this, QPoint(811, 47));
    paste->setObjectName(QStringLiteral("paste"));
    bffd1 = PanelLook::button(PanelLook::Face::Check, this, QPoint(904, 47));
    bffd1->setObjectName(QStringLiteral("bffd1"));
    bffd1->setToolTip(tr("Check the address (Enter in the address box)"));

    Label3 = PanelLook::caption(tr("Title:"), this, 21, 73);
    txtvideotitle = PanelLook::darkEdit(this, QRect(21, 93, 773, 20));
    txtvideotitle->setObjectName(QStringLiteral("txtvideotitle"));
    txtvideotitle->setReadOnly(true);
    PanelLook::nameField(Label3, txtvideotitle);

    // The part to download, beside the title, under the buttons of the row above.
    LabelFrom = PanelLook::caption(tr("From:"), this, 811, 73);
    RangeFrom = PanelLook::darkEdit(this, QRect(811, 93, 87, 20));
    RangeFrom->setObjectName(QStringLiteral("RangeFrom"));
    LabelTo = PanelLook::caption(tr("To:"), this, 904, 73);
    RangeTo = PanelLook::darkEdit(this, QRect(904, 93, 87, 20));
    RangeTo->setObjectName(QStringLiteral("RangeTo"));
    for (QLineEdit *box : {RangeFrom, RangeTo}) {
        //: Hours, minutes and seconds as typed in the box; the colons stay.
        box->setPlaceholderText(tr("h:mm:ss"));
        box->setToolTip(tr("Only this part of the video is downloaded: h:mm:ss, m:ss or seconds. "
                           "Empty: from the start, to the end."));
        box->setAccessibleDescription(box->toolTip());
    }
    RangeFrom->setAccessibleName(tr("Download from"));
    RangeTo->setAccessibleName(tr("Download to"));
    LabelFrom->setBuddy(RangeFrom);
    LabelTo->setBuddy(RangeTo);
    RangeProblem = new QLabel(this);
    RangeProblem->setObjectName(QStringLiteral("RangeProblem"));
    RangeProblem->setGeometry(21, 114, 970, 18);
    rangeProblem = new FieldProblem({RangeFrom, RangeTo}, RangeProblem, [this] {
        return OptionInput::timeRangeProblem(RangeFrom->text(), RangeTo->text());
    }, this);
    // One line, under the title and the range, above the bar's caption; a
    // red that reads on the panel's dark background.
    RangeProblem->setWordWrap(false);
    RangeProblem->setStyleSheet(QStringLiteral("color: #ff8a80;"));

    Label4 = PanelLook::caption(tr("Download / Conversion Progress"), this, 22, 133);
    mprogress = new GradientBar(this, GradientBar::Look::Smooth);
    mprogress->setObjectName(QStringLiteral("mprogress"));
    mprogress->setGeometry(20, 155, 775, 20);
    mprogress->setRange(0, 100);
    mprogress->setColors(QColor(0, 102, 255), QColor(0, 36, 91));
    mprogress->setPosition(0);
    mprogress->setAccessibleName(Label4->text());

    bdownload = PanelLook::button(PanelLook::Face::Download, this, QPoint(811, 155));
    bdownload->setObjectName(QStringLiteral("bdownload"));
    bdownload->setEnabled(false);

    setTabOrder(txtvideotitle, RangeFrom);
    setTabOrder(RangeFrom, RangeTo);
    setTabOrder(RangeTo, bdownload);

    connect(paste, &TjoyButton::clicked, this, &SinglePanel::pasteClick);
    connect(bffd1, &TjoyButton::clicked, this, &SinglePanel::bffd1Click);
    connect(bdownload, &TjoyButton::clicked, this, &SinglePanel::bdownloadClick);
    // Typing a new address makes the last check stale, as a paste does; the
    // status line keeps what it says until a new check.
    connect(txtVideoURL, &QLineEdit::textEdited, this, &SinglePanel::forgetCheck);

    connect(vykyt, &VYKYouTubeApi::checkFound, this, &SinglePanel::checkFound);
    connect(vykyt, &VYKYouTubeApi::checkFailed, this, &SinglePanel::checkRefused);
    connect(vykyt, &VYKYouTubeApi::singleChanged, this, &SinglePanel::MMyYoutubeSingleEvent);
    connect(vykyt, &VYKYouTubeApi::singleEnded, this, &SinglePanel::singleEnded);
    connect(vykyt, &VYKYouTubeApi::singleCancelled, this, [this] { mprogress->setPosition(0); });
}

void SinglePanel::forgetCheck()
{
    foundId.clear();
    foundPage.clear();
    bdownload->setEnabled(false);
    txtvideotitle->clear();
    mprogress->setPosition(0);
}

void SinglePanel::pasteClick()
{
    txtVideoURL->setText(QApplication::clipboard()->text());
    forgetCheck();
    emit statusText(tr("READY"));
}

bool SinglePanel::singleRunning() const
{
    return vykyt->runKind() == VYKYouTubeApi::RunKind::Single;
}

void SinglePanel::bffd1Click()
{
    // Only the single download is stopped by a new run of its own; the
    // queue's rows go on.
    if (singleRunning() && !reporter->askStopDownload(tr("check this address", "Stop it and ...?")))
        return;
    emit statusText(tr("READY"));
    vykyt->searchSingle(txtVideoURL->text());
}

void SinglePanel::txtVideoURLKeyPress(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        bffd1Click();
}

DownloadChoice SinglePanel::downloadChoice() const
{
    DownloadChoice c = choice();
    c.options.rangeFrom = RangeFrom->text().trimmed();
    c.options.rangeTo = RangeTo->text().trimmed();
    return c;
}

void SinglePanel::bdownloadClick()
{
    if (foundId.isEmpty())
        return;
    // A part that is typed wrong or reversed is said under its boxes, and
    // nothing starts.
    if (!rangeProblem->show().isEmpty()) {
        const bool fromWrong = !OptionInput::timeRangeProblem(RangeFrom->text(), QString()).isEmpty();
        (fromWrong ? RangeFrom : RangeTo)->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString where = folder();
    // Described as a queue row would be, so that "Normalize" reaches its MP3 too.
    VYKYTitem checked;
    checked.videoId = foundId;
    checked.title = txtvideotitle->text();
    checked.webpage = foundPage;
    const VYKYTitem item = makeQueueItem(checked, downloadChoice(), where);
    if (item.Sufijo.isEmpty()) {
        const QString problem = DownloadArgs::folderProblem(where);
        if (!problem.isEmpty())
            reporter->warning(problem);
        return;
    }
    if (singleRunning() && !reporter->askStopDownload(tr("download this video", "Stop it and ...?")))
        return;
    vykyt->downloadsingle(item);
}

void SinglePanel::checkFound(const QString &title, const QString &id)
{
    if (title != txtvideotitle->text())
        txtvideotitle->setText(title);
    foundId = id;
    foundPage = vykyt->pageyt;
    bdownload->setEnabled(!foundId.isEmpty());
}

void SinglePanel::checkRefused(const QString &line)
{
    // Nothing to download; the error is told by the window, never in the
    // title box.
    txtvideotitle->clear();
    foundId.clear();
    foundPage.clear();
    bdownload->setEnabled(false);
    emit checkFailed(line);
}

void SinglePanel::MMyYoutubeSingleEvent(int code, const QString &status)
{
    // The normaliser's stages fill the bar anew and are told in words as
    // the queue's rows tell them; the engine's own stages fill it.
    const StatusLook look = statusLook(code);
    const bool normalising = code > StageCode::Normalizing && code <= StageCode::Normalizing + 100;
    if (normalising) {
        mprogress->setPosition(std::lrint(look.fraction * 100.0f));
        emit statusText(::statusText(look.fraction, look.text));
    } else if (code == StageCode::NotNormalized) {
        emit statusText(status);
    } else if (code >= 0 && code <= StageCode::CoverArt) {
        // Extracting, tagging and the cover come after the whole download.
        mprogress->setPosition(qMin(code, StageCode::Done));
    }
}

void SinglePanel::singleEnded(bool ok, const QString &text)
{
    mprogress->setPosition(0);
    if (!ok) {
        // The address and its title stay for another try; the status line
        // says why.
        emit engineProblem(text);
        bdownload->setEnabled(!foundId.isEmpty());
        return;
    }
    // Nothing was fetched when the file was in the folder already.
    if (!text.isEmpty())
        emit statusText(tr("%1.", "a sentence and its full stop").arg(text));
    txtVideoURL->clear();
    txtvideotitle->clear();
    // The part belonged to the video just fetched.
    RangeFrom->clear();
    RangeTo->clear();
    rangeProblem->clear();
    foundId.clear();
    foundPage.clear();
    // A disabled button passes the keyboard on to whatever comes next in
    // the window; the next step is another address.
    if (bdownload->hasFocus())
        txtVideoURL->setFocus(Qt::OtherFocusReason);
    bdownload->setEnabled(false);
}

bool SinglePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtVideoURL && event->type() == QEvent::KeyPress)
        txtVideoURLKeyPress(static_cast<QKeyEvent *>(event));
    return QWidget::eventFilter(watched, event);
}
