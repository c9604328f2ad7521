#pragma once
// Serves a folder over HTTP on 127.0.0.1 (Python's http.server on a port the
// system picks), for tests that run the real engine without the internet.
#include <QString>
#include <QStringList>
#include <QUrl>

class QProcess;

class LocalHttpServer {
public:
    explicit LocalHttpServer(const QString &rootDir);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer &) = delete;
    LocalHttpServer &operator=(const LocalHttpServer &) = delete;

    // Starts the server and waits until it answers. Also makes sure that
    // 127.0.0.1 bypasses any proxy for the programs this test starts.
    bool start(int timeoutMs = 15000);
    void stop();
    bool isRunning() const;

    quint16 port() const { return m_port; }
    QUrl baseUrl() const;                    // "http://127.0.0.1:<port>/"
    QUrl url(const QString &relative) const; // baseUrl() resolved with relative
    // Request lines served so far, e.g. "GET /ld.html 200".
    QStringList requests();
    QString errorString() const { return m_error; }

private:
    QString m_root;
    QProcess *m_process = nullptr;
    quint16 m_port = 0;
    QByteArray m_output;
    QString m_error;
};
