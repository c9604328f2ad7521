/*
 * A finding about the engine in use becomes at most one question per round, and a yes to it
 * becomes a fetch of the engine kit. The three reason methods word their finding and pass it to
 * ask(), which decides whether to speak. The accepted question, fetchKit() and refreshJsRuntime()
 * all end in startFetch(), which wires the fetcher's signals to the dialog and to this object's
 * own. m_fetcher is made on first need and reused, while the dialog pointers turn null once their
 * dialogs are deleted. beginRound() has to come before a round's findings, or the previous
 * question still counts.
 */
#include "updates/EngineOffer.h"

#include "controls/AlertCaption.h"
#include "engine/EngineErrorText.h"
#include "engine/EngineKit.h"
#include "engine/VYKYouTubeApi.h"
#include "settings/CfgFile.h"
#include "updates/EngineKitFetcher.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>

namespace {
// Kept beside cfg.txt, with the program's other run-time files.
QString choiceFile()
{
    return QDir(settingsFolder()).filePath(QStringLiteral("engine.ini"));
}
} // namespace

EngineOffer::EngineOffer(VYKYouTubeApi *driver, QWidget *window)
    : QObject(window)
    , m_driver(driver)
    , m_window(window)
{
}

// The dialogs are children of the window, not of this object, so they are deleted here; a pointer
// whose dialog is already gone is null, and deleting null does nothing. The fetcher is a child and
// goes with this object.
EngineOffer::~EngineOffer()
{
    delete m_question;
    delete m_progress;
}

bool EngineOffer::askingAllowed()
{
    // With no stored choice the answer is true, so a first run may ask.
    const QSettings s(choiceFile(), QSettings::IniFormat);
    return s.value(QStringLiteral("Engine/offerKit"), true).toBool();
}

void EngineOffer::setAskingAllowed(bool allowed)
{
    QSettings s(choiceFile(), QSettings::IniFormat);
    s.setValue(QStringLiteral("Engine/offerKit"), allowed);
}

bool EngineOffer::fetching() const
{
    return m_fetcher && m_fetcher->running();
}

void EngineOffer::beginRound(Round round)
{
    m_round = round;
    m_askedThisRound = false;
}

QString EngineOffer::foundText() const
{
    const QString version = m_driver->versiondl.trimmed();
    //: %1: where the engine is ("engine kit", "system (/usr/bin/yt-dlp)").
    if (version.isEmpty())
        return tr("The video engine in use is yt-dlp of unknown version (%1).").arg(m_driver->engineSourceText());
    //: %1: the engine's version, %2: where it is ("engine kit", "system (/usr/bin/yt-dlp)").
    return tr("The video engine in use is yt-dlp %1 (%2).").arg(version, m_driver->engineSourceText());
}

void EngineOffer::engineMissing()
{
    ask(tr("No video engine (yt-dlp) was found on this machine."));
}

// An age equal to the limit raises nothing. The age comes from the argument but the wording from
// the driver's versiondl, so the driver must already hold the same version.
void EngineOffer::versionKnown(const QString &version)
{
    const int age = EngineKit::versionAgeDays(version, QDate::currentDate());
    if (age > EngineKit::MaxEngineAgeDays)
        //: %1: which engine is in use; %n: its age in days.
        ask(tr("%1 It is %n days old; the site changes faster than that.", nullptr, age).arg(foundText()));
}

void EngineOffer::updateRefused(const QString &line)
{
    // The two-argument arg() fills both places in one pass, so a "%2" within the engine source
    // text is not taken for a placeholder.
    if (EngineKit::isSelfUpdateRefusal(line))
        //: %1: which engine is in use, %2: the engine's own words.
        ask(tr("%1 It cannot update itself: \"%2\"").arg(foundText(), line.trimmed()));
}

void EngineOffer::ask(const QString &finding)
{
    if (m_askedThisRound || fetching() || m_question)
        return;
    // A stored refusal silences the start-up round alone; after a press of Update the question is
    // still asked.
    if (m_round == Round::StartUp && !askingAllowed())
        return;
    m_askedThisRound = true;
    // Needed before the question is built, because planText() describes the assets this fetcher
    // chose.
    if (!m_fetcher)
        m_fetcher = new EngineKitFetcher(m_driver->kitFolder, this);
    const auto parts = EngineKitFetcher::Parts(EngineKitFetcher::EnginePart | EngineKitFetcher::JsRuntimePart);

    m_question = new QMessageBox(QMessageBox::Question, AlertCaption::Question,
                                 //: %1: what was found about the engine, %2: what would be fetched, and where.
                                 tr("%1\n\nVYK Clipvane can fetch a current engine of its own and keep it up to "
                                    "date: %2.\n\nDownload it now?")
                                     .arg(finding, m_fetcher->planText(parts)),
                                 QMessageBox::NoButton, m_window);
    m_question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *yes = m_question->addButton(tr("Download"), QMessageBox::AcceptRole);
    m_question->addButton(tr("Not now"), QMessageBox::RejectRole);
    m_question->setDefaultButton(yes);
    auto *never = new QCheckBox(tr("Don't ask again at start-up"));
    // Preset from the stored choice because every answer writes the box back: otherwise answering
    // after a press of Update would undo an earlier "Don't ask again".
    never->setChecked(!askingAllowed());
    m_question->setCheckBox(never);
    connect(m_question, &QMessageBox::finished, this, [this, yes, never, parts] {
        setAskingAllowed(!never->isChecked());
        if (m_question && m_question->clickedButton() == yes)
            startFetch(int(parts), true);
    });
    // Returns at once; the answer arrives later in the lambda above.
    m_question->open();
    emit questionShown();
}

// Quiet variant: no dialog, and the outcome goes to status() without kitReady() or fetchFailed().
void EngineOffer::refreshJsRuntime()
{
    if (fetching())
        return;
    if (!m_fetcher)
        m_fetcher = new EngineKitFetcher(m_driver->kitFolder, this);
    startFetch(EngineKitFetcher::JsRuntimePart, false);
}

void EngineOffer::fetchKit()
{
    if (fetching())
        return;
    if (!m_fetcher)
        m_fetcher = new EngineKitFetcher(m_driver->kitFolder, this);
    startFetch(int(EngineKitFetcher::EnginePart | EngineKitFetcher::JsRuntimePart), true);
}

// Callers make m_fetcher first, since it is dereferenced at once. withProgress also marks a fetch
// the user asked for, which decides whether kitReady() or fetchFailed() is sent.
void EngineOffer::startFetch(int parts, bool withProgress)
{
    // The kit goes where the driver looks for it now.
    if (m_fetcher->kitFolder() != QDir::cleanPath(m_driver->kitFolder)) {
        delete m_fetcher;
        m_fetcher = new EngineKitFetcher(m_driver->kitFolder, this);
    }
    // The fetcher is reused, so the finished() connection of an earlier fetch is dropped;
    // otherwise one result would be reported twice.
    m_fetcher->disconnect(this);
    if (withProgress) {
        m_progress = new QProgressDialog(tr("Fetching the video engine..."), tr("Cancel"), 0, 0, m_window);
        m_progress->setWindowTitle(tr("Video Engine"));
        m_progress->setAttribute(Qt::WA_DeleteOnClose);
        m_progress->setMinimumDuration(0);
        // While the total is unknown, value and maximum are both 0, which auto-reset can take for
        // completion and so hide the dialog in mid-fetch.
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        connect(m_progress, &QProgressDialog::canceled, m_fetcher, &EngineKitFetcher::cancel);
        connect(m_fetcher, &EngineKitFetcher::progress, m_progress,
                [this](const QString &text, qint64 received, qint64 total) {
                    m_progress->setLabelText(text);
                    // Megabytes keep the bar's int range for any size.
                    m_progress->setMaximum(total > 0 ? int(total >> 20) + 1 : 0);
                    // A total of 30 MiB gives a maximum of 31 and a final value of 30. The extra
                    // one also keeps a total below 1 MiB from giving a maximum of 0, which means a
                    // busy bar.
                    m_progress->setValue(total > 0 ? int(received >> 20) : 0);
                });
        m_progress->open();
    }
    connect(m_fetcher, &EngineKitFetcher::finished, this, [this, withProgress](bool ok, const QString &message) {
        if (m_progress) {
            // Closing a progress dialog emits canceled(), so the link to cancel() is cut first.
            m_progress->disconnect(m_fetcher);
            m_progress->close();
        }
        if (ok) {
            //: %1: what was fetched ("yt-dlp 2025.01.01; Deno.").
            emit status(tr("Engine kit: %1").arg(message));
            if (withProgress)
                emit kitReady();
        } else {
            const QString text = tr("The engine kit was not fetched: %1 The engine in use stays as it was.")
                                     .arg(EngineErrorText::asSentence(message));
            emit status(text);
            if (withProgress)
                emit fetchFailed(text);
        }
    });
    m_fetcher->start(EngineKitFetcher::Parts(parts));
    emit status(tr("Fetching into %1").arg(QDir::toNativeSeparators(m_driver->kitFolder)));
}
