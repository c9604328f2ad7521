/*
 * Makes an asynchronous HTTP request blocking by running a local event loop until the reply has
 * finished. The deadline and the two size checks can abort it early. Each sets its flag before
 * abort(), and the code after the loop combines these flags with the reply's error into the
 * outcome.
 */
#include "updates/BlockingRequest.h"

#include "updates/NetworkSettings.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

RequestOutcome runBlockingRequest(const QUrl &url, bool headOnly, qint64 maxBytes)
{
    RequestOutcome out;
    const int timeout = networkSettings().requestTimeoutMs;

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Transfer time-out: no byte for this long ends the request.
    request.setTransferTimeout(timeout);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    QNetworkReply *reply = headOnly ? manager.head(request) : manager.get(request);

    QEventLoop loop;
    // A server that trickles a byte now and then still ends in a bounded time.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
        out.timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        out.body += reply->readAll();
        // A negative maxBytes means no limit.
        if (maxBytes >= 0 && out.body.size() > maxBytes) {
            out.tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A HEAD reply may declare a length although no body follows, so it is exempt.
        if (!headOnly && maxBytes >= 0 && length.isValid() && length.toLongLong() > maxBytes) {
            out.tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A time-out of 2000 ms allows 6000 ms in all.
    deadline.start(3 * timeout);
    // If the reply has already finished, quit() has come too early and exec() would wait until the
    // deadline.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    if (!out.tooLarge && reply->bytesAvailable() > 0)
        out.body += reply->readAll();
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The transfer time-out also ends as a cancelled operation, so any cancellation not due to
    // size counts as a time-out.
    if (reply->error() == QNetworkReply::OperationCanceledError && !out.tooLarge)
        out.timedOut = true;
    if (reply->error() != QNetworkReply::NoError)
        out.error = reply->errorString();
    out.finished = reply->error() == QNetworkReply::NoError && !out.tooLarge && !out.timedOut;
    delete reply;
    return out;
}
