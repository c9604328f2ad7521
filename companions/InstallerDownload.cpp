/*
 * Streams one download at a time into a file in a fresh temporary folder and hashes the same bytes
 * on the way, so the digest is ready when the transfer ends. start() opens the file and sends the
 * request, arriving data goes through consume(), and onFinished() takes what is left, closes the
 * file and settles the outcome. The reply pointer doubles as the running flag: onFinished() clears
 * it before emitting finished, so a slot on that signal may call start() again.
 */
#include "companions/InstallerDownload.h"

#include "updates/NetworkSettings.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>

InstallerDownload::InstallerDownload(QObject *parent)
    : QObject(parent)
    , manager(new QNetworkAccessManager(this))
{
}

InstallerDownload::~InstallerDownload()
{
    if (reply) {
        // Disconnect first: abort() can emit finished at once, which would run onFinished() on an
        // object being destroyed.
        reply->disconnect(this);
        reply->abort();
    }
}

bool InstallerDownload::start(const QUrl &url, const QString &fileName,
                              const QByteArray &expectedSha256)
{
    if (running())
        return false;
    // A folder only this user can enter: nobody can plant a file of that
    // name before or swap it after the hash.
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/VYK-XXXXXX"));
    if (!folder->isValid())
        return false;
    file.setFileName(folder->filePath(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    hash.reset();
    expected = expectedSha256.trimmed().toLower();
    aborted = false;

    QNetworkRequest request(url);
    // A timeout aborts the reply without setting aborted, so a stalled transfer is reported as
    // Failed.
    request.setTransferTimeout(networkSettings().requestTimeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    reply = manager->get(request);
    connect(reply, &QNetworkReply::readyRead, this, &InstallerDownload::onReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        emit progress(quint64(qMax<qint64>(received, 0)), quint64(qMax<qint64>(total, 0)));
    });
    connect(reply, &QNetworkReply::finished, this, &InstallerDownload::onFinished);
    return true;
}

void InstallerDownload::abort()
{
    if (!reply)
        return;
    // Set before the call below, because onFinished() may run inside it and reads this flag.
    aborted = true;
    reply->abort();
}

QString InstallerDownload::filePath() const { return file.fileName(); }

void InstallerDownload::onReadyRead()
{
    if (reply)
        consume(reply);
}

void InstallerDownload::consume(QNetworkReply *r)
{
    const QByteArray chunk = r->readAll();
    hash.addData(chunk);
    // A short write, such as on a full disk, stops the transfer; aborted stays false, so this
    // counts as Failed.
    if (file.write(chunk) != chunk.size())
        r->abort();
}

void InstallerDownload::onFinished()
{
    QNetworkReply *r = reply;
    reply = nullptr;
    if (r->bytesAvailable() > 0 && r->error() == QNetworkReply::NoError)
        consume(r);
    // Without an HTTP status this is 0, which fails the test for 200.
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool transferred = r->error() == QNetworkReply::NoError && status == 200
        && file.error() == QFileDevice::NoError;
    r->deleteLater();
    // Buffered bytes may fail only here, after file.error() was read, so the result is checked
    // separately.
    const bool flushed = file.flush();
    file.close();

    Outcome outcome = Outcome::Verified;
    if (aborted)
        outcome = Outcome::Aborted;
    else if (!transferred || !flushed)
        outcome = Outcome::Failed;
    else if (expected.isEmpty() || hash.result().toHex() != expected)
        outcome = Outcome::DigestMismatch;

    if (outcome != Outcome::Verified)
        file.remove();
    else
        // Nothing may change the file between the hash and its opening.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    emit finished(outcome, file.fileName());
}
