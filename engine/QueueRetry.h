#pragma once
// What the queue does with a row whose run failed: a site that limits
// requests from this address for a while gets a pause, and the row one more
// try; any other failure (or a second one after the pause) leaves the row
// failed, and the queue goes on.
#include <QString>

namespace QueueRetry {

// How long the queue waits before it tries a row the site limited again: a
// few minutes, counted down in the row.
constexpr int SiteLimitPauseMs = 3 * 60 * 1000;

// True when a row whose run failed with failureText is to wait and be tried
// again; pausedBefore: it has had its pause already.
bool pauseAndRetry(const QString &failureText, bool pausedBefore);

// "2:59": whole seconds left, rounded up, as minutes and seconds.
QString timeLeft(int msLeft);

} // namespace QueueRetry
