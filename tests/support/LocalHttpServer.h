#pragma once
// Serves a folder over HTTP on 127.0.0.1 (Python's http.server on a port the
// system picks), for tests that run the real engine without the internet.
// It can hand files out slowly, as a video host far away does, so that a
// download lasts long enough to watch its progress or to stop it half way,
// and answer each request late, as a far host does, to show what a run
// costs per request.
#include "support/PythonService.h"

#include <QString>
#include <QStringList>
#include <QUrl>

class LocalHttpServer {
public:
    // bytesPerSecond: the pace at which each connection gets a file's
    // body; 0 sends it at once.
    explicit LocalHttpServer(const QString &rootDir, int bytesPerSecond = 0);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer &) = delete;
    LocalHttpServer &operator=(const LocalHttpServer &) = delete;

    // Each request is answered this many milliseconds after it came; set
    // before start().
    void setLatency(int milliseconds) { m_latencyMs = milliseconds; }
    // Answers every request that does not carry this cookie ("name=value")
    // with 403, as a site behind a sign-in wall does; empty (the default)
    // asks for none. Takes effect at the next start().
    void requireCookie(const QString &nameValue) { m_cookie = nameValue; }

    // Starts the server and waits until it answers. Also makes sure that
    // 127.0.0.1 bypasses any proxy for the programs this test starts.
    bool start(int timeoutMs = 15000);
    void stop();
    bool isRunning() const;

    quint16 port() const { return m_service.port(); }
    QUrl baseUrl() const;                    // "http://127.0.0.1:<port>/"
    QUrl url(const QString &relative) const; // baseUrl() resolved with relative
    // Request lines served so far, e.g. "GET /ld.html 200".
    QStringList requests();
    QString errorString() const { return m_service.errorString(); }

private:
    QString m_root;
    int m_rate = 0;
    int m_latencyMs = 0;
    QString m_cookie;
    PythonService m_service;
};
