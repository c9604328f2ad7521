#include "app/EngineUpdater.h"

#include "engine/DownloadQueue.h"
#include "engine/VYKYouTubeApi.h"
#include "frontend/MessageReporter.h"
#include "updates/EngineOffer.h"

EngineUpdater::EngineUpdater(VYKYouTubeApi *driver, EngineOffer *offer, MessageReporter *reporter,
                             std::function<int()> downloadsRunning, QObject *parent)
    : QObject(parent), m_driver(driver), m_offer(offer), m_reporter(reporter),
      m_downloadsRunning(std::move(downloadsRunning))
{
    // The queue that an update stopped goes on once the update has ended.
    connect(driver, &VYKYouTubeApi::versionEnded, this, [this] {
        if (m_resumeQueue && !m_pending) {
            m_resumeQueue = false;
            m_driver->downloadall();
        }
    });
}

void EngineUpdater::update()
{
    if (m_driver->downloadRunning()) {
        // The queue goes on after the update: only the running rows stop.
        //: Ends the question "A download is running. Stop it and …?"
        if (!m_reporter->askStopDownload(tr("update the video engine"), 0, m_downloadsRunning()))
            return;
    }
    m_offer->beginRound(EngineOffer::Round::UpdateButton);
    if (m_driver->enginePath().isEmpty()) {
        m_offer->engineMissing();
        return;
    }
    // The queue's rows are stopped first; the update waits until none of
    // them runs any more.
    if (m_driver->DownloadList->isRunning()) {
        m_resumeQueue = true;
        m_pending = true;
        m_driver->DownloadList->stop();
        return;
    }
    run();
}

void EngineUpdater::checkAtStart(bool autoUpdate)
{
    if (m_driver->enginePath().isEmpty()) {
        m_offer->engineMissing();
        return;
    }
    if (autoUpdate) {
        update();
        // The update button's round would drop the start-up's "don't ask".
        m_offer->beginRound(EngineOffer::Round::StartUp);
    } else {
        m_driver->updateversion(false);
    }
}

bool EngineUpdater::queueEnded()
{
    if (!m_pending)
        return false;
    run();
    return true;
}

void EngineUpdater::run()
{
    m_pending = false;
    // The kit's engine updates itself; its Deno is brought up to date beside it.
    if (m_driver->engineSource() == VYKYouTubeApi::EngineSource::Kit)
        m_offer->refreshJsRuntime();
    m_driver->updateversion(true);
}
