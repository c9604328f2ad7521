#include "platform/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace {
const QByteArray Request = "raise\n";
const QByteArray Answer = "ok\n";
}

SingleInstance::SingleInstance(const QString &title, QObject *parent)
    : QObject(parent), m_name(serverName(title))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName(const QString &title)
{
    QString clean;
    for (const QChar c : title)
        if (c.isLetterOrNumber())
            clean += c;
    return clean + QLatin1Char('-') + QString::number(::getuid());
}

bool SingleInstance::askRunningCopy(int timeoutMs) const
{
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

bool SingleInstance::listen()
{
    if (m_server)
        return m_server->isListening();
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    if (m_server->listen(m_name))
        return true;
    QLocalServer::removeServer(m_name);
    return m_server->listen(m_name);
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
