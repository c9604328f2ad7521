#pragma once
// The engine's version check and self-update as the main window runs them.
// An update first stops the queue's running rows (after asking), runs once
// none of them runs any more, and lets the queue go on after it.
#include <QObject>

#include <functional>

class EngineOffer;
class MessageReporter;
class VYKYouTubeApi;

class EngineUpdater : public QObject {
    Q_OBJECT
public:
    // downloadsRunning: how many downloads a stop would end, for the question.
    EngineUpdater(VYKYouTubeApi *driver, EngineOffer *offer, MessageReporter *reporter,
                  std::function<int()> downloadsRunning, QObject *parent = nullptr);

    // The update button.
    void update();
    // At start: the update when autoUpdate asks for it, else the version.
    void checkAtStart(bool autoUpdate);
    // The queue has ended. True when an update waited for that and now runs.
    bool queueEnded();
    // The user started the queue: it no longer waits for an update to end.
    void queueStartedByUser() { m_resumeQueue = false; }

private:
    void run();

    VYKYouTubeApi *m_driver;
    EngineOffer *m_offer;
    MessageReporter *m_reporter;
    std::function<int()> m_downloadsRunning;
    // An update waits for the queue's rows to stop.
    bool m_pending = false;
    // The queue that an update stopped goes on after it.
    bool m_resumeQueue = false;
};
