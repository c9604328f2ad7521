#pragma once
// A stand-in HTTP proxy on 127.0.0.1 (Python's http.server on a port the
// system picks) that passes plain-HTTP requests on to their address and
// notes each one, for tests that show an engine run went through the proxy.
#include "support/PythonService.h"

#include <QString>
#include <QStringList>

class LocalProxy {
public:
    // Starts the proxy and waits until it answers.
    bool start(int timeoutMs = 15000);
    void stop();

    // "http://127.0.0.1:<port>", as the engine's --proxy takes it.
    QString address() const;
    // The addresses of the requests passed on so far, oldest first.
    QStringList passed();
    QString errorString() const { return m_service.errorString(); }

private:
    PythonService m_service;
};
