#include "support/LocalHttpServer.h"

#include <QRegularExpression>

LocalHttpServer::LocalHttpServer(const QString &rootDir, int bytesPerSecond)
    : m_root(rootDir), m_rate(bytesPerSecond)
{
}

LocalHttpServer::~LocalHttpServer()
{
    stop();
}

namespace {

void addNoProxy(const char *name)
{
    QByteArray list = qgetenv(name);
    if (list.split(',').contains("127.0.0.1"))
        return;
    list += (list.isEmpty() ? "" : ",") + QByteArray("127.0.0.1,localhost");
    qputenv(name, list);
}

// http.server's own handler, with each answer held back by the latency and
// the body sent in small slices, each followed by the pause that keeps the
// connection at the given pace. It prints the same start line and request
// log as "python3 -m http.server". With REQUIRED_COOKIE set, a request
// without that cookie gets 403.
const char ServerScript[] = R"(
import functools, http.server, os, sys, time
root, rate, latency = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]) / 1000
required_cookie = os.environ.get('REQUIRED_COOKIE', '')
class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        if latency > 0:
            time.sleep(latency)
        sent = [c.strip() for h in self.headers.get_all('Cookie', []) for c in h.split(';')]
        if required_cookie and required_cookie not in sent:
            self.send_error(403, 'Sign in: the cookie was not sent')
            return None
        return super().send_head()
    def copyfile(self, source, target):
        if rate <= 0:
            return super().copyfile(source, target)
        size = max(256, rate // 25)
        while True:
            chunk = source.read(size)
            if not chunk:
                break
            target.write(chunk)
            target.flush()
            time.sleep(len(chunk) / rate)
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Handler, directory=root))
print('Serving HTTP on 127.0.0.1 port %d' % server.server_address[1], flush=True)
server.serve_forever()
)";

} // namespace

bool LocalHttpServer::start(int timeoutMs)
{
    stop();
    addNoProxy("no_proxy");
    addNoProxy("NO_PROXY");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("REQUIRED_COOKIE"));
    if (!m_cookie.isEmpty())
        env.insert(QStringLiteral("REQUIRED_COOKIE"), m_cookie);
    // Port 0: the system picks a free one and the server prints it.
    static const QRegularExpression serving(QStringLiteral("Serving HTTP on 127\\.0\\.0\\.1 port (\\d+)"));
    return m_service.start(QString::fromLatin1(ServerScript),
                           {m_root, QString::number(m_rate), QString::number(m_latencyMs)}, serving,
                           QStringLiteral("server"), timeoutMs, env);
}

void LocalHttpServer::stop()
{
    m_service.stop();
}

bool LocalHttpServer::isRunning() const
{
    return m_service.isRunning();
}

QUrl LocalHttpServer::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_service.port()));
}

QUrl LocalHttpServer::url(const QString &relative) const
{
    return baseUrl().resolved(QUrl(relative));
}

QStringList LocalHttpServer::requests()
{
    // 127.0.0.1 - - [date] "GET /ld.html HTTP/1.1" 200 -
    static const QRegularExpression line(QStringLiteral("\"([A-Z]+) (\\S+) HTTP/[0-9.]+\" (\\d+)"));
    QStringList out;
    auto it = line.globalMatch(QString::fromUtf8(m_service.output()));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out << m.captured(1) + ' ' + m.captured(2) + ' ' + m.captured(3);
    }
    return out;
}
