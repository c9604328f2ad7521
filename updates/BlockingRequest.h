#pragma once
// One HTTP request waited for on the calling thread, within the time-out of
// networkSettings(). The wait lets timers and network events run but no user
// input, so nothing the user does can run in the middle of the caller.
#include <QByteArray>
#include <QString>
#include <QUrl>

struct RequestOutcome {
    bool finished = false;  // a complete reply arrived (any status)
    int status = 0;         // HTTP status, 0 when none arrived
    QByteArray body;
    bool tooLarge = false;  // the body passed maxBytes and was abandoned
    bool timedOut = false;
    QString error;          // empty when the transfer itself succeeded
};

RequestOutcome runBlockingRequest(const QUrl &url, bool headOnly, qint64 maxBytes);
