#include "support/RealProgram.h"

#include "engine/QueueFile.h"
#include "engine/EngineArgs.h"
#include "platform/EngineProcess.h"
#include "support/ProcessProbe.h"
#include "support/TestPaths.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

using namespace ProcessProbe;

namespace {

// One object of the accessibility tree: the bus name of its program and its path.
struct AccessibleRef {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &arg, const AccessibleRef &ref)
{
    arg.beginStructure();
    arg << ref.service << ref.path;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, AccessibleRef &ref)
{
    arg.beginStructure();
    arg >> ref.service >> ref.path;
    arg.endStructure();
    return arg;
}

const char *const RootPath = "/org/a11y/atspi/accessible/root";
// The states an object on screen has (of the first word of the state set).
constexpr uint ShowingAndVisible = (1u << 25) | (1u << 30);
// The program's trees are far smaller; a walk that reaches this is lost.
constexpr int MostObjects = 5000;

} // namespace

Q_DECLARE_METATYPE(AccessibleRef)

namespace RealProgram {

QByteArray Proc::name() const
{
    return argv.isEmpty() ? QByteArray() : argv.first().mid(argv.first().lastIndexOf('/') + 1);
}

bool Proc::runs(const QByteArray &program) const
{
    for (qsizetype i = 0; i < std::min<qsizetype>(2, argv.size()); ++i)
        if (argv.at(i).mid(argv.at(i).lastIndexOf('/') + 1) == program)
            return true;
    return false;
}

bool Proc::mentions(const QString &text) const
{
    return argv.join(' ').contains(QFile::encodeName(text));
}

QList<Proc> processesOf(qint64 programPid)
{
    const QByteArray marker = QByteArray(EngineProcess::OwnerMarker) + '=' + QByteArray::number(programPid);
    QList<Proc> found;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : pids) {
        const qint64 pid = name.toLongLong();
        if (pid <= 0 || !procFile(pid, "environ").split('\0').contains(marker) || !isAlive(pid))
            continue;
        found << Proc{pid, argvOf(pid)};
    }
    return found;
}

QString describe(const QList<Proc> &procs)
{
    QStringList out;
    for (const Proc &p : procs)
        out << QString::number(p.pid) + QLatin1Char(' ') + QString::fromLocal8Bit(p.argv.join(' '));
    return out.join(QStringLiteral("; "));
}

// ---------------------------------------------------------------- accessibility bus

AccessibilityBus::~AccessibilityBus()
{
    // The launcher has a group of its own: the bus it starts and the registry go with it.
    if (m_launcher.processId() > 0)
        ::kill(-pid_t(m_launcher.processId()), SIGKILL);
    for (QProcess *p : {&m_launcher, &m_bus}) {
        p->kill();
        p->waitForFinished();
    }
}

bool AccessibilityBus::start(const QProcessEnvironment &base, QString *why)
{
    const QString launcher = QStandardPaths::findExecutable(
        QStringLiteral("at-spi-bus-launcher"), {QStringLiteral("/usr/libexec"), QStringLiteral("/usr/lib/at-spi2-core")});
    if (launcher.isEmpty()) {
        *why = QStringLiteral("the accessibility bus launcher (at-spi2-core) is needed");
        return false;
    }
    qDBusRegisterMetaType<AccessibleRef>();
    qDBusRegisterMetaType<QList<AccessibleRef>>();
    m_bus.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    if (!m_bus.waitForStarted() || !QTest::qWaitFor([this] { return m_bus.canReadLine(); }, 10000)) {
        *why = QStringLiteral("the session bus did not start");
        return false;
    }
    const QString sessionAddress = QString::fromUtf8(m_bus.readLine()).trimmed();
    m_env = base;
    m_env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionAddress);
    m_env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    m_launcher.setProcessEnvironment(m_env);
    m_launcher.setProcessChannelMode(QProcess::ForwardedChannels);
    m_launcher.setChildProcessModifier([] { ::setsid(); });
    m_launcher.start(launcher, {});
    // A connection of its own: this test's session bus may be none, or
    // another, from before.
    const QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, QStringLiteral("own session"));
    const QString busName = QStringLiteral("org.a11y.Bus");
    if (!m_launcher.waitForStarted() || !session.isConnected()
        || !QTest::qWaitFor([&] { return session.interface()->isServiceRegistered(busName).value(); }, 30000)) {
        *why = QStringLiteral("the accessibility bus did not come");
        return false;
    }
    QDBusInterface a11yBus(busName, QStringLiteral("/org/a11y/bus"), busName, session);
    const QDBusReply<QString> address = a11yBus.call(QStringLiteral("GetAddress"));
    if (!address.isValid()) {
        *why = address.error().message();
        return false;
    }
    m_address = address.value();
    return true;
}

bool AccessibilityBus::press(const QProcess &program, const QString &name, int timeoutMs, QString *why) const
{
    return waitFor(program, name, Act::Press, timeoutMs, why);
}

bool AccessibilityBus::shows(const QProcess &program, const QString &name, int timeoutMs, QString *why) const
{
    return waitFor(program, name, Act::Look, timeoutMs, why);
}

bool AccessibilityBus::waitFor(const QProcess &program, const QString &name, Act act, int timeoutMs, QString *why) const
{
    // Each look walks the tree anew: a window that opens after the last
    // look (a question box) is in the next one.
    bool found = false;
    const bool ended = QTest::qWaitFor(
        [&] { return program.state() != QProcess::Running || (found = find(program.processId(), name, act, why)); },
        timeoutMs);
    if (ended && !found)
        *why = QStringLiteral("the program ended before \"%1\" showed").arg(name);
    return found;
}

bool AccessibilityBus::find(qint64 pid, const QString &name, Act act, QString *why) const
{
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("a11y"));
    if (!bus.isConnected()) {
        *why = QStringLiteral("no accessibility bus: ") + bus.lastError().message();
        return false;
    }
    QString service;
    const QStringList names = bus.interface()->registeredServiceNames().value();
    for (const QString &candidate : names)
        if (candidate.startsWith(QLatin1Char(':')) && bus.interface()->servicePid(candidate).value() == uint(pid))
            service = candidate;
    if (service.isEmpty()) {
        *why = QStringLiteral("the program is not on the accessibility bus");
        return false;
    }
    const QString root = QLatin1String(RootPath);
    QList<AccessibleRef> todo{{service, QDBusObjectPath(root)}};
    int windows = 0; // the root's children, first in the walk
    for (int seen = 0; !todo.isEmpty() && seen < MostObjects; ++seen) {
        const QString path = todo.takeFirst().path.path();
        QDBusInterface node(service, path, QStringLiteral("org.a11y.atspi.Accessible"), bus);
        // Windows not on screen (the settings, the companions) are not
        // looked into: their buttons may share a name with one shown. In a
        // shown window a button on a page behind another is pressed too.
        if (seen > 0 && seen <= windows) {
            const QDBusReply<QList<uint>> state = node.call(QStringLiteral("GetState"));
            if (!state.isValid() || (state.value().value(0) & ShowingAndVisible) != ShowingAndVisible)
                continue;
        }
        const QDBusReply<QString> role = node.call(QStringLiteral("GetRoleName"));
        if (node.property("Name").toString() == name && role.value().endsWith(QLatin1String("button"))) {
            if (act == Act::Press)
                QDBusInterface(service, path, QStringLiteral("org.a11y.atspi.Action"), bus)
                    .asyncCall(QStringLiteral("DoAction"), 0);
            return true;
        }
        const QDBusReply<QList<AccessibleRef>> children = node.call(QStringLiteral("GetChildren"));
        if (children.isValid())
            todo << children.value();
        if (seen == 0)
            windows = int(todo.size());
    }
    *why = QStringLiteral("no button \"%1\" shown in the accessibility tree").arg(name);
    return false;
}

// ---------------------------------------------------------------- the copy

ProgramCopy::ProgramCopy(const QString &parentFolder)
    : m_dir(QDir(parentFolder).filePath(QStringLiteral("copyXXXXXX")))
{
}

ProgramCopy::~ProgramCopy()
{
    for (const auto &[p, pid] : std::as_const(m_runs)) {
        const QList<Proc> left = processesOf(pid);
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished();
        }
        for (const Proc &q : left)
            ::kill(pid_t(q.pid), SIGKILL);
        delete p;
    }
}

QString ProgramCopy::program() const
{
    return m_dir.filePath(QStringLiteral("clipvane"));
}

QString ProgramCopy::downloads() const
{
    return m_dir.filePath(QStringLiteral("Downloads")) + QLatin1Char('/');
}

QString ProgramCopy::keptList() const
{
    return m_dir.filePath(QString::fromLatin1(QueueFile::FileName));
}

bool ProgramCopy::make(QString *why)
{
    const auto fail = [why](const QString &text) {
        *why = text;
        return false;
    };
    if (!m_dir.isValid())
        return fail(m_dir.errorString());
    if (!QFile::copy(TestPaths::program(), program())
        || !QFile::setPermissions(program(), QFile::permissions(program()) | QFile::ExeUser))
        return fail(QStringLiteral("the program could not be copied"));
    const QDir dir(m_dir.path());
    // The catalogues of the program's words, where it looks beside itself.
    const QDir built = QFileInfo(TestPaths::program()).dir();
    const QString catalogues = QStringLiteral("translations");
    if (!dir.mkpath(catalogues))
        return fail(QStringLiteral("the copy's folders could not be made"));
    for (const QString &name : QDir(built.filePath(catalogues)).entryList({QStringLiteral("*.qm")}, QDir::Files))
        if (!QFile::copy(built.filePath(catalogues + QLatin1Char('/') + name),
                         dir.filePath(catalogues + QLatin1Char('/') + name)))
            return fail(QStringLiteral("the program's catalogues could not be copied"));
    if (!dir.mkpath(QStringLiteral("config/VYK")) || !dir.mkpath(QStringLiteral("Downloads")))
        return fail(QStringLiteral("the copy's folders could not be made"));
    const auto write = [&dir](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    // The maker's hosts point at a closed local port: nothing leaves the
    // machine. Debian's engine is old enough to be offered the engine kit;
    // it is not.
    if (!write(QStringLiteral("config/VYK/VYK Clipvane.conf"),
               "[Network]\nwebHost=http://127.0.0.1:9\ndownloadHost=http://127.0.0.1:9\n"
               "connectivityHost=http://127.0.0.1:9\n")
        || !write(QStringLiteral("engine.ini"), "[Engine]\nofferKit=false\n"))
        return fail(QStringLiteral("the copy's settings could not be written"));
    return true;
}

bool ProgramCopy::keepAudioRow(const VYKYTitem &listed)
{
    DownloadChoice mp3;
    mp3.audioEntry = 3;
    mp3.normalize = true;
    const VYKYTitem row = makeQueueItem(listed, mp3, downloads());
    return DownloadArgs::isOwnArguments(row, row.Sufijo)
        && QueueFile::writeQueueFile(keptList(), QueueFile::saveQueue({QueueFile::KeptRow{row, false, {}}}));
}

QJsonObject ProgramCopy::keptRow(int index) const
{
    QFile f(keptList());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("rows")).toArray().at(index).toObject();
}

QProcess *ProgramCopy::start(const QProcessEnvironment &env)
{
    auto *p = new QProcess;
    QProcessEnvironment own = env;
    own.insert(QStringLiteral("HOME"), m_dir.path());
    own.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    p->setProcessEnvironment(own);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(program(), {});
    const bool started = p->waitForStarted();
    m_runs.append({p, p->processId()});
    return started ? p : nullptr;
}

} // namespace RealProgram
