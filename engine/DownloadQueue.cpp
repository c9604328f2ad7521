/*
 * Runs the rows of the queue with a limited number of engines at once and normalises finished
 * files one after another. Signals from the rows drive it: when a run ends, a wait is over or a
 * row stops fetching, fill() starts what may start and endIfIdle() closes the run once nothing is
 * left to do. A cancelled row is held back until a new start or retry, and a removed row leaves
 * the list at once but is kept aside until its work has stopped. Rows can report back from within
 * a call made here, so flags and lists are set before such calls.
 */
#include "engine/DownloadQueue.h"

#include "engine/EngineLaunch.h"
#include "engine/QueueRetry.h"

#include <algorithm>

// The launch function is called anew for each row that starts, not once for the whole run.
DownloadQueue::DownloadQueue(std::function<EngineLaunch()> launch, QObject *parent)
    : QObject(parent), m_launch(std::move(launch)), m_siteLimitPauseMs(QueueRetry::SiteLimitPauseMs)
{
}

DownloadQueue::~DownloadQueue() = default;

// A lower count stops no running row; it only holds back new starts. A higher one fills the new
// places at once if the queue runs.
void DownloadQueue::setAtOnce(int count)
{
    m_atOnce = qBound(1, count, MaxAtOnce);
    fill();
}

quint64 DownloadQueue::add(const VYKYTitem &item)
{
    const quint64 id = m_nextId++;
    auto *d = new Download(id, item, this);
    connect(d, &Download::changed, this, &DownloadQueue::changed);
    // In its last second, converting or tagging, the row no longer holds a
    // place among those that fetch.
    connect(d, &Download::changed, this, [this, d] {
        if (d->engineRunning() && !d->fetching())
            fill();
    });
    connect(d, &Download::fileNamed, this, &DownloadQueue::fileNamed);
    connect(d, &Download::engineEnded, this, [this, d] { onEngineEnded(d); });
    connect(d, &Download::retryDue, this, &DownloadQueue::fill);
    // Both signals carry the same row number, one before and one after the list changes, so a view
    // can bracket the insertion.
    emit aboutToAdd(int(m_rows.size()));
    m_rows.append(d);
    emit added(id, int(m_rows.size()) - 1);
    fill();
    return id;
}

Download *DownloadQueue::find(quint64 id) const
{
    const int row = rowOf(id);
    return row < 0 ? nullptr : m_rows.at(row);
}

// A removed row that is still stopping is no longer in the list, so it gives -1 here and find()
// gives null.
int DownloadQueue::rowOf(quint64 id) const
{
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_rows.at(row)->id() == id)
            return row;
    return -1;
}

// A row waiting its turn for the normaliser counts as well, since its stage is already
// Normalising.
int DownloadQueue::activeCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Download *d) {
        return d->engineRunning() || d->normalising();
    }));
}

int DownloadQueue::pendingCount() const
{
    return int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Download *d) {
        if (d->item().Downloaded)
            return false;
        // A failed row is fetched again by the next start, as a waiting one.
        const bool toStart = d->stage() == Download::Stage::Waiting || d->stage() == Download::Stage::Failed;
        // A waiting or failed row without arguments is left out, because startable() would never
        // take it.
        return !toStart || !d->arguments().isEmpty();
    }));
}

// Returns false while a stop is under way or when no row can start. Called during a run it still
// has an effect: run() releases the rows held by a cancel.
bool DownloadQueue::start()
{
    if (m_stopping)
        return false;
    // A new start fetches every row that is not downloaded yet, the failed
    // ones too; while the queue runs they wait for the next start.
    if (!m_running)
        for (Download *d : std::as_const(m_rows))
            d->makeWaiting();
    return run();
}

bool DownloadQueue::run()
{
    // Must come before the search, since startable() turns held rows down.
    m_held.clear();
    if (m_stopping
        || !std::any_of(m_rows.cbegin(), m_rows.cend(), [this](const Download *d) { return startable(d); }))
        return false;
    if (!m_running) {
        m_running = true;
        emit started();
    }
    fill();
    return true;
}

void DownloadQueue::stop()
{
    if (!m_running && activeCount() == 0)
        return;
    // A row waiting for its next try waits as any other from now on.
    // ended() follows once every row has stopped.
    m_running = true;
    // Set before the cancels, so that a row ending inside cancel() does not make fill() start
    // another. m_running is set as well because a normalisation can run outside a queue run, and
    // endIfIdle() emits ended() only while it is true.
    m_stopping = true;
    for (Download *d : std::as_const(m_rows))
        d->cancel();
    endIfIdle();
}

bool DownloadQueue::startable(const Download *d) const
{
    return d->stage() == Download::Stage::Waiting && d->pausedFor() == 0 && !d->arguments().isEmpty()
        && !m_held.contains(d->id());
}

// Two rows that would write the same file must not run at once: the engine
// would take the other's partial file for its own.
bool DownloadQueue::sameFileRunning(const Download *d) const
{
    const VYKYTitem &mine = d->item();
    // Titles that differ only in case count as the same file, as they do on file systems that
    // ignore case. The row is merely passed over; the fill() after the other engine ends looks at
    // it again.
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [&](const Download *other) {
        if (other == d || !other->engineRunning())
            return false;
        const VYKYTitem &theirs = other->item();
        return theirs.folder == mine.folder && theirs.AudioorVideo == mine.AudioorVideo
            && theirs.FormatAudio == mine.FormatAudio && theirs.FormatVideo == mine.FormatVideo
            && theirs.title.compare(mine.title, Qt::CaseInsensitive) == 0;
    });
}

void DownloadQueue::fill()
{
    if (!m_running || m_stopping)
        return;
    // While the site limits this address, the queue waits with the row it
    // limited: the rows after it would only be refused as well.
    if (std::any_of(m_rows.cbegin(), m_rows.cend(), [](const Download *d) { return d->pausedFor() > 0; }))
        return;
    int fetching = 0;
    int engines = 0;
    const auto count = [&] {
        fetching = int(std::count_if(m_rows.cbegin(), m_rows.cend(), [](const Download *d) { return d->fetching(); }));
        engines = int(std::count_if(m_rows.cbegin(), m_rows.cend(),
                                    [](const Download *d) { return d->engineRunning(); }));
    };
    count();
    for (int row = 0; row < m_rows.size(); ++row) {
        // Engines that convert or tag free a fetching place but still count towards the second
        // limit. With m_atOnce at 3, two fetching and four converting make 6 engines, so nothing
        // starts although a fetching place is free. The flags are read again for each row because
        // a failed start can set m_stopping during this loop.
        if (fetching >= m_atOnce || engines >= 2 * m_atOnce || !m_running || m_stopping)
            break;
        Download *d = m_rows.at(row);
        if (startable(d) && !sameFileRunning(d)) {
            d->start(m_launch());
            // A start that failed at once has already been handled.
            count();
        }
    }
    endIfIdle();
}

void DownloadQueue::onEngineEnded(Download *d)
{
    // A removed row goes no further, or it would be retried or normalised after leaving the list.
    if (letGo(d))
        return;
    if (d->stage() == Download::Stage::Failed && d->startFailed()) {
        // Every further row would fail the same way.
        m_stopping = true;
        // Engines already running are left to finish, and the run ends after them. As m_stopping
        // is set by now, a slot that calls start() gets false.
        emit engineFailed(d->error());
    } else if (d->stage() == Download::Stage::Failed && !m_stopping
               && QueueRetry::pauseAndRetry(d->error(), d->item().pausedOnce)) {
        // While this row pauses, fill() starts nothing and endIfIdle() sees the queue as busy;
        // retryDue() sets it going again.
        d->pauseBeforeRetry(m_siteLimitPauseMs);
    } else if (d->stage() == Download::Stage::Waiting) {
        // A run that ends in Waiting was cancelled. Without the hold, the fill() below could start
        // the row again immediately.
        m_held.insert(d->id());
    } else if (d->wantsNormalising()) {
        normaliseInTurn(d);
    }
    fill();
    endIfIdle();
}

void DownloadQueue::normaliseInTurn(Download *d)
{
    d->awaitNormaliser();
    // A row can come here again through normaliseAgain(), and a second connection would handle
    // each end twice. Qt cannot make a lambda connection unique, hence the member slot that finds
    // its row by sender().
    connect(d, &Download::normaliseEnded, this, &DownloadQueue::onNormaliseEnded, Qt::UniqueConnection);
    m_normaliseWaiting.append(d);
    startNormaliser();
}

void DownloadQueue::startNormaliser()
{
    while (!m_normalising && !m_normaliseWaiting.isEmpty()) {
        Download *d = m_normaliseWaiting.takeFirst();
        // A row whose normalisation was cancelled while it waited is skipped.
        if (!d || !d->normalising())
            continue;
        // Set before the call, so an end reported from within normalise() finds its row here and
        // clears it.
        m_normalising = d;
        d->normalise();
    }
}

void DownloadQueue::onNormaliseEnded()
{
    auto *d = qobject_cast<Download *>(sender());
    if (!d)
        return;
    // A row cancelled while still waiting ends here too; the normaliser then belongs to another
    // row and must stay taken.
    if (m_normalising == d)
        m_normalising = nullptr;
    m_normaliseWaiting.removeAll(d);
    if (letGo(d))
        return;
    startNormaliser();
    endIfIdle();
}

// Works outside a queue run too; m_running is left alone, so neither started() nor ended() is
// emitted for it.
bool DownloadQueue::normaliseAgain(quint64 id)
{
    Download *d = find(id);
    if (!d || !d->canNormaliseAgain())
        return false;
    normaliseInTurn(d);
    return true;
}

void DownloadQueue::cancel(quint64 id)
{
    if (Download *d = find(id)) {
        // Held before the cancel, because the row may be waiting again by the time cancel()
        // returns and fill() would restart it.
        m_held.insert(id);
        d->cancel();
        // A row that only waited for its next try has stopped already.
        fill();
        endIfIdle();
    }
}

void DownloadQueue::remove(quint64 id)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    Download *d = m_rows.at(row);
    emit aboutToRemove(id, row);
    m_rows.removeAt(row);
    m_held.remove(id);
    emit removed(id);
    // Must precede the cancel: handlers reached from it recognise a removed row by this list. If
    // one of them has already let the row go, the letGo() below finds nothing and returns false.
    m_leaving.append(d);
    d->cancel();
    letGo(d);
    fill();
    endIfIdle();
}

// True tells the caller that the row is being removed and needs no further handling, even if it is
// still stopping. In that case the signal at its end leads back here, and its leftovers are
// removed only once nothing writes them.
bool DownloadQueue::letGo(Download *d)
{
    if (!m_leaving.contains(d))
        return false;
    if (d->engineRunning() || d->normalising())
        return true;
    m_leaving.removeAll(d);
    d->removeLeftovers();
    d->disconnect(this);
    // Deletion is deferred because this may run inside a signal of the row itself.
    d->deleteLater();
    m_normaliseWaiting.removeAll(d);
    startNormaliser();
    fill();
    return true;
}

void DownloadQueue::clearAll()
{
    if (m_running)
        return;
    while (!m_rows.isEmpty())
        remove(m_rows.last()->id());
}

void DownloadQueue::clearFinished()
{
    if (m_running)
        return;
    // Goes backwards, so a removal shifts only rows already looked at.
    for (int row = int(m_rows.size()) - 1; row >= 0; --row)
        if (m_rows.at(row)->item().Downloaded)
            remove(m_rows.at(row)->id());
}

void DownloadQueue::retry(quint64 id)
{
    Download *d = find(id);
    if (!d || d->stage() != Download::Stage::Failed)
        return;
    d->makeWaiting();
    m_held.remove(id);
    // Outside a run the whole queue starts, so other waiting rows go along with this one.
    if (m_running)
        fill();
    else
        run();
}

void DownloadQueue::downloadAgain(quint64 id)
{
    Download *d = find(id);
    if (!d || !d->makeWaitingWithoutArchive())
        return;
    m_held.remove(id);
    if (m_running)
        fill();
    else
        run();
}

void DownloadQueue::retryFailed()
{
    bool any = false;
    // All failed rows are reset before any starts, so one that fails again at once is not reset
    // twice in the same pass.
    for (Download *d : std::as_const(m_rows)) {
        if (d->stage() != Download::Stage::Failed)
            continue;
        d->makeWaiting();
        m_held.remove(d->id());
        any = true;
    }
    if (!any)
        return;
    if (m_running)
        fill();
    else
        run();
}

void DownloadQueue::endIfIdle()
{
    if (!m_running)
        return;
    const bool busy = std::any_of(m_rows.cbegin(), m_rows.cend(), [](const Download *d) {
        return d->engineRunning() || d->normalising() || d->pausedFor() > 0;
    });
    if (busy)
        return;
    // A row that can still start keeps the run open unless it is being stopped. Held rows are not
    // startable, so cancelled ones do not keep it open.
    if (!m_stopping && std::any_of(m_rows.cbegin(), m_rows.cend(), [this](const Download *d) { return startable(d); }))
        return;
    // Both flags are cleared before the signal, so a slot on ended() can start the queue again.
    m_running = false;
    m_stopping = false;
    emit ended();
}
