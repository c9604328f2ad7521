/*
 * Grants a site-limited row one retry and formats the countdown.
 */
#include "engine/QueueRetry.h"

#include "engine/EngineErrorText.h"

namespace QueueRetry {

bool pauseAndRetry(const QString &failureText, bool pausedBefore)
{
    return !pausedBefore && EngineErrorText::guidanceFor(failureText).siteLimit;
}

QString timeLeft(int msLeft)
{
    // Adding 999 rounds up: 1 ms shows "0:01", negatives "0:00".
    const int seconds = qMax(0, (msLeft + 999) / 1000);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace QueueRetry
