#include "support/LocalProxy.h"

#include <QRegularExpression>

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

bool LocalProxy::start(int timeoutMs)
{
    static const QRegularExpression listening(QStringLiteral("Proxy on 127\\.0\\.0\\.1 port (\\d+)"));
    return m_service.start(QString::fromLatin1(ProxyScript), {}, listening, QStringLiteral("proxy"), timeoutMs);
}

void LocalProxy::stop()
{
    m_service.stop();
}

QString LocalProxy::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_service.port());
}

QStringList LocalProxy::passed()
{
    QStringList out;
    for (const QByteArray &line : m_service.output().split('\n'))
        if (line.startsWith("PASSED "))
            out << QString::fromUtf8(line.mid(7)).trimmed();
    return out;
}
