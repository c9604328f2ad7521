#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace {
const QByteArray Request = "raise\n";
const QByteArray Answer = "ok\n";
constexpr int RetryMs = 100;
}

SingleInstance::SingleInstance(const QString &title, QObject *parent)
    : QObject(parent), m_name(serverName(title))
{
}

SingleInstance::~SingleInstance()
{
    // The socket goes before the lock: whoever takes the lock next finds
    // the name free.
    delete m_server;
    m_server = nullptr;
}

QString SingleInstance::serverName(const QString &title)
{
    // Qt makes sure this folder belongs to us and is closed to others.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    QString clean;
    for (const QChar c : title)
        if (c.isLetterOrNumber())
            clean += c;
    return folder + QLatin1Char('/') + clean;
}

bool SingleInstance::askRunningCopy(int timeoutMs) const
{
    if (m_name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(Request);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The answer proves that a live copy (not a stale socket) took the request.
    while (socket.bytesAvailable() < Answer.size())
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    return socket.read(Answer.size()) == Answer;
}

SingleInstance::Claim SingleInstance::claim(int waitMs)
{
    if (m_server)
        return Claimed;
    if (m_name.isEmpty())
        return Unavailable;
    // Only a copy whose process is gone leaves a lock that counts as stale,
    // however old it is.
    auto lock = std::make_unique<QLockFile>(m_name + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() != QLockFile::LockFailedError)
            return Unavailable;
        // A live copy that may still be starting: it listens right after
        // taking the lock.
        const QDeadlineTimer deadline(waitMs);
        do {
            if (askRunningCopy(RetryMs))
                return OtherCopy;
            QThread::msleep(RetryMs);
        } while (!deadline.hasExpired());
        return NoAnswer;
    }
    m_lock = std::move(lock);
    // With the lock ours, a socket under the name is a leftover of a copy
    // that died.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    if (!m_server->listen(m_name)) {
        delete m_server;
        m_server = nullptr;
        return Unavailable;
    }
    return Claimed;
}

bool SingleInstance::takePendingRequest()
{
    const bool pending = m_pending;
    m_pending = false;
    return pending;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() != Request) {
                socket->disconnectFromServer();
                return;
            }
            socket->write(Answer);
            socket->flush();
            m_pending = true;
            emit activateRequested();
            socket->disconnectFromServer();
        });
    }
}
