#include "support/LocalProxy.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>

namespace {

// Each request line names the whole address; the proxy fetches it itself
// (never through another proxy) and hands the answer back whole.
const char ProxyScript[] = R"(
import http.server, urllib.error, urllib.request
opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
skipped = ('proxy-connection', 'connection', 'host', 'keep-alive')
class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.0'
    def do_GET(self):
        print('PASSED %s' % self.path, flush=True)
        request = urllib.request.Request(self.path, method=self.command,
            headers={k: v for k, v in self.headers.items() if k.lower() not in skipped})
        try:
            answer = opener.open(request)
            status, headers, body = answer.status, answer.getheaders(), answer.read()
        except urllib.error.HTTPError as e:
            status, headers, body = e.code, list(e.headers.items()), e.read()
        self.send_response(status)
        for k, v in headers:
            if k.lower() not in ('transfer-encoding', 'connection', 'content-length'):
                self.send_header(k, v)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        if self.command != 'HEAD':
            self.wfile.write(body)
    do_HEAD = do_GET
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
print('Proxy on 127.0.0.1 port %d' % server.server_address[1], flush=True)
server.serve_forever()
)";

} // namespace

LocalProxy::~LocalProxy()
{
    stop();
}

bool LocalProxy::start(int timeoutMs)
{
    stop();
    m_process = new QProcess;
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->start(QStringLiteral("python3"), {"-u", "-c", QString::fromLatin1(ProxyScript)});
    if (!m_process->waitForStarted(timeoutMs)) {
        m_error = m_process->errorString();
        stop();
        return false;
    }
    static const QRegularExpression listening(QStringLiteral("Proxy on 127\\.0\\.0\\.1 port (\\d+)"));
    QDeadlineTimer deadline(timeoutMs);
    while (m_port == 0 && !deadline.hasExpired()) {
        if (!m_process->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        m_output += m_process->readAll();
        const QRegularExpressionMatch m = listening.match(QString::fromUtf8(m_output));
        if (m.hasMatch())
            m_port = quint16(m.captured(1).toUInt());
    }
    if (m_port == 0) {
        m_error = QStringLiteral("the proxy did not start: ") + QString::fromUtf8(m_output);
        stop();
        return false;
    }
    while (!deadline.hasExpired()) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), m_port);
        if (probe.waitForConnected(500))
            return true;
    }
    m_error = QStringLiteral("the proxy does not answer on port %1").arg(m_port);
    stop();
    return false;
}

void LocalProxy::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    delete m_process;
    m_process = nullptr;
    m_port = 0;
}

QString LocalProxy::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QStringList LocalProxy::passed()
{
    if (m_process) {
        while (m_process->waitForReadyRead(50))
            m_output += m_process->readAll();
        m_output += m_process->readAll();
    }
    QStringList out;
    for (const QByteArray &line : m_output.split('\n'))
        if (line.startsWith("PASSED "))
            out << QString::fromUtf8(line.mid(7)).trimmed();
    return out;
}
